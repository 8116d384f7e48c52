/*
 * Edits the conversion of each output magnitude through one shared set of widgets and applies the
 * result to the working catalog. shownOutput says whose values the widgets hold, so they are
 * stored under it before another output is loaded or anything is described. Describing turns the
 * stored project values into transforms, combiners and the description text, replacing the former
 * lists. A run then asks where its mode requires it, converts, writes the protocol and reloads the
 * table, in that order. The wizard instead checks and stores without converting.
 */
#include "transfmagnimpl.h"

#include "catalogfilemessages.h"
#include "cattable.h"
#include "coefficientvalues.h"
#include "conversiondescription.h"
#include "dictionary.h"
#include "linedocproperty.h"
#include "magnitudeconversion.h"
#include "mainwindow.h"
#include "numberedit.h"
#include "overridecursor.h"
#include "progressthrottle.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertytransformfunction.h"
#include "workfolder.h"

#include <QCloseEvent>
#include <QFile>

namespace {

QString nothingToDo()
{
    return QStringLiteral("Nothing to do! Even one transform function for magnitude must be define.");
}

} // namespace

TransfMagnImpl::TransfMagnImpl(QWidget *ownerWidget, ProjectParameters *project, int mode)
    : TaskDialog(ownerWidget, project, mode, listTaskName(ListTask::ConvertMagnitudes), nullptr,
                 nullptr)
{
    setupUi(this);

    comboBoxMagFunction->clear();
    comboBoxMagFunction->addItems(projectParameters->duplicateDeltaMagnitudeFunction->items);
    // Position 0 is the output selector and source row j sits at j + 1, which rowSelector relies
    // on. The list must be filled before the first showParameters(int).
    selectors = {comboBoxMagnitude, comboBoxM1, comboBoxM2, comboBoxM3, comboBoxM4};
    // One '@'-separated string supplies all five selectors, so an index means the same magnitude
    // in each of them.
    const QStringList magnitudes = magnitudeNames().split(QLatin1Char('@'));
    for (QComboBox *selector : qAsConst(selectors)) {
        selector->clear();
        selector->addItems(magnitudes);
    }

    setUpFrame(textLabel, progressBar, buttonOk, toolButtonProject);
    // OK runs the conversion: there is no separate start button to enable it.
    buttonOk->setEnabled(true);
    // Only a dialog opened as a tool writes its header here.
    if (mode == TaskMode::Tool)
        writeTaskHeader();

    connect(buttonOk, &QPushButton::clicked, this, &TransfMagnImpl::accept);
    // Cancel goes through close(), so closeEvent undoes the edits for it as for the window's own
    // close button.
    connect(buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(toolButtonDefault, &QToolButton::clicked, this, &TransfMagnImpl::buttonDefault);
    connect(toolButtonReset, &QToolButton::clicked, this, &TransfMagnImpl::buttonReset);
    connect(toolButtonProject, &QToolButton::clicked, this, &TransfMagnImpl::buttonProject);
    connect(buttonHelp, &QPushButton::clicked, this, &TransfMagnImpl::helpButton);
    // activated comes only from a choice by the user. Setting an index from code does not emit it,
    // so loading widgets cannot start a store.
    connect(comboBoxMagnitude, QOverload<int>::of(&QComboBox::activated), this,
            &TransfMagnImpl::comboBoxMagnitudeActivate);

    // The values that the value buttons, OK and Cancel act on: every output's combination
    // and rows.
    for (PropertyEnumValue *choice : qAsConst(projectParameters->convertModes))
        values.append(choice);
    for (const QList<PropertyTransformFunction *> &rows : projectParameters->convertFunctions) {
        for (PropertyTransformFunction *row : rows)
            values.append(row);
    }

    // The coefficients must exist before an output is shown, because showParameters(int) writes
    // into them by index.
    createParameters();
    showParameters(shownOutput);
    for (int row = 0; row < CoefficientValues::rowCount; ++row)
        rowSelector(row)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

TransfMagnImpl::~TransfMagnImpl()
{
    // The bindings go before the values they are bound to.
    qDeleteAll(editBindings);
    editBindings.clear();
    qDeleteAll(coefficients);
    deleteTransforms();
}

// Makes one value for each edit and binds the two. The index is row * CoefficientCount + c, so
// with four coefficients row 2, coefficient 1 is value 9; showParameters(int) uses the same
// formula.
void TransfMagnImpl::createParameters()
{
    const QList<PropertyFloatValue *> made = CoefficientValues::make(QStringList());
    coefficients.assign(made.begin(), made.end());
    for (int row = 0; row < CoefficientValues::rowCount; ++row) {
        const QList<QLineEdit *> edits = rowEdits(row);
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c) {
            editBindings.append(new LineDocProperty(
                edits.at(c), coefficients[size_t(row * MagnitudeFunction::CoefficientCount + c)]));
            // However small the dialog, each coefficient shows the widest number it takes.
            NumberEdit::holdWidestValue(edits.at(c));
        }
    }
    // The qualified name runs the base class's refresh. A plain call would pick the override,
    // which loads the shown output.
    TaskDialog::showParameters();
}

void TransfMagnImpl::showParameters()
{
    showParameters(shownOutput);
}

void TransfMagnImpl::showParameters(int output)
{
    comboBoxMagFunction->setCurrentIndex(
        ConversionDescription::combinationIndex(projectParameters->convertModes.at(output)->value));
    const QList<PropertyTransformFunction *> &rows =
        projectParameters->convertFunctions[size_t(output)];
    for (int row = 0; row < CoefficientValues::rowCount; ++row) {
        const PropertyTransformFunction *function = rows.at(row);
        rowCheckBox(row)->setChecked(function->enabled);
        rowSelector(row)->setCurrentIndex(
            PropertyTransformFunction::boundedMagnitudeIndex(function->magnitudeIndex));
        // Same order as rowEdits returns, so texts[c] reaches the edit bound to coefficient c.
        const QString texts[] = {function->threshold, function->slope, function->intercept,
                                 function->below};
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c)
            coefficients[size_t(row * MagnitudeFunction::CoefficientCount + c)]->setValue(texts[c]);
    }
    // Must stay qualified: the override without arguments calls this method, so a virtual call
    // here would recurse without end.
    TaskDialog::showParameters();
}

