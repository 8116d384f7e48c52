#include "catalogsummary.h"

#include "calendar.h"
#include "catalogio.h"
#include "catalogpass.h"
#include "propertyfloatvalue.h"

#include <QIODevice>

#include <cfloat>
#include <cmath>

namespace {

// How each parameter's numbers are written and how many decimals its limit edits take.
// Depth is written with three decimals although its edits take one.
struct ParameterForm {
    const char *format;
    int decimals;
};

const ParameterForm forms[HistogramParameter::count] = {
    {"%8.3f", 3}, {"%7.3f", 3}, {"%8.3f", 3}, {"%8.3f", 1},
    {"%6.2f", 2}, {"%6.2f", 2}, {"%6.2f", 2}, {"%6.2f", 2},
};

QString numberText(int parameter, float value)
{
    return QString::asprintf(forms[parameter].format, double(value)).trimmed();
}

// A decimal year as the text of a limit that holds it: the nearest three-decimal text where
// that lies on the value's side (at or below it for a minimum, at or above it for a
// maximum), else the text a thousandth further out, so that the first and last record count
// on a Years axis with the default limits.
QString yearLimitText(float year, bool maximum)
{
    const int years = HistogramParameter::Years;
    const QString nearest = numberText(years, year);
    const float limit = nearest.toFloat();
    if (maximum ? limit >= year : limit <= year)
        return nearest;
    const double thousandths = double(year) * 1000.0;
    return numberText(years, float((maximum ? std::ceil(thousandths) : std::floor(thousandths))
                                   / 1000.0));
}

// minimum - 1 and maximum + 1 truncated toward zero to whole numbers (a zero without sign).
float lowerBound(float minimum)
{
    return std::trunc(minimum - 1.0f) + 0.0f;
}

float upperBound(float maximum)
{
    return std::trunc(maximum + 1.0f) + 0.0f;
}

// Keeps a parameter's bounds within [lowest, highest].
void clampBounds(float &lower, float &upper, float lowest, float highest)
{
    lower = qMax(lower, lowest);
    upper = qMin(upper, highest);
}

// What a parameter shows when no record gave it a value.
constexpr float unseenMinimum = 0.0f;
constexpr float unseenMaximum = 1.0f;

} // namespace

bool CatalogSummary::scan(QIODevice *catalogStream, const TimeIndex &timeIndex)
{
    scanDates(timeIndex);
    const bool complete = scanValues(catalogStream);
    finishValues();
    widenSingleValues();
    return complete;
}

void CatalogSummary::scanDates(const TimeIndex &timeIndex)
{
    const int years = HistogramParameter::Years;
    if (timeIndex.empty()) {
        scanMin[years] = unseenMinimum;
        scanMax[years] = unseenMaximum;
        lowerBounds[years] = lowerBound(unseenMinimum);
        upperBounds[years] = upperBound(unseenMaximum);
        minTexts[years].clear();
        maxTexts[years].clear();
    } else {
        const CatalogIO io;
        const TimeKey first = timeIndex.front().key;
        const TimeKey last = timeIndex.back().key;
        lowerBounds[years] = decimalYear(first, scanMin[years]);
        upperBounds[years] = decimalYear(last, scanMax[years]) + 1.0f;
        minTexts[years] = io.timeKeyToText(first);
        maxTexts[years] = io.timeKeyToText(last);
    }
    minNumbers[years] = yearLimitText(scanMin[years], false);
    maxNumbers[years] = yearLimitText(scanMax[years], true);
    // The texts show the decimal years themselves, to the nearest thousandth.
    minTexts[years] += QLatin1Char('(') + numberText(years, scanMin[years]) + QLatin1Char(')');
    maxTexts[years] += QLatin1Char('(') + numberText(years, scanMax[years]) + QLatin1Char(')');
}

bool CatalogSummary::scanValues(QIODevice *stream)
{
    for (int p = HistogramParameter::Latitude; p < HistogramParameter::count; ++p) {
        scanMin[p] = FLT_MAX;
        scanMax[p] = -FLT_MAX;
    }
    // Without a catalog no record reaches any parameter.
    if (!stream)
        return false;
    const CatalogIO io;
    float values[HistogramParameter::count] = {};
    return CatalogPass(*stream).run([&](const CatalogRecord &record) {
        io.recordValues(record, values[1], values[2], values[3], values[4], values[5], values[6],
                        values[7]);
        for (int p = HistogramParameter::Latitude; p < HistogramParameter::count; ++p) {
            if (values[p] < scanMin[p])
                scanMin[p] = values[p];
            if (values[p] > scanMax[p])
                scanMax[p] = values[p];
        }
    });
}

void CatalogSummary::finishValues()
{
    for (int p = HistogramParameter::Latitude; p < HistogramParameter::count; ++p) {
        if (scanMin[p] > scanMax[p]) {
            scanMin[p] = unseenMinimum;
            scanMax[p] = unseenMaximum;
        }
        lowerBounds[p] = lowerBound(scanMin[p]);
        upperBounds[p] = upperBound(scanMax[p]);
        minNumbers[p] = numberText(p, scanMin[p]);
        maxNumbers[p] = numberText(p, scanMax[p]);
        // The summary texts name the parameter as its axis title does.
        const QString label = HistogramParameter::title(p);
        minTexts[p] = label + QLatin1String(" min: ") + minNumbers[p];
        maxTexts[p] = label + QLatin1String(" max: ") + maxNumbers[p];
    }
    clampBounds(lowerBounds[HistogramParameter::Latitude],
                upperBounds[HistogramParameter::Latitude], -90.0f, 90.0f);
    clampBounds(lowerBounds[HistogramParameter::Longitude],
                upperBounds[HistogramParameter::Longitude], -180.0f, 180.0f);
}

void CatalogSummary::widenSingleValues()
{
    // A parameter whose records all share one value would start with equal limits, which
    // no axis can draw: its limits start at the bounds around the value instead. The
    // texts beside the edits keep the value itself.
    for (int p = 0; p < HistogramParameter::count; ++p) {
        if (minNumbers[p] != maxNumbers[p])
            continue;
        minNumbers[p] = numberText(p, lowerBounds[p]);
        maxNumbers[p] = numberText(p, upperBounds[p]);
    }
}

void CatalogSummary::makeLimitValues(
    PropertyFloatValue *limitValues[HistogramParameter::count][slotCount],
    std::vector<PropertyValue *> &owned) const
{
    // The ids run in the order the values are made, three to a group (X, Y, Z) with one
    // left out after each group: the Years minima and maxima first, then the minima of the
    // other parameters, then their maxima.
    int id = 1;
    const auto makeGroup = [&](int parameter, bool maxima) {
        const QString &text = maxima ? maxNumbers[parameter] : minNumbers[parameter];
        const int first = maxima ? MaxX : MinX;
        for (int axis = 0; axis < 3; ++axis) {
            auto *value = new PropertyFloatValue(id++, text, QString(), lowerBounds[parameter],
                                                 upperBounds[parameter],
                                                 forms[parameter].decimals);
            owned.push_back(value);
            limitValues[parameter][first + axis] = value;
        }
        ++id;
    };
    makeGroup(HistogramParameter::Years, false);
    makeGroup(HistogramParameter::Years, true);
    for (bool maxima : {false, true}) {
        for (int p = HistogramParameter::Latitude; p < HistogramParameter::count; ++p)
            makeGroup(p, maxima);
    }
}
