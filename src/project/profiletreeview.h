#pragma once
// The tree view of a project tree: it builds the tree of a shown project in its model and
// draws its own branches, a box for each item with children and a line under each row.

#include <QStringList>
#include <QTreeView>

class TreeProfileDelegate;
class TreeProfileModel;

class ProfileTreeView : public QTreeView
{
    Q_OBJECT

public:
    // editable 0: nothing can be edited; 1: a double click edits an item that shows a
    // missing catalog. The view takes the parent's font.
    ProfileTreeView(int columns, QWidget *parent, const QString &title, int editable);
    ~ProfileTreeView() override;

    // Rebuilds the tree: the project line with title, the catalog, and the tasks with
    // their catalogs and the compare mode of code compareModeCode.
    void showProject(const QString &title, const QString &catalog, const QStringList &tasks,
                     const QStringList &mergeAddIns, const QStringList &substituteAddIns,
                     const QString &compareReference, int compareModeCode);
    // Renames the project line of a shown project; without one nothing changes.
    void setProjectTitle(const QString &title);

    int editable = 0;
    TreeProfileModel *model = nullptr;
    TreeProfileDelegate *delegate = nullptr;

protected:
    void drawBranches(QPainter *painter, const QRect &rect,
                      const QModelIndex &index) const override;
};
