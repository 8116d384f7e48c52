#pragma once
// Where the time span of an add-in falls among the records of the catalog in progress,
// found in one pass over the records in file order. The positions are those that an
// ordered time map of the catalog (equal times in file order) gives, also for a catalog
// that is not in time order: the first record at or after the span's start, the first
// record after its end, and the latest time before the start. Both ends are inclusive to
// the hundredth of a second.

#include "catalogrecord.h"

class SpanPositions
{
public:
    // The span from its earlier to its later end time.
    SpanPositions(TimeKey start, TimeKey end);

    // The time of the next record of the catalog in progress.
    void add(TimeKey key);

    qint64 records() const { return count; }

    // The first record (lowest time, then lowest index) not before the span's start.
    bool hasFrom() const { return fromIndex >= 0; }
    qint64 from() const { return fromIndex; }
    // The time of the record just ahead of `from` in file order.
    TimeKey timeAheadOfFrom() const { return aheadOfFrom; }

    // The first record (lowest time, then lowest index) after the span's end.
    bool hasTo() const { return toIndex >= 0; }
    qint64 to() const { return toIndex; }
    TimeKey timeOfTo() const { return toKey; }

    // The latest time before the span's start: in the time map, the entry just before the
    // `from` entry.
    bool hasTimeBefore() const { return anyBefore; }
    TimeKey timeBefore() const { return beforeKey; }

    // True when a record lies before the span's start or after its end.
    bool outsideSpan() const { return anyBefore || hasTo(); }

private:
    TimeKey low;
    TimeKey high;
    qint64 count = 0;
    TimeKey lastKey = 0;
    qint64 fromIndex = -1;
    TimeKey fromKey = 0;
    TimeKey aheadOfFrom = 0;
    qint64 toIndex = -1;
    TimeKey toKey = 0;
    bool anyBefore = false;
    TimeKey beforeKey = 0;
};
