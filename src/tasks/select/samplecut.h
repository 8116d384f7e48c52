#pragma once
// The record condition of the subcatalog selection, found in the catalog table's time index
// without reading a record: a date-time interval (both ends included, to the hundredth of a
// second) or an interval of record numbers (the n-th entry in time order from 1, both ends
// included), as the range of entries it holds. Keeping a range drops the entries outside
// it; a range that holds no entry drops nothing.

#include "timeindex.h"

#include <QDateTime>

#include <limits>

namespace SampleCut {

// A lower key below that of every record: the cut keeps from the first entry on.
constexpr TimeKey beforeEveryRecord = -std::numeric_limits<TimeKey>::infinity();

// The key a record at this date and time (whole seconds) has.
TimeKey keyOf(const QDateTime &dateTime);

// The entries from the first with a key not below minKey up to, not including, the first
// whose key is not below maxKey + tolerance; with toEnd, up to the end of the index.
TimeIndex::Range byTime(const TimeIndex &index, TimeKey minKey, TimeKey maxKey, float tolerance,
                        bool toEnd);

// Entries first to last (counted from 1); counts beyond the index stop at its end.
TimeIndex::Range byNumber(const TimeIndex &index, int first, int last);

// Keeps the entries of range; returns how many, 0 when it holds none (the index is then
// whole).
int keep(TimeIndex &index, TimeIndex::Range range);

// The result line of a cut.
QString resultText(int kept);

} // namespace SampleCut
