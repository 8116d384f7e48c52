#pragma once
// The time index of a list of records as the catalog table builds it from a file: one
// entry per record, from its time key to its position.

#include "calendar.h"
#include "timeindex.h"

template <class Records>
TimeIndex timeIndexOf(const Records &records)
{
    TimeIndex index;
    index.reserve(std::size_t(records.size()));
    int position = 0;
    for (const CatalogRecord &record : records)
        index.append(recordTimeKey(record), position++);
    index.orderAppended(0);
    return index;
}
