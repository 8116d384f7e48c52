/*
 * Turns texts into finite numbers; the float reader clamps in double before narrowing, as
 * converting an out-of-range double to float is undefined in C++.
 */
#include "parameternumber.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

double ParameterNumber::readDouble(const QString &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0.0;
}

float ParameterNumber::read(const QString &text)
{
    const double largest = double(std::numeric_limits<float>::max());
    return float(qBound(-largest, readDouble(text), largest));
}
