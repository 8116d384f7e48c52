#pragma once
// One axis of a histogram as the binning reads the records: the parameter it shows and
// the interval rule of its limits. It reads only the field the parameter needs: a
// fixed-point field as the record stores it, the decimal year through YearIntervals.

#include "catalogrecord.h"
#include "dictionary.h"
#include "histogramparameter.h"
#include "intervalrule.h"
#include "yearintervals.h"

class HistogramAxis
{
public:
    // parameter: a HistogramParameter; the rule's arguments as IntervalRule takes them.
    HistogramAxis(int parameter, float lower, float upper, int count, IntervalRule::Top top)
        : parameter(parameter), rule(lower, upper, count, top)
    {
    }

    // The interval that holds the record's value, or -1 (IntervalRule::index).
    int index(const CatalogRecord &record)
    {
        if (parameter == HistogramParameter::Years)
            return years.index(record, rule);
        return rule.index(storedValue(record));
    }
    // Whether some interval holds the record's value: index(record) >= 0.
    bool contains(const CatalogRecord &record)
    {
        if (parameter == HistogramParameter::Years)
            return years.index(record, rule) >= 0;
        return rule.contains(storedValue(record));
    }

private:
    IntervalRule::Billionths storedValue(const CatalogRecord &r) const
    {
        namespace P = HistogramParameter;
        switch (parameter) {
        case P::Latitude:
            return IntervalRule::billionths(r.latitude, fieldLatitudeScale());
        case P::Longitude:
            return IntervalRule::billionths(r.longitude, fieldLongitudeScale());
        case P::Depth:
            return IntervalRule::billionths(r.depth, fieldDepthScale());
        case P::M1:
            return IntervalRule::billionths(r.m1, fieldMagnitudeScale());
        case P::M2:
            return IntervalRule::billionths(r.m2, fieldMagnitudeScale());
        case P::M3:
            return IntervalRule::billionths(r.m3, fieldMagnitudeScale());
        default:
            return IntervalRule::billionths(r.m4, fieldMagnitudeScale());
        }
    }

    int parameter;
    IntervalRule rule;
    YearIntervals years;
};
