// From the subcatalog form to the run: each condition group that is switched on is checked
// (the first bad bound ends the description after one message), put into the sample
// conditions with its test, and described.

#include "subcatalogimpl.h"

#include "intervalchecks.h"
#include "magnitudefunction.h"
#include "parameternumber.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "prompt.h"
#include "sampledescription.h"

#include <algorithm>
#include <iterator>

namespace {

const QString dateTextFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

} // namespace

// Groups are checked as depth, magnitudes, intensity, area, then date or number, so with a bad
// depth and a bad intensity only the depth is reported. A false return can leave `conditions` and
// `tests` filled by the groups that passed before the bad one, while `description` is untouched;
// only true makes them fit for a run.
bool SubCatalogImpl::describeParameters()
{
    // An empty box list counts as nothing switched on, because any_of over no elements is false.
    const bool anyGroup = std::any_of(conditionBoxes.cbegin(), conditionBoxes.cend(),
                                      [](const QCheckBox *box) { return box->isChecked(); });
    if (!anyGroup) {
        showCriticalError(tr("Select at least one parameter for sampling"), QString());
        return false;
    }
    // Tests and texts are members and outlive a run. Without this reset, a group switched off
    // since the last call would still filter records and still be described.
    tests.clear();
    for (QString *text : {&dateTimeText, &recordNumberText, &rectangleText, &circleText,
                          &polygonText, &depthText, &magnitudeIntervalsText,
                          &magnitudeFunctionText, &intensityText})
        text->clear();

    if (checkBoxDepth->isChecked() && !describeDepth())
        return false;
    if (checkBoxMagnitude->isChecked() && !describeMagnitudes())
        return false;
    if (checkBoxIntencity->isChecked() && !describeIntensity())
        return false;
    if (checkBoxHipocenter->isChecked() && !describeArea())
        return false;
    // These two groups append no test, unlike the ones above: the record interval is looked up in
    // the time index as a range and is not part of the per-record tests.
    if (checkBoxRecord->isChecked()) {
        if (radioButtonRecordDate->isChecked() && !describeDateTime())
            return false;
        if (radioButtonRecordNumber->isChecked() && !describeRecordNumbers())
            return false;
    }

    // Appended, so what the caller already put into `description` stays in front. The texts go in
    // with the record bounds and the area first, which differs from the order of the checks above.
    // Groups that are off pass their cleared text.
    description += SampleDescription::compose(
        catalogSummaryLine(),
        {dateTimeText, recordNumberText, rectangleText, circleText, polygonText, depthText,
         magnitudeIntervalsText, magnitudeFunctionText, intensityText});
    return true;
}

// An editor left empty therefore takes part in the checks as 0 and is not refused for being empty.
float SubCatalogImpl::number(const QLineEdit *edit) { return ParameterNumber::read(edit->text()); }

// The pattern the other interval groups follow: read both bounds, check them, and only then set
// the range and append the test, so a refused interval never reaches the conditions. The
// description quotes the editors' text, not the converted floats, so it shows the digits as typed.
bool SubCatalogImpl::describeDepth()
{
    const float min = number(lineEditDepthMin);
    const float max = number(lineEditDepthMax);
    if (!checkMinMax(lineEditDepthMin, min, max, tr("Hypocenter Depth: ")))
        return false;
    conditions.setDepthRange(min, max);
    tests.append(&SampleConditions::testDepth);
    depthText = SampleDescription::interval(QStringLiteral("Hypocenter: Depth  "),
                                            lineEditDepthMin->text(), lineEditDepthMax->text());
    return true;
}

// With neither alternative chosen the group adds no test and no text, and still succeeds.
bool SubCatalogImpl::describeMagnitudes()
{
    if (radioButtonMagInterval->isChecked())
        return describeMagnitudeIntervals();
    if (radioButtonMagFunction->isChecked())
        return describeMagnitudeFunction();
    return true;
}

