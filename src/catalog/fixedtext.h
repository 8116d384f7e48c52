#pragma once
// Fixed-width number text written straight into a character buffer, byte-identical to
// printf's "%*d" and to "%*.*f" of a fixed-point value printed with all its decimals.
// Record text is produced from the stored integers this way instead of per-field printf.

#include <QtGlobal>

namespace FixedText {

// Writes v right-aligned in width columns (wider when needed); returns the end.
char *putInt(char *p, qint64 v, int width);

// Writes stored / 10^decimals with exactly `decimals` decimals (a leading "0." below one,
// a '-' for negative values), right-aligned in width columns; returns the end.
char *putScaled(char *p, qint64 stored, int decimals, int width);

// Writes stored / 10^decimals as printf's "%g" writes it (6 significant digits, no
// trailing zeros or point) when |stored| < 10^6, where the value's decimal text is
// exact; returns nullptr, writing nothing, for larger values.
char *putShortest(char *p, qint64 stored, int decimals);

// Writes `count` copies of c; returns the end.
char *putFill(char *p, char c, int count);

// Writes the characters of a NUL-terminated text; returns the end.
char *putText(char *p, const char *text);

} // namespace FixedText
