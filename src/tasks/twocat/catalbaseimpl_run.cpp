// The merge and compare dialog's run: the work copies, the identification against each
// add-in or the reference catalog, the result writers, the protocol, and putting the
// result in place of the working catalog (OK, or the project run).

#include "catalbaseimpl.h"

#include "catalogio.h"
#include "cattable.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "overridecursor.h"
#include "pairresultwriter.h"
#include "prompt.h"
#include "workfolder.h"

#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace {

// The title of the warnings that a comparison's result is empty.
QString emptyResultTitle()
{
    return QStringLiteral("Task: Compare Catalogs");
}

QString modeName(int compareMode)
{
    static const char *const names[] = {"Intersection", "Difference", "Equivalence",
                                        "Nonequivalence"};
    // Modes 1 to 4 map to entries 0 to 3, so 2 gives "Difference". The clamp keeps other values
    // inside the table: 0 gives "Intersection" and 7 "Nonequivalence".
    return QString::fromLatin1(names[std::clamp(compareMode, 1, 4) - 1]);
}

} // namespace

// The dialog is the timer's context object, so a dialog destroyed within the 200 ms receives no
// call.
void CatalBaseImpl::Feedback::progressStarted(int maximum)
{
    dialog->progressBar->setRange(0, maximum);
    dialog->progressBar->setValue(0);
    // The bar is repainted once events are processed again.
    QTimer::singleShot(200, dialog, &CatalBaseImpl::TimeOutShot);
}

void CatalBaseImpl::Feedback::progressChanged(int value)
{
    dialog->setProgressValue(value);
}

void CatalBaseImpl::Feedback::statusChanged(const QString &text)
{
    dialog->textLabel->setText(text);
}

void CatalBaseImpl::Feedback::criticalError(const QString &message, const QString &name)
{
    // The wait cursor is lifted before the message opens, so that the user does not answer it
    // under a busy pointer. Outside a run runCursor is null and there is nothing to lift.
    if (dialog->runCursor)
        dialog->runCursor->restore();
    showCriticalError(message, name);
}

void CatalBaseImpl::Feedback::correctionsAdded(const QString &text)
{
    dialog->writeCorrections(text);
}

void CatalBaseImpl::setProgressValue(int value)
{
    progressBar->setValue(value);
}

void CatalBaseImpl::ProgressBarChanged(int value)
{
    // The bar's reset to 0 arrives here as well; skipping 0 and 1 keeps it from replacing the
    // status text that the label shows.
    if (value < 2)
        return;
    textLabel->setText(PairIdentification::progressText(secondCatalogPath, value));
    // No events are processed while the walk runs.
    textLabel->repaint();
}

void CatalBaseImpl::TimeOutShot()
{
    progressBar->repaint();
}

// Hands the dialog's settings to the identification and takes its results back. The paths are set
// at every call because a merge moves both of them on between add-ins.
bool CatalBaseImpl::identifyPairs()
{
    pairs.firstCatalogPath = progressPath;
    pairs.secondCatalogPath = secondCatalogPath;
    pairs.limits = {deltaTime, deltaLatitude, deltaLongitude, deltaDepth};
    // Only lent: the dialog keeps ownership, so the criterion must not be replaced while the
    // identification is using it.
    pairs.criterion = criterion.get();
    pairs.compareMode = compareMode;
    pairs.stopLimit = stopLimit;
    // On failure pairsFound and duplicatesText are not updated, which is why compareCatalogs and
    // mergeCatalogs reset them before the call.
    if (!pairs.identifyPairs())
        return false;
    pairsFound = pairs.pairsFound;
    duplicatesText = pairs.duplicatesText;
    return true;
}

// Common frame of the five writers below: each passes a function that makes one call on the writer
// and answers whether it worked.
template <class Write>
bool CatalBaseImpl::writeResult(Write write)
{
    PairResultWriter writer(pairs, firstCatalogPath);
    if (!write(writer))
        return false;
    // Moved on only after success, so that a failed write does not pass for the catalog in
    // progress. From the second add-in on, the first catalog is both the one read and the one
    // written.
    progressPath = firstCatalogPath;
    return true;
}

bool CatalBaseImpl::writeTwoCatalogResult(int writeMode)
{
    return writeResult(
        [writeMode](PairResultWriter &w) { return w.writeTwoCatalogResult(writeMode); });
}

bool CatalBaseImpl::writeIntersection()
{
    return writeResult([](PairResultWriter &w) { return w.writeIntersection(); });
}

bool CatalBaseImpl::writeDifference()
{
    return writeResult([](PairResultWriter &w) { return w.writeDifference(); });
}

bool CatalBaseImpl::writeEquivalence()
{
    return writeResult([](PairResultWriter &w) { return w.writeEquivalence(); });
}

bool CatalBaseImpl::writeNonequivalence()
{
    return writeResult([](PairResultWriter &w) { return w.writeNonequivalence(); });
}

void CatalBaseImpl::start()
{
    runTask();
}

