#pragma once
// The time distance and the four proximity tests written out plainly, for the references
// of the duplicate and pair searches; the engines use their own shared code, which these
// check.

#include "pairproximity.h"

#include <cmath>
#include <cstdlib>

namespace LiteralProximity {

// The walks were first stated with |s2 - s1| + 60 |m2 - m1|, the seconds and the minutes
// apart, which puts two reports 0.01 s apart across a minute boundary 119.98 s apart:
// which pairs were found depended on where the minute boundaries fell. The distance is
// the true one, in hundredths of a second.
inline float timeDistance(qint64 m1, qint32 h1, qint64 m2, qint32 h2)
{
    const qint64 hundredths = (m2 - m1) * 6000 + (h2 - h1);
    return float(double(std::llabs(hundredths)) / 100.0);
}

inline bool inWindow(const ProximityLimits &limits, float dt)
{
    return limits.deltaTime + 60 > dt;
}

// Longitudes were first compared as they are, so two reports either side of 180 degrees
// (Tonga, Fiji, the Aleutians) were 359.99 degrees apart. Beyond 180 degrees the
// difference is the rest of the circle.
inline float longitudeDifference(float lon1, float lon2)
{
    const float d = std::fabs(lon2 - lon1);
    return d > 180.0f ? float(360.0 - std::fabs(double(lon2) - double(lon1))) : d;
}

inline bool close(const ProximityLimits &limits, float dt, const float *first,
                  const float *second)
{
    const float eps = valueEpsilon();
    const float dLat = std::fabs(second[0] - first[0]);
    const float dLon = longitudeDifference(first[1], second[1]);
    const float dDepth = std::fabs(second[2] - first[2]);
    return (dt < limits.deltaTime || std::fabs(dt - limits.deltaTime) < eps)
        && (dLat < limits.deltaLatitude || std::fabs(dLat - limits.deltaLatitude) < eps)
        && (dLon < limits.deltaLongitude || std::fabs(dLon - limits.deltaLongitude) < eps)
        && (dDepth < limits.deltaDepth || std::fabs(dDepth - limits.deltaDepth) < eps);
}

} // namespace LiteralProximity
