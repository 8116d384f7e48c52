#pragma once
// Where a form's set-up put its widgets, for the tests of the forms and dialogs: the cell
// of a widget or layout in a grid, the widgets of a row layout in order, the widgets a
// parent made in order, the text an object shows, the items of a combo box, and the widgets
// left disabled or hidden, and whether an edit is wide enough for a text at the dialog's
// smallest size.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QVector>
#include <QWidget>

namespace FormLayout {

// Row, column, row span and column span of a widget or layout in a grid; empty when the
// grid does not hold it.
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

// The names of the widgets a parent made, in the order it made them (the toolkit's own
// inner widgets left out).
inline QStringList createdWidgets(QObject *parent)
{
    QStringList names;
    for (QObject *child : parent->children()) {
        if (child->isWidgetType() && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    }
    return names;
}

// What a form object shows as its text: a group box's title, else its text property.
inline QString shownText(const QObject *object)
{
    return object->property(qobject_cast<const QGroupBox *>(object) ? "title" : "text").toString();
}

// The item texts of a combo box, in order.
inline QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// The form's widgets under root that are disabled or hidden (a tab widget keeps all but
// its current page hidden); the toolkit's own inner widgets do not count.
inline QStringList disabledOrHidden(QWidget *root)
{
    QStringList names;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || qobject_cast<QTabBar *>(widget->parentWidget()))
            continue;
        const bool tabPage = qobject_cast<QStackedWidget *>(widget->parentWidget());
        if (!widget->isEnabled() || (widget->isHidden() && !tabPage))
            names << name;
    }
    return names;
}

// Whether edit, as its dialog lays it out, is wide enough to show text whole: the text, the
// edit's frame on both sides and its inner margins.
inline bool fitsText(const QLineEdit *edit, const QString &text)
{
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int needed = edit->fontMetrics().horizontalAdvance(text) + 2 * frame + 4;
    return edit->width() >= needed;
}

// Shows dialog at the smallest size its layout allows, as a dialog whose kept size is
// smaller opens.
inline void showSmallest(QWidget *dialog)
{
    dialog->show();
    dialog->layout()->activate();
    dialog->resize(1, 1);
    dialog->layout()->activate();
}

} // namespace FormLayout
