#pragma once
// Writes the working catalog anew with the records of the view segment replaced by the
// segment's rows: the header with the new count, the records before the segment in
// numbered buffers of 1000, the rows, then the records after the segment. The new file is
// written completely beside the working catalog and put in its place in one rename; on
// any failure the working catalog stays as it was and the failure's message is kept.

#include "catalogrecord.h"
#include "catalogrewriter.h"

#include <QString>
#include <QStringList>

#include <vector>

class SegmentWriter : public CatalogRewriter
{
public:
    // catalog: the working catalog, open for reading; target: its path.
    SegmentWriter(QFile &catalog, const QString &target) : CatalogRewriter(catalog, target) {}

    // The segment is `size` records from record index `start`; the file held
    // recordsInFile whole records when the segment was loaded (a short file holds fewer
    // than its header counts: only records that exist are copied). rows are the records
    // that replace the segment's, in row order; rowNumbers their rows (from 1) for the
    // messages. oldTexts gets the text of each record of the segment before the save.
    bool write(qint64 start, qint64 size, qint64 recordsInFile,
               const std::vector<CatalogRecord> &rows, const std::vector<int> &rowNumbers,
               QStringList &oldTexts);
};
