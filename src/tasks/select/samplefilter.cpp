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

} // namespace

namespace SampleFilter {

Result run(QIODevice &catalog, TimeIndex &index, SampleConditions &conditions,
           const QVector<SampleConditions::Test> &tests, const std::function<void(int)> &progress)
{
    Result result;
    RecordWindow records(catalog);
    for (auto entry = index.begin(); entry != index.end();) {
        const qint64 p = entry->second;
        const char *bytes = records.record(p);
        if (!bytes) {
            result.failedRecord = p + 1;
            break;
        }
        conditions.testRecord(bytes);
        bool passed = true;
        for (const SampleConditions::Test test : tests) {
            (conditions.*test)();
            if (!conditions.passed) {
                passed = false;
                break;
            }
        }
        if (passed) {
            ++result.selected;
            ++entry;
        } else {
            entry = index.erase(entry);
        }
        if (progress && (p + 1) % progressStep == 0)
            progress(int(p + 1));
    }
    return result;
}

} // namespace SampleFilter
