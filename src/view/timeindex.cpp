#include "timeindex.h"

#include <algorithm>

namespace {

bool keyLess(const TimeIndex::Entry &a, const TimeIndex::Entry &b) { return a.key < b.key; }

// Entries of one file come with ascending record numbers, so among equal keys this is the
// order they came in, and a sort by it needs no room beside the entries.
bool keyThenRecordLess(const TimeIndex::Entry &a, const TimeIndex::Entry &b)
{
    return a.key < b.key || (!(b.key < a.key) && a.record < b.record);
}

} // namespace

void TimeIndex::clear()
{
    std::vector<Entry>().swap(entries);
}

void TimeIndex::orderAppended(std::size_t from)
{
    from = std::min(from, entries.size());
    const auto appended = entries.begin() + std::ptrdiff_t(from);
    if (!std::is_sorted(appended, entries.end(), keyLess))
        std::sort(appended, entries.end(), keyThenRecordLess);
    // The entries held before go first among equal keys: the merge keeps that order.
    if (from > 0 && appended != entries.end() && keyLess(*appended, *(appended - 1)))
        std::inplace_merge(entries.begin(), appended, entries.end(), keyLess);
}

void TimeIndex::insert(TimeKey key, int record)
{
    const auto place = std::upper_bound(entries.begin(), entries.end(), key,
                                        [](TimeKey k, const Entry &entry) { return k < entry.key; });
    entries.insert(place, {key, record});
}

std::size_t TimeIndex::lowerBound(TimeKey key) const
{
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const Entry &entry, TimeKey k) { return entry.key < k; });
    return std::size_t(found - entries.begin());
}

void TimeIndex::keep(Range range)
{
    const std::size_t last = std::min(range.last, entries.size());
    const std::size_t first = std::min(range.first, last);
    entries.erase(entries.begin() + std::ptrdiff_t(last), entries.end());
    entries.erase(entries.begin(), entries.begin() + std::ptrdiff_t(first));
}
