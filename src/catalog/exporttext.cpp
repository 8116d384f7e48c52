#include "exporttext.h"

#include "dictionary.h"
#include "fixedtext.h"

#include <QDateTime>
#include <QLocale>

namespace ExportText {

namespace {

constexpr int powerOfTen(int exponent)
{
    return exponent == 0 ? 1 : 10 * powerOfTen(exponent - 1);
}

// The text shows a stored value with as many decimals as its scale has zeros.
static_assert(fieldSecondScale() == powerOfTen(fieldSecondDecimals()), "second scale");
static_assert(fieldLatitudeScale() == powerOfTen(fieldLatitudeDecimals()), "latitude scale");
static_assert(fieldLongitudeScale() == powerOfTen(fieldLongitudeDecimals()), "longitude scale");
static_assert(fieldDepthScale() == powerOfTen(fieldDepthDecimals()), "depth scale");
static_assert(fieldMagnitudeScale() == powerOfTen(fieldM1Decimals()), "magnitude scale");

struct FieldText {
    int width;
    int decimals;  // 0: an integer
};

// In CatalogField order.
constexpr FieldText fieldTexts[] = {
    {4, fieldYearDecimals()},     {2, fieldMonthDecimals()},     {2, fieldDayDecimals()},
    {2, fieldHourDecimals()},     {2, fieldMinuteDecimals()},    {5, fieldSecondDecimals()},
    {7, fieldLatitudeDecimals()}, {8, fieldLongitudeDecimals()}, {5, fieldDepthDecimals()},
    {4, fieldM1Decimals()},       {4, fieldM2Decimals()},        {4, fieldM3Decimals()},
    {4, fieldM4Decimals()},       {2, fieldIntensityDecimals()},
};
static_assert(sizeof fieldTexts / sizeof fieldTexts[0] == FieldNumber, "one text per field");

qint64 storedValue(const CatalogRecord &r, CatalogField field)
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

} // namespace

QByteArray creationTime()
{
    return QLocale::c()
        .toString(QDateTime::currentDateTime(), QStringLiteral("yyyy/MM/dd HH:mm:ss"))
        .toLatin1();
}

char *putField(char *p, const CatalogRecord &record, CatalogField field)
{
    const FieldText &text = fieldTexts[field];
    const qint64 value = storedValue(record, field);
    return text.decimals == 0 ? FixedText::putInt(p, value, text.width)
                              : FixedText::putScaled(p, value, text.decimals, text.width);
}

} // namespace ExportText
