#pragma once
// The conversion record of one output magnitude (M1 to M4): for each record of a catalog it
// passes the source magnitudes on its priority list through their magnitude functions and
// combines the values by priority, maximum, minimum or average into the new magnitude in
// hundredths. Each entry of the list applies the coefficients of its own row. A source the
// record does not give (a magnitude of 0) takes no part; a record that gives none of the
// sources gets 0.
//
// The functions are evaluated exactly, from the stored hundredths and the coefficients as
// typed (MagnitudeFunction::exactValue), and the combined value is rounded once to
// hundredths, halves away from zero: a result that lies on a half hundredth, which
// coefficients of two decimals often give, rounds the way the user was told.

#include "catalogrecord.h"
#include "magnitudefunction.h"

#include <QString>

#include <vector>

class MagnitudeTransform
{
public:
    // One of the four combinations, called after setRecord of the same record.
    using Combination = void (MagnitudeTransform::*)();
    using Exact = MagnitudeFunction::Exact;

    // functions: one task-form text per priority entry, text i for entry i (the row that
    // listed it). Priority entries that name no magnitude are dropped with their text; a
    // list left without entries always stores 0.
    MagnitudeTransform(const std::vector<int> &priority, const std::vector<QString> &functions,
                       int outputIndex);

    void setRecord(const CatalogRecord &record);
    // The function of priority entry `index` at a magnitude of `hundredths`, exactly, in
    // hundredths of an ExactDecimal unit (MagnitudeFunction::exactValue).
    Exact applyFunction(int index, int hundredths) const;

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
    std::vector<int> magnitudes;   // M1..M4 of the record, in hundredths
    // The coefficients by priority entry, exactly as typed (ExactDecimal units): entry i is
    // the function of entry i.
    std::vector<Exact> slope;
    std::vector<Exact> intercept;
    std::vector<Exact> below;
    std::vector<Exact> threshold;
    Exact tolerance;   // valueEpsilon, in ExactDecimal units

private:
    int entryCount() const { return int(priority.size()); }
    // Whether the record gives the magnitude of entry i.
    bool sourceGiven(int i) const;
    // f of entry i at the record's magnitude of that entry.
    Exact sourceValue(int i) const;
    // Stores the sum of `count` exact values, divided by the count and rounded to
    // hundredths; 0 when no source was given (a count of 0).
    void store(int count, Exact sum);
    // Stores what `reduce` takes from the sources the record gives: a sum and its count.
    template <class Reduce>
    void combineBy(Reduce reduce);
};
