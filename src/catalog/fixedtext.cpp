/*
 * Writes numbers and text into a caller's buffer, each put function returning the position after
 * its last character so that calls can be chained. Digits are gathered in reverse and copied
 * backwards after the padding and the sign. Nothing here ends the text with a NUL or checks the
 * buffer's room.
 */
#include "fixedtext.h"

namespace FixedText {

namespace {

// Digits of |v| in reverse order; returns how many.
int reverseDigits(quint64 v, char *digits)
{
    // The loop body runs at least once, so 0 gives the digit '0'.
    int n = 0;
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return n;
}

quint64 magnitude(qint64 v)
{
    // Negating as unsigned also covers the smallest qint64, whose magnitude does not fit a qint64.
    return v < 0 ? quint64(0) - quint64(v) : quint64(v);
}

} // namespace

char *putFill(char *p, char c, int count)
{
    for (int i = 0; i < count; ++i)
        *p++ = c;
    return p;
}

char *putText(char *p, const char *text)
{
    while (*text)
        *p++ = *text++;
    return p;
}

char *putInt(char *p, qint64 v, int width)
{
    char digits[24];
    const int n = reverseDigits(magnitude(v), digits);
    const int len = n + (v < 0 ? 1 : 0);
    p = putFill(p, ' ', width - len);
    if (v < 0)
        *p++ = '-';
    for (int i = n - 1; i >= 0; --i)
        *p++ = digits[i];
    return p;
}

char *putScaled(char *p, qint64 stored, int decimals, int width)
{
    char digits[24];
    // For -5 with 2 decimals the single digit is filled up to three, which gives "-0.05".
    int n = reverseDigits(magnitude(stored), digits);
    // At least one digit before the point.
    while (n < decimals + 1)
        digits[n++] = '0';
    const int len = n + (decimals > 0 ? 1 : 0) + (stored < 0 ? 1 : 0);
    p = putFill(p, ' ', width - len);
    if (stored < 0)
        *p++ = '-';
    for (int i = n - 1; i >= 0; --i) {
        *p++ = digits[i];
        if (i == decimals && decimals > 0)
            *p++ = '.';
    }
    return p;
}

char *putShortest(char *p, qint64 stored, int decimals)
{
    if (magnitude(stored) >= 1000000u)
        return nullptr;
    // Drop the trailing zero decimals, then write what is left.
    while (decimals > 0 && stored % 10 == 0) {
        stored /= 10;
        --decimals;
    }
    // 1250 with 2 decimals arrives here as 125 with 1 and becomes "12.5".
    return putScaled(p, stored, decimals, 0);
}

} // namespace FixedText
