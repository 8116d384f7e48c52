#pragma once
// An integer cell, edited within its bounds.

#include "iproperty.h"

class PropertyInt : public IProperty
{
public:
    PropertyInt(const QModelIndex &index, const QString &text, int minimum, int maximum,
                char decimals)
        : IProperty(index, text), minimum(minimum), maximum(maximum), decimals(decimals)
    {
    }

    int minimum;
    int maximum;
    char decimals;   // the field's decimals: 0 for every integer column
};
