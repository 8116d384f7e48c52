/*
 * Feeds catalog records one after another to a YearIntervals object and checks that the index it
 * returns for each equals the one IntervalRule::exactIndex computes from that record's decimal
 * year alone. Each data row pairs a sequence of records with a range of years and a number of
 * intervals, and the test replays the sequence once with an open and once with a closed top edge.
 * One YearIntervals object serves a whole replay, so an answer wrongly carried over from an
 * earlier record shows up as a mismatch.
 */
#include "calendar.h"
#include "intervalrule.h"
#include "testregistry.h"
#include "timerecords.h"
#include "yearintervals.h"

#include <QTest>

Q_DECLARE_METATYPE(CatalogRecord)

using TimeRecords::Records;

class TestYearIntervals : public QObject
{
    Q_OBJECT

private slots:
    // Each record's interval is the exact rule's for its decimal year, whatever came before
    // it: on days in one interval, on days that hold edges (intervals of hours, edges at
    // midnight), records beyond their day among those of it, and records in random order.
    void sameAsTheExactRule_data()
    {
        QTest::addColumn<Records>("records");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("count");
        // 1995 has 365 days, so 8760 intervals over that year are 365 * 24, one an hour; the rows
        // with 365 give one a day.
        QTest::newRow("a minute apart, 1995 in hours") << TimeRecords::inTimeOrder(1, 600000)
                                                       << 1995.0f << 1996.0f << 8760;
        QTest::newRow("a minute apart, 1995 in days") << TimeRecords::inTimeOrder(1, 600000)
                                                      << 1995.0f << 1996.0f << 365;
        QTest::newRow("around midnights, 1995 in days") << TimeRecords::aroundMidnights()
                                                        << 1995.0f << 1996.0f << 365;
        QTest::newRow("37 minutes apart, 1995 to 2000 in 150")
            << TimeRecords::inTimeOrder(37, 200000) << 1995.0f << 2000.0f << 150;
        QTest::newRow("7 minutes apart, 1995.0 to 1995.1 in 100")
            << TimeRecords::inTimeOrder(7, 200000) << 1995.0f << 1995.1f << 100;
        QTest::newRow("3 days apart, 1900 to 2030 in 100")
            << TimeRecords::inTimeOrder(3 * 1440 + 7, 5000) << 1900.0f << 2030.0f << 100;
        QTest::newRow("beyond their days, 1995 to 1997 in 24")
            << TimeRecords::beyondTheirDays(11, 200000) << 1995.0f << 1997.0f << 24;
        QTest::newRow("beyond their days, 1995 in hours")
            << TimeRecords::beyondTheirDays(1, 200000) << 1995.0f << 1996.0f << 8760;
        QTest::newRow("any stored time, 1990 to 2010 in 20")
            << TimeRecords::anyStoredTime(200000) << 1990.0f << 2010.0f << 20;
        // The range halves at 2000.0, so the new year itself is the edge between the two
        // intervals.
        QTest::newRow("every second at a new year, 1999.9 to 2000.1 in 2")
            << TimeRecords::everySecondAtNewYear() << 1999.9f << 2000.1f << 2;
    }
    void sameAsTheExactRule()
    {
        QFETCH(Records, records);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, count);
        for (IntervalRule::Top top : {IntervalRule::OpenTop, IntervalRule::ClosedTop}) {
            const IntervalRule rule(lower, upper, count, top);
            // A fresh object for each top edge: nothing remembered under one rule is put to
            // another.
            YearIntervals years;
            int counted = 0;
            for (const CatalogRecord &record : records) {
                float decimal = 0;
                decimalYear(recordTimeKey(record), decimal);
                const int expected = rule.exactIndex(IntervalRule::billionths(decimal));
                const int index = years.index(record, rule);
                // QFAIL returns from the test, so the first mismatch ends the row. Nine
                // significant digits are enough to tell any two floats apart.
                if (index != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 (%2): in %3, not %4")
                                         .arg(TimeRecords::timeText(record))
                                         .arg(double(decimal), 0, 'g', 9)
                                         .arg(index)
                                         .arg(expected)));
                counted += index >= 0;
            }
            // A negative index counts as outside the range. Without this check a row whose records
            // all fell outside would pass with both sides agreeing on no interval.
            QVERIFY(counted > 0);
        }
    }
};

TREMLIST_TEST(TestYearIntervals)
#include "tst_yearintervals.moc"
