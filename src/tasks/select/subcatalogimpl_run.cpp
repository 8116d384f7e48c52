// The subcatalog selection at work: the wizard's check and store, a run on the catalog
// table's time index (Apply and the project step), and OK, which makes the selected
// records the working catalog.

#include "subcatalogimpl.h"

#include "catalogrecordreader.h"
#include "cattable.h"
#include "dictionary.h"
#include "progressthrottle.h"
#include "prompt.h"
#include "projectparameters.h"
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertytransformfunction.h"
#include "samplecut.h"
#include "samplefilter.h"

#include <QFile>

namespace {

const QString autoBound = QStringLiteral("auto");
const QString isoFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

QString nothingSelectedLine()
{
    return QStringLiteral("No record meets the sample conditions; the catalog is left unchanged.\n");
}

} // namespace

bool SubCatalogImpl::checkParameters()
{
    description.clear();
    if (!describeParameters())
        return false;
    return mode == TaskMode::ProjectRun || askToExecute();
}

void SubCatalogImpl::storeToProject()
{
    // The store goes on whatever the description finds: the wizard's check came first.
    storeDescribed([this] {
        describeParameters();
        storeParameters();
    });
    writeTaskEnd();
}

void SubCatalogImpl::storeParameters()
{
    ProjectParameters *p = projectParameters;
    // The bounds, the vertex count and the interval of the function value are bound
    // fields; the function rows' coefficients are stored below with their rows.
    storeBoundFields();
    p->subcatalogRecord->setValue(flag(checkBoxRecord->isChecked()));
    p->subcatalogRecordType->setValue(flag(!radioButtonRecordDate->isChecked()));
    p->subcatalogDateMin->setValue(storedDate(dateTimeEditMin, shownDateMin));
    p->subcatalogDateMax->setValue(storedDate(dateTimeEditMax, shownDateMax));
    const auto number = [](const QSpinBox *spin, int autoNumber) {
        return spin->value() == autoNumber ? autoBound : QString::number(spin->value());
    };
    p->subcatalogNumberMin->setValue(number(spinBoxNumberMin, autoNumberMin));
    p->subcatalogNumberMax->setValue(number(spinBoxNumberMax, autoNumberMax));
    p->subcatalogHypocenter->setValue(flag(checkBoxHipocenter->isChecked()));
    if (radioButtonRectangle->isChecked())
        p->subcatalogHypocenterType->setValue(QStringLiteral("0"));
    else if (radioButtonCircle->isChecked())
        p->subcatalogHypocenterType->setValue(QStringLiteral("1"));
    else if (radioButtonPolygon->isChecked())
        p->subcatalogHypocenterType->setValue(QStringLiteral("2"));
    p->subcatalogRectangleAcross180->setValue(flag(checkBox180->isChecked()));

    p->subcatalogDepth->setValue(flag(checkBoxDepth->isChecked()));
    p->subcatalogMagnitudeFunction->setValue(flag(checkBoxMagnitude->isChecked()));
    if (radioButtonMagInterval->isChecked())
        p->subcatalogMagnitudeFunctionType->setValue(QStringLiteral("0"));
    else if (radioButtonMagFunction->isChecked())
        p->subcatalogMagnitudeFunctionType->setValue(QStringLiteral("1"));
    checkBoxMagnitude->setChecked(p->subcatalogMagnitudeFunction->value == QLatin1String("1"));
    const bool intervals = p->subcatalogMagnitudeFunctionType->value == QLatin1String("0");
    (intervals ? radioButtonMagInterval : radioButtonMagFunction)->setChecked(true);
    // The combination of the function rows, so the wizard's description and a project run
    // combine alike.
    p->subcatalogSampleMagnitudeFunction->setValue(
        QStringLiteral("%1").arg(comboBoxMagFunction->currentIndex()));
    p->subcatalogM1->setValue(flag(checkBoxMb->isChecked()));
    p->subcatalogM2->setValue(flag(checkBoxMs->isChecked()));
    p->subcatalogM3->setValue(flag(checkBoxMl->isChecked()));
    p->subcatalogM4->setValue(flag(checkBoxMp->isChecked()));

    const QList<QCheckBox *> rowBoxes = functionRowBoxes();
    for (int row = 0; row < magnitudeFunctions.size(); ++row) {
        const QList<QLineEdit *> edits = coefficientEdits(row);
        magnitudeFunctions.at(row)->setValue(
            QStringLiteral("%1@%2@").arg(flag(rowBoxes.at(row)->isChecked()))
                .arg(functionCombos.at(row)->currentIndex())
            + QStringLiteral("%1@%2@%3@%4")
                  .arg(edits.at(0)->text(), edits.at(1)->text(), edits.at(2)->text(),
                       edits.at(3)->text()));
    }

    p->subcatalogIntensity->setValue(flag(checkBoxIntencity->isChecked()));
}

QString SubCatalogImpl::storedDate(const QDateTimeEdit *edit, const ShownDate &shownDate)
{
    return edit->dateTime() == shownDate.shown ? shownDate.text
                                               : edit->dateTime().toString(isoFormat);
}

void SubCatalogImpl::start() { runTask(); }