bool SubCatalogImpl::describeMagnitudeIntervals()
{
    // Ties one magnitude's widgets to the setter and the test that belong together. Setter and
    // test are pointers to members of SampleConditions, so one loop can serve all four magnitudes.
    struct Interval {
        QCheckBox *box;
        QLineEdit *min;
        QLineEdit *max;
        QString label;
        void (SampleConditions::*set)(float, float);
        SampleConditions::Test test;
    };
    // The position in this table is also the index given to the description text below, so
    // reordering the rows changes which magnitude an interval is described as.
    const Interval intervals[] = {
        {checkBoxMb, lineEditMbMin, lineEditMbMax, tr("Magnitude Mb: "),
         &SampleConditions::setM1Range, &SampleConditions::testM1},
        {checkBoxMs, lineEditMsMin, lineEditMsMax, tr("Magnitude Ms: "),
         &SampleConditions::setM2Range, &SampleConditions::testM2},
        {checkBoxMl, lineEditMlMin, lineEditMlMax, tr("Magnitude Ml: "),
         &SampleConditions::setM3Range, &SampleConditions::testM3},
        {checkBoxMp, lineEditMpMin, lineEditMpMax, tr("Magnitude Mp: "),
         &SampleConditions::setM4Range, &SampleConditions::testM4},
    };
    // The group is on but no magnitude is ticked: without this refusal it would succeed while
    // adding no test at all.
    if (std::none_of(std::begin(intervals), std::end(intervals),
                     [](const Interval &interval) { return interval.box->isChecked(); })) {
        showCriticalError(tr("Select at least one magnitude for \"Magnituds Interval\" sampling"),
                          QString());
        return false;
    }
    SampleDescription::MagnitudeIntervals text;
    // Unticked rows are skipped but k still counts them: with only Mb and Ml ticked, the text
    // receives the indices 0 and 2. A bad interval stops the loop, leaving the tests of the rows
    // before it in the list.
    for (int k = 0; k < int(std::size(intervals)); ++k) {
        const Interval &interval = intervals[k];
        if (!interval.box->isChecked())
            continue;
        const float min = number(interval.min);
        const float max = number(interval.max);
        if (!checkMinMax(interval.min, min, max, interval.label))
            return false;
        (conditions.*interval.set)(min, max);
        tests.append(interval.test);
        text.add(k, interval.min->text(), interval.max->text());
        // Replaced by the whole text gathered so far on each pass, so the last ticked row leaves
        // the complete description.
        magnitudeIntervalsText = text.text();
    }
    return true;
}

// The single interval bounds the function's result. The ticked rows supply the magnitudes and the
// coefficients that go into it, and the combination choice picks the test.
bool SubCatalogImpl::describeMagnitudeFunction()
{
    const QList<QCheckBox *> rowBoxes = functionRowBoxes();
    if (std::none_of(rowBoxes.cbegin(), rowBoxes.cend(),
                     [](const QCheckBox *box) { return box->isChecked(); })) {
        showCriticalError(tr("Select at least one magnitude for \"Magnituds Function\" sampling"),
                          QString());
        return false;
    }
    const float min = number(lineEditMFunMin);
    const float max = number(lineEditMFunMax);
    if (!checkMinMax(lineEditMFunMin, min, max, tr("Magnitude Function: ")))
        return false;
    conditions.setFunctionRange(min, max);

    // Each ticked row's magnitude with the function typed in that row.
    std::vector<int> priority;
    // Grows in step with `priority`: entry i of both comes from the same ticked row. With rows 0
    // and 2 ticked and their combo boxes at index 3 and 1, `priority` is {3, 1} and `functions`
    // holds the forms of rows 0 and 2.
    std::vector<QString> functions;
    for (int row = 0; row < rowBoxes.size(); ++row) {
        if (!rowBoxes.at(row)->isChecked())
            continue;
        priority.push_back(functionCombos.at(row)->currentIndex());
        const QList<QLineEdit *> edits = coefficientEdits(row);
        // The edits come in the order D, A, B, C and are passed on as text.
        functions.push_back(MagnitudeFunction::taskForm(edits.at(0)->text(), edits.at(1)->text(),
                                                        edits.at(2)->text(), edits.at(3)->text()));
    }
    conditions.setMagnitudeFunctions(priority, functions);

    const int combination = comboBoxMagFunction->currentIndex();
    // A combo box without a selection has the index -1. The bounds keep such an index away from
    // functionTest, and no test is appended then.
    if (combination >= 0 && combination < MagnitudeFunction::magnitudeCount)
        tests.append(SampleConditions::functionTest(combination));
    magnitudeFunctionText = SampleDescription::magnitudeFunction(
        lineEditMFunMin->text(), lineEditMFunMax->text(), priority, combination, functions);
    return true;
}

