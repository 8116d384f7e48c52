// The substitute dialog's run: the work copies, each add-in brought into the catalog in
// progress, the protocol, and putting the result in place of the working catalog (OK, or
// the project run).

#include "appendimpl.h"

#include "catalogchoice.h"
#include "catalogio.h"
#include "catalogsubstitution.h"
#include "cattable.h"
#include "dictionary.h"
#include "overridecursor.h"
#include "workfolder.h"

#include <QFileInfo>
#include <QTextEdit>

void AppendImpl::Feedback::restoreCursor()
{
    if (dialog->runCursor)
        dialog->runCursor->restore();
}

void AppendImpl::start()
{
    runTask();
}

bool AppendImpl::runTask()
{
    // Embedded in the wizard the dialog has no catalog to run on.
    if (!owner || refuseEmptyList())
        return false;
    describeParameters();
    if (taskMode != TaskMode::ProjectRun && !askToExecute())
        return false;
    // No events are processed until the run ends.
    repaint();
    WaitCursor cursor;
    runCursor = &cursor;
    // The catalog in progress is about to change: OK waits for the complete result.
    resultReady = false;
    buttonOk->setEnabled(false);
    const bool completed = makeWorkCopies() && substituteAll();
    runCursor = nullptr;
    if (!completed)
        return false;
    resultReady = true;
    buttonOk->setEnabled(true);
    cursor.restore();
    completeRun();
    return true;
}

bool AppendImpl::makeWorkCopies()
{
    if (notRun) {
        // The open catalog as it is now: every later run starts again from this copy.
        initialCopyPath = WorkFolder::filePath(tempMergeBinFileName());
        if (!owner->saveCatalogAs(initialCopyPath))
            return false;
        progressCatalogPath = WorkFolder::filePath(secondBinFileName());
        if (!owner->saveCatalogAs(progressCatalogPath))
            return false;
    } else if (!CatalogIO().copyCatalogFile(initialCopyPath, progressCatalogPath)) {
        return false;
    }
    notRun = false;
    storeParameters();
    return true;
}

bool AppendImpl::substituteAll()
{
    const CatalogIO io;
    writeCorrections(taskBeginMarker() + taskName() + QStringLiteral(" ***\n"));
    for (const QString &path : qAsConst(addInFiles)) {
        // The catalog in progress before this add-in comes in.
        const QString line = QStringLiteral("\nCatalog in process Catalog in process ")
            + io.catalogSummaryShort(progressCatalogPath);
        addInPath = path;
        writeCorrections(line);
        substituteText.clear();
        if (!substitute())
            return false;
        writeCorrections(substituteText + QLatin1Char('\n'));
    }
    return true;
}

bool AppendImpl::substitute()
{
    Feedback feedback(this);
    return CatalogSubstitution(feedback).substitute(progressCatalogPath, addInPath, substituteText);
}

void AppendImpl::completeRun()
{
    showResult();
    writeProtocol(description);
    // The result is the catalog in progress; the working catalog is as it was.
    const QString output = QStringLiteral("\nOutput catalog ")
        + CatalogIO().catalogSummaryShort(progressCatalogPath);
    const QString end = endLine(QStringLiteral("\n"));
    writeProtocol(output);
    writeProtocol(end);
    writeCorrections(output);
    writeCorrections(end);
}

void AppendImpl::showResult()
{
    CatalogChoice::CatalogEnds ends;
    if (!CatalogChoice::readCatalogEnds(progressCatalogPath, ends))
        return;
    textLabel->setText(QStringLiteral("Result: Time: ( %1 ) - ( %2 ) Records: %3")
                           .arg(ends.first, ends.last, ends.records));
    textLabel->repaint();
}

bool AppendImpl::installResult()
{
    const bool installed = owner->installCatalog(progressCatalogPath);
    // A result that did not take the working catalog's place may still be there to try again.
    resultReady = !installed && QFileInfo::exists(progressCatalogPath);
    buttonOk->setEnabled(resultReady);
    return installed;
}

void AppendImpl::accept()
{
    if (!owner || !resultReady)
        return;
    storeParameters();
    if (!installResult())
        return;
    finishAccept(true, correctionPane);
}

bool AppendImpl::runInProject()
{
    writeCountNotes();
    if (!runTask() || !installResult())
        return false;
    done(QDialog::Accepted);
    return true;
}
