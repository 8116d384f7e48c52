#include "samplefilter.h"

#include "catalogheader.h"
#include "recordsieve.h"

#include <QIODevice>

#include <cstring>
#include <vector>

namespace {

constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));
// A read after a seek starts small and doubles while the records follow on, so a
// catalog out of time order does not read a whole block for every jump.
constexpr qint64 smallestBlock = 64;
constexpr qint64 largestBlock = 32768;
constexpr unsigned progressStep = 100;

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

// Whether the record passes every test, up to the first that fails; the sieve first.
bool passes(const char *bytes, const RecordSieve &sieve, SampleConditions &conditions,
            const QVector<SampleConditions::Test> &tests)
{
    CatalogRecord record;
    std::memcpy(&record, bytes, sizeof record);
    if (!sieve.admits(record))
        return false;
    if (sieve.decides())
        return true;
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
    const RecordSieve sieve(conditions, tests);
    // The entries that pass, in their order; they become the index once every entry of the
    // range is judged. Only the pages they fill take memory.
    TimeIndex kept;
    kept.reserve(range.size());
    for (std::size_t at = range.first; at < range.last; ++at) {
        const TimeIndex::Entry &entry = index[at];
        const char *bytes = records.record(entry.record);
        if (!bytes) {
            result.failedRecord = qint64(entry.record) + 1;
            return result;
        }
        if (passes(bytes, sieve, conditions, tests))
            kept.append(entry.key, entry.record);
        if (progress && unsigned(entry.record + 1) % progressStep == 0)
            progress(entry.record + 1);
    }
    kept.orderAppended(0);
    result.selected = int(kept.size());
    // A selection usually keeps a small part: copied into the room the index has, it spares
    // giving back and taking again the pages of a large index.
    if (kept.size() < index.size() / 2)
        index = kept;
    else
        index = std::move(kept);
    return result;
}

} // namespace SampleFilter
