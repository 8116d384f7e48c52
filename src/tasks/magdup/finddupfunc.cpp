/*
 * Decides whether two records' magnitudes are close enough for a duplicate pair. The constructor
 * turns the priority list and its texts into parallel coefficient vectors; setRecords then loads a
 * pair, and match, called after it, leaves its verdict in matched. The subclasses differ in how
 * they reduce the function values of the shared magnitudes to one number per record before compare
 * applies the tolerance.
 */
#include "finddupfunc.h"

#include "dictionary.h"
#include "magnitudefunction.h"
#include "priorityreduction.h"

#include <cmath>

FindDupFunc::FindDupFunc(const std::vector<int> &priority, const std::vector<QString> &functions,
                         float deltaMagnitude)
    : tolerance(valueEpsilon()), deltaMagnitude(deltaMagnitude)
{
    // The member is written as this->priority because the parameter hides it. It receives the
    // filtered list, so entry i and the coefficients at i stay aligned even when entries are
    // dropped.
    MagnitudeFunction::readEntries(priority, functions, this->priority, threshold, slope,
                                   intercept, below);
}

FindDupFunc::~FindDupFunc() = default;

std::unique_ptr<FindDupFunc> FindDupFunc::create(int combination,
                                                 const std::vector<int> &priority,
                                                 const std::vector<QString> &functions,
                                                 float deltaMagnitude)
{
    switch (combination) {
    case 1: return std::make_unique<FindMaximum>(priority, functions, deltaMagnitude);
    case 2: return std::make_unique<FindMinimum>(priority, functions, deltaMagnitude);
    case 3: return std::make_unique<FindAverage>(priority, functions, deltaMagnitude);
    default: return std::make_unique<FindValue>(priority, functions, deltaMagnitude);
    }
}

void FindDupFunc::setRecords(float first1, float first2, float first3, float first4,
                             float second1, float second2, float second3, float second4)
{
    MagnitudeFunction::setMagnitudes(firstMagnitudes, first1, first2, first3, first4);
    MagnitudeFunction::setMagnitudes(secondMagnitudes, second1, second2, second3, second4);
}

float FindDupFunc::applyFunction(int i, float m) const
{
    return MagnitudeFunction::value<float>(m, threshold[i], slope[i], intercept[i], below[i],
                                           tolerance);
}

bool FindDupFunc::bothGiven(int i) const
{
    // Entry i is a place in the priority list, k the magnitude it names: with priority {2, 0},
    // entry 0 reads magnitude 2 but takes its coefficients from place 0.
    const int k = priority[std::size_t(i)];
    return MagnitudeFunction::isGiven(firstMagnitudes[k], tolerance)
        && MagnitudeFunction::isGiven(secondMagnitudes[k], tolerance);
}

float FindDupFunc::firstFunction(int i) const
{
    return applyFunction(i, firstMagnitudes[priority[std::size_t(i)]]);
}

float FindDupFunc::secondFunction(int i) const
{
    return applyFunction(i, secondMagnitudes[priority[std::size_t(i)]]);
}

void FindDupFunc::compare(float first, float second)
{
    difference = std::fabs(first - second);
    // The second test accepts a difference that float rounding puts just above the limit, and
    // equality: values 10 and 10.5 with a limit of 0.5 fail the strict test but match here.
    matched = difference < deltaMagnitude || std::fabs(difference - deltaMagnitude) < tolerance;
}

bool FindDupFunc::matchedWithoutList()
{
    if (!priority.empty())
        return false;
    matched = true;
    return true;
}

template <class Reduce>
void FindDupFunc::matchReduced(Reduce reduce)
{
    if (matchedWithoutList())
        return;
    const auto given = [this](int i) { return bothGiven(i); };
    const auto first = [this](int i) { return firstFunction(i); };
    const auto second = [this](int i) { return secondFunction(i); };
    float a = 0.0f;
    float b = 0.0f;
    // Both reductions use the same test, so they cover the same entries and the two results are
    // comparable. The reduced values stay local: firstValue and secondValue are not set on this
    // path.
    if (!reduce(entryCount(), given, first, a) || !reduce(entryCount(), given, second, b)) {
        matched = true;
        return;
    }
    compare(a, b);
}

void FindValue::match()
{
    if (matchedWithoutList())
        return;
    // The entry is chosen once for both records, so the same magnitude is compared on either side;
    // a negative result means they share none, and difference then keeps its earlier value.
    const int i = PriorityReduction::firstGiven(entryCount(), [this](int e) { return bothGiven(e); });
    if (i < 0) {
        matched = true;
        return;
    }
    firstValue = firstFunction(i);
    secondValue = secondFunction(i);
    compare(firstValue, secondValue);
}

void FindAverage::match() { matchReduced(PriorityReduction::Mean()); }

void FindMinimum::match() { matchReduced(PriorityReduction::Minimum()); }

void FindMaximum::match() { matchReduced(PriorityReduction::Maximum()); }
