/*
 * Supplies tests with files, a temporary application folder and two ways to turn catalog text into
 * records. One way parses line by line in a plain loop, the other runs the import's own chunked
 * parse, so their results can be compared. AppFolder redirects process-wide paths for its
 * lifetime.
 */
#include "formatfixture.h"

#include "dictionary.h"
#include "formatdescriptor.h"
#include "paralleltextparse.h"
#include "textpiecereader.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace Fixture {

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    // close() flushes what is still buffered, so a late write error shows only afterwards.
    return written && file.error() == QFileDevice::NoError;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVector<CatalogRecord> textRecords(const QByteArray &text, const FormatDescriptor &format)
{
    TextPieceReader lines(textCatalogPieceLength, TextPieceReader::defaultBlockSize,
                          TextPieceReader::LongLines::FirstPiece);
    lines.setText(text.constData(), std::size_t(text.size()));
    QVector<CatalogRecord> records;
    CatalogRecord record;
    std::string_view line;
    while (lines.next(line)) {
        // A result of 0 means that the line yields no record, so the reused record is not
        // appended.
        if (parseFormatLine(record, line, format) != 0)
            records << record;
    }
    return records;
}

QVector<CatalogRecord> importParsedRecords(QIODevice &input, const FormatDescriptor &format,
                                           bool &readFailed)
{
    ParallelTextParse parse(input, textCatalogPieceLength);
    QVector<CatalogRecord> records;
    parse.run(format, [&records](const std::vector<CatalogRecord> &chunk) {
        // Chunks are appended as they are handed over, so records delivered before a read error
        // stay in the result.
        records += QVector<CatalogRecord>(chunk.begin(), chunk.end());
        return true;
    });
    readFailed = parse.failed();
    return records;
}

QByteArray shippedFormatList()
{
    return readBytes(QStringLiteral(TREMLIST_SOURCE_DIR "/ref/standardformat.list"));
}

AppFolder::AppFolder(const QByteArray &list)
    : savedAppPath(appPath()), savedDocPath(docPath())
{
    // Both folders must exist before the list is written, since QFile creates no missing
    // directories.
    QDir(dir.path()).mkpath(QStringLiteral("ref"));
    QDir(dir.path()).mkpath(QStringLiteral("work"));
    writeBytes(formatListPath(), list);
    setAppPaths(dir.path(), savedDocPath);
    WorkFolder::setPath(workPath());
}

AppFolder::~AppFolder()
{
    // This body runs before the member dir is destroyed, so the application path no longer points
    // into the temporary folder when that is removed.
    setAppPaths(savedAppPath, savedDocPath);
    WorkFolder::setPath(QString());
}

QString AppFolder::formatListPath() const
{
    return dir.filePath(QStringLiteral("ref/standardformat.list"));
}

QByteArray formatList(const QList<QByteArray> &sections)
{
    // A section must end with its own newline, or the next separator would continue its last line.
    QByteArray text("A format description file for a test.\n");
    for (const QByteArray &section : sections)
        text += formatListSeparator().toLatin1() + '\n' + section;
    return text;
}

bool writeShortBinary(const QString &path, const QVector<ShortRecord> &records,
                      qint64 blockCount, const QByteArray &extra)
{
    QByteArray bytes(shortRecordSize, '\0');
    // The count includes the header block: 3 records give 4 blocks. The sentinel is the lowest
    // qint64, so 0 and -1 remain usable as deliberately wrong counts.
    const qint32 blocks = qint32(blockCount == trueBlockCount ? records.size() + 1 : blockCount);
    std::memcpy(bytes.data(), &blocks, sizeof blocks);
    bytes.append(reinterpret_cast<const char *>(records.constData()),
                 records.size() * shortRecordSize);
    return writeBytes(path, bytes + extra);
}

} // namespace Fixture
