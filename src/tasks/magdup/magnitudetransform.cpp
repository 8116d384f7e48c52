#include "magnitudetransform.h"

#include "dictionary.h"
#include "priorityreduction.h"
#include "saturate.h"

namespace {

using Exact = MagnitudeTransform::Exact;

// The tolerance of the threshold test: the dictionary's value as the decimal it is written as.
Exact exactTolerance()
{
    return ExactDecimal::read(QString::number(double(valueEpsilon()), 'g', 6));
}

// sum / count to the nearest whole hundredth, halves away from zero, saturated to int16.
qint16 roundedHundredths(Exact sum, int count)
{
    // Anything past the int16 range saturates alike; the bound keeps the narrowing exact.
    const Exact bound = 1 << 20;
    const Exact rounded = ExactDecimal::roundedMean(sum, count);
    return saturate16(qint64(rounded < -bound ? -bound : rounded > bound ? bound : rounded));
}

// A combination over the exact values of the sources the record gives, as the sum to
// store and the number of values in it (0 when no source is given): the value that one of
// the reductions takes, or the sum of them all for the mean, which is divided only once,
// in the rounding.
template <class Reduction>
struct OneValue {
    template <class Given, class Value>
    int operator()(int count, Given given, Value value, Exact &sum) const
    {
        return Reduction()(count, given, value, sum) ? 1 : 0;
    }
};

struct AllValues {
    template <class Given, class Value>
    int operator()(int count, Given given, Value value, Exact &sum) const
    {
        return PriorityReduction::sumOfGiven(count, given, value, sum);
    }
};

} // namespace

MagnitudeTransform::MagnitudeTransform(const std::vector<int> &priority,
                                       const std::vector<QString> &functions, int outputIndex)
    : outputIndex(outputIndex), tolerance(exactTolerance())
{
    MagnitudeFunction::readEntries(priority, functions, this->priority, threshold, slope,
                                   intercept, below);
}

void MagnitudeTransform::setRecord(const CatalogRecord &r)
{
    record = r;
    magnitudes.resize(MagnitudeFunction::magnitudeCount);
    magnitudes[0] = r.m1;
    magnitudes[1] = r.m2;
    magnitudes[2] = r.m3;
    magnitudes[3] = r.m4;
}

MagnitudeTransform::Exact MagnitudeTransform::applyFunction(int index, int hundredths) const
{
    return MagnitudeFunction::exactValue(hundredths, threshold[index], slope[index],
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
    return magnitudes[priority[std::size_t(i)]] != 0;
}

MagnitudeTransform::Exact MagnitudeTransform::sourceValue(int i) const
{
    return applyFunction(i, magnitudes[priority[std::size_t(i)]]);
}

template <class Reduce>
void MagnitudeTransform::combineBy(Reduce reduce)
{
    Exact sum = 0;
    const int count = reduce(
        entryCount(), [this](int i) { return sourceGiven(i); },
        [this](int i) { return sourceValue(i); }, sum);
    store(count, sum);
}

void MagnitudeTransform::combinePriority() { combineBy(OneValue<PriorityReduction::First>()); }

void MagnitudeTransform::combineMaximum() { combineBy(OneValue<PriorityReduction::Maximum>()); }

void MagnitudeTransform::combineMinimum() { combineBy(OneValue<PriorityReduction::Minimum>()); }

void MagnitudeTransform::combineAverage() { combineBy(AllValues()); }

void MagnitudeTransform::store(int count, Exact sum)
{
    outputValue = count > 0 ? roundedHundredths(sum, count) : qint16(0);
}
