#pragma once
// A cell of the tree property editor that is not edited in place: the name of every value
// row, and both cells of a group row (a group's values are edited in its child rows).

#include "itemproperty.h"

class ItemPropertyNotEdit : public ItemProperty
{
public:
    using ItemProperty::ItemProperty;
};
