#pragma once
// The magnitude test of a candidate duplicate pair, shared by the duplicate removal and
// the merge and comparison of catalogs: each magnitude on the priority list goes through
// its own magnitude function (in float), a subclass reduces each record's values to one,
// and the pair matches when the two differ by at most deltaMagnitude, within the
// tolerance. The four subclasses are the choices "value", "maximum", "minimum" and
// "average"; they add no members, and an owner deletes them through a FindDupFunc pointer.

#include <QString>

#include <memory>
#include <vector>

class FindDupFunc
{
public:
    // The match operation, called through this pointer once per candidate pair.
    using Operation = void (FindDupFunc::*)();

    // functions: four task-form texts, text k for magnitude index k. Priority entries that
    // name no magnitude are dropped.
    FindDupFunc(const std::vector<int> &priority, const std::vector<QString> &functions,
                float deltaMagnitude);
    virtual ~FindDupFunc();

    // The criterion of a combination index: 0 FindValue, 1 FindMaximum, 2 FindMinimum,
    // 3 FindAverage; an index out of range reads as 0.
    static std::unique_ptr<FindDupFunc> create(int combination, const std::vector<int> &priority,
                                               const std::vector<QString> &functions,
                                               float deltaMagnitude);

    // M1..M4 of the first record, then of the second, in magnitude units.
    void setRecords(float first1, float first2, float first3, float first4, float second1,
                    float second2, float second3, float second4);
    float applyFunction(int k, float m) const;
    // Sets matched, and difference when two values were compared. An empty priority list
    // matches every pair.
    virtual void match() = 0;

    bool matched = false;
    float tolerance;
    float firstValue = 0.0f;
    float secondValue = 0.0f;
    float difference = 0.0f;
    std::vector<int> priority;
    float deltaMagnitude;
    std::vector<float> firstMagnitudes;
    std::vector<float> secondMagnitudes;
    std::vector<float> slope;
    std::vector<float> intercept;
    std::vector<float> below;
    std::vector<float> threshold;

protected:
    float firstFunction(int k) const { return applyFunction(k, firstMagnitudes[k]); }
    float secondFunction(int k) const { return applyFunction(k, secondMagnitudes[k]); }
    // An empty priority list matches every pair: sets matched and returns true then.
    bool matchedWithoutList();
    // The match rule on the two records' reduced values.
    void compare(float first, float second);
};

// "value": the first priority magnitude that either record gives (with one entry, that
// entry); a pair where neither gives any matches.
class FindValue : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "average": per record, the mean of the function values not near 0.
class FindAverage : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "minimum": per record, the least function value, magnitudes not given included.
class FindMinimum : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "maximum": per record, the greatest function value, magnitudes not given included.
class FindMaximum : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};
