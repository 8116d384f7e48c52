#pragma once
// Writes the working catalog anew with exactly the records its time index lists, in the
// index's order: ascending time, equal times in file order. The records are read in large
// blocks, not one seek each, and the new file is written completely beside the working
// catalog and put in its place in one rename; on any failure the working catalog stays
// as it was and the failure's message is kept.

#include "catalogrewriter.h"
#include "timeindex.h"

class TimeOrderWriter : public CatalogRewriter
{
public:
    // catalog: the working catalog, open for reading; target: its path.
    TimeOrderWriter(QFile &catalog, const QString &target) : CatalogRewriter(catalog, target) {}

    bool write(const TimeIndex &index);
};
