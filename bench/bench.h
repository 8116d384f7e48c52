#pragma once
// The benchmark harness: each case registers with TREMLIST_BENCH and gets a context with
// a synthetic catalog of the size under test (in memory and, on demand, as a .csf file
// in a scratch folder). The harness times repeated runs and prints one table, with the
// peak memory of the process and what a run adds to the memory it started with, as a
// ratio to the size of the catalog file.

#include "catalogrecord.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class BenchContext
{
public:
    BenchContext(const std::vector<CatalogRecord> &records, const QString &scratchDir);

    const std::vector<CatalogRecord> &records() const { return catalog; }
    std::size_t size() const { return catalog.size(); }
    // The catalog as a standard binary catalog file, written on first use.
    QString csfPath();
    // A path in the scratch folder for the case's own files.
    QString scratchPath(const QString &name) const;

private:
    const std::vector<CatalogRecord> &catalog;
    QString dir;
    QString csf;
};

namespace Bench {

// The catalogs of the usual sizes go up to this many records; larger ones (20,000,000)
// run only the cases made for them.
constexpr std::size_t commonLargest = 2500000;

enum class Sizes { Common, AlsoLarge };

struct Case {
    std::string name;
    // Runs once before the timed runs (may prepare files); optional.
    std::function<void(BenchContext &)> prepare;
    // One timed run.
    std::function<void(BenchContext &)> run;
    // Runs once after the timed runs (may release what prepare made); optional.
    std::function<void(BenchContext &)> finish;
    // Runs before each timed run, untimed (puts back what a run changed); optional.
    std::function<void(BenchContext &)> setup = {};
    Sizes sizes = Sizes::Common;
};

std::vector<Case> &cases();

struct Registrar {
    Registrar(std::string name, std::function<void(BenchContext &)> run,
              std::function<void(BenchContext &)> prepare = {},
              std::function<void(BenchContext &)> finish = {},
              std::function<void(BenchContext &)> setup = {}, Sizes sizes = Sizes::Common)
    {
        cases().push_back({std::move(name), std::move(prepare), std::move(run), std::move(finish),
                           std::move(setup), sizes});
    }
};

// Keeps a computed value alive so the optimiser cannot drop the work.
void consume(double value);
void consume(const QString &text);

} // namespace Bench

#define TREMLIST_BENCH_CAT2(a, b) a##b
#define TREMLIST_BENCH_CAT(a, b) TREMLIST_BENCH_CAT2(a, b)
#define TREMLIST_BENCH(...) \
    static Bench::Registrar TREMLIST_BENCH_CAT(tremlistBench, __LINE__)(__VA_ARGS__);