// The reverse of showParameters(int). It reads the texts from the edits themselves, not from the
// bound coefficient values.
void TransfMagnImpl::storeParameters(int output)
{
    projectParameters->convertModes.at(output)->setValue(
        QStringLiteral("%1").arg(comboBoxMagFunction->currentIndex()));
    const QList<PropertyTransformFunction *> &rows =
        projectParameters->convertFunctions[size_t(output)];
    for (int row = 0; row < CoefficientValues::rowCount; ++row) {
        const QList<QLineEdit *> edits = rowEdits(row);
        const QString head = rowCheckBox(row)->isChecked() ? QStringLiteral("1@%1@")
                                                           : QStringLiteral("0@%1@");
        // arg() fills the head before the coefficients are appended, so a percent sign in an edit
        // is not taken for a place marker here. A ticked row with source index 2 begins "1@2@".
        rows.at(row)->setValue(head.arg(rowSelector(row)->currentIndex())
                               + MagnitudeFunction::taskForm(edits.at(0)->text(),
                                                             edits.at(1)->text(),
                                                             edits.at(2)->text(),
                                                             edits.at(3)->text()));
    }
}

// Going from output 0 to 2 stores the widgets under 0, loads 2 and then moves shownOutput. Loading
// first would overwrite what was typed for output 0. Choosing the shown output again leaves the
// widgets untouched.
void TransfMagnImpl::comboBoxMagnitudeActivate(int index)
{
    if (index == shownOutput)
        return;
    storeParameters(shownOutput);
    showParameters(index);
    shownOutput = index;
}

void TransfMagnImpl::buttonDefault() { defaults(); }

void TransfMagnImpl::buttonReset() { reset(); }

void TransfMagnImpl::buttonProject()
{
    for (PropertyValue *value : qAsConst(values))
        value->restoreSaved();
    // The saved text alone came back: each row reads its parts from it again.
    for (const QList<PropertyTransformFunction *> &rows : projectParameters->convertFunctions) {
        for (PropertyTransformFunction *row : rows)
            row->parseValue(row->value);
    }
    // Without this the widgets would keep the former entries, and the next storeParameters would
    // write them over the restored values.
    showParameters(shownOutput);
}

void TransfMagnImpl::helpButton() { showHelp(helpMagnitudeConversionPage()); }

void TransfMagnImpl::closeEvent(QCloseEvent *event)
{
    writeProtocol(taskCanceledMarker() + QStringLiteral("\n\n"));
    // Switching outputs has already stored edits in the project, so closing without this reset
    // would leave canceled values there.
    buttonReset();
    if (MainWindow *window = MainWindow::instance)
        window->restoreStatus();
    event->accept();
}

// Empties both lists together, so no combiner outlives the transforms it was made with.
void TransfMagnImpl::deleteTransforms()
{
    qDeleteAll(transforms);
    transforms.clear();
    combiners.clear();
}

// Stores the widgets first, as the descriptions are made from the project values alone. The old
// lists go before the loop, so describing twice does not leave conversions from the earlier round.
void TransfMagnImpl::describeParameters()
{
    storeParameters(shownOutput);
    deleteTransforms();
    for (int output = 0; output < int(projectParameters->convertModes.size()); ++output)
        describeTransform(output);
}

