#pragma once
// What the three reset editors of the tree property editor share: an inner editor with a
// small reset button at its right end, the row object marked as having an open editor, and
// the reset of one cell to its row object's default text.

#include <QModelIndex>

class ItemProperty;
class QToolButton;
class QWidget;

namespace ResetEditorParts {

// Lays out editor as inner followed by the reset button and marks property's editor open.
// The button is enabled unless the cell already shows the default text.
QToolButton *build(QWidget *editor, QWidget *inner, ItemProperty *property,
                   const QModelIndex &index);

// The text the cell shows.
QString cellText(const QModelIndex &index);
// Writes text into the cell.
void setCellText(const QModelIndex &index, const QString &text);
// The row object of a cell of the tree property model, or null.
ItemProperty *rowObject(const QModelIndex &index);

// Puts the cell's default text back: the row object's changed mark follows it and the
// model takes it. Returns whether the cell then shows the default text.
bool resetCell(const QModelIndex &index, const ItemProperty *property);

} // namespace ResetEditorParts
