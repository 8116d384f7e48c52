#include "samplefilter.h"

#include "catalogheader.h"

#include <QIODevice>

#include <vector>

namespace {

constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
// A read after a seek starts small and doubles while the records follow on, so a
// catalog out of time order does not read a whole block for every jump.
constexpr qint64 smallestBlock = 64;
constexpr qint64 largestBlock = 32768;
constexpr int progressStep = 100;

// The records of the catalog by their position, held one block at a time.
class RecordWindow
{
public:
    explicit RecordWindow(QIODevice &device) : device(device) {}

    // The 32 bytes of record p; null when the file does not hold it whole.
    const char *record(qint64 p)
    {
        if (p < first || p >= first + held) {
            const bool follows = p == first + held && held > 0;
            if (!follows && !device.seek(CatalogHeader::recordOffset(p)))
                return nullptr;
            block = follows ? qMin(block * 2, largestBlock) : smallestBlock;
            buffer.resize(size_t(block * recordBytes));
            const qint64 got = device.read(buffer.data(), block * recordBytes);
            first = p;
            held = got > 0 ? got / recordBytes : 0;
            if (held == 0)
                return nullptr;
        }
        return buffer.data() + (p - first) * recordBytes;
    }

private:
    QIODevice &device;
    std::vector<char> buffer;
    qint64 first = 0;   // position of the first record held
    qint64 held = 0;    // whole records held
    qint64 block = smallestBlock;
};

// Whether the record passes every test, up to the first that fails.
bool passes(const char *bytes, SampleConditions &conditions,
            const QVector<SampleConditions::Test> &tests)
{
    conditions.testRecord(bytes);
    for (const SampleConditions::Test test : tests) {
        (conditions.*test)();
        if (!conditions.passed)
            return false;
    }
    return true;
}

} // namespace

namespace SampleFilter {

Result run(QIODevice &catalog, TimeIndex &index, TimeIndex::Range range,
           SampleConditions &conditions, const QVector<SampleConditions::Test> &tests,
           const std::function<void(int)> &progress)
{
    Result result;
    range.last = qMin(range.last, index.size());
    RecordWindow records(catalog);
    // The verdicts, by position in the range, until the pass has judged it whole.
    std::vector<char> passed(range.size(), 0);
    for (std::size_t i = 0; i < passed.size(); ++i) {
        const qint64 p = index[range.first + i].record;
        const char *bytes = records.record(p);
        if (!bytes) {
            result.failedRecord = p + 1;
            result.selected = 0;
            return result;
        }
        passed[i] = passes(bytes, conditions, tests);
        result.selected += passed[i];
        if (progress && (p + 1) % progressStep == 0)
            progress(int(p + 1));
    }
    std::size_t position = 0;
    index.keepIf([&](const TimeIndex::Entry &) {
        const std::size_t at = position++;
        return at >= range.first && at < range.last && passed[at - range.first];
    });
    return result;
}

} // namespace SampleFilter
