// The standard binary catalog file: opening and checking a catalog into the working
// catalog, copying a catalog, the header reads behind the protocol summaries and the
// time spans of two catalogs.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"

using BenchSupport::prepareWorkFolder;
using BenchSupport::reportMessages;

TREMLIST_BENCH("catalog file: open and check", [](BenchContext &context) {
    CatalogIO io;
    Bench::consume(io.openCatalogFile(context.csfPath()) ? 1.0 : 0.0);
    reportMessages();
}, prepareWorkFolder)

TREMLIST_BENCH("catalog file: copy", [](BenchContext &context) {
    CatalogIO io;
    Bench::consume(io.copyCatalogFile(context.csfPath(), context.scratchPath(QStringLiteral("copy.csf")))
                       ? 1.0 : 0.0);
    reportMessages();
}, prepareWorkFolder)

TREMLIST_BENCH("catalog file: the three summaries", [](BenchContext &context) {
    CatalogIO io;
    Bench::consume(io.catalogSummary(context.csfPath()));
    Bench::consume(io.catalogSummaryShort(context.csfPath()));
    Bench::consume(io.initialCatalogSummary(context.csfPath()));
    reportMessages();
}, prepareWorkFolder)

TREMLIST_BENCH("catalog file: time spans of two catalogs", [](BenchContext &context) {
    CatalogIO io;
    Bench::consume(io.collectTimeSpans(context.csfPath(), context.csfPath()) ? 1.0 : 0.0);
    reportMessages();
}, prepareWorkFolder)
