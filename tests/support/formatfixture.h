#pragma once
// Fixtures for the format description file and the catalogs imported through it: files
// written from bytes, an application folder whose ref/standardformat.list is a given text
// (or the shipped one), and 20-byte binary catalogs.

#include "catalogrecord.h"
#include "shortrecord.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <limits>

class QIODevice;
struct FormatDescriptor;

namespace Fixture {

// Writes bytes to path; false when the file cannot be written.
bool writeBytes(const QString &path, const QByteArray &bytes);
QByteArray readBytes(const QString &path);

// The shipped format description file of the source tree.
QByteArray shippedFormatList();

// An application folder in a temporary directory whose ref/standardformat.list holds the
// given text, with a work folder beside it. While the object lives they are the application
// path (appPath) and the work folder of the working catalog.
class AppFolder
{
public:
    explicit AppFolder(const QByteArray &formatList = shippedFormatList());
    ~AppFolder();
    AppFolder(const AppFolder &) = delete;
    AppFolder &operator=(const AppFolder &) = delete;

    QString path() const { return dir.path(); }
    // A path in the folder for the test's own files.
    QString file(const QString &name) const { return dir.filePath(name); }
    QString formatListPath() const;
    QString workPath() const { return file(QStringLiteral("work")); }

private:
    QTemporaryDir dir;
    QString savedAppPath;
    QString savedDocPath;
};

// The records of a text catalog by format, its lines parsed one by one as a
// TextPieceReader hands them on with long lines as their first piece.
QVector<CatalogRecord> textRecords(const QByteArray &text, const FormatDescriptor &format);

// The records that the import's parse hands on from input's current position, in order;
// readFailed tells whether a read error ended it early.
QVector<CatalogRecord> importParsedRecords(QIODevice &input, const FormatDescriptor &format,
                                           bool &readFailed);

// A format description file with the given section texts after a one-line head, each
// section after its own separator line.
QByteArray formatList(const QList<QByteArray> &sections);

// Writes a 20-byte binary catalog: the header block (block count = records + 1, unless
// blockCount is given) and the records, then extra bytes.
constexpr qint64 trueBlockCount = std::numeric_limits<qint64>::min();
bool writeShortBinary(const QString &path, const QVector<ShortRecord> &records,
                      qint64 blockCount = trueBlockCount, const QByteArray &extra = QByteArray());

} // namespace Fixture
