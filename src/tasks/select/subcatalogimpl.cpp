// The subcatalog dialog itself: construction, the values in the widgets with their "auto"
// bounds, the timer that enables the chosen alternatives, the slots and the cancel.

#include "subcatalogimpl.h"

#include "catalogio.h"
#include "cattable.h"
#include "coefficientvalues.h"
#include "dictionary.h"
#include "findrecord.h"
#include "intervalchecks.h"
#include "linedocproperty.h"
#include "magnitudefunction.h"
#include "mainwindow.h"
#include "numberedit.h"
#include "polygonimpl.h"
#include "projectparameters.h"
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertytransformfunction.h"

#include <QCloseEvent>
#include <QDateTime>

namespace {

// Milliseconds between two looks at the radio buttons in timerEvent.
constexpr int timerInterval = 500;
const QString dateDisplayFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

// Switches are stored as text, and only "1" is on; an empty text or "true" reads as off.
bool isOn(const PropertyValue *value) { return value->value == QLatin1String("1"); }

// Catalog times have no time zone: the editors work in UTC, so no local clock change can
// skip or double an hour of them.
QDateTime utc(const QDateTime &dateTime)
{
    // The date and clock fields are taken over unchanged, not converted: 12:00 stays 12:00,
    // whatever time spec the argument has.
    return QDateTime(dateTime.date(), dateTime.time(), Qt::UTC);
}

// An "auto" bound as the date editors can hold it, whatever record it was read from.
QDateTime editableBound(const QString &iso) { return utc(FindRecord::editableDateTime(iso)); }

} // namespace

// The order of the steps matters: setupUi makes the widgets, the combo boxes get their items,
// collectValues gathers the parameters, and only then are bindings made and values shown. A combo
// box without items cannot take the index that showParameters sets.
SubCatalogImpl::SubCatalogImpl(QWidget *owner, ProjectParameters *projectParameters, int mode)
    : TaskDialog(owner, projectParameters, mode, listTaskName(ListTask::SelectSubcatalog),
                 &MainWindow::subCatalogPos, &MainWindow::subCatalogSize),
      tolerance(valueEpsilon())
{
    setupUi(this);
    conditionBoxes = {checkBoxRecord, checkBoxHipocenter, checkBoxDepth, checkBoxMagnitude,
                      checkBoxIntencity};

    comboBoxMagFunction->clear();
    comboBoxMagFunction->addItems(projectParameters->subcatalogSampleMagnitudeFunction->items);
    functionCombos = {comboBoxM1, comboBoxM2, comboBoxM3, comboBoxM4};
    // The names arrive as one text separated by @. All four rows get the same list, so a row is
    // not tied to one magnitude.
    const QStringList magnitudes = magnitudeNames().split(QLatin1Char('@'));
    for (QComboBox *combo : qAsConst(functionCombos)) {
        combo->clear();
        combo->addItems(magnitudes);
    }
    collectValues();

    connect(okButton, &QPushButton::clicked, this, &SubCatalogImpl::accept);
    // Cancel goes through close and so through closeEvent, which reloads a cut table, stops the
    // timer and writes the protocol.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(toolButtonDefault, &QToolButton::clicked, this, &SubCatalogImpl::buttonDefault);
    connect(toolButtonDefault, &QToolButton::clicked, this, &TaskDialog::defaults);
    connect(helpButton, &QPushButton::clicked, this, &SubCatalogImpl::buttonHelp);
    connect(pushButtonApplay, &QPushButton::clicked, this, &SubCatalogImpl::start);
    connect(toolButtonReset, &QToolButton::clicked, this, &TaskDialog::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &TaskDialog::project);
    connect(toolButtonSetPolygon, &QToolButton::clicked, this, &SubCatalogImpl::vertices);
    setUpFrame(textLabel, progressBar, okButton, toolButtonProject);

    // createParameters has to come first: showParameters reaches showFunctionRows, which indexes
    // coefficientValues, and that list is still empty until createParameters fills it.
    createParameters();
    showParameters();
    timerId = startTimer(timerInterval);
    setProgress(0);
    tabWidget->setCurrentIndex(0);
    watchParameters();
}

