#pragma once
// The interval of a record's decimal year on one axis, a whole day at a time. The minutes
// of a day span 1/365 of a year, so a day mostly falls in one interval: from the second
// record of a day on, a day whose first and last minute rank alike (IntervalRule::rank,
// which never falls as the year grows) gives that interval to every record of the day
// without reading its decimal year. Records in time order come in long runs of one day.

#include "catalogrecord.h"
#include "decimalyears.h"
#include "intervalrule.h"

class YearIntervals
{
public:
    // IntervalRule::index of the record's decimal year on the rule's axis.
    int index(const CatalogRecord &record, const IntervalRule &rule)
    {
        const qint64 minute = years.minuteOf(record);
        const qint64 day = years.keptDayStart();
        if (minute >= day && minute < day + DecimalYears::minutesPerDay) {
            if (day != seenDay)
                seeDay(day);
            else if (dayState == SeenOnce)
                rankDay(rule);
            if (dayState == OneInterval)
                return dayIndex;
        }
        return rule.index(years.ofMinute(minute));
    }

private:
    void seeDay(qint64 day);
    void rankDay(const IntervalRule &rule);

    enum DayState { SeenOnce, OneInterval, SeveralIntervals };

    DecimalYears years;
    // The day of the last record that lay within its date's day, and what it is known of.
    qint64 seenDay = 0;
    DayState dayState = SeveralIntervals;
    int dayIndex = -1;
};
