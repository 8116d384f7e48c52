/*
 * Settles which record of a duplicate pair goes, by comparing one magnitude figure taken from
 * each. The factory turns a criterion number into an object; setRecords then loads both records'
 * magnitudes, and decide measures them into firstValue and secondValue and derives result from the
 * two. With a usable priority list, setRecords has to come before decide, because the measures
 * index vectors that are empty until then.
 */
#include "removedupfunc.h"

#include "dictionary.h"
#include "magnitudefunction.h"
#include "priorityreduction.h"

#include <cmath>

RemoveDupFunc::RemoveDupFunc() : tolerance(valueEpsilon()) {}

RemoveDupFunc::RemoveDupFunc(const std::vector<int> &priority)
    : tolerance(valueEpsilon()), priority(MagnitudeFunction::validPriority(priority))
{
}

RemoveDupFunc::~RemoveDupFunc() = default;

std::unique_ptr<RemoveDupFunc> RemoveDupFunc::create(int criterion,
                                                     const std::vector<int> &priority)
{
    // Tested after filtering: a list whose entries name no magnitude counts as empty and gets the
    // criterion that leaves every pair undecided.
    if (MagnitudeFunction::validPriority(priority).empty())
        return std::make_unique<RemNoFunction>();
    switch (criterion) {
    case 0: return std::make_unique<RemValueGreater>(priority);
    case 1: return std::make_unique<RemValueLess>(priority);
    case 2: return std::make_unique<RemMaximumGreater>(priority);
    case 3: return std::make_unique<RemMaximumLess>(priority);
    case 4: return std::make_unique<RemMinimumGreater>(priority);
    case 5: return std::make_unique<RemMinimumLess>(priority);
    case 6: return std::make_unique<RemAverageGreater>(priority);
    case 7: return std::make_unique<RemAverageLess>(priority);
    default: return std::make_unique<RemNoFunction>();
    }
}

void RemoveDupFunc::setRecords(float first1, float first2, float first3, float first4,
                               float second1, float second2, float second3, float second4)
{
    MagnitudeFunction::setMagnitudes(firstMagnitudes, first1, first2, first3, first4);
    MagnitudeFunction::setMagnitudes(secondMagnitudes, second1, second2, second3, second4);
}

template <class Measure>
bool RemoveDupFunc::measureEach(Measure measure)
{
    // Without entries the reductions would give 0 for both records; returning false leaves the two
    // values as they were.
    if (priority.empty())
        return false;
    firstValue = measure(firstMagnitudes.data());
    secondValue = measure(secondMagnitudes.data());
    return true;
}

bool RemoveDupFunc::measureValue()
{
    // One index serves both records, so like is compared with like. With M1 first in the list,
    // absent (0) in one record and 4.5 in the other, the values are 0 and 4.5.
    const int k = PriorityReduction::firstGivenByEither(priority, firstMagnitudes.data(),
                                                        secondMagnitudes.data(), tolerance);
    if (k < 0)
        return false;
    firstValue = firstMagnitudes[k];
    secondValue = secondMagnitudes[k];
    return true;
}

bool RemoveDupFunc::measureMaximum()
{
    return measureEach([this](const float *m) {
        return PriorityReduction::maximum(priority, [m](int k) { return m[k]; });
    });
}

bool RemoveDupFunc::measureMinimum()
{
    // Entries not given take part as 0, so magnitudes 0 and 4.2 have the minimum 0.
    return measureEach([this](const float *m) {
        return PriorityReduction::minimum(priority, [m](int k) { return m[k]; });
    });
}

bool RemoveDupFunc::measureAverage()
{
    // Magnitudes 4.0, 0 and 5.0 average 9.0 / 2 = 4.5, since the 0 is not counted.
    return measureEach([this](const float *m) {
        return PriorityReduction::givenMean(
            PriorityReduction::sum(priority, [m](int k) { return m[k]; }, tolerance));
    });
}

void RemoveDupFunc::decideBy(bool measured, Keep keep)
{
    if (!measured || firstValue == secondValue) {
        result = Undecided;
        return;
    }
    // With 4.5 against 4.2 and KeepLess, true == false gives false, so the first record is
    // removed.
    const bool firstStays = (firstValue > secondValue) == (keep == KeepGreater);
    result = firstStays ? RemoveSecond : RemoveFirst;
}

void RemValueGreater::decide() { decideBy(measureValue(), KeepGreater); }
void RemValueLess::decide() { decideBy(measureValue(), KeepLess); }
void RemMaximumGreater::decide() { decideBy(measureMaximum(), KeepGreater); }
void RemMaximumLess::decide() { decideBy(measureMaximum(), KeepLess); }
void RemMinimumGreater::decide() { decideBy(measureMinimum(), KeepGreater); }
void RemMinimumLess::decide() { decideBy(measureMinimum(), KeepLess); }
void RemAverageGreater::decide() { decideBy(measureAverage(), KeepGreater); }
void RemAverageLess::decide() { decideBy(measureAverage(), KeepLess); }

void RemNoFunction::decide()
{
    result = Undecided;
    firstValue = 0.0f;
    secondValue = 0.0f;
}
