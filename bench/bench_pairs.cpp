// Merging and comparing two synthetic catalogs: the catalog under test and a second one
// made from it (records moved within and beyond the limits, missing and added). Loading
// both, the identification walk, and each result writer, timed apart.

#include "bench.h"

#include "csffixture.h"
#include "finddupfunc.h"
#include "pairidentification.h"
#include "pairresultwriter.h"
#include "synthcatalog.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Registers the merge and compare cases during static initialization; they all work through one
// shared state. The load case needs just the two catalog files. The walk and the writers need an
// identification that is loaded and walked, which the first of them to be prepared makes and the
// later ones reuse. The writer registered last releases it, so the order of registration matters.
struct PairBench {
    QString first;   // the catalog in progress, rewritten by every writer
    QString second;  // the add-in or reference catalog
    // Owned here because the identification is given a bare pointer to it. Members are destroyed
    // in reverse order, so identified, declared below, goes before the criterion it points to.
    std::unique_ptr<FindDupFunc> criterion;
    std::unique_ptr<PairIdentification> identified;  // loaded and walked once
};

PairBench &bench()
{
    static PairBench state;
    return state;
}

void configure(PairIdentification &pairs)
{
    PairBench &b = bench();
    // Made on the first call and shared by every later identification; the paths and limits below
    // are set anew each time.
    if (!b.criterion) {
        const std::vector<QString> identity(4, QStringLiteral("0.0@1.0@0.0@0.0"));
        b.criterion = FindDupFunc::create(0, {0, 1, 2, 3}, identity, 1.0f);
    }
    pairs.firstCatalogPath = b.first;
    pairs.secondCatalogPath = b.second;
    pairs.limits = {60, 0.01f, 0.01f, 1};
    pairs.criterion = b.criterion.get();
    pairs.compareMode = PairIdentification::Equivalence;  // keys both catalogs' members
}

void prepareFiles(BenchContext &context)
{
    PairBench &b = bench();
    const QString folder = context.scratchPath(QStringLiteral("pairs"));
    // The path is empty until the first preparation, so that one makes the files. Later, a
    // different scratch folder gives a different path and they are made again.
    if (b.first == folder + QStringLiteral("/secondbin") && QFile::exists(b.second))
        return;  // made for this catalog already
    QDir().mkpath(folder);
    b.first = folder + QStringLiteral("/secondbin");
    b.second = folder + QStringLiteral("/add-in.csf");
    // QFile::copy does not overwrite an existing file, so one left at this path has to go first.
    QFile::remove(b.first);
    QFile::copy(context.csfPath(), b.first);
    const std::vector<CatalogRecord> derived = makeDerivedCatalog(context.records());
    if (!Fixture::writeCsf(b.second, QVector<CatalogRecord>(derived.begin(), derived.end())))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(b.second));
}

void prepareIdentified(BenchContext &context)
{
    PairBench &b = bench();
    if (b.identified)
        return;
    prepareFiles(context);
    b.identified = std::make_unique<PairIdentification>();
    configure(*b.identified);
    if (!b.identified->loadCatalogs())
        std::fprintf(stderr, "cannot load the pair catalogs\n");
    // Walked during preparation because the writer cases run no walk of their own.
    b.identified->walk();
}

void load(BenchContext &)
{
    // A new object at each run, so no load starts with the entries of the run before.
    PairIdentification pairs;
    configure(pairs);
    pairs.loadCatalogs();
    Bench::consume(double(pairs.entries().size()));
}

void walk(BenchContext &)
{
    PairIdentification &pairs = *bench().identified;
    pairs.walk();
    Bench::consume(pairs.pairsFound);
}

void reportPairs(BenchContext &)
{
    const PairIdentification &pairs = *bench().identified;
    std::fprintf(stderr, "pairs: %d found, %zu entries, %zu initial and %zu reference keyed\n",
                 pairs.pairsFound, pairs.entries().size(), pairs.initialKeys().size(),
                 pairs.referenceKeys().size());
}

void writerCase(const char *name, std::function<bool(PairResultWriter &)> write, bool last)
{
    // The stored closures outlive this call, so write and last are captured by value.
    Bench::cases().push_back(
        {std::string("merge/compare: write ") + name, prepareIdentified,
         [write](BenchContext &) {
             PairResultWriter writer(*bench().identified);
             if (!write(writer))
                 std::fprintf(stderr, "the writer failed\n");
         },
         [last](BenchContext &) {
             // Earlier writers leave the identification in place, which spares the next case
             // another load and walk.
             if (last)
                 bench().identified.reset();
         }});
}

struct Registrations {
    Registrations()
    {
        Bench::cases().push_back({"merge/compare: load both catalogs", prepareFiles, load, {}});
        Bench::cases().push_back(
            {"merge/compare: identification walk", prepareIdentified, walk, reportPairs});
        writerCase("merge", [](PairResultWriter &w) { return w.writeTwoCatalogResult(0); }, false);
        writerCase("intersection", [](PairResultWriter &w) { return w.writeIntersection(); }, false);
        writerCase("difference", [](PairResultWriter &w) { return w.writeDifference(); }, false);
        writerCase("equivalence", [](PairResultWriter &w) { return w.writeEquivalence(); }, false);
        writerCase("nonequivalence", [](PairResultWriter &w) { return w.writeNonequivalence(); },
                   true);
    }
};

// Constructing this constant is what adds the cases to the list; nothing else refers to it.
const Registrations registrations;

} // namespace
