#pragma once
// The conversion record of one output magnitude (M1 to M4): for each record of a catalog it
// passes the source magnitudes on its priority list through their magnitude functions, in
// long double, and combines the values by priority, maximum, minimum or average into the
// new magnitude in hundredths. The coefficients applied to magnitude k are always those of
// function k, whichever row put k on the list.

#include "catalogrecord.h"

#include <QString>

#include <vector>

class MagnitudeTransform
{
public:
    // One of the four combinations, called after setRecord of the same record.
    using Combination = void (MagnitudeTransform::*)();

    // functions: four task-form texts, text k for magnitude index k. Priority entries
    // that name no magnitude are dropped; a record left without entries always stores 0.
    MagnitudeTransform(const std::vector<int> &priority, const std::vector<QString> &functions,
                       int outputIndex);

    void setRecord(const CatalogRecord &record);
    long double applyFunction(int index, float m) const;

    // The combination of a combination index: 0 Priority Value, 1 Maximum, 2 Minimum,
    // 3 Average; an index out of range reads as 0, as a choice text that is no number does.
    static Combination combination(int index);

    void combinePriority();
    void combineMaximum();
    void combineMinimum();
    void combineAverage();

    int outputIndex;
    qint16 outputValue = 0;   // hundredths
    std::vector<int> priority;
    CatalogRecord record;
    std::vector<float> magnitudes;
    std::vector<float> slope;
    std::vector<float> intercept;
    std::vector<float> below;
    std::vector<float> threshold;
    float tolerance;

private:
    // f of magnitude index k at the record's magnitude k.
    long double sourceValue(int k) const { return applyFunction(k, magnitudes[k]); }
    // A list without entries stores 0: sets outputValue and returns true then.
    bool storedWithoutSource();
    // A combined value in hundredths, the half hundredth away from zero.
    void storeRounded(float r);
};
