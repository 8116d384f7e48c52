#pragma once
// Reading the numbers of fixed columns of a text line, shared by the format loader and the
// line parser. Every function is bounded by the line: columns beyond its end are empty, and
// values beyond 32 bits saturate instead of overflowing.

#include <QtGlobal>

#include <string_view>

namespace FormatField {

// The largest magnitude a field value keeps; larger digit strings saturate here.
constexpr qint64 saturation = 2147483647;

// A blank, or one of '\t', '\n', '\v', '\f' and '\r', which follow each other.
inline bool isBlank(char c)
{
    return c == ' ' || unsigned(c - '\t') <= unsigned('\r' - '\t');
}

inline bool isDigit(char c)
{
    return unsigned(c - '0') <= 9u;
}

// The width characters from column, fewer at the end of the line, none beyond it.
inline std::string_view slice(std::string_view line, int column, int width)
{
    if (width <= 0 || column < 0 || std::size_t(column) >= line.size())
        return {};
    const std::size_t rest = line.size() - std::size_t(column);
    return {line.data() + column, std::size_t(width) < rest ? std::size_t(width) : rest};
}

// A line piece without the line end that ends it.
inline std::string_view withoutLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    return line;
}

// The character at column, or NUL beyond the line.
inline char at(std::string_view line, int column)
{
    return column >= 0 && std::size_t(column) < line.size() ? line[std::size_t(column)] : '\0';
}

// A field read as an integer: blanks, an optional sign, then digits up to the first other
// character. `negative` tells whether the text carried a '-', also when no digit follows.
struct Number {
    qint64 magnitude = 0;
    bool negative = false;

    qint64 value() const { return negative ? -magnitude : magnitude; }
};

// The value of a run of digits of any length, saturating.
inline qint64 saturatedDigits(const char *p, const char *end)
{
    qint64 v = 0;
    for (; p != end; ++p)
        v = qMin(saturation, v * 10 + (*p - '0'));
    return v;
}

inline Number readNumber(std::string_view text)
{
    Number number;
    const char *p = text.data();
    const char *const end = p + text.size();
    // Catalog columns are padded with plain blanks; the other blanks and the sign are
    // looked for only where a number does not start with its digits.
    while (p != end && *p == ' ')
        ++p;
    const char *digits = p;
    quint64 v = 0;
    if (p != end) {
        const unsigned first = unsigned(*p) - '0';
        if (first <= 9) {
            v = first;
            ++p;
        } else {
            while (p != end && isBlank(*p))
                ++p;
            if (p != end && (*p == '-' || *p == '+')) {
                number.negative = *p == '-';
                ++p;
            }
            digits = p;
        }
    }
    // Up to eighteen digits cannot overflow, so they are read without a test and the value
    // saturates once; a longer run (leading zeros, or a value far beyond saturation) is
    // read again, saturating digit by digit.
    for (unsigned d; p != end && (d = unsigned(*p) - '0') <= 9; ++p)
        v = v * 10 + d;
    if (p - digits > 18)
        v = quint64(saturatedDigits(digits, p));
    number.magnitude = qint64(qMin(v, quint64(saturation)));
    return number;
}

inline bool isAllBlank(std::string_view text)
{
    for (const char c : text) {
        if (!isBlank(c))
            return false;
    }
    return true;
}

// The whole text as one integer, blanks allowed around it: false when the text is empty,
// all blank, holds anything else, or does not fit 32 bits.
inline bool wholeTextInt(std::string_view text, int &value)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    qint64 v = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        v = v * 10 + (c - '0');
        if (v > saturation + (negative ? 1 : 0))
            return false;
    }
    value = int(negative ? -v : v);
    return true;
}

// True when the text holds nothing but blanks and at most one sign: the whole part of a
// number below one written without its zero, such as "-" in "-50" read as "-0.50".
inline bool isSignOnly(std::string_view text)
{
    bool sign = false;
    for (const char c : text) {
        if (c == '-' || c == '+') {
            if (sign)
                return false;
            sign = true;
        } else if (!isBlank(c)) {
            return false;
        }
    }
    return true;
}

} // namespace FormatField
