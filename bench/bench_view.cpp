// The catalog view: attaching the working catalog (open, time index, order check, first
// segment), the same after an import with the record check, the indexing pass alone,
// loading one view segment of the default and of the largest size, and saving an edited
// segment with its corrections log; the range check's pass over the working catalog and
// the reload after its OK, which lists the values out of range.

#include "bench.h"
#include "benchsupport.h"
#include "benchview.h"

#include "catalogindexer.h"
#include "catalogio.h"
#include "catalogheader.h"
#include "cattable.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "rangecheckpass.h"
#include "recordcheck.h"
#include "segmentcorrections.h"
#include "segmentwriter.h"
#include "resources.h"
#include "settingsparameters.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

using BenchSupport::reportMessages;

std::unique_ptr<ViewBench> bench;

// The view goes while the application still exists.
void releaseBench()
{
    bench.reset();
}

void prepareView(BenchContext &context, int segment)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    bench = std::make_unique<ViewBench>(context, segment);
}

void prepareAttached(BenchContext &context, int segment)
{
    prepareView(context, segment);
    bench->attach();
}

// A segment in the middle of the catalog.
void loadMiddleSegment(BenchContext &context)
{
    CatTable *table = bench->view->table;
    table->segmentSize = bench->settings.segmentSize->value.toInt();
    table->segmentStart = int(context.size() / 2);
    Bench::consume(table->loadSegment() ? 1.0 : 0.0);
    reportMessages();
}

} // namespace

TREMLIST_BENCH("view: attach (open, index, order, segment)", [](BenchContext &) {
    bench->view->table->setCatalog(nullptr, &bench->settings, 1);
    Bench::consume(double(bench->view->table->timeIndex.size()));
    reportMessages();
}, [](BenchContext &context) { prepareView(context, 50); })

TREMLIST_BENCH("view: attach after import (record check)", [](BenchContext &) {
    bench->view->table->setCatalog(nullptr, &bench->settings, 0);
    Bench::consume(double(bench->view->table->timeIndex.size()));
    reportMessages();
}, [](BenchContext &context) { prepareView(context, 50); })

TREMLIST_BENCH("view: time index pass alone", [](BenchContext &context) {
    QFile file(context.csfPath());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(sizeof(CatalogHeader)))
        return;
    TimeIndex index;
    QVector<QString> errors;
    Bench::consume(double(CatalogIndexer::indexRecords(file, index, {}, 0, errors).records));
}, [](BenchContext &context) { context.csfPath(); })

TREMLIST_BENCH("view: load one segment of 50 rows", loadMiddleSegment,
               [](BenchContext &context) { prepareAttached(context, 50); })

TREMLIST_BENCH("view: load one segment of 10000 rows", loadMiddleSegment,
               [](BenchContext &context) { prepareAttached(context, 10000); })

namespace {

// The middle segment with one edited depth cell, its rows as a save takes them.
struct SegmentRows {
    std::vector<CatalogRecord> rows;
    std::vector<int> numbers;
};

SegmentRows editedMiddleSegment(BenchContext &context)
{
    prepareAttached(context, 50);
    loadMiddleSegment(context);
    CatTable *table = bench->view->table;
    table->model->setCellText(table->model->index(10, FieldDepth), QStringLiteral("12.5"));
    SegmentRows segment;
    for (int row = 0; row < table->model->rowCount(); ++row) {
        segment.rows.push_back(table->rowToRecord(row));
        segment.numbers.push_back(row + 1);
    }
    return segment;
}

SegmentRows middleRows;

// The texts of a 10000-record segment before a save and after every row was changed.
struct ChangedSegment {
    QStringList oldTexts;
    QStringList newTexts;
};

ChangedSegment changedSegment;

} // namespace

TREMLIST_BENCH("view: save 50 rows, rewrite and replace", [](BenchContext &) {
    CatTable *table = bench->view->table;
    SegmentWriter writer(*table->catalogStream, WorkFolder::openBinPath());
    QStringList oldTexts;
    const bool written = writer.write(table->segmentStart, table->segmentSize, table->recordsInFile,
                                      middleRows.rows, middleRows.numbers, oldTexts);
    Bench::consume(written ? double(writer.count) : -1.0);
}, [](BenchContext &context) { middleRows = editedMiddleSegment(context); })

TREMLIST_BENCH("view: save 50 rows with the reload", [](BenchContext &) {
    CatTable *table = bench->view->table;
    table->model->setCellText(table->model->index(10, FieldDepth), QStringLiteral("12.5"));
    Bench::consume(table->saveSegment() ? 1.0 : 0.0);
    reportMessages();
}, [](BenchContext &context) { editedMiddleSegment(context); })

TREMLIST_BENCH("view: log of 10000 changed rows", [](BenchContext &) {
    const SegmentCorrections::Log log = SegmentCorrections::build(
        changedSegment.oldTexts, changedSegment.oldTexts, changedSegment.newTexts);
    Bench::consume(log.log);
}, [](BenchContext &context) {
    CatalogIO io;
    changedSegment = ChangedSegment();
    const std::size_t rows = qMin<std::size_t>(10000, context.size());
    for (std::size_t i = 0; i < rows; ++i) {
        CatalogRecord record = context.records()[i];
        changedSegment.oldTexts << io.recordToText(record);
        record.depth = qint16(record.depth + 1);
        changedSegment.newTexts << io.recordToText(record);
    }
})

namespace {

// The table in range mode on thresholds that many records break: M1 from 3, a latitude
// band.
void prepareRangeMode(BenchContext &context)
{
    prepareAttached(context, 50);
    ProjectParameters &project = bench->project;
    project.rangeM1Min->value = QStringLiteral("3.0");
    project.rangeLatMin->value = QStringLiteral("-30");
    project.rangeLatMax->value = QStringLiteral("30");
    CatTable *table = bench->view->table;
    table->project = &project;
    table->useRangeLimits = true;
}

} // namespace

TREMLIST_BENCH("range check: pass over the working catalog", [](BenchContext &) {
    CatTable *table = bench->view->table;
    const RangeCheckPass::Counts counts =
        RangeCheckPass::run(*table->catalogStream, table->recordCheck());
    Bench::consume(double(counts.faultyValues + counts.recordsRead));
}, prepareRangeMode)

TREMLIST_BENCH("range check: OK's reload, out-of-range values listed", [](BenchContext &) {
    CatTable *table = bench->view->table;
    table->checkState.rangeCheckDue();
    table->reload();
    Bench::consume(double(table->checkErrors.size()));
    reportMessages();
}, prepareRangeMode)
