// The polygon vertices file reader: the input is a whole file. Every line it reports lies
// in the file; an error ends the reading at its line, after every vertex and blank line
// before it, and so does a vertex beyond the most a polygon may have; the vertices are
// finite and come back unchanged when written again as a file.

#include "dictionary.h"
#include "fuzzsupport.h"
#include "verticesfile.h"

#include <QStringList>

#include <cmath>
#include <cstdint>

namespace {

using Fuzz::require;

// The most vertices a polygon may have.
const int vertexLimit = paramSubcatalogVerticesUpper();

int lineCount(const QString &text)
{
    if (text.isEmpty())
        return 0;
    return text.count(QLatin1Char('\n')) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const VerticesFile::Contents contents = VerticesFile::parse(text, vertexLimit);
    const int lines = lineCount(text);

    const bool failed = contents.error != VerticesFile::Error::None;
    require(failed == (contents.errorLine != 0));
    require(contents.errorLine >= 0 && contents.errorLine <= lines);
    int previous = 0;
    for (const VerticesFile::BlankLine &blank : contents.blankLines) {
        require(blank.line > previous && blank.line <= lines && blank.blanks >= 0);
        require(!failed || blank.line < contents.errorLine);
        previous = blank.line;
    }
    require(contents.blankLines.size()
            == qMin(contents.blankLineCount, VerticesFile::blankLinesNamed));
    require(VerticesFile::blankLinesMessage(contents).isEmpty() == (contents.blankLineCount == 0));
    require(contents.vertices.size() + contents.blankLineCount + (failed ? 1 : 0) <= lines);
    if (failed) {
        require(!VerticesFile::errorMessage(contents.error, contents.errorLine, "f", vertexLimit)
                     .isEmpty());
    }

    // The limit only cuts the reading short: without it the same vertices come first, and
    // more of them where it stopped the reading.
    require(contents.vertices.size() <= vertexLimit);
    const VerticesFile::Contents unlimited = VerticesFile::parse(text);
    require(unlimited.vertices.mid(0, contents.vertices.size()) == contents.vertices);
    if (contents.error == VerticesFile::Error::TooManyVertices)
        require(contents.vertices.size() == vertexLimit && unlimited.vertices.size() > vertexLimit);
    else
        require(unlimited.error == contents.error && unlimited.vertices == contents.vertices);

    // Written again with every digit a float needs, the vertices read back the same.
    QString again;
    for (const auto &vertex : contents.vertices) {
        require(std::isfinite(vertex.first) && std::isfinite(vertex.second));
        again += QString::number(double(vertex.first), 'g', 9) + QStringLiteral("   ")
            + QString::number(double(vertex.second), 'g', 9) + QLatin1Char('\n');
    }
    const VerticesFile::Contents reread = VerticesFile::parse(again, vertexLimit);
    require(reread.error == VerticesFile::Error::None && reread.blankLines.isEmpty());
    require(reread.vertices == contents.vertices);
    return 0;
}
