#pragma once
// When two records lie close enough to be one event: the time distance of their keys and
// the time, latitude, longitude and depth tests against the proximity limits. The
// duplicate removal and the merge and comparison of catalogs measure and test pairs the
// same way, through these.
//
// The time distance is the true distance of the two times, whatever minute boundary lies
// between them: 10:00:59.99 and 10:01:00.00 are 0.01 s apart. Longitudes are compared the
// short way round, so 179.995 and -179.995 are 0.01 degrees apart.

#include "calendar.h"
#include "catalogrecord.h"
#include "dictionary.h"

#include <cmath>

struct ProximityLimits {
    qint32 deltaTime = 0;         // seconds
    float deltaLatitude = 0.0f;   // degrees
    float deltaLongitude = 0.0f;  // degrees
    qint32 deltaDepth = 0;        // km
};

// A time key split into whole minutes and the seconds within the minute in 1/100 s.
struct SplitTime {
    qint64 minutes = 0;
    qint32 hundredths = 0;

    static SplitTime of(TimeKey key)
    {
        SplitTime t;
        splitTimeKey(key, t.minutes, t.hundredths);
        return t;
    }

    // The time in hundredths of a second from the origin of the keys, in 64 bits (keys far
    // outside the calendar give a large value rather than an overflow).
    qint64 total() const { return minutes * 6000 + hundredths; }

    // The same total for records, without their keys, where a record's seconds lie within
    // its minute (0 to 59.99 s): its key splits back into the record's minutes and seconds
    // exactly at every storable date, and such totals order records as their keys do,
    // equal where the keys are equal. The records come one after the other: a record in
    // the hour of the record before it (as records in time order mostly are) takes that
    // hour's start again.
    class WithinMinute
    {
    public:
        // False, for any record whose seconds lie outside its minute.
        bool total(const CatalogRecord &r, qint64 &total)
        {
            if (r.second < 0 || r.second >= 6000)
                return false;
            if (r.year != year || r.month != month || r.day != day || r.hour != hour || !known) {
                year = r.year;
                month = r.month;
                day = r.day;
                hour = r.hour;
                known = true;
                hourStart = dateToMinutes64(year, month, day, hour, 0);
            }
            total = (hourStart + r.minute) * 6000 + r.second;
            return true;
        }

    private:
        qint16 year = 0, month = 0, day = 0, hour = 0;
        bool known = false;
        qint64 hourStart = 0;
    };
};

namespace PairProximity {

// The distance is counted in whole hundredths of a second, exact, so that equal
// distances compare equal.
inline qint64 hundredthsApart(qint64 first, qint64 second)
{
    return second < first ? first - second : second - first;
}

// The distance in seconds, rounded to single precision once, as the limits are tested.
inline float seconds(qint64 hundredths)
{
    return float(double(hundredths) / 100.0);
}

// The scan of one record's followers goes on while the distance stays below the time
// limit + 60 s; the first follower at or beyond it ends the scan.
inline bool withinWindow(float dt, qint32 deltaTime)
{
    return float(qint64(deltaTime) + 60) > dt;
}

// A difference passes a limit when it is below it, or equal to it within the tolerance.
inline bool withinLimit(float difference, float limit)
{
    return difference < limit || std::fabs(difference - limit) < valueEpsilon();
}

// The first distance in hundredths of a second that fails a test on the distance in
// seconds, for a test that passes up to some distance and fails beyond it (the seconds
// never fall as the hundredths grow); guess is a distance near that point.
template <class Test>
qint64 firstFailing(qint64 guess, Test passes)
{
    qint64 end = qMax<qint64>(0, guess);
    while (end > 0 && !passes(seconds(end - 1)))
        --end;
    while (passes(seconds(end)))
        ++end;
    return end;
}

// The window and the time test on the distance in hundredths: a distance passes when it
// is below the value these give.
inline qint64 windowEnd(qint32 deltaTime)
{
    return firstFailing((qint64(deltaTime) + 60) * 100,
                        [deltaTime](float dt) { return withinWindow(dt, deltaTime); });
}

inline qint64 timeLimitEnd(qint32 deltaTime)
{
    return firstFailing(qint64(deltaTime) * 100,
                        [deltaTime](float dt) { return withinLimit(dt, float(deltaTime)); });
}

// Both, for a scan: distances in hundredths from `end` on leave the window, from
// `timeLimitEnd` on fail the time test.
struct Window {
    qint64 end = 0;
    qint64 timeLimitEnd = 0;

    static Window of(qint32 deltaTime)
    {
        return {PairProximity::windowEnd(deltaTime), PairProximity::timeLimitEnd(deltaTime)};
    }
};

// The longitude difference the short way round. Up to 180 degrees it is the plain float
// difference; beyond, the rest of the circle, taken in double precision so that points a
// few metres either side of 180 degrees keep their true distance.
inline float longitudeDistance(float first, float second)
{
    const float difference = std::fabs(second - first);
    if (difference <= 180.0f)
        return difference;
    return float(360.0 - std::fabs(double(second) - double(first)));
}

// The four tests in their order, each only when the ones before passed. The values are
// latitude, longitude and depth in degrees and km (the first three of a record's decoded
// values).
inline bool closeEnough(const ProximityLimits &limits, float dt, const float *first,
                        const float *second)
{
    return withinLimit(dt, float(limits.deltaTime))
        && withinLimit(std::fabs(second[0] - first[0]), limits.deltaLatitude)
        && withinLimit(longitudeDistance(first[1], second[1]), limits.deltaLongitude)
        && withinLimit(std::fabs(second[2] - first[2]), float(limits.deltaDepth));
}

// Hands a magnitude criterion (a match or a removal criterion) M1 to M4 of both records,
// from their decoded values.
template <class Criterion>
void setMagnitudes(Criterion &criterion, const float *first, const float *second)
{
    criterion.setRecords(first[3], first[4], first[5], first[6], second[3], second[4],
                         second[5], second[6]);
}

} // namespace PairProximity