SubCatalogImpl::~SubCatalogImpl()
{
    // Clearing these lists drops pointers only and deletes none of the widgets or parameters
    // behind them. Of the objects handled here, just polygonDialog and the coefficient values are
    // deleted.
    conditionBoxes.clear();
    functionCombos.clear();
    magnitudeFunctions.clear();
    tests.clear();
    delete polygonDialog;
    polygonDialog = nullptr;
    qDeleteAll(coefficientValues);
    coefficientValues.clear();
}

void SubCatalogImpl::collectValues()
{
    ProjectParameters *p = projectParameters;
    values = {p->subcatalogRecord, p->subcatalogRecordType, p->subcatalogDateMin,
              p->subcatalogDateMax, p->subcatalogNumberMin, p->subcatalogNumberMax,
              p->subcatalogHypocenter, p->subcatalogHypocenterType, p->subcatalogLatitudeMin,
              p->subcatalogLatitudeMax, p->subcatalogLongitudeMin, p->subcatalogLongitudeMax,
              p->subcatalogRectangleAcross180, p->subcatalogCircleLatitude,
              p->subcatalogCircleLongitude, p->subcatalogCircleRadius, p->subcatalogVertices,
              p->subcatalogPolygonAcross180, p->polygonLatitudes, p->polygonLongitudes,
              p->subcatalogDepth, p->subcatalogDepthMin, p->subcatalogDepthMax,
              p->subcatalogM1, p->subcatalogM1Min, p->subcatalogM1Max, p->subcatalogM2,
              p->subcatalogM2Min, p->subcatalogM2Max, p->subcatalogM3, p->subcatalogM3Min,
              p->subcatalogM3Max, p->subcatalogM4, p->subcatalogM4Min, p->subcatalogM4Max,
              p->subcatalogIntensity, p->subcatalogIntensityMin, p->subcatalogIntensityMax,
              p->subcatalogMagnitudeFunction, p->subcatalogMagnitudeFunctionType,
              p->subcatalogMagnitudeMin, p->subcatalogMagnitudeMax,
              p->subcatalogSampleMagnitudeFunction};
    magnitudeFunction1 = p->subcatalogMagnitudeFunction1;
    magnitudeFunction2 = p->subcatalogMagnitudeFunction2;
    magnitudeFunction3 = p->subcatalogMagnitudeFunction3;
    magnitudeFunction4 = p->subcatalogMagnitudeFunction4;
    // The position in this list is the row number. functionCombos, functionRowBoxes and
    // coefficientEdits use the same numbering, so a change of order in one has to be made in all.
    magnitudeFunctions = {magnitudeFunction1, magnitudeFunction2, magnitudeFunction3,
                          magnitudeFunction4};
    for (PropertyTransformFunction *function : qAsConst(magnitudeFunctions))
        values.append(function);
}

