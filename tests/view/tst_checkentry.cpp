/*
 * Checks the static helpers of CheckEntry that fill a list of check results, turn reals into text
 * and resolve a click on a result row. An entry is a string with its numbers after '@' signs, and
 * the click test runs its rows against the same three entries. Qt Test calls a _data slot first
 * and then the test of that name once for each row, where QFETCH reads the row's columns by name.
 * The tests share no state.
 */
#include "checkentry.h"
#include "testregistry.h"

#include <QTest>

class TestCheckEntry : public QObject
{
    Q_OBJECT

private slots:
    // The limit is the highest index, not the number of entries: with a limit of 2, lists of 0, 1
    // and 2 entries still take one more, while the list of 3 refuses and stays as it was.
    void filling()
    {
        QVector<QString> list;
        for (int i = 0; i < 3; ++i)
            QVERIFY(CheckEntry::append(list, QString::number(i), 2));
        QVERIFY(!CheckEntry::append(list, QStringLiteral("dropped"), 2));
        QCOMPARE(list, (QVector<QString>{QStringLiteral("0"), QStringLiteral("1"),
                                         QStringLiteral("2")}));
    }

    void realTexts_data()
    {
        // The text has at most six significant digits and no trailing zeros, so 1234.567 loses its
        // last digit and 3.0e7 turns to an exponent. The float nearest to 90.001 must not show its
        // rounding error.
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("90.001") << 90.001f << "90.001";
        QTest::newRow("-90") << -90.0f << "-90";
        QTest::newRow("59.99") << 59.99f << "59.99";
        QTest::newRow("60") << 60.0f << "60";
        QTest::newRow("-0.01") << -0.01f << "-0.01";
        QTest::newRow("six digits") << 1234.567f << "1234.57";
        QTest::newRow("large") << 3.0e7f << "3e+07";
    }

    void realTexts()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(CheckEntry::realText(value), text);
    }

    // Where a click on a row leads. Record check rows lead to the entry's record and mark
    // its columns, whichever visible cell is clicked; order check rows lead to the number
    // the clicked cell ends with. The summary row, and a row that the list no longer backs,
    // lead nowhere.
    void clicks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<bool>("leads");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");

        const int range = int(CheckResultKind::RangeCheck);
        const int rangeCut = int(CheckResultKind::RangeCheckTruncated);
        const int order = int(CheckResultKind::OrderCheck);
        const int orderCut = int(CheckResultKind::OrderCheckTruncated);
        // Where leads is false the expected numbers are all 0, the values the target starts with,
        // so a refused click must leave it untouched.
        QTest::newRow("summary row") << range << 0 << 2 << "" << false << 0 << 0 << 0;
        QTest::newRow("value: record column") << range << 1 << 0 << "17" << true << 17 << 8 << 1;
        QTest::newRow("value: description") << range << 1 << 2 << "x" << true << 17 << 8 << 1;
        QTest::newRow("value: # column") << rangeCut << 1 << 3 << "" << true << 17 << 8 << 1;
        // Row 2 is the second entry, which ends in @20@0@1@2: record 20, then columns 0, 1 and 2,
        // which gives first 0 and count 3.
        QTest::newRow("date: three columns") << range << 2 << 0 << "" << true << 20 << 0 << 3;
        QTest::newRow("hidden column") << range << 1 << 1 << "" << false << 0 << 0 << 0;
        QTest::newRow("row past the list") << range << 4 << 0 << "" << false << 0 << 0 << 0;
        // Order rows have no columns to mark, told by -1 for both first and count.
        QTest::newRow("order: record column")
            << order << 3 << 0 << "5" << true << 5 << -1 << -1;
        QTest::newRow("order: place") << order << 3 << 2 << "  place in sorted catalog: 12" << true
                                      << 12 << -1 << -1;
        QTest::newRow("order: record before")
            << orderCut << 3 << 3 << " after: 4" << true << 4 << -1 << -1;
        // Text without a number still leads, to record 0, so a true result does not mean that such
        // a record exists.
        QTest::newRow("order: not a number") << order << 3 << 0 << "" << true << 0 << -1 << -1;
        QTest::newRow("order: summary row") << order << 0 << 0 << "5" << false << 0 << 0 << 0;
        QTest::newRow("order: row past the list")
            << order << 4 << 0 << "5" << false << 0 << 0 << 0;
    }

    void clicks()
    {
        QFETCH(int, kind);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, cellText);
        QFETCH(bool, leads);
        QFETCH(int, record);
        QFETCH(int, first);
        QFETCH(int, count);
        const QVector<QString> entries = {
            QStringLiteral("  Depth (Dep) is out of range: value 1000 , range [ -10 , 999 ]@17@8"),
            QStringLiteral("  Date is invalid: value 1990/2/30@20@0@1@2"),
            QStringLiteral("  place in sorted catalog: 12@5@ after: 4"),
        };
        CheckEntry::Target target{0, 0, 0};
        QCOMPARE(CheckEntry::resolveClick(&entries, CheckResultKind(kind), row, column, cellText,
                                          target),
                 leads);
        QCOMPARE(target.recordNumber, record);
        QCOMPARE(target.firstColumn, first);
        QCOMPARE(target.columnCount, count);
    }

    void noListLeadsNowhere()
    {
        CheckEntry::Target target;
        QVERIFY(!CheckEntry::resolveClick(nullptr, CheckResultKind::RangeCheck, 1, 0,
                                          QStringLiteral("3"), target));
        const QVector<QString> emptied;
        QVERIFY(!CheckEntry::resolveClick(&emptied, CheckResultKind::OrderCheck, 1, 0,
                                          QStringLiteral("3"), target));
    }
};

TREMLIST_TEST(TestCheckEntry)
#include "tst_checkentry.moc"
