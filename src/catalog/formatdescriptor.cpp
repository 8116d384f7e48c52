// Loading one section of the format description file into a FormatDescriptor.

#include "formatdescriptor.h"

#include "formatfield.h"
#include "formatlist.h"
#include "overridecursor.h"
#include "prompt.h"
#include "textpiecereader.h"

#include <QDir>

#include <algorithm>
#include <cmath>

using namespace FormatField;

namespace {

// Takes the override cursor back before the message box opens, so that the box is not shown under
// it.
void reportFormatProblem(const QString &text)
{
    restoreOverrideCursor();
    Prompt::critical(nullptr, QStringLiteral("Checking Format"), text, QMessageBox::Ok);
}

// The column right after the first '(' of a keyword line, from 1 up to the longest line,
// and the text after the first ',' that follows the '(', without the line end. False for a
// line that has no '(', no such column or no ','.
bool readColumnAndText(std::string_view line, int &column, std::string_view &text)
{
    line = withoutLineEnd(line);
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos)
        return false;
    // readNumber stops at the first character that is not a digit, so "(12,YYYY" gives 12. A huge
    // number saturates and then fails the range test below instead of overflowing.
    const Number number = readNumber(line.substr(open + 1));
    // The search starts at the '(', so a comma before it does not count.
    const std::size_t comma = line.find(',', open);
    if (number.negative || number.magnitude < 1 || number.magnitude > textCatalogPieceLength
        || comma == std::string_view::npos)
        return false;
    column = int(number.magnitude);
    text = line.substr(comma + 1);
    return true;
}

// A keyword line "KEY(col,picture);": the 0-based column where the picture starts and the
// picture, up to the first ");" or the end of the line. False also for a picture beyond the
// longest line.
struct Keyword {
    int base = 0;
    std::string_view picture;
};

bool readKeyword(std::string_view line, Keyword &keyword)
{
    int column = 0;
    std::string_view picture;
    if (!readColumnAndText(line, column, picture))
        return false;
    // Without a ");" find gives npos, and substr then keeps the whole rest of the line.
    picture = picture.substr(0, picture.find(");"));
    // With column 498 a picture of two letters still fits (497 + 2 = 499), while one of three is
    // refused.
    if (column - 1 + qint64(picture.size()) > textCatalogPieceLength)
        return false;
    keyword.base = column - 1;
    keyword.picture = picture;
    return true;
}

// A field of a picture: the column of its letter's first occurrence and how often it occurs.
struct Slot {
    // A reference into the descriptor, so take() and reset() change the format directly.
    qint32 &column;
    // Null for a field whose letters are not counted.
    qint32 *digits;
    bool seen = false;

    void reset(int base)
    {
        // A letter that the picture lacks leaves its field at the picture's first column with 0
        // digits. The digit count, not the column, therefore tells that such a field is absent.
        column = base;
        if (digits)
            *digits = 0;
        seen = false;
    }
    // Repeated letters count even when other characters stand between them, but the column stays
    // at the first one.
    void take(int at)
    {
        if (!seen)
            column = at;
        seen = true;
        if (digits)
            ++*digits;
    }
};

// Upper-case and lower-case letters name different fields. "YYYY/MM/DD" in column 1 gives year
// column 0 with 4 digits, month column 5 and day column 8. Since all slots are reset first, a
// second time line in a section replaces the earlier one completely.
void readTime(const Keyword &k, FormatDescriptor &f)
{
    Slot year{f.yearColumn, &f.yearDigits};
    Slot decimalYear{f.decimalYearColumn, &f.decimalYearDigits};
    Slot month{f.monthColumn, nullptr};
    Slot day{f.dayColumn, nullptr};
    Slot dayOfYear{f.dayOfYearColumn, &f.dayOfYearDigits};
    Slot hour{f.hourColumn, nullptr};
    Slot minute{f.minuteColumn, nullptr};
    Slot second{f.secondColumn, nullptr};
    Slot fraction{f.secondFractionColumn, &f.secondFractionDigits};
    for (Slot *slot : {&year, &decimalYear, &month, &day, &dayOfYear, &hour, &minute, &second,
                       &fraction})
        slot->reset(k.base);
    for (std::size_t i = 0; i < k.picture.size(); ++i) {
        const int column = k.base + int(i);
        switch (k.picture[i]) {
        case 'Y': year.take(column); break;
        case 'y': decimalYear.take(column); break;
        case 'M': month.take(column); break;
        case 'D': day.take(column); break;
        case 'd': dayOfYear.take(column); break;
        case 'H': hour.take(column); break;
        case 'm': minute.take(column); break;
        case 'S': second.take(column); break;
        case 's': fraction.take(column); break;
        default: break;
        }
    }
    // Set for exactly two 'Y' letters; the 'y' letters of a decimal year have no part in it.
    f.twoDigitYear = f.yearDigits == 2 ? 1 : 0;
}

