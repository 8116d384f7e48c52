#pragma once
// The polygon vertices file: text lines of two numbers, latitude then longitude in
// degrees, separated by blanks. A line that begins with '#' is a comment; an empty or
// blank line is reported and skipped; any other line stops the reading with its error.
// Numbers are read in the C locale first, then in the system's, never with group
// separators, and kept in single precision.

#include <QPair>
#include <QString>
#include <QVector>

namespace VerticesFile {

enum class Error { None, FieldCount, FirstNumber, SecondNumber };

struct BlankLine {
    int line;     // from 1
    int blanks;   // the blanks it holds
};

struct Contents {
    QVector<QPair<float, float>> vertices;   // latitude, longitude, in file order
    QVector<BlankLine> blankLines;           // before the error, if any
    Error error = Error::None;
    int errorLine = 0;                       // from 1; every line counts, comments too
};

// Reads the text of a whole file; lines end with "\n" or "\r\n", the last may end
// without one.
Contents parse(const QString &text);

// A number of the file, or false; infinities and NaN are no numbers.
bool readNumber(const QString &field, float &value);

// The warnings the import shows.
QString blankLineMessage(const BlankLine &blank);
QString errorMessage(Error error, int line, const QString &fileName);

} // namespace VerticesFile