void SubCatalogImpl::createParameters()
{
    ProjectParameters *p = projectParameters;
    // Each pair ties a widget to the parameter it edits. The edits named Mb, Ms, Ml and Mp belong
    // to M1, M2, M3 and M4 in that order. Check boxes, radio buttons, combo boxes and the date and
    // number bounds are not listed; showParameters sets those itself.
    const QList<QPair<QWidget *, PropertyValue *>> bound = {
        {lineEditLatitudeMin, p->subcatalogLatitudeMin},
        {lineEditLatitudeMax, p->subcatalogLatitudeMax},
        {lineEditLongitudeMin, p->subcatalogLongitudeMin},
        {lineEditLongitudeMax, p->subcatalogLongitudeMax},
        {lineEditDepthMin, p->subcatalogDepthMin},
        {lineEditDepthMax, p->subcatalogDepthMax},
        {lineEditCircleRad, p->subcatalogCircleRadius},
        {lineEditCircleLon, p->subcatalogCircleLongitude},
        {lineEditCircleLat, p->subcatalogCircleLatitude},
        {lineEditMbMin, p->subcatalogM1Min},
        {lineEditMbMax, p->subcatalogM1Max},
        {lineEditMsMin, p->subcatalogM2Min},
        {lineEditMsMax, p->subcatalogM2Max},
        {lineEditMlMin, p->subcatalogM3Min},
        {lineEditMlMax, p->subcatalogM3Max},
        {lineEditMpMin, p->subcatalogM4Min},
        {lineEditMpMax, p->subcatalogM4Max},
        {spinBoxIntensityMin, p->subcatalogIntensityMin},
        {spinBoxIntensityMax, p->subcatalogIntensityMax},
        {spinBoxPolygon, p->subcatalogVertices},
        {lineEditMFunMin, p->subcatalogMagnitudeMin},
        {lineEditMFunMax, p->subcatalogMagnitudeMax},
    };
    for (const auto &binding : bound)
        editBindings.append(new LineDocProperty(binding.first, binding.second));

    QStringList functions;
    for (const PropertyTransformFunction *function : qAsConst(magnitudeFunctions))
        functions << MagnitudeFunction::taskForm(*function);
    // One flat list holds the coefficients of all rows: column c of a row is at row *
    // CoefficientCount + c, so with four to a row, row 2 and column 1 give position 9.
    // showFunctionRows finds the values by the same formula.
    coefficientValues = CoefficientValues::make(functions);
    for (int row = 0; row < magnitudeFunctions.size(); ++row) {
        const QList<QLineEdit *> edits = coefficientEdits(row);
        for (int c = 0; c < edits.size(); ++c) {
            editBindings.append(new LineDocProperty(
                edits.at(c), coefficientValues.at(row * MagnitudeFunction::CoefficientCount + c)));
            // However small the dialog, each coefficient shows the widest number it takes.
            NumberEdit::holdWidestValue(edits.at(c));
        }
    }

    // Every date the editors can show, whatever the catalog: a stored bound is shown as it
    // is, and the "auto" ones stand for the catalog's ends.
    for (QDateTimeEdit *edit : {dateTimeEditMin, dateTimeEditMax}) {
        // The time spec is set before the range, so that the range and the later values, which
        // utc() makes, are in the editor's own spec and need no conversion.
        edit->setTimeSpec(Qt::UTC);
        edit->setDisplayFormat(dateDisplayFormat);
        // QDateTimeEdit moves a value outside its range to the nearest end, and its default range
        // begins at 1752/09/14; without this call an earlier bound would be shown as that day.
        edit->setDateTimeRange(utc(FindRecord::earliestEditable()),
                               utc(FindRecord::latestEditable()));
    }
    for (QComboBox *combo : qAsConst(functionCombos))
        combo->adjustSize();
}

// Sets the widgets that createParameters did not bind, then calls the base class last, when
// showFunctionRows has already refilled the coefficient values.
void SubCatalogImpl::showParameters()
{
    ProjectParameters *p = projectParameters;
    checkBoxRecord->setChecked(isOn(p->subcatalogRecord));
    if (p->subcatalogRecordType->value == QLatin1String("0"))
        radioButtonRecordDate->setChecked(true);
    else
        radioButtonRecordNumber->setChecked(true);

    // The limits are read again at each show, so an "auto" bound follows the catalog as it is now
    // and not as it was when the dialog opened.
    showRecordBounds();

    checkBoxHipocenter->setChecked(isOn(p->subcatalogHypocenter));
    // A text other than 0, 1 or 2 leaves the three radio buttons as they are. The record type and
    // the magnitude function type differ in this: there everything but "0" checks the second
    // button.
    const QString area = p->subcatalogHypocenterType->value;
    if (area == QLatin1String("0"))
        radioButtonRectangle->setChecked(true);
    else if (area == QLatin1String("1"))
        radioButtonCircle->setChecked(true);
    else if (area == QLatin1String("2"))
        radioButtonPolygon->setChecked(true);
    checkBox180->setChecked(isOn(p->subcatalogRectangleAcross180));
    checkBoxDepth->setChecked(isOn(p->subcatalogDepth));
    checkBoxMagnitude->setChecked(isOn(p->subcatalogMagnitudeFunction));
    if (p->subcatalogMagnitudeFunctionType->value == QLatin1String("0"))
        radioButtonMagInterval->setChecked(true);
    else
        radioButtonMagFunction->setChecked(true);

    checkBoxMb->setChecked(isOn(p->subcatalogM1));
    checkBoxMs->setChecked(isOn(p->subcatalogM2));
    checkBoxMl->setChecked(isOn(p->subcatalogM3));
    checkBoxMp->setChecked(isOn(p->subcatalogM4));
    showFunctionRows();
    checkBoxIntencity->setChecked(isOn(p->subcatalogIntensity));

    // The stored combination of the function rows; a choice outside the items shows the
    // first.
    const int combination = p->subcatalogSampleMagnitudeFunction->value.toInt();
    comboBoxMagFunction->setCurrentIndex(
        combination >= 0 && combination < comboBoxMagFunction->count() ? combination : 0);

    TaskDialog::showParameters();
}

