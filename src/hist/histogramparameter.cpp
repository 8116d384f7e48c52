/*
 * Looks axis titles up in a fixed table whose order must match the header's enum, since the number
 * indexes it directly.
 */
#include "histogramparameter.h"

QString HistogramParameter::title(int parameter)
{
    static const char *const titles[count] = {
        "Years", "Latitude", "Longitude", "Depth",
        "Magnitude m1", "Magnitude m2", "Magnitude m3", "Magnitude m4",
    };
    return parameter >= 0 && parameter < count ? QString::fromLatin1(titles[parameter])
                                               : QString();
}
