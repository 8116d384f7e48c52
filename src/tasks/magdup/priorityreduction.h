#pragma once
// How the magnitude criteria reduce the values of the entries of a priority list to one
// value: the first given entry, the greatest, the least, or a mean. Entries are counted by
// their position i (0 to count - 1); `given(i)` says whether an entry takes part and
// `value(i)` gives its value, which a reduction keeps in the type of its result between
// entries (single precision for the criteria, exact for the conversion). Inline templates,
// so a criterion run once per record or pair calls no function per magnitude.
//
// The forms over a list of magnitude indices at the end (every entry taking part, value
// by magnitude index) serve the removal criteria, which compare the magnitudes themselves.

#include <cmath>
#include <functional>
#include <vector>

namespace PriorityReduction {

// The position of the first entry for which given(i) holds, or -1 when there is none.
template <class Given>
inline int firstGiven(int count, Given given)
{
    for (int i = 0; i < count; ++i) {
        if (given(i))
            return i;
    }
    return -1;
}

// The value of the given entries that no later one beats by `better` (std::greater for
// the greatest, std::less for the least); on equality the earlier one stays. False, and
// `kept` unchanged, when no entry is given.
template <class Given, class Value, class Better, class Kept>
inline bool extremeOfGiven(int count, Given given, Value value, Better better, Kept &kept)
{
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (!given(i))
            continue;
        const auto v = value(i);
        if (!found || better(v, kept))
            kept = Kept(v);
        found = true;
    }
    return found;
}

// Adds the values of the given entries to `sum`, held in its own type between entries;
// the number of entries added.
template <class Given, class Value, class Sum>
inline int sumOfGiven(int count, Given given, Value value, Sum &sum)
{
    int counted = 0;
    for (int i = 0; i < count; ++i) {
        if (!given(i))
            continue;
        sum = Sum(sum + value(i));
        ++counted;
    }
    return counted;
}

// The four reductions as function objects, for a criterion that runs the one its
// combination names through a single template of its own: the value of the first given
// entry, the greatest, the least, and the mean. Each returns false, and leaves `kept`
// unchanged, when no entry is given.
struct First {
    template <class Given, class Value, class Kept>
    bool operator()(int count, Given given, Value value, Kept &kept) const
    {
        const int i = firstGiven(count, given);
        if (i < 0)
            return false;
        kept = Kept(value(i));
        return true;
    }
};

struct Maximum {
    template <class Given, class Value, class Kept>
    bool operator()(int count, Given given, Value value, Kept &kept) const
    {
        return extremeOfGiven(count, given, value, std::greater<>(), kept);
    }
};

struct Minimum {
    template <class Given, class Value, class Kept>
    bool operator()(int count, Given given, Value value, Kept &kept) const
    {
        return extremeOfGiven(count, given, value, std::less<>(), kept);
    }
};

// Each given entry counted whatever its value; the running sum is held in single
// precision.
struct Mean {
    template <class Given, class Value>
    bool operator()(int count, Given given, Value value, float &mean) const
    {
        float sum = 0.0f;
        const int counted = sumOfGiven(count, given, value, sum);
        if (counted == 0)
            return false;
        mean = sum / float(counted);
        return true;
    }
};

// ---- Over a list of magnitude indices, every entry taking part --------------------------

// The first entry that either of two records gives (magnitude vectors indexed by
// magnitude index; a magnitude of size tolerance or more is given), or -1.
inline int firstGivenByEither(const std::vector<int> &priority, const float *first,
                              const float *second, float tolerance)
{
    const int i = firstGiven(int(priority.size()), [&](int entry) {
        const int k = priority[std::size_t(entry)];
        return std::fabs(first[k]) >= tolerance || std::fabs(second[k]) >= tolerance;
    });
    return i < 0 ? -1 : priority[std::size_t(i)];
}

// The greatest or least value over every entry of a list that is not empty.
template <class Value>
inline float maximum(const std::vector<int> &priority, Value value)
{
    float kept = 0.0f;
    Maximum()(int(priority.size()), [](int) { return true; },
              [&](int i) { return value(priority[std::size_t(i)]); }, kept);
    return kept;
}

template <class Value>
inline float minimum(const std::vector<int> &priority, Value value)
{
    float kept = 0.0f;
    Minimum()(int(priority.size()), [](int) { return true; },
              [&](int i) { return value(priority[std::size_t(i)]); }, kept);
    return kept;
}

struct Sum {
    float sum = 0.0f;  // of every value
    int given = 0;     // of the values larger in size than the tolerance
};

template <class Value>
inline Sum sum(const std::vector<int> &priority, Value value, float tolerance)
{
    Sum s;
    for (int k : priority) {
        const auto v = value(k);
        s.sum = float(s.sum + v);
        if (std::fabs(v) > tolerance)
            ++s.given;
    }
    return s;
}

// The mean over the values larger in size than the tolerance: values near 0 (magnitudes
// not given) are summed but not counted. The sum itself when none is counted.
inline float givenMean(const Sum &s)
{
    return s.given > 0 ? s.sum / float(s.given) : s.sum;
}

} // namespace PriorityReduction
