/*
 * Checks the conversions between calendar dates, minute counts and time keys. Dates become minutes
 * through dateToMinutes64 and its 32-bit counterpart and come back through minutesToDate;
 * recordTimeKey adds a record's seconds as a fraction of the minute count, and splitTimeKey
 * separates the two again. The expected values fix one calendar throughout: minute 0 is 1 January
 * of year 1, each fourth year is a leap year, century years included, and earlier times are
 * negative. The tests share no state and need no order.
 */
#include "calendar.h"
#include "testregistry.h"

#include <QTest>

#include <limits>

// A slot whose name ends in _data fills the table for the slot named without it, which Qt Test
// then runs once for each row.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    void minutesOfDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("origin") << 1 << 1 << 1 << 0 << 0 << qint64(0);
        // 1898 years of 365 days, 474 leap days and 364 days within 1899 make 693608 days, times
        // 1440 minutes.
        QTest::newRow("1899-12-31") << 1899 << 12 << 31 << 0 << 0 << qint64(998795520);
        QTest::newRow("1980-01-01") << 1980 << 1 << 1 << 0 << 0 << qint64(1040873760);
        QTest::newRow("2008-05-12 06:28") << 2008 << 5 << 12 << 6 << 28 << qint64(1055791108);
        // 1491308 whole days and 127 minutes, the 02:07 of this row, give the largest count that a
        // qint32 can hold.
        QTest::newRow("last int32 minute") << 4083 << 12 << 25 << 2 << 7 << qint64(2147483647);
        // A month out of range is held at the nearest valid one, while a day or minute out of
        // range carries into its neighbour. These rows take the expected value from the function
        // itself, so they show that two spellings of a moment agree; the rows with literal counts
        // pin the scale.
        QTest::newRow("month 0 is January") << 2001 << 0 << 5 << 0 << 0
                                            << dateToMinutes64(2001, 1, 5, 0, 0);
        QTest::newRow("month 13 is December") << 2001 << 13 << 5 << 0 << 0
                                              << dateToMinutes64(2001, 12, 5, 0, 0);
        QTest::newRow("day 0 is the day before") << 2001 << 3 << 0 << 0 << 0
                                                 << dateToMinutes64(2001, 2, 28, 0, 0);
        QTest::newRow("minute 60 is the next hour") << 2001 << 3 << 1 << 5 << 60
                                                    << dateToMinutes64(2001, 3, 1, 6, 0);
        QTest::newRow("year 0 ends where year 1 begins") << 0 << 12 << 31 << 23 << 59
                                                         << qint64(-1);
        QTest::newRow("year 0 is a leap year") << 0 << 1 << 1 << 0 << 0 << qint64(-366 * 1440);
    }

    void minutesOfDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(qint64, minutes);
        QCOMPARE(dateToMinutes64(year, month, day, hour, minute), minutes);
        // The 32-bit call is compared only where the result fits its return type. Both limits
        // count as fitting, so the row for 2147483647 still reaches it.
        if (minutes >= std::numeric_limits<qint32>::min()
            && minutes <= std::numeric_limits<qint32>::max())
            QCOMPARE(qint64(dateToMinutes(qint16(year), qint16(month), qint16(day),
                                          qint16(hour), qint16(minute))),
                     minutes);
    }

    void centuryYearsAreLeapYears()
    {
        // With a 29 February in between, 28 February to 1 March is two days, 2880 minutes; the
        // common year 2001 gives 1440.
        QCOMPARE(dateToMinutes(1900, 3, 1, 0, 0) - dateToMinutes(1900, 2, 28, 0, 0), 2880);
        QCOMPARE(dateToMinutes(2100, 3, 1, 0, 0) - dateToMinutes(2100, 2, 28, 0, 0), 2880);
        QCOMPARE(dateToMinutes(2001, 3, 1, 0, 0) - dateToMinutes(2001, 2, 28, 0, 0), 1440);
    }

    void thirtyTwoBitInterfaceSaturatesBeyondItsRange()
    {
        // Year 8000 is a valid year field; its key stays exact in 64 bits.
        const qint64 late = dateToMinutes64(8000, 12, 31, 23, 59);
        // The count is 4207679999, which would turn negative if it were merely cut to 32 bits; the
        // next check expects the limit instead.
        QVERIFY(late > std::numeric_limits<qint32>::max());
        QCOMPARE(dateToMinutes(8000, 12, 31, 23, 59), std::numeric_limits<qint32>::max());
        CatalogRecord r;
        r.year = 8000;
        r.month = 12;
        r.day = 31;
        r.hour = 23;
        r.minute = 59;
        r.second = 5999;
        // Seconds are stored in hundredths, so 5999 means 59.99 s and adds 5999 / 10000 to the
        // minutes.
        QCOMPARE(recordTimeKey(r), double(late) + 0.5999);
        CatalogRecord earlier = r;
        earlier.second = 5998;
        // QCOMPARE allows doubles a relative tolerance, about 0.004 at this size, so only this
        // strict comparison shows that keys one hundredth of a second apart keep their order.
        QVERIFY(recordTimeKey(earlier) < recordTimeKey(r));
    }

    void datesRoundTripThroughMinutes()
    {
        // Every day from year 0 to year 8000 (noon) and its neighbours in time.
        qint64 previous = std::numeric_limits<qint64>::min();
        // After 2100 the step of seven years saves time yet still meets each position of the
        // four-year leap cycle, because 7 and 4 share no factor.
        for (int year = 0; year <= 8000; year += (year < 2100 ? 1 : 7)) {
            const bool leap = isLeapYear(year);
            for (int month = 1; month <= 12; ++month) {
                // A month's length is the difference between two month starts, for example 60 - 31
                // = 29 for a leap February. December has no following month to subtract from.
                const int monthDays = month == 12
                    ? 31
                    : daysBeforeMonth(month + 1, leap) - daysBeforeMonth(month, leap);
                for (int day = 1; day <= monthDays; ++day) {
                    const qint64 m = dateToMinutes64(year, month, day, 12, 34);
                    // Visited in date order, the counts must rise strictly, so two dates can never
                    // share a minute.
                    QVERIFY(m > previous);
                    previous = m;
                    qint16 y, mo, d, h, mi;
                    minutesToDate(m, y, mo, d, h, mi);
                    if (y != year || mo != month || d != day || h != 12 || mi != 34)
                        QFAIL(qPrintable(QStringLiteral("%1-%2-%3 came back as %4-%5-%6")
                                             .arg(year).arg(month).arg(day)
                                             .arg(y).arg(mo).arg(d)));
                }
            }
        }
    }

    void minuteCountsInsideADay()
    {
        // A count that is not a whole day still yields a valid clock time.
        const qint32 start = dateToMinutes(1899, 12, 31, 0, 0);
        qint16 y, mo, d, h, mi;
        minutesToDate(qint32(start - 1), y, mo, d, h, mi);
        QCOMPARE(QList<int>({y, mo, d, h, mi}), QList<int>({1899, 12, 30, 23, 59}));
        // Minute -1 belongs to the day before the origin. Division that rounds toward zero would
        // put it on the wrong day or yield a negative clock time.
        minutesToDate(qint32(-1), y, mo, d, h, mi);
        QCOMPARE(QList<int>({y, mo, d, h, mi}), QList<int>({0, 12, 31, 23, 59}));
        // 1234567 is 857 days and 487 minutes, a clock time of 08:07.
        minutesToDate(qint32(1234567), y, mo, d, h, mi);
        QVERIFY(h >= 0 && h <= 23 && mi >= 0 && mi <= 59);
    }

    void lastDayOfEachBlockIsDecember31()
    {
        // These are leap years, each closing a 1461-day block. Its last day has index 1460, and
        // 1460 / 365 is already 4, so a plain division would name the following year.
        for (int year : {4, 1900, 2000, 2004, 4080}) {
            qint16 y, mo, d, h, mi;
            minutesToDate(dateToMinutes64(year + 1, 1, 1, 0, 0) - 1, y, mo, d, h, mi);
            QCOMPARE(QList<int>({y, mo, d, h, mi}), QList<int>({year, 12, 31, 23, 59}));
        }
    }

    void timeKeyFractionHoldsTheSeconds()
    {
        CatalogRecord r;
        r.year = 2008;
        r.month = 5;
        r.day = 12;
        r.hour = 12;
        r.minute = 34;
        r.second = 5678;
        const TimeKey key = recordTimeKey(r);
        QCOMPARE(key, double(dateToMinutes(2008, 5, 12, 12, 34)) + 0.5678);
        qint32 minutes = 0;
        qint32 hundredths = 0;
        splitTimeKey(key, minutes, hundredths);
        QCOMPARE(minutes, dateToMinutes(2008, 5, 12, 12, 34));
        QCOMPARE(hundredths, 5678);
        // 59.99 s is 0.5999 of the key, not a share of the minute.
        r.second = 5999;
        splitTimeKey(recordTimeKey(r), minutes, hundredths);
        QCOMPARE(hundredths, 5999);
    }

    void splitInvertsEverySecond()
    {
        CatalogRecord r;
        r.year = 1995;
        r.month = 1;
        r.day = 17;
        r.hour = 5;
        r.minute = 46;
        // Year 0 gives negative keys, where the split has to round down: -503654 + 0.5678 is
        // -503653.4322, which must return minute -503654. Year 8000 exceeds 32 bits, hence the
        // 64-bit minutes below.
        for (int year : {0, 1, 1995, 4083, 8000}) {
            r.year = qint16(year);
            for (int s = 0; s <= 5999; ++s) {
                r.second = qint16(s);
                qint64 minutes = 0;
                qint32 hundredths = 0;
                splitTimeKey(recordTimeKey(r), minutes, hundredths);
                QCOMPARE(hundredths, s);
                QCOMPARE(minutes, dateToMinutes64(year, 1, 17, 5, 46));
            }
        }
    }

    void decimalYears()
    {
        float decimal = 0;
        // 181 days precede 1 July in a common year and noon adds half a day. The function returns
        // the whole year and passes the decimal year back through its second argument.
        QCOMPARE(decimalYear(dateToMinutes(2001, 7, 1, 12, 0) + 0.3, decimal), 2001.0f);
        QCOMPARE(decimal, float(2001.0 + 181.5 / 365.0));
        decimalYear(dateToMinutes(2000, 1, 1, 0, 0), decimal);
        QCOMPARE(decimal, 2000.0f);
        // The last minute of a year: the value is single precision, as stored, and never
        // passes the next year.
        decimalYear(dateToMinutes(2001, 12, 31, 23, 59), decimal);
        // Floats near 2001 lie about 0.00012 apart, some 64 minutes, so this value rounds to
        // 2002.0 itself; the bound below therefore admits equality.
        QCOMPARE(decimal, float(2001.0 + 525599.0 / 525600.0));
        QVERIFY(decimal <= 2002.0f);
        decimalYear(dateToMinutes(1500, 12, 31, 23, 59), decimal);
        QVERIFY(decimal > 1500.99f && decimal <= 1501.0f);
    }

    void daysOfYear_data()
    {
        QTest::addColumn<int>("dayOfYear");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // The day of the year counts from 0. Day 59 follows 31 + 28 days, so it is 29 February in
        // a leap year and 1 March otherwise.
        QTest::newRow("1 January") << 0 << 2001 << 1 << 1;
        QTest::newRow("leap 29 February") << 59 << 2000 << 2 << 29;
        QTest::newRow("common 1 March") << 59 << 2001 << 3 << 1;
        QTest::newRow("leap 31 December") << 365 << 2000 << 12 << 31;
        // The day is not carried into the next year: December starts at index 334 in a common
        // year, and 365 - 334 + 1 is 32.
        QTest::newRow("common day 365 is 32 December") << 365 << 2001 << 12 << 32;
    }

    void daysOfYear()
    {
        QFETCH(int, dayOfYear);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        qint16 m = 0, d = 0;
        dayOfYearToDate(qint16(dayOfYear), qint16(year), m, d);
        QCOMPARE(int(m), month);
        QCOMPARE(int(d), day);
    }
};

TREMLIST_TEST(TestCalendar)
#include "tst_calendar.moc"
