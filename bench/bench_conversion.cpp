// The magnitude conversion run on the working catalog: the description of four outputs
// (with the catalog summary it starts with) and the pass that converts every record and
// puts the complete new file in place through the atomic writer. The reload that follows
// in the program is the catalog view's own case.

#include "bench.h"
#include "benchsupport.h"

#include "catalogindexer.h"
#include "catalogio.h"
#include "conversiondescription.h"
#include "magnitudeconversion.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"
#include "workfolder.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

namespace {

struct ConversionBench {
    ProjectParameters project;
    TimeIndex index;
};

std::unique_ptr<ConversionBench> bench;

// Every combination once: M1 the maximum of M1 and M2, M2 from M1 with a threshold, M3 the
// average of three, M4 the first given of M4 and M3.
const char *const outputs[4][5] = {
    {"1", "1@0@0.0@1.0@0.0@0.0", "1@1@0.0@0.85@1.03@0.0", "0@2@0.0@1.0@0.0@0.0",
     "0@3@0.0@1.0@0.0@0.0"},
    {"0", "1@0@3.5@1.1@-0.3@0.0", "0@1@0.0@1.0@0.0@0.0", "0@2@0.0@1.0@0.0@0.0",
     "0@3@0.0@1.0@0.0@0.0"},
    {"3", "1@0@0.0@1.0@0.0@0.0", "1@1@0.0@1.0@0.0@0.0", "1@2@2.0@1.0@0.0@1.5",
     "0@3@0.0@1.0@0.0@0.0"},
    {"0", "0@0@0.0@1.0@0.0@0.0", "0@1@0.0@1.0@0.0@0.0", "1@3@0.0@1.0@0.0@0.0",
     "1@2@0.0@1.0@0.0@0.0"},
};

void releaseBench()
{
    bench.reset();
}

void prepare(BenchContext &context)
{
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    BenchSupport::prepareWorkingCatalog(context);
    bench = std::make_unique<ConversionBench>();
    for (int k = 0; k < 4; ++k) {
        bench->project.convertModes[k]->setValue(QString::fromLatin1(outputs[k][0]));
        for (int row = 0; row < 4; ++row)
            bench->project.convertFunctions[size_t(k)][row]->setValue(
                QString::fromLatin1(outputs[k][row + 1]));
    }
    // The catalog table's index of the working catalog.
    QFile catalog(WorkFolder::openBinPath());
    if (catalog.open(QIODevice::ReadOnly) && catalog.seek(32)) {
        QVector<QString> errors;
        CatalogIndexer::indexRecords(catalog, bench->index, {}, 0, errors);
    }
}

void convertOnce(BenchContext &)
{
    QList<MagnitudeTransform *> transforms;
    std::vector<MagnitudeTransform::Combination> combiners;
    QString description;
    const QString summary = QStringLiteral("Current catalog ")
        + CatalogIO().catalogSummaryShort(WorkFolder::openBinPath());
    for (int k = 0; k < 4; ++k)
        description += ConversionDescription::describeOutput(
            bench->project, k, k == 0 ? summary : QString(), transforms, combiners);
    QFile catalog(WorkFolder::openBinPath());
    bool converted = catalog.open(QIODevice::ReadWrite);
    MagnitudeConversion pass(catalog, WorkFolder::openBinPath());
    converted = converted && pass.convert(bench->index, transforms, combiners);
    if (!converted)
        std::fprintf(stderr, "conversion failed: %s\n", qPrintable(pass.message));
    qDeleteAll(transforms);
    Bench::consume(double(pass.count) + description.size());
    BenchSupport::reportMessages();
}

} // namespace

TREMLIST_BENCH("convert: describe, pass and atomic write", convertOnce, prepare,
               [](BenchContext &) { releaseBench(); })
