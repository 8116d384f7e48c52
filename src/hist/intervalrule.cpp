#include "intervalrule.h"

#include "dictionary.h"

#include <charconv>
#include <cmath>

namespace {

constexpr qint64 perOne = 1000000000;
constexpr float largestValue = 1e9f;
constexpr qint64 largestBillionths = perOne * perOne;

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

} // namespace

IntervalRule::Billionths IntervalRule::billionths(qint64 units, qint64 scale)
{
    return units * (perOne / scale);
}

IntervalRule::Billionths IntervalRule::billionths(float value)
{
    if (!(std::fabs(value) < largestValue))
        return value < 0 ? -largestBillionths : largestBillionths;
    // The shortest decimal in scientific form, "-d.ddde-XX": at most nine digits.
    char text[32];
    const char *end = std::to_chars(text, text + sizeof text, value,
                                    std::chars_format::scientific).ptr;
    const char *p = text + (value < 0 ? 1 : 0);
    qint64 digits = 0;
    int places = 0;  // digits after the first
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        digits = digits * 10 + (*p - '0');
        ++places;
    }
    --places;
    int exponent = 0;
    if (p < end)
        std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // value = digits * 10^(exponent - places) = digits * 10^shift billionths
    const int shift = exponent - places + 9;
    qint64 result = 0;
    if (shift >= 0) {
        result = digits * powerOfTen(shift);
    } else if (shift > -10) {
        const qint64 divisor = powerOfTen(-shift);
        result = (digits + divisor / 2) / divisor;
    }
    return value < 0 ? -result : result;
}

IntervalRule::IntervalRule(float lowerLimit, float upperLimit, int count, Top top)
    : count(count), top(top), lower(billionths(lowerLimit)), upper(billionths(upperLimit)),
      topTolerance(billionths(valueEpsilon())), lowerValue(double(lowerLimit)),
      upperValue(double(upperLimit))
{
    exact = std::fabs(lowerLimit) < largestValue && std::fabs(upperLimit) < largestValue
        && lower < upper;
}

int IntervalRule::index(Billionths value) const
{
    if (!exact)
        return approximateIndex(value);
    const Billionths offset = value - lower;
    const Billionths range = upper - lower;
    if (offset < 0 || offset >= range)
        return outside(value);
    // floor(offset * count / range), in 64 bits wherever the product fits.
    Billionths scaled = 0;
    if (!__builtin_mul_overflow(offset, qint64(count), &scaled))
        return int(scaled / range);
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
