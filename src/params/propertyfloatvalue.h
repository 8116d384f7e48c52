/*
 * Adds limits and a number of decimals to a value held as text; the constructors store them
 * without checking the text against them.
 */
#pragma once
// A decimal-number parameter edited in a line edit with a floating-point validator.

#include "propertysimplevalue.h"

class PropertyFloatValue : public PropertySimpleValue
{
public:
    // Passes value twice, so the starting text is also the default that restoreDefault() brings
    // back.
    PropertyFloatValue(int id, const QString &value, const QString &name, float minimum,
                       float maximum, int decimals)
        : PropertyFloatValue(id, value, value, name, minimum, maximum, decimals)
    {
    }
    PropertyFloatValue(int id, const QString &value, const QString &defaultValue,
                       const QString &name, float minimum, float maximum, int decimals)
        : PropertySimpleValue(id, value, defaultValue, name), minimum(minimum), maximum(maximum),
          decimals(decimals)
    {
        type = FloatType;
    }

    float minimum;
    float maximum;
    int decimals;
};
