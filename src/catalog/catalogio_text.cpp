// Text forms of records and time keys.

#include "catalogio.h"

#include "calendar.h"
#include "dictionary.h"
#include "fixedtext.h"
#include "recordvalues.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

using namespace FixedText;

namespace {

// Largest |stored| whose float quotient by its scale still prints every stored digit
// exactly; beyond it the text is that of the float, as printf writes it.
const qint64 exactFloatLimit = 1 << 23;

// "%<width>.<decimals>f" of float(stored) / float(10^decimals).
char *putFloatQuotient(char *p, qint64 stored, int decimals, int width)
{
    // Below 8388608 the digits come straight from the stored integer, so putScaled needs no
    // floating point. Only larger values take the float path below.
    if (std::llabs(stored) < exactFloatLimit)
        return putScaled(p, stored, decimals, width);
    // The table is indexed by decimals, so only 0 to 3 are valid. The calls in this code pass 1, 2
    // or 3.
    static const float scales[] = {1.0f, 10.0f, 100.0f, 1000.0f};
    const float value = float(stored) / scales[decimals];
    // to_chars writes what printf writes in the C locale: '.' whatever the user's locale.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(
        buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, decimals);
    // A failed conversion counts as zero characters, so the field comes out as blanks rather than
    // as leftover bytes of the buffer.
    const int n = result.ec == std::errc() ? int(result.ptr - buffer) : 0;
    p = putFill(p, ' ', width - n);
    std::memcpy(p, buffer, size_t(n));
    return p + n;
}

// "%4d/%2d/%2d %2d:%2d" of a date and time.
char *putDateTime(char *p, int year, int month, int day, int hour, int minute)
{
    // Each put call returns the next free byte, which the following one continues from. No
    // terminator is written, so callers must keep the returned end pointer.
    p = putInt(p, year, 4);
    *p++ = '/';
    p = putInt(p, month, 2);
    *p++ = '/';
    p = putInt(p, day, 2);
    *p++ = ' ';
    p = putInt(p, hour, 2);
    *p++ = ':';
    return putInt(p, minute, 2);
}

// putDateTime of a time key's minute; hundredths takes the key's seconds in 1/100 s.
char *putKeyDateTime(char *p, TimeKey key, qint32 &hundredths)
{
    qint64 minutes = 0;
    // Fills both outputs: the whole minutes go on to the calendar conversion, the rest goes back
    // through hundredths. Callers can therefore use hundredths only after this function has run.
    splitTimeKey(key, minutes, hundredths);
    qint16 year = 0, month = 0, day = 0, hour = 0, minute = 0;
    minutesToDate(minutes, year, month, day, hour, minute);
    return putDateTime(p, year, month, day, hour, minute);
}

QString fromBuffer(const char *begin, const char *end)
{
    return QString::fromLatin1(begin, int(end - begin));
}

// The text of a double as QString::arg writes it: at most 6 significant digits, no
// trailing zeros, '.' as decimal point.
QString shortNumber(double value)
{
    // From a million upwards this form turns to an exponent: 2147483.647 gives 2.14748e+06.
    return QString::number(value, 'g', 6);
}

} // namespace

QString CatalogIO::recordTimeIso(const CatalogRecord &r) const
{
    char buffer[96];
    char *p = buffer;
    p = putInt(p, r.year, 4);
    *p++ = '-';
    p = putInt(p, r.month, 2);
    *p++ = '-';
    p = putInt(p, r.day, 2);
    *p++ = 'T';
    p = putInt(p, r.hour, 2);
    *p++ = ':';
    p = putInt(p, r.minute, 2);
    *p++ = ':';
    // Integer division drops the fraction instead of rounding it, so 5999 hundredths give 59 and
    // the text can never show a 60 that the record does not hold.
    p = putInt(p, r.second / fieldSecondScale(), 2);
    // putInt pads with blanks, and no separator here is a blank, so every blank is padding and
    // becomes a zero: "2024- 3- 7T 4: 5: 9" turns into "2024-03-07T04:05:09".
    for (char *c = buffer; c != p; ++c) {
        if (*c == ' ')
            *c = '0';
    }
    return fromBuffer(buffer, p);
}

QString CatalogIO::recordToText(const CatalogRecord &r) const
{
    // Fast path: every divided field short enough for its exact decimal text.
    char buffer[256];
    char *p = buffer;
    for (const qint16 v : {r.year, r.month, r.day, r.hour, r.minute}) {
        p = putInt(p, v, 0);
        *p++ = ' ';
    }
    // The decimals must match the dictionary scales that recordToTextByArg divides by, or the two
    // paths would write different values for the same record.
    const struct {
        qint64 stored;
        int decimals;
    } divided[] = {{r.second, 2}, {r.latitude, 3}, {r.longitude, 3}, {r.depth, 1},
                   {r.m1, 2},     {r.m2, 2},       {r.m3, 2},        {r.m4, 2}};
    for (const auto &field : divided) {
        p = putShortest(p, field.stored, field.decimals);
        // One field without a short exact form sends the whole record to the slow path. That
        // starts again from the record, so the part already in the buffer is simply dropped.
        if (!p)
            return recordToTextByArg(r);
        *p++ = ' ';
    }
    p = putInt(p, r.intensity, 0);
    return fromBuffer(buffer, p);
}

