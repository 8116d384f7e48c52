#pragma once
// The repair dialog of a loaded project whose input catalogs are missing: the project as
// an editable tree with full paths, in which the user points each missing catalog to an
// existing file. OK accepts only when no missing path is left unchanged and then writes
// the tree's paths into the project.

#include "tasktable.h"
#include "ui_repairprobase.h"

#include <QDialog>
#include <QStringList>

class MainWindow;
class ProfileList;
class ProjectParameters;

class RepairPro : public QDialog, public Ui::RepairProBase
{
    Q_OBJECT

public:
    // title is the name the tree shows on its project line. The main window lends its
    // font and the kept geometry; it is not the dialog's parent.
    RepairPro(MainWindow *mainWindow, ProjectParameters *project, const QString &title);
    ~RepairPro() override;

    // True when no catalog path of the tree is still a missing input; otherwise lists
    // those paths in a critical box and returns false.
    bool checkCatalogs();
    // Writes every catalog path of the tree into the project.
    void applyChanges();

    ProfileList *profileList = nullptr;
    ProjectParameters *project = nullptr;

public slots:
    void accept() override;
    void btnHelp();
    // Does nothing: Escape leaves the dialog open; Cancel and the close button close it.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The catalogs of one task row of the tree: a merge's or a substitute's add-ins in
    // order, or a compare's reference.
    struct TaskCatalogs {
        const TaskRow *task;
        QString name;
        QStringList paths;
    };
    QList<TaskCatalogs> taskCatalogs() const;
    QString projectCatalogPath() const;
    void keepGeometry() const;
    void widenForPaths();
};
