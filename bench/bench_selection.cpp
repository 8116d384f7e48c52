// The subcatalog selection's run on the time index of a catalog file: the record pass with
// depth, magnitude and rectangle conditions, the pass with a 50-vertex polygon, and the
// cut by a date-time interval alone. Before each run the index is whole again (untimed).

#include "bench.h"

#include "calendar.h"
#include "samplecut.h"
#include "samplefilter.h"
#include "timeindexfixture.h"

#include <QFile>

#include <cmath>
#include <memory>

namespace {

struct SelectionBench {
    QFile file;
    TimeIndex index;
};

std::unique_ptr<SelectionBench> bench;

void prepare(BenchContext &context)
{
    bench = std::make_unique<SelectionBench>();
    bench->file.setFileName(context.csfPath());
    bench->file.open(QIODevice::ReadOnly);
}

void finish(BenchContext &) { bench.reset(); }

// The index as the catalog table builds it: one entry per record, in time order.
void wholeIndex(BenchContext &context)
{
    bench->index = timeIndexOf(context.records());
}

void pass(SampleConditions &conditions, const QVector<SampleConditions::Test> &tests)
{
    const SampleFilter::Result result =
        SampleFilter::run(bench->file, bench->index, bench->index.all(), conditions, tests,
                          [](int) {});
    Bench::consume(result.selected);
}

void depthMagnitudeRectangle(BenchContext &)
{
    SampleConditions conditions;
    conditions.setDepthRange(2.0f, 20.0f);
    conditions.setM1Range(1.5f, 6.0f);
    conditions.setRectangle(32.0f, 37.0f, -121.0f, -114.0f);
    pass(conditions, {&SampleConditions::testDepth, &SampleConditions::testM1,
                      &SampleConditions::testRectangle});
}

void polygon(BenchContext &)
{
    QVector<SampleConditions::Vertex> vertices;
    for (int i = 0; i < 50; ++i) {
        const double angle = 2.0 * M_PI * i / 50.0;
        vertices.append({34.0 + 8.0 * std::sin(angle), -118.0 + 10.0 * std::cos(angle)});
    }
    SampleConditions conditions;
    conditions.setPolygon(vertices);
    pass(conditions, {&SampleConditions::testPolygon});
}

// The middle half of the catalog's time span.
void dateCut(BenchContext &context)
{
    const std::vector<CatalogRecord> &records = context.records();
    const TimeKey first = recordTimeKey(records.front());
    const TimeKey last = recordTimeKey(records.back());
    const TimeKey span = last - first;
    Bench::consume(SampleCut::keep(
        bench->index,
        SampleCut::byTime(bench->index, first + span / 4, last - span / 4, 5e-5f, false)));
}

TREMLIST_BENCH("selection: depth, M1 and rectangle pass", depthMagnitudeRectangle, prepare,
               finish, wholeIndex)
TREMLIST_BENCH("selection: 50-vertex polygon pass", polygon, prepare, finish, wholeIndex)
TREMLIST_BENCH("selection: date-time cut alone", dateCut, prepare, finish, wholeIndex)

} // namespace
