/*
 * Keeps several copies of one value's text and moves them about. Construction fills the current,
 * saved and initial copies from a single text, and restoreSaved is the one copy operation that
 * works in the base. Writing to a stream sends the current text, while reading fills the initial
 * copy, so a read alone leaves `value` as it was.
 */
#include "propertyvalue.h"

#include <QDataStream>

PropertyValue::PropertyValue(int id, const QString &value, const QString &name)
    : PropertyValue(id, value, value, name)
{
}

PropertyValue::PropertyValue(int id, const QString &value, const QString &defaultValue,
                             const QString &name)
    : id(id), value(value), savedValue(value), initialValue(value), defaultValue(defaultValue),
      name(name)
{
}

PropertyValue::~PropertyValue() = default;

void PropertyValue::setModified(bool flag) { modified = flag; }

void PropertyValue::setSavedValue(const QString &) {}

void PropertyValue::setValue(const QString &) {}

void PropertyValue::restoreInitial() {}

void PropertyValue::restoreDefault() {}

void PropertyValue::restoreSaved()
{
    value = savedValue;
    // The hook runs after the copy, so an override that parses `value` sees the restored text.
    savedTextRestored();
}

QDataStream &operator<<(QDataStream &stream, const PropertyValue &value)
{
    // The cast to qint32 fixes the width of the id in the file, whatever the size of int.
    stream << qint32(value.id) << value.value;
    return stream;
}

QDataStream &operator>>(QDataStream &stream, PropertyValue &value)
{
    qint32 id = 0;
    QString text;
    stream >> id >> text;
    value.id = id;
    value.initialValue = text;
    return stream;
}
