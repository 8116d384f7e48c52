// The standard binary catalog header reader: the input is a whole catalog file. Checks
// the format test, the header with the end records, the summaries, the time spans and
// the copy onto the working catalog against what the bytes say.

#include "catalogheader.h"
#include "catalogio.h"
#include "fuzzsupport.h"
#include "workfolder.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using Fuzz::require;

CatalogRecord recordAt(const uint8_t *data, size_t size, qint64 offset)
{
    CatalogRecord record;
    if (offset >= 0 && size_t(offset) + sizeof record <= size)
        std::memcpy(&record, data + offset, sizeof record);
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    Fuzz::SilentPrompt &prompt = session.prompt;
    const QString path = session.write(QStringLiteral("input.csf"), data, size);
    const CatalogHeader header = CatalogHeader::fromBytes(reinterpret_cast<const char *>(data),
                                                          qint64(size));
    // A negative record count is refused like a wrong format indicator.
    const bool standard = size >= 8 && header.isStandard() && header.count >= 0;

    CatalogIO io;
    prompt.messages = 0;
    require(io.isStandardCatalog(path) == standard);
    require(prompt.messages == (standard ? 0 : 1));

    // The count is the whole records the file holds, whatever its header says.
    qint32 count = -1;
    CatalogRecord first, last;
    require(io.readCatalogInfo(path, count, first, last));
    const qint64 records = CatalogHeader::recordsInFile(qint64(size));
    require(count == records);
    require(first == (records > 0 ? recordAt(data, size, 32) : CatalogRecord()));
    require(last == (records > 0 ? recordAt(data, size, CatalogHeader::recordOffset(records - 1))
                                 : CatalogRecord()));

    const QString summary = io.catalogSummary(path);
    require(summary.startsWith(QLatin1String("\"input.csf\"  has ")) && summary.endsWith(QLatin1Char('\n')));

    CatalogIO spans;
    require(spans.collectTimeSpans(path, path));
    require(spans.pointTimes.size() == int(spans.timePoints.size()) && spans.pointTimes.size() <= 4);
    for (int i = 1; i < spans.pointTimes.size(); ++i)
        require(spans.pointTimes.at(i - 1) < spans.pointTimes.at(i));

    prompt.messages = 0;
    require(io.openCatalogFile(path) == standard);
    if (standard) {
        // The copy is the file, its header counting the whole records the file holds; a
        // header that counted otherwise has been reported.
        const bool counted = records == header.count;
        require(prompt.messages == (counted ? 0 : 1));
        QFile working(WorkFolder::openBinPath());
        require(working.open(QIODevice::ReadOnly));
        QByteArray expected(reinterpret_cast<const char *>(data), int(size));
        const qint32 recordCount = qint32(records);
        expected.replace(0, sizeof recordCount,
                         QByteArray(reinterpret_cast<const char *>(&recordCount),
                                    sizeof recordCount));
        require(working.readAll() == expected);
    }
    return 0;
}