// The bounds come from spin boxes, so they are already whole numbers and need no text conversion.
bool SubCatalogImpl::describeIntensity()
{
    const int min = spinBoxIntensityMin->value();
    const int max = spinBoxIntensityMax->value();
    if (!checkIntMinMax(spinBoxIntensityMin, min, max, tr("Intensity:  ")))
        return false;
    conditions.setIntensityRange(min, max);
    tests.append(&SampleConditions::testIntensity);
    intensityText = SampleDescription::interval(QStringLiteral("Intensity:  "),
                                                QString::number(min), QString::number(max));
    return true;
}

// Only the rectangle has ordered bounds that can be refused. Polygon and circle are taken as they
// are, which is why their methods return nothing.
bool SubCatalogImpl::describeArea()
{
    if (radioButtonRectangle->isChecked())
        return describeRectangle();
    if (radioButtonPolygon->isChecked())
        describePolygon();
    else if (radioButtonCircle->isChecked())
        describeCircle();
    return true;
}

bool SubCatalogImpl::describeRectangle()
{
    // Set before any check because it also decides below which longitude check applies.
    conditions.rectangleAcross180 = checkBox180->isChecked();
    const float latitudeMin = number(lineEditLatitudeMin);
    const float latitudeMax = number(lineEditLatitudeMax);
    if (!checkMinMax(lineEditLatitudeMin, latitudeMin, latitudeMax,
                     tr("Hypocenter Rectangle Latitude: ")))
        return false;
    const float longitudeMin = number(lineEditLongitudeMin);
    const float longitudeMax = number(lineEditLongitudeMax);
    const QString longitudeLabel = tr("Hypocenter Rectangle Longitude: ");
    // An interval across the 180 degree meridian can run from 170 to -170, its first number larger
    // than its second, so it goes to a check of its own instead of the ordinary one.
    const bool longitudes =
        conditions.rectangleAcross180
            ? checkLongitudeMinMax(lineEditLongitudeMin, longitudeMin, longitudeMax, longitudeLabel)
            : checkMinMax(lineEditLongitudeMin, longitudeMin, longitudeMax, longitudeLabel);
    if (!longitudes)
        return false;
    // Reached only when latitudes and longitudes have both passed, so the rectangle is set as a
    // whole or not at all.
    conditions.setRectangle(latitudeMin, latitudeMax, longitudeMin, longitudeMax);
    tests.append(&SampleConditions::testRectangle);
    rectangleText = SampleDescription::rectangle(lineEditLatitudeMin->text(),
                                                 lineEditLatitudeMax->text(),
                                                 lineEditLongitudeMin->text(),
                                                 lineEditLongitudeMax->text());
    return true;
}

