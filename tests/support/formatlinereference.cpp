/*
 * Turns one line of catalog text into a record by the columns of a format descriptor, favouring
 * plain steps over speed. Short lines and lines caught by a skip rule are turned away first; then
 * date, coordinates, depth, magnitudes and intensity are read through Line, which tolerates
 * columns outside the text. Values stay in wide types until the end, where they are saturated to
 * the stored widths. The choice of float or double and of rounding or truncation at each step is
 * part of the expected result.
 */
#include "formatlinereference.h"

#include "calendar.h"
#include "csffixture.h"
#include "saturate.h"

#include <cmath>
#include <cstring>

namespace {

bool blank(char c)
{
    // The set is spelled out so that the C locale in force cannot change it.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

// A field's magnitude and whether its text carried a '-'.
struct Value {
    qint64 magnitude = 0;
    // Kept apart from the magnitude because "-0" must still make a value such as -0.5 negative.
    bool negative = false;

    qint64 signedValue() const { return negative ? -magnitude : magnitude; }
};

class Line
{
public:
    Line(std::string_view text) : text(text) {}

    char at(int column) const
    {
        // Outside the text the answer is a null character, which matches no sign, letter or blank.
        return column >= 0 && std::size_t(column) < text.size() ? text[std::size_t(column)]
                                                                 : '\0';
    }

    // Reads leading blanks, one optional sign, then digits up to the first other character. "
    // -12.5" with width 7 gives magnitude 12 and negative true. A blank field, or one that starts
    // past the end of the line, gives 0.
    Value field(int column, int width) const
    {
        Value value;
        if (width <= 0 || column < 0 || std::size_t(column) >= text.size())
            return value;
        const int end = int(qMin<std::size_t>(text.size(), std::size_t(column) + width));
        int i = column;
        while (i < end && blank(text[std::size_t(i)]))
            ++i;
        if (i < end && (at(i) == '-' || at(i) == '+'))
            value.negative = at(i++) == '-';
        // Capping after each digit keeps the product far inside 64 bits, however long the field
        // is.
        for (; i < end && digit(at(i)); ++i)
            value.magnitude = qMin<qint64>(2147483647, value.magnitude * 10 + (at(i) - '0'));
        return value;
    }

    qint64 number(int column, int width) const { return field(column, width).signedValue(); }

    // Whole digits and decimals times scale, the sign of either part as the sign.
    double scaled(int column, int digits, int decimalColumn, int decimals, int scale,
                  bool &negative) const
    {
        const Value whole = field(column, digits);
        const Value fraction = field(decimalColumn, decimals);
        negative = whole.negative || fraction.negative;
        // The decimals are divided by the power of ten of their declared width: "12" and "5" with
        // one decimal and scale 10 give 12.5 * 10 = 125. The result is unsigned; the caller
        // applies negative.
        return (double(whole.magnitude)
                + double(fraction.magnitude) / std::pow(10.0, double(decimals)))
            * scale;
    }

private:
    std::string_view text;
};

// Drops the fraction and clamps to 1e15 either way, since converting an out-of-range double to an
// integer is undefined. The negated comparison also catches NaN, which becomes 0.
qint64 toward0(double v)
{
    if (!(v > -1e15))
        return v < 0 ? qint64(-1e15) : 0;
    return v > 1e15 ? qint64(1e15) : qint64(v);
}

qint64 coordinate(const Line &line, const CoordinateFormat &c, int scale)
{
    const Value sub = line.field(c.subColumn, c.subDigits);
    const Value fraction = line.field(c.fractionColumn, c.fractionDigits);
    const Value degrees = line.field(c.degreeColumn, c.degreeDigits);
    const double v =
        (double(fraction.magnitude) + double(sub.magnitude) * c.subFactor) * c.fractionFactor;
    // Only the part below a degree is rounded. Degrees 35, fraction 25 with factor 0.01, no sub
    // part and scale 1000 give 35000 + toward0(250.5) = 35250.
    const qint64 units = degrees.magnitude * scale + toward0(v * scale + 0.5);
    // A minus in any one of the three parts negates the whole sum, so the parts are added as
    // magnitudes.
    return degrees.negative || fraction.negative || sub.negative ? -units : units;
}

qint16 intensityOf(const Line &line, std::string_view text, const FormatDescriptor &f)
{
    if (f.intensityWidth == 0)
        return 0;
    if (f.intensityForm == 'a') {
        const char c = line.at(f.intensityColumn);
        if (digit(c))
            return qint16(c - '0');
        // The three letters stand for 10, 11 and 12 by position. Empty slots are passed over, as
        // they would otherwise match the null character that at() gives beyond the line.
        for (int i = 0; i < 3; ++i) {
            if (f.intensityLetters[i] != '\0' && c == f.intensityLetters[i])
                return qint16(10 + i);
        }
        return 0;
    }
    if (f.intensityForm != 'd' || f.intensityColumn < 0
        || std::size_t(f.intensityColumn) >= text.size())
        return 0;
    // The whole text of the field: blanks around one signed integer of 32 bits.
    std::string_view t = text.substr(std::size_t(f.intensityColumn),
                                     std::size_t(qMax(0, int(f.intensityWidth))));
    while (!t.empty() && blank(t.front()))
        t.remove_prefix(1);
    // Unlike field(), which stops at the first non-digit, this form rejects the whole text: "12"
    // gives 12, but "12x" gives 0.
    while (!t.empty() && blank(t.back()))
        t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    if (t.empty())
        return 0;
    qint64 v = 0;
    for (const char c : t) {
        if (!digit(c))
            return 0;
        v = v * 10 + (c - '0');
        // The negative range reaches one further, to -2147483648. Beyond 32 bits the result is 0,
        // not a saturated value; only what fits goes on to saturate16.
        if (v > qint64(2147483647) + (negative ? 1 : 0))
            return 0;
    }
    return saturate16(negative ? -v : v);
}

// One matching rule is enough to skip the line. With skipWhenEqual 1 a rule skips on equal text,
// with 0 on different text. An empty rule text counts as equal, and a range reaching past the
// line's end as different.
bool skipped(std::string_view text, const FormatDescriptor &f)
{
    // The count is clamped so that a bad descriptor cannot index past the rule arrays.
    for (int rule = 0; rule < qBound(0, int(f.skipCount), formatSkipRuleLimit); ++rule) {
        const int length = f.skipLength[rule];
        const int column = f.skipColumn[rule];
        const bool equal = length <= 0
            || (column >= 0 && std::size_t(column) + std::size_t(length) <= text.size()
                && std::memcmp(text.data() + column, f.skipText[rule], std::size_t(length)) == 0);
        if (int(equal) == f.skipWhenEqual[rule])
            return true;
    }
    return false;
}

} // namespace

int referenceParseFormatLine(CatalogRecord &record, std::string_view text,
                             const FormatDescriptor &f)
{
    if (qint64(text.size()) < qint64(f.minLineLength) || skipped(text, f))
        return 0;
    const Line line(text);
    qint64 year = line.number(f.yearColumn, f.yearDigits);
    // Two-digit years pivot at 14: 14 becomes 2014 and 15 becomes 1915.
    if (f.twoDigitYear)
        year += year >= 0 && year <= 14 ? 2000 : 1900;
    qint64 month = 0, day = line.number(f.dayColumn, 2), hour = 0, minute = 0, second = 0;
    if (f.decimalYearDigits == 0 && f.dayOfYearDigits == 0)
        month = line.number(f.monthColumn, 2);
    if (f.decimalYearDigits == 0) {
        hour = line.number(f.hourColumn, 2);
        minute = line.number(f.minuteColumn, 2);
        // The fraction is narrowed to float before scaling, which can decide a rounding. Seconds
        // "12" with fraction "25" give 1200 + 25 = 1225 hundredths.
        const float fraction =
            float(double(line.number(f.secondFractionColumn, f.secondFractionDigits))
                  * std::pow(10.0, -f.secondFractionDigits));
        second = line.number(f.secondColumn, 2) * 100 + qint64(fraction * 100.0f + 0.5f);
    }
    // Needs the full year from the step above, and replaces the month and day read from columns.
    if (f.dayOfYearDigits != 0) {
        qint16 m = 0, d = 0;
        dayOfYearToDate(saturate16(line.number(f.dayOfYearColumn, f.dayOfYearDigits)),
                        saturate16(year), m, d);
        month = m;
        day = d;
    }
    // Runs last of the date forms, so a decimal year overrides all date and time values set
    // before.
    if (f.decimalYearDigits != 0) {
        const double x = double(year)
            + double(line.number(f.decimalYearColumn, f.decimalYearDigits))
                / std::pow(10.0, double(f.decimalYearDigits));
        // Minutes since the start of 1980, with 365.25 days to a year: 1980.5 gives 262980.
        const double v = (x - 1980.0) * 365.25 * 1440.0;
        // floor, not truncation, keeps the remainder v - m from going negative for dates before
        // 1980, so the seconds taken from it are not negative either.
        const double m = std::floor(v);
        qint16 y = 0, mo = 0, d = 0, h = 0, mi = 0;
        minutesToDate(saturate32(qint64(dateToMinutes(1980, 1, 1, 0, 0)) + toward0(m)), y, mo, d,
                      h, mi);
        year = y;
        month = mo;
        day = d;
        hour = h;
        minute = mi;
        second = 100 * toward0(60.0 * (v - m) + 0.5);
    }

    qint64 latitude = coordinate(line, f.latitude, 1000);
    const char ns = line.at(f.latitude.signColumn);
    // Extra 0 accepts a minus or a letter, extra 1 only the letter, and other values leave the
    // sign alone. The flip applies to whatever sign coordinate() returned.
    if ((f.latitudeExtra == 0 && (ns == '-' || ns == 'S' || ns == 's'))
        || (f.latitudeExtra == 1 && (ns == 'S' || ns == 's')))
        latitude = -latitude;
    qint64 longitude = coordinate(line, f.longitude, 1000);
    const char ew = line.at(f.longitude.signColumn);
    // With extra 1 a blank marks west. A line that ends before the column is not blank there, so
    // its longitude keeps its sign.
    if ((f.longitudeExtra == 0 && (ew == '-' || ew == 'W' || ew == 'w'))
        || (f.longitudeExtra == 1 && ew == ' '))
        longitude = -longitude;

    bool negative = false;
    // Depth is truncated, not rounded: 12.37 km gives 123 tenths.
    const qint64 tenths = toward0(line.scaled(f.depthColumn, f.depthDigits,
                                              f.depthDecimalColumn, f.depthDecimals, 10,
                                              negative));
    qint16 magnitudes[4];
    for (int m = 0; m < 4; ++m) {
        bool minus = false;
        const double v = line.scaled(f.magnitudeColumn[m], f.magnitudeDigits[m],
                                     f.magnitudeDecimalColumn[m], f.magnitudeDecimals[m], 100,
                                     minus);
        // Magnitudes are rounded, unlike depth: 5.256 gives 525.6 + 0.5, so 526. The cap at 1e9
        // keeps the integer conversion in range.
        const qint64 hundredths = qint64(float(qMin(v, 1e9)) + 0.5f);
        // A minus directly before the field counts too; column 0 has nothing before it.
        minus = minus || (f.magnitudeColumn[m] > 0 && line.at(f.magnitudeColumn[m] - 1) == '-');
        magnitudes[m] = saturate16(minus ? -hundredths : hundredths);
    }

    // The record is written only here, so a skipped line leaves the caller's record untouched.
    // Saturation must come first because Fixture::record narrows by plain casts.
    record = Fixture::record(saturate16(year), saturate16(month), saturate16(day),
                             saturate16(hour), saturate16(minute), saturate16(second),
                             saturate32(latitude), saturate32(longitude),
                             saturate16(negative ? -tenths : tenths), magnitudes[0],
                             magnitudes[1], magnitudes[2], magnitudes[3],
                             intensityOf(line, text, f));
    return f.marker;
}
