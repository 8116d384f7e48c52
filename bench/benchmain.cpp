// The benchmark program: generates the synthetic catalogs once per size and prints
// operation, records, median seconds, records per second, peak memory and the memory a
// run adds as a ratio to the catalog file, per case.

#include "bench.h"

#include "catalogheader.h"
#include "csffixture.h"
#include "synthcatalog.h"
#include "wideregisters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <malloc.h>

namespace {

volatile double sink = 0;

// A field of this process's status (Linux) in MiB.
double statusMiB(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, length, field) == 0)
            return std::stod(line.substr(length)) / 1024.0;
    }
    return 0.0;
}

// Gives freed memory back to the system, so that the resident size is what the process
// holds, and resets the peak resident size so each run measures its own. The resident
// size it starts from, in MiB.
double resetPeakMemory()
{
    malloc_trim(0);
    std::ofstream clear("/proc/self/clear_refs");
    if (clear)
        clear << "5";
    return statusMiB("VmRSS:");
}

// Peak resident size in MiB since the last reset.
double peakMemoryMiB()
{
    return statusMiB("VmHWM:");
}

bool runsAt(const Bench::Case &c, std::size_t size, const std::string &filter)
{
    return (filter.empty() || c.name.find(filter) != std::string::npos)
        && (size <= Bench::commonLargest || c.sizes == Bench::Sizes::AlsoLarge);
}

std::vector<std::size_t> parseSizes(const char *text)
{
    std::vector<std::size_t> sizes;
    std::string s(text);
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t end = s.find(',', start);
        const std::string item = s.substr(start, end == std::string::npos ? end : end - start);
        if (!item.empty())
            sizes.push_back(std::stoul(item));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return sizes;
}

} // namespace

std::vector<Bench::Case> &Bench::cases()
{
    static std::vector<Case> list;
    return list;
}

void Bench::consume(double value)
{
    sink = sink + value;
}

void Bench::consume(const QString &text)
{
    sink = sink + text.size();
}

BenchContext::BenchContext(const std::vector<CatalogRecord> &records, const QString &scratchDir)
    : catalog(records), dir(scratchDir)
{
}

QString BenchContext::csfPath()
{
    if (csf.isEmpty()) {
        csf = scratchPath(QStringLiteral("catalog.csf"));
        const QVector<CatalogRecord> copy(catalog.begin(), catalog.end());
        if (!Fixture::writeCsf(csf, copy))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(csf));
    }
    return csf;
}

QString BenchContext::scratchPath(const QString &name) const
{
    return dir + QLatin1Char('/') + name;
}

int main(int argc, char *argv[])
{
    // Cases that time widgets (the catalog view) need a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::vector<std::size_t> sizes{100000, Bench::commonLargest, 20000000};
    int repeat = 5;
    std::string filter;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--records=", 10) == 0)
            sizes = parseSizes(argv[i] + 10);
        else if (std::strncmp(argv[i], "--repeat=", 9) == 0)
            repeat = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--filter=", 9) == 0)
            filter = argv[i] + 9;
        else {
            std::printf("usage: %s [--records=100000,2500000,20000000] [--repeat=5] "
                        "[--filter=text]\n",
                        argv[0]);
            return 2;
        }
    }

    std::printf("| %-44s | %9s | %10s | %14s | %9s | %10s |\n", "operation", "records",
                "median s", "records/s", "peak MiB", "added/file");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(46, '-').c_str(),
                std::string(11, '-').c_str(), std::string(12, '-').c_str(),
                std::string(16, '-').c_str(), std::string(11, '-').c_str(),
                std::string(12, '-').c_str());
    for (std::size_t size : sizes) {
        if (std::none_of(Bench::cases().begin(), Bench::cases().end(),
                         [&](const Bench::Case &c) { return runsAt(c, size, filter); }))
            continue;
        const std::vector<CatalogRecord> records = makeSyntheticCatalog(size);
        // The size of the catalog file: the header, then the records.
        const double fileMiB
            = double(CatalogHeader::recordOffset(qint64(size))) / (1024.0 * 1024.0);
        QTemporaryDir scratch;
        BenchContext context(records, scratch.path());
        for (const Bench::Case &c : Bench::cases()) {
            if (!runsAt(c, size, filter))
                continue;
            if (c.prepare)
                c.prepare(context);
            std::vector<double> seconds;
            double peak = 0;
            double added = 0;
            for (int r = 0; r < repeat; ++r) {
                if (c.setup)
                    c.setup(context);
                const double start = resetPeakMemory();
                // A case that drew leaves the wide registers in use for the next one.
                releaseWideRegisters();
                QElapsedTimer timer;
                timer.start();
                c.run(context);
                seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
                const double runPeak = peakMemoryMiB();
                peak = std::max(peak, runPeak);
                added = std::max(added, runPeak - start);
            }
            if (c.finish)
                c.finish(context);
            std::sort(seconds.begin(), seconds.end());
            const double median = seconds[seconds.size() / 2];
            std::printf("| %-44s | %9zu | %10.4f | %14.0f | %9.1f | %10.2f |\n", c.name.c_str(),
                        size, median, median > 0 ? double(size) / median : 0.0, peak,
                        added / fileMiB);
            std::fflush(stdout);
        }
    }
    return 0;
}
