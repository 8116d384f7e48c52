#pragma once
// The editor of a top-level spin-box value cell of the tree property editor: a spin box
// with the cell's range and step, and a reset button that puts the default back.

#include <QModelIndex>
#include <QWidget>

class ItemProperty;
class QSpinBox;
class QToolButton;

class ResetSpinBox : public QWidget
{
    Q_OBJECT

public:
    ResetSpinBox(ItemProperty *property, const QModelIndex &index, QWidget *parent);
    // The row object learns that its editor is gone.
    ~ResetSpinBox() override;

    // The spin box takes text as a decimal integer (0 when it is none), clamped into range.
    void setText(const QString &text);
    void setBold(bool bold);
    bool isBold() const { return bold; }

    QToolButton *resetButton = nullptr;
    QSpinBox *spinBox = nullptr;
    bool bold = false;
    ItemProperty *property;
    QModelIndex index;

signals:
    void changed(QWidget *widget);

private slots:
    void emitResetProperty();
};
