/*
 * Turns scaled integers into decimal text, right-aligned for an export column or unpadded for
 * messages.
 */
#include "textcolumn.h"

#include "fixedtext.h"

using namespace FixedText;

char *TextColumn::putWithoutZero(char *p, qint64 v) const
{
    p = putFill(p, ' ', width - (decimals + 2));
    *p++ = '-';
    *p++ = '.';
    qint64 digits = -v;
    // Filled from the last digit back, keeping zeros after the point: -5 with two decimals gives
    // "-.05".
    for (int i = decimals - 1; i >= 0; --i) {
        p[i] = char('0' + digits % 10);
        digits /= 10;
    }
    return p + decimals;
}

QString TextColumn::valueText(qint64 v) const
{
    char buffer[32];
    const char *end = putScaled(buffer, v, unitDecimals, 0);
    return QString::fromLatin1(buffer, int(end - buffer));
}

QString TextColumn::rangeText() const
{
    return valueText(lowest) + QLatin1String(" to ") + valueText(highest);
}
