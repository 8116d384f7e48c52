#include "parameternumber.h"

#include <QtGlobal>

#include <cmath>
#include <limits>

float ParameterNumber::read(const QString &text)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return 0.0f;
    const double largest = double(std::numeric_limits<float>::max());
    return float(qBound(-largest, number, largest));
}
