/*
 * Reads the values of a project into plain strings and lists and hands them to the tree view,
 * which rebuilds its rows from them. The constructor sets up the view without reading the project;
 * showProject does the filling and also replaces the remembered project. The editable flag decides
 * there whether catalogs appear as stripped file names or as full paths, and a null project leads
 * to a cleared tree.
 */
#include "profilelist.h"

#include "filenames.h"
#include "profiletreeview.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "treeprofilemodel.h"

#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>

namespace {

constexpr int layoutSpacing = 6;
constexpr int layoutMargin = 9;

// A value the project lacks reads as an empty string, so showProject needs no null checks of its
// own.
QString textOf(const PropertyValue *value)
{
    return value ? value->value : QString();
}

QStringList itemsOf(const PropertyStringListValue *value)
{
    return value ? value->items : QStringList();
}

} // namespace

ProfileList::ProfileList(ProjectParameters *project, const QString &title, QWidget *fontSource,
                         int editable)
    : QDialog(nullptr), editable(editable), project(project)
{
    // Must come before the view is created, because the view takes over its parent's font in its
    // constructor.
    if (fontSource)
        setFont(fontSource->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    view = new ProfileTreeView(1, this, title, editable);
    view->model->editable = editable;
    auto *layout = new QGridLayout(this);
    layout->setSpacing(layoutSpacing);
    layout->setContentsMargins(layoutMargin, layoutMargin, layoutMargin, layoutMargin);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addWidget(view, 0, 0, 1, 1);
}

ProfileList::~ProfileList() = default;

void ProfileList::showProject(ProjectParameters *shown, const QString &title)
{
    // Stored before the null check, so that a null project also replaces the pointer to the one
    // shown before.
    project = shown;
    if (!shown) {
        clearProject();
        return;
    }
    // The panel names catalogs by their file names, the repair tree by their paths.
    const bool panel = editable == 0;
    const auto shownPath = [panel](const QString &path) {
        return panel ? strippedName(path) : path;
    };
    const QString catalog = shownPath(textOf(shown->projectCatalog));
    // These are copies: shortening the paths below leaves the project's own lists unchanged.
    QStringList mergeAddIns = itemsOf(shown->mergeAddInList);
    QStringList substituteAddIns = itemsOf(shown->substituteAddInList);
    for (QString &path : mergeAddIns)
        path = shownPath(path);
    for (QString &path : substituteAddIns)
        path = shownPath(path);
    QString reference = textOf(shown->compareReference);
    if (!reference.isEmpty())
        reference = shownPath(reference);
    view->showProject(title, catalog, itemsOf(shown->projectAction), mergeAddIns,
                      substituteAddIns, reference, compareModeCode(textOf(shown->compareMode)));
}

void ProfileList::setProjectTitle(const QString &title)
{
    view->setProjectTitle(title);
}

// Clears the rows only; called directly, it leaves the project pointer as it was.
void ProfileList::clearProject()
{
    view->model->clearProject();
}

void ProfileList::selectRoot()
{
    view->setCurrentIndex(view->model->index(0, 0));
}

// A project without a compare mode arrives here as an empty string and gets 1.
int ProfileList::compareModeCode(const QString &compareMode)
{
    if (compareMode == QLatin1String("1"))
        return 2;
    if (compareMode == QLatin1String("2"))
        return 3;
    if (compareMode == QLatin1String("3"))
        return 4;
    return 1;
}

void ProfileList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Left to the window that holds the list, as for any other child widget.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