// Checks and asks first, then works on copies; the working catalog itself is replaced only by
// installResult. A refusal before the wait cursor leaves the result of an earlier run ready for
// OK, while a failure after it ends in cancelRun with OK disabled.
bool CatalBaseImpl::runTask()
{
    description.clear();
    if (!describeParameters())
        return false;
    if (taskMode != TaskMode::ProjectRun && !askToExecute())
        return false;
    WaitCursor cursor;
    // Lets Feedback lift the cursor before a message. It points to a local object, so it must be
    // null again before this method returns; for that reason there is no early return between here
    // and the end.
    runCursor = &cursor;
    // The first catalog is about to change: OK waits for the complete result.
    buttonOk->setEnabled(false);
    resultReady = false;
    int total = 0;
    bool completed = makeWorkCopies();
    if (completed) {
        writeCorrections(taskBeginMarker() + taskName() + QStringLiteral(" ***\n\n"));
        writeCorrections(description);
        // The first catalog is settled only after the task's steps have succeeded; a failure in
        // either part leads to cancelRun.
        completed = (mode == Merge ? mergeCatalogs(total) : compareCatalogs(total))
            && settleFirstCatalog();
    }
    if (completed) {
        // The record count is taken from the loaded pairs, so this must come before
        // pairs.release(). It also precedes completeRun, which enables OK, because accept() does
        // nothing until resultReady is set.
        rememberResult();
        cursor.restore();
        completeRun(total);
    } else {
        cursor.restore();
        cancelRun();
    }
    // The loaded catalogs are not needed once the result is written.
    pairs.release();
    runCursor = nullptr;
    return completed;
}

bool CatalBaseImpl::makeWorkCopies()
{
    const CatalogIO io;
    // The working catalog is read through the catalog table's stream, as every task reads
    // it.
    const auto copyWorking = [&](const QString &target) {
        // Without an owner table the file of the working catalog is copied directly.
        return owner ? owner->saveCatalogAs(target)
                     : io.copyCatalogFile(WorkFolder::openBinPath(), target);
    };
    // The initial copy is made once for the life of the dialog. If that fails notRun stays true,
    // so the next run tries again and closeEvent restores nothing.
    if (notRun) {
        initialCopyPath = WorkFolder::filePath(tempMergeBinFileName());
        if (!copyWorking(initialCopyPath))
            return false;
        firstCatalogPath = WorkFolder::filePath(secondBinFileName());
    }
    // Every run starts again from the initial copy.
    progressPath = initialCopyPath;
    notRun = false;
    return true;
}

bool CatalBaseImpl::settleFirstCatalog()
{
    // Already true when a writer has run. The other case is a comparison whose result has no
    // records: without the copy, the first catalog could still hold the result of an earlier run,
    // and completeRun would summarize that one.
    if (progressPath == firstCatalogPath)
        return true;
    if (!CatalogIO().copyCatalogFile(initialCopyPath, firstCatalogPath))
        return false;
    progressPath = firstCatalogPath;
    return true;
}

bool CatalBaseImpl::compareCatalogs(int &total)
{
    duplicatesText.clear();
    writeCorrections(QStringLiteral("Initial catalog info:\n")
                     + CatalogIO().catalogSummaryShort(WorkFolder::openBinPath())
                     + QStringLiteral("Comparing mode: \"%1 \"\n").arg(modeName(compareMode))
                     + summaryNamed(QStringLiteral("Reference"), secondCatalogPath));
    // Cleared here because identifyPairs sets the count only when it succeeds.
    pairsFound = 0;
    if (!identifyPairs())
        return false;
    total = pairsFound;
    // A result without records is not written; the first catalog stays the initial copy.
    if (PairResultWriter(pairs).recordCount(compareMode) == 0)
        return true;
    switch (compareMode) {
    case PairIdentification::Intersection: return writeIntersection();
    case PairIdentification::Difference: return writeDifference();
    case PairIdentification::Equivalence: return writeEquivalence();
    default: return writeNonequivalence();
    }
}

// Each add-in is compared with the result of the ones before it. With add-ins A and B, the initial
// copy is first merged with A, then that result with B, so an event that B shares only with A is
// dropped as well.
bool CatalBaseImpl::mergeCatalogs(int &total)
{
    const CatalogIO io;
    for (int k = 0; k < addInFiles.size(); ++k) {
        secondCatalogPath = addInFiles.at(k);
        // The catalog in progress holds the add-ins before this one.
        writeCorrections(QStringLiteral("%1. Merging current and add-in catalogs.\n\nCurrent catalog ")
                             .arg(k + 1)
                         + io.catalogSummaryShort(progressPath)
                         + summaryNamed(QStringLiteral("Add-in"), secondCatalogPath));
        duplicatesText.clear();
        pairsFound = 0;
        if (!identifyPairs())
            return false;
        // The sum over all add-ins: 3 pairs with the first and 2 with the second are reported as 5
        // duplicates.
        total += pairsFound;
        if (!writeTwoCatalogResult(PairIdentification::Merge))
            return false;
    }
    return true;
}

