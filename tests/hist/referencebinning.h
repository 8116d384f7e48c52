#pragma once
// The binning of a histogram written out record by record as the algorithm reads: one
// 32-byte read per record, arrays of row pointers, and every step in its written order.
// The tests compare the program's binning with it bit for bit.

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
