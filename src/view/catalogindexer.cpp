#include "catalogindexer.h"

#include "calendar.h"
#include "checkentry.h"
#include "recordblockreader.h"

#include <QFile>

#include <cstring>

namespace CatalogIndexer {

Result indexRecords(QFile &file, TimeIndex &index, const RecordCheck &check,
                    int errorPageSize, QVector<QString> &errors)
{
    Result result;
    bool listing = bool(check);
    RecordBlockReader reader(file, int(sizeof(CatalogRecord)));
    const char *block = nullptr;
    // A read error ends the pass as the end of the file does.
    for (qint64 records; (records = reader.next(block)) > 0;) {
        for (qint64 i = 0; i < records; ++i, ++result.records) {
            CatalogRecord record;
            std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
            index.emplace_hint(index.end(), recordTimeKey(record), result.records);
            if (!listing)
                continue;
            for (const QString &entry : check(record, result.records + 1)) {
                if (!CheckEntry::append(errors, entry, errorPageSize)) {
                    result.errorsCut = true;
                    listing = false;
                    break;
                }
            }
        }
    }
    return result;
}

} // namespace CatalogIndexer
