/*
 * Streams the working catalog into a replacement file, putting the table's rows where the
 * segment's records were. The new count is worked out first; then the header, the records before
 * the segment, the rows and the records after it go out in file order. The segment's old records
 * are read in between, only to fill oldTexts. A failed write returns through writeFailed and a
 * failed read of a copied part through fail, both ahead of the commit.
 */
#include "segmentwriter.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogio.h"

#include <QFile>

#include <limits>

using namespace CatalogFileMessage;

namespace {

constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
// The records before the segment move in buffers of this many records.
constexpr qint64 bufferRecords = 1000;
// The records after the segment move in blocks of this many bytes.
constexpr qint64 tailBlockBytes = qint64(4) << 20;

bool readExactly(QFile &file, char *data, qint64 size)
{
    return file.read(data, size) == size;
}

} // namespace

bool SegmentWriter::write(qint64 start, qint64 size, qint64 recordsInFile,
                          const std::vector<CatalogRecord> &rows,
                          const std::vector<int> &rowNumbers, QStringList &oldTexts)
{
    // Cleared before any step can fail, so no texts of an earlier save remain.
    oldTexts.clear();
    // With 2500 records in the file, start 1000 and size 500, head and tail are both 1000, and 480
    // rows give a count of 2480. If the file holds only 1200 records, head stays 1000 and tail
    // becomes 0.
    const qint64 head = qBound<qint64>(0, start, recordsInFile);
    const qint64 segmentEnd = start + size;
    const qint64 tail = qMax<qint64>(0, recordsInFile - segmentEnd);
    count = head + qint64(rows.size()) + tail;

    AtomicFileWriter out(target);
    if (!out.open())
        return writeFailed(out, cannotOpenTemporaryOutput(), target);

    // Header: 32 zero bytes, then the count and the format indicator of the old file.
    CatalogHeader header;
    // The stored count has 32 bits and is capped at their maximum; the member count keeps the
    // 64-bit value.
    header.count = qint32(qMin<qint64>(count, std::numeric_limits<qint32>::max()));
    if (!catalog.seek(4) || !readExactly(catalog, reinterpret_cast<char *>(&header.indicator),
                                         sizeof header.indicator))
        return fail(readingRecordError(1));
    const CatalogHeader blank;
    if (!out.write(reinterpret_cast<const char *>(&blank), sizeof blank))
        return writeFailed(out, writingHeaderError(1));
    if (!out.writeAt(0, reinterpret_cast<const char *>(&header.count), sizeof header.count))
        return writeFailed(out, writingCountError());
    if (!out.writeAt(4, reinterpret_cast<const char *>(&header.indicator),
                     sizeof header.indicator))
        return writeFailed(out, writingIndicatorError());

    // The records before the segment.
    if (!catalog.seek(sizeof(CatalogHeader)))
        return fail(readingBufferError(1, qMin(head, bufferRecords)));
    std::vector<char> buffer(static_cast<size_t>(bufferRecords * recordBytes));
    // A head of 2500 records goes out as buffers 1 and 2 with 1000 records and buffer 3 with 500;
    // number serves only the messages.
    for (qint64 done = 0, number = 1; done < head; done += bufferRecords, ++number) {
        const qint64 records = qMin(bufferRecords, head - done);
        if (!readExactly(catalog, buffer.data(), records * recordBytes))
            return fail(readingBufferError(number, records));
        if (!out.write(buffer.data(), records * recordBytes))
            return writeFailed(out, writingBufferError(number, records));
    }

    // The segment's own records as they are stored, for the corrections log.
    const qint64 stored = qBound<qint64>(0, recordsInFile - start, size);
    // A failed seek or a short read here does not stop the save: oldTexts then holds just the
    // whole records that were read, and a negative result counts as none.
    if (stored > 0 && catalog.seek(CatalogHeader::recordOffset(start))) {
        std::vector<CatalogRecord> records(static_cast<size_t>(stored));
        const qint64 got = catalog.read(reinterpret_cast<char *>(records.data()),
                                        stored * recordBytes);
        const CatalogIO io;
        for (qint64 i = 0; i < qMax<qint64>(0, got) / recordBytes; ++i)
            oldTexts.append(io.recordToText(records[size_t(i)]));
    }

    // The rows.
    for (size_t row = 0; row < rows.size(); ++row) {
        if (!out.write(reinterpret_cast<const char *>(&rows[row]), recordBytes))
            return writeFailed(
                out, writingRowError(row < rowNumbers.size() ? rowNumbers[row] : int(row) + 1));
    }

    // The records after the segment, and whatever bytes follow them.
    if (tail > 0) {
        if (!catalog.seek(CatalogHeader::recordOffset(segmentEnd)))
            return fail(readingRecordError(segmentEnd + 1));
        std::vector<char> block(static_cast<size_t>(tailBlockBytes));
        qint64 copied = 0;
        for (;;) {
            // The number, from 1, of the record at which this block begins, for the messages: with
            // segmentEnd 1500 and 1000 records copied it is 2501.
            const qint64 first = segmentEnd + copied / recordBytes + 1;
            const qint64 got = catalog.read(block.data(), tailBlockBytes);
            if (got < 0)
                return fail(readingRecordError(first));
            if (got == 0)
                break;
            if (!out.write(block.data(), got))
                return writeFailed(out, writingRecordError(first));
            // Counted in bytes, so a read that ends inside a record loses nothing and the check
            // after the loop stays exact.
            copied += got;
        }
        // The file must still hold every record it held when the segment was loaded.
        if (copied < tail * recordBytes)
            return fail(readingRecordError(segmentEnd + copied / recordBytes + 1));
    }

    if (!out.commit())
        return writeFailed(out, writingError(), target);
    return true;
}
