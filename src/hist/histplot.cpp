/*
 * Draws one list item's marginal values as bars and keeps the scales and titles in step with them.
 * The constructor sets up the grid and labels, then calls showImage(0); later calls of showImage()
 * rebuild the bars, scales and titles from the shared HistogramData and from what the context
 * reports at that moment. countTitle() and plotTitle() turn the context's intensity into words.
 */
#include "histplot.h"

#include "histogramdata.h"
#include "histogramitem.h"
#include "histogramparameter.h"
#include "plotcontext.h"
#include "plotstyle.h"
#include "scalemode.h"

#include <qwt_scale_engine.h>

HistPlot::HistPlot(QWidget *window, const PlotContext *context, HistogramData *histogramData,
                   int axis, int scaleMode)
    : QwtPlot(window), axis(axis), scaleMode(scaleMode), histogramData(histogramData),
      plotWindow(window), context(context)
{
    if (window)
        setFont(window->font());
    PlotStyle::attachGrid(this, Qt::darkGray, Qt::lightGray);
    PlotStyle::setPlainLabels(this);
    showImage(0);
}

HistPlot::~HistPlot()
{
    // The item's destructor detaches it from the plot, so QwtPlot's destructor, which deletes the
    // items still attached, does not delete it twice.
    delete histogramItem;
}

void HistPlot::showImage(int item)
{
    const HistogramData &data = *histogramData;
    const HistogramGrid &grid = *data.grid;
    const std::size_t index = std::size_t(item);
    const bool logarithmic = scaleMode == ScaleMode::Logarithmic;
    delete histogramItem;
    histogramItem = new HistogramItem(scaleMode);
    commonScale = context->sharedScale();

    const bool alongX = axis == 0;
    const int n = alongX ? grid.intervalsX : grid.intervalsY;
    // With the common scale, bar heights can be compared from one list item to the next; otherwise
    // the count axes end at this item's own maximum.
    const float m = alongX ? (commonScale ? data.marginXMax : data.itemMarginXMax[index])
                           : (commonScale ? data.marginYMax : data.itemMarginYMax[index]);
    const float *counts = alongX ? data.marginX[item] : data.marginY[item];
    const double lo = alongX ? grid.minX : grid.minY;
    const double hi = alongX ? grid.maxX : grid.maxY;
    // All bars are equally wide: limits 0 and 10 with 5 intervals give a step of 2, so bar 3 runs
    // from 6 to 8.
    const double step = (hi - lo) / n;

    QVector<QwtIntervalSample> bars;
    bars.reserve(n);
    for (int i = 0; i < n; ++i) {
        double value = counts[i];
        // On a logarithmic axis from 1, counts of 0 and 1 stand at most a pixel high.
        if (logarithmic && value < 2)
            value = 1.01;
        bars.append(QwtIntervalSample(value, lo + i * step, lo + (i + 1) * step));
    }
    histogramItem->setData(bars);
    histogramItem->attach(this);

    setAxisScale(xBottom, lo, hi);
    // A logarithmic axis cannot start at 0, which has no logarithm, so it starts at 1.
    const double countBase = logarithmic ? 1.0 : 0.0;
    for (int countAxis : {yLeft, yRight}) {
        // The plot takes ownership of an axis engine and deletes the one before, so each axis
        // needs an object of its own and repeated calls leave none behind.
        if (logarithmic)
            setAxisScaleEngine(countAxis, new QwtLogScaleEngine);
        setAxisScale(countAxis, countBase, m);
    }
    enableAxis(yLeft);
    enableAxis(yRight);
    enableAxis(xBottom);

    const QString bottomTitle = alongX ? data.xTitle : data.yTitle;
    setAxisTitle(xBottom, PlotStyle::title(this, PlotStyle::listAxisTitle(bottomTitle, data, item),
                                           Qt::darkBlue));
    const QwtText counted = PlotStyle::title(this, countTitle(), Qt::darkBlue);
    setAxisTitle(yLeft, counted);
    setAxisTitle(yRight, counted);
    QString title = plotTitle();
    if (data.itemEmpty[index])
        title += QStringLiteral("\n Histogram is empty");
    setTitle(PlotStyle::title(this, title, Qt::black));

    const QPalette palette = context->mainPalette();
    setCanvasBackground(palette.color(palette.currentColorGroup(), QPalette::Window));
    histogramItem->setBarColor(Qt::darkCyan);
    PlotStyle::setAxisFonts(this);
    // The scales set above are worked out into axis divisions and painted here.
    replot();
}

QString HistPlot::countTitle() const
{
    // Frequencies, and a number that names no intensity, take the default.
    switch (context->drawnIntensity()) {
    case HistogramIntensity::Minimum:
        return QStringLiteral("Minimum of ") + context->drawnMinMaxParameter();
    case HistogramIntensity::Maximum:
        return QStringLiteral("Maximum of ") + context->drawnMinMaxParameter();
    case HistogramIntensity::WeightedSum:
        return QStringLiteral("Weighted sum of ") + context->drawnWeightType()
            + QStringLiteral(" counts.");
    default:
        return QStringLiteral("Frequencies of earthquakes");
    }
}

QString HistPlot::plotTitle() const
{
    // The cases mirror countTitle(), so a new intensity needs an entry in both.
    switch (context->drawnIntensity()) {
    case HistogramIntensity::Minimum:
        return QStringLiteral("Tabulated minimums");
    case HistogramIntensity::Maximum:
        return QStringLiteral("Tabulated maximums");
    case HistogramIntensity::WeightedSum:
        return QStringLiteral("Tabulated weights");
    default:
        return QStringLiteral("Tabulated frequencies");
    }
}
