#pragma once
// A choice among listed items. The value text is the index (from 0) of the chosen item;
// users know what each index means, and nothing compares the index with the items.

#include "propertysimplevalue.h"

#include <QStringList>

class PropertyEnumValue : public PropertySimpleValue
{
public:
    PropertyEnumValue(int id, const QString &value, const QString &name, const QString &items)
        : PropertyEnumValue(id, value, value, name, items)
    {
    }
    PropertyEnumValue(int id, const QString &value, const QString &defaultValue,
                      const QString &name, const QString &items)
        : PropertySimpleValue(id, value, defaultValue, name),
          items(items.split(QLatin1Char('@'), Qt::KeepEmptyParts))
    {
        type = EnumType;
    }

    // The items text split at every '@' with empty parts kept: a text without '@' is
    // one item.
    QStringList items;
};
