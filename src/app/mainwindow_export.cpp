// Main window: the catalog export commands.

#include "mainwindow.h"

bool MainWindow::exportSlot()
{
    return false;
}

bool MainWindow::exportStandardFormat(const QByteArray &formatTitle)
{
    Q_UNUSED(formatTitle);
    return false;
}

void MainWindow::exportUserDefined() { }