// OK needs no change here: runTask disabled it and cleared resultReady before the work began.
void CatalBaseImpl::cancelRun()
{
    const QString canceled = QStringLiteral("\nAction canceled\n");
    writeProtocol(canceled);
    writeCorrections(canceled);
}

void CatalBaseImpl::completeRun(int total)
{
    const QString resultLine
        = (total == 0 ? QStringLiteral("Duplicates have not found.")
                      : QStringLiteral("Found %1 duplicates.").arg(total))
        + QStringLiteral(" Identification complited.");
    textLabel->setText(resultLine);
    buttonOk->setEnabled(true);
    // Reads the first catalog from disk, which settleFirstCatalog has made sure holds this run's
    // result.
    const QString output
        = QStringLiteral("\nOutput catalog ") + CatalogIO().catalogSummaryShort(firstCatalogPath);
    const QString endLine = taskEndMarker() + QStringLiteral(": ") + taskName()
        + QStringLiteral(" ***\n\n");
    // The protocol receives the description only now, when the run has succeeded. The corrections
    // pane had it at the start, so it gets just the output summary and the end line.
    writeProtocol(description);
    writeProtocol(resultLine + QLatin1Char('\n'));
    writeProtocol(output);
    writeProtocol(endLine);
    writeCorrections(output);
    writeCorrections(endLine);
}

void CatalBaseImpl::rememberResult()
{
    // After a merge the pairs are those of the last add-in alone, but emptyResultText passes over
    // merges, so this count matters only to comparisons.
    resultRecords = int(PairResultWriter(pairs).recordCount(compareMode));
    resultReady = true;
}

QString CatalBaseImpl::emptyResultText(bool question) const
{
    // An empty string tells the callers to go on: there is no completed run, the task is a merge,
    // or the result has at least one record.
    if (!resultReady || compareMode == PairIdentification::Merge || resultRecords > 0)
        return QString();
    switch (compareMode) {
    case PairIdentification::Intersection:
        return QStringLiteral("Intersection mode: Initial catalog  have no  equivalent records in "
                              "Reference catalog.\nResult is empty. ")
            + (question ? QStringLiteral("Do you want to canceled task?")
                        : QStringLiteral("Task will be canceled."));
    case PairIdentification::Difference:
        return QStringLiteral("Difference mode: All records of Initial catalog have equivalent "
                              "record in Reference catalog.\nResult is empty. Do you want to "
                              "canceled task?");
    case PairIdentification::Equivalence:
        return QStringLiteral("Equivalence mode:  The catalog of groups of equivalent events from "
                              "Initial catalog and Reference catalog is empty!\n Do you want to "
                              "canceled task?");
    default:
        return QStringLiteral("Nonequivalence mode: All records of Initial catalog have equivalent "
                              "record in Reference catalog.\nResult is empty.  Do you want to "
                              "canceled task?");
    }
}

QMessageBox::StandardButton CatalBaseImpl::warnEmptyResult(const QString &text,
                                                            QMessageBox::StandardButtons buttons)
{
    Prompt::Message warning;
    warning.icon = QMessageBox::Warning;
    warning.parent = this;
    warning.title = emptyResultTitle();
    warning.text = text;
    warning.buttons = buttons;
    // The question offers Yes first and takes Escape as No; the notice has OK alone.
    if (buttons.testFlag(QMessageBox::No)) {
        warning.defaultButton = QMessageBox::Yes;
        warning.escapeButton = QMessageBox::No;
    }
    return Prompt::current().message(warning);
}

bool CatalBaseImpl::installResult()
{
    // On failure the result stays ready and OK enabled, so the user can try again. After success
    // both are withdrawn, and a second OK finds nothing to install.
    if (!owner || !owner->installCatalog(firstCatalogPath))
        return false;
    // The first catalog has become the working catalog.
    resultReady = false;
    buttonOk->setEnabled(false);
    return true;
}

void CatalBaseImpl::accept()
{
    // Embedded in the wizard the dialog has no catalog to put a result in.
    if (!owner || !resultReady)
        return;
    const QString empty = emptyResultText(true);
    if (!empty.isEmpty()) {
        // Yes means cancel the task and goes through closeEvent. No returns to the dialog, where
        // other limits or another mode can be tried; nothing is installed in either case.
        if (warnEmptyResult(empty, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            close();
        return;
    }
    storeParameters();
    if (!installResult())
        return;
    finishAccept(true, correctionPane);
}

bool CatalBaseImpl::runInProject()
{
    writeCountNotes();
    if (!runTask())
        return false;
    const QString empty = emptyResultText(false);
    if (!empty.isEmpty()) {
        warnEmptyResult(empty, QMessageBox::Ok);
        // An empty comparison counts as a completed step, but the working catalog is left as it
        // was.
        return true;
    }
    // The parameters came from the project, so nothing is stored back here, unlike in accept().
    if (!installResult())
        return false;
    // Ends the dialog directly, because accept() is overridden above and, with resultReady now
    // cleared, would return without closing it.
    done(QDialog::Accepted);
    return true;
}
