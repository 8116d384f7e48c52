#pragma once
// How much room a widget needs to show its content whole, measured in its own font and
// style: the height of an item view that shows a number of rows, and the width of a line
// edit that shows a text. Dialogs give these as minimum sizes, so that no window size
// hides what a field holds.

class QAbstractItemView;
class QLineEdit;
class QString;
class QStringList;
class QTableView;
class QWidget;

namespace WidgetFit {

// The height of one row of view: a table's row height, the first row's height of any other
// view, or, while the view is still empty, that of a line of text beside a small icon.
int rowHeight(const QAbstractItemView *view);
// The outer height of view when it shows `rows` whole rows under its header, with room for
// a horizontal scroll bar.
int heightForRows(const QAbstractItemView *view, int rows);
// The outer width of view when the items of its column, as they stand, show whole beside
// a vertical scroll bar.
int widthForColumn(const QAbstractItemView *view, int column);
// The outer width of view when every one of texts, as an item with a small icon, shows
// whole beside a vertical scroll bar.
int widthForItems(const QAbstractItemView *view, const QStringList &texts);
// The outer width of table when every column shows whole beside the row header and a
// vertical scroll bar: each column at its section's size, a stretching one at least as
// wide as its title and its items.
int widthForSections(const QTableView *table);
// The outer width of edit when it shows text whole, the text cursor after it included.
int lineEditWidth(const QLineEdit *edit, const QString &text);

// Drops what the layouts under root have measured, so that the next measure (the least
// size of a window about to show, say) counts every part as it stands now, the pages that
// a tab widget keeps hidden included. The toolkit measures a hidden page's inner layouts
// anew only when the page shows: a page whose fields took their widths after a first
// measure would otherwise grow its window when the user chooses it.
void measureAnew(QWidget *root);

} // namespace WidgetFit
