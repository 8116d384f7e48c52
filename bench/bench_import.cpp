// Import into the working catalog: a text catalog in the wide text format through the
// shipped format description file, and a 20-byte binary catalog.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "dictionary.h"

#include <QFile>

#include <cstdio>

namespace {

const int wideFormat = 2;

QString widePath(BenchContext &context)
{
    return context.scratchPath(QStringLiteral("catalog.68bytes"));
}

QString shortPath(BenchContext &context)
{
    return context.scratchPath(QStringLiteral("catalog.dat"));
}

// The catalog as a wide text file and as a 20-byte binary catalog, written by the exports.
void prepareImport(BenchContext &context)
{
    BenchSupport::prepareWorkFolder(context);
    setAppPaths(QStringLiteral(TREMLIST_SOURCE_DIR), docPath());
    CatalogIO io;
    if (!QFile::exists(widePath(context)))
        io.exportWideText(widePath(context), context.csfPath());
    if (!QFile::exists(shortPath(context)))
        io.exportShortBinary(shortPath(context), context.csfPath());
    BenchSupport::reportMessages();
}

// Every line must have become a record.
void checkImported(BenchContext &context, bool imported)
{
    const qint64 expected = 32 + 32 * qint64(context.size());
    if (!imported || QFile(WorkFolder::openBinPath()).size() != expected)
        std::fprintf(stderr, "import of %zu records failed\n", context.size());
    BenchSupport::reportMessages();
}

} // namespace

TREMLIST_BENCH("import: wide text catalog", [](BenchContext &context) {
    checkImported(context, CatalogIO().importCatalog(widePath(context), wideFormat));
}, prepareImport)

TREMLIST_BENCH("import: 20-byte binary catalog", [](BenchContext &context) {
    checkImported(context, CatalogIO().importCatalog(shortPath(context), 0));
}, prepareImport)
