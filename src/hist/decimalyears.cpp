#include "decimalyears.h"

#include "calendar.h"

DecimalYears::DecimalYears() : dayStart(dateToMinutes64(dayYear, dayMonth, dayOfMonth, 0, 0))
{
}

qint64 DecimalYears::wholeKeyUnits(int second)
{
    return second >= 0 ? second / secondsPerKeyUnit
                       : -((secondsPerKeyUnit - 1 - second) / secondsPerKeyUnit);
}

void DecimalYears::keepDay(const CatalogRecord &record)
{
    dayYear = record.year;
    dayMonth = record.month;
    dayOfMonth = record.day;
    dayStart = dateToMinutes64(record.year, record.month, record.day, 0, 0);
}

float DecimalYears::convert(qint64 minutes)
{
    // decimalYear reads the whole minutes of its key alone.
    float decimal = 0;
    const qint64 calendarYear = qint64(decimalYear(TimeKey(minutes), decimal));
    // The calendar holds years in 16 bits: a minute beyond them falls in no year kept.
    const qint64 start = dateToMinutes64(calendarYear, 1, 1, 0, 0);
    const qint64 end = dateToMinutes64(calendarYear + 1, 1, 1, 0, 0);
    if (minutes >= start && minutes < end) {
        yearStart = start;
        yearEnd = end;
        year = double(calendarYear);
        yearLength = double(end - start);
    }
    return decimal;
}
