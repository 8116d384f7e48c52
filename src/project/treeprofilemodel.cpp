/*
 * Builds and queries the item tree of a project. Callers fill it from the top: a top-level row,
 * then columns under it, then its children, and addTaskItems repeats these steps one level deeper
 * for the tasks that read further catalogs. Each step finds its parent by position, so a parent
 * that is absent or has no columns yet makes the step do nothing. Catalog items pass through
 * decorateCatalog, which fills missingItems, the list that isMissingItem answers from until
 * removeAllRows empties it.
 */
#include "treeprofilemodel.h"

#include "dictionary.h"
#include "projectcontext.h"
#include "resourceicon.h"
#include "tasktable.h"

#include <QIcon>
#include <QTreeView>

TreeProfileModel::TreeProfileModel(int columns, const QString &title, QTreeView *view)
    : QStandardItemModel(0, columns, view), view(view), columns(columns)
{
    setRowText(0, title);
    setHeaderTitle();
}

void TreeProfileModel::clearProject()
{
    removeAllRows();
    setRowText(0, noProjectTitle());
}

void TreeProfileModel::removeAllRows()
{
    // Removing the rows turns the persistent indexes in missingItems invalid, so the list is
    // emptied along with them.
    removeRows(0, rowCount());
    missingItems.clear();
}

void TreeProfileModel::setRowText(int row, const QString &text)
{
    // The row is added at the end but the text goes to the given row, so row must equal the row
    // count before the call; a smaller number would overwrite an existing text and leave the new
    // row blank.
    insertRows(rowCount(), 1);
    setData(index(row, 0), text, Qt::EditRole);
}

void TreeProfileModel::prepareChildRows(int row)
{
    // Needed once for each row before appendChildText: a new item has no columns, and index()
    // finds no child in it. A second call would add the columns again.
    prepareRowsUnder(index(row, 0));
}

void TreeProfileModel::appendChildText(int row, int child, const QString &text)
{
    // With an invalid parent the insertion below would add a top-level row.
    const QModelIndex parent = index(row, 0);
    if (!parent.isValid())
        return;
    insertRows(rowCount(parent), 1, parent);
    setData(index(child, 0, parent), text, Qt::EditRole);
}

void TreeProfileModel::prepareDetailRows(int row, int child)
{
    prepareRowsUnder(childIndex(row, child));
}

void TreeProfileModel::prepareRowsUnder(const QModelIndex &parent)
{
    // Rows added under an item have as many columns as it has; an invalid parent would
    // widen the top level instead.
    if (parent.isValid())
        insertColumns(0, columns, parent);
}

void TreeProfileModel::appendTaskDetail(int row, int child, int detail, const QString &text,
                                        const QIcon *icon)
{
    const QModelIndex task = childIndex(row, child);
    if (!task.isValid())
        return;
    insertRows(rowCount(task), 1, task);
    const QModelIndex item = index(detail, 0, task);
    setData(item, text, Qt::EditRole);
    if (icon)
        setData(item, *icon, Qt::DecorationRole);
}

void TreeProfileModel::setHeaderTitle()
{
    setHeaderData(0, Qt::Horizontal, tr("Tasks"), Qt::EditRole);
}

void TreeProfileModel::addTaskItems(int row, const QStringList &tasks,
                                    const QStringList &mergeAddIns,
                                    const QStringList &substituteAddIns,
                                    const QString &compareReference, int compareModeCode)
{
    for (int i = 0; i < tasks.size(); ++i) {
        appendChildText(row, i, tasks[i]);
        const QModelIndex task = childIndex(row, i);
        // Without the top-level row, or without columns under it, no further task could be placed
        // either, so the whole loop ends.
        if (!task.isValid())
            return;
        setData(task, TaskTable::icon(tasks[i]), Qt::DecorationRole);
        const TaskRow *known = TaskTable::find(tasks[i]);
        // A name that the table does not know still gets its child, with an empty icon and no
        // details.
        if (!known || known->inputs == TaskInputs::None)
            continue;

        // The columns must exist before the details, otherwise index(j, 0, task) would be invalid
        // and the texts would be lost.
        prepareDetailRows(row, i);
        const QStringList catalogs = TaskTable::inputCatalogs(known->inputs, mergeAddIns,
                                                              substituteAddIns, compareReference);
        for (int j = 0; j < catalogs.size(); ++j) {
            appendTaskDetail(row, i, j, catalogs[j], nullptr);
            decorateCatalog(index(j, 0, task));
        }
        // The reference catalog is detail 0, so the mode takes detail 1. It is not a path and
        // therefore skips decorateCatalog.
        if (known->inputs == TaskInputs::CompareReference) {
            appendTaskDetail(row, i, 1,
                             tr("mode: ") + compareModeName(compareModeCode), nullptr);
        }
        if (view)
            view->expand(task);
    }
}

