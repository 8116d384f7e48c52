#pragma once
// Any text, for example the path of a catalog file.

#include "propertysimplevalue.h"

class PropertyStringValue : public PropertySimpleValue
{
public:
    PropertyStringValue(int id, const QString &value, const QString &defaultValue,
                        const QString &name)
        : PropertySimpleValue(id, value, defaultValue, name)
    {
        type = StringType;
    }
};
