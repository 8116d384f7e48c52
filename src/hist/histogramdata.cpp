#include "histogramdata.h"

#include "calendar.h"
#include "catalogio.h"
#include "catalogpass.h"
#include "dictionary.h"
#include "histogramparameter.h"

#include <QIODevice>
#include <QStringList>

#include <cfloat>
#include <cmath>

namespace {

// The start of a running minimum and maximum, and of the cells of minimum and maximum
// histograms: a cell still beyond 0.9 of the largest float after the pass was never reached.
constexpr float largest = FLT_MAX;
constexpr double unreachedBound = 0.9 * double(FLT_MAX);

// Sums saturate at the largest float: weighted sums of large coefficients would otherwise
// turn into infinity, which no scale can show.
inline float saturatedSum(float sum)
{
    return sum > largest ? largest : sum;
}

// A coefficient text read as the panel's edits hold it: decimal point, and 0 for a text
// that is no finite number.
float coefficientValue(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

// The quantities of one record, in double precision, computed only when asked: the decimal
// year costs a calendar conversion, the others a division.
class RecordQuantities
{
public:
    explicit RecordQuantities(const CatalogRecord &record) : record(record)
    {
        static const CatalogIO io;
        io.recordValues(record, values[HistogramParameter::Latitude],
                        values[HistogramParameter::Longitude], values[HistogramParameter::Depth],
                        values[HistogramParameter::M1], values[HistogramParameter::M2],
                        values[HistogramParameter::M3], values[HistogramParameter::M4]);
    }

    double value(int parameter) const
    {
        if (parameter != HistogramParameter::Years)
            return values[parameter];
        float decimal = 0;
        decimalYear(recordTimeKey(record), decimal);
        return decimal;
    }

private:
    const CatalogRecord &record;
    float values[HistogramParameter::count] = {};
};

// The interval of value on an axis of n intervals from lower to upper, or -1 when the
// value lies outside [lower, upper). The quotient comes first, then the floor, so a value
// a little below the lower limit never lands in interval 0.
inline int intervalIndex(double value, float lower, float upper, int n)
{
    const double index = std::floor((value - double(lower)) / (double(upper) - double(lower)) * n);
    return index >= 0 && index < n ? int(index) : -1;
}

// The same on an axis whose last interval is closed: a value at the upper limit, within the
// tolerance, counts in the last interval. The default limits of an axis are the data's own
// minimum and maximum, so the largest value (the main shock on a magnitude axis) counts.
inline int closedIntervalIndex(double value, float lower, float upper, int n, float tolerance)
{
    const int index = intervalIndex(value, lower, upper, n);
    if (index < 0 && value >= double(lower) && std::fabs(value - double(upper)) < double(tolerance))
        return n - 1;
    return index;
}

} // namespace

HistogramData::HistogramData(const Inputs &inputs, HistogramGrid *grid, int xParam, int yParam,
                             int zParam, int minMaxParam)
    : catalogStream(inputs.catalogStream), grid(grid)
{
    const int intensity = inputs.intensity;
    allocate(intensity == HistogramIntensity::Minimum   ? largest
             : intensity == HistogramIntensity::Maximum ? -largest
                                                        : 0.0f);
    binCatalog(inputs, xParam, yParam, zParam, minMaxParam);
    for (int item = 0; item < grid->intervalsZ; ++item)
        deriveItem(item, intensity);
    deriveExtremes();
    xTitle = HistogramParameter::title(xParam);
    yTitle = HistogramParameter::title(yParam);
    zTitle = HistogramParameter::title(zParam);
}

HistogramData::~HistogramData() = default;

void HistogramData::allocate(float start)
{
    const std::size_t nx = std::size_t(grid->intervalsX);
    const std::size_t ny = std::size_t(grid->intervalsY);
    const std::size_t nz = std::size_t(grid->intervalsZ);
    cellValues.assign(nz * ny * nx, start);
    marginXValues.assign(nz * nx, start);
    marginYValues.assign(nz * ny, start);
    cellRows.resize(nz * ny);
    cellItems.resize(nz);
    marginXRows.resize(nz);
    marginYRows.resize(nz);
    for (std::size_t i = 0; i < nz; ++i) {
        for (std::size_t j = 0; j < ny; ++j)
            cellRows[i * ny + j] = cellValues.data() + (i * ny + j) * nx;
        cellItems[i] = cellRows.data() + i * ny;
        marginXRows[i] = marginXValues.data() + i * nx;
        marginYRows[i] = marginYValues.data() + i * ny;
    }
    cells = cellItems.data();
    marginX = marginXRows.data();
    marginY = marginYRows.data();
    itemCellMin.assign(nz, 0.0f);
    itemCellMax.assign(nz, 0.0f);
    itemMarginXMax.assign(nz, 0.0f);
    itemMarginYMax.assign(nz, 0.0f);
    itemEmpty.assign(nz, false);
}

void HistogramData::binCatalog(const Inputs &inputs, int xParam, int yParam, int zParam,
                               int minMaxParam)
{
    const HistogramGrid &g = *grid;
    const int intensity = inputs.intensity;
    const float a = coefficientValue(inputs.coefficientA);
    const float b = coefficientValue(inputs.coefficientB);
    const int weightMagnitude
        = magnitudeNames().split(QLatin1Char('@')).indexOf(inputs.weightMagnitude);
    const float tolerance = valueEpsilon();

    // The per-record update: the record's cell, if it has one, takes its value.
    const auto binRecord = [&](const CatalogRecord &record) {
        const RecordQuantities quantities(record);
        const int x =
            closedIntervalIndex(quantities.value(xParam), g.minX, g.maxX, g.intervalsX, tolerance);
        if (x < 0)
            return;
        const int y =
            closedIntervalIndex(quantities.value(yParam), g.minY, g.maxY, g.intervalsY, tolerance);
        if (y < 0)
            return;
        // A "by List" item keeps its own edges: each item holds [its lower edge, its upper).
        int item = 0;
        if (g.intervalsZ != 1) {
            item = intervalIndex(quantities.value(zParam), g.minZ, g.maxZ, g.intervalsZ);
            if (item < 0)
                return;
        }
        float &cell = cells[item][y][x];
        switch (intensity) {
        case HistogramIntensity::Frequencies:
            cell += 1.0f;
            break;
        case HistogramIntensity::WeightedSum: {
            const double m = weightMagnitude >= 0
                ? quantities.value(HistogramParameter::M1 + weightMagnitude) : 0.0;
            const double sum = double(cell) + std::pow(10.0, double(a) + double(b) * m);
            cell = sum > double(largest) ? largest : float(sum);
            break;
        }
        case HistogramIntensity::Minimum:
        case HistogramIntensity::Maximum: {
            const float value = float(qMax(0.0, quantities.value(minMaxParam)));
            if (intensity == HistogramIntensity::Minimum ? cell > value : value > cell)
                cell = value;
            break;
        }
        }
    };

    if (catalogStream)
        catalogRead = CatalogPass(*catalogStream).run(binRecord);
}

void HistogramData::deriveItem(int i, int intensity)
{
    const int nx = grid->intervalsX;
    const int ny = grid->intervalsY;
    float **item = cells[i];
    float *columns = marginX[i];
    float *rows = marginY[i];
    float low = largest;
    float high = -largest;
    const auto track = [&](float c) {
        if (c < low)
            low = c;
        if (c > high)
            high = c;
    };
    // Cells that no record reached hold 0 in every kind of histogram: they still hold the
    // start of a minimum (near the largest float) or of a maximum (near its negative), which
    // no catalog value comes close to.
    const auto clearUnreached = [&](float *values, int count) {
        for (int k = 0; k < count; ++k) {
            if (std::fabs(double(values[k])) > unreachedBound)
                values[k] = 0.0f;
        }
    };

    // Visits the cells row by row; each cell updates the marginal of its column and of its row.
    const auto visitCells = [&](auto update) {
        for (int j = 0; j < ny; ++j) {
            for (int k = 0; k < nx; ++k) {
                const float c = item[j][k];
                track(c);
                update(c, columns[k]);
                update(c, rows[j]);
            }
        }
    };

    switch (intensity) {
    case HistogramIntensity::Minimum:
    case HistogramIntensity::Maximum:
        for (int j = 0; j < ny; ++j)
            clearUnreached(item[j], nx);
        if (intensity == HistogramIntensity::Maximum) {
            visitCells([](float c, float &margin) {
                if (c > margin)
                    margin = c;
            });
            break;
        }
        // Cells of 0 take no part: the marginal is the smallest positive cell, or 0.
        visitCells([](float c, float &margin) {
            if (c > 0 && c < margin)
                margin = c;
        });
        clearUnreached(rows, ny);
        clearUnreached(columns, nx);
        break;
    default:
        visitCells([](float c, float &margin) { margin = saturatedSum(margin + c); });
        break;
    }

    float columnMax = -largest;
    for (int k = 0; k < nx; ++k)
        columnMax = qMax(columnMax, columns[k]);
    float rowMax = -largest;
    for (int j = 0; j < ny; ++j)
        rowMax = qMax(rowMax, rows[j]);
    itemMarginXMax[std::size_t(i)] = columnMax;
    itemMarginYMax[std::size_t(i)] = rowMax;
    itemCellMin[std::size_t(i)] = low;
    itemCellMax[std::size_t(i)] = high;
    itemEmpty[std::size_t(i)] = low == 0.0f && high == 0.0f;
}

void HistogramData::deriveExtremes()
{
    cellMin = largest;
    cellMax = -largest;
    marginXMax = -largest;
    marginYMax = -largest;
    for (std::size_t i = 0; i < itemEmpty.size(); ++i) {
        cellMin = qMin(cellMin, itemCellMin[i]);
        cellMax = qMax(cellMax, itemCellMax[i]);
        marginXMax = qMax(marginXMax, itemMarginXMax[i]);
        marginYMax = qMax(marginYMax, itemMarginYMax[i]);
    }
}