// Works from the project's stored vertices, not from widgets of this form, so the lists must be up
// to date before the description is made.
void SubCatalogImpl::describePolygon()
{
    // Any text other than "0" switches this on, an empty one included.
    conditions.polygonAcross180 =
        projectParameters->subcatalogPolygonAcross180->value != QLatin1String("0");
    // Lists of unequal length (a damaged project) pair up to the shorter one.
    const QStringList &latitudes = projectParameters->polygonLatitudes->items;
    const QStringList &longitudes = projectParameters->polygonLongitudes->items;
    const int count = std::min(latitudes.size(), longitudes.size());
    QVector<SampleConditions::Vertex> vertices;
    vertices.reserve(count);
    for (int i = 0; i < count; ++i)
        vertices.append({double(ParameterNumber::read(latitudes.at(i))),
                         double(ParameterNumber::read(longitudes.at(i)))});
    conditions.setPolygon(vertices);
    tests.append(&SampleConditions::testPolygon);
    polygonText = SampleDescription::polygon(latitudes, longitudes);
}

// Centre and radius are read as doubles, not through number(), which returns a float. None of them
// is checked here.
void SubCatalogImpl::describeCircle()
{
    conditions.circleLatitude = ParameterNumber::readDouble(lineEditCircleLat->text());
    conditions.circleLongitude = ParameterNumber::readDouble(lineEditCircleLon->text());
    conditions.circleRadius = ParameterNumber::readDouble(lineEditCircleRad->text());
    tests.append(&SampleConditions::testCircle);
    circleText = SampleDescription::circle(lineEditCircleLat->text(), lineEditCircleLon->text(),
                                           lineEditCircleRad->text());
}

bool SubCatalogImpl::describeDateTime()
{
    const QDateTime min = dateTimeEditMin->dateTime();
    const QDateTime max = dateTimeEditMax->dateTime();
    // True only while the editor still shows what the stored "auto" gave it. Once the user changes
    // the date, the bound counts as an ordinary one and is described by the editor's value.
    const bool autoMin = showsAutoDate(dateTimeEditMin, shownDateMin);
    const bool autoMax = showsAutoDate(dateTimeEditMax, shownDateMax);
    // In the wizard "auto" stands for an end of a catalog that is not there yet: no date
    // to compare the other bound with.
    const bool comparable = mode != TaskMode::Wizard || !(autoMin || autoMax);
    if (comparable
        && !IntervalCheck::checkDateTimeMinMax(dateTimeEditMin, min, max, tr("Records DateTime: "),
                                               dateTextFormat, font()))
        return false;
    // An "auto" end is described as the record it stands for.
    dateTimeText = SampleDescription::interval(
        QStringLiteral("Records DateTime:  "),
        autoMin ? boundLabel(autoDateMin) : min.toString(dateTextFormat),
        autoMax ? boundLabel(autoDateMax) : max.toString(dateTextFormat));
    return true;
}

// Sets nothing in `conditions`; on success only the text is filled, with the numbers the spin
// boxes show, also where a bound is "auto".
bool SubCatalogImpl::describeRecordNumbers()
{
    const int min = spinBoxNumberMin->value();
    const int max = spinBoxNumberMax->value();
    if (!checkIntMinMax(spinBoxNumberMin, min, max, tr("Records Number:  ")))
        return false;
    recordNumberText = SampleDescription::interval(QStringLiteral("Records Number:  "),
                                                   QString::number(min), QString::number(max));
    return true;
}

// The float intervals of depth, magnitudes, latitude and ordinary longitude all pass through here,
// so they share one tolerance.
bool SubCatalogImpl::checkMinMax(QLineEdit *field, float min, float max, const QString &label)
{
    return IntervalCheck::checkMinMax(field, min, max, label, font(), tolerance);
}

// Unlike checkMinMax, this check is given no tolerance.
bool SubCatalogImpl::checkLongitudeMinMax(QLineEdit *field, float min, float max,
                                          const QString &label)
{
    return IntervalCheck::checkLongitudeMinMax(field, min, max, label, font());
}

bool SubCatalogImpl::checkIntMinMax(QSpinBox *field, int min, int max, const QString &label)
{
    return IntervalCheck::checkIntMinMax(field, min, max, label, font());
}

void SubCatalogImpl::markField(QLineEdit *field, bool isBad, const QString &colour)
{
    IntervalCheck::markField(field, isBad, colour, font());
}
