/*
 * Shows a group's text in a label and resets the whole group at once. The reset marks the group's
 * row object, sets the label, then walks the rows below the group's name cell and writes each
 * value's default into the model. The signal comes last, when the children have been written.
 */
#include "roleeditor.h"

#include "itemproperty.h"
#include "treepropertymodel.h"

#include <QLabel>
#include <QToolButton>

RoleEditor::RoleEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : ResetEditor(property, index, parent)
{
    label = new QLabel(this);
    label->setIndent(1);
    addInnerEditor(label);
    connect(resetButton, &QToolButton::clicked, this, &RoleEditor::emitResetProperty);
}

void RoleEditor::setText(const QString &text)
{
    label->setText(text);
}

void RoleEditor::emitResetProperty()
{
    if (ItemProperty *group = TreePropertyModel::propertyOf(index)) {
        group->changed = group->text != group->defaultText;
        group->invalid = false;
    }
    setText(property->defaultText);
    // The group's values hang under its name cell; the group cell itself takes the label's
    // text when the delegate reads the editor back.
    const QModelIndex nameCell = index.sibling(index.row(), 0);
    if (nameCell.isValid()) {
        const QAbstractItemModel *model = index.model();
        for (int i = 0; i < model->rowCount(nameCell); ++i) {
            // Names are in column 0 and values in column 1, and children belong to the column 0
            // cell of their parent. A child without a row object is passed over.
            const QModelIndex child = model->index(i, 1, nameCell);
            if (ItemProperty *value = TreePropertyModel::propertyOf(child)) {
                value->invalid = false;
                // The comparison needs the old text, so it stands before the write that replaces
                // it.
                value->changed = value->text != value->defaultText;
                setCellText(child, value->defaultText);
            }
        }
    }
    // The group cell itself was not written here, so this tests what the model shows for it now;
    // the button stays enabled while that differs from the default.
    if (cellText() == property->defaultText)
        resetButton->setEnabled(false);
    setBold(false);
    emit changed(this);
}
