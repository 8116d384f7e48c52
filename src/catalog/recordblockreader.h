#pragma once
// Reads a binary file (or any device) of fixed-size records in large blocks, so a
// whole-catalog pass makes a few hundred reads instead of one per record. A partial record
// at the end of the input is not handed out.

#include <QIODevice>

#include <vector>

// Reads up to size bytes into data. A read comes back short only at the end of the input
// or before a read error, so it reads on to tell the two apart: the bytes read, or -1
// after a read error.
qint64 readUpTo(QIODevice &device, char *data, qint64 size);

class RecordBlockReader
{
public:
    // Reads from the device's current position; blocks hold recordsPerBlock records.
    RecordBlockReader(QIODevice &device, int recordSize, int recordsPerBlock = 32768);

    // The next block of whole records: their count, 0 at the end of the input, or -1 when a
    // read failed (the whole records read before the failure come first, so a caller can
    // tell which record could not be read). `records` points at the first of them until
    // the next call.
    qint64 next(const char *&records);

private:
    QIODevice &device;
    const qint64 recordSize;
    std::vector<char> buffer;
    qint64 held = 0;      // bytes in the buffer, from its start
    qint64 handed = 0;    // bytes handed out in the last block
    bool atEnd = false;
    bool failed = false;  // a read failed; nothing more is read
};
