#pragma once
// The sixteen coefficient values that a task dialog (selection, conversion, duplicates,
// merge) binds to the coefficient edits of its four magnitude-function rows: row j,
// coefficient c (threshold, slope, intercept, below) has id 101 + 4 j + c and the limits
// and decimals of its coefficient. They belong to the dialog and never enter a project.

#include "magnitudefunction.h"

#include <QList>
#include <QStringList>

class PropertyFloatValue;

namespace CoefficientValues {

constexpr int rowCount = 4;
constexpr int valueCount = rowCount * MagnitudeFunction::CoefficientCount;

struct Limits {
    float lower;
    float upper;
    int decimals;
};

// Threshold and slope 0 to 10, intercept and below -10 to 10, two decimals each.
Limits limits(MagnitudeFunction::Coefficient coefficient);
int id(int row, MagnitudeFunction::Coefficient coefficient);

// The sixteen values, row by row and within a row threshold, slope, intercept, below, each
// with an empty name. Row j takes the coefficient texts of task-form text j of functions
// as they stand; a row without a text, or a missing part, gives an empty value. The caller
// owns the values.
QList<PropertyFloatValue *> make(const QStringList &functions);

} // namespace CoefficientValues
