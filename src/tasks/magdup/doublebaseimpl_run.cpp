// The duplicates dialog's run: the criteria and description from the widgets, the
// identification through the duplicate walk, OK and Cancel with the protocol blocks, the
// wizard's check and store and the project run's step.

#include "doublebaseimpl.h"

#include "catalogfilemessages.h"
#include "catalogio.h"
#include "cattable.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "duplicatetexts.h"
#include "magnitudefunction.h"
#include "overridecursor.h"
#include "parameternumber.h"
#include "prompt.h"
#include "propertymodel.h"
#include "propertyvalue.h"

#include <QCloseEvent>
#include <QFile>
#include <QScrollBar>
#include <QTextCursor>

namespace {

const QString listHeading = QStringLiteral("List of duplicates:\n\n");

// The magnitudes of a list written one piece each, the last comma turned into a blank.
QString magnitudeList(const std::vector<int> &priority, const char *const pieces[4])
{
    QString text;
    for (int magnitude : priority)
        text += QLatin1String(pieces[magnitude]);
    const int comma = text.lastIndexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char(' ');
    return text;
}

const char *const removalPieces[4] = {" mb,", " ms,", " ml,", " mp,"};

// Criteria 0 and 1 measure by priority value, 2 and 3 by the maximum, 4 and 5 by the
// minimum, 6 and 7 by the average.
const char *const measureHeads[4] = {"Priority Value { ", "Maximum { ", "Minimum { ",
                                     "Average { "};

// The wait cursor of a long step, known to the dialog while the step runs, so a read
// failure can take it back before its message box and leave the other cursors alone.
class StepCursor
{
public:
    explicit StepCursor(WaitCursor *&slot) : slot(slot) { slot = &cursor; }
    ~StepCursor() { slot = nullptr; }
    StepCursor(const StepCursor &) = delete;
    StepCursor &operator=(const StepCursor &) = delete;

private:
    WaitCursor cursor;
    WaitCursor *&slot;
};

} // namespace

// ---- Criteria and description ---------------------------------------------------------

bool DoubleBaseImpl::automaticRemoval() const
{
    // The project run never waits for the user.
    return mode == TaskMode::ProjectRun || radioAuto->isChecked();
}

std::vector<int> DoubleBaseImpl::tickedMagnitudes(bool functionRows) const
{
    std::vector<int> priority;
    for (int k = 0; k < 4; ++k) {
        const QCheckBox *ticked = functionRows ? functionCheck(k) : priorityCheck(k);
        if (ticked->isChecked())
            priority.push_back((functionRows ? functionCombo(k) : priorityCombo(k))->currentIndex());
    }
    return priority;
}

bool DoubleBaseImpl::describeParameters()
{
    const std::vector<int> removal = tickedMagnitudes(false);
    QString text = catalogSummaryLine();
    if (automaticRemoval())
        text += QLatin1String("Automatic duplicate removal:\n\n");
    else if (radioDialog->isChecked())
        text += QLatin1String("Interactive duplicate removal:\n\n");

    // Never a null criterion: an index outside the items counts as the first.
    int criterion = comboBoxRemFunction->currentIndex();
    if (criterion < 0 || criterion >= comboBoxRemFunction->count())
        criterion = 0;
    removeCriterion = removal.empty() ? -1 : criterion;
    removeDupFunc.reset();
    removeDupFunc = RemoveDupFunc::create(removeCriterion, removal);
    const QString criterionText = criterionBlock(removal);
    removeCriterionName = QStringLiteral("\"%1\"").arg(comboBoxRemFunction->currentText());

    decideOperation = &RemoveDupFunc::decide;
    deltaTime = spinBoxDeltaTime->text().toInt(nullptr, 10);
    deltaDepth = spinBoxDeltaDepth->text().toInt(nullptr, 10);
    deltaLatitude = ParameterNumber::read(lineEditDeltaLatitude->text());
    deltaLongitude = ParameterNumber::read(lineEditDeltaLongitude->text());
    deltaMagnitude = ParameterNumber::read(lineEditDf->text());

    const std::vector<int> match = tickedMagnitudes(true);
    const std::array<QLineEdit *, 16> edits = {
        lineEditDeltaM1_D, lineEditDeltaM1_A, lineEditDeltaM1_B, lineEditDeltaM1_C,
        lineEditDeltaM2_D, lineEditDeltaM2_A, lineEditDeltaM2_B, lineEditDeltaM2_C,
        lineEditDeltaM3_D, lineEditDeltaM3_A, lineEditDeltaM3_B, lineEditDeltaM3_C,
        lineEditDeltaM4_D, lineEditDeltaM4_A, lineEditDeltaM4_B, lineEditDeltaM4_C};
    // The function of each ticked row, in the order of match.
    std::vector<QString> functions;
    for (int row = 0; row < 4; ++row) {
        if (!functionCheck(row)->isChecked())
            continue;
        const QLineEdit *const *e = &edits[std::size_t(4 * row)];
        functions.push_back(
            MagnitudeFunction::taskForm(e[0]->text(), e[1]->text(), e[2]->text(), e[3]->text()));
    }
    findDupFunc.reset();
    findDupFunc = FindDupFunc::create(comboBoxDeltaFunction->currentIndex(), match, functions,
                                      deltaMagnitude);
    matchOperation = &FindDupFunc::match;

    text += proximityBlock(!match.empty()) + QLatin1Char('\n');
    if (!match.empty())
        text += MagnitudeFunction::describeFunctions(
            match, functions, comboBoxDeltaFunction->currentIndex(),
            [](int magnitude) { return QStringLiteral("m%1").arg(magnitude + 1); });
    text += criterionText;
    description += text;
    return true;
}

