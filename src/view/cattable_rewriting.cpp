// Rewriting the working catalog in time order (Sort by time, and the tasks that drop
// records from the time index), and copying it into a catalog file.

#include "cattable.h"

#include "catalogfilemessages.h"
#include "catalogio.h"
#include "mainwindow.h"
#include "overridecursor.h"
#include "prompt.h"
#include "timeorderwriter.h"
#include "workfolder.h"

#include <QFile>
#include <QStatusBar>

#include <cerrno>
#include <cstdio>
#include <memory>

bool CatTable::sortCatalog()
{
    if (!catalogStream)
        return false;
    WaitCursor waitCursor;
    catalogStream->unsetError();
    TimeOrderWriter writer(*catalogStream, WorkFolder::openBinPath());
    if (!writer.write(timeIndex)) {
        waitCursor.restore();
        showCriticalError(writer.message, writer.name);
        return false;
    }
    checkErrors.clear();
    waitCursor.restore();
    // Written in time order, also where record errors kept the order check from running.
    if (reopenReplacedCatalog())
        checkState.judgeOrder(true);
    return true;
}

void CatTable::saveAndSort()
{
    if (!maybeSaveSegment())
        return;
    // Record errors kept the order check from running: a catalog in order is not rewritten.
    if (!checkState.orderJudged() && catalogStream)
        judgeOrderQuietly();
    if (checkState.inOrder()) {
        // Nothing to rewrite; the command still answers.
        if (MainWindow *window = MainWindow::instance)
            window->statusBar()->showMessage(tr("Catalog is already sorted by time"),
                                             MainWindow::statusMessageTimeout);
        return;
    }
    showErrorsTab();
    if (sortCatalog() && MainWindow::instance)
        MainWindow::instance->catalogModified = true;
}

bool CatTable::saveCatalogAs(const QString &fileName)
{
    const CatalogIO io;
    if (catalogStream)
        return io.copyOpenCatalog(*catalogStream, fileName);
    // Unread: the copy reads the working catalog afresh, and reports where it still cannot.
    const std::unique_ptr<QFile> file = openWorkingCatalog(QIODevice::ReadOnly);
    return file && io.copyOpenCatalog(*file, fileName);
}

bool CatTable::installCatalog(const QString &resultPath)
{
    // The table lets go of the working catalog before it is replaced.
    if (catalogStream)
        catalogStream->close();
    const QString target = WorkFolder::openBinPath();
    const bool renamed = std::rename(QFile::encodeName(resultPath).constData(),
                                     QFile::encodeName(target).constData())
        == 0;
    if (!renamed)
        showCriticalError(CatalogFileMessage::writingError(),
                          CatalogFileMessage::withReason(target, qt_error_string(errno)));
    // Either way the table reads the working catalog again: the result, or the one kept.
    segmentSize = segmentSizeSetting();
    reopenReplacedCatalog();
    return renamed;
}

bool CatTable::reopenReplacedCatalog()
{
    // The stream still reads the file that was replaced.
    delete catalogStream;
    catalogStream = nullptr;
    return reloadCatalog();
}

void CatTable::dropCatalogStream()
{
    delete catalogStream;
    catalogStream = nullptr;
    timeIndex.clear();
    checkErrors.clear();
}

void CatTable::forgetWhatWasRead()
{
    // No task, sort or save may write a catalog read in part back.
    dropCatalogStream();
    recordsInFile = 0;
    checkState.forgetOrder();
    clearSegment();
}

void CatTable::loseCatalog()
{
    forgetWhatWasRead();
    closeCatalog();
    hideDialogs();
    if (MainWindow *window = MainWindow::instance)
        window->setCatalogActionsEnabled(false);
    emit workingCatalogLost();
}

void CatTable::keepUnreadCatalog()
{
    // The working catalog itself, with every change it holds, stays in the work folder for
    // Save, Save As and another reading.
    forgetWhatWasRead();
    recordCount = 0;
    catalogUnread = true;
    showEmptyRows();
    hideDialogs();
}
