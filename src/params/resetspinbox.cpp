#include "resetspinbox.h"

#include "propertyintspin.h"
#include "reseteditorparts.h"

#include <QSpinBox>
#include <QToolButton>

ResetSpinBox::ResetSpinBox(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : QWidget(parent), property(property), index(index)
{
    spinBox = new QSpinBox(this);
    if (const auto *spin = dynamic_cast<const PropertyIntSpin *>(property)) {
        spinBox->setRange(spin->minimum, spin->maximum);
        spinBox->setSingleStep(spin->step);
    }
    resetButton = ResetEditorParts::build(this, spinBox, property, index);
    connect(resetButton, &QToolButton::clicked, this, &ResetSpinBox::emitResetProperty);
}

ResetSpinBox::~ResetSpinBox()
{
    property->editorOpen = false;
}

void ResetSpinBox::setText(const QString &text)
{
    bool read = false;
    const int number = text.toInt(&read, 10);
    spinBox->setValue(read ? number : 0);
}

void ResetSpinBox::setBold(bool on)
{
    if (on) {
        QFont boldFont = spinBox->font();
        boldFont.setWeight(QFont::Bold);
        spinBox->setFont(boldFont);
    } else {
        spinBox->setFont(QFont());
    }
    bold = on;
}

void ResetSpinBox::emitResetProperty()
{
    setText(property->defaultText);
    if (ResetEditorParts::resetCell(index, property))
        resetButton->setEnabled(false);
    setBold(false);
    emit changed(this);
}
