#pragma once
// The binning of a histogram written out record by record as the algorithm reads: one
// 32-byte read per record, arrays of row pointers, and every step in its written order.
// The tests compare the program's binning with it bit for bit.

#include "catalogrecord.h"
#include "histogramgrid.h"

#include <QString>

#include <vector>

struct ReferenceHistogram {
    std::vector<float> cells;    // [item][y][x], flattened
    std::vector<float> marginX;  // [item][x]
    std::vector<float> marginY;  // [item][y]
    std::vector<float> itemCellMin, itemCellMax, itemMarginXMax, itemMarginYMax;
    std::vector<bool> itemEmpty;
    float cellMin = 0, cellMax = 0, marginXMax = 0, marginYMax = 0;
};

ReferenceHistogram referenceBinning(const QString &catalogPath, const HistogramGrid &grid,
                                    int xParam, int yParam, int zParam, int minMaxParam,
                                    int intensity, float a, float b,
                                    const QString &weightMagnitude);

// Where a record's value falls on an axis of `count` intervals from lower to upper: the
// floor taken without any range check (below 0 or from count on: outside the limits).
struct ReferenceInterval {
    long long index;
    bool onEdge;  // the value lies exactly on the lower edge of interval `index`
};

class ReferenceAxis
{
public:
    ReferenceAxis(float lower, float upper, int count);
    // On the decimals a user reads: the record's stored field, or its decimal year and the
    // limits as the shortest texts that give their floats back. `parameter` is a
    // HistogramParameter.
    ReferenceInterval decimalInterval(const CatalogRecord &record, int parameter) const;
    // As the quotient of the float values in double precision: the rule before values on an
    // edge were mended, which counted some of them one interval low.
    long long quotientInterval(const CatalogRecord &record, int parameter) const;

private:
    float lower, upper;
    int count;
    long long lowerUnits, upperUnits;
    int lowerPlaces, upperPlaces;
};
