/*
 * Joins an inner widget and a reset button into one cell editor tied to a row object and a model
 * index. A subclass builds its inner widget, passes it to addInnerEditor and connects resetButton
 * afterwards, as the button does not exist before that call. On a reset the subclass updates its
 * own widget, while resetCell deals with the row object and the model.
 */
#include "reseteditor.h"

#include "itemproperty.h"
#include "treepropertymodel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

ResetEditor::ResetEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : QWidget(parent), property(property), index(index)
{
    property->editorOpen = true;
}

ResetEditor::~ResetEditor()
{
    property->editorOpen = false;
}

void ResetEditor::addInnerEditor(QWidget *editor)
{
    inner = editor;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    inner->setBackgroundRole(QPalette::Base);
    layout->addWidget(inner);

    resetButton = new QToolButton(this);
    resetButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    resetButton->setIcon(QIcon(QStringLiteral(":/images/resetproperty.png")));
    resetButton->setIconSize(QSize(8, 8));
    resetButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    layout->addWidget(resetButton);
    resetButton->setEnabled(cellText() != property->defaultText);
}

QString ResetEditor::cellText() const
{
    return index.data(Qt::DisplayRole).toString();
}

void ResetEditor::setCellText(const QModelIndex &cell, const QString &text)
{
    // An invalid index has no model, and the write is then skipped. The cast is needed because an
    // index hands out its model as const.
    if (auto *model = const_cast<QAbstractItemModel *>(cell.model()))
        model->setData(cell, text, Qt::EditRole);
}

void ResetEditor::resetCell()
{
    if (ItemProperty *row = TreePropertyModel::propertyOf(index)) {
        // The mark is worked out before the write, from the text being replaced: with the text "7"
        // and the default "5" it is set to true, with "5" already there to false.
        row->changed = row->text != row->defaultText;
        setCellText(index, row->defaultText);
    }
    // The cell is read again after the write, so the button stays enabled if the model did not
    // take the default.
    if (cellText() == property->defaultText)
        resetButton->setEnabled(false);
}

void ResetEditor::setBold(bool on)
{
    bold = on;
    if (on) {
        QFont boldFont = inner->font();
        boldFont.setWeight(QFont::Bold);
        inner->setFont(boldFont);
    } else {
        // A default-constructed QFont sets no attribute of its own, so the widget follows its
        // parent's font again.
        inner->setFont(QFont());
    }
}
