// Saving the view segment back into the working catalog, the question before an edited
// segment is left, the Save and Cancel view segment commands, and the corrections log.

#include "cattable.h"

#include "bottomwindow.h"
#include "catalogio.h"
#include "catalogviewmessages.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "overridecursor.h"
#include "prompt.h"
#include "propertymodel.h"
#include "segmentcorrections.h"
#include "segmentwriter.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

bool segmentModified()
{
    return MainWindow::instance && MainWindow::instance->segmentModified;
}

} // namespace

CatalogRecord CatTable::rowToRecord(int row)
{
    return SegmentCorrections::rowRecord(model->rowValues(row));
}

QString CatTable::describeChangedFields(int number, const QStringList &shown,
                                        const QStringList &other, QString &names)
{
    return SegmentCorrections::describeChangedFields(number, shown, other, names);
}

bool CatTable::maybeSaveSegment()
{
    commitOpenEditor();
    if (!segmentModified())
        return true;
    // Dropping the edits reads the catalog again; a catalog left unread by a read error
    // leaves the caller nothing to go on with.
    if (segmentSize == recordCount && model->rowCount() == 0) {
        showCriticalError(CatalogViewMessage::saveWouldEmptyCatalog(), QString());
        MainWindow::instance->segmentModified = false;
        return reloadCatalog();
    }
    const QMessageBox::StandardButton answer = Prompt::warning(
        this, appTitle(), CatalogViewMessage::saveSegmentQuestion(),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return saveSegment();
    if (answer == QMessageBox::No)
        return reloadCatalog();
    return false;
}

bool CatTable::saveSegment()
{
    if (!catalogStream)
        return false;
    WaitCursor waitCursor;
    // The rows that hold a record, in row order; rows past the end of a file that shrank hold
    // none and are not written.
    std::vector<CatalogRecord> rows;
    std::vector<int> rowNumbers;
    QStringList rowTexts;
    QStringList newTexts;
    const CatalogIO io;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (!rowHoldsRecord(row))
            continue;
        rows.push_back(rowToRecord(row));
        rowNumbers.push_back(row + 1);
        rowTexts.append(model->rowText(row));
        newTexts.append(io.recordToText(rows.back()));
    }

    catalogStream->unsetError();
    SegmentWriter writer(*catalogStream, WorkFolder::openBinPath());
    QStringList oldTexts;
    if (!writer.write(segmentStart, segmentSize, recordsInFile, rows, rowNumbers, oldTexts)) {
        waitCursor.restore();
        showCriticalError(writer.message, writer.name);
        return false;
    }

    recordCount = int(writer.count);
    if (recordCount < segmentSizeSetting())
        segmentSize = recordCount;
    logCorrections(oldTexts, rowTexts, newTexts);
    checkSavedRecords(rows);
    waitCursor.restore();
    // The edits are in the working catalog now, whatever reading it back finds.
    if (MainWindow *window = MainWindow::instance) {
        window->segmentModified = false;
        window->catalogModified = true;
        window->protocolModified = true;
    }
    return reopenReplacedCatalog();
}

void CatTable::checkSavedRecords(const std::vector<CatalogRecord> &saved)
{
    // The rows were typed, pasted or cleared by hand: where one fails the record check, the
    // reload checks every record and lists the faulty ones, as after an import, and the
    // order stays unknown (the order check waits for sound records) with the tools held
    // back until then. One outside the range check's limits is no fault of the catalog:
    // the reload lists the records outside them and holds nothing back.
    const auto anyFails = [&saved](const RecordCheck &check) {
        return std::any_of(saved.begin(), saved.end(), [&check](const CatalogRecord &record) {
            return check.faults(record) != 0;
        });
    };
    if (anyFails(RecordCheck()))
        checkState.recordCheckDue();
    else if (useRangeLimits && anyFails(recordCheck()))
        checkState.rangeCheckDue();
}

void CatTable::logCorrections(QStringList &oldTexts, QStringList &rowTexts, QStringList &newTexts)
{
    correctionsTitle = CatalogViewMessage::correctionsTitle();
    if (correctionsHeaderPending) {
        correctionLineCount = 0;
        BottomWindow *panel = MainWindow::instance ? MainWindow::instance->bottomWindow : nullptr;
        messageEdit = panel ? panel->messageTab : nullptr;
        correctionEdit = panel ? panel->correctionTab : nullptr;
        if (panel)
            panel->showMessages();
        const QString header = taskBeginMarker() + QStringLiteral("\n\n") + correctionsTitle
            + QStringLiteral(":\n");
        if (messageEdit)
            messageEdit->insertPlainText(header);
        if (correctionEdit) {
            correctionEdit->clear();
            correctionEdit->insertPlainText(header);
        }
    }
    correctionsHeaderPending = false;
    correctionLineLimit = correctionPageSizeSetting();

    const SegmentCorrections::Log log = SegmentCorrections::build(oldTexts, rowTexts, newTexts);
    correctionsLog = log.log;
    correctionSummary = log.summary;
    if (messageEdit) {
        messageEdit->insertPlainText(correctionSummary);
        messageEdit->ensureCursorVisible();
    }
    correctionLineCount += correctionsLog.count(QLatin1Char('\n'));
    if (!correctionEdit)
        return;
    if (correctionLineCount > correctionLineLimit) {
        correctionEdit->insertPlainText(CatalogViewMessage::correctionsStopLine(correctionLineLimit));
        return;
    }
    correctionEdit->insertPlainText(correctionsLog);
    correctionEdit->ensureCursorVisible();
}

void CatTable::buttonSaveArea()
{
    if (!view->catalogOpen)
        return;
    commitOpenEditor();
    if (segmentModified())
        maybeSaveSegment();
    else
        Prompt::information(this, appTitle(), CatalogViewMessage::segmentNotModified());
}

void CatTable::buttonCancelArea()
{
    if (!view->catalogOpen)
        return;
    commitOpenEditor();
    if (!segmentModified()) {
        Prompt::information(this, appTitle(), CatalogViewMessage::segmentNotModified());
        return;
    }
    const QMessageBox::StandardButton answer =
        Prompt::warning(this, appTitle(), CatalogViewMessage::dropSegmentQuestion(),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No);
    if (answer != QMessageBox::No)
        reload();
}
