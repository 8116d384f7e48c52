#pragma once
// The value cell of a free text of printable characters.

#include "itemproperty.h"

class ItemPropertyString : public ItemProperty
{
public:
    using ItemProperty::ItemProperty;
};
