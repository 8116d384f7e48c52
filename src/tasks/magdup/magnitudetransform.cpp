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
    : outputIndex(outputIndex), tolerance(valueEpsilon())
{
    MagnitudeFunction::readEntries(priority, functions, this->priority, threshold, slope,
                                   intercept, below);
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

bool MagnitudeTransform::sourceGiven(int i) const
{
    return MagnitudeFunction::isGiven(magnitudes[priority[std::size_t(i)]], tolerance);
}

long double MagnitudeTransform::sourceValue(int i) const
{
    return applyFunction(i, magnitudes[priority[std::size_t(i)]]);
}

template <class Reduce>
void MagnitudeTransform::combineBy(Reduce reduce)
{
    float r = 0.0f;
    const bool combined = reduce(
        entryCount(), [this](int i) { return sourceGiven(i); },
        [this](int i) { return sourceValue(i); }, r);
    store(combined, r);
}

void MagnitudeTransform::combinePriority() { combineBy(PriorityReduction::First()); }

void MagnitudeTransform::combineMaximum() { combineBy(PriorityReduction::Maximum()); }

void MagnitudeTransform::combineMinimum() { combineBy(PriorityReduction::Minimum()); }

void MagnitudeTransform::combineAverage() { combineBy(PriorityReduction::Mean()); }

void MagnitudeTransform::store(bool combined, float r)
{
    if (!combined) {
        outputValue = 0;
        return;
    }
    // The nearest hundredth, halves away from zero, by the sign of r itself.
    const double shifted = r < 0 ? r - halfHundredth : r + halfHundredth;
    outputValue = truncateSaturate16(shifted * hundredths);
}
