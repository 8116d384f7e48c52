#pragma once
// The editor of a numeric table cell: a line edit whose validator holds the cell's bounds.
// While the user types it drops a keystroke that takes the number out of reach of the range
// (the typing rule of the value-bound line editors); when editing finishes it rewrites an
// acceptable number in its normal form, or goes back to the text it had before, and sets
// or clears the cell's error flag. Enter and Escape end the edit in the table that shows
// the editor.

#include <QLineEdit>

class IProperty;
class QAbstractItemView;

class TableLineEditor : public QLineEdit
{
    Q_OBJECT

public:
    // kind 0: an integer cell (PropertyInt), 1: a floating-point cell (PropertyDouble).
    TableLineEditor(IProperty *cell, const QString &text, int kind, QWidget *parent);
    ~TableLineEditor() override;

    // The cell being edited, owned by the model; null once the table has let go of it
    // (its rows were replaced while the editor was open).
    IProperty *cell;
    // What the editor goes back to: first the text it was opened with, then the result of
    // every finish.
    QString revertText;
    int kind;

    // Shows text as it is, without the typing rule (a revert text may be out of range).
    void showTextAsIs(const QString &text);
    // The view that shows the editor, if any.
    QAbstractItemView *owningView() const;

public slots:
    void setValue(const QString &text);
    void editFinish();
    void returnPressed();

private slots:
    void escAction();

private:
    // Commits the editor's text in the view that shows it and closes it.
    void commitInView();
};
