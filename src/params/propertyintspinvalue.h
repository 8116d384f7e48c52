#pragma once
// An integer parameter edited in a spin box (the application settings are of this kind).

#include "propertysimplevalue.h"

class PropertyIntSpinValue : public PropertySimpleValue
{
public:
    PropertyIntSpinValue(int id, const QString &value, const QString &defaultValue,
                         const QString &name, int minimum, int maximum, int step)
        : PropertySimpleValue(id, value, defaultValue, name), minimum(minimum), maximum(maximum),
          step(step)
    {
        type = IntSpinType;
    }

    int minimum;
    int maximum;
    int step;
};
