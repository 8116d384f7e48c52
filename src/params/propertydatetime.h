#pragma once
// The value cell of a date and time, shown as "yyyy/MM/dd hh:mm:ss".

#include "itemproperty.h"

class PropertyDateTime : public ItemProperty
{
public:
    using ItemProperty::ItemProperty;
};
