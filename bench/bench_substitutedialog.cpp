// Apply in the substitute dialog as the project run starts it, on an attached catalog of the
// benchmark's size with one add-in of a twenty-fifth of its records inside it: the first
// Apply of a dialog, which copies the working catalog twice, and a later one, which starts
// again from the initial copy.

#include "bench.h"
#include "benchview.h"

#include "appendimpl.h"
#include "csffixture.h"
#include "propertystringlistvalue.h"
#include "resources.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

struct ApplyBench {
    explicit ApplyBench(BenchContext &context) : view(context, 50) {}
    ViewBench view;
    std::unique_ptr<AppendImpl> dialog;
};

std::unique_ptr<ApplyBench> bench;

// The dialog and the view go while the application still exists.
void releaseBench()
{
    bench.reset();
}

void newDialog()
{
    bench->dialog.reset();
    bench->dialog = std::make_unique<AppendImpl>(bench->view.view->table, &bench->view.project,
                                                 TaskMode::ProjectRun);
    BenchSupport::reportMessages();
}

void prepare(BenchContext &context)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    bench = std::make_unique<ApplyBench>(context);
    bench->view.attach();
    const std::vector<CatalogRecord> &records = context.records();
    const std::size_t first = context.size() / 2;
    const QString addIn = context.scratchPath(QStringLiteral("addin.csf"));
    if (!Fixture::writeCsf(addIn, QVector<CatalogRecord>(records.begin() + first,
                                                         records.begin() + first + context.size() / 25)))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(addIn));
    bench->view.project.substituteAddInList->setList({addIn});
    newDialog();
}

void apply(BenchContext &)
{
    if (!bench->dialog->runTask())
        std::fprintf(stderr, "the run failed\n");
    Bench::consume(bench->dialog->substituteText);
    BenchSupport::reportMessages();
}

void finish(BenchContext &)
{
    bench.reset();
}

} // namespace

// Each timed run on a dialog that has not run: its work copies are part of the time.
TREMLIST_BENCH("substitute dialog: first Apply, n/25 add-in inside", apply, prepare, finish,
               [](BenchContext &) { newDialog(); });
// The dialog has run once before the timed runs.
TREMLIST_BENCH("substitute dialog: later Apply, n/25 add-in inside", apply,
               [](BenchContext &context) {
                   prepare(context);
                   apply(context);
               },
               finish);
