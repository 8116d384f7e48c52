/*
 * Runs the shared NumberEdit rules on a line edit's own signals: text changes are filtered, and
 * the end of an edit settles the text and may copy it to a parent line edit.
 */
#include "lineeditor.h"

#include "numberedit.h"
#include "propertyvalue.h"

LineEditor::LineEditor(PropertyValue *value, const QString &text, QWidget *parent, bool noEcho)
    : QLineEdit(text, parent), value(value), lastText(text), noEcho(noEcho)
{
    if (parent)
        setFont(parent->font());
    setValidator(NumberEdit::createValidator(value, this));
    // Connected after the initial text is set, which therefore stays unfiltered.
    connect(this, &QLineEdit::textChanged, this, &LineEditor::setValue);
    connect(this, &QLineEdit::editingFinished, this, &LineEditor::editFinish);
}

LineEditor::~LineEditor() = default;

void LineEditor::setValue(const QString &v) { NumberEdit::filterTypedText(this, v); }

void LineEditor::editFinish()
{
    lastText = NumberEdit::finishEdit(this, value->type == PropertyValue::IntType, lastText);
    if (noEcho)
        return;
    if (auto *echo = qobject_cast<QLineEdit *>(parentWidget()))
        echo->setText(text());
}
