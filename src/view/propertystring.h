/*
 * Adds no state to IProperty: the class alone marks the cell's kind.
 */
#pragma once
// A free-text cell.

#include "iproperty.h"

class PropertyString : public IProperty
{
public:
    PropertyString(const QModelIndex &index, const QString &text) : IProperty(index, text) {}
};
