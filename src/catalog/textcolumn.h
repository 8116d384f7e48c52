#pragma once
// A fixed column of a text export format and the stored values it holds. A value is held
// when its text, right-aligned in the column, fits the width; a negative value below one
// whose text fits only without its zero is written so ("-.50" for -0.50), which the format
// description reads back as the same value. A value that is not held has no text in the
// column: written whole, it would move the rest of the line and be read back as another.

#include "fixedtext.h"

#include <QString>
#include <QtGlobal>

class TextColumn
{
public:
    // A column of `width` characters for values written with `decimals` decimals (0: an
    // integer); unitDecimals are the decimals of the written integer in the field's own
    // unit, for the texts of messages (1/100 degree written as an integer has 2).
    constexpr TextColumn(int width, int decimals, int unitDecimals)
        : width(width), decimals(decimals), unitDecimals(unitDecimals),
          lowest(lowestHeld(width, decimals)), highest(highestHeld(width, decimals))
    {
    }
    constexpr TextColumn(int width, int decimals) : TextColumn(width, decimals, decimals) {}

    // The same column without its negative values, for a field whose reader takes the
    // whole part apart from the decimals, so that a sign does not reach them.
    constexpr TextColumn withoutNegatives() const
    {
        TextColumn column = *this;
        column.lowest = 0;
        return column;
    }

    constexpr int columnWidth() const { return width; }
    constexpr int columnDecimals() const { return decimals; }
    constexpr bool holds(qint64 v) const { return v >= lowest && v <= highest; }

    // Writes a held value right-aligned in the width; returns the end.
    char *put(char *p, qint64 v) const
    {
        if (decimals == 0)
            return FixedText::putInt(p, v, width);
        if (v < 0 && width < decimals + 3)
            return putWithoutZero(p, v);
        return FixedText::putScaled(p, v, decimals, width);
    }
    // A value in the field's unit, as messages show it: "-1.50".
    QString valueText(qint64 v) const;
    // The values held, as messages show them: "-0.99 to 9.99".
    QString rangeText() const;

private:
    // A negative value below one without its zero: "-.50".
    char *putWithoutZero(char *p, qint64 v) const;

    static constexpr qint64 powerOfTen(int exponent)
    {
        return exponent <= 0 ? 1 : 10 * powerOfTen(exponent - 1);
    }
    // A text with decimals has a digit before its point.
    static constexpr qint64 highestHeld(int width, int decimals)
    {
        return decimals == 0 ? powerOfTen(width) - 1 : powerOfTen(width - 1) - 1;
    }
    // A sign takes one character more; "-0.50" needs five, "-.50" four.
    static constexpr qint64 lowestHeld(int width, int decimals)
    {
        if (decimals == 0)
            return -(powerOfTen(width - 1) - 1);
        if (width >= decimals + 3)
            return -(powerOfTen(width - 2) - 1);
        return width == decimals + 2 ? -(powerOfTen(decimals) - 1) : 0;
    }

    int width;
    int decimals;
    int unitDecimals;
    qint64 lowest;
    qint64 highest;
};
