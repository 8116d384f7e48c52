#pragma once
// The conversion record of one output magnitude (M1 to M4): for each record of a catalog it
// passes the source magnitudes on its priority list through their magnitude functions, in
// long double, and combines the values by priority, maximum, minimum or average into the
// new magnitude in hundredths. Each entry of the list applies the coefficients of its own
// row. A source the record does not give (a magnitude of 0) takes no part; a record that
// gives none of the sources gets 0.

#include "catalogrecord.h"

#include <QString>

#include <vector>

class MagnitudeTransform
{
public:
    // One of the four combinations, called after setRecord of the same record.
    using Combination = void (MagnitudeTransform::*)();

    // functions: one task-form text per priority entry, text i for entry i (the row that
    // listed it). Priority entries that name no magnitude are dropped with their text; a
    // list left without entries always stores 0.
    MagnitudeTransform(const std::vector<int> &priority, const std::vector<QString> &functions,
                       int outputIndex);

    void setRecord(const CatalogRecord &record);
    // The function of priority entry `index` at m.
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
    // The coefficients by priority entry: entry i is the function of entry i.
    std::vector<float> slope;
    std::vector<float> intercept;
    std::vector<float> below;
    std::vector<float> threshold;
    float tolerance;

private:
    int entryCount() const { return int(priority.size()); }
    // Whether the record gives the magnitude of entry i.
    bool sourceGiven(int i) const;
    // f of entry i at the record's magnitude of that entry.
    long double sourceValue(int i) const;
    // Stores a combined value, or 0 when no source was given.
    void store(bool combined, float r);
    // Stores the value `reduce` combines over the sources the record gives.
    template <class Reduce>
    void combineBy(Reduce reduce);
};
