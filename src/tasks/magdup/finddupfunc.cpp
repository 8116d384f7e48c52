#include "finddupfunc.h"

#include "dictionary.h"
#include "magnitudefunction.h"
#include "priorityreduction.h"

#include <cmath>

FindDupFunc::FindDupFunc(const std::vector<int> &priority, const std::vector<QString> &functions,
                         float deltaMagnitude)
    : tolerance(valueEpsilon()),
      priority(MagnitudeFunction::validPriority(priority)),
      deltaMagnitude(deltaMagnitude)
{
    MagnitudeFunction::readTaskForms(functions, threshold, slope, intercept, below);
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

float FindDupFunc::applyFunction(int k, float m) const
{
    return MagnitudeFunction::value<float>(m, threshold[k], slope[k], intercept[k], below[k],
                                           tolerance);
}

void FindDupFunc::compare(float first, float second)
{
    difference = std::fabs(first - second);
    matched = difference < deltaMagnitude || std::fabs(difference - deltaMagnitude) < tolerance;
}

bool FindDupFunc::matchedWithoutList()
{
    if (!priority.empty())
        return false;
    matched = true;
    return true;
}

void FindValue::match()
{
    if (matchedWithoutList())
        return;
    int k = priority.front();
    if (priority.size() > 1) {
        k = PriorityReduction::firstGivenByEither(priority, firstMagnitudes.data(),
                                                  secondMagnitudes.data(), tolerance);
        if (k < 0) {
            matched = true;
            return;
        }
    }
    firstValue = firstFunction(k);
    secondValue = secondFunction(k);
    compare(firstValue, secondValue);
}

void FindAverage::match()
{
    if (matchedWithoutList())
        return;
    const auto first = [this](int k) { return firstFunction(k); };
    const auto second = [this](int k) { return secondFunction(k); };
    compare(PriorityReduction::givenMean(PriorityReduction::sum(priority, first, tolerance)),
            PriorityReduction::givenMean(PriorityReduction::sum(priority, second, tolerance)));
}

void FindMinimum::match()
{
    if (matchedWithoutList())
        return;
    compare(PriorityReduction::minimum(priority, [this](int k) { return firstFunction(k); }),
            PriorityReduction::minimum(priority, [this](int k) { return secondFunction(k); }));
}

void FindMaximum::match()
{
    if (matchedWithoutList())
        return;
    compare(PriorityReduction::maximum(priority, [this](int k) { return firstFunction(k); }),
            PriorityReduction::maximum(priority, [this](int k) { return secondFunction(k); }));
}
