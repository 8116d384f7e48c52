#pragma once
// Reading the numbers of fixed columns of a text line, shared by the format loader and the
// line parser. Every function is bounded by the line: columns beyond its end are empty, and
// values beyond 32 bits saturate instead of overflowing.

#include <QtGlobal>

#include <string_view>

namespace FormatField {

// The largest magnitude a field value keeps; larger digit strings saturate here.
constexpr qint64 saturation = 2147483647;

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The width characters from column, fewer at the end of the line, none beyond it.
inline std::string_view slice(std::string_view line, int column, int width)
{
    if (width <= 0 || column < 0 || std::size_t(column) >= line.size())
        return {};
    return line.substr(std::size_t(column), std::size_t(width));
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

inline Number readNumber(std::string_view text)
{
    Number number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        number.negative = text[i] == '-';
        ++i;
    }
    qint64 v = 0;
    for (; i < n && isDigit(text[i]); ++i)
        v = qMin(saturation, v * 10 + (text[i] - '0'));
    number.magnitude = v;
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