QString DoubleBaseImpl::criterionBlock(const std::vector<int> &priority) const
{
    QString text = QStringLiteral("Criterion for autoremoval:\n");
    if (removeCriterion < 0) {
        text += QLatin1String("Remove by order:\n");
    } else {
        text += QLatin1String("Remove by magnitude:\"") + comboBoxRemFunction->currentText()
            + QLatin1String("\".  ");
        const QString list = magnitudeList(priority, removalPieces);
        if (priority.size() == 1)
            text += QLatin1String("F =") + list + QLatin1Char('\n');
        else
            text += QLatin1String(measureHeads[removeCriterion / 2]) + list + QLatin1String(" }\n");
        text += QLatin1String("If creterion for autoremoval is the same for bouth double records "
                              "then remove by order:\n");
    }
    return text + orderLine();
}

QString DoubleBaseImpl::orderLine() const
{
    const bool first = radioFirst->isChecked();
    if (!first && !radioSecond->isChecked())
        return QString();
    if (automaticRemoval())
        return first ? QStringLiteral("The first double in the pair wiil be remove.\n")
                     : QStringLiteral("The second double in the pair wiil be remove.\n");
    return first ? QStringLiteral("The first in double the pair will be selected.\n")
                 : QStringLiteral("The second in double the pair will be selected.\n");
}

QString DoubleBaseImpl::proximityBlock(bool magnitudes) const
{
    QString text = QLatin1String("Proximity limits: ") + QLatin1String("Time: ")
        + spinBoxDeltaTime->text() + QLatin1String(" ; ") + QLatin1String("Latitude: ")
        + lineEditDeltaLatitude->text() + QLatin1String(" ; ") + QLatin1String("Longitude: ")
        + lineEditDeltaLongitude->text() + QLatin1String(" ; ") + QLatin1String("Depth: ")
        + spinBoxDeltaDepth->text() + QLatin1String(" ;\n");
    if (magnitudes)
        text += QLatin1String("Magnitude function: ") + lineEditDf->text()
            + QLatin1String(" ,\nwhere\n");
    return text;
}

// ---- The run --------------------------------------------------------------------------

bool DoubleBaseImpl::runTask()
{
    description.clear();
    if (!describeParameters())
        return false;
    if (mode != TaskMode::ProjectRun && !askToExecute())
        return false;
    if (!owner || !owner->catalogStream)
        return false;

    StepCursor waitCursor(stepCursor);
    // A copy from which the previous run erased nothing is still the catalog's index.
    if (firstRun) {
        firstRun = false;
        catalogIndex = &owner->timeIndex;
        walk.setIndex(*catalogIndex);
    } else if (walk.foundCount > 0) {
        walk.setIndex(*catalogIndex);
    }
    if (!loadCatalogRecords()) {
        buttonOk->setEnabled(false);
        toolButtonSearch->setEnabled(false);
        return false;
    }
    clearPairRows();
    progressBar->setRange(1, walk.size());
    progressBar->reset();
    toolButtonSearch->setEnabled(true);
    buttonOk->setEnabled(true);
    identificationStopped = false;
    setUpWalk();

    bool ok;
    if (walk.interactive) {
        showPairTable(true);
        ok = walk.runInteractive();
    } else {
        ok = walk.runAutomatic();
        if (ok)
            writeRunProtocol();
    }
    if (!ok) {
        // What was found before the failure is not a result: nothing is written.
        buttonOk->setEnabled(false);
        toolButtonSearch->setEnabled(false);
    }
    return ok;
}

