// The merge and compare dialog's parameters: the bindings of the limit and coefficient
// edits, showing and storing the project's values, and the description that the question
// before a run and the protocol show.

#include "catalbaseimpl.h"

#include "catalogchoice.h"
#include "catalogio.h"
#include "coefficientvalues.h"
#include "dictionary.h"
#include "linedocproperty.h"
#include "magnitudefunction.h"
#include "parameternumber.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"
#include "workfolder.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// The coefficient edits of the four magnitude-function rows, in the order of a task form:
// threshold, slope, intercept, value below.
using CoefficientEdits = std::array<QLineEdit *, MagnitudeFunction::CoefficientCount>;

// Indexed by compareMode - 1, since the compare modes count from 1. The order must also be that of
// the items of comboBoxMode, whose index setCompareMode turns into the mode.
const QString modeNames[] = {QStringLiteral("Intersection"), QStringLiteral("Difference"),
                             QStringLiteral("Equivalence"), QStringLiteral("Nonequivalence")};

// Passed to describeFunctions as the lookup of names. value() returns an empty string for an index
// outside the list, where at() would stop the program in a debug build.
QString magnitudeName(int index)
{
    return magnitudeNames().split(QLatin1Char('@'), Qt::KeepEmptyParts).value(index);
}

} // namespace

// Row k (from 0) of the form: its check box, magnitude combo and coefficient edits.
struct CatalBaseImpl::FunctionRow {
    QCheckBox *check;
    QComboBox *combo;
    // The position in the array tells what an edit means, so code may use either the named index,
    // such as MagnitudeFunction::Slope, or the plain number.
    CoefficientEdits edits;
};

QString CatalBaseImpl::browseCatalogPrompt()
{
    // The text is also the mark of a missing reference: describeParameters compares the label with
    // it. Both sides take it from here, so the wording can change without breaking that test.
    return QStringLiteral("Browse catalog file name:>");
}

std::array<CatalBaseImpl::FunctionRow, 4> CatalBaseImpl::functionRows() const
{
    // In each row the edit ending in _D comes first, because the threshold leads the task form;
    // _A, _B and _C follow as slope, intercept and value below. Sorting them by name would mix up
    // the coefficients.
    return {{{checkBoxDeltaM1, comboBoxDeltaM1,
              {lineEditDeltaM1_D, lineEditDeltaM1_A, lineEditDeltaM1_B, lineEditDeltaM1_C}},
             {checkBoxDeltaM2, comboBoxDeltaM2,
              {lineEditDeltaM2_D, lineEditDeltaM2_A, lineEditDeltaM2_B, lineEditDeltaM2_C}},
             {checkBoxDeltaM3, comboBoxDeltaM3,
              {lineEditDeltaM3_D, lineEditDeltaM3_A, lineEditDeltaM3_B, lineEditDeltaM3_C}},
             {checkBoxDeltaM4, comboBoxDeltaM4,
              {lineEditDeltaM4_D, lineEditDeltaM4_A, lineEditDeltaM4_B, lineEditDeltaM4_C}}}};
}

// Binds the limit editors to the project's own values. One transform function covers four edits,
// so the coefficient edits are bound instead to separate values that this dialog makes from the
// functions' task forms and owns.
void CatalBaseImpl::createParameters()
{
    ProjectParameters &project = *projectParameters;
    const auto bind = [this](QWidget *editor, PropertyValue *value) {
        // The binding is kept in editBindings, which the destructor empties before it deletes the
        // coefficient values.
        editBindings.append(new LineDocProperty(editor, value));
    };
    bind(spinBoxDeltaTime, project.twoCatalogDeltaTime);
    bind(lineEditDeltaLatitude, project.twoCatalogDeltaLatitude);
    bind(lineEditDeltaLongitude, project.twoCatalogDeltaLongitude);
    bind(spinBoxDeltaDepth, project.twoCatalogDeltaDepth);
    bind(lineEditDf, project.twoCatalogDeltaMagnitude);

    QStringList functions;
    for (const PropertyTransformFunction *function : functionValues)
        functions << MagnitudeFunction::taskForm(*function);
    coefficientValues = CoefficientValues::make(functions);
    // Counts through all rows without a restart, so row k takes the values from 4k to 4k + 3: the
    // slope of the third row (k = 2) is value 2 * 4 + 1 = 9. showParameters computes the same
    // index.
    int next = 0;
    for (const FunctionRow &row : functionRows()) {
        for (QLineEdit *edit : row.edits)
            bind(edit, coefficientValues.at(next++));
    }
}

void CatalBaseImpl::setComboIndex(QComboBox *combo, const PropertyValue *value)
{
    // A stored index outside the items shows (and so runs with) the value's default.
    const auto inRange = [combo](const QString &text, int &index) {
        bool read = false;
        index = text.toInt(&read, 10);
        return read && index >= 0 && index < combo->count();
    };
    int index = 0;
    // The stored text is tried first, the default second. With four items a stored "7" or "abc" is
    // refused and the default decides. The lambda writes index even when it refuses, leaving 7 in
    // this case, hence the reset to 0 when both fail.
    if (!inRange(value->value, index) && !inRange(value->defaultValue, index))
        index = 0;
    combo->setCurrentIndex(index);
}

