#pragma once
// The item model behind every project tree, the project panel of the main window and the
// editable tree of the repair dialog: three fixed top-level rows (the project, its
// catalog, its tasks), one child per task of the task list, and under the merge,
// substitute and compare tasks the further catalogs they read. In an editable tree it
// remembers the items that show an input catalog that did not exist when the project was
// loaded.

#include <QList>
#include <QPersistentModelIndex>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

class QIcon;
class QTreeView;

class TreeProfileModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The rows of a shown project.
    enum TopRow { ProjectRow = 0, CatalogRow = 1, TasksRow = 2 };

    // A model of no rows whose Qt parent is the view, then the single row title.
    TreeProfileModel(int columns, const QString &title, QTreeView *view);

    // Back to the single row "No Project".
    void clearProject();
    // Removes every top-level row; the items they held leave missingItems.
    void removeAllRows();

    // The row-building steps. A step that adds a row is given the number the new row
    // receives, which is the number of rows at its level.
    void setRowText(int row, const QString &text);
    void prepareChildRows(int row);
    void appendChildText(int row, int child, const QString &text);
    void prepareDetailRows(int row, int child);
    void appendTaskDetail(int row, int child, int detail, const QString &text,
                          const QIcon *icon);
    void setHeaderTitle();
    // One child per task under top-level row `row`, with its icon and details; a compare
    // mode code of 1 to 4 names the compare mode, any other code none.
    void addTaskItems(int row, const QStringList &tasks, const QStringList &mergeAddIns,
                      const QStringList &substituteAddIns, const QString &compareReference,
                      int compareModeCode);
    // Gives the catalog item at index its icon: in an editable tree the missing icon when
    // its path is one of the missing inputs (the item then enters missingItems),
    // otherwise the catalog icon.
    void decorateCatalog(const QModelIndex &index);
    // Reports the first task item called name as changed, so that the view repaints it.
    void setCurrentTask(const QString &name);

    // Display texts by position; the empty text for an item that does not exist.
    QString itemText(int row) const;
    QString itemText(int row, int child) const;
    QString itemText(int row, int child, int detail) const;

    // Whether path counts as a missing input here: only an editable tree marks any.
    bool isMissingPath(const QString &path) const;
    bool isMissingItem(const QModelIndex &index) const;

    // An editable tree's items, which show full paths, have their whole text as their tip.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The texts of the single row without a project and of the three top-level rows.
    static QString noProjectTitle();
    static QString projectTitle();
    static QString catalogTitle();
    static QString tasksTitle();
    static QIcon catalogIcon();
    static QIcon missingIcon();
    static QString compareModeName(int compareModeCode);

    QTreeView *view = nullptr;
    int editable = 0;
    QList<QPersistentModelIndex> missingItems;
    int columns = 1;

private:
    void prepareRowsUnder(const QModelIndex &parent);
    QModelIndex childIndex(int row, int child) const;
};
