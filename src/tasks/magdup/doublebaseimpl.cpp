/*
 * Sets up the dialog for removing duplicate records and carries its settings between the project's
 * values and the widgets. The constructor builds the pair table and combos, binds the edits, then
 * has showParameters fill everything from the project; storeParameters is the way back. Mode and
 * tie-order clicks update flags that a run later copies into the duplicate walk. The small
 * accessors at the end map a row number from 0 to 3 to its widget or project value, so the loops
 * that show and store the settings rely on the same fixed row order.
 */
#include "doublebaseimpl.h"

#include "bottomwindow.h"
#include "cattable.h"
#include "coefficientvalues.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "linedocproperty.h"
#include "magnitudefunction.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "propertydelegate.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertymodel.h"
#include "propertytransformfunction.h"
#include "settingsparameters.h"
#include "storedgeometry.h"
#include "widgetfit.h"

#include <QHeaderView>
#include <QTextCursor>

#include <algorithm>

namespace {

// The rows the pair table has room for at the dialog's smallest size; it holds three, the
// pair and the "Leave" row.
constexpr int pairTableShownRows = 5;

// The coefficient edits of the four function rows, row by row and within a row in the
// order of a function's task form: threshold, slope, intercept, below.
std::array<QLineEdit *, CoefficientValues::valueCount> coefficientEdits(const Ui::DoubleBase &form)
{
    // The position is four times the row plus the place in the row, both from 0, so element 6 is
    // the intercept of M2. The loops that bind and store the coefficients depend on this layout,
    // so a changed order here would swap coefficients without any error.
    return {form.lineEditDeltaM1_D, form.lineEditDeltaM1_A, form.lineEditDeltaM1_B,
            form.lineEditDeltaM1_C, form.lineEditDeltaM2_D, form.lineEditDeltaM2_A,
            form.lineEditDeltaM2_B, form.lineEditDeltaM2_C, form.lineEditDeltaM3_D,
            form.lineEditDeltaM3_A, form.lineEditDeltaM3_B, form.lineEditDeltaM3_C,
            form.lineEditDeltaM4_D, form.lineEditDeltaM4_A, form.lineEditDeltaM4_B,
            form.lineEditDeltaM4_C};
}

// The pairs listed in the protocol: a quarter of the corrections page size setting, whose
// text reads as 0 when it is no number. The editor keeps the setting positive; a negative
// text from the store would list nothing, not even the stop line, so it counts as 0.
int stopLimitSetting()
{
    // Either the main window or its settings may be absent; the default page size text then stands
    // in.
    const MainWindow *window = MainWindow::instance;
    const SettingsParameters *settings = window ? window->appSettings : nullptr;
    const QString text = settings && settings->correctionPageSize
        ? settings->correctionPageSize->value
        : settingCorrectionPageSizeDefault();
    // Integer division drops the remainder: a setting of 50 lists 12 pairs and a setting of 3
    // lists none, while -8 gives -2 and is raised to 0.
    return qMax(0, text.toInt(nullptr, 10) / 4);
}

// The index a combo shows for an enumeration value: the value's own, or its default's
// when the stored text names no item; never none.
int itemIndex(const QComboBox *combo, const QString &text, const QString &fallback)
{
    const auto valid = [combo](int index) { return index >= 0 && index < combo->count(); };
    // Text that is no number reads as 0 and so picks the first item. The default comes into play
    // for a number outside the items, such as 9 in a combo of four.
    const int index = text.toInt(nullptr, 10);
    if (valid(index))
        return index;
    const int defaultIndex = fallback.toInt(nullptr, 10);
    // The result is 0 even for an empty combo; setCurrentIndex then leaves that combo without a
    // current item.
    return valid(defaultIndex) ? defaultIndex : 0;
}

void showIndex(QComboBox *combo, const QString &text, const QString &fallback)
{
    combo->setCurrentIndex(itemIndex(combo, text, fallback));
}

void showIndex(QComboBox *combo, const PropertyValue *value)
{
    showIndex(combo, value->value, value->defaultValue);
}

// Clearing first makes the given list the whole content, so an item's index equals its position in
// the list. The project stores these indexes, not the item texts.
void fillItems(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    combo->addItems(items);
}

// These are the two texts that showParameters expects for a flag: it compares with "1", and
// anything else counts as off.
QString flagText(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

// The order of the steps matters: the combos get their items before showParameters checks stored
// indexes against the item counts, and createParameters makes the coefficient values that
// showParameters writes into.
DoubleBaseImpl::DoubleBaseImpl(QWidget *ownerWidget, ProjectParameters *project, int mode)
    : TaskDialog(ownerWidget, project, mode, listTaskName(ListTask::RemoveDuplicates),
                 &MainWindow::doubleIdentificationPos, &MainWindow::doubleIdentificationSize),
      walk(this)
{
    setupUi(this);
    stopLimit = stopLimitSetting();

    // The pair table: the two records of a pair in rows 0 and 1; row 2 keeps both. One
    // whole row is chosen at a time, so a choice always names the pair shown.
    pairModel = new PropertyModel(3, fieldCount(), this);
    table->setAlternatingRowColors(true);
    // Setting a model gives the view a new selection model, so pairSelection may be fetched only
    // after this line; a pointer taken earlier would not follow the table's selection.
    table->setModel(pairModel);
    // A view does not take ownership of its delegate; with the table as parent, the delegate is
    // deleted along with it.
    table->setItemDelegate(new PropertyDelegate(table));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    pairSelection = table->selectionModel();
    pairModel->setHeaderData(2, Qt::Vertical, tr("Leave"), Qt::EditRole);
    pairModel->setData(pairModel->index(2, fieldNumberIndex()), tr("Leave intact"), Qt::EditRole);
    // In the wizard the owner widget is a wizard page and not the catalog table, so the column
    // widths are left alone there.
    if (mode != TaskMode::Wizard && owner)
        owner->resizeColumns(table->horizontalHeader());
    // However small the dialog, the table shows the whole pair and its "Leave" row.
    table->setMinimumHeight(WidgetFit::heightForRows(table, pairTableShownRows));

    fillItems(comboBoxRemFunction, projectParameters->duplicateRemoveFunction->items);
    fillItems(comboBoxDeltaFunction, projectParameters->duplicateDeltaMagnitudeFunction->items);
    // The priority combos take places 0 to 3 and the function row combos 4 to 7; priorityCombo and
    // functionCombo count on exactly this split.
    magnitudeCombos = {comboBoxRemM1,   comboBoxRemM2,   comboBoxRemM3,   comboBoxRemM4,
                       comboBoxDeltaM1, comboBoxDeltaM2, comboBoxDeltaM3, comboBoxDeltaM4};
    // Empty parts are kept so that each name stays at its magnitude's index: "a@@b" gives three
    // items with b at index 2, where skipping the gap would move it to 1.
    const QStringList names = magnitudeNames().split(QLatin1Char('@'), Qt::KeepEmptyParts);
    for (QComboBox *combo : qAsConst(magnitudeCombos))
        fillItems(combo, names);

    ProjectParameters &p = *projectParameters;
    magnitudeFunctions = {p.duplicateMagnitudeFunction1, p.duplicateMagnitudeFunction2,
                          p.duplicateMagnitudeFunction3, p.duplicateMagnitudeFunction4};
    // The list holds project values only. The sixteen coefficient values stay out of it, because
    // the functions themselves are what the project keeps.
    values = {p.duplicateRemoveAction, p.duplicateRemoveEqual,
              p.duplicateDeltaMagnitudeFunction, p.duplicateRemoveFunction};
    for (PropertyTransformFunction *function : magnitudeFunctions)
        values.append(function);
    values << p.duplicateDeltaTime << p.duplicateDeltaLatitude << p.duplicateDeltaLongitude
           << p.duplicateDeltaDepth << p.duplicateDeltaMagnitude << p.duplicatePriorityUsed1
           << p.duplicatePriorityUsed2 << p.duplicatePriorityUsed3 << p.duplicatePriorityUsed4
           << p.duplicatePriorityMagnitude1 << p.duplicatePriorityMagnitude2
           << p.duplicatePriorityMagnitude3 << p.duplicatePriorityMagnitude4;

    // The automatic removal of the first record on a tie, until the project says
    // otherwise: the form leaves both order buttons unchecked and the pair table shown.
    radioFirst->setChecked(true);
    showPairTable(false);
    // A provisional range; runTask replaces it with 1 to the number of entries in the walk.
    progressBar->setRange(1, 10);
    // There is no pair to step on from before a run, so runTask enables the button once the
    // records are loaded.
    toolButtonSearch->setEnabled(false);
    setUpFrame(textLabel, progressBar, buttonOk, toolButtonProject);
    // Without a main window or its bottom window the pointer stays null, and appendCorrections
    // then drops its text.
    if (MainWindow::instance && MainWindow::instance->bottomWindow)
        correctionTab = MainWindow::instance->bottomWindow->correctionTab;
    connectSignals();

    // One below the range's minimum is the value at which a progress bar counts as reset, so no
    // progress is shown.
    setProgress(0);
    createParameters();
    showParameters();
    // The source combos of the function rows keep the size of their contents; the edits
    // beside them take what remains of a row.
    for (QComboBox *combo : {comboBoxDeltaM1, comboBoxDeltaM2, comboBoxDeltaM3, comboBoxDeltaM4})
        combo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    writeHeaders();
    // The ProjectRun mode stays on the criterion page that showParameters put in front.
    if (mode != TaskMode::ProjectRun)
        tabWidget->setCurrentIndex(0);
    watchParameters();
}

// Frees what has no Qt parent to free it. The pair model is a child of the dialog and goes with
// it, and the magnitude functions belong to the project.
DoubleBaseImpl::~DoubleBaseImpl()
{
    // The bindings go before the coefficient values they are bound to.
    qDeleteAll(editBindings);
    editBindings.clear();
    std::for_each(coefficientValues.begin(), coefficientValues.end(), deleteValue);
    coefficientValues.clear();
    magnitudeCombos.clear();
}

// The radio buttons are connected through clicked, which setChecked does not emit. Filling the
// widgets from the project therefore runs none of the rb slots, and showParameters has to set the
// flags itself.
void DoubleBaseImpl::connectSignals()
{
    connect(table, &QAbstractItemView::clicked, this, &DoubleBaseImpl::clickedRowCol);
    connect(table->verticalHeader(), &QHeaderView::sectionClicked, this,
            &DoubleBaseImpl::clickedVerticalHeader);
    connect(buttonOk, &QPushButton::clicked, this, &DoubleBaseImpl::accept);
    // Cancel closes the window, so it passes through closeEvent, which writes the cancel marker
    // and releases the walk.
    connect(buttonCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(radioDialog, &QRadioButton::clicked, this, &DoubleBaseImpl::rbDialog);
    connect(radioFirst, &QRadioButton::clicked, this, &DoubleBaseImpl::rbFirst);
    connect(radioAuto, &QRadioButton::clicked, this, &DoubleBaseImpl::rbAuto);
    connect(radioSecond, &QRadioButton::clicked, this, &DoubleBaseImpl::rbSecond);
    connect(toolButtonSearch, &QToolButton::clicked, this, &DoubleBaseImpl::findNext);
    connect(buttonHelp, &QPushButton::clicked, this, &DoubleBaseImpl::btHelp);
    connect(pushButtonStart, &QPushButton::clicked, this, &DoubleBaseImpl::start);
    connect(toolButtonReset, &QToolButton::clicked, this, &DoubleBaseImpl::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &DoubleBaseImpl::project);
    connect(toolButtonDefault, &QToolButton::clicked, this, &DoubleBaseImpl::defaults);
}

void DoubleBaseImpl::createParameters()
{
    ProjectParameters &p = *projectParameters;
    const std::pair<QWidget *, PropertyValue *> limits[] = {
        {spinBoxDeltaTime, p.duplicateDeltaTime},
        {lineEditDeltaLatitude, p.duplicateDeltaLatitude},
        {lineEditDeltaLongitude, p.duplicateDeltaLongitude},
        {spinBoxDeltaDepth, p.duplicateDeltaDepth},
        {lineEditDf, p.duplicateDeltaMagnitude},
    };
    for (const auto &[field, value] : limits)
        editBindings.append(new LineDocProperty(field, value));

    QStringList functionTexts;
    for (const PropertyTransformFunction *function : magnitudeFunctions)
        functionTexts << MagnitudeFunction::taskForm(*function);
    // The loop below takes one value for each of the sixteen edits by index, so the list has to
    // hold at least that many, in the order of coefficientEdits.
    const QList<PropertyFloatValue *> made = CoefficientValues::make(functionTexts);
    coefficientValues.assign(made.begin(), made.end());
    const auto edits = coefficientEdits(*this);
    for (std::size_t i = 0; i < edits.size(); ++i)
        editBindings.append(new LineDocProperty(edits[i], coefficientValues[i]));
}

void DoubleBaseImpl::showParameters()
{
    const ProjectParameters &p = *projectParameters;
    tabWidget->setCurrentIndex(1);

    const QString removeAction = p.duplicateRemoveAction->value;
    if (removeAction == QLatin1String("0") || removeAction == QLatin1String("1")) {
        // The flag, the button and the table's visibility are set together; rbDialog and rbAuto
        // keep the same three in step when the user clicks.
        interactive = removeAction == QLatin1String("1");
        (interactive ? radioDialog : radioAuto)->setChecked(true);
        showPairTable(interactive);
    }
    const QString removeEqual = p.duplicateRemoveEqual->value;
    if (removeEqual == QLatin1String("0") || removeEqual == QLatin1String("1")) {
        removeSecondOnTie = removeEqual == QLatin1String("1");
        removeFirstOnTie = !removeSecondOnTie;
        (removeSecondOnTie ? radioSecond : radioFirst)->setChecked(true);
    }

    // An unticked slot shows its default magnitude whatever the project has stored for it, which
    // matches what storeParameters writes for such a slot.
    for (int k = 0; k < 4; ++k) {
        const bool used = priorityUsed(k)->value == QLatin1String("1");
        const PropertyValue *magnitude = priorityMagnitude(k);
        priorityCheck(k)->setChecked(used);
        showIndex(priorityCombo(k), used ? magnitude->value : magnitude->defaultValue,
                  magnitude->defaultValue);
    }
    showIndex(comboBoxRemFunction, p.duplicateRemoveFunction);

    // The coefficients go into the values behind the row's edits, so the edits show the
    // function that the row stands for.
    for (int k = 0; k < 4; ++k) {
        const PropertyTransformFunction::Parts shown
            = MagnitudeFunction::shownRow(*magnitudeFunctions[std::size_t(k)]);
        functionCheck(k)->setChecked(shown.enabled);
        functionCombo(k)->setCurrentIndex(shown.magnitudeIndex);
        const QString coefficients[] = {shown.threshold, shown.slope, shown.intercept,
                                        shown.below};
        // With four coefficients to a row, row k = 2 and c = 1 give index 9, the slope of M3.
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c)
            coefficientValues[std::size_t(k * MagnitudeFunction::CoefficientCount + c)]->setValue(
                coefficients[c]);
    }
    showIndex(comboBoxDeltaFunction, p.duplicateDeltaMagnitudeFunction);

    // The limit edits are not touched above, and for the coefficients only the values behind them
    // are set, so the base class comes last, when those values are ready.
    TaskDialog::showParameters();
}

// Reads the widgets and not the mode flags. When neither button of a pair is checked, that project
// value stays as it was.
void DoubleBaseImpl::storeParameters()
{
    ProjectParameters &p = *projectParameters;
    if (radioAuto->isChecked())
        p.duplicateRemoveAction->setValue(QStringLiteral("0"));
    if (radioDialog->isChecked())
        p.duplicateRemoveAction->setValue(QStringLiteral("1"));
    if (radioFirst->isChecked())
        p.duplicateRemoveEqual->setValue(QStringLiteral("0"));
    if (radioSecond->isChecked())
        p.duplicateRemoveEqual->setValue(QStringLiteral("1"));

    p.duplicateDeltaTime->setValue(spinBoxDeltaTime->text());
    p.duplicateDeltaLatitude->setValue(lineEditDeltaLatitude->text());
    p.duplicateDeltaLongitude->setValue(lineEditDeltaLongitude->text());
    p.duplicateDeltaDepth->setValue(spinBoxDeltaDepth->text());
    p.duplicateDeltaMagnitude->setValue(lineEditDf->text());

    for (int k = 0; k < 4; ++k) {
        const bool used = priorityCheck(k)->isChecked();
        PropertyValue *magnitude = priorityMagnitude(k);
        // A slot ticked with the fourth magnitude stores "1" and "3". Unticking it stores "0" and
        // the default, so the earlier choice is not remembered.
        priorityUsed(k)->setValue(flagText(used));
        magnitude->setValue(used ? QString::number(priorityCombo(k)->currentIndex())
                                 : magnitude->defaultValue);
    }
    p.duplicateRemoveFunction->setValue(QString::number(comboBoxRemFunction->currentIndex()));

    const auto edits = coefficientEdits(*this);
    for (int k = 0; k < 4; ++k) {
        // Points at the row's first edit, so row[0] to row[3] are threshold, slope, intercept and
        // below, the order storeRow is given them in.
        const QLineEdit *const *row = &edits[std::size_t(k * MagnitudeFunction::CoefficientCount)];
        MagnitudeFunction::storeRow(*magnitudeFunctions[std::size_t(k)], functionCheck(k)->isChecked(),
                                    functionCombo(k)->currentIndex(),
                                    {row[0]->text(), row[1]->text(), row[2]->text(), row[3]->text()});
    }
    p.duplicateDeltaMagnitudeFunction->setValue(
        QString::number(comboBoxDeltaFunction->currentIndex()));
}

void DoubleBaseImpl::writeHeaders()
{
    const QString header = taskBeginMarker() + taskName() + QLatin1String(" ***\n\n");
    appendCorrections(header);
    if (mode == TaskMode::Tool)
        writeTaskHeader();
}

void DoubleBaseImpl::appendCorrections(const QString &text)
{
    if (!correctionTab)
        return;
    // Text goes in at the cursor, which the user may have moved, so it is first put at the end to
    // keep the log in order.
    correctionTab->moveCursor(QTextCursor::End);
    correctionTab->insertPlainText(text);
}

// During construction the dialog is not yet visible, so the move back onto the screen is skipped
// and only the visibility changes.
void DoubleBaseImpl::showPairTable(bool shown)
{
    table->setVisible(shown);
    toolButtonSearch->setVisible(shown);
    // The table makes the dialog taller: its buttons stay on the screen.
    if (shown && isVisible())
        StoredGeometry::keepOnScreen(*this);
}

void DoubleBaseImpl::setProgress(int value) { progressBar->setValue(value); }

// The two tie flags are always set as opposites. The walk gets them through setUpWalk when a run
// starts, so a click in the middle of an identification counts from the next Start.
void DoubleBaseImpl::rbFirst()
{
    if (!radioFirst->isChecked())
        return;
    removeFirstOnTie = true;
    removeSecondOnTie = false;
}

void DoubleBaseImpl::rbSecond()
{
    if (!radioSecond->isChecked())
        return;
    removeFirstOnTie = false;
    removeSecondOnTie = true;
}

void DoubleBaseImpl::rbDialog()
{
    if (!radioDialog->isChecked())
        return;
    interactive = true;
    showPairTable(true);
}

// Hides the table but leaves a started walk in its own mode; accept asks the walk, not this flag,
// how the run was made.
void DoubleBaseImpl::rbAuto()
{
    if (!radioAuto->isChecked())
        return;
    showPairTable(false);
    interactive = false;
}

void DoubleBaseImpl::btHelp() { showHelp(helpDuplicatesPage()); }

// The index must be 0 to 3, since the array access is not range checked; the same holds for the
// other accessors built on an array.
QCheckBox *DoubleBaseImpl::functionCheck(int k) const
{
    return std::array<QCheckBox *, 4>{checkBoxDeltaM1, checkBoxDeltaM2, checkBoxDeltaM3,
                                      checkBoxDeltaM4}[std::size_t(k)];
}

QComboBox *DoubleBaseImpl::functionCombo(int k) const
{
    // The function row combos follow the four priority combos, so row 0 is found at place 4.
    return magnitudeCombos.at(4 + k);
}

QCheckBox *DoubleBaseImpl::priorityCheck(int k) const
{
    return std::array<QCheckBox *, 4>{checkBoxRemM1, checkBoxRemM2, checkBoxRemM3,
                                      checkBoxRemM4}[std::size_t(k)];
}

QComboBox *DoubleBaseImpl::priorityCombo(int k) const { return magnitudeCombos.at(k); }

PropertyValue *DoubleBaseImpl::priorityUsed(int k) const
{
    const ProjectParameters &p = *projectParameters;
    return std::array<PropertyValue *, 4>{p.duplicatePriorityUsed1, p.duplicatePriorityUsed2,
                                          p.duplicatePriorityUsed3,
                                          p.duplicatePriorityUsed4}[std::size_t(k)];
}

PropertyValue *DoubleBaseImpl::priorityMagnitude(int k) const
{
    const ProjectParameters &p = *projectParameters;
    return std::array<PropertyValue *, 4>{p.duplicatePriorityMagnitude1,
                                          p.duplicatePriorityMagnitude2,
                                          p.duplicatePriorityMagnitude3,
                                          p.duplicatePriorityMagnitude4}[std::size_t(k)];
}
