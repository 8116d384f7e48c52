// The catalog exports: each standard format and the user-defined text output with every
// field, written from the synthetic catalog's .csf file.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using Exporter = std::function<bool(const CatalogIO &, const QString &output, const QString &source)>;

// One timed case: exports the catalog into fileName in the scratch folder; the bytes
// written are consumed, so a failed export shows up as well as its message.
Bench::Registrar exportCase(const char *name, const char *fileName, Exporter exporter)
{
    return Bench::Registrar(
        name,
        [fileName, exporter](BenchContext &context) {
            const QString output = context.scratchPath(QLatin1String(fileName));
            const bool written = exporter(CatalogIO(), output, context.csfPath());
            Bench::consume(written ? double(QFileInfo(output).size()) : -1.0);
            BenchSupport::reportMessages();
            QFile::remove(output);
        },
        [](BenchContext &context) {
            BenchSupport::silentPrompt();
            context.csfPath();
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
               }),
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
