#pragma once
// How the magnitude criteria reduce the values of the magnitudes on a priority list to one
// value: the first given magnitude, the greatest, the least, or a mean. `value(k)` gives
// the value for magnitude index k: a float, or a long double, which a reduction keeps in
// single precision between entries. Inline templates, so a criterion run once per record
// or pair calls no function per magnitude. Every reduction but firstGiven expects a list
// that is not empty.

#include <cmath>
#include <functional>
#include <vector>

namespace PriorityReduction {

// The first entry k for which given(k) holds, or -1 when there is none.
template <class Given>
inline int firstGiven(const std::vector<int> &priority, Given given)
{
    for (int k : priority) {
        if (given(k))
            return k;
    }
    return -1;
}

// The first entry that either of two records gives (magnitude vectors indexed by
// magnitude index; a magnitude of size tolerance or more is given), or -1.
inline int firstGivenByEither(const std::vector<int> &priority, const float *first,
                              const float *second, float tolerance)
{
    return firstGiven(priority, [=](int k) {
        return std::fabs(first[k]) >= tolerance || std::fabs(second[k]) >= tolerance;
    });
}

// The value that no later value beats by `better` (std::greater for the greatest, std::less
// for the least), from the first entry on; on equality the earlier one stays.
template <class Value, class Better>
inline float extreme(const std::vector<int> &priority, Value value, Better better)
{
    auto entry = priority.begin();
    float kept = float(value(*entry));
    for (++entry; entry != priority.end(); ++entry) {
        const auto v = value(*entry);
        if (better(v, kept))
            kept = float(v);
    }
    return kept;
}

template <class Value>
inline float maximum(const std::vector<int> &priority, Value value)
{
    return extreme(priority, value, std::greater<>());
}

template <class Value>
inline float minimum(const std::vector<int> &priority, Value value)
{
    return extreme(priority, value, std::less<>());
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
