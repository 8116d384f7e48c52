#include "widgetfit.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QStringList>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace {

// The margin that a line edit keeps between its frame and its text on each side.
constexpr int lineEditTextMargin = 2;

int headerHeight(const QAbstractItemView *view)
{
    const QHeaderView *header = nullptr;
    if (const auto *table = qobject_cast<const QTableView *>(view))
        header = table->horizontalHeader();
    else if (const auto *tree = qobject_cast<const QTreeView *>(view))
        header = tree->header();
    return header && !header->isHidden() ? header->sizeHint().height() : 0;
}

// The size of an item of view that shows text beside a small icon.
QSize itemSize(const QAbstractItemView *view, const QString &text)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.text = text;
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), view);
}

int scrollBarExtent(const QAbstractItemView *view)
{
    return view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
}

} // namespace

namespace WidgetFit {

int rowHeight(const QAbstractItemView *view)
{
    if (const auto *table = qobject_cast<const QTableView *>(view))
        return table->verticalHeader()->defaultSectionSize();
    const QAbstractItemModel *model = view->model();
    if (model && model->rowCount(view->rootIndex()) > 0)
        return view->sizeHintForRow(0);
    // An empty view (a folder still being read): a line of text beside a small icon.
    return itemSize(view, QStringLiteral("Xg")).height();
}

int heightForRows(const QAbstractItemView *view, int rows)
{
    int height = 2 * view->frameWidth() + headerHeight(view) + rows * rowHeight(view);
    if (view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        height += scrollBarExtent(view);
    return height;
}

int widthForColumn(const QAbstractItemView *view, int column)
{
    return 2 * view->frameWidth() + view->sizeHintForColumn(column) + scrollBarExtent(view);
}

int widthForItems(const QAbstractItemView *view, const QStringList &texts)
{
    int widest = 0;
    for (const QString &text : texts)
        widest = std::max(widest, itemSize(view, text).width());
    return 2 * view->frameWidth() + widest + scrollBarExtent(view);
}

int widthForSections(const QTableView *table)
{
    const QHeaderView *header = table->horizontalHeader();
    const QHeaderView *rows = table->verticalHeader();
    // The table keeps its own measure of a column protected; the view's is public.
    const QAbstractItemView *view = table;
    int width = 2 * table->frameWidth() + scrollBarExtent(table)
        + (rows->isHidden() ? 0 : rows->sizeHint().width());
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const bool stretches = header->sectionResizeMode(section) == QHeaderView::Stretch
            || (header->stretchLastSection() && section == header->count() - 1);
        width += stretches ? std::max(header->sectionSizeHint(section),
                                      view->sizeHintForColumn(section))
                           : header->sectionSize(section);
    }
    return width;
}

int lineEditWidth(const QLineEdit *edit, const QString &text)
{
    // As the edit measures its own size hint, with the text in place of its usual width.
    const QMargins textMargins = edit->textMargins();
    const QMargins margins = edit->contentsMargins();
    const int cursor = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    const int width = edit->fontMetrics().horizontalAdvance(text) + cursor
        + 2 * lineEditTextMargin + textMargins.left() + textMargins.right() + margins.left()
        + margins.right();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return edit->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, edit->sizeHint().height()),
                           edit)
        .width();
}

void measureAnew(QWidget *root)
{
    // A widget's own measure is kept in the layout item that holds it, a nested layout's
    // in that layout: each is dropped, whether or not the widget shows.
    for (QWidget *widget : root->findChildren<QWidget *>())
        widget->updateGeometry();
    for (QLayout *layout : root->findChildren<QLayout *>())
        layout->invalidate();
    root->updateGeometry();
}

} // namespace WidgetFit
