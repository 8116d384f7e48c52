#pragma once
// The decimal year of a record as the histograms read it (decimalYear of the record's
// time key: the year plus the share of the year's minutes passed at the record's minute)
// for the records of a pass one after another. A catalog in time order holds long runs
// of records of one day and of one year: the first minute of the record's day, and the
// first minutes of its year and of the next, are kept from the record before, so a record
// of the same day costs a few additions and a division instead of two calendar
// conversions, with the very same result.

#include "catalogrecord.h"
#include "dictionary.h"

class DecimalYears
{
public:
    static constexpr qint64 minutesPerDay = 1440;

    DecimalYears();

    float of(const CatalogRecord &record) { return ofMinute(minuteOf(record)); }

    // floor(recordTimeKey(record)): the minutes of the record's date and time plus the
    // whole part of its seconds term, 0 for every second in range. The seconds term is
    // whole or at least 10^-4 away from a whole number, and a key below 2^36 minutes
    // rounds by less than 2^-17, so the floor of the double key is this sum. The record's
    // day is kept.
    qint64 minuteOf(const CatalogRecord &record)
    {
        if (record.year != dayYear || record.month != dayMonth || record.day != dayOfMonth)
            keepDay(record);
        const qint64 minutes = dayStart + qint64(record.hour) * 60 + record.minute;
        const int second = record.second;
        return second >= 0 && second < secondsPerKeyUnit ? minutes
                                                         : minutes + wholeKeyUnits(second);
    }
    // The first minute of the day kept, the date of the record minuteOf read last (which
    // may lie outside that day, by its hour, minute or seconds).
    qint64 keptDayStart() const { return dayStart; }

    // The decimal year of every key of a whole minute, as decimalYear gives it.
    float ofMinute(qint64 minutes)
    {
        if (minutes >= yearStart && minutes < yearEnd)
            return float(year + double(minutes - yearStart) / yearLength);
        return convert(minutes);
    }

private:
    // The stored seconds that make 1 of a time key: the key adds its seconds over 100.
    static constexpr int secondsPerKeyUnit = 100 * fieldSecondScale();

    static qint64 wholeKeyUnits(int second);
    void keepDay(const CatalogRecord &record);
    float convert(qint64 minutes);

    // The day kept, at first 0-0-0: its date as the record stores it and its first minute.
    qint16 dayYear = 0;
    qint16 dayMonth = 0;
    qint16 dayOfMonth = 0;
    qint64 dayStart;
    // The year kept: its first minute and the first of the year after; none at first.
    qint64 yearStart = 1;
    qint64 yearEnd = 0;
    double year = 0;
    double yearLength = 1;
};
