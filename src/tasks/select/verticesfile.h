#pragma once
// The polygon vertices file: text lines of two numbers, latitude then longitude in
// degrees, separated by blanks. A line that begins with '#' is a comment; an empty or
// blank line is reported and skipped; any other line stops the reading with its error, and
// so does a vertex beyond the most a polygon may have. Numbers are read in the C locale
// first, then in the system's, never with group separators, and kept in single precision.

#include <QPair>
#include <QString>
#include <QVector>

#include <limits>

class QIODevice;

namespace VerticesFile {

enum class Error { None, FieldCount, FirstNumber, SecondNumber, TooManyVertices };

struct BlankLine {
    int line;     // from 1
    int blanks;   // the blanks it holds
};

// The blank lines a report names; the others are only counted.
constexpr int blankLinesNamed = 10;
constexpr int noVertexLimit = std::numeric_limits<int>::max();

struct Contents {
    QVector<QPair<float, float>> vertices;   // latitude, longitude, in file order
    QVector<BlankLine> blankLines;           // the first ones, before the error if any
    int blankLineCount = 0;                  // all of them before the error
    Error error = Error::None;
    int errorLine = 0;                       // from 1; every line counts, comments too
    int vertexLimit = noVertexLimit;         // the most vertices the reading took
};

// Reads the text of a whole file; lines end with "\n" or "\r\n", the last may end
// without one.
Contents parse(const QString &text, int vertexLimit = noVertexLimit);
// Reads a device's lines (UTF-8) up to its end or the first error; the device tells
// whether a read failed.
Contents read(QIODevice &device, int vertexLimit);

// A number of the file, or false; infinities and NaN are no numbers.
bool readNumber(const QString &field, float &value);

// The warnings the import shows: one for all the blank lines (empty when there are none)
// and one for the error.
QString blankLineMessage(const BlankLine &blank);
QString blankLinesMessage(const Contents &contents);
QString errorMessage(Error error, int line, const QString &fileName,
                     int vertexLimit = noVertexLimit);

} // namespace VerticesFile
