#pragma once
// A date and time held as text, or the word "auto".

#include "propertysimplevalue.h"

class PropertyDateTimeValue : public PropertySimpleValue
{
public:
    PropertyDateTimeValue(int id, const QString &value, const QString &name)
        : PropertyDateTimeValue(id, value, value, name)
    {
    }
    PropertyDateTimeValue(int id, const QString &value, const QString &defaultValue,
                          const QString &name)
        : PropertySimpleValue(id, value, defaultValue, name)
    {
        type = DateTimeType;
    }
};
