#pragma once
// When two records lie close enough to be one event: the time distance of their keys and
// the time, latitude, longitude and depth tests against the proximity limits. The
// duplicate removal and the merge and comparison of catalogs measure and test pairs the
// same way, through these.
//
// The time distance compares the seconds within the minute and the whole minutes apart:
// |s2 - s1| + 60 |m2 - m1|. Across a minute boundary it is larger than the true distance
// (10:00:59 and 10:01:01 are 118 s apart by it); catalogs have always been matched this
// way, so it stays. The minutes are subtracted in 64 bits, so keys far outside the
// calendar give a large distance rather than an overflow.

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
};

namespace PairProximity {

// The seconds of the earlier record are held in single precision before they are
// subtracted; the sum is rounded to single precision.
inline float timeDistance(const SplitTime &first, const SplitTime &second)
{
    const float s1 = float(first.hundredths / 100.0);
    const qint64 minutes = second.minutes - first.minutes;
    return float(std::fabs(second.hundredths / 100.0 - double(s1))
                 + 60.0 * double(minutes < 0 ? -minutes : minutes));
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

// The four tests in their order, each only when the ones before passed. The values are
// latitude, longitude and depth in degrees and km (the first three of a record's decoded
// values); longitudes are compared as they are, without a wrap at 180 degrees.
inline bool closeEnough(const ProximityLimits &limits, float dt, const float *first,
                        const float *second)
{
    return withinLimit(dt, float(limits.deltaTime))
        && withinLimit(std::fabs(second[0] - first[0]), limits.deltaLatitude)
        && withinLimit(std::fabs(second[1] - first[1]), limits.deltaLongitude)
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
