#pragma once
// The name cell of a title row of the tree property editor: the title is both its text and
// its default text.

#include "itemproperty.h"

class PropertyTittle : public ItemProperty
{
public:
    PropertyTittle(const QModelIndex &index, const QString &title)
        : ItemProperty(index, title, title, nullptr)
    {
    }
};
