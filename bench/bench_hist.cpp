// The histograms: binning the catalog file as the histogram panel does (the default 2-D
// histogram, a histogram over years and depth, weighted sums, "by List" with 10 items) and
// the catalog summary the panel scans when it opens.

#include "bench.h"
#include "benchsupport.h"

#include "calendar.h"
#include "catalogsummary.h"
#include "histogramdata.h"
#include "histogramparameter.h"

#include <QFile>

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

void binCatalog(HistogramGrid grid, int xParam, int yParam, int zParam, int intensity)
{
    HistogramData::Inputs inputs;
    inputs.intensity = intensity;
    inputs.coefficientA = QStringLiteral("11.8");
    inputs.coefficientB = QStringLiteral("1.5");
    inputs.weightMagnitude = QStringLiteral("m1");
    inputs.catalogStream = catalog.get();
    const HistogramData data(inputs, &grid, xParam, yParam, zParam, P::Depth);
    Bench::consume(double(data.cellMax));
    BenchSupport::reportMessages();
}

const HistogramGrid lonLat(100, -180.0f, 180.0f, 100, -90.0f, 90.0f, 1, 0.0f, 0.0f);

// The summary reads only the two ends of the catalog table's time index.
TimeIndex indexEnds;

void prepareSummary(BenchContext &context)
{
    openCatalog(context);
    indexEnds.clear();
    indexEnds.emplace(recordTimeKey(context.records().front()), 0);
    indexEnds.emplace(recordTimeKey(context.records().back()), int(context.size()) - 1);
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

TREMLIST_BENCH("hist: catalog summary scan", [](BenchContext &) {
    CatalogSummary summary;
    Bench::consume(summary.scan(catalog.get(), indexEnds) ? double(summary.scanMax[P::Depth]) : -1.0);
    BenchSupport::reportMessages();
}, prepareSummary, closeCatalog)
