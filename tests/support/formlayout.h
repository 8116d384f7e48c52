#pragma once
// Readers of a form's layouts for the tests of the forms: where a widget or layout sits in
// a grid, and what a row layout holds in order.

#include <QGridLayout>
#include <QLayout>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace FormLayout {

// Row, column, row span and column span of an item in a grid; empty when it is not there.
inline QVector<int> cellOf(QGridLayout *grid, QLayoutItem *item)
{
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i) == item) {
            int row, column, rows, columns;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return {row, column, rows, columns};
        }
    }
    return {};
}

inline QVector<int> cellOf(QGridLayout *grid, QWidget *widget)
{
    const int i = grid->indexOf(widget);
    return i < 0 ? QVector<int>() : cellOf(grid, grid->itemAt(i));
}

// The object names of a row layout's widgets, "|" for a spacer, in order.
inline QStringList rowItems(QLayout *layout)
{
    QStringList names;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        names << (item->widget() ? item->widget()->objectName() : QStringLiteral("|"));
    }
    return names;
}

} // namespace FormLayout
