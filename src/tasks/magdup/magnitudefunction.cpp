#include "magnitudefunction.h"

#include "parameternumber.h"
#include "propertytransformfunction.h"

#include <QStringList>

#include <algorithm>

namespace {
const QChar partSeparator = QLatin1Char('@');
}

QString MagnitudeFunction::taskForm(const QString &threshold, const QString &slope,
                                    const QString &intercept, const QString &below)
{
    return QStringLiteral("%1@%2@%3@%4").arg(threshold, slope, intercept, below);
}

QString MagnitudeFunction::taskForm(const PropertyTransformFunction &function)
{
    return taskForm(function.threshold, function.slope, function.intercept, function.below);
}

void MagnitudeFunction::storeRow(PropertyTransformFunction &function, bool ticked,
                                 int magnitudeIndex,
                                 const std::array<QString, CoefficientCount> &coefficients)
{
    function.enabled = ticked;
    if (ticked) {
        function.magnitudeIndex = magnitudeIndex;
        function.threshold = coefficients[Threshold];
        function.slope = coefficients[Slope];
        function.intercept = coefficients[Intercept];
        function.below = coefficients[Below];
    } else {
        function.magnitudeIndex = function.defaultMagnitudeIndex;
        function.threshold = function.defaultThreshold;
        function.slope = function.defaultSlope;
        function.intercept = function.defaultIntercept;
        function.below = function.defaultBelow;
    }
    function.assign(function);
}

std::array<QString, MagnitudeFunction::CoefficientCount>
MagnitudeFunction::taskFormParts(const QString &text)
{
    const QStringList parts = text.split(partSeparator, Qt::KeepEmptyParts);
    std::array<QString, CoefficientCount> texts;
    for (int c = 0; c < CoefficientCount && c < parts.size(); ++c)
        texts[c] = parts.at(c);
    return texts;
}

void MagnitudeFunction::readTaskForms(const std::vector<QString> &functions,
                                      std::vector<float> &threshold, std::vector<float> &slope,
                                      std::vector<float> &intercept, std::vector<float> &below)
{
    std::vector<float> *const coefficients[CoefficientCount] = {&threshold, &slope, &intercept,
                                                                &below};
    for (std::vector<float> *coefficient : coefficients)
        coefficient->assign(magnitudeCount, 0.0f);
    const int given = int(std::min<std::size_t>(functions.size(), magnitudeCount));
    for (int k = 0; k < given; ++k) {
        const std::array<QString, CoefficientCount> parts = taskFormParts(functions[k]);
        for (int c = 0; c < CoefficientCount; ++c)
            (*coefficients[c])[k] = ParameterNumber::read(parts[c]);
    }
}

std::vector<int> MagnitudeFunction::validPriority(const std::vector<int> &priority)
{
    std::vector<int> valid;
    std::copy_if(priority.begin(), priority.end(), std::back_inserter(valid),
                 [](int k) { return k >= 0 && k < magnitudeCount; });
    return valid;
}
