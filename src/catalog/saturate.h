#pragma once
// Narrowing of computed values into the integer widths of a record: a value beyond a width
// saturates at its limit, where the range checks flag it, instead of wrapping around.

#include <QtGlobal>

#include <cmath>
#include <limits>

inline qint16 saturate16(qint64 v)
{
    return qint16(qBound<qint64>(std::numeric_limits<qint16>::min(), v,
                                 std::numeric_limits<qint16>::max()));
}

// Symmetric around zero, so that negating the result never overflows.
inline qint32 saturate32(qint64 v)
{
    const qint64 limit = std::numeric_limits<qint32>::max();
    return qint32(qBound<qint64>(-limit, v, limit));
}

// A computed real truncated toward zero into int16, saturating beyond the width; a NaN
// gives 0.
inline qint16 truncateSaturate16(double v)
{
    if (std::isnan(v))
        return 0;
    return qint16(qBound<double>(std::numeric_limits<qint16>::min(), v,
                                 std::numeric_limits<qint16>::max()));
}
