// The 20-byte binary catalog: the record conversion and the export of the working catalog.

#include "catalogio.h"

#include "atomicfilewriter.h"
#include "calendar.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "dictionary.h"
#include "overridecursor.h"
#include "prompt.h"
#include "recordblockreader.h"
#include "saturate.h"
#include "workfolder.h"

#include <QFile>

#include <cstring>
#include <limits>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// value / divisor rounded half away from zero, saturated to 16 bits.
qint16 roundedShort(qint64 value, int divisor)
{
    const qint64 half = divisor / 2;
    return saturate16((value >= 0 ? value + half : value - half) / divisor);
}

} // namespace

ShortRecord CatalogIO::toShortRecord(const CatalogRecord &r) const
{
    ShortRecord s;
    const float seconds = float(r.second) / float(fieldSecondScale());
    qint64 minutes = dateToMinutes(r.year, r.month, r.day, r.hour, r.minute);
    if (seconds > 30.0f)
        ++minutes;
    s.minutes = qint32(qMin<qint64>(minutes, std::numeric_limits<qint32>::max()));
    s.latitude = roundedShort(r.latitude, fieldLatitudeScale() / 100);
    s.longitude = roundedShort(r.longitude, fieldLongitudeScale() / 100);
    s.depth = roundedShort(r.depth, fieldDepthScale());
    s.m1 = r.m1;
    s.m2 = r.m2;
    s.m3 = r.m3;
    s.m4 = r.m4;
    s.intensity = r.intensity;
    return s;
}

bool CatalogIO::exportShortBinary(const QString &outputFileName) const
{
    WaitCursor waitCursor;
    const auto fail = [&](const QString &message, const QString &name) {
        waitCursor.restore();
        showCriticalError(message, name);
        return false;
    };
    const QString workingPath = WorkFolder::openBinPath();
    QFile input(workingPath);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(cannotOpenInput(), workingPath);
    AtomicFileWriter output(outputFileName);
    if (!output.open())
        return fail(QStringLiteral("cannot open temporary output file"), outputFileName);
    qint32 count = 0;
    if (input.read(reinterpret_cast<char *>(&count), sizeof count) != qint64(sizeof count))
        return fail(readingError(), workingPath);

    // The block count comes from the working catalog's header, which keeps it equal to
    // the records that follow.
    char header[shortRecordSize] = {};
    const qint32 blocks =
        qint32(qMin<qint64>(qint64(count) + 1, std::numeric_limits<qint32>::max()));
    std::memcpy(header, &blocks, sizeof blocks);
    if (!input.seek(CatalogHeader::recordOffset(0)) || !output.write(header, sizeof header))
        return fail(writingCountError(), QString());

    RecordBlockReader reader(input, sizeof(CatalogRecord));
    std::vector<ShortRecord> converted;
    qint64 done = 0;
    const char *block = nullptr;
    for (;;) {
        const qint64 n = reader.next(block);
        if (n < 0)
            return fail(QStringLiteral("An reading error has occurred (#%1)").arg(done + 1),
                        workingPath);
        if (n == 0)
            break;
        converted.resize(std::size_t(n));
        for (qint64 i = 0; i < n; ++i) {
            CatalogRecord r;
            std::memcpy(&r, block + i * qint64(sizeof r), sizeof r);
            converted[std::size_t(i)] = toShortRecord(r);
        }
        if (!output.write(reinterpret_cast<const char *>(converted.data()), n * shortRecordSize))
            return fail(QStringLiteral("An writing error has occurred (#%1)").arg(done + 1),
                        outputFileName);
        done += n;
    }
    if (!output.commit())
        return fail(writingError(), outputFileName);
    return true;
}
