#include "histogramdata.h"

#include "catalogheader.h"
#include "catalogpass.h"
#include "dictionary.h"
#include "histogramaxis.h"
#include "histogramparameter.h"
#include "recordvalues.h"

#include <QIODevice>
#include <QStringList>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The start of a running minimum and maximum, and of the cells of minimum and maximum
// histograms: a cell still beyond 0.9 of the largest float after the pass was never reached.
constexpr float largest = FLT_MAX;
constexpr double unreachedBound = 0.9 * double(FLT_MAX);

float largestOf(const float *values, int count)
{
    float most = -largest;
    for (int k = 0; k < count; ++k)
        most = qMax(most, values[k]);
    return most;
}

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

// What a record gives its cell, read from only the fields that need it: a count, the
// min/max parameter's value (raised to 0) or the weight 10^(a + b*M).
class CellUpdate
{
public:
    CellUpdate(const HistogramData::Inputs &inputs, int minMaxParam)
        : intensity(inputs.intensity), minMaxParam(minMaxParam),
          a(double(coefficientValue(inputs.coefficientA))),
          b(double(coefficientValue(inputs.coefficientB))),
          weightMagnitude(magnitudeNames().split(QLatin1Char('@')).indexOf(inputs.weightMagnitude))
    {
        if (intensity != HistogramIntensity::WeightedSum)
            return;
        // Without a weight magnitude every record weighs 10^a; with one, the weight of each
        // stored magnitude is worked out once, when a record first has it.
        if (weightMagnitude < 0)
            fixedWeight = std::pow(10.0, a + b * 0.0);
        else
            weights.assign(std::size_t(1) << 16, std::numeric_limits<double>::quiet_NaN());
    }

    void apply(float &cell, const CatalogRecord &record)
    {
        switch (intensity) {
        case HistogramIntensity::Frequencies:
            cell += 1.0f;
            break;
        case HistogramIntensity::WeightedSum: {
            const double sum = double(cell) + weight(record);
            cell = sum > double(largest) ? largest : float(sum);
            break;
        }
        case HistogramIntensity::Minimum:
        case HistogramIntensity::Maximum: {
            const float value = float(qMax(0.0, double(minMaxValue(record))));
            if (intensity == HistogramIntensity::Minimum ? cell > value : value > cell)
                cell = value;
            break;
        }
        }
    }

private:
    static qint16 magnitude(const CatalogRecord &record, int index)
    {
        const qint16 stored[] = {record.m1, record.m2, record.m3, record.m4};
        return stored[index];
    }

    float minMaxValue(const CatalogRecord &record) const
    {
        if (minMaxParam == HistogramParameter::Depth)
            return RecordValues::depth(record);
        return RecordValues::magnitude(
            magnitude(record, qBound(0, minMaxParam - HistogramParameter::M1, 3)));
    }

    double weight(const CatalogRecord &record)
    {
        if (weightMagnitude < 0)
            return fixedWeight;
        const qint16 stored = magnitude(record, weightMagnitude);
        double &known = weights[std::size_t(quint16(stored))];
        if (std::isnan(known))
            known = std::pow(10.0, a + b * double(RecordValues::magnitude(stored)));
        return known;
    }

    int intensity;
    int minMaxParam;
    double a;
    double b;
    int weightMagnitude;
    double fixedWeight = 0;
    // Indexed by the stored magnitude's 16 bits; NaN while no record had it.
    std::vector<double> weights;
};

// What a build can hold: the 1-D histogram binned along its own axis when that gives the
// grid's very marginal values. It does for counts, exact in floats below 2^24 records
// (a column's count is then the sum of its cells), and for maximums (the largest value
// of a column is the largest of its cells). A minimum marginal leaves out the cells whose
// smallest value is 0, and a weighted one adds up the cells' own float sums in their
// order: both need the cells.
HistogramData::Scope binnedScope(HistogramData::Scope wanted, const HistogramData::Inputs &inputs)
{
    if (wanted == HistogramData::Grid)
        return wanted;
    if (inputs.intensity == HistogramIntensity::Maximum)
        return wanted;
    constexpr qint64 exactCounts = qint64(1) << 24;
    const QIODevice *stream = inputs.catalogStream;
    const bool fewRecords = !stream
        || (!stream->isSequential()
            && stream->size() < qint64(sizeof(CatalogHeader)) + exactCounts * qint64(sizeof(CatalogRecord)));
    return inputs.intensity == HistogramIntensity::Frequencies && fewRecords ? wanted
                                                                             : HistogramData::Grid;
}

} // namespace

