#pragma once
// The quantities a histogram axis can show, numbered as the items of the axis combo boxes
// (the dictionary's histAxisItems), and what a histogram cell holds.

#include <QString>

namespace HistogramParameter {
enum : int { Years = 0, Latitude, Longitude, Depth, M1, M2, M3, M4 };
constexpr int count = 8;
// The title of a parameter's axis ("Years", "Magnitude m1", ...); empty outside 0..7.
QString title(int parameter);
} // namespace HistogramParameter

namespace HistogramIntensity {
enum : int {
    Frequencies = 0,  // records in the cell
    Minimum = 1,      // smallest min/max-parameter value in the cell
    Maximum = 2,      // largest min/max-parameter value in the cell
    WeightedSum = 3   // sum of 10^(a + b*M) over the cell's records
};
}
