/*
 * Edits a cell through a QSpinBox whose range and step come from the row object when that is a
 * PropertyIntSpin; otherwise Qt's own defaults stay in force.
 */
#include "resetspinbox.h"

#include "propertyintspin.h"

#include <QSpinBox>
#include <QToolButton>

ResetSpinBox::ResetSpinBox(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : ResetEditor(property, index, parent)
{
    spinBox = new QSpinBox(this);
    if (const auto *spin = dynamic_cast<const PropertyIntSpin *>(property)) {
        spinBox->setRange(spin->minimum, spin->maximum);
        spinBox->setSingleStep(spin->step);
    }
    addInnerEditor(spinBox);
    connect(resetButton, &QToolButton::clicked, this, &ResetSpinBox::emitResetProperty);
}

void ResetSpinBox::setText(const QString &text)
{
    bool read = false;
    const int number = text.toInt(&read, 10);
    // The range applies to the fallback as well: in a range of 10 to 500, the text "abc" reads as
    // 0 and shows 10.
    spinBox->setValue(read ? number : 0);
}

void ResetSpinBox::emitResetProperty()
{
    setText(property->defaultText);
    // The model is written before the signal, so receivers of changed already find the reset cell.
    resetCell();
    setBold(false);
    emit changed(this);
}
