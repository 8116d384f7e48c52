// The catalog exports: each standard format and the user-defined text output with every
// field, written from the synthetic catalog's .csf file.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "csffixture.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>

namespace {

using Exporter = std::function<bool(const CatalogIO &, const QString &output, const QString &source)>;
using Source = QString (*)(BenchContext &);

QString syntheticCatalog(BenchContext &context)
{
    return context.csfPath();
}

// The synthetic catalog with its intensities above 9, which the compact columns cannot hold,
// set to 9; written on first use beside the catalog.
QString compactCatalog(BenchContext &context)
{
    const QString path = context.scratchPath(QStringLiteral("compact.csf"));
    if (!QFile::exists(path)) {
        QVector<CatalogRecord> records(context.records().begin(), context.records().end());
        for (CatalogRecord &r : records)
            r.intensity = qMin<qint16>(r.intensity, 9);
        if (!Fixture::writeCsf(path, records))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    return path;
}

// One timed case: exports the catalog that source gives into fileName in the scratch
// folder; the bytes written are consumed, so a failed export shows up as well as its
// message.
Bench::Registrar exportCase(const char *name, const char *fileName, Exporter exporter,
                            Source source = syntheticCatalog)
{
    return Bench::Registrar(
        name,
        [fileName, exporter, source](BenchContext &context) {
            const QString output = context.scratchPath(QLatin1String(fileName));
            const bool written = exporter(CatalogIO(), output, source(context));
            Bench::consume(written ? double(QFileInfo(output).size()) : -1.0);
            BenchSupport::reportMessages();
            QFile::remove(output);
        },
        [source](BenchContext &context) {
            BenchSupport::silentPrompt();
            source(context);
        });
}

const Bench::Registrar exportCases[] = {
    exportCase("export: 20-byte binary catalog", "export.dat",
               [](const CatalogIO &io, const QString &output, const QString &source) {
                   return io.exportShortBinary(output, source);
               }),
    exportCase("export: compact text", "export.dat",
               [](const CatalogIO &io, const QString &output, const QString &source) {
                   return io.exportCompactText(output, source);
               },
               compactCatalog),
    exportCase("export: wide text", "export.68bytes",
               [](const CatalogIO &io, const QString &output, const QString &source) {
                   return io.exportWideText(output, source);
               }),
    exportCase("export: user-defined text, every field", "export.txt",
               [](const CatalogIO &io, const QString &output, const QString &source) {
                   return io.exportCatalogText(output, {13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                               QStringLiteral("synthetic.csf"), source);
               }),
};

} // namespace
