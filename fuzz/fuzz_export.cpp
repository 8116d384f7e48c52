// The catalog exports: the input is a whole standard binary catalog file, records of any
// values. The user-defined text export writes one line per whole record (plus its header
// lines). The compact and wide text exports write one line of their full width per whole
// record, or refuse the first record that their columns cannot hold with one message and
// write nothing; the 20-byte export writes every record or refuses the first one it cannot
// hold, naming it.

#include "catalogheader.h"
#include "catalogio.h"
#include "fuzzsupport.h"

#include <cstdint>

using Fuzz::require;

namespace {

QList<QByteArray> linesOf(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    require(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

qint64 lineCount(const QString &path)
{
    return linesOf(path).size();
}

// A column export: every record line of its width behind the header lines, or one message
// and no file.
void checkColumnExport(bool written, const QString &output, qint64 records, int headerLines,
                       int width)
{
    Fuzz::Session &session = Fuzz::session();
    if (!written) {
        require(session.prompt.messages == 1 && records > 0 && !QFile::exists(output));
        session.prompt.messages = 0;
        return;
    }
    require(session.prompt.messages == 0);
    const QList<QByteArray> lines = linesOf(output);
    require(lines.size() == records + headerLines);
    for (int i = headerLines; i < lines.size(); ++i)
        require(lines.at(i).size() == width);
    QFile::remove(output);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    const QString catalog = session.write(QStringLiteral("input.csf"), data, size);
    const QString output = session.scratch.filePath(QStringLiteral("export.out"));
    const qint64 records = CatalogHeader::recordsInFile(qint64(size));
    CatalogIO io;
    session.prompt.messages = 0;

    QFile::remove(output);
    checkColumnExport(io.exportCompactText(output, catalog), output, records, 0, 41);
    checkColumnExport(io.exportWideText(output, catalog), output, records, 3, 68);
    const QVector<int> fields = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    require(io.exportCatalogText(output, fields, QStringLiteral("input.csf"), catalog));
    require(lineCount(output) == records + 6);
    require(session.prompt.messages == 0);

    QFile::remove(output);
    const bool written = io.exportShortBinary(output, catalog);
    if (written) {
        require(session.prompt.messages == 0);
        require(QFileInfo(output).size() == 20 * (records + 1));
    } else {
        // Without a record count in the header nothing is written; with one, only a
        // record can be refused.
        require(session.prompt.messages == 1);
        require(size < 4 || records > 0);
        require(!QFile::exists(output));
    }
    return 0;
}
