// Import of a text catalog or a 20-byte binary catalog into the working catalog.

#include "catalogio.h"

#include "atomicfilewriter.h"
#include "calendar.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "dictionary.h"
#include "formatdescriptor.h"
#include "overridecursor.h"
#include "paralleltextparse.h"
#include "prompt.h"
#include "recordblockreader.h"
#include "regularfile.h"
#include "saturate.h"
#include "workfolder.h"

#include <QFile>

#include <cstring>
#include <limits>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// The new working catalog, written behind a header that is completed at the end; it takes
// the place of "openbin" only once all of it is written.
class ImportTarget
{
public:
    ImportTarget() : workingPath(WorkFolder::openBinPath()), writer(workingPath)
    {
        pending.reserve(pendingLimit);
    }

    bool open()
    {
        const CatalogHeader blank;
        if (!writer.open()
            || !writer.write(reinterpret_cast<const char *>(&blank), sizeof blank)) {
            report(cannotOpenOutput(), withReason(workingPath, writer.errorString()));
            return false;
        }
        return true;
    }

    bool add(const CatalogRecord &record)
    {
        pending.push_back(record);
        ++count;
        return pending.size() < pendingLimit || flush();
    }

    // Records that come in large runs are written as they are, after those pending.
    bool add(const std::vector<CatalogRecord> &records)
    {
        count += qint64(records.size());
        return flush() && write(records);
    }

    // Completes the header and puts the catalog in place of the working catalog.
    bool finish()
    {
        if (!flush())
            return false;
        if (count > std::numeric_limits<qint32>::max()) {
            report(writingCountError(), workingPath);
            return false;
        }
        CatalogHeader header;
        header.count = qint32(count);
        header.indicator = CatalogHeader::formatIndicator;
        if (!writer.writeAt(0, reinterpret_cast<const char *>(&header), sizeof header)
            || !writer.commit()) {
            report(writingError(), withReason(workingPath, writer.errorString()));
            return false;
        }
        return true;
    }

    static void report(const QString &message, const QString &name)
    {
        restoreOverrideCursor();
        showCriticalError(message, name);
    }

private:
    bool flush()
    {
        const bool written = write(pending);
        pending.clear();
        return written;
    }

    bool write(const std::vector<CatalogRecord> &records)
    {
        const qint64 bytes = qint64(records.size()) * qint64(sizeof(CatalogRecord));
        if (writer.write(reinterpret_cast<const char *>(records.data()), bytes))
            return true;
        report(writingError(), withReason(workingPath, writer.errorString()));
        return false;
    }

    static constexpr std::size_t pendingLimit = 32768;
    const QString workingPath;
    AtomicFileWriter writer;
    std::vector<CatalogRecord> pending;
    qint64 count = 0;
};

CatalogRecord fromShortRecord(const ShortRecord &s)
{
    CatalogRecord r;
    minutesToDate(s.minutes, r.year, r.month, r.day, r.hour, r.minute);
    r.second = 0;
    r.latitude = qint32(s.latitude) * (fieldLatitudeScale() / 100);
    r.longitude = qint32(s.longitude) * (fieldLongitudeScale() / 100);
    // A depth beyond 3276 km does not fit the record: it saturates, so the range check
    // flags it.
    r.depth = saturate16(qint64(s.depth) * fieldDepthScale());
    const int magnitudeFactor = fieldMagnitudeScale() / 100;
    r.m1 = saturate16(qint64(s.m1) * magnitudeFactor);
    r.m2 = saturate16(qint64(s.m2) * magnitudeFactor);
    r.m3 = saturate16(qint64(s.m3) * magnitudeFactor);
    r.m4 = saturate16(qint64(s.m4) * magnitudeFactor);
    r.intensity = s.intensity;
    return r;
}

// Every whole 20-byte block after the header block; the header's count plays no part.
bool importShortBinary(QFile &input, ImportTarget &target)
{
    if (!input.seek(shortRecordSize))
        return true;
    RecordBlockReader reader(input, shortRecordSize);
    const char *block = nullptr;
    for (;;) {
        const qint64 n = reader.next(block);
        if (n < 0) {
            ImportTarget::report(readingError(),
                                 withReason(input.fileName(), input.errorString()));
            return false;
        }
        if (n == 0)
            return true;
        for (qint64 i = 0; i < n; ++i) {
            ShortRecord s;
            std::memcpy(&s, block + i * shortRecordSize, sizeof s);
            if (!target.add(fromShortRecord(s)))
                return false;
        }
    }
}

// Every line that the format turns into a record; the others are left out silently.
bool importText(QFile &input, const FormatDescriptor &format, ImportTarget &target)
{
    ParallelTextParse text(input, textCatalogPieceLength);
    const auto add = [&target](const std::vector<CatalogRecord> &records) {
        return target.add(records);
    };
    if (!text.run(format, add))
        return false;
    if (text.failed()) {
        ImportTarget::report(readingError(), withReason(input.fileName(), input.errorString()));
        return false;
    }
    return true;
}

} // namespace

bool CatalogIO::importCatalog(const QString &fileName, int formatIndex) const
{
    // A device or a FIFO would never end (or never start): only a regular file is read.
    QFile input(fileName);
    if (!RegularFile::openInput(input, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    if (formatIndex <= 0) {
        ImportTarget target;
        return target.open() && importShortBinary(input, target) && target.finish();
    }
    FormatDescriptor format;
    if (!loadImportFormat(formatIndex, format))
        return false;
    ImportTarget target;
    return target.open() && importText(input, format, target) && target.finish();
}
