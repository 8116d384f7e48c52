/*
 * Bins a catalog file into a table of cells, one record at a time, then reduces the table to
 * margins and extremes. Each interval index comes from integer arithmetic on exact decimals, so
 * the division never rounds a value across an edge; floats hold the amounts in the cells.
 * referenceBinning builds one ReferenceAxis per axis, asks decimalInterval where each record
 * falls, and works out margins and extremes only after the last record. Rounding to float depends
 * on the order of additions, so the order of records and of the loops is part of the result.
 */
#include "referencebinning.h"

#include "calendar.h"
#include "catalogio.h"

#include <QFile>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// An exact decimal: units / 10^places.
struct Decimal {
    __int128 units;
    int places;
};

// Gives 1 for n of zero or less; 10^38 is the largest power that fits.
__int128 power10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The shortest "%.*e" text that reads back as the float, taken apart (the decimal point is
// the C library's).
Decimal shortestDecimal(float value)
{
    char text[40];
    // Nine significant digits (precision 8) identify any finite float, so the loop breaks in time;
    // 0.1f already stops at "1e-01".
    for (int precision = 0; precision < 10; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, double(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    Decimal d{0, 0};
    const char *p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    int digits = 0;
    // Only digits are collected, so whatever character the locale uses as decimal point is passed
    // over.
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.units = d.units * 10 + (*p - '0');
            ++digits;
        }
    }
    // "3.335e+01" gives units 3335 from 4 digits and exponent 1, so places is 4 - 1 - 1 = 2, read
    // as 33.35.
    d.places = digits - 1 - std::atoi(p + 1);
    // "1e+02" gives places -2; the units are scaled up to 100 so that places is never negative.
    if (d.places < 0) {
        d.units *= power10(-d.places);
        d.places = 0;
    }
    if (negative)
        d.units = -d.units;
    return d;
}

// The stored fields are integers with a fixed number of decimals (longitude 1500 is 1.500) and
// need no float. The year exists only as a computed float, so it goes through its shortest text.
Decimal recordDecimal(const CatalogRecord &r, int parameter)
{
    switch (parameter) {
    case 0: {
        float year = 0;
        decimalYear(recordTimeKey(r), year);
        return shortestDecimal(year);
    }
    case 1: return {r.latitude, 3};
    case 2: return {r.longitude, 3};
    case 3: return {r.depth, 1};
    case 4: return {r.m1, 2};
    case 5: return {r.m2, 2};
    case 6: return {r.m3, 2};
    default: return {r.m4, 2};
    }
}

// `places` must not be below d.places, since power10 would then leave the units unscaled;
// decimalInterval passes the largest of its three.
__int128 atPlaces(const Decimal &d, int places)
{
    return d.units * power10(places - d.places);
}

// The float counterpart of recordDecimal. Slot 0 is filled only when the year is asked for.
float recordValue(const CatalogRecord &r, int parameter)
{
    float v[8];
    CatalogIO().recordValues(r, v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
    if (parameter == 0)
        decimalYear(recordTimeKey(r), v[0]);
    return v[parameter];
}

} // namespace

// The units are narrowed to 64 bits, which holds limits up to about 9e18 in size.
ReferenceAxis::ReferenceAxis(float lower, float upper, int count)
    : lower(lower), upper(upper), count(count)
{
    const Decimal lo = shortestDecimal(lower);
    const Decimal hi = shortestDecimal(upper);
    lowerUnits = (long long)lo.units;
    upperUnits = (long long)hi.units;
    lowerPlaces = lo.places;
    upperPlaces = hi.places;
}

ReferenceInterval ReferenceAxis::decimalInterval(const CatalogRecord &record, int parameter) const
{
    const Decimal v = recordDecimal(record, parameter);
    const Decimal lo{lowerUnits, lowerPlaces};
    const Decimal hi{upperUnits, upperPlaces};
    // All three numbers are brought to the same places so that their units can be subtracted.
    // Longitude 1500 on [0; 3] with 3 intervals gives 1500 * 3 / 3000, index 1.
    const int places = std::max({v.places, lo.places, hi.places});
    // (v - lo) * count / (hi - lo), floored
    const __int128 numerator = (atPlaces(v, places) - atPlaces(lo, places)) * count;
    // The upper limit must lie above the lower: equal limits would divide by zero, and the
    // correction below relies on a positive denominator.
    const __int128 denominator = atPlaces(hi, places) - atPlaces(lo, places);
    __int128 index = numerator / denominator;
    // Integer division cuts toward zero, not down: -4500 / 3000 gives -1, and this step makes it
    // -2. Without it, values just below the lower limit would land in interval 0.
    if (index * denominator > numerator)
        --index;
    return {(long long)index, index * denominator == numerator};
}

// 0.7 as a float is 0.699999988, so on [0; 1] with 10 intervals it floors to 6, where the exact
// decimal 0.7 gives 7.
long long ReferenceAxis::quotientInterval(const CatalogRecord &record, int parameter) const
{
    const double value = recordValue(record, parameter);
    return (long long)std::floor((value - lower) / (double(upper) - lower) * count);
}

// Intensity 0 counts records, 1 keeps the smallest and 2 the largest minMaxParam value, and 3 adds
// up 10^(a + b * M).
ReferenceHistogram referenceBinning(const QString &catalogPath, const HistogramGrid &grid,
                                    int xParam, int yParam, int zParam, int minMaxParam,
                                    int intensity, float a, float b,
                                    const QString &weightMagnitude)
{
    const int nx = grid.intervalsX, ny = grid.intervalsY, nz = grid.intervalsZ;
    const float big = 3.4028235e38f;
    // Step 1: the tables, filled with the intensity's starting value.
    const float start = intensity == 1 ? big : intensity == 2 ? -big : 0.0f;
    float ***cells = new float **[nz];
    float **marginX = new float *[nz];
    float **marginY = new float *[nz];
    for (int i = 0; i < nz; ++i) {
        cells[i] = new float *[ny];
        for (int j = 0; j < ny; ++j) {
            cells[i][j] = new float[nx];
            for (int k = 0; k < nx; ++k)
                cells[i][j][k] = start;
        }
        marginX[i] = new float[nx];
        for (int k = 0; k < nx; ++k)
            marginX[i][k] = start;
        marginY[i] = new float[ny];
        for (int j = 0; j < ny; ++j)
            marginY[i][j] = start;
    }

    const ReferenceAxis xAxis(grid.minX, grid.maxX, nx);
    const ReferenceAxis yAxis(grid.minY, grid.maxY, ny);
    const ReferenceAxis zAxis(grid.minZ, grid.maxZ, nz);

    // Steps 2 and 3: one 32-byte read per record until the end of the file.
    CatalogIO io;
    std::FILE *f = std::fopen(QFile::encodeName(catalogPath).constData(), "rb");
    // Records start after the first 32 bytes.
    std::fseek(f, 32, SEEK_SET);
    CatalogRecord r;
    // The bytes go straight into the struct, so its layout must match the file's. An incomplete
    // record at the end stops the loop.
    while (std::fread(&r, 32, 1, f) == 1) {
        float v[8];
        io.recordValues(r, v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        decimalYear(recordTimeKey(r), v[0]);
        const double X = v[xParam], Y = v[yParam];
        double mm = v[minMaxParam];
        // Negative values count as 0, so a cell that received a record is never below 0 for
        // intensities 1 and 2.
        if (mm < 0)
            mm = 0;
        // Any other name leaves M at 0, and each record then weighs 10^a.
        double M = 0;
        if (weightMagnitude == QLatin1String("m1"))
            M = v[4];
        else if (weightMagnitude == QLatin1String("m2"))
            M = v[5];
        else if (weightMagnitude == QLatin1String("m3"))
            M = v[6];
        else if (weightMagnitude == QLatin1String("m4"))
            M = v[7];
        // A value on an interval edge, as a user reads both, counts in the interval above it
        // (the former rule, the floor of the quotient of floats, counted some one low).
        double xi = double(xAxis.decimalInterval(r, xParam).index);
        double yi = double(yAxis.decimalInterval(r, yParam).index);
        // The last interval of X and Y is closed: a value at the upper limit, within the
        // tolerance, counts in it (the former rule left the largest value out of every
        // histogram drawn on the data's own limits).
        if (xi >= nx && std::fabs(X - grid.maxX) < 5e-5)
            xi = nx - 1;
        // With 2 intervals on [0; 2], 2.000 has index 2 and moves to 1; 2.001 is off by more than
        // the tolerance and stays out.
        if (yi >= ny && std::fabs(Y - grid.maxY) < 5e-5)
            yi = ny - 1;
        if (!(xi >= 0 && xi < nx && yi >= 0 && yi < ny))
            continue;
        double zi = 0;
        // A single item takes every record whatever its Z value, so zAxis is not asked and its
        // limits may be equal.
        if (nz != 1) {
            // Z has no closed last interval: depth 100 on [0; 100] with 10 items gives index 10
            // and the record is dropped.
            zi = double(zAxis.decimalInterval(r, zParam).index);
            if (!(zi >= 0 && zi < nz))
                continue;
        }
        float &c = cells[int(zi)][int(yi)][int(xi)];
        if (intensity == 0) {
            c += 1;
        } else if (intensity == 3) {
            // The sum is formed in double but rounded to float after each record, and capped so
            // that a cell never becomes infinite.
            const double sum = c + std::pow(10.0, a + b * M);
            c = sum > FLT_MAX ? FLT_MAX : float(sum);
        } else if (intensity == 1) {
            if (c > mm)
                c = float(mm);
        } else if (mm > c) {
            c = float(mm);
        }
    }
    std::fclose(f);

    // Steps 5 and 6.
    ReferenceHistogram out;
    // Cells are finite, but their float sum can overflow: two cells at FLT_MAX add up to infinity,
    // which is brought back to FLT_MAX.
    const auto saturate = [](float s) { return std::isinf(s) ? FLT_MAX : s; };
    for (int i = 0; i < nz; ++i) {
        float lo = big, hi = -big, mxx = -big, myx = -big;
        // Cells that no record reached still hold the starting value. They become 0 before
        // extremes and margins are taken, or they would pass for data; the threshold is 0.9 of the
        // largest float.
        if (intensity == 1) {
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nx; ++k)
                    if (cells[i][j][k] > 3.0625411197467597e38)
                        cells[i][j][k] = 0;
        }
        if (intensity == 2) {
            for (int j = 0; j < ny; ++j)
                for (int k = 0; k < nx; ++k)
                    if (cells[i][j][k] < -3.0625411197467597e38)
                        cells[i][j][k] = 0;
        }
        for (int j = 0; j < ny; ++j) {
            for (int k = 0; k < nx; ++k) {
                const float c = cells[i][j][k];
                if (c < lo)
                    lo = c;
                if (c > hi)
                    hi = c;
                // Zeros are skipped, as an empty cell is 0 by now: the row 0, 5, 7 has the margin
                // 5. A true minimum of 0 is skipped too.
                if (intensity == 1) {
                    if (c > 0 && c < marginX[i][k])
                        marginX[i][k] = c;
                    if (c > 0 && c < marginY[i][j])
                        marginY[i][j] = c;
                } else if (intensity == 2) {
                    if (c > marginX[i][k])
                        marginX[i][k] = c;
                    if (c > marginY[i][j])
                        marginY[i][j] = c;
                } else {
                    marginX[i][k] = saturate(marginX[i][k] + c);
                    marginY[i][j] = saturate(marginY[i][j] + c);
                }
            }
        }
        // A margin without a positive cell still holds the starting value and must be cleared
        // before the maxima below. Intensity 2 needs no such step, since its cells are at least 0
        // and replace the start.
        if (intensity == 1) {
            for (int j = 0; j < ny; ++j)
                if (marginY[i][j] > 3.0625411197467597e38)
                    marginY[i][j] = 0;
            for (int k = 0; k < nx; ++k)
                if (marginX[i][k] > 3.0625411197467597e38)
                    marginX[i][k] = 0;
        }
        for (int k = 0; k < nx; ++k)
            if (marginX[i][k] > mxx)
                mxx = marginX[i][k];
        for (int j = 0; j < ny; ++j)
            if (marginY[i][j] > myx)
                myx = marginY[i][j];
        out.itemMarginXMax.push_back(mxx);
        out.itemMarginYMax.push_back(myx);
        out.itemCellMin.push_back(lo);
        out.itemCellMax.push_back(hi);
        // An item is empty when all its cells are 0, which includes an item whose records all gave
        // 0.
        out.itemEmpty.push_back(lo == 0 && hi == 0);
        // Cell (i, j, k) ends up at (i * ny + j) * nx + k.
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nx; ++k)
                out.cells.push_back(cells[i][j][k]);
        for (int k = 0; k < nx; ++k)
            out.marginX.push_back(marginX[i][k]);
        for (int j = 0; j < ny; ++j)
            out.marginY.push_back(marginY[i][j]);
    }
    // The overall extremes start at the opposite ends, so the first item always replaces them.
    out.cellMin = big;
    out.cellMax = out.marginXMax = out.marginYMax = -big;
    for (int i = 0; i < nz; ++i) {
        if (out.itemCellMin[i] < out.cellMin)
            out.cellMin = out.itemCellMin[i];
        if (out.itemCellMax[i] > out.cellMax)
            out.cellMax = out.itemCellMax[i];
        if (out.itemMarginXMax[i] > out.marginXMax)
            out.marginXMax = out.itemMarginXMax[i];
        if (out.itemMarginYMax[i] > out.marginYMax)
            out.marginYMax = out.itemMarginYMax[i];
    }

    for (int i = 0; i < nz; ++i) {
        for (int j = 0; j < ny; ++j)
            delete[] cells[i][j];
        delete[] cells[i];
        delete[] marginX[i];
        delete[] marginY[i];
    }
    delete[] cells;
    delete[] marginX;
    delete[] marginY;
    return out;
}
