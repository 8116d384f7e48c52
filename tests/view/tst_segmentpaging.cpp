/*
 * Checks the arithmetic that decides which stretch of a catalog is shown: paging, jumps to a
 * record, the start after a reload and the navigation buttons. The functions take plain numbers,
 * so no window or catalog is needed. A start is an index from 0, while record numbers count from
 * 1. A Move tells whether to load, where the segment starts and which row to select, with -1 for
 * none.
 */
#include "segmentpaging.h"
#include "testregistry.h"

#include <QTest>

Q_DECLARE_METATYPE(SegmentPaging::Move)

namespace {
enum Command { Down, Up, End, Home };

// The table holds commands as int, which Qt Test stores without registration, and this switch
// turns the number back into a call. A number other than Down, Up or End runs home().
SegmentPaging::Move move(int command, int start, int size, int count)
{
    switch (command) {
    case Down:
        return SegmentPaging::down(start, size, count);
    case Up:
        return SegmentPaging::up(start, size, count);
    case End:
        return SegmentPaging::end(start, size, count);
    default:
        return SegmentPaging::home(start, size, count);
    }
}
} // namespace

class TestSegmentPaging : public QObject
{
    Q_OBJECT

private slots:
    void pagingCommands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("load");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("selectRow");

        // The last record shown becomes the first.
        QTest::newRow("down in the middle") << int(Down) << 100 << 50 << 1000 << true << 149 << 0;
        // Paging would start at 0 + 50 - 1 = 49, but the last possible start is 51 - 50 = 1. Row 0
        // is selected all the same, although it is then not the record that was shown last.
        QTest::newRow("down 51 records") << int(Down) << 0 << 50 << 51 << true << 1 << 0;
        QTest::newRow("down again at the end") << int(Down) << 1 << 50 << 51 << false << 1 << -1;
        QTest::newRow("down clamps to the last segment") << int(Down) << 940 << 50 << 1000 << true << 950 << 0;
        QTest::newRow("down one segment") << int(Down) << 0 << 20 << 20 << false << 0 << -1;
        QTest::newRow("down empty catalog") << int(Down) << 0 << 0 << 0 << false << 0 << -1;
        // The next segment's end lies past the largest int.
        QTest::newRow("down near 2^31 clamps to the last segment")
            << int(Down) << 2147482000 << 1000 << 2147483647 << true << 2147482647 << 0;
        // The last start is 2147483647 - 1000 = 2147482647, so nothing is left to load. Adding a
        // page to it would overflow, so the end has to be recognised without that sum.
        QTest::newRow("down near 2^31 at the end")
            << int(Down) << 2147482647 << 1000 << 2147483647 << false << 2147482647 << -1;
        // The first record shown becomes the last.
        QTest::newRow("up from 10") << int(Up) << 10 << 50 << 1000 << true << 0 << 49;
        // 500 - 49 = 451 keeps index 500 in view as row 49. From 10 the same sum is negative and
        // stops at 0, with row 49 still selected.
        QTest::newRow("up in the middle") << int(Up) << 500 << 50 << 1000 << true << 451 << 49;
        QTest::newRow("up to exactly 1") << int(Up) << 50 << 50 << 1000 << true << 1 << 49;
        QTest::newRow("up at the top") << int(Up) << 0 << 50 << 1000 << false << 0 << -1;
        QTest::newRow("end") << int(End) << 0 << 50 << 1000 << true << 950 << 49;
        // End and Home select their row even when nothing is loaded, unlike Down and Up at the
        // limits, which give -1.
        QTest::newRow("end one segment") << int(End) << 0 << 20 << 20 << false << 0 << 19;
        QTest::newRow("home") << int(Home) << 500 << 50 << 1000 << true << 0 << 0;
        QTest::newRow("home one segment") << int(Home) << 0 << 20 << 20 << false << 0 << 0;
    }

    void pagingCommands()
    {
        QFETCH(int, command);
        QFETCH(int, start);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(bool, load);
        QFETCH(int, newStart);
        QFETCH(int, selectRow);
        const SegmentPaging::Move result = move(command, start, size, count);
        QCOMPARE(result.load, load);
        QCOMPARE(result.start, newStart);
        QCOMPARE(result.selectRow, selectRow);
    }

    void jumpToAFarRecord_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("selectRow");
        // The start is the number less half the size, rounded up: 130 - 25 = 105. Record 130 has
        // index 129, so it lands on row 129 - 105 = 24.
        QTest::newRow("130 of rows 101-150") << 130 << 50 << 1000 << 105 << 24;
        QTest::newRow("990 of 1000: last segment") << 990 << 50 << 1000 << 950 << 39;
        // Half of 51 rounds up to 26, giving start 474 and row 25, with 25 rows on either side.
        QTest::newRow("odd size lands in the middle") << 500 << 51 << 1000 << 474 << 25;
        QTest::newRow("near the start") << 20 << 50 << 1000 << 0 << 19;
        QTest::newRow("exactly half a segment in") << 25 << 50 << 1000 << 0 << 24;
        // 974 - 25 = 949, and 949 + 50 = 999 would leave a single record behind the segment, so
        // the start moves on to 950. One number lower, 948 + 50 = 998 leaves two records and the
        // start stays.
        QTest::newRow("start + size reaches count - 1") << 974 << 50 << 1000 << 950 << 23;
        QTest::newRow("one short of that") << 973 << 50 << 1000 << 948 << 24;
        // The segment's end lies past the largest int.
        QTest::newRow("near 2^31: last segment")
            << 2147483600 << 1000 << 2147483647 << 2147482647 << 952;
        QTest::newRow("near 2^31: middle row")
            << 2147482000 << 1000 << 2147483647 << 2147481500 << 499;
    }

    void jumpToAFarRecord()
    {
        QFETCH(int, number);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(int, newStart);
        QFETCH(int, selectRow);
        const SegmentPaging::Move result = SegmentPaging::jump(number, size, count);
        QVERIFY(result.load);
        QCOMPARE(result.start, newStart);
        QCOMPARE(result.selectRow, selectRow);
    }

    void upperHalfOfTheRowsShown_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("firstNumber");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("inUpperHalf");
        QTest::newRow("110 in 101-150") << 110 << 101 << 50 << true;
        QTest::newRow("first row") << 101 << 101 << 50 << true;
        // Record 124 is 23 rows below the first and counts; 125, at 24, does not, although half of
        // 50 is 25 rows. Row 24 is also where jump() puts a record in the middle of such a
        // segment.
        QTest::newRow("last of the upper half") << 124 << 101 << 50 << true;
        QTest::newRow("130 in 101-150") << 130 << 101 << 50 << false;
        QTest::newRow("125 in 101-150") << 125 << 101 << 50 << false;
        QTest::newRow("before the segment") << 100 << 101 << 50 << false;
        // With 51 rows the border lies one row lower, so the offset of 24 counts.
        QTest::newRow("51 rows") << 125 << 101 << 51 << true;
        QTest::newRow("one row") << 7 << 7 << 1 << false;
    }

    void upperHalfOfTheRowsShown()
    {
        QFETCH(int, number);
        QFETCH(int, firstNumber);
        QFETCH(int, rows);
        QFETCH(bool, inUpperHalf);
        QCOMPARE(SegmentPaging::isInUpperHalf(number, firstNumber, rows), inUpperHalf);
    }

    void reloadKeepsTheStartInsideTheCatalog_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("newStart");
        QTest::newRow("unchanged") << 100 << 50 << 1000 << 100;
        QTest::newRow("catalog shrank") << 980 << 50 << 900 << 850;
        QTest::newRow("segment reaches the end") << 950 << 50 << 1000 << 950;
        QTest::newRow("one segment") << 30 << 50 << 50 << 0;
        // 20 - 50 is negative, so the start has to stop at 0.
        QTest::newRow("catalog smaller than the segment") << 30 << 50 << 20 << 0;
    }

    void reloadKeepsTheStartInsideTheCatalog()
    {
        QFETCH(int, start);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(int, newStart);
        QCOMPARE(SegmentPaging::reloadStart(start, size, count), newStart);
    }

    void navigationButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("enabled");   // Home, End, Up, Down as H E U D or -
        QTest::newRow("first segment") << 0 << 50 << 1000 << "-E-D";
        QTest::newRow("middle") << 100 << 50 << 1000 << "HEUD";
        QTest::newRow("last segment") << 950 << 50 << 1000 << "H-U-";
        // Home and End stay enabled with the whole catalog in view, where they still select the
        // first or last row. In a longer catalog the one leading to the segment already shown is
        // disabled.
        QTest::newRow("one segment") << 0 << 20 << 20 << "HE--";
        QTest::newRow("empty catalog") << 0 << 0 << 0 << "HE--";
    }

    void navigationButtons()
    {
        QFETCH(int, start);
        QFETCH(int, size);
        QFETCH(int, count);
        QFETCH(QString, enabled);
        const SegmentPaging::Buttons buttons = SegmentPaging::navigation(start, size, count);
        QString shown;
        shown += buttons.home ? 'H' : '-';
        shown += buttons.end ? 'E' : '-';
        shown += buttons.up ? 'U' : '-';
        shown += buttons.down ? 'D' : '-';
        QCOMPARE(shown, enabled);
    }
};

TREMLIST_TEST(TestSegmentPaging)
#include "tst_segmentpaging.moc"
