#include "profiletreeview.h"

#include "treeprofiledelegate.h"
#include "treeprofilemodel.h"

#include <QIcon>
#include <QPainter>

namespace {
// Side of the box drawn in front of an item with children.
constexpr int branchBoxSize = 9;
} // namespace

ProfileTreeView::ProfileTreeView(int columns, QWidget *parent, const QString &title,
                                 int editable)
    : QTreeView(parent), editable(editable)
{
    if (parent)
        setFont(parent->font());
    setAlternatingRowColors(true);
    if (editable == 0)
        setEditTriggers(QAbstractItemView::NoEditTriggers);
    else if (editable == 1)
        setEditTriggers(QAbstractItemView::DoubleClicked);
    // The editable tree shows full paths: one too long for the tree keeps both its ends
    // (the folder it starts in and the file name), and its tip shows it whole.
    if (editable == 1)
        setTextElideMode(Qt::ElideMiddle);
    model = new TreeProfileModel(columns, title, this);
    setModel(model);
    // The view keeps its delegate for its life and frees it with itself.
    delegate = new TreeProfileDelegate(nullptr);
    setItemDelegate(delegate);
}

ProfileTreeView::~ProfileTreeView()
{
    setItemDelegate(nullptr);
    delete delegate;
}

void ProfileTreeView::showProject(const QString &title, const QString &catalog,
                                  const QStringList &tasks, const QStringList &mergeAddIns,
                                  const QStringList &substituteAddIns,
                                  const QString &compareReference, int compareModeCode)
{
    using Row = TreeProfileModel::TopRow;
    delegate->executed = false;
    model->removeAllRows();
    model->setHeaderTitle();

    model->setRowText(Row::ProjectRow, TreeProfileModel::projectTitle());
    model->prepareChildRows(Row::ProjectRow);
    model->appendChildText(Row::ProjectRow, 0, title);
    const QModelIndex projectRow = model->index(Row::ProjectRow, 0);
    model->setData(model->index(0, 0, projectRow), TreeProfileModel::catalogIcon(),
                   Qt::DecorationRole);
    expand(projectRow);

    model->setRowText(Row::CatalogRow, TreeProfileModel::catalogTitle());
    model->prepareChildRows(Row::CatalogRow);
    model->appendChildText(Row::CatalogRow, 0, catalog);
    const QModelIndex catalogRow = model->index(Row::CatalogRow, 0);
    model->decorateCatalog(model->index(0, 0, catalogRow));
    expand(catalogRow);

    model->setRowText(Row::TasksRow, TreeProfileModel::tasksTitle());
    model->prepareChildRows(Row::TasksRow);
    model->addTaskItems(Row::TasksRow, tasks, mergeAddIns, substituteAddIns, compareReference,
                        compareModeCode);
    expand(model->index(Row::TasksRow, 0));
}

void ProfileTreeView::setProjectTitle(const QString &title)
{
    const QModelIndex line = model->index(0, 0, model->index(TreeProfileModel::ProjectRow, 0));
    if (line.isValid())
        model->setData(line, title, Qt::EditRole);
}

void ProfileTreeView::drawBranches(QPainter *painter, const QRect &rect,
                                   const QModelIndex &index) const
{
    // No branch lines: a box in front of an item with children, in the style's open state
    // when the item is expanded.
    if (model->hasChildren(index)) {
        QStyleOptionViewItem option = viewOptions();
        option.state |= QStyle::State_Children;
        if (isExpanded(index))
            option.state |= QStyle::State_Open;
        // The box lies in the last indentation step, counted from the view's left edge.
        const int left = rect.width() - (indentation() + branchBoxSize) / 2;
        const int top = rect.top() + (rect.height() - branchBoxSize) / 2;
        option.rect = QRect(left, top, branchBoxSize, branchBoxSize);
        painter->fillRect(option.rect, Qt::white);
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, this);
    }
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}
