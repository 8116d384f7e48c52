#pragma once
// A read-only cell: the delegate opens no editor for it. Also the record-number cell that
// starts each row of the catalog table's cell list.

#include "iproperty.h"

class PropertyNotEdit : public IProperty
{
public:
    PropertyNotEdit(const QModelIndex &index, const QString &text) : IProperty(index, text) {}
};
