#include "timepoint.h"

#include "dictionary.h"

qint64 TimePointLess::key(const TimePoint &point)
{
    // Time keys of 16-bit dates stay far inside the 64-bit range, so the conversion
    // (which truncates towards zero) is always defined.
    return qint64((point.time + double(timeKeyEpsilon())) * 10000.0);
}
