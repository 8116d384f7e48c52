#pragma once
// The order of a time index held in flat arrays: positions 0 to n - 1 linked in index
// order, so that a walk can take an entry out in constant time and go on from any
// position. end() stands after the last entry and is its own successor. One link per
// entry: an entry is taken out through the entry still linked before it, which the walk
// knows whenever it takes one out.

#include <QtGlobal>

#include <vector>

class EntryLinks
{
public:
    // Stands before the first entry.
    static constexpr int none = -1;

    void reset(std::size_t count)
    {
        next.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            next[i] = qint32(i + 1);
        head = 0;
        live = int(count);
    }

    int end() const { return int(next.size()); }
    int first() const { return head; }
    int after(int entry) const { return entry == end() ? entry : next[std::size_t(entry)]; }
    // The entries still linked.
    int size() const { return live; }

    // Takes an entry out; `before` is the entry linked before it, or none for the first.
    // Positions on other entries stay valid.
    void erase(int entry, int before)
    {
        const qint32 following = next[std::size_t(entry)];
        if (before == none)
            head = following;
        else
            next[std::size_t(before)] = following;
        --live;
    }

private:
    std::vector<qint32> next;
    int head = 0;
    int live = 0;
};