// The number in these names is the row, not a magnitude: the combo box of the row chooses the
// magnitude. The boxes for the plain intervals are checkBoxMb, checkBoxMs, checkBoxMl and
// checkBoxMp.
QList<QCheckBox *> SubCatalogImpl::functionRowBoxes() const
{
    return {checkBoxM1, checkBoxM2, checkBoxM3, checkBoxM4};
}

// The order D, A, B, C follows the parts of a task form: threshold, slope, intercept, below. Edits
// and coefficient values are paired by position alone, so another order here would show numbers in
// the wrong edits.
QList<QLineEdit *> SubCatalogImpl::coefficientEdits(int row) const
{
    switch (row) {
    case 0: return {lineEditM1_D, lineEditM1_A, lineEditM1_B, lineEditM1_C};
    case 1: return {lineEditM2_D, lineEditM2_A, lineEditM2_B, lineEditM2_C};
    case 2: return {lineEditM3_D, lineEditM3_A, lineEditM3_B, lineEditM3_C};
    default: return {lineEditM4_D, lineEditM4_A, lineEditM4_B, lineEditM4_C};
    }
}

void SubCatalogImpl::showFunctionRows()
{
    const QList<QCheckBox *> rowBoxes = functionRowBoxes();
    for (int row = 0; row < magnitudeFunctions.size(); ++row) {
        PropertyTransformFunction *function = magnitudeFunctions.at(row);
        // After Project the text is the saved one, but the parts are still those shown
        // before: every row is read from its text again.
        function->parseValue(function->value);
        rowBoxes.at(row)->setChecked(function->enabled);
        // The stored index passes through boundedMagnitudeIndex first, because setCurrentIndex
        // with an index beyond the items leaves a combo box with no choice at all.
        functionCombos.at(row)->setCurrentIndex(
            PropertyTransformFunction::boundedMagnitudeIndex(function->magnitudeIndex));
        // The coefficients are taken from the task form, as in createParameters, so both places
        // give them the same text and the same order.
        const auto parts = MagnitudeFunction::taskFormParts(MagnitudeFunction::taskForm(*function));
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c)
            coefficientValues.at(row * MagnitudeFunction::CoefficientCount + c)->setValue(parts[c]);
    }
}

void SubCatalogImpl::showDateBound(QDateTimeEdit *edit, const QString &text,
                                   const QString &autoBound, ShownDate &shownDate)
{
    if (text == QLatin1String("auto")) {
        edit->setDateTime(editableBound(autoBound));
    } else {
        // A text that is no ISO date-time leaves the editor as it is.
        const QDateTime stored = QDateTime::fromString(text, Qt::ISODate);
        if (stored.isValid())
            edit->setDateTime(utc(stored));
    }
    // What is remembered is the date the editor really holds, not the one it was asked to show: it
    // may have been moved into the range, or left alone when the text was invalid. showsAutoDate
    // compares against this value.
    shownDate = {text, edit->dateTime()};
}

