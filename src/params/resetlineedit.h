#pragma once
// The editor of a top-level decimal value cell in the tree property editor: a line editor
// with the cell's limits, and a reset button that puts the default back. Its reset emits
// no signal.

#include "reseteditor.h"

class LineEditor;

class ResetLineEdit : public ResetEditor
{
    Q_OBJECT

public:
    ResetLineEdit(ItemProperty *property, const QModelIndex &index, QWidget *parent);

    void setText(const QString &text);

    LineEditor *lineEditor = nullptr;

private slots:
    void emitResetProperty();
};