bool DoubleBaseImpl::loadCatalogRecords()
{
    // The working catalog cannot change while the dialog is open (OK closes it), so its
    // records are read once and every later run walks them; only a rewrite that failed,
    // or a read error, has let them go before.
    if (walk.recordsLoaded())
        return true;
    catalogFile = owner->catalogStream;
    catalogFile->unsetError();
    const bool loaded = walk.loadRecords(*catalogFile);
    catalogFile->unsetError();
    if (loaded)
        return true;
    // Pairs among the records before the failure are no result.
    const qint64 record = walk.failedRecord();
    walk.releaseRecords();
    textLabel->setText(DuplicateTexts::readErrorStatus());
    showReadFailure(CatalogFileMessage::readingRecordError(record), catalogFile->fileName());
    return false;
}

void DoubleBaseImpl::setUpWalk()
{
    walk.limits.deltaTime = deltaTime;
    walk.limits.deltaLatitude = deltaLatitude;
    walk.limits.deltaLongitude = deltaLongitude;
    walk.limits.deltaDepth = deltaDepth;
    walk.findDupFunc = findDupFunc.get();
    walk.removeDupFunc = removeDupFunc.get();
    walk.removeCriterion = removeCriterion;
    walk.removeCriterionName = removeCriterionName;
    walk.interactive = interactive && !automaticRemoval();
    walk.removeFirstOnTie = removeFirstOnTie;
    walk.removeSecondOnTie = removeSecondOnTie;
    walk.stopLimit = stopLimit;
}

void DoubleBaseImpl::clearPairRows()
{
    pairModel->removeRows(0, 2);
    pairModel->insertRows(0, 2);
}

void DoubleBaseImpl::writeRunProtocol()
{
    writeProtocol(description);
    appendCorrections(description);
    writePairList();
}

void DoubleBaseImpl::writePairList()
{
    if (walk.foundCount > 1)
        appendCorrections(listHeading);
    appendCorrections(walk.duplicatesText + QLatin1Char('\n'));
}

void DoubleBaseImpl::showPairRecord(const CatalogRecord &record, int row, int recordNumber)
{
    pairModel->removeRow(row);
    pairModel->insertRow(row);
    pairModel->setReadOnlyRecords(row, recordNumber, CatalogIO().recordToText(record));
}

// ---- What the walk reports ------------------------------------------------------------

void DoubleBaseImpl::progressChanged(int value) { setProgress(value); }

void DoubleBaseImpl::statusChanged(const QString &text) { textLabel->setText(text); }

void DoubleBaseImpl::readFailed(const QString &message)
{
    showReadFailure(message, catalogFile ? catalogFile->fileName() : QString());
}

void DoubleBaseImpl::showReadFailure(const QString &message, const QString &name)
{
    if (stepCursor)
        stepCursor->restore();
    showCriticalError(message, name);
    QPalette palette = textLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::red);
    textLabel->setPalette(palette);
}