// An "auto" bound counts as untouched while the editor holds the moment it was given. Changing the
// minute ends that, and setting the same minute again restores it, since only the values are
// compared.
bool SubCatalogImpl::showsAutoDate(const QDateTimeEdit *edit, const ShownDate &shownDate)
{
    return shownDate.text == QLatin1String("auto") && edit->dateTime() == shownDate.shown;
}

QString SubCatalogImpl::boundLabel(QString iso)
{
    // A negative year keeps its sign.
    const int sign = iso.startsWith(QLatin1Char('-')) ? 1 : 0;
    // The part before sign is kept and the rest rewritten: "-0012-03-04T05:06:07" becomes
    // "-0012/03/04 05:06:07", while a year without a sign has nothing to keep.
    return iso.left(sign)
        + iso.mid(sign).replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('T'),
                                                                            QLatin1Char(' '));
}

void SubCatalogImpl::showNumberBound(QSpinBox *spin, const QString &text, int autoBound)
{
    // The spin box holds the value within the catalog's numbers; no number counts as 0.
    spin->setValue(text == QLatin1String("auto") ? autoBound : text.toInt());
}

void SubCatalogImpl::readCatalogLimits()
{
    // Stays 0 when there is no owner, since the return below comes before the index is counted.
    recordCount = 0;
    autoNumberMin = paramSubcatalogNumberMinAuto().toInt();
    if (!owner) {
        setFallbackLimits();
        return;
    }
    catalogFile = owner->catalogStream;
    // The whole records of the working catalog, as the table indexed them: a header count
    // beyond the end of the file does not count.
    recordCount = int(owner->timeIndex.size());
    autoNumberMax = recordCount;
    qint32 count = 0;
    CatalogRecord first;
    CatalogRecord last;
    const CatalogIO io;
    // The file is read only when the index holds a record. After a failed read or with an empty
    // catalog the dates come from the preset parameters, while the upper number still follows the
    // index.
    datesFromRecords = recordCount > 0 && io.readCatalogInfo(QString(), count, first, last);
    if (datesFromRecords) {
        autoDateMin = io.recordTimeIso(first);
        autoDateMax = io.recordTimeIso(last);
    } else {
        autoDateMin = paramSubcatalogDateMinAuto();
        autoDateMax = paramSubcatalogDateMaxAuto();
    }
}

void SubCatalogImpl::setFallbackLimits()
{
    // With this false, showCatalogLimits labels the ends with the range of the editors instead of
    // record times.
    datesFromRecords = false;
    autoDateMin = paramSubcatalogDateMinAuto();
    autoDateMax = paramSubcatalogDateMaxAuto();
    autoNumberMax = paramSubcatalogNumberMaxAuto().toInt();
    autoNumberMin = paramSubcatalogNumberMinAuto().toInt();
}

void SubCatalogImpl::showCatalogLimits()
{
    if (datesFromRecords) {
        labelDateBegin->setText(boundLabel(autoDateMin));
        labelDateEnd->setText(boundLabel(autoDateMax));
    } else {
        // No record to name (the wizard, an empty catalog): the dates the editors take,
        // as they have them.
        labelDateBegin->setText(dateTimeEditMin->minimumDateTime().toString(dateDisplayFormat));
        labelDateEnd->setText(dateTimeEditMax->maximumDateTime().toString(dateDisplayFormat));
    }
    labelNumberBegin->setText(QString::number(autoNumberMin));
    labelNumberEnd->setText(QString::number(autoNumberMax));
    // An empty catalog gives an upper number of 0. QSpinBox raises a maximum below the minimum to
    // the minimum, so with a lower number of 1 both boxes could hold only 1.
    spinBoxNumberMin->setRange(autoNumberMin, autoNumberMax);
    spinBoxNumberMax->setRange(autoNumberMin, autoNumberMax);
}

void SubCatalogImpl::setProgress(int value) { progressBar->setValue(value); }

