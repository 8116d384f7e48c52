#pragma once
// A tagged time for comparing the spans of two catalogs: the time key of a first or last
// record and a tag that tells which catalog it came from (its sign) and which end.
// Points are ordered, and taken as equal, to the hundredth of a second.

#include "catalogrecord.h"

#include <set>

struct TimePoint {
    TimeKey time = 0;
    qint32 tag = 0;  // +1 / +count: first / last record of the first catalog; -1 / -count: of the second
};

struct TimePointLess {
    // trunc((time + timeKeyEpsilon) * 10000): minutes and hundredths of a second in one integer.
    static qint64 key(const TimePoint &point);
    bool operator()(const TimePoint &a, const TimePoint &b) const { return key(a) < key(b); }
};

// Unique keys: a point in the same hundredth of a second as one already held is not
// inserted, and the point inserted first stays.
using TimePointSet = std::set<TimePoint, TimePointLess>;
