#pragma once
// The value cell of a decimal number, with its limits (the value's float limits widened, not
// read anew from text) and decimals.

#include "itemproperty.h"

class ItemPropertyDouble : public ItemProperty
{
public:
    ItemPropertyDouble(const QModelIndex &index, const QString &text, const QString &defaultText,
                       PropertyValue *value, double minimum, double maximum, int decimals)
        : ItemProperty(index, text, defaultText, value), minimum(minimum), maximum(maximum),
          decimals(decimals)
    {
    }

    double minimum;
    double maximum;
    int decimals;
};
