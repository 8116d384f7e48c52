// Main window: the view, edit, tool, options and help commands, and the timer that keeps
// Undo and Redo in step with the catalog table's edit history.

#include "mainwindow.h"

#include <QTimerEvent>

void MainWindow::connectCatalogTableActions()
{
    // Find record, Save and Cancel view segment changes are the catalog table's own
    // commands; they are connected to it once the table exists.
}

void MainWindow::cut() { }
void MainWindow::copy() { }
void MainWindow::paste() { }
void MainWindow::del() { }
void MainWindow::insert() { }
void MainWindow::undo() { }
void MainWindow::redo() { }
void MainWindow::selectAll() { }
void MainWindow::zoomin() { }
void MainWindow::zoomout() { }
void MainWindow::viewinfo() { }
void MainWindow::viewfind() { }
void MainWindow::viewsave() { }
void MainWindow::viewcancel() { }
void MainWindow::checkerror() { }
void MainWindow::duplicate() { }
void MainWindow::magnitude() { }
void MainWindow::sample() { }
void MainWindow::merge() { }
void MainWindow::add() { }
void MainWindow::comp() { }
void MainWindow::checksort() { }
void MainWindow::sort() { }
void MainWindow::drawHist() { }
void MainWindow::buildProfile() { }
void MainWindow::viewbuf() { }
void MainWindow::errbuf() { }
void MainWindow::correctline() { }
void MainWindow::settingsParameters() { }
void MainWindow::mainHelpSlot() { }
void MainWindow::about() { }
void MainWindow::aboutQwt() { }

void MainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId)
        QMainWindow::timerEvent(event);
}
