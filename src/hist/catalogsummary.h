#pragma once
// The summary of the working catalog that the histogram panel offers for its axes: per
// histogram parameter the catalog's smallest and largest value (for Years the decimal years
// of the first and last time), the range its axis limits may take, the texts shown beside
// the limit edits, and the limit values themselves, six per parameter.

#include "histogramparameter.h"
#include "timeindex.h"

#include <QString>

#include <vector>

class PropertyFloatValue;
class PropertyValue;
class QIODevice;

class CatalogSummary
{
public:
    // The six limit values of a parameter, in this order.
    enum LimitSlot : int { MinX = 0, MinY, MinZ, MaxX, MaxY, MaxZ, slotCount };

    // The date span from the two ends of the time index, the value ranges from one
    // sequential pass over the catalog behind its header (a trailing partial record is not
    // used), then the bounds and texts. A read that fails before the end shows a message,
    // ends the pass with the records before it counted and gives false. A parameter that no
    // record reached, as in a catalog without records, reads minimum 0 and maximum 1. A
    // parameter whose minimum and maximum read alike starts its limit values at its bounds,
    // so that its axis has a width. The stream's read position is given back afterwards.
    bool scan(QIODevice *catalogStream, const TimeIndex &timeIndex);

    // Makes the 48 limit values from the summary: for each parameter three minimum values
    // (X, Y, Z) holding its minimum text and three maximum values holding its maximum
    // text, each appended to `owned` as soon as it is made.
    void makeLimitValues(PropertyFloatValue *limitValues[HistogramParameter::count][slotCount],
                         std::vector<PropertyValue *> &owned) const;

    float scanMin[HistogramParameter::count] = {};
    float scanMax[HistogramParameter::count] = {};
    float lowerBounds[HistogramParameter::count] = {};
    float upperBounds[HistogramParameter::count] = {};
    // "Latitude min: 35.123" and so on; for Years the first and last date with the decimal
    // year in brackets.
    QString minTexts[HistogramParameter::count];
    QString maxTexts[HistogramParameter::count];

private:
    void scanDates(const TimeIndex &timeIndex);
    bool scanValues(QIODevice *stream);
    void finishValues();
    void widenSingleValues();

    // The trimmed number texts of the minima and maxima: the limit values start as these.
    QString minNumbers[HistogramParameter::count];
    QString maxNumbers[HistogramParameter::count];
};