// The value of the minutes and seconds letters: 1.6667 units of a degree's hundredth, so
// that sixty of them make one degree.
const double sexagesimalFactor = 1.6667;

// Finds the columns of one coordinate and the factors that scale its digit groups. The sign column
// is that of the first '-', positive or negative letter, whichever comes first. For "DDMMm" the
// degrees have 2 digits, fractionFactor is 1.6667 / 100 = 0.016667, so that 30 minutes make about
// 0.5 degrees, and subFactor is 1 / 10 = 0.1.
void readCoordinate(const Keyword &k, char positive, char negative, CoordinateFormat &c)
{
    Slot sign{c.signColumn, nullptr};
    Slot degrees{c.degreeColumn, &c.degreeDigits};
    Slot fraction{c.fractionColumn, &c.fractionDigits};
    Slot sub{c.subColumn, &c.subDigits};
    for (Slot *slot : {&sign, &degrees, &fraction, &sub})
        slot->reset(k.base);
    // Plain decimals keep the factor 1; an 'M' or 's' found below changes it.
    c.fractionFactor = 1.0;
    c.subFactor = 1.0;
    for (std::size_t i = 0; i < k.picture.size(); ++i) {
        const int column = k.base + int(i);
        const char letter = k.picture[i];
        if (letter == '-' || letter == positive || letter == negative) {
            sign.take(column);
        } else if (letter == 'D') {
            degrees.take(column);
        } else if (letter == 'M' || letter == 'd') {
            fraction.take(column);
            if (letter == 'M')
                c.fractionFactor = sexagesimalFactor;
        } else if (letter == 'm' || letter == 's') {
            sub.take(column);
            if (letter == 's')
                c.subFactor = sexagesimalFactor;
        }
    }
    // The digit counts are complete only after the scan, so the scaling waits until here. A group
    // without letters is divided by 10^0 and keeps its factor.
    c.fractionFactor /= std::pow(10.0, c.fractionDigits);
    c.subFactor /= std::pow(10.0, c.subDigits);
}

// The 'D' and 'd' letters of a depth or magnitude picture.
void readWholeAndDecimals(const Keyword &k, qint32 &column, qint32 &digits,
                          qint32 &decimalColumn, qint32 &decimals)
{
    Slot whole{column, &digits};
    Slot decimal{decimalColumn, &decimals};
    // Starting again from the base lets a later line for the same depth or magnitude replace an
    // earlier one, digit counts included.
    whole.reset(k.base);
    decimal.reset(k.base);
    for (std::size_t i = 0; i < k.picture.size(); ++i) {
        if (k.picture[i] == 'D')
            whole.take(k.base + int(i));
        else if (k.picture[i] == 'd')
            decimal.take(k.base + int(i));
    }
}

// INT(col,aXxyz) or INT(col,dDD).
bool readIntensity(std::string_view line, FormatDescriptor &f)
{
    const std::size_t open = line.find('(');
    const std::size_t close = line.find(')', open == std::string_view::npos ? 0 : open);
    if (open == std::string_view::npos || close == std::string_view::npos)
        return false;
    const std::string_view inside = line.substr(open + 1, close - open - 1);
    const std::size_t comma = inside.find(',');
    int column = 0;
    // Stricter than readColumnAndText: the text before the comma must be a number as a whole, so
    // "12x" is refused here.
    if (comma == std::string_view::npos || !wholeTextInt(inside.substr(0, comma), column)
        || column < 1 || column > textCatalogPieceLength)
        return false;
    // A form that starts with neither 'a' nor 'd' is no error: it keeps width 0, which stands for
    // a format without intensity.
    const std::string_view form = inside.substr(comma + 1);
    qint32 width = 0;
    char kind = ' ';
    char letters[3] = {' ', ' ', ' '};
    if (!form.empty() && form[0] == 'a') {
        kind = 'a';
        width = 1;
        // The character after the 'a' is passed over, so "aXxyz" gives 'x', 'y' and 'z'. Letters
        // that the form lacks become NUL.
        for (int i = 0; i < 3; ++i)
            letters[i] = std::size_t(i + 2) < form.size() ? form[std::size_t(i + 2)] : '\0';
    } else if (!form.empty() && form[0] == 'd') {
        kind = 'd';
        // Only the upper-case letters count, so "dDD" is 2 wide.
        for (const char c : form)
            width += c == 'D' ? 1 : 0;
    }
    if (column - 1 + width > textCatalogPieceLength)
        return false;
    // The descriptor is written only after every test has passed, so a refused line leaves its
    // intensity as it was.
    f.intensityColumn = column - 1;
    f.intensityWidth = width;
    f.intensityForm = kind;
    for (int i = 0; i < 3; ++i)
        f.intensityLetters[i] = letters[i];
    return true;
}

