#pragma once
// The pieces that the text exports share: the platform's line end, the creation time of
// their headers and the fixed-width text of one record field, written straight from the
// stored integers.

#include "catalogrecord.h"
#include "dictionary.h"
#include "textcolumn.h"

#include <QByteArray>

namespace ExportText {

// The text line end of the platform.
#ifdef Q_OS_WIN
constexpr char lineEnd[] = "\r\n";
#else
constexpr char lineEnd[] = "\n";
#endif

// The local date and time now, as "yyyy/MM/dd HH:mm:ss".
QByteArray creationTime();

// The stored integer of a field.
inline qint64 storedValue(const CatalogRecord &r, CatalogField field)
{
    switch (field) {
    case FieldYear: return r.year;
    case FieldMonth: return r.month;
    case FieldDay: return r.day;
    case FieldHour: return r.hour;
    case FieldMinute: return r.minute;
    case FieldSecond: return r.second;
    case FieldLatitude: return r.latitude;
    case FieldLongitude: return r.longitude;
    case FieldDepth: return r.depth;
    case FieldM1: return r.m1;
    case FieldM2: return r.m2;
    case FieldM3: return r.m3;
    case FieldM4: return r.m4;
    case FieldIntensity: return r.intensity;
    case FieldNumber: break;
    }
    return 0;
}

// The column of each field in the wide text format, in CatalogField order: its width and
// the decimals of its stored value. The user-defined export takes the width as the least.
inline constexpr TextColumn fieldColumns[] = {
    {4, fieldYearDecimals()},     {2, fieldMonthDecimals()},     {2, fieldDayDecimals()},
    {2, fieldHourDecimals()},     {2, fieldMinuteDecimals()},    {5, fieldSecondDecimals()},
    {7, fieldLatitudeDecimals()}, {8, fieldLongitudeDecimals()}, {5, fieldDepthDecimals()},
    {4, fieldM1Decimals()},       {4, fieldM2Decimals()},        {4, fieldM3Decimals()},
    {4, fieldM4Decimals()},       {2, fieldIntensityDecimals()},
};
static_assert(sizeof fieldColumns / sizeof fieldColumns[0] == FieldNumber,
              "one column per field");

// The most characters that putField writes for any stored value.
constexpr int fieldBytesBound = 16;

// Writes the field right-aligned in its column's width (wider when the value needs it):
// year to minute and intensity as integers, the others as their values with all the
// decimals of their resolution (seconds and magnitudes 2, coordinates 3, depth 1).
// Returns the end.
char *putField(char *p, const CatalogRecord &record, CatalogField field);

} // namespace ExportText
