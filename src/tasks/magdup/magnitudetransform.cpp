#include "magnitudetransform.h"

#include "dictionary.h"
#include "magnitudefunction.h"
#include "priorityreduction.h"
#include "recordvalues.h"
#include "saturate.h"

#include <cmath>

namespace {
// Hundredths of a magnitude per unit, as the record stores them.
const double hundredths = fieldMagnitudeScale();
const double halfHundredth = 0.005;
} // namespace

MagnitudeTransform::MagnitudeTransform(const std::vector<int> &priority,
                                       const std::vector<QString> &functions, int outputIndex)
    : outputIndex(outputIndex),
      priority(MagnitudeFunction::validPriority(priority)),
      tolerance(valueEpsilon())
{
    MagnitudeFunction::readTaskForms(functions, threshold, slope, intercept, below);
}

void MagnitudeTransform::setRecord(const CatalogRecord &r)
{
    record = r;
    magnitudes.resize(MagnitudeFunction::magnitudeCount);
    RecordValues::magnitudes(r, magnitudes.data());
}

long double MagnitudeTransform::applyFunction(int index, float m) const
{
    return MagnitudeFunction::value<long double>(m, threshold[index], slope[index],
                                                 intercept[index], below[index], tolerance);
}

MagnitudeTransform::Combination MagnitudeTransform::combination(int index)
{
    switch (index) {
    case 1: return &MagnitudeTransform::combineMaximum;
    case 2: return &MagnitudeTransform::combineMinimum;
    case 3: return &MagnitudeTransform::combineAverage;
    default: return &MagnitudeTransform::combinePriority;
    }
}

void MagnitudeTransform::combinePriority()
{
    const int source = priority.size() == 1
        ? priority.front()
        : PriorityReduction::firstGiven(
            priority, [this](int k) { return std::fabs(magnitudes[k]) >= tolerance; });
    if (source < 0) {
        outputValue = 0;
        return;
    }
    // Unlike the other combinations, the half hundredth is added whatever the sign
    // (-1.234 gives -122): catalogs converted so must come out the same again.
    const double shifted = sourceValue(source) + halfHundredth;
    outputValue = truncateSaturate16(shifted * hundredths);
}

void MagnitudeTransform::combineMaximum()
{
    if (storedWithoutSource())
        return;
    storeRounded(
        PriorityReduction::maximum(priority, [this](int k) { return sourceValue(k); }));
}

void MagnitudeTransform::combineMinimum()
{
    if (storedWithoutSource())
        return;
    storeRounded(
        PriorityReduction::minimum(priority, [this](int k) { return sourceValue(k); }));
}

void MagnitudeTransform::combineAverage()
{
    if (storedWithoutSource())
        return;
    // Every entry counts, also magnitudes not given and repeated ones.
    const PriorityReduction::Sum s =
        PriorityReduction::sum(priority, [this](int k) { return sourceValue(k); }, tolerance);
    storeRounded(s.sum / float(priority.size()));
}

bool MagnitudeTransform::storedWithoutSource()
{
    if (!priority.empty())
        return false;
    outputValue = 0;
    return true;
}

void MagnitudeTransform::storeRounded(float r)
{
    const double shifted = r < 0 ? r - halfHundredth : r + halfHundredth;
    outputValue = truncateSaturate16(shifted * hundredths);
}