void CatalBaseImpl::showParameters()
{
    ProjectParameters &project = *projectParameters;
    if (taskMode == TaskMode::Tool) {
        if (mode == Merge)
            CatalogChoice::InfoPanel{labelNameIn, labelRecordIn, labelDateInStart,
                                     labelDateInFinish}.showOpenCatalog();
        else
            CatalogChoice::InfoPanel{labelNameInC, labelRecordInC, labelDateInStartC,
                                     labelDateInFinishC}.showOpenCatalog();
    }
    if (mode == Merge) {
        // Emptied first, because an empty stored list skips setAddInFiles and would otherwise
        // leave the former rows on view.
        addInList->clear();
        // A copy, because setAddInFiles overwrites its argument with the files it kept; the
        // project's own list stays as stored until storeParameters.
        QStringList stored = project.mergeAddInList->items;
        if (!stored.isEmpty())
            addInFiles = setAddInFiles(stored);
    } else {
        // Checked as the merge's add-ins are: a reference that is no standard binary
        // catalog has shown its message and leaves none, so the task cannot run on it.
        const QString reference = project.compareReference->value;
        // The test for an empty path comes first so that admitCatalog, which reports a file it
        // refuses, is not asked about a reference that was never chosen.
        secondCatalogPath = reference.isEmpty()
                || CatalogChoice::admitCatalog(reference, countNotesOfRun())
            ? reference
            : QString();
        // The reference kept from an earlier run shows its summary, as one browsed for does.
        if (taskMode == TaskMode::Tool && !secondCatalogPath.isEmpty())
            showReference();
        else
            showSecondLabel();
    }
    setComboIndex(comboBoxMode, project.compareMode);

    // A cleared row shows the magnitude and coefficients of the function's saved copy.
    const std::array<FunctionRow, 4> rows = functionRows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const PropertyTransformFunction::Parts shown = MagnitudeFunction::shownRow(*functionValues[k]);
        rows[k].check->setChecked(shown.enabled);
        rows[k].combo->setCurrentIndex(shown.magnitudeIndex);
        const std::array<QString, MagnitudeFunction::CoefficientCount> coefficients{
            shown.threshold, shown.slope, shown.intercept, shown.below};
        // The numbers go into the values bound to the edits, not into the edits. The index is that
        // of createParameters: k times the number of coefficients, plus c.
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c)
            coefficientValues.at(int(k) * MagnitudeFunction::CoefficientCount + c)->setValue(
                coefficients[std::size_t(c)]);
    }
    setComboIndex(comboBoxDeltaFunction, project.twoCatalogDeltaMagnitudeFunction);
    // Nothing above writes into the limit or coefficient edits themselves. The frame's part runs
    // last, when the values bound to them are up to date.
    TaskDialog::showParameters();
}

// Reads the widgets, as describeParameters does, so what is stored agrees with what was described
// unless an editor changed in between. A run itself needs nothing from here; accept() stores just
// before it installs the result.
void CatalBaseImpl::storeParameters()
{
    ProjectParameters &project = *projectParameters;
    if (mode == Merge)
        project.mergeAddInList->setList(addInFiles);
    else
        project.compareReference->setValue(secondCatalogPath);
    project.twoCatalogDeltaTime->setValue(spinBoxDeltaTime->text());
    project.twoCatalogDeltaLatitude->setValue(lineEditDeltaLatitude->text());
    project.twoCatalogDeltaLongitude->setValue(lineEditDeltaLongitude->text());
    project.twoCatalogDeltaDepth->setValue(spinBoxDeltaDepth->text());
    project.twoCatalogDeltaMagnitude->setValue(lineEditDf->text());
    // The combo index counts from 0, unlike the member compareMode: Equivalence is stored as "2"
    // while compareMode is 3 for it.
    project.compareMode->setValue(QString::number(comboBoxMode->currentIndex()));

    const std::array<FunctionRow, 4> rows = functionRows();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FunctionRow &row = rows[k];
        // Rows that are not ticked are passed on too, with their magnitude and coefficients, as a
        // cleared row is later shown from the function's saved copy.
        MagnitudeFunction::storeRow(*functionValues[k], row.check->isChecked(),
                                    row.combo->currentIndex(),
                                    {row.edits[0]->text(), row.edits[1]->text(),
                                     row.edits[2]->text(), row.edits[3]->text()});
    }
    project.twoCatalogDeltaMagnitudeFunction->setValue(
        QString::number(comboBoxDeltaFunction->currentIndex()));
}

QString CatalBaseImpl::catalogsText() const
{
    const CatalogIO io;
    if (mode == Compare)
        return summaryNamed(QStringLiteral("Reference"), secondCatalogPath);
    QString text = QStringLiteral("List add-ins files:\n");
    // The files are numbered from 1 for the reader. Both strings go to one arg() call, which
    // replaces in a single pass, so a "%1" inside a file name of the summary is not taken for a
    // placeholder.
    for (int n = 0; n < addInFiles.size(); ++n)
        text += QStringLiteral("%1: %2").arg(QString::number(n + 1), io.catalogSummary(addInFiles.at(n)));
    return text;
}

