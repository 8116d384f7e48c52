#pragma once
// Conversions of stored fixed-point values to a coarser unit.

#include <QtGlobal>

// value / divisor (divisor > 0) rounded half away from zero: 4512.5 becomes 4513,
// -4512.5 becomes -4513.
constexpr qint64 roundedQuotient(qint64 value, qint64 divisor)
{
    return (value >= 0 ? value + divisor / 2 : value - divisor / 2) / divisor;
}
