// The format description file: the input is a whole file. Every section that loads, or
// fails to, leaves a descriptor whose columns stay inside the longest catalog line, the
// title reader agrees with the section reader on the number of sections, and lines of the
// file itself parse under each loaded section.

#include "formatdescriptor.h"
#include "formatlist.h"
#include "fuzzsupport.h"
#include "textpiecereader.h"

#include <cstdint>

namespace {

using Fuzz::require;

bool inLine(qint32 column)
{
    return column >= 0 && column <= textCatalogPieceLength;
}

void requireBounded(const FormatDescriptor &f)
{
    for (const qint32 column :
         {f.yearColumn, f.decimalYearColumn, f.monthColumn, f.dayColumn, f.dayOfYearColumn,
          f.hourColumn, f.minuteColumn, f.secondColumn, f.secondFractionColumn,
          f.latitude.signColumn, f.latitude.degreeColumn, f.latitude.fractionColumn,
          f.latitude.subColumn, f.longitude.signColumn, f.longitude.degreeColumn,
          f.longitude.fractionColumn, f.longitude.subColumn, f.depthColumn,
          f.depthDecimalColumn, f.intensityColumn, f.minLineLength})
        require(inLine(column));
    for (int m = 0; m < 4; ++m)
        require(inLine(f.magnitudeColumn[m]) && inLine(f.magnitudeDecimalColumn[m]));
    require(f.skipCount >= 0 && f.skipCount <= formatSkipRuleLimit);
    for (int rule = 0; rule < f.skipCount; ++rule) {
        require(inLine(f.skipColumn[rule]));
        require(f.skipLength[rule] >= 0 && f.skipLength[rule] <= formatSkipTextLength);
    }
    require(f.intensityWidth >= 0 && f.intensityWidth <= textCatalogPieceLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    const QByteArray list(reinterpret_cast<const char *>(data), int(size));

    QStringList titles;
    QString why;
    // Only a line too long to be read whole refuses the file.
    require(readFormatTitles(session.write(QStringLiteral("standardformat.list"), data, size),
                             titles, &why)
            || why.startsWith(QLatin1String("line ")));

    for (int section = 1; section <= 4; ++section) {
        FormatDescriptor format;
        format.marker = 43;
        const bool loaded = loadFormatDescriptionText(list, section, format);
        require(format.marker == 43);
        requireBounded(format);
        // A listed title means its section exists; an unlisted section at the end can
        // still exist without a title.
        if (section <= titles.size()) {
            TextPieceReader probe = formatListReader();
            probe.setText(list.constData(), std::size_t(list.size()));
            QString refusal;
            require(seekFormatSection(probe, section, refusal));
        }
        if (!loaded)
            require(format.skipCount <= formatSkipRuleLimit);

        TextPieceReader lines(textCatalogPieceLength, TextPieceReader::defaultBlockSize,
                              TextPieceReader::LongLines::FirstPiece);
        lines.setText(list.constData(), std::size_t(list.size()));
        std::string_view line;
        for (int n = 0; n < 8 && lines.next(line); ++n) {
            CatalogRecord first;
            CatalogRecord second;
            const int result = parseFormatLine(first, line, format);
            require(result == 0 || result == 43);
            require(parseFormatLine(second, line, format) == result);
            require(first == second);
            checkFormatLine(line, format);
        }
    }
    return 0;
}
