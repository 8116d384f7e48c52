#include "resetlineedit.h"

#include "itempropertydouble.h"
#include "lineeditor.h"
#include "numberedit.h"
#include "reseteditorparts.h"

#include <QDoubleValidator>
#include <QToolButton>

ResetLineEdit::ResetLineEdit(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : QWidget(parent), property(property), index(index)
{
    lineEditor = new LineEditor(property->value, ResetEditorParts::cellText(index), this, true);
    if (const auto *real = dynamic_cast<const ItemPropertyDouble *>(property)) {
        // The cell's limits replace the validator the line editor chose from the value.
        delete lineEditor->validator();
        auto *validator
            = new QDoubleValidator(real->minimum, real->maximum, real->decimals, lineEditor);
        validator->setLocale(NumberEdit::numberLocale());
        lineEditor->setValidator(validator);
    }
    resetButton = ResetEditorParts::build(this, lineEditor, property, index);
    connect(resetButton, &QToolButton::clicked, this, &ResetLineEdit::emitResetProperty);
}

ResetLineEdit::~ResetLineEdit()
{
    property->editorOpen = false;
}

void ResetLineEdit::setText(const QString &text)
{
    lineEditor->setText(text);
}

void ResetLineEdit::emitResetProperty()
{
    setText(property->defaultText);
    if (ResetEditorParts::resetCell(index, property))
        resetButton->setEnabled(false);
}