// Each arg call fills the lowest-numbered places still open, so the calls must stay in field
// order. Six significant digits hold a longitude of -179.999 in full, but a stored 1234567 at
// three decimals comes out as 1234.57.
QString CatalogIO::recordToTextByArg(const CatalogRecord &r)
{
    const QString first = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 ")
                              .arg(r.year)
                              .arg(r.month)
                              .arg(r.day)
                              .arg(r.hour)
                              .arg(r.minute)
                              .arg(shortNumber(double(r.second) / fieldSecondScale()),
                                   shortNumber(double(r.latitude) / fieldLatitudeScale()),
                                   shortNumber(double(r.longitude) / fieldLongitudeScale()),
                                   shortNumber(double(r.depth) / fieldDepthScale()));
    const QString second = QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(shortNumber(double(r.m1) / fieldMagnitudeScale()), shortNumber(double(r.m2) / fieldMagnitudeScale()),
                                    shortNumber(double(r.m3) / fieldMagnitudeScale()), shortNumber(double(r.m4) / fieldMagnitudeScale()))
                               .arg(r.intensity);
    return first + second;
}

QString CatalogIO::recordToLine(const CatalogRecord &r) const
{
    // All six time fields must be zero or negative for the empty text; one positive field, such as
    // a month of 1, is enough to print the line. The coordinates and magnitudes play no part.
    if (r.year <= 0 && r.month <= 0 && r.day <= 0 && r.hour <= 0 && r.minute <= 0
        && r.second <= 0)
        return QString();
    char buffer[256];
    char *p = putDateTime(buffer, r.year, r.month, r.day, r.hour, r.minute);
    *p++ = ':';
    // The widths line up ordinary values in columns: 533 hundredths print as " 5.33", and
    // "-180.000" just fills the eight places of the longitude.
    p = putFloatQuotient(p, r.second, 2, 5);
    *p++ = ' ';
    p = putFloatQuotient(p, r.latitude, 3, 7);
    *p++ = ' ';
    p = putFloatQuotient(p, r.longitude, 3, 8);
    *p++ = ' ';
    p = putFloatQuotient(p, r.depth, 1, 5);
    *p++ = ' ';
    p = putFloatQuotient(p, r.m1, 2, 4);
    *p++ = ' ';
    *p++ = ' ';
    p = putFloatQuotient(p, r.m2, 2, 4);
    *p++ = ' ';
    p = putFloatQuotient(p, r.m3, 2, 4);
    *p++ = ' ';
    p = putFloatQuotient(p, r.m4, 2, 4);
    *p++ = ' ';
    p = putInt(p, r.intensity, 2);
    return fromBuffer(buffer, p);
}

// The key's seconds are split off and dropped, not rounded: 12:34:59.99 shows as 12:34. The text
// ends with a blank.
QString CatalogIO::timeKeyToText(TimeKey key) const
{
    qint32 hundredths = 0;
    char buffer[64];
    char *p = putKeyDateTime(buffer, key, hundredths);
    *p++ = ' ';
    return fromBuffer(buffer, p);
}

QString CatalogIO::timeKeyToTextSec(TimeKey key) const
{
    qint32 hundredths = 0;
    char buffer[64];
    // This call must come before the seconds are written, since it sets hundredths.
    char *p = putKeyDateTime(buffer, key, hundredths);
    *p++ = ':';
    p = putFloatQuotient(p, hundredths, 2, 5);
    return fromBuffer(buffer, p);
}

// Unlike recordToLine this has no test for an empty record: one with all time fields zero gives "
// 0/ 0/ 0  0: 0: 0.00".
QString CatalogIO::recordTimeText(const CatalogRecord &r) const
{
    char buffer[64];
    char *p = putDateTime(buffer, r.year, r.month, r.day, r.hour, r.minute);
    *p++ = ':';
    p = putFloatQuotient(p, r.second, 2, 5);
    return fromBuffer(buffer, p);
}

void CatalogIO::recordValues(const CatalogRecord &r, float &latitude, float &longitude,
                             float &depth, float &m1, float &m2, float &m3, float &m4) const
{
    RecordValues::decode(r, latitude, longitude, depth, m1, m2, m3, m4);
}
