#pragma once
// Which interval of a histogram axis holds a value: the one rule of every histogram, on
// the X and Y axes and on the "by List" items alike. An axis of n equal intervals between
// its limits has the edges lower + k*(upper - lower)/n; interval k holds the values from
// edge k up to edge k + 1, that edge excluded. The test is exact on the decimals a user
// reads: a limit is the decimal typed, a record's value the decimal it stores, so a value
// on an edge counts in the interval above it whatever the binary rounding of the value,
// the limits or the interval width.
//
// The binning asks this for every record, so the interval comes from one multiplication
// in double precision wherever that lands clear of every edge; only a value within the
// rounding error of an edge is placed by the exact decimals (bounds below and in the
// source).

#include <QtGlobal>

class IntervalRule
{
public:
    // A decimal as a whole number of billionths (units of 10^-9): exact for every value of
    // a record and for every limit a float holds below 10^9 in size.
    using Billionths = qint64;
    static constexpr qint64 perOne = 1000000000;  // billionths in one

    // The decimal a fixed-point field stands for: units of 1/scale, scale a power of ten
    // from 1 to 10^9 (the record's 1/1000 degree, 1/10 km, 1/100 magnitude).
    static constexpr Billionths billionths(qint64 units, qint64 scale)
    {
        return units * (perOne / scale);
    }
    // The decimal a float reads as: the one with the fewest decimal places that gives the
    // float back, which is the number typed or stored for every number of up to six
    // digits; the float rounded to nine places when none of up to eight places does, and
    // held at +-10^9 beyond that size.
    static Billionths billionths(float value);

    enum Top {
        OpenTop,    // a value at the upper limit is outside
        ClosedTop,  // a value at the upper limit, within the dictionary's value tolerance,
                    // counts in the last interval
    };

    // lower < upper and count >= 1.
    IntervalRule(float lower, float upper, int count, Top top);

    // The interval that holds value: floor((value - lower) * count / (upper - lower)), taken
    // exactly, when that lies in 0 .. count - 1; otherwise -1, or count - 1 for a value at
    // the upper limit of a closed top.
    int index(Billionths value) const
    {
        if (!exact)
            return approximateIndex(value);
        const Billionths offset = value - lower;
        return offset >= 0 && offset < range ? scaledIndex(offset) : outside(value);
    }
    // The same for the decimal a float reads as (billionths(value)), which is only worked
    // out for a value near an edge.
    int index(float value) const
    {
        const double q = intervalsFromLower(value);
        if (q >= 0 && q < count) {
            const int k = int(q);
            if (clearOfEdges(q - k, floatMargin))
                return k;
        } else if (q < -floatMargin || q > beyondTop) {
            return -1;
        }
        return index(billionths(value));
    }
    // Whether some interval holds the value: index(value) >= 0.
    bool contains(Billionths value) const
    {
        if (!exact)
            return approximateIndex(value) >= 0;
        const Billionths offset = value - lower;
        return (offset >= 0 && offset < range) || outside(value) >= 0;
    }

    // index(value) taken on the exact decimals alone: what the shortcut must agree with.
    int exactIndex(Billionths value) const;

    // Where a value lies against the axis: -1 below the lower limit, the interval that
    // holds it, or count above the top (beyond its tolerance for a closed top). The rank
    // never falls as the value grows, so every value between two values of one rank has
    // that rank, and index() is the rank inside 0 .. count - 1 and -1 outside. Only for
    // limits of exact decimals (ranked()).
    int rank(Billionths value) const;
    bool ranked() const { return exact; }
    int intervals() const { return count; }

private:
    // floor(offset * count / range) for 0 <= offset < range.
    int scaledIndex(Billionths offset) const
    {
        const double q = double(offset) * intervalsPerBillionth;
        const int k = int(q);
        const double fraction = q - k;
        if (clearOfEdges(fraction, wholeMargin))
            return k;
        // The exact quotient lies within twice the margin (below a half) of the edge q is
        // near: on the edge or above it, or below it.
        const int edge = fraction < 0.5 ? k : k + 1;
        return __int128(offset) * count >= __int128(edge) * range ? edge : edge - 1;
    }
    // A fraction of an interval farther than margin from both of its edges.
    static bool clearOfEdges(double fraction, double margin)
    {
        return fraction > margin && fraction < 1.0 - margin;
    }
    // (value - lower) * count / (upper - lower) in double precision, for a float value; NaN
    // where the limits leave no shortcut, which every test above lets through to the
    // exact rule.
    double intervalsFromLower(float value) const
    {
        return (double(value) - lowerValueOnes) * intervalsPerOne;
    }
    int exactScaledIndex(Billionths offset) const;
    int wideIndex(Billionths offset) const;
    int outside(Billionths value) const;
    int approximateIndex(Billionths value) const;

    int count;
    Top top;
    Billionths lower;
    Billionths upper;
    Billionths range;
    Billionths topTolerance;
    // Limits no catalog value comes near (beyond 10^9, or closer together than a billionth)
    // are binned with the quotient of doubles instead.
    bool exact = false;
    double lowerValue;
    double upperValue;
    // The shortcut: intervals per billionth of the value and per one of a float value, the
    // lower limit in ones, and how far from an edge its result must lie to be sure (in
    // intervals, for a value of whole billionths and for a float value); beyond beyondTop a
    // float value lies above the top and its tolerance.
    double intervalsPerBillionth = 0;
    double intervalsPerOne = 0;
    double lowerValueOnes = 0;
    double wholeMargin = 1;
    double floatMargin = 1;
    double beyondTop = 0;
};
