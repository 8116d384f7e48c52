#pragma once
// The format description file "standardformat.list" as a whole: where it lies, what kind
// each of its lines is, and the titles of its sections. The section reader of the format
// loader and the title reader of start-up both classify lines here, so they always agree
// on what a separator and a title line are.

#include <QString>
#include <QStringList>

#include <string_view>

class TextPieceReader;

// The longest piece in which a line of the format description file is read; the rest of a
// longer line is read as a line of its own.
constexpr int formatListPieceLength = 199;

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

// Advances the reader past the head and the sections before section (counted from 1);
// false when the input ends first.
bool seekFormatSection(TextPieceReader &list, int section);

// The title of every section in file order: the text after "TITLE" on the section's first
// title line, without the line end. A section without a title line gets an empty title, so
// list index i always names section i + 1; untitled sections at the end of the file are
// left out. False when the file cannot be opened.
bool readFormatTitles(const QString &listPath, QStringList &titles);
