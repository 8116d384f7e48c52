// The 20-byte binary catalog: the record conversion and the export of the working catalog.

#include "catalogio.h"

#include "calendar.h"
#include "dictionary.h"

#include <limits>

namespace {

// value / divisor rounded half away from zero, saturated to 16 bits.
qint16 roundedShort(qint64 value, int divisor)
{
    const qint64 half = divisor / 2;
    const qint64 q = (value >= 0 ? value + half : value - half) / divisor;
    return qint16(qBound<qint64>(std::numeric_limits<qint16>::min(), q,
                                 std::numeric_limits<qint16>::max()));
}

} // namespace

ShortRecord CatalogIO::toShortRecord(const CatalogRecord &r) const
{
    ShortRecord s;
    const float seconds = float(r.second) / float(fieldSecondScale());
    qint64 minutes = dateToMinutes(r.year, r.month, r.day, r.hour, r.minute);
    if (seconds > 30.0f)
        ++minutes;
    s.minutes = qint32(qMin<qint64>(minutes, std::numeric_limits<qint32>::max()));
    s.latitude = roundedShort(r.latitude, fieldLatitudeScale() / 100);
    s.longitude = roundedShort(r.longitude, fieldLongitudeScale() / 100);
    s.depth = roundedShort(r.depth, fieldDepthScale());
    s.m1 = r.m1;
    s.m2 = r.m2;
    s.m3 = r.m3;
    s.m4 = r.m4;
    s.intensity = r.intensity;
    return s;
}
