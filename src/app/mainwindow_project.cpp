// Main window: the project file commands.

#include "mainwindow.h"

#include <QAction>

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
    return false;
}

bool MainWindow::saveAsProfile()
{
    return false;
}

void MainWindow::setCurrentProjectFile(const QString &fileName)
{
    curProjectFile = fileName;
    projectModified = false;
    // A named project also titles the project panel and goes to the top of the
    // recent-project list.
}

void MainWindow::saveProjectFile(const QString &fileName)
{
    Q_UNUSED(fileName);
}

bool MainWindow::maybeSaveProject()
{
    return true;
}

void MainWindow::setProjectActionsEnabled(bool enabled)
{
    for (QAction *action : qAsConst(projectActions))
        action->setEnabled(enabled);
}

void MainWindow::resetProject() { }

void MainWindow::loadProject(const QString &fileName)
{
    Q_UNUSED(fileName);
}

bool MainWindow::collectMissingProjectInputs()
{
    return true;
}
