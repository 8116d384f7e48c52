#include "coefficientvalues.h"

#include "dictionary.h"
#include "propertyfloatvalue.h"

CoefficientValues::Limits CoefficientValues::limits(MagnitudeFunction::Coefficient coefficient)
{
    // Each transform row of the dictionary limits the editor of the coefficient after the
    // one it is named for: the "below" row the threshold, the "threshold" row the slope,
    // the "slope" row the intercept and the "intercept" row the value below.
    switch (coefficient) {
    case MagnitudeFunction::Threshold:
        return {transformBelowLower(), transformBelowUpper(), transformBelowDecimals()};
    case MagnitudeFunction::Slope:
        return {transformThresholdLower(), transformThresholdUpper(),
                transformThresholdDecimals()};
    case MagnitudeFunction::Intercept:
        return {transformSlopeLower(), transformSlopeUpper(), transformSlopeDecimals()};
    default:
        return {transformInterceptLower(), transformInterceptUpper(),
                transformInterceptDecimals()};
    }
}

int CoefficientValues::id(int row, MagnitudeFunction::Coefficient coefficient)
{
    return transformValueFirstId() + MagnitudeFunction::CoefficientCount * row + coefficient;
}

QList<PropertyFloatValue *> CoefficientValues::make(const QStringList &functions)
{
    QList<PropertyFloatValue *> values;
    values.reserve(valueCount);
    for (int row = 0; row < rowCount; ++row) {
        const std::array<QString, MagnitudeFunction::CoefficientCount> texts =
            MagnitudeFunction::taskFormParts(functions.value(row));
        for (int c = 0; c < MagnitudeFunction::CoefficientCount; ++c) {
            const auto coefficient = MagnitudeFunction::Coefficient(c);
            const Limits bounds = limits(coefficient);
            values.append(new PropertyFloatValue(id(row, coefficient), texts[c], QString(),
                                                 bounds.lower, bounds.upper, bounds.decimals));
        }
    }
    return values;
}
