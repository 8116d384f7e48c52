#pragma once
// One text catalog format, loaded from a section of the format description file, and the
// conversion of text catalog lines into records by it. A caller sets `marker` (43), loads
// a section, then parses the catalog line by line.

#include "catalogrecord.h"

#include <QByteArray>
#include <QString>

#include <string_view>

// The columns of a latitude or longitude. Columns count from 0.
struct CoordinateFormat {
    qint32 signColumn = 0;
    qint32 degreeColumn = 0;
    qint32 degreeDigits = 0;
    qint32 fractionColumn = 0;   // minutes ('M') or decimals of the degrees ('d')
    qint32 fractionDigits = 0;
    qint32 subColumn = 0;        // decimals of the minutes ('m') or seconds ('s')
    qint32 subDigits = 0;
    double fractionFactor = 1.0;
    double subFactor = 1.0;
};

// No column of a format lies beyond this many characters of a text catalog's line, so a
// longer line is read as one line of its first this many characters; the rest of it is
// skipped.
constexpr int textCatalogPieceLength = 499;

// The marker that a descriptor's creator sets and parseFormatLine returns for a record.
constexpr qint32 formatRecordMarker = 43;

constexpr int formatSkipRuleLimit = 10;
constexpr int formatSkipTextLength = 9;

struct FormatDescriptor {
    qint32 marker = 0;           // returned by parseFormatLine for a line that gives a record
    qint32 minLineLength = 0;    // shorter lines (line end counted) give no record
    qint32 yearColumn = 0;
    qint32 yearDigits = 0;
    qint32 twoDigitYear = 0;
    qint32 decimalYearColumn = 0;
    qint32 decimalYearDigits = 0;
    qint32 monthColumn = 0;
    qint32 dayColumn = 0;
    qint32 dayOfYearColumn = 0;
    qint32 dayOfYearDigits = 0;
    qint32 hourColumn = 0;
    qint32 minuteColumn = 0;
    qint32 secondColumn = 0;
    qint32 secondFractionColumn = 0;
    qint32 secondFractionDigits = 0;
    CoordinateFormat latitude;
    CoordinateFormat longitude;
    qint32 depthColumn = 0;
    qint32 depthDigits = 0;
    qint32 depthDecimalColumn = 0;
    qint32 depthDecimals = 0;
    qint32 magnitudeColumn[4] = {};
    qint32 magnitudeDigits[4] = {};
    qint32 magnitudeDecimalColumn[4] = {};
    qint32 magnitudeDecimals[4] = {};
    qint32 intensityColumn = 0;
    qint32 intensityWidth = 0;   // 0: the format has no intensity
    char intensityForm = ' ';    // 'a' letter form, 'd' digit form
    char intensityLetters[3] = {' ', ' ', ' '};  // the letters of intensities 10, 11, 12
    qint32 skipCount = 0;
    qint32 skipColumn[formatSkipRuleLimit] = {};
    qint32 skipLength[formatSkipRuleLimit] = {};
    qint32 skipWhenEqual[formatSkipRuleLimit] = {};
    char skipText[formatSkipRuleLimit][formatSkipTextLength + 1] = {};
    qint32 latitudeExtra = 0;    // sign conventions: 0, 1, or anything else for no sign test
    qint32 longitudeExtra = 0;
};

// Loads section `section` (from 1) of the installed format description file. Bad lines are
// reported one by one; false when the file does not open, the section does not exist, or a
// line of it is bad.
bool loadFormatDescription(int section, FormatDescriptor &format);
// The same from the format description file at listPath.
bool loadFormatDescription(const QString &listPath, int section, FormatDescriptor &format);
// The same from the text of a format description file.
bool loadFormatDescriptionText(const QByteArray &list, int section, FormatDescriptor &format);
// Import format formatIndex of the import dialog's list (from 1: section formatIndex + 1),
// with `marker` set to the record marker. On failure the caller's override cursor is taken
// back and "Error in format file format number <formatIndex>", with the format file's
// path, follows the reports of the bad lines; false.
bool loadImportFormat(int formatIndex, FormatDescriptor &format);

// One line of a text catalog (as read, line end included) into record: returns
// format.marker, or 0 (record untouched) when the line is too short or a SKIP rule drops it.
int parseFormatLine(CatalogRecord &record, std::string_view line, const FormatDescriptor &format);

// True when every numeric field that the format describes holds a valid number.
bool checkFormatLine(std::string_view line, const FormatDescriptor &format);

// The integer at the start of the width characters from column of line: leading blanks,
// an optional sign, digits up to the first other character; 0 without a digit. Columns
// beyond the line count as empty; values beyond 32 bits saturate.
int fieldToInt(std::string_view line, int column, int width);
