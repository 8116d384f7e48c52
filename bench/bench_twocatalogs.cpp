// Apply in the merge and compare dialog as the project run starts it: the work copies of
// the working catalog, the identification against a second catalog made from it (records
// moved within and beyond the limits, missing and added) and the result writer.

#include "bench.h"
#include "benchsupport.h"

#include "catalbaseimpl.h"
#include "csffixture.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "resources.h"
#include "synthcatalog.h"
#include "workfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

struct ApplyBench {
    ProjectParameters project;
    QWidget owner;
    std::unique_ptr<CatalBaseImpl> dialog;
};

std::unique_ptr<ApplyBench> bench;
QString secondCatalog;

// The dialog goes while the application still exists.
void releaseBench()
{
    bench.reset();
}

void prepare(BenchContext &context, int mode, int compareMode)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    BenchSupport::prepareWorkingCatalog(context);
    const QString second = context.scratchPath(QStringLiteral("second.csf"));
    if (secondCatalog != second || !QFile::exists(second)) {
        const std::vector<CatalogRecord> derived = makeDerivedCatalog(context.records());
        Fixture::writeCsf(second, QVector<CatalogRecord>(derived.begin(), derived.end()));
        secondCatalog = second;
    }
    bench = std::make_unique<ApplyBench>();
    bench->project.mergeAddInList->setValue(second);
    bench->project.compareReference->setValue(second);
    bench->project.compareMode->setValue(QString::number(compareMode - 1));
    bench->dialog = std::make_unique<CatalBaseImpl>(&bench->owner, &bench->project, mode,
                                                    TaskMode::ProjectRun);
    BenchSupport::reportMessages();
}

void apply(BenchContext &)
{
    if (!bench->dialog->runTask())
        std::fprintf(stderr, "the run failed\n");
    Bench::consume(bench->dialog->pairsFound);
    BenchSupport::reportMessages();
}

void finish(BenchContext &)
{
    std::fprintf(stderr, "merge/compare: Apply found %d pairs\n", bench->dialog->pairsFound);
    bench.reset();
}

} // namespace

TREMLIST_BENCH("merge/compare: Apply, merge", apply,
               [](BenchContext &context) { prepare(context, CatalBaseImpl::Merge, 0); }, finish);
TREMLIST_BENCH("merge/compare: Apply, equivalence", apply,
               [](BenchContext &context) { prepare(context, CatalBaseImpl::Compare, 3); }, finish);
