#include "calendar.h"
#include "csffixture.h"
#include "decimalyears.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>
#include <limits>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

using Records = QVector<CatalogRecord>;

// Records in time order from 1 January 1995 (a year before a leap year) on, `step`
// minutes apart with seconds that vary, over a few years.
Records inTimeOrder(qint64 step, int count)
{
    Records records;
    qint64 minutes = dateToMinutes64(1995, 1, 1, 0, 0);
    QRandomGenerator random{quint32(step)};
    for (int i = 0; i < count; ++i, minutes += step) {
        qint16 year, month, day, hour, minute;
        minutesToDate(minutes, year, month, day, hour, minute);
        records << Fixture::record(year, month, day, hour, minute, int(random.bounded(6000)),
                                   0, 0);
    }
    return records;
}

// Records with any stored date and time: months, days, hours, minutes and seconds out of
// range or negative, years up to the ends of 16 bits; their order is random.
Records anyStoredTime(int count)
{
    Records records;
    QRandomGenerator random(1994);
    const auto any = [&] { return qint16(random.generate()); };
    const auto near = [&](int low, int high) { return qint16(random.bounded(low, high + 1)); };
    for (int i = 0; i < count; ++i) {
        CatalogRecord r = Fixture::record(2000, 1, 1, 0, 0, 0, 0, 0);
        const bool wild = i % 2;
        r.year = wild ? any() : near(-3, 9999);
        r.month = wild ? any() : near(-2, 14);
        r.day = wild ? any() : near(-2, 33);
        r.hour = wild ? any() : near(-2, 25);
        r.minute = wild ? any() : near(-2, 61);
        r.second = i % 3 ? any() : near(-1, 10000);
        records << r;
    }
    return records;
}

// Every stored second on the last minute of a year and the first of the next.
Records everySecondAtNewYear()
{
    Records records;
    for (int second = std::numeric_limits<qint16>::min();
         second <= std::numeric_limits<qint16>::max(); second += 1) {
        records << Fixture::record(1999, 12, 31, 23, 59, second, 0, 0);
        records << Fixture::record(2000, 1, 1, 0, 0, second, 0, 0);
    }
    return records;
}

} // namespace

class TestDecimalYears : public QObject
{
    Q_OBJECT

private slots:
    // Each record's decimal year is the one decimalYear gives of its time key, bit for bit,
    // whatever came before it.
    void sameAsTheCalendar_data()
    {
        QTest::addColumn<Records>("records");
        QTest::newRow("time order, a minute apart") << inTimeOrder(1, 200000);
        QTest::newRow("time order, 37 minutes apart") << inTimeOrder(37, 200000);
        QTest::newRow("time order, 3 days apart") << inTimeOrder(3 * 1440 + 7, 5000);
        QTest::newRow("any stored time, random order") << anyStoredTime(200000);
        QTest::newRow("every second at a new year") << everySecondAtNewYear();
    }
    void sameAsTheCalendar()
    {
        QFETCH(Records, records);
        DecimalYears years;
        for (const CatalogRecord &record : records) {
            float expected = 0;
            decimalYear(recordTimeKey(record), expected);
            const float decimal = years.of(record);
            if (std::memcmp(&decimal, &expected, sizeof decimal) != 0)
                QFAIL(qPrintable(QStringLiteral("%1-%2-%3 %4:%5 second %6: %7, not %8")
                                     .arg(record.year)
                                     .arg(record.month)
                                     .arg(record.day)
                                     .arg(record.hour)
                                     .arg(record.minute)
                                     .arg(record.second)
                                     .arg(double(decimal), 0, 'g', 9)
                                     .arg(double(expected), 0, 'g', 9)));
        }
    }
};

TREMLIST_TEST(TestDecimalYears)
#include "tst_decimalyears.moc"
