#pragma once
// The 20-byte record of the 20-byte binary catalog: origin time to the whole minute,
// coordinates to 1/100 degree, depth to the whole kilometre. Little-endian, no gaps; the
// file is a 20-byte header block (int32 block count = records + 1, 16 zero bytes) followed
// by the records.

#include <QtGlobal>

#include <cstddef>

struct ShortRecord {
    qint32 minutes = 0;     // whole minutes since 0001-01-01 00:00
    qint16 latitude = 0;    // 1/100 degree, north positive
    qint16 longitude = 0;   // 1/100 degree, east positive
    qint16 depth = 0;       // km
    qint16 m1 = 0;          // 1/100; 0 means not given
    qint16 m2 = 0;
    qint16 m3 = 0;
    qint16 m4 = 0;
    qint16 intensity = 0;
};

static_assert(sizeof(ShortRecord) == 20, "ShortRecord must be 20 bytes");
static_assert(offsetof(ShortRecord, latitude) == 4, "ShortRecord layout");
static_assert(offsetof(ShortRecord, intensity) == 18, "ShortRecord layout");

// Size of the header block and of every record.
constexpr int shortRecordSize = 20;
