/*
 * Draws the cells of a property table and edits them in place. The dynamic type of a cell's
 * IProperty object picks the editor, and the object's flags pick the text colour and weight. An
 * edit runs from createEditor through setEditorData to setModelData, which writes the text to the
 * model, updates the edited flag and, for the catalog table, adds a command to the edit history.
 * numericEditor remembers the open numeric editor between these calls, and setModelData clears it
 * on commit.
 */
#include "propertydelegate.h"

#include "cattable.h"
#include "editcommand.h"
#include "propertydouble.h"
#include "propertyint.h"
#include "propertymodel.h"
#include "propertystring.h"
#include "tablelineeditor.h"
#include "treepropertydelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QRegularExpressionValidator>

namespace {

const QColor editedColor(QStringLiteral("blue"));
const QColor errorColor(QStringLiteral("red"));
const QColor highlightColor(100, 160, 180);
constexpr int editedWeight = 75;

IProperty *cellOf(const QModelIndex &index)
{
    const auto *model = qobject_cast<const PropertyModel *>(index.model());
    return model ? model->propertyAt(index) : nullptr;
}

// The catalog table whose model this is; null for the task dialogs' tables.
CatTable *catalogTableOf(const QAbstractItemModel *model)
{
    // The QObject qualifier is needed because QAbstractItemModel declares a parent(index) of its
    // own that hides the one without arguments.
    return model ? qobject_cast<CatTable *>(model->QObject::parent()) : nullptr;
}

} // namespace

PropertyDelegate::PropertyDelegate(QObject *parent) : QItemDelegate(parent)
{
}

PropertyDelegate::~PropertyDelegate() = default;

// The same characters as a string cell of the tree property editor.
QString PropertyDelegate::freeTextPattern()
{
    return TreePropertyDelegate::stringCellPattern();
}

QStyleOptionViewItem PropertyDelegate::cellOption(const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    // Works on a copy, since the option passed in is const; QItemDelegate then draws with the
    // changed font and palette.
    QStyleOptionViewItem shown(option);
    shown.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    if (const IProperty *cell = cellOf(index)) {
        if (cell->edited) {
            shown.font.setWeight(editedWeight);
            shown.palette.setColor(QPalette::Text, editedColor);
        }
        // Tested after edited so that red wins over blue; a cell with both flags is drawn bold and
        // red.
        if (cell->error)
            shown.palette.setColor(QPalette::Text, errorColor);
    }
    shown.palette.setColor(QPalette::Highlight, highlightColor);
    return shown;
}

void PropertyDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    QItemDelegate::paint(painter, cellOption(option, index), index);
}

QWidget *PropertyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const
{
    IProperty *cell = cellOf(index);
    const QString text = index.data().toString();
    // A null cell fails each of these casts and so ends at the null return, which means no editor
    // opens. The third argument is 0 for integer cells and 1 for real ones.
    if (dynamic_cast<PropertyInt *>(cell)) {
        numericEditor = new TableLineEditor(cell, text, 0, parent);
        return numericEditor;
    }
    if (dynamic_cast<PropertyDouble *>(cell)) {
        numericEditor = new TableLineEditor(cell, text, 1, parent);
        return numericEditor;
    }
    if (dynamic_cast<PropertyString *>(cell)) {
        auto *editor = new QLineEdit(parent);
        // The validator is a child of the editor and is deleted with it.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(freeTextPattern()), editor));
        connect(editor, &QLineEdit::textChanged, this, &PropertyDelegate::setValue);
        return editor;
    }
    return nullptr;   // a read-only cell, or a row that holds no record
}

void PropertyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const IProperty *cell = cellOf(index);
    if (!dynamic_cast<const PropertyInt *>(cell) && !dynamic_cast<const PropertyDouble *>(cell)
        && !dynamic_cast<const PropertyString *>(cell))
        return;
    const QString text = index.data().toString();
    // TableLineEditor is itself a line edit, so it has to be tested before the plain QLineEdit;
    // the other order would skip showTextAsIs.
    if (auto *numeric = qobject_cast<TableLineEditor *>(editor))
        numeric->showTextAsIs(text);
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
}

void PropertyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    IProperty *cell = cellOf(index);
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!cell || !line)
        return;
    // Read before setData, which replaces the display text that the history needs as the old one.
    const QString oldText = index.data().toString();
    if (auto *numeric = qobject_cast<TableLineEditor *>(editor)) {
        // Has to run before the text is read below, so that the model gets the text as editFinish
        // leaves it.
        numeric->editFinish();
        if (numericEditor == numeric)
            numericEditor = nullptr;
    } else if (!dynamic_cast<PropertyString *>(cell)) {
        return;
    }
    const QString newText = line->text();
    model->setData(index, newText, Qt::EditRole);
    // The flag compares with the text the cell was built with, not with the previous one: typing
    // the built text back makes the cell unedited again.
    if (newText == cell->text) {
        cell->edited = false;
        return;
    }
    // The command copies the cell's flags, so it is made before edited is set and keeps the state
    // from before this edit. Tables of the task dialogs have no catalog table as parent and record
    // nothing.
    if (CatTable *table = catalogTableOf(model))
        table->recordEdit(new EditCommand(cell, oldText, newText, index.row(), index.column()));
    cell->edited = true;
}

bool PropertyDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<TableLineEditor *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        // Both keys are consumed here, so the base filter does not commit and close the numeric
        // editor on its own; the signal leaves that to the editor.
        case Qt::Key_Enter:
        case Qt::Key_Return:
            editor->returnPressed();
            return true;
        case Qt::Key_Escape:
            // The method is looked up by name at run time, so renaming it would still compile but
            // Escape would stop working.
            QMetaObject::invokeMethod(editor, "escAction");
            return true;
        default:
            break;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

void PropertyDelegate::setValue(const QString &text)
{
    // Free-text editors never fill numericEditor, so with one editor open at a time this
    // finds nothing to do; it is kept for the numeric editor it names.
    TableLineEditor *editor = numericEditor;
    if (!editor)
        return;
    // Keeps the setText below from emitting textChanged again; the earlier blocking state is
    // restored at the end.
    const bool blocked = editor->blockSignals(true);
    const int position = editor->cursorPosition();
    QString fixed = text;
    if (const QValidator *validator = editor->validator()) {
        validator->fixup(fixed);
        int at = 0;
        if (validator->validate(fixed, at) != QValidator::Acceptable)
            fixed.chop(1);
    }
    editor->setText(fixed);
    // setText moves the cursor to the end, so the old position is put back if it still lies inside
    // the text.
    if (position < fixed.length())
        editor->setCursorPosition(position);
    editor->blockSignals(blocked);
}
