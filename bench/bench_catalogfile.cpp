// The standard binary catalog file: reading every record (the floor of every pass over a
// catalog), opening and checking a catalog into the working catalog, copying a catalog,
// the header reads behind the protocol summaries and the time spans of two catalogs.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "catalogrecordreader.h"

#include <QFile>

#include <cstdio>

using BenchSupport::prepareWorkFolder;
using BenchSupport::reportMessages;

namespace {

// A sum over every field, so the decoding of each record cannot be left out.
qint64 fieldSum(const CatalogRecord &r)
{
    return qint64(r.year) + r.month + r.day + r.hour + r.minute + r.second + r.latitude
        + r.longitude + r.depth + r.m1 + r.m2 + r.m3 + r.m4 + r.intensity;
}

} // namespace

// What any pass costs at least: the records read in blocks as the passes read them and
// decoded, nothing else.
TREMLIST_BENCH("catalog: read every record", [](BenchContext &context) {
    QFile file(context.csfPath());
    qint64 sum = 0;
    bool read = file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    CatalogRecordReader reader(file);
    read = read && reader.forEach([&sum](const CatalogRecord &r) { sum += fieldSum(r); });
    if (!read || reader.recordsRead() != qint64(context.size()))
        std::fprintf(stderr, "reading %zu records failed\n", context.size());
    Bench::consume(double(sum));
}, prepareWorkFolder)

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
