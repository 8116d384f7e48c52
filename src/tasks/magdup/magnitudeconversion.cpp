/*
 * Rewrites the working catalog with new magnitudes in the records that the time index lists. The
 * index is first turned into one flag per record, which also rejects bad entries before any output
 * is opened. The file is then copied block by block through one buffer, flagged records being
 * changed in place between the read and the write, and the commit at the end puts the result in
 * the catalog's place.
 */
#include "magnitudeconversion.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"

#include <QFile>

#include <cstring>

using namespace CatalogFileMessage;

namespace {

constexpr qint64 headerBytes = qint64(sizeof(CatalogHeader));
constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
// Reads and writes move this many records at a time (4 MiB).
constexpr qint64 blockRecords = qint64(1) << 17;
// The progress is told at every hundredth record position.
constexpr qint64 progressStep = 100;

// An output index outside 0 to 3 leaves the record unchanged.
void setMagnitude(CatalogRecord &record, int output, qint16 value)
{
    switch (output) {
    case 0: record.m1 = value; break;
    case 1: record.m2 = value; break;
    case 2: record.m3 = value; break;
    case 3: record.m4 = value; break;
    default: break;
    }
}

} // namespace

void MagnitudeConversion::convertRecord(CatalogRecord &record,
                                        const QList<MagnitudeTransform *> &transforms,
                                        const std::vector<Combination> &combiners)
{
    // Every output reads the magnitudes as they were: none is written before all are known.
    const int n = transforms.size();
    // The three passes must stay apart: load, combine, store. If two transforms name the same
    // output, the later one in the list wins.
    for (int i = 0; i < n; ++i)
        transforms[i]->setRecord(record);
    for (int i = 0; i < n; ++i)
        (transforms[i]->*combiners[size_t(i)])();
    for (int i = 0; i < n; ++i)
        setMagnitude(record, transforms[i]->outputIndex, transforms[i]->outputValue);
}

bool MagnitudeConversion::convert(const TimeIndex &index,
                                  const QList<MagnitudeTransform *> &transforms,
                                  const std::vector<Combination> &combiners,
                                  const Progress &progress)
{
    count = 0;
    const qint64 size = catalog.size();
    const qint64 whole = CatalogHeader::recordsInFile(size);
    // Which records the index lists; each is converted once.
    std::vector<bool> listed(size_t(whole), false);
    for (const auto &entry : index) {
        const qint64 k = entry.record;
        // Index entries count records from 0, while messages count from 1. An entry pointing past
        // the last whole record stops the conversion here, before the flags are accessed out of
        // range.
        if (k < 0 || k >= whole)
            return fail(readingRecordError(k + 1), catalog.fileName());
        listed[size_t(k)] = true;
    }

    AtomicFileWriter out(target);
    if (!out.open())
        return writeFailed(out, cannotOpenTemporaryOutput(), target);
    if (!catalog.seek(0))
        return fail(readingRecordError(1), catalog.fileName());

    std::vector<char> buffer(size_t(headerBytes + blockRecords * recordBytes));
    qint64 offset = 0;
    while (offset < size) {
        // The first block also holds the header, so that every block starts on a record.
        const qint64 want =
            qMin(size - offset, blockRecords * recordBytes + (offset == 0 ? headerBytes : 0));
        const qint64 got = catalog.read(buffer.data(), want);
        // A short read counts as a failure, and a read error can return -1, hence the floor of 0
        // when working out which record to name.
        if (got != want)
            return fail(readingRecordError(CatalogHeader::recordAt(offset + qMax<qint64>(got, 0))),
                        catalog.fileName());

        // In the first block the records start after the header, so first is 0; the second block
        // starts at headerBytes + 131072 * recordBytes, so first is 131072.
        const qint64 firstByte = qMax(offset, headerBytes);
        const qint64 first = (firstByte - headerBytes) / recordBytes;
        // The division drops a partial record at the end of the file; its bytes stay in the buffer
        // and are written out unchanged.
        const qint64 last = qMin(whole, (offset + got - headerBytes) / recordBytes);
        for (qint64 k = first; k < last; ++k) {
            if (!listed[size_t(k)])
                continue;
            char *bytes = buffer.data() + (headerBytes + k * recordBytes - offset);
            CatalogRecord record;
            // The record is copied out and back because the buffer is plain bytes with no promise
            // of suitable alignment for a CatalogRecord.
            std::memcpy(&record, bytes, sizeof record);
            convertRecord(record, transforms, combiners);
            std::memcpy(bytes, &record, sizeof record);
            ++count;
            // Index 99 reports position 100. The check comes after the skip above, so a hundredth
            // position whose record is not listed reports nothing.
            if (progress && (k + 1) % progressStep == 0)
                progress(k + 1);
        }
        if (!out.write(buffer.data(), got))
            return writeFailed(out, writingRecordError(CatalogHeader::recordAt(out.written())));
        offset += got;
    }
    if (!out.commit())
        return writeFailed(out, writingError(), target);
    return true;
}
