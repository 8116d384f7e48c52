#include "roleeditor.h"

#include "itemproperty.h"
#include "reseteditorparts.h"

#include <QLabel>
#include <QToolButton>

RoleEditor::RoleEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent)
    : QWidget(parent), property(property), index(index)
{
    label = new QLabel(this);
    label->setIndent(1);
    resetButton = ResetEditorParts::build(this, label, property, index);
    connect(resetButton, &QToolButton::clicked, this, &RoleEditor::emitResetProperty);
}

RoleEditor::~RoleEditor()
{
    property->editorOpen = false;
}

void RoleEditor::setText(const QString &text)
{
    label->setText(text);
}

void RoleEditor::setBold(bool on)
{
    if (on) {
        QFont boldFont = label->font();
        boldFont.setWeight(QFont::Bold);
        label->setFont(boldFont);
    } else {
        label->setFont(QFont());
    }
    bold = on;
}

void RoleEditor::emitResetProperty()
{
    if (ItemProperty *group = ResetEditorParts::rowObject(index)) {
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
            const QModelIndex child = model->index(i, 1, nameCell);
            if (ItemProperty *value = ResetEditorParts::rowObject(child)) {
                value->invalid = false;
                value->changed = value->text != value->defaultText;
                ResetEditorParts::setCellText(child, value->defaultText);
            }
        }
    }
    if (ResetEditorParts::cellText(index) == property->defaultText)
        resetButton->setEnabled(false);
    setBold(false);
    emit changed(this);
}
