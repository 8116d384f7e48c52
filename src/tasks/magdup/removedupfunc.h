#pragma once
// Which record of a duplicate pair goes, by the records' own magnitudes on a priority list
// (no magnitude function): a subclass measures each record (first given value, maximum,
// minimum or average) and keeps the record with the greater or the lesser measure; equal
// measures, or none, leave the choice to the order rule (result 2). The nine subclasses
// are the choices of "Remove by magnitude:" and RemNoFunction; they add no members, and
// an owner deletes them through a RemoveDupFunc pointer.

#include <memory>
#include <vector>

class RemoveDupFunc
{
public:
    // The decision operation, called through this pointer once per duplicate pair.
    using Operation = void (RemoveDupFunc::*)();

    enum Result { RemoveFirst = 0, RemoveSecond = 1, Undecided = 2 };

    // Priority entries that name no magnitude are dropped.
    explicit RemoveDupFunc(const std::vector<int> &priority);
    virtual ~RemoveDupFunc();

    // The criterion of a "Remove by magnitude:" index: 0 RemValueGreater, 1 RemValueLess,
    // 2 RemMaximumGreater, 3 RemMaximumLess, 4 RemMinimumGreater, 5 RemMinimumLess,
    // 6 RemAverageGreater, 7 RemAverageLess; RemNoFunction for any other index (-1: no
    // priority magnitude ticked) and for a list without a magnitude.
    static std::unique_ptr<RemoveDupFunc> create(int criterion, const std::vector<int> &priority);

    // M1..M4 of the first record, then of the second, in magnitude units.
    void setRecords(float first1, float first2, float first3, float first4, float second1,
                    float second2, float second3, float second4);
    // Sets result, and firstValue and secondValue when it measured the records.
    virtual void decide() = 0;

    int result = Undecided;
    float firstValue = 0.0f;
    float secondValue = 0.0f;
    float tolerance;
    std::vector<int> priority;
    std::vector<float> firstMagnitudes;
    std::vector<float> secondMagnitudes;

protected:
    RemoveDupFunc();

    // Which record stays: the one with the greater or the one with the lesser measure.
    enum Keep { KeepGreater, KeepLess };

    // Each sets firstValue and secondValue and returns true, or returns false when it has
    // nothing to measure (the values then stay as they were).
    bool measureValue();
    bool measureMaximum();
    bool measureMinimum();
    bool measureAverage();
    // Measures each record's magnitudes (M1..M4) with measure, unless the list is empty.
    template <class Measure>
    bool measureEach(Measure measure);
    // result from the measures, compared exactly; Undecided when nothing was measured.
    void decideBy(bool measured, Keep keep);
};

class RemValueGreater : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemValueLess : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemMaximumGreater : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemMaximumLess : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemMinimumGreater : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemMinimumLess : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemAverageGreater : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

class RemAverageLess : public RemoveDupFunc
{
public:
    using RemoveDupFunc::RemoveDupFunc;
    void decide() override;
};

// No priority magnitude: always undecided, with both values 0.
class RemNoFunction : public RemoveDupFunc
{
public:
    RemNoFunction() = default;
    void decide() override;
};
