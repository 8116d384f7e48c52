#include "intervalrule.h"

#include "dictionary.h"

#include <cmath>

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
constexpr qint64 perOne = powersOfTen[9];
constexpr float largestValue = 1e9f;
constexpr qint64 largestBillionths = perOne * perOne;

} // namespace

IntervalRule::Billionths IntervalRule::billionths(qint64 units, qint64 scale)
{
    return units * (perOne / scale);
}

IntervalRule::Billionths IntervalRule::billionths(float value)
{
    if (!(std::fabs(value) < largestValue))
        return value < 0 ? -largestBillionths : largestBillionths;
    // A decimal of at most eight places lies far enough from every midpoint between two
    // floats that it reaches the float through the double nearest it exactly as it would
    // directly: the test of each number of places is exact.
    for (int places = 0; places <= 8; ++places) {
        const double power = double(powersOfTen[places]);
        const double units = std::nearbyint(double(value) * power);
        if (float(units / power) == value)
            return qint64(units) * powersOfTen[9 - places];
    }
    return std::llround(double(value) * double(perOne));
}

IntervalRule::IntervalRule(float lowerLimit, float upperLimit, int count, Top top)
    : count(count), top(top), lower(billionths(lowerLimit)), upper(billionths(upperLimit)),
      range(upper - lower), topTolerance(billionths(valueEpsilon())),
      lowerValue(double(lowerLimit)), upperValue(double(upperLimit))
{
    exact = std::fabs(lowerLimit) < largestValue && std::fabs(upperLimit) < largestValue
        && lower < upper;
}

int IntervalRule::scaledIndex(Billionths offset) const
{
    // Two whole numbers below 2^52: the floor of the double quotient is the exact floor.
    constexpr qint64 exactDouble = qint64(1) << 52;
    Billionths scaled = 0;
    if (!__builtin_mul_overflow(offset, qint64(count), &scaled) && scaled < exactDouble
        && range < exactDouble)
        return int(double(scaled) / double(range));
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
