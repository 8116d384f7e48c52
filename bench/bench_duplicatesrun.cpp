// The duplicate removal as a user runs it on the open catalog: the Tools dialog's Start
// (automatic removal, default limits) and OK, which makes the kept records the working
// catalog, and the same as a project's step. Each run starts on a fresh copy of the
// catalog, opened in a catalog view as the main window holds it; the added memory is what
// the run needs beyond that. These cases also run on the largest catalogs.

#include "bench.h"
#include "benchview.h"

#include "doublebaseimpl.h"
#include "resources.h"
#include "taskmode.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

struct RunBench {
    explicit RunBench(BenchContext &context) : view(context, 50) {}
    ViewBench view;
    std::unique_ptr<DoubleBaseImpl> dialog;
};

std::unique_ptr<RunBench> bench;
int lastRecords = 0;

// The dialog and the view go while the application still exists.
void releaseBench()
{
    bench.reset();
}

// Untimed: the catalog as the synthetic one, open in a view, and a new dialog on it.
void setUp(BenchContext &context, int mode)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    bench = std::make_unique<RunBench>(context);
    bench->view.attach();
    bench->dialog = std::make_unique<DoubleBaseImpl>(bench->view.view->table,
                                                     &bench->view.project, mode);
    BenchSupport::reportMessages();
}

// The run's messages but the question before Start.
void reportMessages(bool asked)
{
    ScriptedPrompt &prompt = BenchSupport::silentPrompt();
    if (asked && !prompt.shown.isEmpty()
        && prompt.shown.first().text.startsWith(QStringLiteral("Do you want to execute")))
        prompt.shown.removeFirst();
    BenchSupport::reportMessages();
}

void toolRun(BenchContext &)
{
    BenchSupport::silentPrompt().answer(QMessageBox::Yes);
    if (!bench->dialog->runTask())
        std::fprintf(stderr, "the run failed\n");
    bench->dialog->accept();
    lastRecords = bench->view.view->table->recordCount;
    reportMessages(true);
}

void projectStep(BenchContext &)
{
    if (!bench->dialog->runInProject())
        std::fprintf(stderr, "the project step failed\n");
    lastRecords = bench->view.view->table->recordCount;
    reportMessages(false);
}

void finish(BenchContext &context)
{
    std::fprintf(stderr, "duplicates: %d of %zu records kept\n", lastRecords, context.size());
    bench.reset();
}

} // namespace

TREMLIST_BENCH("duplicates: Tools dialog, Start and OK", toolRun, {}, finish,
               [](BenchContext &context) { setUp(context, TaskMode::Tool); },
               Bench::Sizes::AlsoLarge)
TREMLIST_BENCH("duplicates: project step", projectStep, {}, finish,
               [](BenchContext &context) { setUp(context, TaskMode::ProjectRun); },
               Bench::Sizes::AlsoLarge)
