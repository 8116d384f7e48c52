// Sorting the working catalog by time and finding a record by its time: sorting a
// shuffled catalog with the rewrite, the replacement and the reload, attaching a shuffled
// catalog, and a time search with its jump on an attached catalog.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "cattable.h"
#include "csffixture.h"
#include "findrecord.h"
#include "propertyintspinvalue.h"
#include "resources.h"
#include "settingsparameters.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QVector>

#include <algorithm>
#include <memory>
#include <random>

namespace {

using BenchSupport::reportMessages;

struct RewriteBench {
    SettingsParameters settings;
    std::unique_ptr<ViewCatalogImpl> view;
    QString shuffled;
    QVector<QDateTime> searchTimes;
    int searches = 0;
};

std::unique_ptr<RewriteBench> bench;

void releaseBench()
{
    bench.reset();
}

CatTable *table()
{
    return bench->view->table;
}

void prepareTable(BenchContext &context)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    BenchSupport::prepareWorkFolder(context);
    bench = std::make_unique<RewriteBench>();
    bench->settings.segmentSize->value = QStringLiteral("50");
    bench->view = std::make_unique<ViewCatalogImpl>(nullptr, 50);
}

void attach(const QString &catalog)
{
    QFile::remove(WorkFolder::openBinPath());
    CatalogIO().copyCatalogFile(catalog, WorkFolder::openBinPath());
    table()->setCatalog(nullptr, &bench->settings, 1);
}

// The synthetic catalog with its records in a fixed random order: all of them, or one in
// a hundred swapped with another.
void prepareDisorder(BenchContext &context, bool all)
{
    prepareTable(context);
    const std::vector<CatalogRecord> &records = context.records();
    QVector<CatalogRecord> shuffled(records.begin(), records.end());
    std::mt19937 random(20010203);
    if (all) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
    } else {
        std::uniform_int_distribution<int> any(0, shuffled.size() - 1);
        for (int i = 0; i < shuffled.size() / 200; ++i)
            std::swap(shuffled[any(random)], shuffled[any(random)]);
    }
    bench->shuffled = context.scratchPath(QStringLiteral("shuffled.csf"));
    Fixture::writeCsf(bench->shuffled, shuffled);
}

void sortOnce(BenchContext &)
{
    Bench::consume(table()->sortCatalog() ? 1.0 : 0.0);
    reportMessages();
}

} // namespace

TREMLIST_BENCH("sort: shuffled catalog, rewrite and reload", sortOnce, [](BenchContext &context) { prepareDisorder(context, true); }, {},
   [](BenchContext &) { attach(bench->shuffled); })

TREMLIST_BENCH("sort: 1% out of place, rewrite and reload", sortOnce, [](BenchContext &context) { prepareDisorder(context, false); }, {},
   [](BenchContext &) { attach(bench->shuffled); })

TREMLIST_BENCH("view: attach a shuffled catalog", [](BenchContext &) {
    table()->setCatalog(nullptr, &bench->settings, 1);
    Bench::consume(double(table()->timeIndex.size()));
    reportMessages();
}, [](BenchContext &context) {
    prepareDisorder(context, true);
    attach(bench->shuffled);
})

TREMLIST_BENCH("find: time search and its jump", [](BenchContext &) {
    // Far apart in turn, so every search loads another segment.
    FindRecord *dialog = table()->findDialog;
    dialog->dateTimeEdit->setDateTime(bench->searchTimes[bench->searches++ % 2]);
    dialog->timeSearch();
    Bench::consume(double(table()->segmentStart));
    reportMessages();
}, [](BenchContext &context) {
    prepareTable(context);
    attach(context.csfPath());
    table()->viewfind();
    const std::vector<CatalogRecord> &records = context.records();
    const CatalogIO io;
    for (std::size_t quarter : {1, 3})
        bench->searchTimes.append(
            FindRecord::editableDateTime(io.recordTimeIso(records[quarter * records.size() / 4])));
})

