#include "catalogindexer.h"

#include "calendar.h"
#include "checkentry.h"
#include "recordblockreader.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace CatalogIndexer {

namespace {

// Fills the index so that its nodes are allocated, and so lie in memory, in key order: the
// order in which every walk of the index takes them. Entered in file order from an unsorted
// catalog they would lie scattered, and each later walk or clear of a large index would
// spend most of its time waiting on memory.
//
// While the keys ascend, the entries go straight in at the end. From the first key below its
// predecessor on, all entries, those already in the index first, are held back, and the
// index is built from them in key order at the end.
class KeyOrderFiller
{
public:
    // expected: about how many entries will come (room is made for them when holding starts).
    KeyOrderFiller(TimeIndex &index, qint64 expected) : index(index), expected(expected)
    {
        if (!index.empty())
            lastKey = index.rbegin()->first;
    }

    void add(TimeKey key, int record)
    {
        if (!holding && key < lastKey)
            startHolding();
        if (holding) {
            hold(key, record);
        } else {
            index.emplace_hint(index.end(), key, record);
            lastKey = key;
        }
        --expected;
    }

    void finish()
    {
        if (!holding)
            return;
        std::sort(held.begin(), held.end(), [](const HeldEntry &a, const HeldEntry &b) {
            return a.key < b.key || (!(b.key < a.key) && a.order < b.order);
        });
        for (const HeldEntry &entry : held)
            index.emplace_hint(index.end(), entry.key, entry.record);
        held = std::vector<HeldEntry>();
        holding = false;
    }

private:
    // `order` is the entry's place among equal keys.
    struct HeldEntry {
        TimeKey key;
        int record;
        int order;
    };

    void startHolding()
    {
        holding = true;
        held.reserve(index.size() + std::size_t(qMax<qint64>(1, expected)));
        for (const auto &entry : index)
            hold(entry.first, entry.second);
        index.clear();
    }

    void hold(TimeKey key, int record) { held.push_back({key, record, int(held.size())}); }

    TimeIndex &index;
    qint64 expected;
    TimeKey lastKey = -std::numeric_limits<TimeKey>::infinity();
    bool holding = false;
    std::vector<HeldEntry> held;
};

} // namespace

Result indexRecords(QIODevice &file, TimeIndex &index, const RecordCheck &check,
                    int errorPageSize, QVector<QString> &errors)
{
    Result result;
    bool listing = bool(check);
    KeyOrderFiller filler(index, (file.size() - file.pos()) / qint64(sizeof(CatalogRecord)));
    RecordBlockReader reader(file, int(sizeof(CatalogRecord)));
    const char *block = nullptr;
    qint64 records = 0;
    while ((records = reader.next(block)) > 0) {
        for (qint64 i = 0; i < records; ++i, ++result.records) {
            CatalogRecord record;
            std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
            filler.add(recordTimeKey(record), result.records);
            if (!listing)
                continue;
            for (const QString &entry : check(record, result.records + 1)) {
                if (!CheckEntry::append(errors, entry, errorPageSize)) {
                    result.errorsCut = true;
                    listing = false;
                    break;
                }
            }
        }
    }
    result.readFailed = records < 0;
    filler.finish();
    return result;
}

} // namespace CatalogIndexer
