#pragma once
// The 32-byte header of a standard binary catalog file (".csf"): the record count, the
// format indicator that alone marks the format, and 24 reserved zero bytes. Record i
// (from 0) follows at byte 32 + 32 * i.

#include "catalogrecord.h"

struct CatalogHeader {
    static constexpr quint32 formatIndicator = 0x97C73F12u;

    qint32 count = 0;
    quint32 indicator = 0;
    char reserved[24] = {};

    // The header found in the first `size` bytes of a file; bytes the file lacks read as
    // zero, so a header shorter than 8 bytes never carries the format indicator.
    static CatalogHeader fromBytes(const char *data, qint64 size);

    bool isStandard() const { return indicator == formatIndicator; }

    // Byte offset of record `index` (from 0).
    static constexpr qint64 recordOffset(qint64 index)
    {
        return qint64(sizeof(CatalogHeader)) + index * qint64(sizeof(CatalogRecord));
    }
    // The number (from 1) of the record that holds byte `offset` of a file; the header
    // counts with the first record.
    static constexpr qint64 recordAt(qint64 offset)
    {
        return offset < qint64(sizeof(CatalogHeader))
            ? 1
            : (offset - qint64(sizeof(CatalogHeader))) / qint64(sizeof(CatalogRecord)) + 1;
    }
    // The whole records that a file of `fileSize` bytes holds behind its header; a
    // trailing partial record does not count.
    static constexpr qint64 recordsInFile(qint64 fileSize)
    {
        return fileSize <= qint64(sizeof(CatalogHeader))
            ? 0
            : (fileSize - qint64(sizeof(CatalogHeader))) / qint64(sizeof(CatalogRecord));
    }
};

static_assert(sizeof(CatalogHeader) == 32, "CatalogHeader must be 32 bytes");
