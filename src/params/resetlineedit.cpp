/*
 * Edits a cell as text in a LineEditor that starts with the cell's displayed text. For a row
 * object that is an ItemPropertyDouble the validator is rebuilt from the row's minimum, maximum
 * and decimals; other rows keep the one the line editor chose.
 */
#include "resetlineedit.h"

#include "itempropertydouble.h"
#include "lineeditor.h"
#include "numberedit.h"

#include <QToolButton>

ResetLineEdit::ResetLineEdit(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : ResetEditor(property, index, parent)
{
    lineEditor = new LineEditor(property->value, cellText(), this, true);
    if (const auto *real = dynamic_cast<const ItemPropertyDouble *>(property)) {
        // The cell's limits replace the validator the line editor chose from the value.
        delete lineEditor->validator();
        lineEditor->setValidator(NumberEdit::createDoubleValidator(real->minimum, real->maximum,
                                                                   real->decimals, lineEditor));
    }
    // This call creates resetButton, so the connection has to follow it.
    addInnerEditor(lineEditor);
    connect(resetButton, &QToolButton::clicked, this, &ResetLineEdit::emitResetProperty);
}

void ResetLineEdit::setText(const QString &text)
{
    lineEditor->setText(text);
}

void ResetLineEdit::emitResetProperty()
{
    // The line is set directly because resetCell writes to the model and does not touch the inner
    // editor.
    setText(property->defaultText);
    resetCell();
}
