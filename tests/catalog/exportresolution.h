#pragma once
// What the compact text export keeps of a record, shared by the tests that export records
// and read them back.

#include "calendar.h"
#include "catalogrecord.h"
#include "fixedpoint.h"

// The compact format keeps whole seconds (60 carries), 1/100 degree and whole kilometres.
inline CatalogRecord compactResolution(const CatalogRecord &original)
{
    CatalogRecord r = original;
    qint64 seconds = (r.second + 50) / 100;
    if (seconds == 60) {
        minutesToDate(dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute) + 1, r.year,
                      r.month, r.day, r.hour, r.minute);
        seconds = 0;
    }
    r.second = qint16(seconds * 100);
    r.latitude = qint32(roundedQuotient(r.latitude, 10) * 10);
    r.longitude = qint32(roundedQuotient(r.longitude, 10) * 10);
    r.depth = qint16(roundedQuotient(r.depth, 10) * 10);
    return r;
}
