// The histograms: binning the catalog file as the histogram panel does (the default 2-D
// histogram, a histogram over years and depth, weighted sums, "by List" with 10 items, the
// 1-D histogram along longitude), the catalog summary the panel scans when it opens, and
// drawing the 2-D and 1-D plots offscreen at 800 x 600.

#include "bench.h"
#include "benchsupport.h"

#include "calendar.h"
#include "catalogsummary.h"
#include "histogramdata.h"
#include "histogramparameter.h"
#include "histplot.h"
#include "plot.h"
#include "plotcontext.h"
#include "scalemode.h"

#include <qwt_plot_renderer.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <memory>

namespace {

namespace P = HistogramParameter;

std::unique_ptr<QFile> catalog;

void openCatalog(BenchContext &context)
{
    BenchSupport::silentPrompt();
    catalog = std::make_unique<QFile>(context.csfPath());
    if (!catalog->open(QIODevice::ReadOnly))
        std::fprintf(stderr, "cannot open %s\n", qPrintable(catalog->fileName()));
}

void closeCatalog(BenchContext &)
{
    catalog.reset();
}

HistogramData::Inputs binningInputs(int intensity)
{
    HistogramData::Inputs inputs;
    inputs.intensity = intensity;
    inputs.coefficientA = QStringLiteral("11.8");
    inputs.coefficientB = QStringLiteral("1.5");
    inputs.weightMagnitude = QStringLiteral("m1");
    inputs.catalogStream = catalog.get();
    return inputs;
}

void binCatalog(HistogramGrid grid, int xParam, int yParam, int zParam, int intensity,
                HistogramData::Scope scope = HistogramData::Grid)
{
    const HistogramData data(binningInputs(intensity), &grid, xParam, yParam, zParam, P::Depth,
                             scope);
    Bench::consume(double(data.cellMax + data.marginXMax));
    BenchSupport::reportMessages();
}

const HistogramGrid lonLat(100, -180.0f, 180.0f, 100, -90.0f, 90.0f, 1, 0.0f, 0.0f);

// The summary reads only the two ends of the catalog table's time index.
TimeIndex indexEnds;

void prepareSummary(BenchContext &context)
{
    openCatalog(context);
    indexEnds.clear();
    indexEnds.insert(recordTimeKey(context.records().front()), 0);
    indexEnds.insert(recordTimeKey(context.records().back()), int(context.size()) - 1);
}

// What the plots read of their window: frequencies on their own scale.
struct FrequencyContext : PlotContext {
    bool sharedScale() const override { return false; }
    int drawnIntensity() const override { return HistogramIntensity::Frequencies; }
    QString drawnWeightType() const override { return QStringLiteral("Energy"); }
    QString drawnMinMaxParameter() const override { return QStringLiteral("Depth"); }
    QPalette mainPalette() const override { return QGuiApplication::palette(); }
};

const QSize plotSize(800, 600);

// Renders the plot as it stands into an image of the window's size.
void render(QwtPlot &plot)
{
    plot.resize(plotSize);
    QImage image(plotSize, QImage::Format_ARGB32);
    QwtPlotRenderer().renderTo(&plot, image);
    Bench::consume(double(image.pixel(400, 300)));
}

// The default 2-D histogram, built once for the rendering row.
std::unique_ptr<HistogramGrid> renderedGrid;
std::unique_ptr<HistogramData> renderedData;

void prepareRendering(BenchContext &context)
{
    openCatalog(context);
    renderedGrid = std::make_unique<HistogramGrid>(lonLat);
    renderedData = std::make_unique<HistogramData>(binningInputs(HistogramIntensity::Frequencies),
                                                   renderedGrid.get(), P::Longitude, P::Latitude,
                                                   P::Depth, P::Depth);
}

void finishRendering(BenchContext &context)
{
    renderedData.reset();
    renderedGrid.reset();
    closeCatalog(context);
}

// A drawing with a rebuild, as a changed parameter makes it: bin what the plot shows, make
// the plot, render it.
template <class MakePlot>
void drawWithRebuild(HistogramData::Scope scope, MakePlot makePlot)
{
    HistogramGrid grid(lonLat);
    HistogramData data(binningInputs(HistogramIntensity::Frequencies), &grid, P::Longitude,
                       P::Latitude, P::Depth, P::Depth, scope);
    const FrequencyContext context;
    render(*makePlot(&context, &data));
}

} // namespace

TREMLIST_BENCH("hist: bin longitude x latitude 100x100", [](BenchContext &) {
    binCatalog(lonLat, P::Longitude, P::Latitude, P::Depth, HistogramIntensity::Frequencies);
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: bin years x depth 100x100", [](BenchContext &) {
    binCatalog(HistogramGrid(100, 1900.0f, 2030.0f, 100, 0.0f, 700.0f, 1, 0.0f, 0.0f), P::Years,
               P::Depth, P::Depth, HistogramIntensity::Frequencies);
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: bin weighted sums (Energy, m1)", [](BenchContext &) {
    binCatalog(lonLat, P::Longitude, P::Latitude, P::Depth, HistogramIntensity::WeightedSum);
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: bin by List, 10 depth items", [](BenchContext &) {
    binCatalog(HistogramGrid(100, -180.0f, 180.0f, 100, -90.0f, 90.0f, 10, 0.0f, 100.0f),
               P::Longitude, P::Latitude, P::Depth, HistogramIntensity::Frequencies);
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: bin along longitude, 100 intervals (1-D)", [](BenchContext &) {
    binCatalog(lonLat, P::Longitude, P::Latitude, P::Depth, HistogramIntensity::Frequencies,
               HistogramData::AlongX);
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: catalog summary scan", [](BenchContext &) {
    CatalogSummary summary;
    Bench::consume(summary.scan(catalog.get(), indexEnds) ? double(summary.scanMax[P::Depth]) : -1.0);
    BenchSupport::reportMessages();
}, prepareSummary, closeCatalog)

TREMLIST_BENCH("hist: render 2-D plot 100x100 at 800x600", [](BenchContext &) {
    const FrequencyContext context;
    Plot plot(nullptr, &context, renderedData.get(), ScaleMode::Logarithmic);
    render(plot);
}, prepareRendering, finishRendering)

TREMLIST_BENCH("hist: 2-D draw with rebuild (bin, plot, render)", [](BenchContext &) {
    drawWithRebuild(HistogramData::Grid, [](const PlotContext *context, HistogramData *data) {
        return std::make_unique<Plot>(nullptr, context, data, ScaleMode::Logarithmic);
    });
}, openCatalog, closeCatalog)

TREMLIST_BENCH("hist: 1-D draw with rebuild (bin, plot, render)", [](BenchContext &) {
    drawWithRebuild(HistogramData::AlongX, [](const PlotContext *context, HistogramData *data) {
        return std::make_unique<HistPlot>(nullptr, context, data, 0, ScaleMode::Logarithmic);
    });
}, openCatalog, closeCatalog)
