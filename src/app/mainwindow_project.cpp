// Main window: the project file commands.

#include "mainwindow.h"

#include "bottomwindow.h"
#include "cattable.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "keptprotocol.h"
#include "messagetab.h"
#include "overridecursor.h"
#include "profileimpl.h"
#include "profilelist.h"
#include "projectactionpage.h"
#include "projectparameters.h"
#include "projectsnapshot.h"
#include "prompt.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "prowizard.h"
#include "repairpro.h"
#include "storedgeometry.h"
#include "tasktable.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include <memory>

namespace {

// The Project Wizard's modes.
constexpr int newProjectMode = 0;
constexpr int editProjectMode = 1;

// A project that starts from the catalog path: its value and the copies the wizard's
// Reset and Default return to. The saved copy stays as it is, so the path counts as a
// change of the project.
void startFromCatalog(ProjectParameters &project, const QString &path)
{
    PropertyValue *catalog = project.projectCatalog;
    catalog->setValue(path);
    catalog->initialValue = path;
    catalog->defaultValue = path;
}

} // namespace

void MainWindow::newProfile()
{
    if (maybeSaveWork())
        defineProject(newProjectMode);
}

void MainWindow::openProfile()
{
    if (!maybeSaveWork())
        return;
    const QString name = Prompt::openFileName(this, tr("Open an existing project file"),
                                              openUserProjectDirectory, projectFilter);
    if (name.isEmpty())
        return;
    openUserProjectDirectory = QDir::toNativeSeparators(directoryOf(name));
    if (loadProject(name))
        showProjectStatus();
}

void MainWindow::openRecentProjectFile()
{
    if (!maybeSaveWork())
        return;
    const QString name = recentActionFile();
    if (!name.isEmpty() && loadProject(name))
        showProjectStatus();
}

void MainWindow::editProfile()
{
    // The project itself stays current, edited; but its catalog is opened anew and the
    // protocol rewritten.
    if (maybeSaveCatalogWork())
        defineProject(editProjectMode);
}

void MainWindow::defineProject(int mode)
{
    // The wizard edits the current project in place (its definition page even when the
    // other project is chosen); a cancelled wizard gives every value back.
    const ProjectSnapshot before(*projectParameters);
    // Declared before the wizard runs, so that it outlives the wizard's pages on it.
    auto candidate = std::make_unique<ProjectParameters>();
    startFromCatalog(*candidate, curFile);
    if (mode == newProjectMode) {
        startFromCatalog(*projectParameters, curFile);
    } else {
        PropertyValue *catalog = projectParameters->projectCatalog;
        catalog->defaultValue = catalog->value;
    }
    bool defaultChosen = false;
    if (!runProjectWizard(candidate.get(), mode, &defaultChosen)) {
        before.restore(*projectParameters);
        restoreStatus();
        return;
    }
    if (defaultChosen)
        replaceProjectParameters(candidate.release());
    takeDefinedProject();
}

bool MainWindow::runProjectWizard(ProjectParameters *defaultProject, int mode,
                                  bool *defaultChosen)
{
    ProWizard wizard(this, defaultProject, projectParameters, mode);
    StoredGeometry{projectWizardPos, projectWizardSize}.applyTo(wizard);
    showActionStatus(tr(" Project "),
                     mode == newProjectMode ? tr("Create new project") : tr("Edit project"));
    const bool accepted = Prompt::runDialog(&wizard) == QDialog::Accepted;
    // Only New project keeps where the user left the wizard, whatever became of the project.
    if (mode == newProjectMode) {
        projectWizardPos = wizard.pos();
        projectWizardSize = wizard.size();
    }
    *defaultChosen = wizard.actionPage->profile->radioButtonDefault->isChecked();
    return accepted;
}

void MainWindow::takeDefinedProject()
{
    // A defined project has no file yet, also after Edit: Save project asks for a name
    // and never writes into the file the project was loaded from.
    setCurrentProjectFile(QString());
    profileList->showProject(projectParameters, tr("unnamed"));
    if (!loadCatalogFile(projectParameters->projectCatalog->value)
        || !copyToProjectStartCatalog()) {
        // The definition stays current so that it can be saved or edited; the project start
        // catalog holds another catalog, so the project cannot run.
        projectStartCatalogStale = true;
        projectModified = true;
        setProjectActionsEnabled(true);
        restoreStatus();
        return;
    }
    setProjectActionsEnabled(true);
    projectModified = projectParameters->updateModified();
    // The wizard has written the project's definition there.
    bottomWindow->messageTab->ensureCursorVisible();
    showProjectStatus();
}

bool MainWindow::closeProfile()
{
    closeFile();
    return true;
}

bool MainWindow::saveProfile()
{
    if (curProjectFile.isEmpty())
        return saveAsProfile();
    return saveProjectFile(curProjectFile);
}

bool MainWindow::saveAsProfile()
{
    return saveUnderNewName(tr("Save the Project file under a new name"),
                            saveUserProjectDirectory, projectFilter, projectFileExtension(),
                            &MainWindow::saveProjectFile);
}

void MainWindow::setCurrentProjectFile(const QString &fileName)
{
    curProjectFile = fileName;
    projectModified = false;
    if (fileName.isEmpty())
        return;
    showProjectTitle(strippedName(fileName));
    addRecentProjectFile(fileName);
}

