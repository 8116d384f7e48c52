#pragma once
// A record's stored fixed-point fields in their units, single precision: degrees, km and
// magnitude units (0 for a magnitude the record does not give). Inline, because the record
// passes of the tasks decode every record of a catalog with it.

#include "catalogrecord.h"
#include "dictionary.h"

namespace RecordValues {

inline float latitude(const CatalogRecord &r)
{
    return float(r.latitude) / float(fieldLatitudeScale());
}

inline float longitude(const CatalogRecord &r)
{
    return float(r.longitude) / float(fieldLongitudeScale());
}

inline float depth(const CatalogRecord &r)
{
    return float(r.depth) / float(fieldDepthScale());
}

inline float magnitude(qint16 hundredths)
{
    return float(hundredths) / float(fieldMagnitudeScale());
}

// M1 to M4 in magnitude-index order.
inline void magnitudes(const CatalogRecord &r, float *m)
{
    m[0] = magnitude(r.m1);
    m[1] = magnitude(r.m2);
    m[2] = magnitude(r.m3);
    m[3] = magnitude(r.m4);
}

// Every decoded field at once, in CatalogField order.
inline void decode(const CatalogRecord &r, float &latitude, float &longitude, float &depth,
                   float &m1, float &m2, float &m3, float &m4)
{
    latitude = RecordValues::latitude(r);
    longitude = RecordValues::longitude(r);
    depth = RecordValues::depth(r);
    m1 = magnitude(r.m1);
    m2 = magnitude(r.m2);
    m3 = magnitude(r.m3);
    m4 = magnitude(r.m4);
}

// The same into seven values: latitude, longitude, depth, M1 to M4.
inline void decode(const CatalogRecord &r, float *values)
{
    decode(r, values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
}

} // namespace RecordValues
