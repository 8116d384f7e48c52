#include "catalogrecordloader.h"

#include "catalogheader.h"

#include <algorithm>
#include <cstring>

namespace {

// Records are read this many bytes at a time into a buffer that stays in the cache, and
// copied from there once into the array: an array made first and then read into would
// have every record written twice.
constexpr qint64 chunkBytes = qint64(1) << 20;

} // namespace

bool CatalogRecordLoader::load(QIODevice &catalog, std::vector<CatalogRecord> &records,
                               const BlockRead &blockRead)
{
    records.clear();
    const qint64 header = qint64(sizeof(CatalogHeader));
    if (!catalog.isSequential() && catalog.size() <= header)
        return true;
    if (!catalog.seek(header))
        return false;
    // The size is a hint only: a device that grows or shrinks is read to its real end.
    const qint64 expected = std::max<qint64>(0, CatalogHeader::recordsInFile(catalog.size()));
    records.reserve(std::size_t(expected));
    // A small catalog needs no more buffer than itself.
    const std::size_t chunkRecords = std::size_t(
        std::clamp<qint64>(expected, 1, chunkBytes / qint64(sizeof(CatalogRecord))));
    const qint64 size = qint64(chunkRecords * sizeof(CatalogRecord));
    std::vector<CatalogRecord> chunk(chunkRecords);
    char *const bytes = reinterpret_cast<char *>(chunk.data());
    qint64 held = 0;  // bytes in the chunk, the start of a record read only in part
    bool failed = false;
    for (;;) {
        const qint64 got = catalog.read(bytes + held, size - held);
        if (got <= 0) {
            failed = got < 0;
            break;
        }
        held += got;
        const std::size_t whole = std::size_t(held) / sizeof(CatalogRecord);
        records.insert(records.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(whole));
        if (blockRead && whole > 0)
            blockRead(chunk.data(), whole);
        held -= qint64(whole * sizeof(CatalogRecord));
        std::memmove(bytes, bytes + whole * sizeof(CatalogRecord), std::size_t(held));
    }
    // A trailing partial record is not a record; after a failure, neither is the record
    // whose read failed.
    return !failed;
}
