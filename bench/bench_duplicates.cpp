// The duplicate removal's identification on the synthetic catalog: the view's index as a
// flat array, the catalog file read once, and the automatic walk to its end with the
// default limits (and with a 600 s time window), every magnitude compared by value. The
// last case starts, as the dialog's run does, from the catalog table's time index.

#include "bench.h"

#include "calendar.h"
#include "duplicatewalk.h"
#include "finddupfunc.h"
#include "removedupfunc.h"
#include "timeindexfixture.h"

#include <QFile>

#include <cstdio>
#include <memory>

namespace {

std::vector<DuplicateWalk::Entry> &indexEntries()
{
    static std::vector<DuplicateWalk::Entry> entries;
    return entries;
}

int lastFound = 0;

void prepare(BenchContext &context)
{
    context.csfPath();
    std::vector<DuplicateWalk::Entry> &entries = indexEntries();
    entries.clear();
    entries.reserve(context.size());
    for (std::size_t i = 0; i < context.size(); ++i)
        entries.push_back({recordTimeKey(context.records()[i]), qint32(i)});
}

TimeIndex &viewIndex()
{
    static TimeIndex index;
    return index;
}

void prepareViewIndex(BenchContext &context)
{
    context.csfPath();
    viewIndex() = timeIndexOf(context.records());
}

void identify(BenchContext &context, qint32 deltaTime, bool fromViewIndex = false)
{
    const std::vector<QString> identity(4, QStringLiteral("0.0@1.0@0.0@0.0"));
    const std::unique_ptr<FindDupFunc> match = FindDupFunc::create(0, {0, 1, 2, 3}, identity, 1.0f);
    const std::unique_ptr<RemoveDupFunc> removal = RemoveDupFunc::create(-1, {});
    DuplicateWalk walk;
    walk.limits = {deltaTime, 0.01f, 0.01f, 1};
    walk.findDupFunc = match.get();
    walk.removeDupFunc = removal.get();
    if (fromViewIndex)
        walk.setIndex(viewIndex());
    else
        walk.setIndex(indexEntries());
    QFile file(context.csfPath());
    if (!file.open(QIODevice::ReadOnly))
        std::fprintf(stderr, "cannot open %s\n", qPrintable(file.fileName()));
    walk.loadRecords(file);
    walk.runAutomatic();
    lastFound = walk.foundCount;
    Bench::consume(double(walk.keptEntries().size()));
}

void report(BenchContext &context)
{
    std::fprintf(stderr, "duplicates: %d pairs removed of %zu records\n", lastFound,
                 context.size());
    indexEntries() = {};
    viewIndex().clear();
}

TREMLIST_BENCH("duplicates: identification, default limits",
               [](BenchContext &context) { identify(context, 60); }, prepare, report)
TREMLIST_BENCH("duplicates: identification, 600 s window",
               [](BenchContext &context) { identify(context, 600); }, prepare, report)
TREMLIST_BENCH("duplicates: run from the view's time index, default limits",
               [](BenchContext &context) { identify(context, 60, true); }, prepareViewIndex,
               report)

} // namespace
