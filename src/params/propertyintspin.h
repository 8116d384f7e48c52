#pragma once
// The value cell of an integer edited in a spin box, with its range and step.

#include "itemproperty.h"

class PropertyIntSpin : public ItemProperty
{
public:
    PropertyIntSpin(const QModelIndex &index, const QString &text, const QString &defaultText,
                    PropertyValue *value, int minimum, int maximum, int step)
        : ItemProperty(index, text, defaultText, value), minimum(minimum), maximum(maximum),
          step(step)
    {
    }

    int minimum;
    int maximum;
    int step;
};
