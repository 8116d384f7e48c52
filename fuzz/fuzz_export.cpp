// The catalog exports: the input is a whole standard binary catalog file, records of any
// values. Every text export writes one line per whole record (plus its header lines); the
// 20-byte export writes every record or refuses the first one it cannot hold, naming it.

#include "catalogheader.h"
#include "catalogio.h"
#include "fuzzsupport.h"

#include <cstdint>

using Fuzz::require;

namespace {

qint64 lineCount(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly));
    return file.readAll().count('\n');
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

    require(io.exportCompactText(output, catalog));
    require(lineCount(output) == records);
    require(io.exportWideText(output, catalog));
    require(lineCount(output) == records + 3);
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
