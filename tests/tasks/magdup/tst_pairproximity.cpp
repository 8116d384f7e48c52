#include "pairproximity.h"
#include "testregistry.h"

#include "calendar.h"
#include "csffixture.h"

#include <QTest>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// The total of the split key, as the searches measured it before.
qint64 keyTotal(const CatalogRecord &r)
{
    return SplitTime::of(recordTimeKey(r)).total();
}

} // namespace

// The time of a record without its key, which the pair search orders and measures by: the
// same as the split key wherever the seconds lie within the minute, at every storable date,
// and ordering records as their keys do.
class TestPairProximity : public QObject
{
    Q_OBJECT

private slots:
    void totalWithinMinute_data()
    {
        QTest::addColumn<CatalogRecord>("record");
        // Dates at and beyond the calendar's ends, months and days out of range, and
        // hours and minutes past their ranges or below them.
        const int dates[][5] = {{2004, 1, 1, 10, 0},     {1, 1, 1, 0, 0},
                                {0, 12, 31, 23, 59},     {-1, 1, 1, 0, 0},
                                {-32768, 1, 1, 0, 0},    {32767, 12, 31, 23, 59},
                                {4083, 12, 25, 2, 7},    {8000, 2, 29, 12, 30},
                                {1994, 14, 0, 24, 60},   {1994, 0, 32767, 32767, 32767},
                                {1994, 3, -32768, -32768, -32768}};
        for (const auto &d : dates) {
            for (int second : {0, 1, 999, 3000, 5998, 5999}) {
                QTest::addRow("%d-%d-%d %d:%d %d", d[0], d[1], d[2], d[3], d[4], second)
                    << Fixture::record(d[0], d[1], d[2], d[3], d[4], second);
            }
        }
    }
    void totalWithinMinute()
    {
        QFETCH(CatalogRecord, record);
        qint64 total = -1;
        QVERIFY(SplitTime::WithinMinute().total(record, total));
        QCOMPARE(total, keyTotal(record));
        // The next hundredth orders after it as its key does, across the minute too.
        CatalogRecord next = record;
        if (++next.second == 6000) {
            next.second = 0;
            ++next.minute;
        }
        qint64 nextTotal = -1;
        QVERIFY(SplitTime::WithinMinute().total(next, nextTotal));
        QCOMPARE(nextTotal > total, recordTimeKey(next) > recordTimeKey(record));
        QCOMPARE(nextTotal == total, recordTimeKey(next) == recordTimeKey(record));
    }

    // Records one after the other, each in the hour of the one before but for one field
    // of the date or the hour: each has its own total.
    void recordsOneAfterTheOther()
    {
        const CatalogRecord start = Fixture::record(2004, 2, 28, 23, 59, 5999);
        QVector<CatalogRecord> records{start};
        for (qint16 CatalogRecord::*field : {&CatalogRecord::minute, &CatalogRecord::hour,
                                              &CatalogRecord::day, &CatalogRecord::month,
                                              &CatalogRecord::year, &CatalogRecord::second}) {
            CatalogRecord r = records.last();
            ++(r.*field);
            records << r << records.last();
        }
        SplitTime::WithinMinute along;
        for (const CatalogRecord &r : records) {
            qint64 total = -1;
            QVERIFY(along.total(r, total) == (r.second < 6000));
            if (r.second < 6000)
                QCOMPARE(total, keyTotal(r));
        }
    }

    // Seconds of 60 and more, or below 0, fall in other minutes of the key: no total.
    void secondsOutsideTheMinute_data()
    {
        QTest::addColumn<int>("second");
        QTest::newRow("60.00 s") << 6000;
        QTest::newRow("99.99 s") << 9999;
        QTest::newRow("327.67 s") << 32767;
        QTest::newRow("-0.01 s") << -1;
    }
    void secondsOutsideTheMinute()
    {
        QFETCH(int, second);
        qint64 total = -1;
        QVERIFY(!SplitTime::WithinMinute().total(Fixture::record(2004, 1, 1, 10, 0, second),
                                                 total));
    }
};

TREMLIST_TEST(TestPairProximity)
#include "tst_pairproximity.moc"
