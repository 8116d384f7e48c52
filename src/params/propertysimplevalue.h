#pragma once
// The common ground of the value classes whose whole state is their text: the copy
// operations move texts between the four copies and touch nothing else.

#include "propertyvalue.h"

class PropertySimpleValue : public PropertyValue
{
public:
    using PropertyValue::PropertyValue;

    void setSavedValue(const QString &text) override { savedValue = text; }
    void setValue(const QString &text) override { value = text; }
    void restoreInitial() override { value = initialValue; }
    void restoreDefault() override { value = defaultValue; }
};