void TreeProfileModel::decorateCatalog(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // An index is added here but never taken out when the path is no longer missing; the delegate
    // relies on that to recognise a repaired item.
    const bool missing = isMissingPath(index.data(Qt::DisplayRole).toString());
    setData(index, missing ? missingIcon() : catalogIcon(), Qt::DecorationRole);
    if (missing)
        missingItems.append(QPersistentModelIndex(index));
}

void TreeProfileModel::setCurrentTask(const QString &name)
{
    // While the single row "No Project" is shown there is no tasks row, and the index is invalid.
    const QModelIndex tasks = index(TasksRow, 0);
    if (!tasks.isValid())
        return;
    for (int i = 0; i < rowCount(tasks); ++i) {
        const QModelIndex task = index(i, 0, tasks);
        if (task.data(Qt::DisplayRole).toString() != name)
            continue;
        // The text stays as it is: the change report alone makes the view repaint the row.
        // (Setting the same text again reports nothing.)
        emit dataChanged(task, task, {Qt::DisplayRole, Qt::EditRole});
        return;
    }
}

QVariant TreeProfileModel::data(const QModelIndex &index, int role) const
{
    // The tip is read from the display text at each request, so it follows an edited path without
    // being stored.
    if (role == Qt::ToolTipRole && editable == 1)
        return QStandardItemModel::data(index, Qt::DisplayRole);
    return QStandardItemModel::data(index, role);
}

QString TreeProfileModel::itemText(int row) const
{
    return index(row, 0).data(Qt::DisplayRole).toString();
}

QString TreeProfileModel::itemText(int row, int child) const
{
    return childIndex(row, child).data(Qt::DisplayRole).toString();
}

QString TreeProfileModel::itemText(int row, int child, int detail) const
{
    // An invalid task index passed on as parent would read a top-level row instead.
    const QModelIndex task = childIndex(row, child);
    return task.isValid() ? index(detail, 0, task).data(Qt::DisplayRole).toString() : QString();
}

QModelIndex TreeProfileModel::childIndex(int row, int child) const
{
    // Without its top-level row, index() would name a top-level row instead.
    const QModelIndex top = index(row, 0);
    return top.isValid() ? index(child, 0, top) : QModelIndex();
}

bool TreeProfileModel::isMissingPath(const QString &path) const
{
    return editable == 1 && ProjectContext::missingInputs().contains(path);
}

bool TreeProfileModel::isMissingItem(const QModelIndex &index) const
{
    return index.isValid() && missingItems.contains(QPersistentModelIndex(index));
}

QString TreeProfileModel::noProjectTitle()
{
    return tr("No Project");
}

QString TreeProfileModel::projectTitle()
{
    return tr("Project: ");
}

QString TreeProfileModel::catalogTitle()
{
    return tr("Catalog: ");
}

QString TreeProfileModel::tasksTitle()
{
    // TreeProfileDelegate compares a parent's text with this one to recognise task items, so the
    // tasks row must show exactly this text.
    return tr("Tasks:");
}

QIcon TreeProfileModel::catalogIcon()
{
    return resourceIcon(QStringLiteral(":/images/catalog.png"));
}

QIcon TreeProfileModel::missingIcon()
{
    return resourceIcon(QStringLiteral(":/images/notexists.png"));
}

QString TreeProfileModel::compareModeName(int compareModeCode)
{
    // Codes count from 1 and list positions from 0: code 2 takes the second name, at position 1. A
    // code beyond the list gives the empty text through value().
    if (compareModeCode < 1)
        return QString();
    return paramTwoCatalogCompareModeItems().split(QLatin1Char(',')).value(compareModeCode - 1);
}
