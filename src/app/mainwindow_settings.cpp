// Main window: the settings store, the dialog geometries, the remembered folders and the
// recent-file lists.

#include "mainwindow.h"

#include "filenames.h"

#include <QFileInfo>

void MainWindow::readSettings() { }

void MainWindow::writeSettings() { }

void MainWindow::updateRecentFileActions() { }

void MainWindow::updateRecentProjectFileActions() { }

QString MainWindow::directoryOf(const QString &path) const
{
    if (path.isEmpty())
        return QString();
    return QFileInfo(path).absolutePath();
}

QString MainWindow::strippedName(const QString &path) const
{
    return ::strippedName(path);
}
