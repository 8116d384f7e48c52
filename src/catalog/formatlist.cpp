/*
 * Reads the format description file line by line: it tells a line's kind from its text, moves a
 * reader to a numbered section and gathers one title per section. Both loops fetch lines through
 * nextFormatLine, which turns an overlong line into a refusal text. readFormatTitles ties this
 * together: it opens the file, skips the head, hands the same reader on for the titles, and ends
 * with either the full list or an empty one and a reason.
 */
#include "formatlist.h"

#include "dictionary.h"
#include "formatfield.h"

#include <QDir>

#include <vector>

namespace {

bool startsWith(std::string_view line, std::string_view prefix)
{
    // substr clamps the count to the line's length, so a line shorter than the prefix compares
    // unequal instead of being read past its end.
    return line.substr(0, prefix.size()) == prefix;
}

bool contains(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

const std::string_view separatorText()
{
    // Static because the returned view points into this array; a local one would leave the view
    // dangling.
    static const QByteArray separator = formatListSeparator().toLatin1();
    return std::string_view(separator.constData(), std::size_t(separator.size()));
}

// The titles of the sections from the first on, the reader standing behind the first
// separator; refusal names a line too long to read.
void readSectionTitles(TextPieceReader &list, QStringList &titles, QString &refusal)
{
    // One entry per section; false marks a section that has no title line.
    std::vector<bool> titled{false};
    // The entry of section 1, matching the first flag in titled. Both lists grow and shrink
    // together from here on.
    titles << QString();
    std::string_view line;
    while (nextFormatLine(list, line, refusal)) {
        switch (formatLineKind(line)) {
        case FormatLineKind::Separator:
            titles << QString();
            titled.push_back(false);
            break;
        case FormatLineKind::Title:
            if (!titled.back()) {
                // The kind Title guarantees the five characters of "TITLE", so substr cannot throw
                // here.
                const std::string_view text = FormatField::withoutLineEnd(line).substr(5);
                titles.last() = QString::fromLocal8Bit(text.data(), int(text.size()));
                titled.back() = true;
            }
            break;
        default:
            break;
        }
    }
    // The flags decide, not the texts: "A", untitled, "B", untitled becomes "A", "", "B", while a
    // last section with a bare "TITLE" line keeps its empty entry.
    while (!titled.empty() && !titled.back()) {
        titled.pop_back();
        titles.removeLast();
    }
}

} // namespace

// The first match wins, so the order of the tests matters: "REM Longitude Extra" is Ignored,
// because the remark test comes before the search for that text anywhere in the line.
FormatLineKind formatLineKind(std::string_view line)
{
    if (startsWith(line, "TITLE"))
        return FormatLineKind::Title;
    if (startsWith(line, "URL") || startsWith(line, "REF") || startsWith(line, "REM"))
        return FormatLineKind::Ignored;
    if (startsWith(line, separatorText()))
        return FormatLineKind::Separator;
    if (startsWith(line, "TIME"))
        return FormatLineKind::Time;
    if (startsWith(line, "LAT"))
        return FormatLineKind::Latitude;
    if (contains(line, "Latitude Extra"))
        return FormatLineKind::LatitudeExtra;
    if (startsWith(line, "LON"))
        return FormatLineKind::Longitude;
    if (contains(line, "Longitude Extra"))
        return FormatLineKind::LongitudeExtra;
    if (startsWith(line, "DEP"))
        return FormatLineKind::Depth;
    if (startsWith(line, "M1") || startsWith(line, "M2") || startsWith(line, "M3")
        || startsWith(line, "M4"))
        return FormatLineKind::Magnitude;
    if (startsWith(line, "INT"))
        return FormatLineKind::Intensity;
    if (startsWith(line, "SKI"))
        return FormatLineKind::Skip;
    return FormatLineKind::Bad;
}

QString formatListPath()
{
    return QDir::toNativeSeparators(appPath() + QStringLiteral("/ref/standardformat.list"));
}

TextPieceReader formatListReader()
{
    return TextPieceReader(formatListLineLength, 1 << 16, TextPieceReader::LongLines::FirstPiece);
}

bool nextFormatLine(TextPieceReader &list, std::string_view &line, QString &refusal)
{
    // Refusal stays untouched here, so callers tell the end of the input from a read error by
    // list.failed().
    if (!list.next(line))
        return false;
    if (!list.lastLineCut())
        return true;
    refusal = QStringLiteral("line %1 of the format description file is longer than %2 "
                             "characters")
                  .arg(list.piecesRead())
                  .arg(formatListLineLength);
    return false;
}

bool seekFormatSection(TextPieceReader &list, int section, QString &refusal)
{
    if (section < 1)
        return false;
    std::string_view line;
    for (int separators = 0; separators < section;) {
        if (!nextFormatLine(list, line, refusal))
            return false;
        if (formatLineKind(line) == FormatLineKind::Separator)
            ++separators;
    }
    return true;
}

bool readFormatTitles(const QString &listPath, QStringList &titles, QString *why)
{
    titles.clear();
    TextPieceReader list = formatListReader();
    QString refusal;
    if (!list.open(listPath))
        refusal = list.errorString();
    else if (seekFormatSection(list, 1, refusal))
        readSectionTitles(list, titles, refusal);
    // A file without a separator gives neither a refusal nor a failure, and so counts as success
    // with no titles.
    if (refusal.isEmpty() && list.failed())
        refusal = list.errorString();
    if (refusal.isEmpty())
        return true;
    titles.clear();
    if (why)
        *why = refusal;
    return false;
}
