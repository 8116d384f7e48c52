// The substitution of one add-in into a catalog in progress of the benchmark's size: an
// add-in of a twenty-fifth of its records inside it, an add-in as large as the catalog
// after it, and one of a twenty-fifth covering its start. Each run starts from the same
// catalog in progress, restored by a hard link outside the work being timed.

#include "bench.h"
#include "benchsupport.h"

#include "catalogsubstitution.h"
#include "csffixture.h"
#include "substitutefeedback.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace {

QString progressPath(BenchContext &context)
{
    return context.scratchPath(QStringLiteral("work/secondbin"));
}

QString addInPath(BenchContext &context)
{
    return context.scratchPath(QStringLiteral("addin.csf"));
}

// The catalog in progress gets the benchmark catalog's bytes again: the substitution
// renames its result over the link and leaves the catalog itself as it was.
void restoreProgressCatalog(BenchContext &context)
{
    const QString path = progressPath(context);
    QFile::remove(path);
    if (::link(QFile::encodeName(context.csfPath()).constData(), QFile::encodeName(path).constData()) != 0)
        std::fprintf(stderr, "cannot link %s\n", qPrintable(path));
}

void writeAddIn(BenchContext &context, const QVector<CatalogRecord> &records)
{
    BenchSupport::prepareWorkFolder(context);
    if (!Fixture::writeCsf(addInPath(context), records))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(addInPath(context)));
}

QVector<CatalogRecord> slice(BenchContext &context, std::size_t first, std::size_t count)
{
    const std::vector<CatalogRecord> &records = context.records();
    return QVector<CatalogRecord>(records.begin() + first, records.begin() + first + count);
}

// Substitutes the add-in and reports a run that did not take the arrangement it times.
void substituteAddIn(BenchContext &context, SubstituteMode expected)
{
    restoreProgressCatalog(context);
    SubstituteFeedback feedback;
    CatalogSubstitution substitution(feedback);
    QString text;
    if (!substitution.substitute(progressPath(context), addInPath(context), text)
        || substitution.plan().mode != expected)
        std::fprintf(stderr, "the substitution did not run as timed: %s\n", qPrintable(text));
    Bench::consume(text);
    BenchSupport::reportMessages();
}

void removeFiles(BenchContext &context)
{
    QFile::remove(progressPath(context));
    QFile::remove(addInPath(context));
}

} // namespace

TREMLIST_BENCH("substitute: n/25 add-in inside", [](BenchContext &context) {
    substituteAddIn(context, SubstituteMode::ReplaceInside);
}, [](BenchContext &context) {
    writeAddIn(context, slice(context, context.size() / 2, context.size() / 25));
}, removeFiles)

TREMLIST_BENCH("substitute: n add-in after", [](BenchContext &context) {
    substituteAddIn(context, SubstituteMode::Append);
}, [](BenchContext &context) {
    QVector<CatalogRecord> later = slice(context, 0, context.size());
    for (CatalogRecord &record : later)
        record.year = qint16(record.year + 100);
    writeAddIn(context, later);
}, removeFiles)

TREMLIST_BENCH("substitute: n/25 add-in over the start", [](BenchContext &context) {
    substituteAddIn(context, SubstituteMode::ReplaceFirst);
}, [](BenchContext &context) {
    QVector<CatalogRecord> start = slice(context, 0, context.size() / 25);
    start.first().year = qint16(start.first().year - 1);
    writeAddIn(context, start);
}, removeFiles)
