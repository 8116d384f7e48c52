#pragma once
// What the tests of the project trees share: a main window as the context the trees read
// (missing inputs, catalog folder and filter, the repair dialog's geometry), projects
// made from a few values, and a double click on an item.

#include "formattitles.h"
#include "freshsettings.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "resources.h"
#include "treeprofilemodel.h"
#include "treedump.h"

#include <QStringList>
#include <QTest>
#include <QTreeView>

#include <memory>

namespace ProjectFixture {

using TreeDump::dump;
using TreeDump::iconName;

// The seven task names as a project's task list holds them.
namespace TaskNames {
inline const QString convert = QStringLiteral("Convert magnitudes");
inline const QString duplicates = QStringLiteral("Remove duplicates");
inline const QString subcatalog = QStringLiteral("Select subcatalog");
inline const QString merge = QStringLiteral("Merge catalogs");
inline const QString substitute = QStringLiteral("Substitute catalogs");
inline const QString compare = QStringLiteral("Compare catalogs");
inline const QString range = QStringLiteral("Check specified ranges");
} // namespace TaskNames

// The main window of one test on emptied settings stores.
class Context
{
public:
    Context()
    {
        initTremlistResources();
        setFormatTitles({QStringLiteral("dat - binary")});
        window = std::make_unique<MainWindow>();
    }
    MainWindow *operator->() const { return window.get(); }
    MainWindow *get() const { return window.get(); }

private:
    FreshSettings settings;
    std::unique_ptr<MainWindow> window;
};

// The values of a project that the trees show.
struct Values {
    QString catalog = {};
    QStringList tasks = {};
    QStringList mergeAddIns = {};
    QStringList substituteAddIns = {};
    QString reference = {};
    QString compareMode = QStringLiteral("0");
};

inline std::unique_ptr<ProjectParameters> makeProject(const Values &values)
{
    auto project = std::make_unique<ProjectParameters>();
    project->projectCatalog->setValue(values.catalog);
    project->projectAction->setList(values.tasks);
    project->mergeAddInList->setList(values.mergeAddIns);
    project->substituteAddInList->setList(values.substituteAddIns);
    project->compareReference->setValue(values.reference);
    project->compareMode->setValue(values.compareMode);
    return project;
}

// A double click on the item as a user makes it: press, release, the double click, release.
inline void doubleClick(QTreeView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QWidget *viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
}

} // namespace ProjectFixture
