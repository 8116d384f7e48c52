#pragma once
// The time index of the working catalog: one entry per record, from its TimeKey to its
// record index (from 0), in ascending key order, records with equal keys in their order in
// the file. The entries lie in one array, 16 bytes each: a walk reads them straight
// through, a lookup is a binary search, and a task that drops records keeps the rest in
// one compaction.

#include "catalogrecord.h"

#include <cstddef>
#include <vector>

class TimeIndex
{
public:
    struct Entry {
        TimeKey key;
        int record;
        bool operator==(const Entry &other) const
        {
            return key == other.key && record == other.record;
        }
    };
    using const_iterator = std::vector<Entry>::const_iterator;

    // The entries at positions first to last, not including last.
    struct Range {
        std::size_t first = 0;
        std::size_t last = 0;
        std::size_t size() const { return last > first ? last - first : 0; }
    };

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    const Entry &operator[](std::size_t position) const { return entries[position]; }
    const Entry &front() const { return entries.front(); }
    const Entry &back() const { return entries.back(); }
    Range all() const { return {0, entries.size()}; }
    bool operator==(const TimeIndex &other) const { return entries == other.entries; }

    // Empties the index and gives its memory back.
    void clear();

    // Building: room for count entries in all; entries appended at the end as they come;
    // then orderAppended with the size the index had before them. Entries that come in file
    // order, or already in key order, end up as inserting each in turn after its equal keys
    // would put them.
    void reserve(std::size_t count) { entries.reserve(count); }
    void append(TimeKey key, int record) { entries.push_back({key, record}); }
    void orderAppended(std::size_t from);

    // One entry put in its place, after the entries with an equal key.
    void insert(TimeKey key, int record);

    // The position of the first entry whose key is not below key; size() when there is none.
    std::size_t lowerBound(TimeKey key) const;

    // Keeps the entries of range, and only those.
    void keep(Range range);
    // Keeps the entries for which keep(entry) is true, in their order. keep is asked once for
    // each entry, in index order.
    template <class Keep>
    void keepIf(Keep keep);

private:
    std::vector<Entry> entries;
};

static_assert(sizeof(TimeIndex::Entry) == 16, "a time index entry takes 16 bytes");

template <class Keep>
void TimeIndex::keepIf(Keep keep)
{
    auto kept = entries.begin();
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        if (keep(*entry))
            *kept++ = *entry;
    }
    entries.erase(kept, entries.end());
}
