#pragma once
// The magnitude test of a candidate duplicate pair, shared by the duplicate removal and
// the merge and comparison of catalogs: each magnitude on the priority list goes through
// the function of its own row (in float), a subclass reduces each record's values to one,
// and the pair matches when the two differ by at most deltaMagnitude, within the
// tolerance. Only the magnitudes that both records give are compared; a pair that shares
// no given magnitude of the list matches, as the magnitudes give no evidence against it.
// The four subclasses are the choices "value", "maximum", "minimum" and "average"; they
// add no members, and an owner deletes them through a FindDupFunc pointer.

#include <QString>

#include <memory>
#include <vector>

class FindDupFunc
{
public:
    // The match operation, called through this pointer once per candidate pair.
    using Operation = void (FindDupFunc::*)();

    // functions: one task-form text per priority entry, text i for entry i (the row that
    // listed it). Priority entries that name no magnitude are dropped with their text.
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
    // The function of priority entry i at m.
    float applyFunction(int i, float m) const;
    // Sets matched, and difference when two values were compared. An empty priority list,
    // or one of which the two records share no given magnitude, matches every pair.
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
    // The coefficients by priority entry: entry i is the function of entry i.
    std::vector<float> slope;
    std::vector<float> intercept;
    std::vector<float> below;
    std::vector<float> threshold;

protected:
    int entryCount() const { return int(priority.size()); }
    // Whether both records give the magnitude of entry i.
    bool bothGiven(int i) const;
    float firstFunction(int i) const;
    float secondFunction(int i) const;
    // The match of the values that `reduce` (a reduction over the entries both records
    // give, false when there is none) makes of each record; a pair without such an entry
    // matches.
    template <class Reduce>
    void matchReduced(Reduce reduce);
    // An empty priority list matches every pair: sets matched and returns true then.
    bool matchedWithoutList();
    // The match rule on the two records' reduced values.
    void compare(float first, float second);
};

// "value": the first priority magnitude that both records give.
class FindValue : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "average": per record, the mean of the function values of the magnitudes both give.
class FindAverage : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "minimum": per record, the least function value of the magnitudes both give.
class FindMinimum : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};

// "maximum": per record, the greatest function value of the magnitudes both give.
class FindMaximum : public FindDupFunc
{
public:
    using FindDupFunc::FindDupFunc;
    void match() override;
};
