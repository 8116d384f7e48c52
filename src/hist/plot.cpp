/*
 * Draws one list item of the histogram as an image with a matching colour bar. The constructor
 * sets the font, grid and label style once, then calls showImage, which can run again for another
 * item. Each run discards the old image, builds a SpectrogramData for the item and takes the
 * colour range from it, so the image and the bar span the same values. Titles and colours depend
 * on what the context answers at that moment, so a changed panel shows only after the next
 * showImage.
 */
#include "plot.h"

#include "histogramdata.h"
#include "histogramparameter.h"
#include "plotcontext.h"
#include "plotstyle.h"
#include "scalemode.h"
#include "spectrogramdata.h"

#include <qwt_color_map.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <QFontMetrics>

#include <cmath>

Plot::Plot(QWidget *window, const PlotContext *context, HistogramData *histogramData,
           int scaleMode)
    : QwtPlot(window), histogramData(histogramData), scaleMode(scaleMode), plotWindow(window),
      context(context)
{
    // Comes before showImage, because the titles and axis fonts are derived from the plot's font.
    if (window)
        setFont(window->font());
    PlotStyle::attachGrid(this, Qt::white, Qt::gray);
    // Must precede showImage: replacing the scale draws later would lose the minimum extent set
    // there on the left axis.
    PlotStyle::setPlainLabels(this);
    showImage(0);
}

Plot::~Plot()
{
    // Deleting a plot item detaches it, so the base destructor, which deletes the items still
    // attached, does not meet it again.
    delete spectrogram;
}

void Plot::showImage(int item)
{
    const std::size_t index = std::size_t(item);
    const bool empty = histogramData->itemEmpty[index];
    const bool logarithmic = scaleMode == ScaleMode::Logarithmic;
    float m = histogramData->itemCellMax[index];
    commonScale = context->sharedScale();
    if (commonScale)
        m = histogramData->cellMax;

    // Null on the first call, where the delete does nothing; afterwards it also detaches the old
    // image from the plot.
    delete spectrogram;
    spectrogram = new QwtPlotSpectrogram;
    spectrogram->setDisplayMode(QwtPlotSpectrogram::ContourMode, false);
    spectrogram->setRenderThreadCount(1);
    auto *raster = new SpectrogramData(item, histogramData, scaleMode, commonScale);
    const QwtInterval range = raster->range();
    // The spectrogram takes ownership of the raster here; replacing or deleting the spectrogram
    // frees it.
    spectrogram->setData(raster);
    spectrogram->setColorMap(colorMap(item, m));
    spectrogram->attach(this);

    QwtScaleWidget *colorBar = axisWidget(yRight);
    colorBar->setColorBarEnabled(true);
    // A second map, not the image's: the spectrogram and the scale widget each delete the map they
    // were given, so a shared one would be freed twice.
    colorBar->setColorMap(range, colorMap(item, m));
    const bool weighted = context->drawnIntensity() == HistogramIntensity::WeightedSum;
    // Weighted sums span many decades: their colour bar starts five below the maximum.
    const double low = logarithmic && weighted && !empty ? double(m) / 100000 : range.minValue();
    setAxisScale(yRight, low, range.maxValue());
    if (logarithmic && !empty)
        setAxisScaleEngine(yRight, new QwtLogScaleEngine);
    enableAxis(yRight);

    QString title = intensityTitle();
    if (empty)
        title += QStringLiteral("\n 2-D histogram is empty");
    setTitle(PlotStyle::title(this, title, Qt::black));
    setAxisTitle(xBottom, PlotStyle::title(
                              this, PlotStyle::listAxisTitle(histogramData->xTitle, *histogramData, item),
                              Qt::darkBlue));
    setAxisTitle(yLeft, PlotStyle::title(this, histogramData->yTitle, Qt::darkBlue));
    setAxisTitle(yRight, PlotStyle::title(this, QStringLiteral("Intensity"), Qt::darkBlue));
    PlotStyle::setAxisFonts(this);
    plotLayout()->setAlignCanvasToScales(true);
    replot();

    auto *panner = new QwtPlotPanner(canvas());
    // Dragging shifts the X and Y scales only; the right axis measures colour, not position.
    panner->setAxisEnabled(yRight, false);
    panner->setMouseButton(Qt::MiddleButton);

    // The left labels keep their room when their width changes, so the canvas stays put.
    const QFontMetrics metrics(axisWidget(yLeft)->font());
    axisScaleDraw(yLeft)->setMinimumExtent(metrics.horizontalAdvance(QStringLiteral("-100.00")));
}

// Stops are fractions of the colour range, from dark cyan at 0 to red at 1. In linear mode a range
// of 0 to 100 turns cyan at 5, green at 20 and yellow at 35. For an empty item they crowd near the
// top, leaving most of the bar dark cyan. The caller must hand the map to an owner.
QwtLinearColorMap *Plot::colorMap(int item, float m) const
{
    auto *map = new QwtLinearColorMap(Qt::darkCyan, Qt::red, QwtColorMap::RGB);
    double stops[3] = {0.05, 0.2, 0.35};
    if (scaleMode == ScaleMode::Linear) {
        if (histogramData->itemEmpty[std::size_t(item)]) {
            stops[0] = 0.95;
            stops[1] = 0.97;
            stops[2] = 0.98;
        }
    } else {
        // The stops move towards the low end. A stop that the division takes out of [0, 1]
        // is left out, and so are all three when the spread is not positive (an empty item,
        // a weighted sum of at most 1): the map keeps its end colours alone.
        const bool weighted = context->drawnIntensity() == HistogramIntensity::WeightedSum;
        // A natural logarithm: m = 999 gives about 6.91, which moves the stops to about 0.007,
        // 0.029 and 0.051, so over 1 to 1000 green falls near 30. A weighted m of 1.2 gives 0.18
        // and only the cyan stop, at 0.27, stays within the map. The negated test below also
        // catches the NaN of a negative m.
        const float spread = std::log(weighted ? m : m + 1.0f);
        if (!(spread > 0))
            return map;
        for (double &stop : stops)
            stop /= spread;
    }
    map->addColorStop(stops[0], Qt::cyan);
    map->addColorStop(stops[1], Qt::green);
    map->addColorStop(stops[2], Qt::yellow);
    return map;
}

QString Plot::intensityTitle() const
{
    switch (context->drawnIntensity()) {
    case HistogramIntensity::Minimum:
        return QStringLiteral("Intensity as minimum of ") + context->drawnMinMaxParameter();
    case HistogramIntensity::Maximum:
        return QStringLiteral("Intensity as maximum of ") + context->drawnMinMaxParameter();
    case HistogramIntensity::WeightedSum:
        return QStringLiteral("Intensity as weighted sum of ") + context->drawnWeightType()
            + QStringLiteral(" counts.");
    default:
        return QStringLiteral("Intensity as frequencies of earthquakes");
    }
}
