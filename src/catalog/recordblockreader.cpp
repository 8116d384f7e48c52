/*
 * Fills one buffer from the device and hands out pointers into it, with held and handed carrying
 * the unfinished tail from one call of next() to the following one.
 */
#include "recordblockreader.h"

#include "wideregisters.h"

#include <cstring>

// Multiplied as size_t, so that a large block does not overflow int.
RecordBlockReader::RecordBlockReader(QIODevice &device, int recordSize, int recordsPerBlock)
    : device(device), recordSize(recordSize),
      buffer(std::size_t(recordSize) * std::size_t(qMax(1, recordsPerBlock)))
{
}

qint64 readUpTo(QIODevice &device, char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = device.read(data + done, size - done);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

qint64 RecordBlockReader::next(const char *&records)
{
    // The partial record left behind by the last block moves to the front.
    const qint64 rest = held - handed;
    if (rest > 0 && handed > 0)
        std::memmove(buffer.data(), buffer.data() + handed, std::size_t(rest));
    held = rest;
    handed = 0;
    const qint64 capacity = qint64(buffer.size());
    while (!atEnd && !failed && held < capacity) {
        const qint64 got = device.read(buffer.data() + held, capacity - held);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            atEnd = true;
        held += got;
    }
    const qint64 count = held / recordSize;
    // A failure waits until no whole record is left: with 20-byte records and 50 bytes held, this
    // call returns 2, and the next keeps 10 bytes and returns -1.
    if (count == 0 && failed)
        return -1;
    handed = count * recordSize;
    records = buffer.data();
    // The caller works through the block next, whatever was drawn since the last one.
    releaseWideRegisters();
    return count;
}
