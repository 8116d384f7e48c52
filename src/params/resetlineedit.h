#pragma once
// The editor of a top-level decimal value cell in the tree property editor: a line editor
// with the cell's limits, and a reset button that puts the default back.

#include <QModelIndex>
#include <QWidget>

class ItemProperty;
class LineEditor;
class QToolButton;

class ResetLineEdit : public QWidget
{
    Q_OBJECT

public:
    ResetLineEdit(ItemProperty *property, const QModelIndex &index, QWidget *parent);
    // The row object learns that its editor is gone.
    ~ResetLineEdit() override;

    void setText(const QString &text);

    QToolButton *resetButton = nullptr;
    LineEditor *lineEditor = nullptr;
    ItemProperty *property;
    QModelIndex index;

signals:
    // Declared as for every reset editor; a line editor's reset emits nothing.
    void changed(QWidget *widget);

private slots:
    void emitResetProperty();
};
