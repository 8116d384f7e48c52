/*
 * Picks the handling of a form widget by the value's type tag. For a floating-point value the
 * constructor installs a validator and wires two signals: textChanged runs the typing filter and
 * editingFinished settles the text, with lastText as the fallback. refresh and rebind go through
 * setText, so a changed text passes the same filter.
 */
#include "linedocproperty.h"

#include "numberedit.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QSpinBox>

LineDocProperty::LineDocProperty(QWidget *editor, PropertyValue *value)
    : editor(editor), value(value)
{
    switch (value->type) {
    case PropertyValue::FloatType:
        lineEdit = qobject_cast<QLineEdit *>(editor);
        if (lineEdit) {
            // Its parent is the binding, not the edit, which is how rebind finds it with
            // findChild.
            lineEdit->setValidator(NumberEdit::createValidator(value, this));
            lastText = value->value;
            connect(lineEdit, &QLineEdit::textChanged, this, &LineDocProperty::setValue);
            connect(lineEdit, &QLineEdit::editingFinished, this, &LineDocProperty::editFinish);
        }
        break;
    case PropertyValue::IntType:
        spinBox = qobject_cast<QSpinBox *>(editor);
        if (const auto *integer = dynamic_cast<const PropertyIntValue *>(value); integer && spinBox)
            spinBox->setRange(integer->minimum, integer->maximum);
        break;
    case PropertyValue::IntSpinType:
        spinBox = qobject_cast<QSpinBox *>(editor);
        if (const auto *spin = dynamic_cast<const PropertyIntSpinValue *>(value); spin && spinBox) {
            spinBox->setRange(spin->minimum, spin->maximum);
            spinBox->setSingleStep(spin->step);
        }
        break;
    default:
        break;
    }
}

LineDocProperty::~LineDocProperty() = default;

void LineDocProperty::refresh()
{
    if (lineEdit) {
        lineEdit->setText(value->value);
    } else if (spinBox) {
        // A text that is no decimal integer reads as 0; the spin box clamps it.
        spinBox->setValue(value->value.toInt(nullptr, 10));
    }
}

void LineDocProperty::rebind(PropertyValue *newValue)
{
    const auto *real = dynamic_cast<const PropertyFloatValue *>(newValue);
    if (!lineEdit || !real || newValue->type != PropertyValue::FloatType)
        return;
    // Must come before the range changes, so that the old text is judged by the old limits. Going
    // from -10..10 to 0..5, an entered 8 would otherwise be refused and the previous text
    // committed.
    editFinish();
    value->setValue(lineEdit->text());
    if (auto *validator = findChild<QDoubleValidator *>())
        validator->setRange(double(real->minimum), double(real->maximum), real->decimals);
    value = newValue;
    // Follows the new range, because the filter that setText sets off asks the validator.
    lineEdit->setText(value->value);
    lastText = value->value;
}

void LineDocProperty::setValue(const QString &v)
{
    if (lineEdit)
        NumberEdit::filterTypedText(lineEdit, v);
}

void LineDocProperty::editFinish()
{
    if (lineEdit)
        lastText = NumberEdit::finishEdit(lineEdit, false, lastText);
}
