#include "projectcontext.h"

#include "mainwindow.h"

namespace ProjectContext {

QStringList missingInputs()
{
    return MainWindow::instance ? MainWindow::instance->missingInputs : QStringList();
}

QString openUserFileDirectory()
{
    return MainWindow::instance ? MainWindow::instance->openUserFileDirectory : QString();
}

QString catalogFilter()
{
    return MainWindow::instance ? MainWindow::instance->catalogFilter : QString();
}

} // namespace ProjectContext
