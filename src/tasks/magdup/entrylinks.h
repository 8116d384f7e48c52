#pragma once
// The order of a time index held in flat arrays: positions 0 to n - 1 linked in index
// order, so that a walk can take an entry out in constant time and go on from any
// position. end() stands after the last entry and is its own successor.

#include <QtGlobal>

#include <vector>

class EntryLinks
{
public:
    void reset(std::size_t count)
    {
        next.resize(count);
        previous.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            next[i] = qint32(i + 1);
            previous[i] = qint32(i) - 1;
        }
        head = 0;
        live = int(count);
    }

    int end() const { return int(next.size()); }
    int first() const { return head; }
    int after(int entry) const { return entry == end() ? entry : next[std::size_t(entry)]; }
    // The entries still linked.
    int size() const { return live; }

    // Takes an entry out; positions on other entries stay valid.
    void erase(int entry)
    {
        const std::size_t e = std::size_t(entry);
        if (previous[e] >= 0)
            next[std::size_t(previous[e])] = next[e];
        else
            head = next[e];
        if (next[e] != end())
            previous[std::size_t(next[e])] = previous[e];
        --live;
    }

private:
    std::vector<qint32> next;
    std::vector<qint32> previous;  // -1 before the first
    int head = 0;
    int live = 0;
};
