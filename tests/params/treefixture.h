#pragma once
// Parameter values for the tests of the tree property editor: each made with distinct
// saved, initial and default copies, owned by the fixture, which outlives the model.

#include "propertydatetimevalue.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertystringvalue.h"
#include "itemproperty.h"
#include "treepropertymodel.h"

#include <memory>
#include <vector>

namespace TreeFixture {

class Values
{
public:
    // A spin value 25..1000 step 25: value, default, and optionally other saved and initial
    // copies (empty: the value's).
    PropertyIntSpinValue *spin(const QString &value, const QString &defaultValue,
                               const QString &saved = QString(), const QString &initial = QString())
    {
        return own(new PropertyIntSpinValue(next(), value, defaultValue, name(), 25, 1000, 25),
                   saved, initial);
    }
    PropertyIntValue *integer(const QString &value, const QString &defaultValue)
    {
        return own(new PropertyIntValue(next(), value, defaultValue, name(), -5, 500, 3));
    }
    PropertyFloatValue *real(const QString &value, const QString &defaultValue,
                             float minimum = 0.1f, float maximum = 2.5f)
    {
        return own(new PropertyFloatValue(next(), value, defaultValue, name(), minimum, maximum, 2));
    }
    PropertyDateTimeValue *dateTime(const QString &value, const QString &defaultValue)
    {
        return own(new PropertyDateTimeValue(next(), value, defaultValue, name()));
    }
    PropertyStringValue *string(const QString &value, const QString &defaultValue)
    {
        return own(new PropertyStringValue(next(), value, defaultValue, name()));
    }

private:
    std::vector<std::unique_ptr<PropertyValue>> values;
    int id = 700;

    int next() { return ++id; }
    QString name() const { return QStringLiteral("value %1").arg(id); }
    template <class Value>
    Value *own(Value *value, const QString &saved = QString(), const QString &initial = QString())
    {
        if (!saved.isEmpty())
            value->savedValue = saved;
        if (!initial.isEmpty())
            value->initialValue = initial;
        values.emplace_back(value);
        return value;
    }
};

inline QString text(const QAbstractItemModel &model, const QModelIndex &index)
{
    return model.data(index, Qt::DisplayRole).toString();
}

} // namespace TreeFixture
