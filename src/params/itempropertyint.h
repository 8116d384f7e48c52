#pragma once
// The value cell of an integer edited in a line editor, with the limits of its value.

#include "itemproperty.h"

class ItemPropertyInt : public ItemProperty
{
public:
    ItemPropertyInt(const QModelIndex &index, const QString &text, const QString &defaultText,
                    PropertyValue *value, int minimum, int maximum, char flag)
        : ItemProperty(index, text, defaultText, value), minimum(minimum), maximum(maximum),
          flag(flag)
    {
    }

    int minimum;
    int maximum;
    char flag;
};
