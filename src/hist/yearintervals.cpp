/*
 * Settles once per day whether its records can share an interval index, so later ones skip the
 * year calculation.
 */
#include "yearintervals.h"

void YearIntervals::seeDay(qint64 day)
{
    seenDay = day;
    dayState = SeenOnce;
}

void YearIntervals::rankDay(const IntervalRule &rule)
{
    dayState = SeveralIntervals;
    if (!rule.ranked())
        return;
    const auto rankOf = [&](qint64 minute) {
        return rule.rank(IntervalRule::billionths(years.ofMinute(minute)));
    };
    const int first = rankOf(seenDay);
    if (first != rankOf(seenDay + DecimalYears::minutesPerDay - 1))
        return;
    dayState = OneInterval;
    // With 10 intervals, a rank of 10 lies past the last and becomes -1.
    dayIndex = first < rule.intervals() ? first : -1;
}
