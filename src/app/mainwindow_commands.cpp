// Main window: the view, edit, tool, options and help commands, and the timer that keeps
// Undo and Redo in step with the catalog table's edit history.

#include "mainwindow.h"

#include "cattable.h"
#include "dictionary.h"
#include "helpopener.h"
#include "histogramcontrol.h"
#include "histogramsettings.h"
#include "prompt.h"
#include "storedgeometry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QStatusBar>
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
    connect(table, &CatTable::workingCatalogLost, this, &MainWindow::forgetLostCatalog);
    connect(table, &CatTable::toolRefused, this, &MainWindow::showToolRefusal);
    connect(table, &CatTable::checkStateChanged, this, &MainWindow::followCheckState);
}

void MainWindow::runTableCommand(void (CatTable::*command)())
{
    if (!catalogReadable())
        return;
    CatTable *table = viewCatalog->table;
    (table->*command)();
}

void MainWindow::cut()
{
    runTableCommand(&CatTable::cutCells);
}

void MainWindow::copy()
{
    runTableCommand(&CatTable::copyCells);
}

void MainWindow::paste()
{
    runTableCommand(&CatTable::pasteCells);
}

void MainWindow::del()
{
    runTableCommand(&CatTable::deleteCells);
}

void MainWindow::insert()
{
    runTableCommand(&CatTable::insertRecordRow);
}

void MainWindow::undo()
{
    runTableCommand(&CatTable::undoEdit);
}

void MainWindow::redo()
{
    runTableCommand(&CatTable::redoEdit);
}

void MainWindow::selectAll()
{
    runTableCommand(&CatTable::selectAll);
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
    if (!catalogReadable())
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
    if (!catalogReadable())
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
void MainWindow::launchTool(const QString &taskName, void (CatTable::*launch)())
{
    if (!startToolCommand(taskName))
        return;
    CatTable *table = viewCatalog->table;
    (table->*launch)();
}

void MainWindow::showToolRefusal(const QString &reason)
{
    const QString command = operationLabel->text().trimmed();
    restoreStatus();
    // A message box's text may run over lines; the status bar has one.
    const QString said = reason.section(QLatin1Char('\n'), 0, 0);
    statusBar()->showMessage(said.isEmpty() ? tr("%1 canceled").arg(command)
                                            : tr("%1 refused: %2").arg(command, said),
                             statusMessageTimeout);
}

void MainWindow::magnitude()
{
    launchTool(listTaskName(ListTask::ConvertMagnitudes), &CatTable::openMagnitudeTool);
}

void MainWindow::duplicate()
{
    launchTool(listTaskName(ListTask::RemoveDuplicates), &CatTable::openDuplicateTool);
}

void MainWindow::sample()
{
    launchTool(listTaskName(ListTask::SelectSubcatalog), &CatTable::openSampleTool);
}

void MainWindow::merge()
{
    launchTool(listTaskName(ListTask::MergeCatalogs), &CatTable::openMergeTool);
}

void MainWindow::add()
{
    launchTool(listTaskName(ListTask::SubstituteCatalogs), &CatTable::openSubstituteTool);
}

void MainWindow::comp()
{
    launchTool(taskNameCompare(), &CatTable::openCompareTool);
}

void MainWindow::checkerror()
{
    launchTool(taskNameRange(), &CatTable::openRangeCheckTool);
}

void MainWindow::checksort()
{
    runTableCommand(&CatTable::saveAndCheckOrder);
}
void MainWindow::sort()
{
    runTableCommand(&CatTable::saveAndSort);
}
void MainWindow::drawHist()
{
    if (!catalogReadable())
        return;
    HistogramSettings dialog(appSettings, this, curFile);
    // The catalog could not be read whole: the read error has been shown, and no histogram
    // of a part of it is.
    if (!dialog.control->catalogScanned)
        return;
    placeHistogramWindow(dialog);
    Prompt::runDialog(&dialog);
    // Kept however the dialog ended.
    drawHistogramPos = dialog.pos();
    drawHistogramSize = dialog.geometry().size();
    splitterPlotState = dialog.splitter->saveState();
}
void MainWindow::placeHistogramWindow(HistogramSettings &dialog) const
{
    StoredGeometry{drawHistogramPos, drawHistogramSize}.applyTo(dialog);
    if (!StoredGeometry::restoreSplitter(*dialog.splitter, splitterPlotState)) {
        // Nothing (usable) stored: the panel at its working width (or the least its form
        // takes), the plots take the rest of the window as it will open.
        dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()));
        dialog.gridLayout->activate();
        const int rest = dialog.splitter->width() - histogramPanelWidth;
        dialog.splitter->setSizes({histogramPanelWidth, qMax(1, rest)});
    }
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
