/*
 * Swaps the form's tree for a ProfileList showing the project and takes the catalog paths from
 * that tree's text. On OK, accept() checks these paths against the missing inputs, then writes
 * them into the project and keeps the window's geometry; a refusal leaves the dialog open. The
 * check and the write-back both read the tree through taskCatalogs(), so they see the same rows.
 * Cancel and the close button end in closeEvent() instead.
 */
#include "repairpro.h"

#include "dictionary.h"
#include "helpopener.h"
#include "mainwindow.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "projectcontext.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "storedgeometry.h"
#include "tasktable.h"
#include "treeprofilemodel.h"
#include "widgetfit.h"

#include <QCloseEvent>
#include <QIcon>
#include <QScreen>

#include <algorithm>

namespace {
// How a path is indented under its heading in the list of missing catalogs.
const QString pathIndent = QStringLiteral("     ");
} // namespace

RepairPro::RepairPro(MainWindow *mainWindow, ProjectParameters *project, const QString &title)
    : QDialog(nullptr), project(project)
{
    // The dialog has no parent to inherit a font from, so it is copied.
    if (mainWindow)
        setFont(mainWindow->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    setupUi(this);
    cancelButton->setFocus();
    setModal(true);
    setWindowTitle(tr("Repair Project Dialog"));

    // The form's own tree only reserves the place: the ProfileList takes over its grid cell.
    gridLayout->removeWidget(treeWidget);
    treeWidget->hide();
    profileList = new ProfileList(project, TreeProfileModel::noProjectTitle(), this, 1);
    profileList->showProject(project, title);
    gridLayout->addWidget(profileList, 0, 0);

    // Cancel goes through close(), since reject() does nothing here.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(okButton, &QPushButton::clicked, this, &RepairPro::accept);
    connect(helpButton, &QPushButton::clicked, this, &RepairPro::btnHelp);

    if (mainWindow)
        StoredGeometry{mainWindow->repairProjectPos, mainWindow->repairProjectSize}.applyTo(*this);
    // After the kept geometry is applied, since this only ever enlarges the current width.
    widenForPaths();
}

void RepairPro::widenForPaths()
{
    // Wider than the kept size when the paths need it, as far as the screen allows; a path
    // that is still too long loses its middle, and its tip shows it whole.
    const ProfileTreeView *tree = profileList->view;
    const int treeWidth = WidgetFit::widthForColumn(tree, 0);
    const QRect screen = this->screen()->availableGeometry();
    // The frame that the window manager adds counts against the screen's width too.
    const QMargins frame = StoredGeometry::expectedFrameMargins(*this);
    // What surrounds the tree keeps its hinted width and the tree gets its column's: with hints of
    // 600 for the dialog and 250 for the tree, a column of 400 asks for 750.
    const int wanted = std::min(sizeHint().width() - tree->sizeHint().width() + treeWidth,
                                screen.width() - frame.left() - frame.right());
    if (wanted <= width())
        return;
    resize(wanted, height());
    // pos() is the corner of the frame while size() leaves the frame out, so the margins are added
    // before the rectangle is fitted to the screen.
    move(StoredGeometry::fittedFrame(QRect(pos(), size().grownBy(frame)), screen).topLeft());
}

RepairPro::~RepairPro() = default;

QString RepairPro::projectCatalogPath() const
{
    return profileList->view->model->itemText(TreeProfileModel::CatalogRow, 0);
}

QList<RepairPro::TaskCatalogs> RepairPro::taskCatalogs() const
{
    const TreeProfileModel *model = profileList->view->model;
    const int tasksRow = TreeProfileModel::TasksRow;
    const QModelIndex tasks = model->index(tasksRow, 0);
    QList<TaskCatalogs> list;
    for (int i = 0; i < model->rowCount(tasks); ++i) {
        const QString name = model->itemText(tasksRow, i);
        const TaskRow *task = TaskTable::find(name);
        if (!task || task->inputs == TaskInputs::None)
            continue;
        // A compare task's second row shows its mode, not a catalog.
        const int rows = task->inputs == TaskInputs::CompareReference
            ? 1
            : model->rowCount(model->index(i, 0, tasks));
        QStringList paths;
        for (int j = 0; j < rows; ++j)
            paths << model->itemText(tasksRow, i, j);
        // One entry per row of the tree, so a task listed twice appears twice.
        list.append({task, name, paths});
    }
    return list;
}

bool RepairPro::checkCatalogs()
{
    const QStringList missing = ProjectContext::missingInputs();
    // Keeps only the paths still in the missing list, one indented line each; the result is empty
    // when none is. Of a merge with a.cat and b.cat where b.cat is missing, only b.cat is listed
    // under the task's name.
    const auto missingLines = [&missing](const QStringList &paths) {
        QString lines;
        for (const QString &path : paths) {
            if (missing.contains(path))
                lines += pathIndent + path + QLatin1Char('\n');
        }
        return lines;
    };

    QString found;
    const QString catalogLine = missingLines({projectCatalogPath()});
    if (!catalogLine.isEmpty())
        found += tr("Input project catalog:\n") + catalogLine;
    for (const TaskCatalogs &task : taskCatalogs()) {
        const QString lines = missingLines(task.paths);
        if (!lines.isEmpty())
            found += task.name + QLatin1String(":\n") + lines;
    }
    if (found.isEmpty())
        return true;
    Prompt::critical(nullptr, QString(), tr("Can't find following catalogs:\n") + found);
    return false;
}

void RepairPro::applyChanges()
{
    if (!project || !project->projectCatalog)
        return;
    project->projectCatalog->setValue(projectCatalogPath());
    // Every path is written back, changed or not; of a task listed twice the later row wins.
    for (const TaskCatalogs &task : taskCatalogs()) {
        switch (task.task->inputs) {
        case TaskInputs::MergeAddIns:
            project->mergeAddInList->setList(task.paths);
            break;
        case TaskInputs::SubstituteAddIns:
            project->substituteAddInList->setList(task.paths);
            break;
        case TaskInputs::CompareReference:
            // taskCatalogs() gives a compare task exactly one path.
            project->compareReference->setValue(task.paths.value(0));
            break;
        case TaskInputs::None:
            break;
        }
    }
}

void RepairPro::accept()
{
    profileList->selectRoot();
    if (!checkCatalogs())
        return;
    applyChanges();
    // QDialog::accept() hides the dialog without a close event, so closeEvent() does not keep the
    // geometry on this way out.
    keepGeometry();
    QDialog::accept();
}

void RepairPro::btnHelp()
{
    // The repair belongs to working with projects, which the wizard's page of the manual
    // describes.
    openHelpWindow(this, helpProjectWizardPage());
}

void RepairPro::reject() { }

// QDialog's own closeEvent() calls reject() and ignores the event if the dialog is still visible.
// With the empty reject() above, the dialog could then never be closed, so the result is set and
// the event accepted here.
void RepairPro::closeEvent(QCloseEvent *event)
{
    keepGeometry();
    setResult(QDialog::Rejected);
    event->accept();
}

void RepairPro::keepGeometry() const
{
    // The constructor does not store its window, so the geometry goes to the current instance;
    // without one nothing is kept.
    if (MainWindow *window = MainWindow::instance) {
        window->repairProjectPos = pos();
        window->repairProjectSize = size();
    }
}