bool MainWindow::saveProjectFile(const QString &fileName)
{
    WaitCursor waitCursor;
    // The save writes a temporary file and renames it over the old one only when it is
    // complete, so a failure leaves the old file as it was.
    if (!projectParameters->save(fileName)) {
        waitCursor.restore();
        statusBar()->showMessage(tr("Saving Project file canceled"), statusMessageTimeout);
        return false;
    }
    setCurrentProjectFile(fileName);
    noteSaved(fileName);
    statusBar()->showMessage(tr("Project file saved"), statusMessageTimeout);
    return true;
}

bool MainWindow::maybeSaveProject()
{
    if (!projectModified)
        return true;
    return askToSave(tr("The project has been modified.\nDo you want to save your changes?"),
                     &MainWindow::saveProfile);
}

void MainWindow::setProjectActionsEnabled(bool enabled)
{
    for (QAction *action : qAsConst(projectActions))
        setActionEnabled(action, enabled);
    // A run starts from the project start catalog.
    if (projectStartCatalogStale)
        setActionEnabled(executeProjectAct, false);
}

void MainWindow::resetProject()
{
    replaceProjectParameters(new ProjectParameters);
    clearTaskState();
}

void MainWindow::clearTaskState()
{
    bottomWindow->showErrors();
    bottomWindow->messageTab->clear();
    bottomWindow->correctionTab->clear();
    setProjectActionsEnabled(false);
    showToolsStatus();
    operationLabel->clear();
}

bool MainWindow::loadProject(const QString &fileName)
{
    auto *loaded = new ProjectParameters(fileName);
    if (!loaded->valid) {
        // The load has shown why; the set holds nothing.
        delete loaded;
        return false;
    }
    // The loaded project is current while it is checked, repaired and saved, so that the
    // repair and its Save As work on it.
    const KeptProject kept = keepProjectFor(loaded);
    QString name = fileName;
    if ((!collectMissingProjectInputs() && !repairLoadedProject(fileName, name))
        || !openProjectCatalog()) {
        returnToProject(kept);
        return false;
    }
    delete kept.project;
    if (name.isEmpty()) {
        curProjectFile.clear();
        projectModified = true;
    } else {
        setCurrentProjectFile(name);
    }
    profileList->showProject(projectParameters,
                             name.isEmpty() ? tr("unnamed") : strippedName(name));
    bottomWindow->showErrors();
    setProjectActionsEnabled(true);
    reportUnknownTasks(fileName);
    return true;
}

void MainWindow::reportUnknownTasks(const QString &fileName)
{
    const QString unknown = TaskTable::unknownNames(projectParameters->projectAction->items);
    if (!unknown.isEmpty())
        Prompt::warning(this, appTitle(),
                        projectUnknownTasksLoaded().arg(strippedName(fileName), unknown));
}

bool MainWindow::repairLoadedProject(const QString &fileName, QString &name)
{
    const QMessageBox::StandardButton tryRepair = Prompt::warning(
        this, appTitle(),
        tr("Project '%1' : Some input files do not exist. Try fixing the problem?")
            .arg(strippedName(fileName)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
    if (tryRepair != QMessageBox::Yes)
        return false;
    RepairPro repair(this, projectParameters, fileName);
    if (Prompt::runDialog(&repair) != QDialog::Accepted)
        return false;
    const QMessageBox::StandardButton save = Prompt::warning(
        this, appTitle(),
        tr("Project file %1 was repaired.\n Do you want to save it?").arg(strippedName(fileName)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
    // Save As names the project after the file it wrote; without one the project is unnamed.
    name = save == QMessageBox::Yes && saveAsProfile() ? curProjectFile : QString();
    return true;
}

bool MainWindow::openProjectCatalog()
{
    KeptProtocol protocol;
    // The protocol belongs to the catalog it replaces; it goes only once that catalog has
    // gone from the working catalog.
    if (!loadCatalogFile(projectParameters->projectCatalog->value, [this, &protocol] {
            protocol.keep(*bottomWindow);
            bottomWindow->clearAll();
        }))
        return false;
    if (copyToProjectStartCatalog())
        return true;
    protocol.restore(*bottomWindow);
    return false;
}

bool MainWindow::copyToProjectStartCatalog()
{
    WaitCursor waitCursor;
    if (!viewCatalog->table->saveCatalogAs(projectBinPath))
        return false;
    projectStartCatalogStale = false;
    return true;
}

bool MainWindow::collectMissingProjectInputs()
{
    missingInputs.clear();
    const auto collect = [this](const QStringList &paths) {
        for (const QString &path : paths) {
            if (!QFileInfo::exists(path))
                missingInputs << path;
        }
    };
    collect({projectParameters->projectCatalog->value});
    for (const QString &task : qAsConst(projectParameters->projectAction->items)) {
        if (const TaskRow *row = TaskTable::find(task))
            collect(TaskTable::inputCatalogs(*projectParameters, row->inputs));
    }
    return missingInputs.isEmpty();
}

MainWindow::KeptProject MainWindow::keepProjectFor(ProjectParameters *next)
{
    KeptProject kept;
    kept.fileName = curProjectFile;
    kept.modified = projectModified;
    kept.panelTitle = shownProjectTitle();
    kept.missingInputs = missingInputs;
    kept.project = exchangeProjectParameters(next);
    return kept;
}

void MainWindow::returnToProject(const KeptProject &kept)
{
    replaceProjectParameters(kept.project);
    curProjectFile = kept.fileName;
    projectModified = kept.modified;
    missingInputs = kept.missingInputs;
    // Only a project on show has a title to give back.
    showProjectTitle(kept.panelTitle);
}
