/*
 * Adds whole-number limits to a value held as text; the constructors do not compare the two, so
 * the text may lie outside them.
 */
#pragma once
// An integer parameter edited in a line edit; its limits serve the editor's validator.

#include "propertysimplevalue.h"

class PropertyIntValue : public PropertySimpleValue
{
public:
    PropertyIntValue(int id, const QString &value, const QString &name, int minimum, int maximum,
                     char decimals)
        : PropertyIntValue(id, value, value, name, minimum, maximum, decimals)
    {
    }
    PropertyIntValue(int id, const QString &value, const QString &defaultValue, const QString &name,
                     int minimum, int maximum, char decimals)
        : PropertySimpleValue(id, value, defaultValue, name), minimum(minimum), maximum(maximum),
          decimals(decimals)
    {
        type = IntType;
    }

    int minimum;
    int maximum;
    // A char, so QString::arg() or a text stream shows it as a character unless it is converted to
    // int first.
    char decimals;
};
