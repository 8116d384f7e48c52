#include "catalogrecordloader.h"

#include "catalogheader.h"
#include "recordblockreader.h"

#include <cstring>

bool CatalogRecordLoader::load(QIODevice &catalog, std::vector<CatalogRecord> &records)
{
    records.clear();
    if (!catalog.seek(qint64(sizeof(CatalogHeader))))
        return catalog.size() <= qint64(sizeof(CatalogHeader));
    // The size is a hint only: a device that grows or shrinks is read to its real end.
    const qint64 expected = CatalogHeader::recordsInFile(catalog.size());
    if (expected > 0)
        records.reserve(std::size_t(expected));
    RecordBlockReader reader(catalog, int(sizeof(CatalogRecord)));
    const char *block = nullptr;
    for (;;) {
        const qint64 count = reader.next(block);
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        const std::size_t at = records.size();
        records.resize(at + std::size_t(count));
        std::memcpy(static_cast<void *>(records.data() + at), block,
                    std::size_t(count) * sizeof(CatalogRecord));
    }
}
