#pragma once
// Decimal numbers held exactly, for the magnitude conversion, which stores its results
// rounded to hundredths: a result exactly half a hundredth from two neighbours must round
// away from zero, and a binary float puts it on either side. A number is a whole count of
// units of 1e-18 in a 128-bit integer, so sums and products of the typed coefficients and
// the stored hundredths are exact.

#include <QString>
#include <QtGlobal>

namespace ExactDecimal {

using Exact = __int128;

// Decimals held, and units in one.
constexpr int decimals = 18;
constexpr Exact unit = Exact(1000000000) * 1000000000;

// A parameter text in units: the texts that read as numbers, and those that read as 0, are
// those of ParameterNumber; a decimal text ("0.85", "-2.00", "8.5e-1") gives its exact
// value, with more than 18 decimals rounded to the nearest unit, halves away from zero. A
// size of a billion or more stops at a billion.
Exact read(const QString &text);

// The whole number nearest to numerator / denominator (denominator above 0), halves away
// from zero.
Exact roundedQuotient(Exact numerator, Exact denominator);

} // namespace ExactDecimal