QString CatalBaseImpl::summaryNamed(const QString &word, const QString &path)
{
    // Only the summary's first word names the catalog's role; a file name keeps its own.
    QString text = CatalogIO().initialCatalogSummary(path);
    const QString initial = QStringLiteral("Initial");
    // A summary that starts "Initial catalog" becomes "Reference catalog" or "Add-in catalog". A
    // later "Initial", as in a file name, is untouched, and text with another beginning is
    // returned unchanged.
    if (text.startsWith(initial))
        text.replace(0, initial.size(), word);
    return text;
}

void CatalBaseImpl::setCompareMode()
{
    // The combo counts from 0 and the compare modes from 1, so Difference, at index 1, becomes 2.
    // The combo is ignored in a merge.
    compareMode = mode == Merge ? int(PairIdentification::Merge) : comboBoxMode->currentIndex() + 1;
}

// Both checks come before anything is changed, so a false answer leaves the limits, the criterion
// and the description as they were. The text is appended, which is why checkParameters and runTask
// clear the description first.
bool CatalBaseImpl::describeParameters()
{
    if (mode == Compare && labelSecond->text() == browseCatalogPrompt()) {
        showCriticalError(QStringLiteral("Two catalog actions section:\nPush button \"...\" to "
                                         "browse Reference Catalog Name"),
                          QString());
        return false;
    }
    if (mode == Merge && addInFiles.isEmpty()) {
        showCriticalError(QStringLiteral("Files to merge section:\nPush button \"Browse\" to "
                                         "browse catalogs for merge action"),
                          QString());
        return false;
    }
    const QString catalogs = catalogsText();
    const QString current = catalogSummaryLine();

    deltaTime = spinBoxDeltaTime->text().toInt(nullptr, 10);
    deltaLatitude = ParameterNumber::read(lineEditDeltaLatitude->text());
    deltaLongitude = ParameterNumber::read(lineEditDeltaLongitude->text());
    deltaDepth = spinBoxDeltaDepth->text().toInt(nullptr, 10);
    deltaMagnitude = ParameterNumber::read(lineEditDf->text());
    // The description repeats the limits as typed, while the run uses the numbers read from the
    // same editors above.
    QString limits = QStringLiteral("\nProximity limits: Time: %1 ; Latitude: %2 ; Longitude: %3 ; "
                                    "Depth: %4 ;")
                         .arg(spinBoxDeltaTime->text(), lineEditDeltaLatitude->text(),
                              lineEditDeltaLongitude->text(), spinBoxDeltaDepth->text());

    // Each ticked row's magnitude with the function typed in that row.
    std::vector<int> priority;
    // Runs parallel to priority: entry n of both lists belongs to the nth ticked row. With rows 1
    // and 3 ticked each list has two entries, and the unticked row 2 leaves no gap.
    std::vector<QString> functions;
    for (const FunctionRow &row : functionRows()) {
        if (!row.check->isChecked())
            continue;
        priority.push_back(row.combo->currentIndex());
        functions.push_back(MagnitudeFunction::taskForm(
            row.edits[MagnitudeFunction::Threshold]->text(), row.edits[MagnitudeFunction::Slope]->text(),
            row.edits[MagnitudeFunction::Intercept]->text(), row.edits[MagnitudeFunction::Below]->text()));
    }
    // Built even when no row is ticked, with both lists empty; the description then has no
    // magnitude lines. Each call replaces the former criterion, so identifyPairs must fetch the
    // pointer anew.
    criterion = FindDupFunc::create(comboBoxDeltaFunction->currentIndex(), priority, functions,
                                    deltaMagnitude);
    matchFunction = &FindDupFunc::match;
    if (!priority.empty())
        limits += QStringLiteral("Magnitude function: %1 ,\nwhere\n").arg(lineEditDf->text())
            + MagnitudeFunction::describeFunctions(
                priority, functions, std::clamp(comboBoxDeltaFunction->currentIndex(), 0, 3),
                magnitudeName);

    // Must come before the mode's name is looked up below, as that index is taken from
    // compareMode.
    setCompareMode();
    description += current + catalogs;
    if (mode == Compare)
        description += QStringLiteral("The mode is \"%1\"").arg(modeNames[compareMode - 1])
            + QStringLiteral("\n\n");
    description += limits + QLatin1Char('\n');
    if (mode == Merge)
        description += QLatin1Char('\n');
    return true;
}

void CatalBaseImpl::storeToProject()
{
    setCompareMode();
    storeDescribed([this] {
        // The answer is not used here: refusing incomplete parameters is the part of
        // checkParameters, and the values are stored either way.
        describeParameters();
        storeParameters();
    });
    writeTaskEnd();
}

bool CatalBaseImpl::checkParameters()
{
    description.clear();
    if (!describeParameters())
        return false;
    // A project run asks no question, and runTask makes the same exception. In the other task
    // modes the user's answer decides.
    if (taskMode == TaskMode::ProjectRun)
        return true;
    return askToExecute();
}
