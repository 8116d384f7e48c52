// The catalog exports: each standard format and the user-defined text output with every
// field, written from the synthetic catalog's .csf file.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Counts the bytes written, so a failed export shows up as well as its message.
void finish(bool written, const QString &output)
{
    Bench::consume(written ? double(QFileInfo(output).size()) : -1.0);
    BenchSupport::reportMessages();
    QFile::remove(output);
}

void prepareCatalog(BenchContext &context)
{
    BenchSupport::silentPrompt();
    context.csfPath();
}

} // namespace

TREMLIST_BENCH("export: 20-byte binary catalog", [](BenchContext &context) {
    const QString output = context.scratchPath(QStringLiteral("export.dat"));
    finish(CatalogIO().exportShortBinary(output, context.csfPath()), output);
}, prepareCatalog)

TREMLIST_BENCH("export: compact text", [](BenchContext &context) {
    const QString output = context.scratchPath(QStringLiteral("export.dat"));
    finish(CatalogIO().exportCompactText(output, context.csfPath()), output);
}, prepareCatalog)

TREMLIST_BENCH("export: wide text", [](BenchContext &context) {
    const QString output = context.scratchPath(QStringLiteral("export.68bytes"));
    finish(CatalogIO().exportWideText(output, context.csfPath()), output);
}, prepareCatalog)

TREMLIST_BENCH("export: user-defined text, every field", [](BenchContext &context) {
    const QString output = context.scratchPath(QStringLiteral("export.txt"));
    const QVector<int> fields = {13, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    finish(CatalogIO().exportCatalogText(output, fields, QStringLiteral("synthetic.csf"),
                                         context.csfPath()),
           output);
}, prepareCatalog)
