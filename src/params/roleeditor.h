#pragma once
// The editor of a group's value cell in the tree property editor: the group text in a label,
// and a reset button that puts every value of the group back to its default.

#include "reseteditor.h"

class QLabel;

class RoleEditor : public ResetEditor
{
    Q_OBJECT

public:
    RoleEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent);

    void setText(const QString &text);

    QLabel *label = nullptr;

private slots:
    void emitResetProperty();
};