// SKIP(col,text) or SKIP(col,!text).
bool readSkip(std::string_view line, FormatDescriptor &f)
{
    int column = 0;
    std::string_view text;
    if (!readColumnAndText(line, column, text))
        return false;
    // A leading '!' is no part of the text to compare; it only clears skipWhenEqual.
    const bool inverted = !text.empty() && text.front() == '!';
    if (inverted)
        text.remove_prefix(1);
    const std::size_t close = text.find(')');
    if (close == std::string_view::npos)
        return false;
    // The text ends at the first ')' and keeps at most 9 characters, which leaves room for a NUL
    // in the 10 bytes of a skipText row. The length test below sees the shortened text.
    text = text.substr(0, qMin<std::size_t>(close, formatSkipTextLength));
    if (column - 1 + qint64(text.size()) > textCatalogPieceLength)
        return false;
    // The caller must have checked that skipCount is below formatSkipRuleLimit, as this index goes
    // unchecked into the rule arrays.
    const int rule = f.skipCount;
    f.skipColumn[rule] = column - 1;
    f.skipLength[rule] = qint32(text.size());
    f.skipWhenEqual[rule] = inverted ? 0 : 1;
    std::fill(std::begin(f.skipText[rule]), std::end(f.skipText[rule]), '\0');
    std::copy(text.begin(), text.end(), f.skipText[rule]);
    // Counted last, so a refused line takes up no rule.
    ++f.skipCount;
    return true;
}

// The digit just before the first ':' of a sign convention line; 0 when there is none.
qint32 readSignConvention(std::string_view line)
{
    // A colon in the first place has no character before it, so it is tested before line[colon -
    // 1] is read.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || !isDigit(line[colon - 1]))
        return 0;
    return line[colon - 1] - '0';
}

// Treats one line of the section; false for a bad line.
bool readSectionLine(std::string_view line, FormatDescriptor &f)
{
    Keyword k;
    switch (formatLineKind(line)) {
    case FormatLineKind::Title:
    case FormatLineKind::Ignored:
    case FormatLineKind::Separator:
        return true;
    case FormatLineKind::Time:
        if (!readKeyword(line, k))
            return false;
        readTime(k, f);
        return true;
    case FormatLineKind::Latitude:
        if (!readKeyword(line, k))
            return false;
        readCoordinate(k, 'N', 'S', f.latitude);
        return true;
    case FormatLineKind::Longitude:
        if (!readKeyword(line, k))
            return false;
        readCoordinate(k, 'E', 'W', f.longitude);
        return true;
    case FormatLineKind::LatitudeExtra:
        // A convention line cannot be bad: without a digit before the colon it just sets 0.
        f.latitudeExtra = readSignConvention(line);
        return true;
    case FormatLineKind::LongitudeExtra:
        f.longitudeExtra = readSignConvention(line);
        return true;
    case FormatLineKind::Depth:
        if (!readKeyword(line, k))
            return false;
        readWholeAndDecimals(k, f.depthColumn, f.depthDigits, f.depthDecimalColumn,
                             f.depthDecimals);
        return true;
    case FormatLineKind::Magnitude: {
        if (!readKeyword(line, k))
            return false;
        // Relies on formatLineKind to report a magnitude only when the second character is '1' to
        // '4'. A '3' gives index 2 in the four-element arrays.
        const int m = line[1] - '1';
        readWholeAndDecimals(k, f.magnitudeColumn[m], f.magnitudeDigits[m],
                             f.magnitudeDecimalColumn[m], f.magnitudeDecimals[m]);
        return true;
    }
    case FormatLineKind::Intensity:
        return readIntensity(line, f);
    case FormatLineKind::Skip:
        // A surplus rule is reported but does not count as a bad line, so the format still loads
        // with its first ten rules.
        if (f.skipCount >= formatSkipRuleLimit) {
            reportFormatProblem(
                QStringLiteral("Only upto 10 SKIP records allowed, other will not be used"));
            return true;
        }
        return readSkip(line, f);
    case FormatLineKind::Bad:
        return false;
    }
    return false;
}

