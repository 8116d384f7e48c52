// The project run through the main window: a four-task project (subcatalog selection,
// magnitude conversion, automatic duplicate removal and a merge with an add-in of about a
// twenty-fifth of the catalog's size, another agency's report of the same events) in total;
// each step alone on the catalog the steps before it left; and the run's own work with no
// task (the copy of the project start catalog onto the working catalog, the reload and the
// header), which every step row includes once.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "cattable.h"
#include "csffixture.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "resources.h"
#include "synthcatalog.h"
#include "viewcatalogimpl.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace {

const QStringList projectTasks{QStringLiteral("Select subcatalog"),
                               QStringLiteral("Convert magnitudes"),
                               QStringLiteral("Remove duplicates"),
                               QStringLiteral("Merge catalogs")};

std::unique_ptr<MainWindow> window;

// The window goes while the application still exists.
void releaseWindow()
{
    window.reset();
}

// Every twenty-fifth event as another agency reports it.
QString writeAddIn(BenchContext &context)
{
    const QString path = context.scratchPath(QStringLiteral("addin.csf"));
    std::vector<CatalogRecord> sample;
    const std::vector<CatalogRecord> &records = context.records();
    for (std::size_t i = 0; i < records.size(); i += 25)
        sample.push_back(records[i]);
    const std::vector<CatalogRecord> addIn = makeDerivedCatalog(sample);
    Fixture::writeCsf(path, QVector<CatalogRecord>(addIn.begin(), addIn.end()));
    return path;
}

void setProject(ProjectParameters &project, BenchContext &context, const QString &addIn)
{
    project.projectCatalog->setValue(context.csfPath());
    project.projectAction->setList(projectTasks);
    project.subcatalogDepth->setValue(QStringLiteral("1"));
    project.subcatalogDepthMin->setValue(QStringLiteral("2"));
    project.subcatalogDepthMax->setValue(QStringLiteral("20"));
    project.mergeAddInList->setList({addIn});
}

bool run()
{
    return window->viewCatalog->table->buildProject();
}

// A window on the project, run first with the tasks before step (untimed), whose result
// becomes the project start catalog of the timed runs; they run tasks alone.
void prepare(BenchContext &context, int step, const QStringList &tasks)
{
    initTremlistResources();
    static const bool released = (qAddPostRoutine(releaseWindow), true);
    Q_UNUSED(released)
    QStandardPaths::setTestModeEnabled(true);
    window.reset();
    BenchSupport::silentPrompt();
    window = std::make_unique<MainWindow>();
    ProjectParameters project;
    setProject(project, context, writeAddIn(context));
    const QString projectFile = context.scratchPath(QStringLiteral("bench.pro"));
    if (!project.save(projectFile) || !window->loadProject(projectFile))
        std::fprintf(stderr, "the project was not loaded\n");
    if (step > 0) {
        window->projectParameters->projectAction->setList(projectTasks.mid(0, step));
        if (!run() || !CatalogIO().copyCatalogFile(window->openBinPath, window->projectBinPath))
            std::fprintf(stderr, "the steps before step %d failed\n", step + 1);
    }
    window->projectParameters->projectAction->setList(tasks);
    BenchSupport::reportMessages();
}

void runOnce(BenchContext &)
{
    if (!run())
        std::fprintf(stderr, "the project run did not complete\n");
    Bench::consume(double(window->viewCatalog->table->recordCount));
    BenchSupport::reportMessages();
}

void finish(BenchContext &)
{
    std::fprintf(stderr, "project: %d records in the result\n",
                 window->viewCatalog->table->recordCount);
    window.reset();
}

} // namespace

TREMLIST_BENCH("project: four tasks, total", runOnce,
               [](BenchContext &context) { prepare(context, 0, projectTasks); }, finish)
TREMLIST_BENCH("project: start alone (copy, reload, header)", runOnce,
               [](BenchContext &context) { prepare(context, 0, {}); }, finish)
TREMLIST_BENCH("project: step 1, select subcatalog", runOnce,
               [](BenchContext &context) { prepare(context, 0, projectTasks.mid(0, 1)); },
               finish)
TREMLIST_BENCH("project: step 2, convert magnitudes", runOnce,
               [](BenchContext &context) { prepare(context, 1, projectTasks.mid(1, 1)); },
               finish)
TREMLIST_BENCH("project: step 3, remove duplicates", runOnce,
               [](BenchContext &context) { prepare(context, 2, projectTasks.mid(2, 1)); },
               finish)
TREMLIST_BENCH("project: step 4, merge catalogs", runOnce,
               [](BenchContext &context) { prepare(context, 3, projectTasks.mid(3, 1)); },
               finish)
