#pragma once
// The time distance and the four proximity tests written out as the walks have always
// stated them, for the plain references of the duplicate and pair searches; the engines
// use their own shared code, which these check.

#include "pairproximity.h"

#include <cmath>
#include <cstdlib>

namespace LiteralProximity {

inline float timeDistance(qint64 m1, qint32 h1, qint64 m2, qint32 h2)
{
    const float s1 = h1 / 100.0;
    return std::fabs(h2 / 100.0 - s1) + 60.0 * double(std::llabs(m2 - m1));
}

inline bool inWindow(const ProximityLimits &limits, float dt)
{
    return limits.deltaTime + 60 > dt;
}

inline bool close(const ProximityLimits &limits, float dt, const float *first,
                  const float *second)
{
    const float eps = valueEpsilon();
    const float dLat = std::fabs(second[0] - first[0]);
    const float dLon = std::fabs(second[1] - first[1]);
    const float dDepth = std::fabs(second[2] - first[2]);
    return (dt < limits.deltaTime || std::fabs(dt - limits.deltaTime) < eps)
        && (dLat < limits.deltaLatitude || std::fabs(dLat - limits.deltaLatitude) < eps)
        && (dLon < limits.deltaLongitude || std::fabs(dLon - limits.deltaLongitude) < eps)
        && (dDepth < limits.deltaDepth || std::fabs(dDepth - limits.deltaDepth) < eps);
}

} // namespace LiteralProximity
