// Standard binary catalog files: the format check, the header with the two end records,
// and the copies onto the working catalog and onto any file.

#include "catalogio.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogrecordreader.h"
#include "dictionary.h"
#include "overridecursor.h"
#include "prompt.h"
#include "recordblockreader.h"
#include "regularfile.h"
#include "workfolder.h"

#include <QFile>

#include <cstring>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// Whole-file copies move the bytes in blocks of this size.
constexpr qint64 copyBlockSize = qint64(4) << 20;

// Reads the first 8 bytes; a file too short to hold them is not a standard catalog. A
// negative record count is refused like a wrong indicator: the table would show such a
// catalog as empty while the file holds records. False after the message, which tells a
// read error (with the system's reason) from a file of another format; the caller's wait
// cursor is taken back before it where restoreCursor asks for it. counts gets the header's
// record count and the whole records the file holds.
bool hasStandardHeader(QFile &file, const QString &fileName, bool restoreCursor,
                       CatalogIO::RecordCounts &counts)
{
    char bytes[8];
    const qint64 got = file.read(bytes, sizeof bytes);
    if (got == qint64(sizeof bytes)) {
        const CatalogHeader header = CatalogHeader::fromBytes(bytes, got);
        counts.headerCount = header.count;
        counts.records = CatalogHeader::recordsInFile(file.size());
        if (header.isStandard() && header.count >= 0)
            return true;
    }
    if (restoreCursor)
        restoreOverrideCursor();
    if (got < 0)
        showCriticalError(readingError(), withReason(fileName, file.errorString()));
    else
        showCriticalError(notStandardCatalog(fileName), QString());
    return false;
}

enum class CopyFailure { None, TargetNotOpened, ReadFailed, WriteFailed };

// Copies `source` from its current position to its end into a complete new `target`,
// which replaces the old one only when every byte has arrived; a copy onto its own source
// reads the old file to its end before the new one takes its name. reason: the system's
// word on a failed open or write of the target; failedRecord: after a failed read, the
// record (from 1) that holds the first byte not read. A recordCount, when given, takes the
// place of the first 4 bytes copied (the header's count of a standard catalog). The copies
// that reach a user's file are the catalog's saves; the others write work files.
CopyFailure copyToFile(QFile &source, const QString &target, QString &reason,
                       qint64 &failedRecord, const qint32 *recordCount = nullptr)
{
    AtomicFileWriter out(target, WayOut::CatalogSave);
    const auto outputFailed = [&](CopyFailure failure) {
        reason = out.errorString();
        return failure;
    };
    if (!out.open())
        return outputFailed(CopyFailure::TargetNotOpened);
    // A source that ends before the length it had at the start (it shrank while it was
    // read) gives no copy.
    const qint64 start = source.pos();
    const qint64 expected = source.size() - start;
    qint64 copied = 0;
    const auto readFailed = [&] {
        failedRecord = CatalogHeader::recordAt(start + copied);
        return CopyFailure::ReadFailed;
    };
    std::vector<char> block(static_cast<size_t>(copyBlockSize));
    for (;;) {
        const qint64 got = source.read(block.data(), copyBlockSize);
        if (got < 0)
            return readFailed();
        if (got == 0)
            break;
        if (!out.write(block.data(), got))
            return outputFailed(CopyFailure::WriteFailed);
        copied += got;
    }
    if (copied < expected)
        return readFailed();
    if (recordCount && !out.writeAt(0, reinterpret_cast<const char *>(recordCount),
                                    sizeof *recordCount))
        return outputFailed(CopyFailure::WriteFailed);
    return out.commit() ? CopyFailure::None : outputFailed(CopyFailure::WriteFailed);
}

void reportCopyFailure(CopyFailure failure, const QString &source, const QString &target,
                       const QString &reason, qint64 failedRecord)
{
    switch (failure) {
    case CopyFailure::TargetNotOpened:
        showCriticalError(cannotOpenOutput(), withReason(target, reason));
        break;
    case CopyFailure::ReadFailed:
        CatalogRecordReader::reportFailure(failedRecord, source);
        break;
    case CopyFailure::WriteFailed:
        showCriticalError(writingError(), withReason(target, reason));
        break;
    case CopyFailure::None:
        break;
    }
}

} // namespace

