// Import into the working catalog: a text catalog in the wide text format through the
// shipped format description file, and a 20-byte binary catalog; the 20-byte export.

#include "bench.h"
#include "benchsupport.h"

#include "catalogio.h"
#include "csffixture.h"
#include "dictionary.h"
#include "fixedtext.h"

#include <QFile>

#include <cstring>
#include <vector>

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

// The 68-character line of the wide text format.
char *putWideLine(char *p, const CatalogRecord &r)
{
    using namespace FixedText;
    p = putInt(p, r.year, 4);
    *p++ = '/';
    p = putInt(p, r.month, 2);
    *p++ = '/';
    p = putInt(p, r.day, 2);
    *p++ = ' ';
    p = putInt(p, r.hour, 2);
    *p++ = ':';
    p = putInt(p, r.minute, 2);
    *p++ = ':';
    p = putScaled(p, r.second, 2, 5);
    *p++ = ' ';
    p = putScaled(p, r.latitude, 3, 7);
    *p++ = ' ';
    p = putScaled(p, r.longitude, 3, 8);
    *p++ = ' ';
    p = putScaled(p, r.depth, 1, 5);
    for (const qint16 m : {r.m1, r.m2, r.m3, r.m4}) {
        *p++ = ' ';
        p = putScaled(p, m, 2, 4);
    }
    *p++ = ' ';
    p = putInt(p, r.intensity, 2);
    *p++ = '\n';
    return p;
}

void writeOnce(const QString &path, const QByteArray &bytes)
{
    if (QFile::exists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void prepareImport(BenchContext &context)
{
    BenchSupport::prepareWorkFolder(context);
    setAppPaths(QStringLiteral(TREMLIST_SOURCE_DIR), docPath());
    if (!QFile::exists(widePath(context))) {
        QByteArray text("#    68 bytes - Standard Wide Text Format File\n#\n#\n");
        std::vector<char> line(256);
        for (const CatalogRecord &r : context.records())
            text.append(line.data(), int(putWideLine(line.data(), r) - line.data()));
        writeOnce(widePath(context), text);
    }
    if (!QFile::exists(shortPath(context))) {
        CatalogIO io;
        QByteArray bytes(shortRecordSize, '\0');
        const qint32 blocks = qint32(context.size() + 1);
        std::memcpy(bytes.data(), &blocks, sizeof blocks);
        for (const CatalogRecord &r : context.records()) {
            const ShortRecord s = io.toShortRecord(r);
            bytes.append(reinterpret_cast<const char *>(&s), sizeof s);
        }
        writeOnce(shortPath(context), bytes);
    }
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

TREMLIST_BENCH("export: 20-byte binary catalog", [](BenchContext &context) {
    Bench::consume(CatalogIO().exportShortBinary(context.scratchPath(QStringLiteral("out.dat")))
                       ? 1.0 : 0.0);
    BenchSupport::reportMessages();
}, [](BenchContext &context) {
    prepareImport(context);
    CatalogIO().openCatalogFile(context.csfPath());
})
