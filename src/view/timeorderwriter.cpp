/*
 * Rewrites the catalog with its records in the order of the time index. The header goes out first,
 * then all whole records are read into memory, picked in index order and written in blocks. Only a
 * completed walk reaches the commit.
 */
#include "timeorderwriter.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"

#include <QFile>

#include <limits>
#include <vector>

using namespace CatalogFileMessage;

namespace {

constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
// Reads and writes move this many records at a time (4 MiB).
constexpr qint64 blockRecords = qint64(1) << 17;

// Every whole record of the catalog into memory, in large reads. readFailed tells that a
// read failed before the end of the file, so the records after those read are unknown.
std::vector<CatalogRecord> readRecords(QFile &catalog, bool &readFailed)
{
    const qint64 whole = CatalogHeader::recordsInFile(catalog.size());
    std::vector<CatalogRecord> records(static_cast<size_t>(whole));
    readFailed = !catalog.seek(sizeof(CatalogHeader));
    qint64 done = 0;
    while (!readFailed && done < whole) {
        const qint64 want = qMin(blockRecords, whole - done) * recordBytes;
        const qint64 got =
            catalog.read(reinterpret_cast<char *>(records.data() + done), want);
        if (got < 0)
            readFailed = true;
        if (got <= 0)
            break;
        // Only whole records count, so a partly read one is cut off by the resize below.
        done += got / recordBytes;
        if (got % recordBytes != 0)
            break;   // the file ends inside a record
    }
    records.resize(static_cast<size_t>(done));
    return records;
}

} // namespace

bool TimeOrderWriter::write(const TimeIndex &index)
{
    // The new count is that of the index entries, not of the records in the old file.
    count = qint64(index.size());
    AtomicFileWriter out(target);
    if (!out.open())
        return writeFailed(out, cannotOpenTemporaryOutput(), target);

    const qint32 written32 = qint32(qMin<qint64>(count, std::numeric_limits<qint32>::max()));
    if (!out.write(reinterpret_cast<const char *>(&written32), sizeof written32))
        return writeFailed(out, writingCountError());
    quint32 indicator = 0;
    if (!catalog.seek(4)
        || catalog.read(reinterpret_cast<char *>(&indicator), sizeof indicator)
            != qint64(sizeof indicator))
        return fail(readingRecordError(1));
    // Zeros fill the header after the 4 bytes of the count and the 4 of the indicator, so the
    // records start at their proper offset.
    const char reserved[sizeof(CatalogHeader) - 8] = {};
    if (!out.write(reinterpret_cast<const char *>(&indicator), sizeof indicator)
        || !out.write(reserved, sizeof reserved))
        return writeFailed(out, writingIndicatorError());

    bool readFailed = false;
    const std::vector<CatalogRecord> records = readRecords(catalog, readFailed);
    std::vector<CatalogRecord> block;
    block.reserve(static_cast<size_t>(qMin(blockRecords, count)));
    qint64 done = 0;
    // Writes the collected block and empties it; an empty block succeeds without a write. done
    // moves on only after a successful write, so done + 1 is the output position of the block's
    // first record: 131073 for the second full block.
    const auto flush = [&] {
        if (block.empty())
            return true;
        if (!out.write(reinterpret_cast<const char *>(block.data()),
                       qint64(block.size()) * recordBytes))
            return writeFailed(out, writingRecordError(done + 1));
        done += qint64(block.size());
        block.clear();
        return true;
    };
    for (const auto &entry : index) {
        const qint64 at = entry.record;
        // An entry may point past the records read. The message then depends on the cause: a
        // failed read names the record, a file that is too short gives the unexpected end.
        if (at < 0 || at >= qint64(records.size()))
            return fail(readFailed ? readingRecordError(at + 1) : unexpectedEndError());
        block.push_back(records[static_cast<size_t>(at)]);
        if (qint64(block.size()) == blockRecords && !flush())
            return false;
    }
    // Writes the last, partly filled block; without it up to 131071 records would be lost.
    if (!flush())
        return false;
    if (!out.commit())
        return writeFailed(out, writingError(), target);
    return true;
}
