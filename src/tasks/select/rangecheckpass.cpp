#include "rangecheckpass.h"

#include "catalogrecordreader.h"
#include "passprogress.h"
#include "recordcheck.h"

#include <QIODevice>

#include <cstring>

namespace RangeCheckPass {

Counts run(QIODevice &catalog, const RecordCheck &check, PassProgress *progress)
{
    Counts counts;
    qint32 headerCount = 0;
    if (catalog.seek(0)
        && catalog.read(reinterpret_cast<char *>(&headerCount), sizeof headerCount)
            == qint64(sizeof headerCount))
        counts.headerCount = qMax<qint32>(0, headerCount);
    if (progress && !progress->advance(0, counts.headerCount))
        return counts;

    CatalogRecordReader reader(catalog);
    const char *block = nullptr;
    for (qint64 records; (records = reader.next(block)) > 0;) {
        for (qint64 i = 0; i < records; ++i) {
            CatalogRecord record;
            std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
            if (const RecordCheck::Faults faults = check.faults(record)) {
                ++counts.faultyRecords;
                counts.faultyValues += RecordCheck::entryCount(faults);
            }
        }
        counts.recordsRead += records;
        if (progress && !progress->advance(counts.recordsRead, counts.headerCount))
            return counts;
    }
    counts.failedRecord = reader.failedRecord();
    return counts;
}

} // namespace RangeCheckPass