HistogramData::HistogramData(const Inputs &inputs, HistogramGrid *grid, int xParam, int yParam,
                             int zParam, int minMaxParam, Scope wanted)
    : catalogStream(inputs.catalogStream), grid(grid), scope(binnedScope(wanted, inputs))
{
    const int intensity = inputs.intensity;
    // One axis alone holds counts and maximums, both starting at 0 (binnedScope).
    allocate(scope != Grid                                 ? 0.0f
             : intensity == HistogramIntensity::Minimum   ? largest
             : intensity == HistogramIntensity::Maximum ? -largest
                                                        : 0.0f);
    binCatalog(inputs, xParam, yParam, zParam, minMaxParam);
    for (int item = 0; item < grid->intervalsZ; ++item) {
        if (scope == Grid)
            deriveItem(item, intensity);
        else
            deriveMarginMaxima(item);
    }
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
    const bool holdsCells = scope == Grid;
    const bool holdsX = scope != AlongY;
    const bool holdsY = scope != AlongX;
    cellValues.assign(holdsCells ? nz * ny * nx : 0, start);
    marginXValues.assign(holdsX ? nz * nx : 0, start);
    marginYValues.assign(holdsY ? nz * ny : 0, start);
    cellRows.resize(holdsCells ? nz * ny : 0);
    cellItems.resize(holdsCells ? nz : 0);
    marginXRows.resize(holdsX ? nz : 0);
    marginYRows.resize(holdsY ? nz : 0);
    for (std::size_t i = 0; i < nz; ++i) {
        if (holdsCells) {
            for (std::size_t j = 0; j < ny; ++j)
                cellRows[i * ny + j] = cellValues.data() + (i * ny + j) * nx;
            cellItems[i] = cellRows.data() + i * ny;
        }
        if (holdsX)
            marginXRows[i] = marginXValues.data() + i * nx;
        if (holdsY)
            marginYRows[i] = marginYValues.data() + i * ny;
    }
    cells = holdsCells ? cellItems.data() : nullptr;
    marginX = holdsX ? marginXRows.data() : nullptr;
    marginY = holdsY ? marginYRows.data() : nullptr;
    itemCellMin.assign(nz, 0.0f);
    itemCellMax.assign(nz, 0.0f);
    itemMarginXMax.assign(nz, 0.0f);
    itemMarginYMax.assign(nz, 0.0f);
    itemEmpty.assign(nz, false);
}

void HistogramData::binCatalog(const Inputs &inputs, int xParam, int yParam, int zParam,
                               int minMaxParam)
{
    if (!catalogStream)
        return;
    const HistogramGrid &g = *grid;
    // X and Y hold their upper limits in their last intervals: the default limits of an axis
    // are the data's own minimum and maximum, so the largest value (the main shock on a
    // magnitude axis) counts. A "by List" item holds [its lower edge, its upper).
    HistogramAxis xAxis(xParam, g.minX, g.maxX, g.intervalsX, IntervalRule::ClosedTop);
    HistogramAxis yAxis(yParam, g.minY, g.maxY, g.intervalsY, IntervalRule::ClosedTop);
    HistogramAxis listAxis(zParam, g.minZ, g.maxZ, g.intervalsZ, IntervalRule::OpenTop);
    const bool byList = g.intervalsZ != 1;
    CellUpdate update(inputs, minMaxParam);
    CatalogPass pass(*catalogStream);

    if (scope == Grid) {
        catalogRead = pass.run([&](const CatalogRecord &record) {
            const int x = xAxis.index(record);
            if (x < 0)
                return;
            const int y = yAxis.index(record);
            if (y < 0)
                return;
            const int item = byList ? listAxis.index(record) : 0;
            if (item >= 0)
                update.apply(cells[item][y][x], record);
        });
        return;
    }
    // Along one axis the other only bounds the records that count.
    HistogramAxis &along = scope == AlongX ? xAxis : yAxis;
    HistogramAxis &across = scope == AlongX ? yAxis : xAxis;
    float **margins = scope == AlongX ? marginX : marginY;
    catalogRead = pass.run([&](const CatalogRecord &record) {
        const int k = along.index(record);
        if (k < 0 || !across.contains(record))
            return;
        const int item = byList ? listAxis.index(record) : 0;
        if (item >= 0)
            update.apply(margins[item][k], record);
    });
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

    itemMarginXMax[std::size_t(i)] = largestOf(columns, nx);
    itemMarginYMax[std::size_t(i)] = largestOf(rows, ny);
    itemCellMin[std::size_t(i)] = low;
    itemCellMax[std::size_t(i)] = high;
    itemEmpty[std::size_t(i)] = low == 0.0f && high == 0.0f;
}

void HistogramData::deriveMarginMaxima(int i)
{
    const bool alongX = scope == AlongX;
    const float most = alongX ? largestOf(marginX[i], grid->intervalsX)
                              : largestOf(marginY[i], grid->intervalsY);
    (alongX ? itemMarginXMax : itemMarginYMax)[std::size_t(i)] = most;
    // Counts and maximums are never below 0: the item's cells would all hold 0 exactly
    // where its largest 1-D value is 0.
    itemEmpty[std::size_t(i)] = most == 0.0f;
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
