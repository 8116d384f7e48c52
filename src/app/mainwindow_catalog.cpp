// Main window: the catalog file commands, the window title and the close handling.

#include "mainwindow.h"

#include "bottomwindow.h"
#include "cattable.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QCloseEvent>

void MainWindow::newFile() { }

void MainWindow::open() { }

void MainWindow::openRecentFile() { }

bool MainWindow::closeFile()
{
    return true;
}

bool MainWindow::save()
{
    return false;
}

bool MainWindow::saveAs()
{
    return false;
}

bool MainWindow::saveAll()
{
    return true;
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    catalogModified = false;
    segmentModified = false;
    const QString shownName = fileName.isEmpty() ? tr("unnamed ") : strippedName(fileName);
    setWindowTitle(tr("%1 - %2").arg(shownName, appTitle()));
    // A named catalog also goes to the top of the recent-catalog list.
}

bool MainWindow::maybeSaveCatalog()
{
    return true;
}

bool MainWindow::loadCatalogFile(const QString &fileName)
{
    Q_UNUSED(fileName);
    return false;
}

void MainWindow::saveCatalogFile(const QString &fileName)
{
    Q_UNUSED(fileName);
}

void MainWindow::resetCatalogView(int mode)
{
    viewCatalog->table->setCatalog(projectParameters, appSettings, mode);
    bottomWindow->correctionTab->clear();
}

void MainWindow::setCatalogActionsEnabled(bool enabled)
{
    for (QAction *action : qAsConst(catalogActions))
        action->setEnabled(enabled);
}

void MainWindow::openFromCommandLine(const QString &fileName)
{
    Q_UNUSED(fileName);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
}
