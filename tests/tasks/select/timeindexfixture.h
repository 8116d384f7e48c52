#pragma once
// The time index of a list of records as the catalog table builds it from a file: one
// entry per record, from its time key to its position.

#include "calendar.h"
#include "timeindex.h"

#include <QVector>

inline TimeIndex timeIndexOf(const QVector<CatalogRecord> &records)
{
    TimeIndex index;
    for (int i = 0; i < records.size(); ++i)
        index.insert({recordTimeKey(records.at(i)), i});
    return index;
}
