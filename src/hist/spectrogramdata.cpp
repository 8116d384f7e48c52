/*
 * Answers point and range queries straight from the histogram's cells, keeping no copy. The
 * constructor fixes the intervals from the grid and from range, while value looks a cell up on
 * each call. Both add 1 in logarithmic mode and must stay in step, or the colours would no longer
 * match the cells.
 */
#include "spectrogramdata.h"

#include "histogramdata.h"
#include "scalemode.h"

SpectrogramData::SpectrogramData(int listItem, HistogramData *histogramData, int scaleMode,
                                 bool commonScale)
    : listItem(listItem), histogramData(histogramData), scaleMode(scaleMode),
      commonScale(commonScale)
{
    const HistogramGrid &grid = *histogramData->grid;
    setInterval(Qt::XAxis, QwtInterval(double(grid.minX), double(grid.maxX)));
    setInterval(Qt::YAxis, QwtInterval(double(grid.minY), double(grid.maxY)));
    setInterval(Qt::ZAxis, range());
}

double SpectrogramData::value(double x, double y) const
{
    const HistogramGrid &grid = *histogramData->grid;
    // Written as a negation so that a NaN coordinate is rejected too and never reaches the
    // conversion to int.
    if (!(x > grid.minX && x < grid.maxX && y > grid.minY && y < grid.maxY))
        return 0.0;
    // With limits 0 and 10 and 5 intervals, y = 7 gives 3.5 and so row 3.
    int row = int(grid.intervalsY * ((y - grid.minY) / (double(grid.maxY) - grid.minY)));
    int column = int(grid.intervalsX * ((x - grid.minX) / (double(grid.maxX) - grid.minX)));
    // A point just inside an upper limit can round up to the count itself.
    row = qMin(row, grid.intervalsY - 1);
    column = qMin(column, grid.intervalsX - 1);
    if (histogramData->itemEmpty[std::size_t(listItem)])
        return 0.0;
    const double cell = histogramData->cells[listItem][row][column];
    return scaleMode == ScaleMode::Logarithmic ? cell + 1.0 : cell;
}

QwtInterval SpectrogramData::range() const
{
    const bool logarithmic = scaleMode == ScaleMode::Logarithmic;
    // Tested before the common scale, so an empty item keeps its fixed range even then.
    if (histogramData->itemEmpty[std::size_t(listItem)])
        return logarithmic ? QwtInterval(0.0, 0.01) : QwtInterval(0.0, 1.0);
    const std::size_t item = std::size_t(listItem);
    const double low = commonScale ? histogramData->cellMin : histogramData->itemCellMin[item];
    const double high = commonScale ? histogramData->cellMax : histogramData->itemCellMax[item];
    // Cells from 0 to 99 give 1 to 100, whose lower end has a logarithm.
    return logarithmic ? QwtInterval(low + 1.0, high + 1.0) : QwtInterval(low, high);
}