// Takes the rightmost of the day column and the decimal columns. With the day at 8, the coordinate
// fractions at 20 and 28, the depth decimals at 35 and magnitude decimals at 40, the result is 40.
// It must run after the whole section is read, because any line can still move a column.
void computeMinLineLength(FormatDescriptor &f)
{
    qint32 length = 0;
    if (f.dayColumn > 0)
        length = f.dayColumn;
    for (int m = 0; m < 4; ++m) {
        // A magnitude without decimals is left out, as its decimal column is only the start of its
        // picture or 0.
        if (f.magnitudeDecimals[m] != 0)
            length = qMax(length, f.magnitudeDecimalColumn[m]);
    }
    length = qMax(length, f.latitude.fractionColumn);
    length = qMax(length, f.longitude.fractionColumn);
    length = qMax(length, f.depthDecimalColumn);
    f.minLineLength = length;
}

// Clears everything but the marker, which the caller sets before loading. Without this, a
// descriptor used again would add its new SKIP rules to the old ones.
void resetDescriptor(FormatDescriptor &format)
{
    const qint32 marker = format.marker;
    format = FormatDescriptor();
    format.marker = marker;
}

// A line too long to be read whole stops the loading with a message that names it.
bool loadSection(TextPieceReader &list, int section, FormatDescriptor &format)
{
    QString refusal;
    int errors = 0;
    const bool found = seekFormatSection(list, section, refusal);
    if (found) {
        std::string_view line;
        while (nextFormatLine(list, line, refusal)
               && formatLineKind(line) != FormatLineKind::Separator) {
            // A bad line does not end the loop, so one run reports all bad lines of the section;
            // the error count then makes the result false.
            if (!readSectionLine(line, format)) {
                ++errors;
                // The length is passed along because a string_view need not end with a NUL.
                reportFormatProblem(
                    QStringLiteral("bad format string: '%1'")
                        .arg(QString::fromLocal8Bit(line.data(), int(line.size()))));
            }
        }
        computeMinLineLength(format);
    }
    // Stands outside the block above because the search for the section can be refused as well as
    // the reading of its lines.
    if (!refusal.isEmpty()) {
        reportFormatProblem(refusal);
        return false;
    }
    return found && errors == 0 && !list.failed();
}

} // namespace

bool loadFormatDescription(int section, FormatDescriptor &format)
{
    return loadFormatDescription(formatListPath(), section, format);
}

bool loadFormatDescription(const QString &listPath, int section, FormatDescriptor &format)
{
    // Reset comes before the file is opened, so after a failed opening the descriptor is empty
    // except for its marker.
    resetDescriptor(format);
    TextPieceReader list = formatListReader();
    if (!list.open(listPath)) {
        reportFormatProblem(QStringLiteral("can't find format catalog file %1")
                                .arg(QDir::toNativeSeparators(listPath)));
        return false;
    }
    return loadSection(list, section, format);
}

// Shares loadSection with the file version, so text from memory follows the same rules and gives
// the same reports.
bool loadFormatDescriptionText(const QByteArray &list, int section, FormatDescriptor &format)
{
    resetDescriptor(format);
    TextPieceReader reader = formatListReader();
    reader.setText(list.constData(), std::size_t(list.size()));
    return loadSection(reader, section, format);
}

bool loadImportFormat(int formatIndex, FormatDescriptor &format)
{
    // Set before loading, since the reset inside keeps this one value.
    format.marker = formatRecordMarker;
    // Index 1 loads section 2.
    if (loadFormatDescription(formatIndex + 1, format))
        return true;
    // A failure can arrive without a report, such as a read error that gives no refusal text, so
    // the cursor is taken back here too.
    restoreOverrideCursor();
    // The message gives the dialog's index, which is one less than the section number.
    showCriticalError(QStringLiteral("Error in format file format number %1").arg(formatIndex),
                      formatListPath());
    return false;
}
