/*
 * Turns record fields into fixed-width text and formats the current time. putField looks up the
 * width and decimals in fieldColumns and leaves the writing to FixedText. The assertions stop the
 * build when a field's scale and decimals disagree, since the decimal point is placed by counting
 * digits alone.
 */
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

} // namespace

QByteArray creationTime()
{
    // The C locale keeps the text the same under every user locale.
    return QLocale::c()
        .toString(QDateTime::currentDateTime(), QStringLiteral("yyyy/MM/dd HH:mm:ss"))
        .toLatin1();
}

char *putField(char *p, const CatalogRecord &record, CatalogField field)
{
    // The field must be below FieldNumber, which has no column.
    const TextColumn &column = fieldColumns[field];
    const qint64 value = storedValue(record, field);
    // A stored latitude of 35123 has 3 decimals and width 7, so it becomes " 35.123".
    return column.columnDecimals() == 0
        ? FixedText::putInt(p, value, column.columnWidth())
        : FixedText::putScaled(p, value, column.columnDecimals(), column.columnWidth());
}

} // namespace ExportText
