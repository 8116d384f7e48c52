// Text catalog lines under a loaded format: the first input byte picks one of a set of
// formats that use every kind of picture, the rest is a text catalog. Parsing is
// deterministic, gives the records of the plain reference reader, leaves a line it refuses
// untouched, and a line that passes the check gives a record. The import's parse, in
// chunks on worker threads, gives the records of the lines parsed one by one.

#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formatlinereference.h"
#include "fuzzsupport.h"
#include "textparselayout.h"
#include "textpiecereader.h"

#include <QBuffer>
#include <QVector>

#include <cstdint>

namespace {

using Fuzz::require;

const char *const formats[] = {
    // The wide and the compact text formats.
    "SKIP(1,#);\nTIME(1,YYYY/MM/DD HH:mm:SS.ss);\nLAT(24,DDD.ddd);\nLON(32,DDDD.ddd);\n"
    "DEP(41,DDD.d);\nM1(47,D.dd);\nM2(52,D.dd);\nM3(57,D.dd);\nM4(62,D.dd);\nINT(67,dDD);\n"
    "Latitude Extra 2:\nLongitude Extra 2:\n",
    "TIME(1,YYYYMMDDHHmmSS);\nLAT(15,DDDdd);\nLON(20,DDDDdd);\nDEP(26,DDD);\nM1(29,Ddd);\n"
    "M2(32,Ddd);\nM3(35,Ddd);\nM4(38,Ddd);\nINT(41,dD);\nLatitude Extra 2:\nLongitude Extra 2:\n",
    // Degrees, minutes and seconds with hemisphere letters, letter intensities.
    "TIME(1,YY MM DD HH mm SS.sss);\nLAT(24,DD MM ss N);\nLON(36,DDD MM.mm E);\n"
    "Latitude Extra 0:\nLongitude Extra 1:\nINT(50,a:XEL);\nSKIP(3,!/);\n",
    // Day of the year, a decimal year, wide fields.
    "TIME(1,YYYY ddd HH mm SS);\nLAT(20,DDDDDDDDDDDD.dddddddddddd);\nDEP(46,DDDDDDDD.dd);\n"
    "M4(58,DDDDD.ddddd);\nINT(70,dDDDDDDDDDDDDDDDD);\n",
    "TIME(1,YYYY.yyyyyyyy);\nLAT(12,-DD.d);\nLON(18,-DDD.d);\nSKIP(1,);\nSKIP(40,ab);\n",
    // More decimals than the scaling tables hold, and runs of digits longer than 18.
    "TIME(1,YYYYYYYYYYYYYYYYYYYY MM DD HH mm SS.sssssssssssssssss);\n"
    "LAT(60,DDDDDDDDDDDDDDDDDDDD.dddd);\nLON(86,DDD.ddddddddddddddddddddd);\n"
    "DEP(112,DDDD.dddd);\nM1(122,D.ddd);\nM2(128,DD.dddddddddddddddddddd);\n"
    "M3(152,DD);\nM4(156,D.d);\nINT(160,dDDDDDDDDDDDDDDDDDDDDDD);\n",
};
const int formatCount = int(sizeof formats / sizeof formats[0]);

QVector<FormatDescriptor> loadFormats()
{
    QVector<FormatDescriptor> loaded;
    for (const char *section : formats) {
        FormatDescriptor format;
        format.marker = 43;
        require(loadFormatDescriptionText(QByteArray("head\n--------------------------\n")
                                              + section,
                                          1, format));
        loaded << format;
    }
    return loaded;
}

// The records of the text as the import parses it: in chunks of chunkSize bytes, so that
// a short text is divided among the worker threads.
QVector<CatalogRecord> importedRecords(const QByteArray &text, const FormatDescriptor &format,
                                       std::size_t chunkSize)
{
    const TextParseLayout layout(chunkSize, 2);
    QBuffer input;
    input.setData(text);
    require(input.open(QIODevice::ReadOnly));
    bool readFailed = true;
    const QVector<CatalogRecord> records = Fixture::importParsedRecords(input, format, readFailed);
    require(!readFailed);
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::session();
    static const QVector<FormatDescriptor> loaded = loadFormats();
    if (size == 0)
        return 0;
    const FormatDescriptor &format = loaded.at(data[0] % formatCount);
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    // One by one, a long line whole as far as a format reaches.
    TextPieceReader lines(textCatalogPieceLength, TextPieceReader::defaultBlockSize,
                          TextPieceReader::LongLines::FirstPiece);
    lines.setText(text.constData(), size - 1);
    QVector<CatalogRecord> records;
    CatalogRecord untouched;
    untouched.year = -12345;
    std::string_view line;
    while (lines.next(line)) {
        require(line.size() <= std::size_t(textCatalogPieceLength) + 1 && line.back() == '\n');
        CatalogRecord record = untouched;
        const int result = parseFormatLine(record, line, format);
        require(result == 0 || result == 43);
        if (result == 0)
            require(record == untouched);
        CatalogRecord reference = untouched;
        require(referenceParseFormatLine(reference, line, format) == result);
        require(reference == record);
        CatalogRecord again;
        require(parseFormatLine(again, line, format) == result);
        if (result != 0) {
            require(again == record);
            records << record;
        }
        if (checkFormatLine(line, format) && qint64(line.size()) >= format.minLineLength)
            require(result != 0 || format.skipCount > 0);
    }
    require(importedRecords(text, format, std::size_t(data[0] / formatCount % 32 + 1))
            == records);
    return 0;
}
