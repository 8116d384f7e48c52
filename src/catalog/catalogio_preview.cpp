// Previews of the catalogs that the import dialog offers: a text catalog in a format of
// the format description file, and a 20-byte binary catalog.

#include "catalogio.h"

#include "calendar.h"
#include "catalogfilemessages.h"
#include "fixedtext.h"
#include "formatdescriptor.h"
#include "overridecursor.h"
#include "prompt.h"
#include "regularfile.h"
#include "textpiecereader.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {

// A preview shows at most this many records and gives up after this many lines.
const int textPreviewRecords = 3;
const int textPreviewLines = 50;
const int shortPreviewRecords = 2;

// "\n%2d: %d/%d/%d %d:%d:00 %6.2f %7.2f %d %4.2f %4.2f %4.2f %4.2f %d" of a 20-byte record,
// written from its integers so that the decimal point is '.' whatever the locale.
QString shortRecordLine(quint32 number, int year, int month, int day, int hour, int minute,
                        const ShortRecord &r)
{
    using namespace FixedText;
    char line[160];
    char *p = line;
    *p++ = '\n';
    p = putInt(p, number, 2);
    p = putText(p, ": ");
    p = putInt(p, year, 0);
    *p++ = '/';
    p = putInt(p, month, 0);
    *p++ = '/';
    p = putInt(p, day, 0);
    *p++ = ' ';
    p = putInt(p, hour, 0);
    *p++ = ':';
    p = putInt(p, minute, 0);
    p = putText(p, ":00 ");
    p = putScaled(p, r.latitude, 2, 6);
    *p++ = ' ';
    p = putScaled(p, r.longitude, 2, 7);
    *p++ = ' ';
    p = putInt(p, r.depth, 0);
    for (const qint16 magnitude : {r.m1, r.m2, r.m3, r.m4}) {
        *p++ = ' ';
        p = putScaled(p, magnitude, 2, 4);
    }
    *p++ = ' ';
    p = putInt(p, r.intensity, 0);
    return QString::fromLatin1(line, int(p - line));
}

// A file that does not open or cannot be read previews in no format: the message, with
// the system's reason, after the caller's wait cursor; fileFailed tells the caller so.
bool fileFailure(const QString &message, const QString &fileName, const QString &reason,
                 bool *fileFailed)
{
    restoreOverrideCursor();
    showCriticalError(message, CatalogFileMessage::withReason(fileName, reason));
    if (fileFailed)
        *fileFailed = true;
    return false;
}

// A read of `size` bytes that did not deliver them; false, after the message, for a read
// error.
bool readWhole(QFile &file, char *data, qint64 size, bool *fileFailed)
{
    const qint64 got = file.read(data, size);
    if (got < 0)
        return fileFailure(CatalogFileMessage::readingError(), file.fileName(),
                           file.errorString(), fileFailed);
    return got == size;
}

// A 20-byte binary catalog's shape: whole 20-byte blocks, and a header block whose 16
// reserved bytes are zero, which no text catalog has.
bool looksLikeShortBinary(const char *header, qint64 fileSize)
{
    const bool reservedZero = std::all_of(header + sizeof(qint32), header + shortRecordSize,
                                          [](char byte) { return byte == 0; });
    return reservedZero && fileSize % shortRecordSize == 0;
}

} // namespace

bool CatalogIO::previewTextCatalog(const QString &fileName, int formatIndex, QString &text,
                                   bool *fileFailed) const
{
    if (fileFailed)
        *fileFailed = false;
    TextPieceReader catalog(textCatalogPieceLength, 1 << 16,
                            TextPieceReader::LongLines::FirstPiece);
    if (!catalog.open(fileName))
        return fileFailure(CatalogFileMessage::cannotOpenInput(), fileName,
                           catalog.errorString(), fileFailed);
    FormatDescriptor format;
    if (!loadImportFormat(formatIndex, format))
        return false;
    text.clear();
    int lines = 0;
    int shown = 0;
    std::string_view line;
    while (catalog.next(line)) {
        CatalogRecord record;
        if (parseFormatLine(record, line, format) != 0) {
            if (!checkFormatLine(line, format))
                return false;
            text += QStringLiteral("\n%1: %2").arg(shown + 1).arg(recordToLine(record));
            ++shown;
        }
        ++lines;
        if (lines > textPreviewLines)
            return false;
        if (shown >= textPreviewRecords)
            break;
    }
    if (catalog.failed())
        return fileFailure(CatalogFileMessage::readingError(), fileName, catalog.errorString(),
                           fileFailed);
    return !text.isEmpty();
}

bool CatalogIO::previewShortBinaryCatalog(const QString &fileName, QString &text,
                                          bool *fileFailed) const
{
    if (fileFailed)
        *fileFailed = false;
    QFile file(fileName);
    QString reason;
    if (!RegularFile::open(file, QIODevice::ReadOnly, reason))
        return fileFailure(CatalogFileMessage::cannotOpenInput(), fileName, reason, fileFailed);
    text.clear();
    char header[shortRecordSize];
    if (!readWhole(file, header, shortRecordSize, fileFailed))
        return false;
    qint32 blocks = 0;
    std::memcpy(&blocks, header, sizeof blocks);
    const quint32 count = quint32(blocks) - 1u;
    const QString checkTitle = QStringLiteral("Check 20byte-binary format");
    if (count == 0) {
        Prompt::critical(nullptr, checkTitle, QStringLiteral("Number of catalog records equal zero"),
                         QMessageBox::Ok);
        return false;
    }
    if (file.size() != qint64(count) * shortRecordSize + shortRecordSize) {
        // Only a file made like one (20-byte blocks, the header's reserved bytes zero) is
        // told why; a text catalog tried as this format first fails quietly.
        if (looksLikeShortBinary(header, file.size()))
            Prompt::critical(nullptr, checkTitle,
                             CatalogFileMessage::blockCountDisagrees(
                                 fileName, file.size() / shortRecordSize - 1, qint64(blocks) - 1),
                             QMessageBox::Ok);
        return false;
    }

    QString preview = QStringLiteral("\n  -------- Number of Records: %1  -------- ").arg(count);
    for (quint32 i = 1; i <= count && i <= quint32(shortPreviewRecords); ++i) {
        ShortRecord r;
        if (!readWhole(file, reinterpret_cast<char *>(&r), shortRecordSize, fileFailed))
            return false;
        qint16 year = 0, month = 0, day = 0, hour = 0, minute = 0;
        minutesToDate(r.minutes, year, month, day, hour, minute);
        preview += shortRecordLine(i, year, month, day, hour, minute, r);
    }
    text = preview;
    return true;
}
