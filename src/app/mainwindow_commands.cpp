// Main window: the view, edit, tool, options and help commands, and the timer that keeps
// Undo and Redo in step with the catalog table's edit history.

#include "mainwindow.h"

#include "cattable.h"
#include "dictionary.h"
#include "helpopener.h"
#include "histogramsettings.h"
#include "prompt.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QGridLayout>
#include <QSplitter>
#include <QTimerEvent>

void MainWindow::connectCatalogTableActions()
{
    // Find record, Save and Cancel view segment changes are the catalog table's own commands.
    CatTable *table = viewCatalog->table;
    connect(findRecordAct, &QAction::triggered, table, &CatTable::viewfind);
    connect(saveSegmentAct, &QAction::triggered, table, &CatTable::buttonSaveArea);
    connect(cancelSegmentAct, &QAction::triggered, table, &CatTable::buttonCancelArea);
}

CatTable *MainWindow::openCatalogTable() const
{
    return catalogOpen() ? viewCatalog->table : nullptr;
}

void MainWindow::cut()
{
    if (CatTable *table = openCatalogTable())
        table->cutCells();
}

void MainWindow::copy()
{
    if (CatTable *table = openCatalogTable())
        table->copyCells();
}

void MainWindow::paste()
{
    if (CatTable *table = openCatalogTable())
        table->pasteCells();
}

void MainWindow::del()
{
    if (CatTable *table = openCatalogTable())
        table->deleteCells();
}

void MainWindow::insert()
{
    if (CatTable *table = openCatalogTable())
        table->insertRecordRow();
}

void MainWindow::undo()
{
    if (CatTable *table = openCatalogTable())
        table->undoEdit();
}

void MainWindow::redo()
{
    if (CatTable *table = openCatalogTable())
        table->redoEdit();
}

void MainWindow::selectAll()
{
    if (CatTable *table = openCatalogTable())
        table->selectAll();
}

void MainWindow::zoomin() { }
void MainWindow::zoomout() { }
void MainWindow::viewinfo()
{
    if (!catalogOpen())
        return;
    const QString text = viewCatalog->table->catalogInfo();
    if (text.isEmpty())
        return;
    Prompt::information(this, appTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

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
void MainWindow::checksort()
{
    if (CatTable *table = openCatalogTable())
        table->saveAndCheckOrder();
}
void MainWindow::sort() { }
void MainWindow::drawHist()
{
    if (!catalogOpen())
        return;
    HistogramSettings dialog(appSettings, this, curFile);
    dialog.resize(drawHistogramSize);
    dialog.move(drawHistogramPos);
    if (!dialog.splitter->restoreState(splitterPlotState)) {
        // Nothing stored yet: the panel at its working width (or the least its form takes),
        // the plots take the rest of the window as it will open.
        dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
        dialog.gridLayout->activate();
        const int rest = dialog.splitter->width() - histogramPanelWidth;
        dialog.splitter->setSizes({histogramPanelWidth, qMax(1, rest)});
    }
    Prompt::runDialog(&dialog);
    // Kept however the dialog ended.
    drawHistogramPos = dialog.pos();
    drawHistogramSize = dialog.geometry().size();
    splitterPlotState = dialog.splitter->saveState();
}
void MainWindow::buildProfile() { }
void MainWindow::viewbuf() { }
void MainWindow::errbuf() { }
void MainWindow::correctline() { }
void MainWindow::settingsParameters() { }
void MainWindow::mainHelpSlot()
{
    helpWindow = openHelpWindow(this, helpContentsPage());
}
void MainWindow::about() { }
void MainWindow::aboutQwt() { }

void MainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId) {
        QMainWindow::timerEvent(event);
        return;
    }
    // Undo and Redo follow the catalog table's edit history, catalog open or not.
    const CatTable *table = viewCatalog ? viewCatalog->table : nullptr;
    const int position = table ? table->historyPosition : -1;
    const int commands = table ? table->editHistory.size() : 0;
    undoAct->setEnabled(position >= 0);
    redoAct->setEnabled(position + 1 != commands);
}