// Polls the radio buttons instead of reacting to clicks. A choice made by the user and one set by
// showParameters are picked up alike, but the groups can lag behind by up to half a second.
void SubCatalogImpl::timerEvent(QTimerEvent *)
{
    const bool byDate = radioButtonRecordDate->isChecked();
    groupBoxDateTime->setEnabled(byDate);
    groupBoxNumber->setEnabled(!byDate);

    // Sets the widgets of all three areas in one call, so choosing one area also disables the
    // other two. While no area button is checked it is not called, and the widgets keep their
    // state.
    const auto showArea = [this](bool rectangle, bool circle, bool polygon) {
        groupBoxRectangle->setEnabled(rectangle);
        groupBoxCircle->setEnabled(circle);
        labelPolygon->setEnabled(polygon);
        spinBoxPolygon->setEnabled(polygon);
        toolButtonSetPolygon->setEnabled(polygon);
    };
    if (radioButtonRectangle->isChecked())
        showArea(true, false, false);
    if (radioButtonCircle->isChecked())
        showArea(false, true, false);
    if (radioButtonPolygon->isChecked())
        showArea(false, false, true);

    const bool intervals = radioButtonMagInterval->isChecked();
    groupBoxMagInterval->setEnabled(intervals);
    groupBoxMagnitudeFunction->setEnabled(!intervals);
}

void SubCatalogImpl::stopTimer()
{
    // Zero stands for no timer, which is also what startTimer returns when it fails. Resetting the
    // id makes a second call do nothing.
    if (timerId)
        killTimer(timerId);
    timerId = 0;
}

// recordCount is the size of the index when the limits were last read, so 40 entries against a
// count of 1000 mean a cut and bring a reload. The reload comes before writeOutputCatalog, whose
// summary is therefore taken after it.
void SubCatalogImpl::closeEvent(QCloseEvent *event)
{
    // A run that cut the index leaves the table showing less than the unchanged file.
    if (owner && timeIndex && int(timeIndex->size()) != recordCount)
        owner->reload();
    // Closing a widget does not end its timers; without this the hidden dialog would go on polling
    // its buttons.
    stopTimer();
    writeOutputCatalog();
    TaskDialog::closeEvent(event);
}

void SubCatalogImpl::writeOutputCatalog()
{
    writeProtocol(QStringLiteral("\nOutput catalog: ") + workingCatalogSummary());
}

void SubCatalogImpl::vertices()
{
    // A new dialog is made for each click, because the vertex count goes in through the
    // constructor. On the first click the pointer is null and delete does nothing. show returns at
    // once, so the outcome arrives through accepted, and the object lives until the next click or
    // the destructor.
    delete polygonDialog;
    polygonDialog = new PolygonImpl(this, spinBoxPolygon->value(), projectParameters);
    // The vertices it takes are parameters of the selection.
    connect(polygonDialog, &QDialog::accepted, this, &TaskDialog::parametersChanged);
    polygonDialog->show();
}

void SubCatalogImpl::buttonDefault() { }

void SubCatalogImpl::buttonHelp() { showHelp(helpSubcatalogPage()); }

void SubCatalogImpl::showRecordBounds()
{
    // The limits must be read and set as ranges before the bounds are shown. A spin box cuts a
    // value to its current range: with the QSpinBox default of 0 to 99, a stored number of 500
    // would appear as 99. The "auto" dates likewise need autoDateMin and autoDateMax to be filled
    // first.
    readCatalogLimits();
    showCatalogLimits();
    ProjectParameters *p = projectParameters;
    showDateBound(dateTimeEditMin, p->subcatalogDateMin->value, autoDateMin, shownDateMin);
    showDateBound(dateTimeEditMax, p->subcatalogDateMax->value, autoDateMax, shownDateMax);
    showNumberBound(spinBoxNumberMin, p->subcatalogNumberMin->value, autoNumberMin);
    showNumberBound(spinBoxNumberMax, p->subcatalogNumberMax->value, autoNumberMax);
}