bool CatalogIO::isStandardCatalog(const QString &fileName, RecordCounts *counts) const
{
    QFile file(fileName);
    if (!RegularFile::openInput(file, QIODevice::ReadOnly, fileName, false))
        return false;
    RecordCounts read;
    if (!hasStandardHeader(file, fileName, false, read))
        return false;
    if (counts)
        *counts = read;
    return true;
}

bool CatalogIO::readCatalogEnds(const QString &fileName, CatalogEnds &ends) const
{
    ends = CatalogEnds();
    QFile file(WorkFolder::catalogPath(fileName));
    if (!RegularFile::openInput(file, QIODevice::ReadOnly, fileName, false))
        return false;
    return readCatalogEnds(file, fileName, ends);
}

bool CatalogIO::readCatalogEnds(QIODevice &file, const QString &name, CatalogEnds &ends)
{
    ends = CatalogEnds();
    const auto unread = [&](qint64 record) {
        ends.unreadRecord = record;
        CatalogRecordReader::reportFailure(
            record, name.isEmpty() ? CatalogRecordReader::nameOf(file) : name);
        return false;
    };
    // The header and the first record in one read. A file that ends before the bytes its
    // size promised, or fails, has an end record that cannot be read: zeros in its place
    // would be shown as the time of a record.
    const qint64 size = file.size();
    char head[sizeof(CatalogHeader) + sizeof(CatalogRecord)];
    const qint64 got = file.seek(0) ? readUpTo(file, head, sizeof head) : -1;
    if (got < qMin<qint64>(size, sizeof head))
        return unread(1);
    ends.headerCount = CatalogHeader::fromBytes(head, got).count;
    ends.records = CatalogHeader::recordsInFile(size);
    if (ends.records == 0)
        return true;
    std::memcpy(&ends.first, head + sizeof(CatalogHeader), sizeof ends.first);
    ends.last = ends.first;
    // The last whole record: a trailing partial record is not a record.
    if (ends.records > 1
        && !(file.seek(CatalogHeader::recordOffset(ends.records - 1))
             && readUpTo(file, reinterpret_cast<char *>(&ends.last), sizeof ends.last)
                 == qint64(sizeof ends.last)))
        return unread(ends.records);
    return true;
}

bool CatalogIO::readCatalogInfo(const QString &fileName, qint32 &count, CatalogRecord &first,
                                CatalogRecord &last) const
{
    CatalogEnds ends;
    const bool read = readCatalogEnds(fileName, ends);
    count = ends.recordCount();
    first = ends.first;
    last = ends.last;
    return read;
}

bool CatalogIO::openCatalogFile(const QString &fileName) const
{
    QFile source(fileName);
    if (!RegularFile::openInput(source, QIODevice::ReadOnly | QIODevice::Unbuffered, fileName))
        return false;
    RecordCounts counts;
    if (!hasStandardHeader(source, fileName, true, counts))
        return false;
    // The records the file holds are the catalog: the working catalog's header counts
    // them, so that every reader of it and the next save agree, and the user hears of a
    // header that counted otherwise.
    if (counts.agree())
        return copyOpenCatalog(source, WorkFolder::openBinPath());
    restoreOverrideCursor();
    Prompt::warning(nullptr, appTitle(),
                    headerCountDisagrees(fileName, counts.records, counts.headerCount));
    const qint32 count = counts.recordCount();
    return copyOpenCatalog(source, WorkFolder::openBinPath(), &count);
}

bool CatalogIO::copyCatalogFile(const QString &source, const QString &target) const
{
    QFile input(source);
    if (!RegularFile::openInput(input, QIODevice::ReadOnly | QIODevice::Unbuffered, source,
                                  false))
        return false;
    QString reason;
    qint64 failedRecord = 0;
    const CopyFailure failure = copyToFile(input, target, reason, failedRecord);
    reportCopyFailure(failure, source, target, reason, failedRecord);
    return failure == CopyFailure::None;
}

bool CatalogIO::copyOpenCatalog(QFile &source, const QString &target,
                                const qint32 *recordCount) const
{
    source.unsetError();
    QString reason;
    qint64 failedRecord = 1;
    const CopyFailure failure = source.seek(0)
        ? copyToFile(source, target, reason, failedRecord, recordCount)
        : CopyFailure::ReadFailed;
    if (failure == CopyFailure::None)
        return true;
    restoreOverrideCursor();
    reportCopyFailure(failure, source.fileName(), target, reason, failedRecord);
    return false;
}
