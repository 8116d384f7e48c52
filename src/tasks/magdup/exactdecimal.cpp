#include "exactdecimal.h"

#include "parameternumber.h"

#include <QByteArray>

#include <cctype>
#include <cmath>
#include <limits>

using ExactDecimal::Exact;

namespace {

// The largest size read gives: a billion.
constexpr double largestNumber = 1e9;
constexpr Exact largestUnits = ExactDecimal::unit * 1000000000;

// The digits of a plain decimal text ([sign] digits [. digits] [e [sign] digits]) and the
// power of ten that scales them to units; false for any other text.
bool decimalParts(const QByteArray &text, bool &negative, QByteArray &digits, qint64 &scale)
{
    int i = 0;
    const int n = text.size();
    negative = i < n && text[i] == '-';
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    qint64 fraction = 0;
    bool point = false;
    for (; i < n && (std::isdigit(uchar(text[i])) || (text[i] == '.' && !point)); ++i) {
        if (text[i] == '.') {
            point = true;
        } else {
            digits += text[i];
            fraction += point ? 1 : 0;
        }
    }
    if (digits.isEmpty())
        return false;
    qint64 exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negativeExponent = i < n && text[i] == '-';
        if (i < n && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == n || !std::isdigit(uchar(text[i])))
            return false;
        // An exponent beyond a thousand scales past every limit here alike.
        for (; i < n && std::isdigit(uchar(text[i])); ++i)
            exponent = qMin<qint64>(exponent * 10 + (text[i] - '0'), 1000);
        if (negativeExponent)
            exponent = -exponent;
    }
    scale = exponent - fraction + ExactDecimal::decimals;
    return i == n;
}

// digits times 10^scale, rounded to a whole number halves away from zero; false past the
// largest size.
bool scaledDigits(const QByteArray &digits, qint64 scale, Exact &value)
{
    // The digits before the rounding place; the one after it decides the rounding.
    const qint64 whole = digits.size() + scale;
    value = 0;
    for (qint64 i = 0; i < whole; ++i) {
        if (value > largestUnits)
            return false;
        value = value * 10 + (i < digits.size() ? digits[int(i)] - '0' : 0);
    }
    if (whole >= 0 && whole < digits.size() && digits[int(whole)] >= '5')
        ++value;
    return value <= largestUnits;
}

} // namespace

Exact ExactDecimal::read(const QString &text)
{
    // Which texts are numbers, and their sizes, as every task reads them.
    const double number = ParameterNumber::readDouble(text);
    if (number == 0.0)
        return 0;
    if (std::fabs(number) >= largestNumber)
        return number < 0 ? -largestUnits : largestUnits;
    bool negative = false;
    QByteArray digits;
    qint64 scale = 0;
    Exact value = 0;
    if (decimalParts(text.trimmed().toLatin1(), negative, digits, scale)
        && scaledDigits(digits, scale, value))
        return negative ? -value : value;
    // A number in a form of its own: its nearest double is as near as it gets.
    return Exact(std::llround(number * 1e9)) * 1000000000;
}

Exact ExactDecimal::roundedMean(Exact sum, int count)
{
    // floor(size / (count * unit) + 1/2) = floor(doubled / (2 * unit) / count). Where the
    // doubled size fits 64 bits, as it does for every value short of ten million, the
    // constant divisor costs no division, and a single value none at all.
    const Exact size = sum < 0 ? -sum : sum;
    const Exact doubled = 2 * size + Exact(count) * unit;
    Exact rounded = 0;
    if (doubled <= Exact(std::numeric_limits<quint64>::max())) {
        const quint64 halves = quint64(doubled) / quint64(2 * unit);
        rounded = count == 1 ? halves : halves / quint64(count);
    } else {
        rounded = doubled / (2 * Exact(count) * unit);
    }
    return sum < 0 ? -rounded : rounded;
}
