#include "catalogrecordloader.h"

#include "catalogheader.h"

#include <algorithm>
#include <cstring>

namespace {

// Records are read straight into the array, this many bytes at a time.
constexpr qint64 chunkBytes = qint64(4) << 20;

} // namespace

bool CatalogRecordLoader::load(QIODevice &catalog, std::vector<CatalogRecord> &records)
{
    records.clear();
    const qint64 header = qint64(sizeof(CatalogHeader));
    if (!catalog.isSequential() && catalog.size() <= header)
        return true;
    if (!catalog.seek(header))
        return false;
    // The size is a hint only: a device that grows or shrinks is read to its real end.
    records.resize(std::size_t(std::max<qint64>(1, CatalogHeader::recordsInFile(catalog.size()))));
    qint64 bytes = 0;
    bool failed = false;
    for (;;) {
        qint64 room = qint64(records.size() * sizeof(CatalogRecord)) - bytes;
        if (room == 0) {
            // Full as the size foretold: grow only if the device holds more.
            CatalogRecord probe;
            const qint64 got = catalog.read(reinterpret_cast<char *>(&probe), sizeof probe);
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            records.resize(records.size() + records.size() / 2 + 1);
            std::memcpy(reinterpret_cast<char *>(records.data()) + bytes, &probe, std::size_t(got));
            bytes += got;
            continue;
        }
        const qint64 got = catalog.read(reinterpret_cast<char *>(records.data()) + bytes,
                                        std::min(room, chunkBytes));
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        bytes += got;
    }
    // A trailing partial record is not a record; after a failure, neither is the record
    // whose read failed.
    records.resize(std::size_t(bytes / qint64(sizeof(CatalogRecord))));
    return !failed;
}
