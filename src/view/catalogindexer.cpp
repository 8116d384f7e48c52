#include "catalogindexer.h"

#include "calendar.h"
#include "checkentry.h"

#include <QIODevice>

#include <vector>

namespace CatalogIndexer {

namespace {
constexpr qint64 blockRecords = 1 << 15;
constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
} // namespace

Result indexRecords(QIODevice &file, TimeIndex &index, const RecordCheck &check,
                    int errorPageSize, QVector<QString> &errors)
{
    Result result;
    bool listing = bool(check);
    std::vector<CatalogRecord> block(static_cast<size_t>(blockRecords));
    for (;;) {
        const qint64 got = file.read(reinterpret_cast<char *>(block.data()),
                                     blockRecords * recordBytes);
        const qint64 records = got > 0 ? got / recordBytes : 0;
        for (qint64 i = 0; i < records; ++i, ++result.records) {
            const CatalogRecord &record = block[size_t(i)];
            index.emplace_hint(index.end(), recordTimeKey(record), result.records);
            if (!listing)
                continue;
            for (const QString &entry : check(record, result.records + 1)) {
                if (CheckEntry::listIsFull(errors.size(), errorPageSize)) {
                    result.errorsCut = true;
                    listing = false;
                    break;
                }
                errors.append(entry);
            }
        }
        if (got < blockRecords * recordBytes)
            break;
    }
    return result;
}

} // namespace CatalogIndexer
