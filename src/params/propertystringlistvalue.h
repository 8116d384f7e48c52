#pragma once
// A list of texts held as one value text, the items joined with '*' (the task list of a
// project, add-in catalog lists, polygon vertex coordinates). Items are not escaped: an
// item that contains '*' becomes several items the next time the text is split.

#include "propertyvalue.h"

#include <QStringList>

class PropertyStringListValue : public PropertyValue
{
public:
    PropertyStringListValue(int id, const QString &value, const QString &defaultValue,
                            const QString &name);

    // A non-empty text becomes the value and is split into the items; an empty text
    // makes the value a null text and leaves no items.
    void setValue(const QString &text) override;
    void restoreInitial() override;
    void restoreDefault() override;

    // The items become the list as given, the value their join; no items give a null value.
    void setList(const QStringList &list);

    QStringList items;

protected:
    void savedTextRestored() override;

private:
    void takeText(const QString &text);
};
