#pragma once
// The raster behind the 2-D histogram plot: answers the spectrogram's questions (the value
// at a point, the range of the colours) from the cells of one list item of a histogram.
// Its X and Y intervals are the grid's limits, its Z interval the colour range.

#include <qwt_interval.h>
#include <qwt_raster_data.h>

class HistogramData;

class SpectrogramData : public QwtRasterData
{
public:
    // data must outlive the raster.
    SpectrogramData(int listItem, HistogramData *histogramData, int scaleMode, bool commonScale);

    // The shown value at (x, y): the cell there (plus 1 in the logarithmic mode), 0 on and
    // outside the grid's border and everywhere in an empty item.
    double value(double x, double y) const override;
    // The colour range: the item's cell extremes, or those of all items with the common
    // scale; +1 in the logarithmic mode; [0, 0.01] (logarithmic) or [0, 1] (linear) for an
    // empty item.
    QwtInterval range() const;

    int listItem;
    HistogramData *histogramData;  // not owned
    int scaleMode;
    bool commonScale;
};
