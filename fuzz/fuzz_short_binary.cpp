// The 20-byte binary catalog: the input is a whole file. The preview passes exactly when
// the block count matches the length and is not 1, and names a count that disagrees with
// the length where the file is made like one (whole blocks, reserved bytes zero); the import takes every whole block after
// the header whatever the count says; the export of what was imported gives a file of the
// same records again.

#include "catalogheader.h"
#include "catalogio.h"
#include "fuzzsupport.h"
#include "workfolder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using Fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    const QString path = session.write(QStringLiteral("input.dat"), data, size);
    CatalogIO io;

    qint32 blocks = 0;
    if (size >= 4)
        std::memcpy(&blocks, data, sizeof blocks);
    const quint32 count = quint32(blocks) - 1u;
    const bool fits = size >= 20 && count != 0
        && qint64(size) == qint64(count) * shortRecordSize + shortRecordSize;
    const bool shaped = size >= 20 && size % shortRecordSize == 0
        && std::all_of(data + 4, data + shortRecordSize, [](uint8_t byte) { return byte == 0; });
    const bool told = size >= 20 && (count == 0 || (!fits && shaped));
    QString text;
    session.prompt.messages = 0;
    require(io.previewShortBinaryCatalog(path, text) == fits);
    require(session.prompt.messages == (told ? 1 : 0));

    require(io.importCatalog(path, 0));
    const qint64 records = size > 20 ? qint64(size - 20) / shortRecordSize : 0;
    QFile working(WorkFolder::openBinPath());
    require(working.open(QIODevice::ReadOnly));
    const QByteArray imported = working.readAll();
    require(imported.size() == CatalogHeader::recordOffset(records));
    const CatalogHeader header = CatalogHeader::fromBytes(imported.constData(), imported.size());
    require(header.isStandard() && header.count == records);

    const QString exported = session.scratch.filePath(QStringLiteral("export.dat"));
    require(io.exportShortBinary(exported));
    QFile output(exported);
    require(output.open(QIODevice::ReadOnly));
    const QByteArray bytes = output.readAll();
    require(bytes.size() == shortRecordSize * (records + 1));
    qint32 exportedBlocks = 0;
    std::memcpy(&exportedBlocks, bytes.constData(), sizeof exportedBlocks);
    require(exportedBlocks == records + 1);
    return 0;
}