void SubCatalogImpl::takeIndex()
{
    timeIndex = &owner->timeIndex;
    catalogFile = owner->catalogStream;
    recordCount = int(timeIndex->size());
}

bool SubCatalogImpl::runTask()
{
    if (!owner)
        return false;
    if (firstRun)
        firstRun = false;
    else if (!owner->reload())   // the cut of the last run goes
        return false;            // the catalog cannot be read again (the table said so)
    nothingSelected = false;
    if (mode == TaskMode::Tool) {
        showMessagesTab();
        writeTaskHeader();
    }
    description.clear();
    takeIndex();
    // A project run may come after tasks that changed the working catalog: "auto" means
    // the catalog as it is now.
    if (mode == TaskMode::ProjectRun)
        showRecordBounds();
    else
        showCatalogLimits();
    if (!describeParameters()) {
        tests.clear();
        indexPosition = timeIndex->size();
        return false;
    }
    if (mode != TaskMode::ProjectRun && !askToExecute())
        return false;

    repaint();
    takeIndex();
    progressBar->setRange(0, recordCount);
    setProgress(0);
    indexPosition = 0;
    okButton->setEnabled(true);

    // The index changes once the run has judged every entry it keeps.
    TimeIndex::Range range = timeIndex->all();
    if (checkBoxRecord->isChecked()) {
        range = recordRange();
        if (tests.isEmpty() || range.size() == 0) {
            const int kept = SampleCut::keep(*timeIndex, range);
            nothingSelected = kept == 0;
            const QString result = SampleCut::resultText(kept);
            setProgress(recordCount);
            indexPosition = timeIndex->size();
            textLabel->setText(result);
            description += result + QLatin1Char('\n');
            writeProtocol(description);
            return true;
        }
    }
    if (!filterRecords(range))
        return false;
    nothingSelected = timeIndex->empty();
    writeProtocol(description);
    return true;
}

TimeIndex::Range SubCatalogImpl::recordRange() const
{
    if (radioButtonRecordDate->isChecked()) {
        // An "auto" end is the catalog's own first or last record, also where the editor
        // shows it otherwise: cut to whole seconds, or before the editors' first year.
        const TimeKey min = showsAutoDate(dateTimeEditMin, shownDateMin)
            ? SampleCut::beforeEveryRecord
            : SampleCut::keyOf(dateTimeEditMin->dateTime());
        const TimeKey max = SampleCut::keyOf(dateTimeEditMax->dateTime());
        return SampleCut::byTime(*timeIndex, min, max, tolerance,
                                 showsAutoDate(dateTimeEditMax, shownDateMax));
    }
    return SampleCut::byNumber(*timeIndex, spinBoxNumberMin->value(), spinBoxNumberMax->value());
}

bool SubCatalogImpl::filterRecords(TimeIndex::Range range)
{
    if (!timeIndex || timeIndex->empty() || !catalogFile)
        return true;
    catalogFile->unsetError();
    indexPosition = range.first;
    ProgressThrottle throttle([this](int value) { setProgress(value); });
    const SampleFilter::Result result =
        SampleFilter::run(*catalogFile, *timeIndex, range, conditions, tests,
                          [&throttle](int value) { throttle.set(value); });
    indexPosition = timeIndex->size();
    if (!result.ok()) {
        // The index is whole, as the file is: nothing to read again.
        CatalogRecordReader::reportFailure(result.failedRecord, catalogFile->fileName());
        okButton->setEnabled(false);
        return false;
    }
    throttle.flush();
    setProgress(recordCount);
    const QString text = result.selected == 0
        ? QStringLiteral("Selected 0 records.Process of subcatalog creation is completed.")
        : QStringLiteral("Selected %1 records.Process of subcatalog creation is completed.")
              .arg(result.selected);
    textLabel->setText(text);
    description += text + QLatin1Char('\n');
    return true;
}

bool SubCatalogImpl::finishSelection()
{
    if (!owner || !timeIndex)
        return true;
    if (timeIndex->empty())
        return owner->reload();
    if (!selectionChangesCatalog() || owner->sortCatalog())
        return true;
    // The working catalog is as it was (the rewrite said why): a new run is needed.
    owner->reload();
    okButton->setEnabled(false);
    return false;
}

bool SubCatalogImpl::selectionChangesCatalog() const
{
    return owner && timeIndex && !timeIndex->empty() && int(timeIndex->size()) != recordCount;
}

bool SubCatalogImpl::runInProject()
{
    const bool ran = runTask();
    stopTimer();
    // A step that did not run to its end has no output catalog to tell.
    if (!ran || !finishSelection()) {
        done(1);
        return false;
    }
    if (nothingSelected)
        writeProtocol(nothingSelectedLine());
    writeOutputCatalog();
    writeProtocol(taskEndMarker() + taskName() + QStringLiteral(" ***\n"));
    done(1);
    // Later tasks would run on a catalog that is not the selection.
    return !nothingSelected;
}

void SubCatalogImpl::accept()
{
    const bool changes = selectionChangesCatalog();
    if (!finishSelection())
        return;
    stopTimer();
    storeParameters();
    if (nothingSelected)
        writeProtocol(nothingSelectedLine());
    writeOutputCatalog();
    writeTaskEnd();
    finishAccept(changes);
}
