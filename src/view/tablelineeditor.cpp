/*
 * Turns what is typed into a numeric cell's editor into a settled text and hands it to the table.
 * Each text change goes through setValue, while editFinish settles the text, stores it in
 * revertText and sets the cell's error flag. Enter runs editFinish and then commitInView; Escape
 * puts revertText back and commits that.
 */
#include "tablelineeditor.h"

#include "cattable.h"
#include "iproperty.h"
#include "numberedit.h"
#include "propertydouble.h"
#include "propertyint.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>

namespace {

// A cell that is null or not of the type that kind names gets bounds of 0 to 0.
QValidator *cellValidator(const IProperty *cell, int kind, QObject *parent)
{
    if (kind == 0) {
        const auto *integer = dynamic_cast<const PropertyInt *>(cell);
        return NumberEdit::createIntValidator(integer ? integer->minimum : 0,
                                              integer ? integer->maximum : 0, parent);
    }
    const auto *real = dynamic_cast<const PropertyDouble *>(cell);
    return NumberEdit::createDoubleValidator(real ? real->minimum : 0.0,
                                             real ? real->maximum : 0.0,
                                             real ? real->decimals : 0, parent);
}

// The normal form of an acceptable text: integers without sign or leading zeros, reals
// read in single precision and written with six significant digits. Empty when the text
// does not read as a number of the kind.
QString normalForm(const QString &text, int kind)
{
    // For kind 0 the text 007 becomes 7; for a real, 12.50 becomes 12.5 and 1234567 becomes
    // 1.23457e+06.
    bool read = false;
    if (kind == 0) {
        const qint64 value = NumberEdit::numberLocale().toLongLong(text, &read);
        return read ? QString::number(value) : QString();
    }
    const float value = NumberEdit::numberLocale().toFloat(text, &read);
    return read ? QString::number(double(value), 'g', 6) : QString();
}

} // namespace

TableLineEditor::TableLineEditor(IProperty *cell, const QString &text, int kind, QWidget *parent)
    : QLineEdit(text, parent), cell(cell), revertText(text), kind(kind)
{
    setValidator(cellValidator(cell, kind, this));
    connect(this, &QLineEdit::textChanged, this, &TableLineEditor::setValue);
    connect(this, &QLineEdit::editingFinished, this, &TableLineEditor::editFinish);
    // The slot hides the signal of the same name, so the signal has to be named through QLineEdit.
    connect(this, &QLineEdit::returnPressed, this, &TableLineEditor::returnPressed);
}

TableLineEditor::~TableLineEditor() = default;

void TableLineEditor::showTextAsIs(const QString &text)
{
    // With signals blocked, setText does not reach setValue through textChanged. The former state
    // is put back, so a block set by a caller survives.
    const bool blocked = blockSignals(true);
    setText(text);
    blockSignals(blocked);
}

void TableLineEditor::setValue(const QString &text)
{
    NumberEdit::filterTypedText(this, text);
}

void TableLineEditor::editFinish()
{
    // If 5 was the text before and 007 is typed within the bounds, 7 is shown and becomes the new
    // revertText, so a later Escape goes back to 7, not 5.
    const QString typed = text();
    QString result;
    if (NumberEdit::rate(validator(), typed) == QValidator::Acceptable)
        result = normalForm(typed, kind);
    if (result.isEmpty())
        result = revertText;
    showTextAsIs(result);
    revertText = result;
    // The flag judges the text now shown, not the typed one: rounding to six digits or going back
    // to revertText may have changed it.
    if (cell)
        cell->error = NumberEdit::rate(validator(), result) != QValidator::Acceptable;
}

QAbstractItemView *TableLineEditor::owningView() const
{
    // An editor lives on its view's viewport.
    QWidget *viewport = parentWidget();
    return viewport ? qobject_cast<QAbstractItemView *>(viewport->parentWidget()) : nullptr;
}

void TableLineEditor::commitInView()
{
    if (auto *table = qobject_cast<CatTable *>(owningView())) {
        table->commitOpenEditor();
        return;
    }
    // Any other table commits and closes the editor the standard way.
    if (QAbstractItemView *view = owningView()) {
        QAbstractItemDelegate *delegate = view->itemDelegate();
        // The data is committed before the close, while the editor still holds its text.
        emit delegate->commitData(this);
        emit delegate->closeEditor(this, QAbstractItemDelegate::SubmitModelCache);
    }
}

void TableLineEditor::returnPressed()
{
    // Must come before the commit, so that the table receives the settled text.
    editFinish();
    commitInView();
}

void TableLineEditor::escAction()
{
    showTextAsIs(revertText);
    commitInView();
}
