#pragma once
// The editor of a top-level spin-box value cell of the tree property editor: a spin box
// with the cell's range and step, and a reset button that puts the default back.

#include "reseteditor.h"

class QSpinBox;

class ResetSpinBox : public ResetEditor
{
    Q_OBJECT

public:
    ResetSpinBox(ItemProperty *property, const QModelIndex &index, QWidget *parent);

    // The spin box takes text as a decimal integer (0 when it is none), clamped into range.
    void setText(const QString &text);

    QSpinBox *spinBox = nullptr;

private slots:
    void emitResetProperty();
};
