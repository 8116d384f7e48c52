/*
 * Checks how a time index is cut down to the records that a date-time or record-number interval
 * selects. Each data row builds a fresh index from ten fixed records, SampleCut makes a range from
 * the interval, and SampleCut::keep() applies the range and returns the number selected. The rows
 * check both the number and the entries left, since an empty selection returns 0 yet keeps all ten
 * entries, which the index alone could not tell from a full selection.
 */
#include "samplecut.h"

#include "calendar.h"
#include "csffixture.h"
#include "testregistry.h"
#include "timeindexfixture.h"

#include <QTest>

namespace {

// Ten records of 2001-01-01 from 00:00:00.00 on, two of them with equal keys; time given
// as minute and hundredths of a second.
QVector<CatalogRecord> cutRecords()
{
    // The expected lists below name these records by position from 0. The hundredths run within
    // the minute, so {0, 2001} is 20.01 s past midnight and {5, 75} is 00:05:00.75.
    const int times[][2] = {{0, 0},    {0, 1000}, {0, 1000}, {0, 2000}, {0, 2001},
                            {1, 50},   {2, 0},    {3, 0},    {4, 99},   {5, 75}};
    QVector<CatalogRecord> records;
    for (const auto &time : times)
        records << Fixture::record(2001, 1, 1, 0, time[0], time[1]);
    return records;
}

// The record positions left in the index, in its order.
QVector<int> positions(const TimeIndex &index)
{
    QVector<int> kept;
    for (const auto &entry : index)
        kept << entry.record;
    return kept;
}

QDateTime at(int minute, int second)
{
    // UTC keeps the time independent of the machine's zone; the hour is 0, as in cutRecords().
    return QDateTime(QDate(2001, 1, 1), QTime(0, minute, second), Qt::UTC);
}

} // namespace

// The record condition's cut of the time index: date-time and record-number intervals,
// both ends included, and a cut that holds nothing leaves the index whole.
class TestSampleCut : public QObject
{
    Q_OBJECT

private slots:
    // An edit's time has the key of a record at that time.
    void keysOfTheEdits()
    {
        // The last argument is in hundredths: 3600 is the 36 s of the edit's time.
        const CatalogRecord record = Fixture::record(1994, 1, 31, 23, 52, 3600);
        QCOMPARE(SampleCut::keyOf(QDateTime(QDate(1994, 1, 31), QTime(23, 52, 36), Qt::UTC)),
                 recordTimeKey(record));
    }

    void byTime_data()
    {
        QTest::addColumn<QDateTime>("min");
        QTest::addColumn<QDateTime>("max");
        QTest::addColumn<bool>("toEnd");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("kept");
        const QVector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

        // Both records at 10.00 s and the one at 20.00 s are in; position 4, at 20.01 s, is out.
        QTest::newRow("ends included, +0.01 s dropped")
            << at(0, 10) << at(0, 20) << false << 3 << QVector<int>({1, 2, 3});
        QTest::newRow("a record 0.50 s after the end is dropped")
            << at(0, 20) << at(1, 0) << false << 2 << QVector<int>({3, 4});
        QTest::newRow("between two records: none, the index whole")
            << at(0, 30) << at(0, 40) << false << 0 << all;
        QTest::newRow("the whole catalog") << at(0, 0) << at(6, 0) << false << 10 << all;
        // A maximum of 00:05:00 comes before the last record, at 00:05:00.75, which is lost unless
        // toEnd is set, as in the next row.
        QTest::newRow("the last record cut to whole seconds")
            << at(0, 0) << at(5, 0) << false << 9
            << QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8});
        QTest::newRow("the same as the auto maximum: to the end")
            << at(0, 0) << at(5, 0) << true << 10 << all;
        QTest::newRow("after the last record") << at(7, 0) << at(8, 0) << false << 0 << all;
    }

    void byTime()
    {
        QFETCH(QDateTime, min);
        QFETCH(QDateTime, max);
        QFETCH(bool, toEnd);
        QFETCH(int, count);
        QFETCH(QVector<int>, kept);
        TimeIndex index = timeIndexOf(cutRecords());
        const TimeIndex::Range range =
            SampleCut::byTime(index, SampleCut::keyOf(min), SampleCut::keyOf(max), 5e-5f, toEnd);
        // keep() changes the index in place, so the range is made from it beforehand and
        // positions() is read afterwards.
        QCOMPARE(SampleCut::keep(index, range), count);
        QCOMPARE(positions(index), kept);
    }

    void byNumber_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("kept");
        const QVector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Record numbers count from 1 and positions from 0, so 5 to 8 means positions 4 to 7.
        QTest::newRow("5 to 8") << 5 << 8 << 4 << QVector<int>({4, 5, 6, 7});
        QTest::newRow("equal keys keep the file's order") << 2 << 3 << 2 << QVector<int>({1, 2});
        QTest::newRow("1 to the count") << 1 << 10 << 10 << all;
        QTest::newRow("beyond the end stops there") << 8 << 20 << 3 << QVector<int>({7, 8, 9});
        QTest::newRow("one record") << 10 << 10 << 1 << QVector<int>({9});
        QTest::newRow("nothing: the index whole") << 11 << 20 << 0 << all;
        QTest::newRow("zero bounds: the index whole") << 0 << 0 << 0 << all;
    }

    void byNumber()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, count);
        QFETCH(QVector<int>, kept);
        TimeIndex index = timeIndexOf(cutRecords());
        QCOMPARE(SampleCut::keep(index, SampleCut::byNumber(index, first, last)), count);
        QCOMPARE(positions(index), kept);
    }

    void resultText()
    {
        QCOMPARE(SampleCut::resultText(0), QStringLiteral("Process completed: 0 records selected."));
        QCOMPARE(SampleCut::resultText(1234),
                 QStringLiteral("Process completed: 1234 records selected."));
    }
};

TREMLIST_TEST(TestSampleCut)
#include "tst_samplecut.moc"
