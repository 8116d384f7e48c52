#pragma once
// Decimal numbers held exactly, for the magnitude conversion, which stores its results
// rounded to hundredths: a result exactly half a hundredth from two neighbours must round
// away from zero, and a binary float puts it on either side. A number is a whole count of
// units of 1e-12 in a 128-bit integer, so sums and products of the typed coefficients and
// the stored hundredths are exact.

#include <QString>
#include <QtGlobal>

namespace ExactDecimal {

using Exact = __int128;

// Decimals held, and units in one.
constexpr int decimals = 12;
constexpr Exact unit = Exact(1000000) * 1000000;

// A parameter text in units: the texts that read as numbers, and those that read as 0, are
// those of ParameterNumber; a decimal text ("0.85", "-2.00", "8.5e-1") gives its exact
// value, with more than 12 decimals rounded to the nearest unit, halves away from zero. A
// size of a billion or more stops at a billion.
Exact read(const QString &text);

// The whole number nearest to the mean of `count` values (above 0) whose sum in units is
// `sum`, halves away from zero: the conversion's rounding, once per output and record.
Exact roundedMean(Exact sum, int count);

} // namespace ExactDecimal
