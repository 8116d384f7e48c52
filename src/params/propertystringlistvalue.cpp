/*
 * Keeps a text and its split items in step: each way of changing the value here also renews the
 * items.
 */
#include "propertystringlistvalue.h"

namespace {
const QChar itemSeparator = QLatin1Char('*');

QStringList splitItems(const QString &text)
{
    // Splitting an empty text would give one empty item, hence the test; "a**b" gives "a", "" and
    // "b".
    return text.isEmpty() ? QStringList() : text.split(itemSeparator, Qt::KeepEmptyParts);
}
} // namespace

PropertyStringListValue::PropertyStringListValue(int id, const QString &value,
                                                 const QString &defaultValue, const QString &name)
    : PropertyValue(id, value, defaultValue, name), items(splitItems(value))
{
    type = StringListType;
}

void PropertyStringListValue::setValue(const QString &text) { takeText(text); }

void PropertyStringListValue::restoreInitial() { takeText(initialValue); }

void PropertyStringListValue::restoreDefault() { takeText(defaultValue); }

void PropertyStringListValue::setList(const QStringList &list)
{
    // A list of one empty item also joins to an empty text, which later splits into no items.
    value = list.isEmpty() ? QString() : list.join(itemSeparator);
    items = list;
}

// Reads value, so the restored text has to be in place before this is called.
void PropertyStringListValue::savedTextRestored() { items = splitItems(value); }

void PropertyStringListValue::takeText(const QString &text)
{
    value = text.isEmpty() ? QString() : text;
    items = splitItems(text);
}
