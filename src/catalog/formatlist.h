#pragma once
// The format description file "standardformat.list" as a whole: where it lies, what kind
// each of its lines is, and the titles of its sections. The section reader of the format
// loader and the title reader of start-up both classify lines here, so they always agree
// on what a separator and a title line are.

#include "textpiecereader.h"

#include <QString>
#include <QStringList>

#include <string_view>

// The longest line of the format description file: every line up to it is read whole,
// and a longer one is refused by its number (users add sections of their own, with long
// references and remarks, but nothing of use needs more).
constexpr int formatListLineLength = 4096;

// The kind of a line of the format description file, told by how the line begins.
enum class FormatLineKind {
    Title,
    Ignored,        // URL, REF, REM
    Separator,
    Time,
    Latitude,
    LatitudeExtra,
    Longitude,
    LongitudeExtra,
    Depth,
    Magnitude,
    Intensity,
    Skip,
    Bad
};

FormatLineKind formatLineKind(std::string_view line);

// The full path of the installed format description file, in native separators.
QString formatListPath();

// A reader of the format description file: whole lines of up to formatListLineLength
// bytes.
TextPieceReader formatListReader();

// The next line of the format description file; false at the end of the input, after a
// read error, and at a line longer than formatListLineLength, which refusal then names by
// its number.
bool nextFormatLine(TextPieceReader &list, std::string_view &line, QString &refusal);

// Advances the reader past the head and the sections before section (counted from 1);
// false when the input ends first, or at a line that nextFormatLine refuses (refusal says
// which).
bool seekFormatSection(TextPieceReader &list, int section, QString &refusal);

// The title of every section in file order: the text after "TITLE" on the section's first
// title line, without the line end. A section without a title line gets an empty title, so
// list index i always names section i + 1; untitled sections at the end of the file are
// left out. False when the file cannot be opened or read, or holds a line longer than
// formatListLineLength; why, when given, then tells which.
bool readFormatTitles(const QString &listPath, QStringList &titles, QString *why = nullptr);