void TransfMagnImpl::describeTransform(int output)
{
    // Only output 0 passes the catalog summary, so the joined text of the outputs is given it
    // once.
    description += ConversionDescription::describeOutput(
        *projectParameters, output, output == 0 ? catalogSummaryLine() : QString(), transforms,
        combiners);
}

// Needs the lists that describeParameters made. The two early refusals come before the wait cursor
// and the progress bar are touched.
bool TransfMagnImpl::convertMagnitudes()
{
    if (transforms.isEmpty()) {
        showCriticalError(nothingToDo(), QString());
        return false;
    }
    CatTable *table = CatTable::current;
    if (!table || !table->catalogStream) {
        showCriticalError(CatalogFileMessage::cannotOpenInput(), WorkFolder::openBinPath());
        return false;
    }
    WaitCursor waitCursor;
    QFile &catalog = *table->catalogStream;
    // A QFile keeps its error until it is unset; an old one could otherwise be taken for a failure
    // of this pass.
    catalog.unsetError();
    progressBar->setRange(1, int(table->timeIndex.size()));
    ProgressThrottle throttle([this](int value) { progressBar->setValue(value); });
    MagnitudeConversion pass(catalog, WorkFolder::openBinPath());
    const bool converted = pass.convert(table->timeIndex, transforms, combiners,
                                        [&throttle](qint64 position) { throttle.set(int(position)); });
    // Comes before the result is examined, so it happens after a failed pass too.
    throttle.flush();
    if (!converted) {
        // The normal pointer has to be back before the message box waits for the user.
        waitCursor.restore();
        showCriticalError(pass.message, pass.name);
        return false;
    }
    progressBar->setValue(table->recordCount);
    return true;
}

// A No, or a failed conversion, returns before the description is written, so the protocol gets no
// block for a catalog that was not converted. The shown output has been stored in the project by
// then in either case.
bool TransfMagnImpl::runTask()
{
    description.clear();
    describeParameters();
    if (mode != TaskMode::ProjectRun
        && !ask(nullptr, QStringLiteral("Do you want to execute %1?\n\n")))
        return false;
    // Paints at once, since the conversion that follows keeps this method from returning to the
    // event loop.
    repaint();
    if (!convertMagnitudes())
        return false;
    writeProtocol(description);
    writeTaskEnd();
    // The catalog is converted whatever reading it back finds: a table that cannot read it
    // has said so and keeps it unread (and a project run stops there).
    if (CatTable *table = CatTable::current)
        table->reload();
    return true;
}

void TransfMagnImpl::accept()
{
    if (runTask())
        finishAccept(true);
}

// The dialog is closed with the same code after success and failure; only the returned value tells
// the two apart.
bool TransfMagnImpl::runInProject()
{
    const bool converted = runTask();
    done(1);
    return converted;
}

// Tests for an empty list before asking, whereas runTask asks first and leaves that test to
// convertMagnitudes.
bool TransfMagnImpl::checkParameters()
{
    description.clear();
    describeParameters();
    if (transforms.isEmpty()) {
        showCriticalError(nothingToDo(), QString());
        return false;
    }
    return ask(this, QStringLiteral("Do you accept your choice for %1 action?\n\n"));
}

void TransfMagnImpl::storeToProject()
{
    storeDescribed([this] { describeParameters(); });
    writeTaskEnd();
}

// The description is appended after arg() has placed the task name, so percent signs in it stay as
// they are. Any answer other than No counts as consent.
bool TransfMagnImpl::ask(QWidget *parent, const QString &lead)
{
    return Prompt::question(parent, windowTitle(), lead.arg(taskName()) + description,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                            QMessageBox::No)
        != QMessageBox::No;
}

QCheckBox *TransfMagnImpl::rowCheckBox(int row) const
{
    QCheckBox *const boxes[] = {checkBoxM1, checkBoxM2, checkBoxM3, checkBoxM4};
    return boxes[row];
}

QList<QLineEdit *> TransfMagnImpl::rowEdits(int row) const
{
    // Threshold, slope, intercept and below, the order of the coefficients.
    switch (row) {
    // The name suffixes do not follow the coefficient order: D is the threshold, A the slope, B
    // the intercept and C the below value.
    case 0: return {lineEditM1_D, lineEditM1_A, lineEditM1_B, lineEditM1_C};
    case 1: return {lineEditM2_D, lineEditM2_A, lineEditM2_B, lineEditM2_C};
    case 2: return {lineEditM3_D, lineEditM3_A, lineEditM3_B, lineEditM3_C};
    default: return {lineEditM4_D, lineEditM4_A, lineEditM4_B, lineEditM4_C};
    }
}
