#include "intervalrule.h"

#include "dictionary.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr qint64 powersOfTen[] = {1,
                                  10,
                                  100,
                                  1000,
                                  10000,
                                  100000,
                                  1000000,
                                  10000000,
                                  100000000,
                                  1000000000};
constexpr float largestValue = 1e9f;
constexpr qint64 largestBillionths = IntervalRule::perOne * IntervalRule::perOne;

// The whole number nearest x (ties to even): a sum with 2^52 keeps no fraction, and from
// 2^52 on every double is whole. No call into the maths library on the hot path.
double nearestWhole(double x)
{
    constexpr double shift = 4503599627370496.0;
    const double size = std::fabs(x);
    if (!(size < shift))
        return x;
    const double whole = (size + shift) - shift;
    return x < 0 ? -whole : whole;
}

// Half the gap between |value|, a finite float, and the next float above it.
double halfGapAbove(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int exponent = int((bits >> 23) & 0xffu);
    // 2^(exponent - 127 - 24), made as a double; subnormals lie as far apart as the
    // smallest normals.
    const quint64 half = quint64(qMax(exponent, 1) - 127 - 24 + 1023) << 52;
    double gap = 0;
    std::memcpy(&gap, &half, sizeof gap);
    return gap;
}

} // namespace

IntervalRule::Billionths IntervalRule::billionths(float value)
{
    if (!(std::fabs(value) < largestValue))
        return value < 0 ? -largestBillionths : largestBillionths;
    // A decimal further from the float than half the wider gap beside it cannot give it
    // back, which rules out most numbers of places before the division that tests them.
    // A decimal of at most eight places lies far enough from every midpoint between two
    // floats that it reaches the float through the double nearest it exactly as it would
    // directly: that test is exact.
    const double halfGap = halfGapAbove(value);
    for (int places = 0; places <= 8; ++places) {
        const double power = double(powersOfTen[places]);
        const double scaled = double(value) * power;
        const double units = nearestWhole(scaled);
        if (std::fabs(scaled - units) <= 1.001 * halfGap * power
            && float(units / power) == value)
            return qint64(units) * powersOfTen[9 - places];
    }
    return qint64(nearestWhole(double(value) * double(perOne)));
}

IntervalRule::IntervalRule(float lowerLimit, float upperLimit, int count, Top top)
    : count(count), top(top), lower(billionths(lowerLimit)), upper(billionths(upperLimit)),
      range(upper - lower), topTolerance(billionths(valueEpsilon())),
      lowerValue(double(lowerLimit)), upperValue(double(upperLimit))
{
    exact = std::fabs(lowerLimit) < largestValue && std::fabs(upperLimit) < largestValue
        && lower < upper;
    if (!exact) {
        // No shortcut: every float value takes the way of the exact rule.
        intervalsPerOne = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // The shortcut's error, with u = 2^-53 the rounding unit of a double and q the exact
    // quotient (value - lower) * count / range, which lies below count + 1 wherever the
    // shortcut's result is taken.
    //
    // A value of whole billionths: offset = value - lower is exact in 64 bits and below
    // 2^61. double(offset), count / double(range) (two roundings) and their product each
    // add at most u relative, so the computed quotient lies within 5u * q < 5u * (count + 1)
    // of q. The fraction q - floor(q) of a double below 2^31 is exact. A fraction farther
    // than that from 0 and from 1 leaves floor(q) as computed; 16u * (count + 1) holds it.
    constexpr double u = 0x1p-53;
    const double intervals = double(count);
    intervalsPerBillionth = intervals / double(range);
    wholeMargin = 16 * u * (intervals + 1);
    //
    // A float value: its decimal lies within a value error e of the float: half the gap to
    // the next float (the shortest decimal rounds back to the float) or half a billionth
    // (the float rounded to nine places), plus the roundings inside billionths(). The lower
    // limit in ones carries 2u relative (to a double, then divided). The range in ones and
    // count over it carry 3u, the subtraction and the product 2u more: 5u relative of q.
    // So the computed quotient lies within
    //   (count / range in ones) * (e + 2u * |lower in ones|) + 5u * |q|
    // of q. The shortcut decides on quotients up to `reach` (the intervals, the top
    // tolerance and one more) in size; twice the bound there is the margin. The values it
    // decides on lie within the limits' size plus the range, the tolerance and one, so the
    // gap of the largest of them, doubled to reach over a power of two, bounds e. Outside
    // that reach the computed quotient, monotonic in the value like q, is past the margin
    // on the same side as q.
    const double lowerOnes = double(lower) / double(perOne);
    const double rangeOnes = double(range) / double(perOne);
    const double toleranceOnes = double(topTolerance) / double(perOne);
    const double upperOnes = double(upper) / double(perOne);
    const double largest
        = std::fmax(std::fabs(lowerOnes), std::fabs(upperOnes)) + rangeOnes + toleranceOnes + 1.0;
    const double valueError = 2.0 * halfGapAbove(float(largest)) + 2e-9 + 8 * u * largest;
    lowerValueOnes = lowerOnes;
    intervalsPerOne = intervals / rangeOnes;
    const double reach = intervals + intervalsPerOne * toleranceOnes + 1.0;
    floatMargin = 2.0 * (intervalsPerOne * (valueError + 2 * u * std::fabs(lowerOnes)) + 5 * u * reach);
    // A float value whose computed quotient lies beyond this lies above the top and, for a
    // closed top, beyond its tolerance too.
    beyondTop = intervals + intervalsPerOne * toleranceOnes + floatMargin;
}

int IntervalRule::exactIndex(Billionths value) const
{
    if (!exact)
        return approximateIndex(value);
    const Billionths offset = value - lower;
    return offset >= 0 && offset < range ? exactScaledIndex(offset) : outside(value);
}

int IntervalRule::rank(Billionths value) const
{
    const Billionths offset = value - lower;
    if (offset < 0)
        return -1;
    if (offset < range)
        return exactScaledIndex(offset);
    return outside(value) < 0 ? count : count - 1;
}

int IntervalRule::exactScaledIndex(Billionths offset) const
{
    // Two whole numbers below 2^52: the floor of their double quotient is exact.
    constexpr qint64 exactDouble = qint64(1) << 52;
    Billionths scaled = 0;
    if (!__builtin_mul_overflow(offset, qint64(count), &scaled) && scaled < exactDouble
        && range < exactDouble)
        return int(double(scaled) / double(range));
    return wideIndex(offset);
}

int IntervalRule::wideIndex(Billionths offset) const
{
    return int(static_cast<__int128>(offset) * count / range);
}

int IntervalRule::outside(Billionths value) const
{
    return top == ClosedTop && value >= upper && value - upper < topTolerance ? count - 1 : -1;
}

int IntervalRule::approximateIndex(Billionths value) const
{
    const double quotient = std::floor((double(value) / double(perOne) - lowerValue)
                                       / (upperValue - lowerValue) * count);
    return quotient >= 0 && quotient < count ? int(quotient) : outside(value);
}
