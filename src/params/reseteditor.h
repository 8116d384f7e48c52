#pragma once
// What the three reset editors of the tree property editor share: an inner editor with a
// small reset button at its right end that puts the cell's default text back, and the row
// object marked as having an open editor for as long as the editor lives. The editors
// change the model's cells and the row objects' flags, never a value.

#include <QModelIndex>
#include <QWidget>

class ItemProperty;
class QToolButton;

class ResetEditor : public QWidget
{
    Q_OBJECT

public:
    // The row object learns that its editor is gone.
    ~ResetEditor() override;

    // The inner editor in bold, or in the font it inherits again.
    void setBold(bool bold);
    bool isBold() const { return bold; }

    QToolButton *resetButton = nullptr;
    // The cell's row object (owned by the model, which outlives the editor) and the cell.
    ItemProperty *property;
    QModelIndex index;

signals:
    // The end of a reset (spin box and group editors).
    void changed(QWidget *widget);

protected:
    ResetEditor(ItemProperty *property, const QModelIndex &index, QWidget *parent);

    // Lays out inner followed by the reset button, which is enabled unless the cell already
    // shows its default text; the caller connects the button.
    void addInnerEditor(QWidget *inner);
    // The text of the cell being edited.
    QString cellText() const;
    // Writes a text into a cell of the tree's model.
    static void setCellText(const QModelIndex &cell, const QString &text);
    // Puts the cell's default text into the model and marks the row object as that text
    // differs from its first one; the button goes off when the cell then shows the default.
    void resetCell();

private:
    QWidget *inner = nullptr;
    bool bold = false;
};
