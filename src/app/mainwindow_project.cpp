// Main window: the project file commands.

#include "mainwindow.h"

#include "bottomwindow.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "messagetab.h"
#include "overridecursor.h"
#include "projectparameters.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>

void MainWindow::newProfile() { }

void MainWindow::openProfile() { }

void MainWindow::openRecentProjectFile() { }

void MainWindow::editProfile() { }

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
        action->setEnabled(enabled);
    disableUnbuiltActions();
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

void MainWindow::loadProject(const QString &fileName)
{
    Q_UNUSED(fileName);
}

bool MainWindow::collectMissingProjectInputs()
{
    return true;
}
