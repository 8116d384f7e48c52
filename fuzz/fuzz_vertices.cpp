// The polygon vertices file reader: the input is a whole file. Every line it reports lies
// in the file; an error ends the reading at its line, after every vertex and blank line
// before it; the vertices are finite and come back unchanged when written again as a file.

#include "fuzzsupport.h"
#include "verticesfile.h"

#include <QStringList>

#include <cmath>
#include <cstdint>

namespace {

using Fuzz::require;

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
    const VerticesFile::Contents contents = VerticesFile::parse(text);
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
    require(contents.vertices.size() + contents.blankLines.size() + (failed ? 1 : 0) <= lines);
    if (failed)
        require(!VerticesFile::errorMessage(contents.error, contents.errorLine, "f").isEmpty());

    // Written again with every digit a float needs, the vertices read back the same.
    QString again;
    for (const auto &vertex : contents.vertices) {
        require(std::isfinite(vertex.first) && std::isfinite(vertex.second));
        again += QString::number(double(vertex.first), 'g', 9) + QStringLiteral("   ")
            + QString::number(double(vertex.second), 'g', 9) + QLatin1Char('\n');
    }
    const VerticesFile::Contents reread = VerticesFile::parse(again);
    require(reread.error == VerticesFile::Error::None && reread.blankLines.isEmpty());
    require(reread.vertices == contents.vertices);
    return 0;
}