void DoubleBaseImpl::pairShown(const CatalogRecord &first, int firstNumber,
                               const CatalogRecord &second, int secondNumber, int proposedRow)
{
    showPairRecord(first, 0, firstNumber);
    showPairRecord(second, 1, secondNumber);
    pairSelection->clearSelection();
    table->clearFocus();
    pairSelection->select(pairModel->index(proposedRow, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DoubleBaseImpl::identificationClosed(const QString &text)
{
    description += QLatin1Char('\n') + text + QLatin1String("\n\n");
    table->hide();
    pairSelection->clearSelection();
    table->clearFocus();
}

// ---- Slots ----------------------------------------------------------------------------

void DoubleBaseImpl::start() { runTask(); }

void DoubleBaseImpl::findNext()
{
    auto choice = DuplicateWalk::Choice::None;
    for (int row = 0; row < 3; ++row) {
        if (pairSelection->isRowSelected(row, QModelIndex())) {
            choice = DuplicateWalk::Choice(row);
            break;
        }
    }
    if (!walk.findNext(choice)) {
        Prompt::information(this, appTitle(),
                            QStringLiteral("Select row to continue identification doubles."));
        return;
    }
    if (walk.failed()) {
        buttonOk->setEnabled(false);
        toolButtonSearch->setEnabled(false);
    }
}

void DoubleBaseImpl::clickedRowCol(const QModelIndex &index) { pairRowClicked(index.row()); }

void DoubleBaseImpl::clickedVerticalHeader(int section) { pairRowClicked(section); }

void DoubleBaseImpl::pairRowClicked(int row)
{
    pairSelection->select(pairModel->index(row, 0),
                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Row 2 keeps both records; an emptied row holds none.
    const bool holdsRecord = row < 2 && !pairModel->data(pairModel->index(row, 0)).toString().isEmpty();
    if (owner && holdsRecord)
        owner->gotoRecord(pairModel->recordNumber(row));
}

// ---- OK, Cancel, the wizard and the project run ---------------------------------------

void DoubleBaseImpl::accept()
{
    // OK follows the mode the run was made in, whatever the radio buttons show by now.
    if (walk.interactive && !walk.finished() && !walk.failed() && !askToFinishInteractive())
        return;
    const bool removes = removesRecords();
    if (!writeResult())
        return;
    if (walk.interactive || identificationStopped) {
        if (walk.foundCount > 1)
            appendCorrections(listHeading);
        appendCorrections(description);
        appendCorrections(walk.duplicatesText + QLatin1Char('\n'));
        writeProtocol(description);
    }
    writeTaskClose(QStringLiteral("Output catalog "));
    storeParameters();
    scrollCorrectionsToEnd();
    finishAccept(removes);
}

bool DoubleBaseImpl::askToFinishInteractive()
{
    const QMessageBox::StandardButton answer = Prompt::warning(
        this, appTitle(), QStringLiteral("Do you want autoremoval of dublicates ?\n"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
        QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) {
        // The shown pair is found and logged again, then the rest goes automatically; the
        // next OK finds the identification over.
        StepCursor waitCursor(stepCursor);
        walk.continueAutomatically();
        showPairTable(false);
        if (walk.failed())
            buttonOk->setEnabled(false);
    } else if (answer == QMessageBox::No) {
        walk.stopHere();
        showPairTable(false);
        identificationStopped = true;
    }
    return false;
}

bool DoubleBaseImpl::removesRecords() const
{
    return walk.foundCount > 0 && owner && catalogIndex;
}

bool DoubleBaseImpl::writeResult()
{
    if (removesRecords() && !rewriteCatalog())
        return false;
    // The run's copy of the index is done with; the dialog keeps only its texts.
    walk.release();
    return true;
}

bool DoubleBaseImpl::rewriteCatalog()
{
    WaitCursor waitCursor;
    // The table's index loses the removed entries in place, and the rewrite reads the
    // catalog itself, so the walk's copy of the records goes first: the rewrite needs
    // little more memory than the walk did.
    walk.eraseRemovedFrom(*catalogIndex);
    walk.releaseRecords();
    waitCursor.restore();
    if (owner->sortCatalog())
        return true;
    // The table's index must go on describing the working catalog.
    walk.restoreInto(*catalogIndex);
    return false;
}

void DoubleBaseImpl::writeTaskClose(const QString &lead)
{
    const QString summary = lead + workingCatalogSummary();
    const QString end = taskEndMarker() + taskName() + QLatin1String(" ***\n\n");
    writeProtocol(summary);
    writeProtocol(end);
    appendCorrections(summary);
    appendCorrections(end);
}

void DoubleBaseImpl::scrollCorrectionsToEnd()
{
    if (correctionTab && mode == TaskMode::Tool)
        correctionTab->ensureCursorVisible();
}

void DoubleBaseImpl::closeEvent(QCloseEvent *event)
{
    // The pair list of an interactive identification reaches the protocol once, here;
    // a run that failed to read the catalog leaves none.
    if (walk.interactive && !walk.failed()) {
        writePairList();
        writeProtocol(description);
    }
    appendCorrections(taskCanceledMarker() + QLatin1Char('\n'));
    if (correctionTab)
        correctionTab->ensureCursorVisible();
    walk.release();
    TaskDialog::closeEvent(event);
}

bool DoubleBaseImpl::checkParameters()
{
    description.clear();
    if (!describeParameters())
        return false;
    return askQuestion(QStringLiteral("Do you accept your choice for %1 action?\n\n"));
}

void DoubleBaseImpl::storeToProject()
{
    storeDescribed([this] {
        describeParameters();
        storeParameters();
    });
    writeProtocol(QLatin1Char('\n') + taskEndMarker() + taskName() + QLatin1String(" ***\n\n"));
}

bool DoubleBaseImpl::runInProject()
{
    bool ok = runTask();
    if (ok && !writeResult())
        ok = false;
    if (ok) {
        writeProtocol(QLatin1Char('\n') + QStringLiteral("Out catalog ")
                      + workingCatalogSummary());
        const QString end = taskEndMarker() + taskName() + QLatin1String(" ***\n\n");
        writeProtocol(end);
        appendCorrections(end);
    }
    // The step is over either way; the project run keeps the dialog, not its copy.
    walk.release();
    done(1);
    return ok;
}
