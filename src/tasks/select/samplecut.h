#pragma once
// The record condition of the subcatalog selection, applied to the catalog table's time
// index without reading a record: a date-time interval (both ends included, to the
// hundredth of a second) or an interval of record numbers (the n-th entry in time order
// from 1, both ends included). Entries outside the interval are erased; an interval that
// holds no entry erases nothing.

#include "timeindex.h"

#include <QDateTime>

#include <limits>

namespace SampleCut {

// A lower key below that of every record: the cut keeps from the first entry on.
constexpr TimeKey beforeEveryRecord = -std::numeric_limits<TimeKey>::infinity();

// The key a record at this date and time (whole seconds) has.
TimeKey keyOf(const QDateTime &dateTime);

// Keeps the entries from the first with a key not below minKey up to, not including, the
// first whose key is not below maxKey + tolerance; with toEnd, up to the end of the index.
// Returns the entries kept; 0 when the interval holds none (the index is then whole).
int byTime(TimeIndex &index, TimeKey minKey, TimeKey maxKey, float tolerance, bool toEnd);

// Keeps entries first to last (counted from 1); counts beyond the index stop at its end.
int byNumber(TimeIndex &index, int first, int last);

// The result line of a cut.
QString resultText(int kept);

} // namespace SampleCut
