#include "intervalrule.h"

#include "dictionary.h"

#include <cmath>
#include <cstring>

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
