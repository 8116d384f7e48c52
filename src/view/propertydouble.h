#pragma once
// A floating-point cell, edited within its bounds with a fixed number of decimals.

#include "iproperty.h"

class PropertyDouble : public IProperty
{
public:
    PropertyDouble(const QModelIndex &index, const QString &text, double minimum,
                   double maximum, int decimals)
        : IProperty(index, text), minimum(minimum), maximum(maximum), decimals(decimals)
    {
    }

    double minimum;
    double maximum;
    int decimals;
};
