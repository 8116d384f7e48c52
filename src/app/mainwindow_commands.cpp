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
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QTimerEvent>

#include <qwt_global.h>

void MainWindow::connectCatalogTableActions()
{
    // Find record, Save and Cancel view segment changes are the catalog table's own commands;
    // the commands that need an open catalog follow the table's attach and close.
    CatTable *table = viewCatalog->table;
    connect(findRecordAct, &QAction::triggered, table, &CatTable::viewfind);
    connect(saveSegmentAct, &QAction::triggered, table, &CatTable::buttonSaveArea);
    connect(cancelSegmentAct, &QAction::triggered, table, &CatTable::buttonCancelArea);
    connect(table, &CatTable::catalogOpenChanged, this, &MainWindow::setOpenCatalogActionsEnabled);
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

void MainWindow::setFontPointSize(int pointSize)
{
    QFont windowFont = font();
    windowFont.setPointSize(pointSize);
    setFont(windowFont);
    viewCatalog->applyFont();
}

void MainWindow::zoomin()
{
    const int pointSize = font().pointSize();
    if (pointSize < largestFontPointSize)
        setFontPointSize(pointSize + 1);
}

void MainWindow::zoomout()
{
    const int pointSize = font().pointSize();
    if (pointSize > smallestZoomPointSize)
        setFontPointSize(pointSize - 1);
}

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
bool MainWindow::startToolCommand(const QString &taskName)
{
    if (!catalogOpen())
        return false;
    showActionStatus(taskName);
    return true;
}

void MainWindow::showActionStatus(const QString &operation)
{
    showActionStatus(tr(" Tools "), operation);
}

void MainWindow::showActionStatus(const QString &mode, const QString &operation)
{
    saveStatus();
    modeLabel->setText(mode);
    stateLabel->setText(tr(" Action: "));
    operationLabel->setText(operation);
}

// Each Tools command opens its task through the catalog table's launcher.
void MainWindow::magnitude()
{
    if (startToolCommand(listTaskName(ListTask::ConvertMagnitudes)))
        viewCatalog->table->openMagnitudeTool();
}

void MainWindow::duplicate()
{
    if (startToolCommand(listTaskName(ListTask::RemoveDuplicates)))
        viewCatalog->table->openDuplicateTool();
}

void MainWindow::sample()
{
    if (startToolCommand(listTaskName(ListTask::SelectSubcatalog)))
        viewCatalog->table->openSampleTool();
}

void MainWindow::merge()
{
    if (startToolCommand(listTaskName(ListTask::MergeCatalogs)))
        viewCatalog->table->openMergeTool();
}

void MainWindow::add()
{
    if (startToolCommand(listTaskName(ListTask::SubstituteCatalogs)))
        viewCatalog->table->openSubstituteTool();
}

void MainWindow::comp()
{
    if (startToolCommand(taskNameCompare()))
        viewCatalog->table->openCompareTool();
}

void MainWindow::checkerror()
{
    if (startToolCommand(taskNameRange()))
        viewCatalog->table->openRangeCheckTool();
}

void MainWindow::checksort()
{
    if (CatTable *table = openCatalogTable())
        table->saveAndCheckOrder();
}
void MainWindow::sort()
{
    if (CatTable *table = openCatalogTable())
        table->saveAndSort();
}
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
void MainWindow::mainHelpSlot()
{
    helpWindow = openHelpWindow(this, helpContentsPage());
}
namespace {

// An About box: no parent, no standard icon, the program's window icon and a picture of
// at most the given size.
void showAbout(const QString &title, const QString &text, const QString &picture,
               const QSize &pictureBound)
{
    Prompt::Message box;
    box.title = title;
    box.text = text;
    box.iconPixmap = QPixmap(picture).scaled(pictureBound, Qt::KeepAspectRatio,
                                             Qt::SmoothTransformation);
    box.windowIcon = QIcon(QStringLiteral(":/images/icon.png"));
    Prompt::current().message(box);
}

} // namespace

void MainWindow::about()
{
    showAbout(tr("About Tremlist program"),
              tr("<h2>Tremlist version 1.2.4</h2>"
                 "<p>Copyright &copy; the Tremlist developers."
                 "<p><b>Tremlist</b> is an application that combines editing, search and "
                 "analysiing of earthquake catalogs."
                 "<p><b>Tremlist</b> provides single-source portability across <b>Linux</b>, "
                 "<b>Unix</b>, <b>Mac OS X</b> and <b>Windows</b> "),
              QStringLiteral(":/images/iconLogo.png"), QSize(90, 150));
}

void MainWindow::aboutQwt()
{
    showAbout(tr("About Qwt"),
              tr("<h2>About Qwt</h2><p>Qwt version is %1 <p><b>Qwt</b> is <b>Qt</b> windows for "
                 "technical applications.<p><b>Qwt library</b>contains GUI Components and "
                 "utility classes, which are primarily useful for programs with a technical "
                 "background (2D plots, histograms and etc.).<p><b>Qwt</b> provides "
                 "single-source portability across <b>Linux</b> , <b>Unix</b> , <b>Windows</b>  "
                 "and <b>Macintosh</b>.")
                  .arg(QLatin1String(QWT_VERSION_STR)),
              QStringLiteral(":/images/qwtwidget.png"), QSize(60, 60));
}

void MainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timerId) {
        QMainWindow::timerEvent(event);
        return;
    }
    updateUndoRedoActions();
}

void MainWindow::updateUndoRedoActions()
{
    // Undo and Redo follow the catalog table's edit history, catalog open or not; while a
    // project runs they stay off with every other action.
    const CatTable *table = viewCatalog ? viewCatalog->table : nullptr;
    const int position = table ? table->historyPosition : -1;
    const int commands = table ? table->editHistory.size() : 0;
    setActionEnabled(undoAct, position >= 0);
    setActionEnabled(redoAct, position + 1 != commands);
}
