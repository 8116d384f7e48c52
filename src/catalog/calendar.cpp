/*
 * Converts dates to minutes counted from 0001-01-01 00:00 and back, with every fourth year a leap
 * year, so that four years make a fixed block of 1461 days. The 64-bit conversions do the
 * arithmetic; the 32-bit forms wrap them. A time key is a double with the minutes in its whole
 * part and the seconds in its fraction.
 */
#include "calendar.h"

#include "dictionary.h"

#include <cmath>
#include <limits>

namespace {

// Indexed by leap, then month - 1; entry i is also the first zero-based day after month i.
const int monthStart[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

qint64 floorDiv(qint64 a, qint64 b)
{
    // C++ division truncates towards zero, so -1 / 4 gives 0 and the step down makes it -1.
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int monthOfDay(qint64 dayOfYear, bool leap)
{
    for (int i = 1; i <= 11; ++i) {
        if (dayOfYear < monthStart[leap][i])
            return i;
    }
    return 12;
}

} // namespace

bool isLeapYear(qint64 year)
{
    // There is no century exception: 1900 is a leap year here too.
    return year % 4 == 0;
}

int daysBeforeMonth(int month, bool leap)
{
    month = qBound(1, month, 12);
    return monthStart[leap][month - 1];
}

qint64 dateToMinutes64(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute)
{
    // The month is a table index and must be clamped; a day too large carries over, so 32 January
    // counts as 1 February.
    month = qBound<qint64>(1, month, 12);
    const bool leap = isLeapYear(year);
    const qint64 g = year - 1;
    // Floor division keeps year 0 and earlier on the same four-year blocks; for the
    // years from 1 on it equals the truncating division.
    const qint64 blocks = floorDiv(g, 4);
    const qint64 days = blocks * 1461 + (g - blocks * 4) * 365
        + monthStart[leap][month - 1] + day - 1;
    return (days * 24 + hour) * 60 + minute;
}

qint32 dateToMinutes(qint16 year, qint16 month, qint16 day, qint16 hour, qint16 minute)
{
    const qint64 m = dateToMinutes64(year, month, day, hour, minute);
    return qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), m,
                                 std::numeric_limits<qint32>::max()));
}

TimeKey recordTimeKey(const CatalogRecord &r)
{
    return double(dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute))
        + double(r.second) / (100.0 * fieldSecondScale());
}

void splitTimeKey(TimeKey key, qint64 &minutes, qint32 &hundredths)
{
    // Floor, not truncation: keys before 0001-01-01 are negative but their fraction
    // still holds the seconds.
    const double whole = std::floor(key);
    const double fraction = key - whole;
    minutes = qint64(whole);
    // Undoes the scaling in recordTimeKey; the added half rounds to nearest, since the double may
    // lie just below the value meant.
    hundredths = qint32(fraction * 100.0 * fieldSecondScale() + 0.5);
}

void splitTimeKey(TimeKey key, qint32 &minutes, qint32 &hundredths)
{
    qint64 m = 0;
    splitTimeKey(key, m, hundredths);
    minutes = qint32(qBound<qint64>(std::numeric_limits<qint32>::min(), m,
                                    std::numeric_limits<qint32>::max()));
}

void minutesToDate(qint64 minutes, qint16 &year, qint16 &month, qint16 &day, qint16 &hour,
                   qint16 &minute)
{
    const qint64 days = floorDiv(minutes, 1440);
    const qint64 m = minutes - days * 1440;
    const qint64 q = floorDiv(days, 1461);
    const qint64 c = days - q * 1461;
    qint64 y = 0;
    qint64 e = 0;
    // The block's fourth year has 366 days, and its last day, 1460, would divide into a fifth
    // year. Minute -1 comes here with q = -1 and gives 31 December of year 0, 23:59.
    if (c == 1460) {
        y = 4 * q + 4;
        e = 365;
    } else {
        y = 4 * q + c / 365 + 1;
        e = c % 365;
    }
    const bool leap = isLeapYear(y);
    const int mo = monthOfDay(e, leap);
    year = qint16(y);
    month = qint16(mo);
    day = qint16(e - monthStart[leap][mo - 1] + 1);
    hour = qint16(m / 60);
    minute = qint16(m % 60);
}

void minutesToDate(qint32 minutes, qint16 &year, qint16 &month, qint16 &day, qint16 &hour,
                   qint16 &minute)
{
    minutesToDate(qint64(minutes), year, month, day, hour, minute);
}

float decimalYear(TimeKey key, float &decimal)
{
    const qint64 minutes = qint64(std::floor(key));
    qint16 year = 0, month = 0, day = 0, hour = 0, minute = 0;
    minutesToDate(minutes, year, month, day, hour, minute);
    const qint64 s = dateToMinutes64(year, 1, 1, 0, 0);
    const qint64 n = dateToMinutes64(qint64(year) + 1, 1, 1, 0, 0);
    // Dividing by the year's own length allows for leap years: noon on 2 July 2001 gives 2001.5.
    decimal = float(double(year) + double(minutes - s) / double(n - s));
    return float(year);
}

// dayOfYear counts from 0: 59 is 1 March in a common year and 29 February in a leap year.
void dayOfYearToDate(qint16 dayOfYear, qint16 year, qint16 &month, qint16 &day)
{
    const bool leap = isLeapYear(year);
    const int mo = monthOfDay(dayOfYear, leap);
    month = qint16(mo);
    day = qint16(dayOfYear - monthStart[leap][mo - 1] + 1);
}
