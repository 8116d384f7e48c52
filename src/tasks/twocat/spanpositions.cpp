#include "spanpositions.h"

#include "dictionary.h"

SpanPositions::SpanPositions(TimeKey start, TimeKey end)
    // Times are whole hundredths of a second; the tolerance keeps a time that rounding
    // put a hair beside an end of the span inside it.
    : low(start - double(timeKeyEpsilon())), high(end + double(timeKeyEpsilon()))
{
}

void SpanPositions::add(TimeKey key)
{
    // Strict comparisons keep the earliest record among equal times, as a map that keeps
    // equal keys in insertion order finds it.
    if (key < low) {
        if (!anyBefore || beforeKey < key)
            beforeKey = key;
        anyBefore = true;
    } else if (fromIndex < 0 || key < fromKey) {
        fromIndex = count;
        fromKey = key;
        aheadOfFrom = lastKey;
    }
    if (high < key && (toIndex < 0 || key < toKey)) {
        toIndex = count;
        toKey = key;
    }
    lastKey = key;
    ++count;
}
