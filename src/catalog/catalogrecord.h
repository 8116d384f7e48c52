#pragma once
// The one earthquake record of the program: 32 bytes, little-endian, no gaps, the same
// bytes in memory, in the standard binary catalog file and when passed by value.

#include <QtGlobal>
#include <cstddef>

struct CatalogRecord {
    qint16 year = 0;
    qint16 month = 0;
    qint16 day = 0;
    qint16 hour = 0;
    qint16 minute = 0;
    qint16 second = 0;      // 1/100 s
    qint32 latitude = 0;    // 1/1000 degree, north positive
    qint32 longitude = 0;   // 1/1000 degree, east positive
    qint16 depth = 0;       // 1/10 km
    qint16 m1 = 0;          // 1/100; 0 means not given
    qint16 m2 = 0;
    qint16 m3 = 0;
    qint16 m4 = 0;
    qint16 intensity = 0;   // whole degrees; 0 means not given
};

static_assert(sizeof(CatalogRecord) == 32, "CatalogRecord must be 32 bytes");
static_assert(offsetof(CatalogRecord, second) == 10, "CatalogRecord layout");
static_assert(offsetof(CatalogRecord, latitude) == 12, "CatalogRecord layout");
static_assert(offsetof(CatalogRecord, longitude) == 16, "CatalogRecord layout");
static_assert(offsetof(CatalogRecord, depth) == 20, "CatalogRecord layout");
static_assert(offsetof(CatalogRecord, m1) == 22, "CatalogRecord layout");
static_assert(offsetof(CatalogRecord, intensity) == 30, "CatalogRecord layout");
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "catalog files are stored in host order");

// Numbering of a record's fields in tables, exports and parameter ids.
enum CatalogField : int {
    FieldYear = 0,
    FieldMonth,
    FieldDay,
    FieldHour,
    FieldMinute,
    FieldSecond,
    FieldLatitude,
    FieldLongitude,
    FieldDepth,
    FieldM1,
    FieldM2,
    FieldM3,
    FieldM4,
    FieldIntensity,
    FieldNumber
};

// Minutes since 0001-01-01 00:00 plus second/10000 (the fraction is the seconds/100,
// in [0, 0.6)); orders records by time and keys every time index.
using TimeKey = double;

inline bool operator==(const CatalogRecord &a, const CatalogRecord &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour
        && a.minute == b.minute && a.second == b.second && a.latitude == b.latitude
        && a.longitude == b.longitude && a.depth == b.depth && a.m1 == b.m1 && a.m2 == b.m2
        && a.m3 == b.m3 && a.m4 == b.m4 && a.intensity == b.intensity;
}
inline bool operator!=(const CatalogRecord &a, const CatalogRecord &b) { return !(a == b); }
