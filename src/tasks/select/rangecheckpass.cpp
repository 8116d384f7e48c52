/*
 * Walks the catalog block by block, puts each record through the record check and adds up the
 * faults, reporting to the progress between blocks.
 */
#include "rangecheckpass.h"

#include "catalogheader.h"
#include "catalogrecordreader.h"
#include "passprogress.h"
#include "recordcheck.h"

#include <QIODevice>

#include <cstring>

namespace RangeCheckPass {

Counts run(QIODevice &catalog, const RecordCheck &check, PassProgress *progress)
{
    Counts counts;
    counts.recordCount = CatalogHeader::recordsInFile(catalog.size());
    if (progress && !progress->advance(0, counts.recordCount))
        return counts;

    CatalogRecordReader reader(catalog);
    const char *block = nullptr;
    for (qint64 records; (records = reader.next(block)) > 0;) {
        for (qint64 i = 0; i < records; ++i) {
            CatalogRecord record;
            // The block is plain bytes with no promised alignment for a record, so each one is
            // copied out before its fields are used.
            std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
            if (const RecordCheck::Faults faults = check.faults(record)) {
                ++counts.faultyRecords;
                counts.faultyValues += RecordCheck::entryCount(faults);
            }
        }
        counts.recordsRead += records;
        if (progress && !progress->advance(counts.recordsRead, counts.recordCount))
            return counts;
    }
    // The loop ends alike at the end of the data and at a read error; only the reader can tell
    // which.
    counts.failedRecord = reader.failedRecord();
    return counts;
}

} // namespace RangeCheckPass
