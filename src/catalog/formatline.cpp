// Text catalog lines to records by a loaded format, and the line check of the preview.

#include "formatdescriptor.h"

#include "calendar.h"
#include "dictionary.h"
#include "formatfield.h"
#include "saturate.h"

#include <cmath>

using namespace FormatField;

namespace {

// Exact powers of ten for the digit counts that occur; larger counts are computed.
double powerOfTen(int exponent)
{
    static const double table[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (exponent >= 0 && exponent < int(sizeof table / sizeof table[0]))
        return table[exponent];
    return std::pow(10.0, exponent);
}

// The doubles nearest to 10 to the power -digits, as pow gives them, looked up instead of
// computed for every line.
double negativePowerOfTen(int digits)
{
    static const double table[] = {1e-0, 1e-1, 1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                   1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};
    if (digits >= 0 && digits < int(sizeof table / sizeof table[0]))
        return table[digits];
    return std::pow(10.0, -digits);
}

// value / 10^decimals: the decimals of a field as a fraction. Every value of up to three
// decimals is divided once, when the table is made, into the very double that the division
// gives, so that a line is read without a division per field.
class DecimalFractions
{
public:
    DecimalFractions()
    {
        double *at = table;
        for (int decimals = 0; decimals <= tabulated; ++decimals) {
            start[decimals] = at;
            for (int value = 0; value < counts[decimals]; ++value)
                *at++ = double(value) / powerOfTen(decimals);
        }
    }

    double operator()(qint64 value, int decimals) const
    {
        if (unsigned(decimals) <= unsigned(tabulated) && value < counts[decimals])
            return start[decimals][value];
        return double(value) / powerOfTen(decimals);
    }

private:
    static constexpr int tabulated = 3;
    static constexpr int counts[tabulated + 1] = {1, 10, 100, 1000};
    const double *start[tabulated + 1] = {};
    double table[1 + 10 + 100 + 1000] = {};
};

const DecimalFractions decimalFraction;

// A double into an integer, toward zero, saturating far outside every field's range.
qint64 truncated(double v)
{
    const double limit = 1e15;
    if (!(v > -limit))
        return v < 0 ? -qint64(limit) : 0;
    if (v > limit)
        return qint64(limit);
    return qint64(v);
}

inline Number field(std::string_view line, int column, int width)
{
    return readNumber(slice(line, column, width));
}

inline qint64 fieldValue(std::string_view line, int column, int width)
{
    return field(line, column, width).value();
}

// A coordinate in 1/scale degree. Degrees, minutes and seconds are read without their signs;
// a '-' in any of them makes the whole coordinate negative, so -0.5 stays -0.5.
inline qint64 readCoordinate(std::string_view line, const CoordinateFormat &c, int scale)
{
    const Number sub = field(line, c.subColumn, c.subDigits);
    const Number fraction = field(line, c.fractionColumn, c.fractionDigits);
    const Number degrees = field(line, c.degreeColumn, c.degreeDigits);
    const double v = (double(fraction.magnitude) + double(sub.magnitude) * c.subFactor)
        * c.fractionFactor;
    const qint64 magnitude = degrees.magnitude * scale + truncated(v * scale + 0.5);
    const bool negative = degrees.negative || fraction.negative || sub.negative;
    return negative ? -magnitude : magnitude;
}

// Whether the character of the sign column turns the coordinate's sign, by the sign
// convention of the format ("Latitude Extra", "Longitude Extra").
bool turnsLatitude(qint32 convention, char c)
{
    const bool south = c == 'S' || c == 's';
    return (convention == 0 && (c == '-' || south)) || (convention == 1 && south);
}

bool turnsLongitude(qint32 convention, char c)
{
    return (convention == 0 && (c == '-' || c == 'W' || c == 'w'))
        || (convention == 1 && c == ' ');
}

// A value of whole digits and decimals in 1/scale units, its sign taken from either part,
// as a magnitude and a sign.
struct Scaled {
    double magnitude;
    bool negative;
};

inline Scaled readScaled(std::string_view line, int column, int digits, int decimalColumn,
                         int decimals, int scale)
{
    const Number whole = field(line, column, digits);
    const Number fraction = field(line, decimalColumn, decimals);
    const double v = (double(whole.magnitude) + decimalFraction(fraction.magnitude, decimals))
        * scale;
    return {v, whole.negative || fraction.negative};
}

inline qint16 readDepth(std::string_view line, const FormatDescriptor &f)
{
    const Scaled depth = readScaled(line, f.depthColumn, f.depthDigits, f.depthDecimalColumn,
                                    f.depthDecimals, fieldDepthScale());
    const qint64 tenths = truncated(depth.magnitude);
    return saturate16(depth.negative ? -tenths : tenths);
}

inline qint16 readMagnitude(std::string_view line, const FormatDescriptor &f, int m)
{
    const Scaled magnitude =
        readScaled(line, f.magnitudeColumn[m], f.magnitudeDigits[m],
                   f.magnitudeDecimalColumn[m], f.magnitudeDecimals[m], fieldMagnitudeScale());
    // Rounded through single precision.
    const float rounded = float(qMin(magnitude.magnitude, 1e9)) + 0.5f;
    const qint64 hundredths = qint64(rounded);
    const bool negative = magnitude.negative
        || (f.magnitudeColumn[m] > 0 && at(line, f.magnitudeColumn[m] - 1) == '-');
    return saturate16(negative ? -hundredths : hundredths);
}

bool isIntensityLetter(char c, const FormatDescriptor &f, int &intensity)
{
    for (int i = 0; i < 3; ++i) {
        if (f.intensityLetters[i] != '\0' && c == f.intensityLetters[i]) {
            intensity = 10 + i;
            return true;
        }
    }
    return false;
}

qint16 readIntensity(std::string_view line, const FormatDescriptor &f)
{
    int intensity = 0;
    if (f.intensityWidth == 0)
        return 0;
    if (f.intensityForm == 'a') {
        const char c = at(line, f.intensityColumn);
        if (isDigit(c))
            return qint16(c - '0');
        return isIntensityLetter(c, f, intensity) ? qint16(intensity) : 0;
    }
    if (f.intensityForm == 'd'
        && wholeTextInt(slice(line, f.intensityColumn, f.intensityWidth), intensity))
        return saturate16(intensity);
    return 0;
}

// The SKIP texts are a few characters: compared in place, without a library call.
inline bool skippedBy(std::string_view line, const FormatDescriptor &f, int rule)
{
    const int length = f.skipLength[rule];
    const int column = f.skipColumn[rule];
    bool equal = length <= 0
        || (column >= 0 && std::size_t(column) + std::size_t(length) <= line.size());
    for (int k = 0; equal && k < length; ++k)
        equal = line[std::size_t(column + k)] == f.skipText[rule][k];
    return int(equal) == f.skipWhenEqual[rule];
}

} // namespace

int fieldToInt(std::string_view line, int column, int width)
{
    return int(fieldValue(line, column, width));
}

int parseFormatLine(CatalogRecord &record, std::string_view line, const FormatDescriptor &f)
{
    if (qint64(line.size()) < qint64(f.minLineLength))
        return 0;
    const int rules = qBound(0, int(f.skipCount), formatSkipRuleLimit);
    for (int rule = 0; rule < rules; ++rule) {
        if (skippedBy(line, f, rule))
            return 0;
    }

    const bool decimalYearMode = f.decimalYearDigits != 0;
    const bool dayOfYearMode = f.dayOfYearDigits != 0;
    qint64 year = fieldValue(line, f.yearColumn, f.yearDigits);
    if (f.twoDigitYear)
        year += year >= 0 && year <= 14 ? 2000 : 1900;
    qint64 month = 0;
    if (!decimalYearMode && !dayOfYearMode)
        month = fieldValue(line, f.monthColumn, 2);
    qint64 day = fieldValue(line, f.dayColumn, 2);
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    if (!decimalYearMode) {
        hour = fieldValue(line, f.hourColumn, 2);
        minute = fieldValue(line, f.minuteColumn, 2);
        const qint64 whole = fieldValue(line, f.secondColumn, 2);
        // The fraction of the second is rounded through single precision.
        const float fraction = float(
            double(fieldValue(line, f.secondFractionColumn, f.secondFractionDigits))
            * negativePowerOfTen(f.secondFractionDigits));
        const qint64 hundredths = qint64(fraction * float(fieldSecondScale()) + 0.5f);
        second = whole * fieldSecondScale() + hundredths;
    }
    if (dayOfYearMode) {
        qint16 m = 0;
        qint16 d = 0;
        dayOfYearToDate(saturate16(fieldValue(line, f.dayOfYearColumn, f.dayOfYearDigits)),
                        saturate16(year), m, d);
        month = m;
        day = d;
    }
    if (decimalYearMode) {
        // Minutes since 1980-01-01 00:00, counted with a mean year of 365.25 days.
        const double x = double(year)
            + double(fieldValue(line, f.decimalYearColumn, f.decimalYearDigits))
                / powerOfTen(f.decimalYearDigits);
        const double v = (x - 1980.0) * 365.25 * 1440.0;
        const double m = std::floor(v);
        const qint64 minutes = qint64(dateToMinutes(1980, 1, 1, 0, 0)) + truncated(m);
        qint16 y = 0, mo = 0, d = 0, h = 0, mi = 0;
        minutesToDate(saturate32(minutes), y, mo, d, h, mi);
        year = y;
        month = mo;
        day = d;
        hour = h;
        minute = mi;
        second = fieldSecondScale() * truncated(60.0 * (v - m) + 0.5);
    }

    qint64 latitude = readCoordinate(line, f.latitude, fieldLatitudeScale());
    if (turnsLatitude(f.latitudeExtra, at(line, f.latitude.signColumn)))
        latitude = -latitude;
    qint64 longitude = readCoordinate(line, f.longitude, fieldLongitudeScale());
    if (turnsLongitude(f.longitudeExtra, at(line, f.longitude.signColumn)))
        longitude = -longitude;

    record.year = saturate16(year);
    record.month = saturate16(month);
    record.day = saturate16(day);
    record.hour = saturate16(hour);
    record.minute = saturate16(minute);
    record.second = saturate16(second);
    record.latitude = saturate32(latitude);
    record.longitude = saturate32(longitude);
    record.depth = readDepth(line, f);
    record.m1 = readMagnitude(line, f, 0);
    record.m2 = readMagnitude(line, f, 1);
    record.m3 = readMagnitude(line, f, 2);
    record.m4 = readMagnitude(line, f, 3);
    record.intensity = readIntensity(line, f);
    return f.marker;
}

namespace {

bool isValid(std::string_view line, int column, int width)
{
    int value = 0;
    return wholeTextInt(slice(line, column, width), value);
}

bool isBlankOrValid(std::string_view line, int column, int width)
{
    return isAllBlank(slice(line, column, width)) || isValid(line, column, width);
}

// The whole part of a number passes when it is valid, or when the number lies wholly in
// its decimals ("-50" for -0.50, "    5" for 0.05 degree): then it is blank and the
// decimals are a valid number, or it is a lone sign and the decimals follow it at once.
bool isWholePartValid(std::string_view line, int column, int width, int decimalColumn,
                      int decimals)
{
    if (isValid(line, column, width))
        return true;
    const std::string_view whole = slice(line, column, width);
    if (decimals <= 0 || !isSignOnly(whole) || !isValid(line, decimalColumn, decimals))
        return false;
    return isAllBlank(whole) || isDigit(at(line, decimalColumn));
}

bool isCoordinateValid(std::string_view line, const CoordinateFormat &c)
{
    return isWholePartValid(line, c.degreeColumn, c.degreeDigits, c.fractionColumn,
                            c.fractionDigits)
        && (c.fractionDigits <= 0 || isValid(line, c.fractionColumn, c.fractionDigits))
        && (c.subDigits <= 0 || isValid(line, c.subColumn, c.subDigits));
}

bool isScaledValid(std::string_view line, int column, int digits, int decimalColumn,
                   int decimals)
{
    return (digits <= 0 || isBlankOrValid(line, column, digits)
            || isWholePartValid(line, column, digits, decimalColumn, decimals))
        && (decimals <= 0 || isBlankOrValid(line, decimalColumn, decimals));
}

bool isIntensityValid(std::string_view line, const FormatDescriptor &f)
{
    const std::string_view text = slice(line, f.intensityColumn, f.intensityWidth);
    if (f.intensityWidth == 0 || isAllBlank(text))
        return true;
    if (f.intensityForm == 'a') {
        int intensity = 0;
        return isDigit(text.front()) || isIntensityLetter(text.front(), f, intensity);
    }
    return isValid(line, f.intensityColumn, f.intensityWidth);
}

} // namespace

bool checkFormatLine(std::string_view line, const FormatDescriptor &f)
{
    const bool decimalYearMode = f.decimalYearDigits != 0;
    const bool dayOfYearMode = f.dayOfYearDigits != 0;
    if (!isValid(line, f.yearColumn, f.yearDigits))
        return false;
    if (!decimalYearMode && !dayOfYearMode && !isValid(line, f.monthColumn, 2))
        return false;
    if (!isValid(line, f.dayColumn, 2))
        return false;
    if (dayOfYearMode && !isValid(line, f.dayOfYearColumn, f.dayOfYearDigits))
        return false;
    if (!decimalYearMode
        && !(isValid(line, f.hourColumn, 2) && isValid(line, f.minuteColumn, 2)
             && isValid(line, f.secondColumn, 2)))
        return false;
    if (f.secondFractionDigits > 0
        && !isValid(line, f.secondFractionColumn, f.secondFractionDigits))
        return false;
    if (!isCoordinateValid(line, f.latitude) || !isCoordinateValid(line, f.longitude))
        return false;
    if (!isScaledValid(line, f.depthColumn, f.depthDigits, f.depthDecimalColumn,
                       f.depthDecimals))
        return false;
    for (int m = 0; m < 4; ++m) {
        if (!isScaledValid(line, f.magnitudeColumn[m], f.magnitudeDigits[m],
                           f.magnitudeDecimalColumn[m], f.magnitudeDecimals[m]))
            return false;
    }
    return isIntensityValid(line, f);
}
