/*
 * Composes a new catalog from the records of two files and puts it in place of the first. The plan
 * joins the steps: makePlan finds the positions from and to, and writeResult copies the first
 * file's records before from, the whole add-in, and then the first file's records starting at to.
 * Record counts come from the file sizes, not from the headers. Each step runs only when the one
 * before succeeded, and the commit comes after both inputs are closed.
 */
#include "catalogsubstitution.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogio.h"
#include "calendar.h"
#include "catalogrecordreader.h"
#include "recordblockreader.h"
#include "regularfile.h"
#include "substitutefeedback.h"

#include <QFile>

#include <cstddef>
#include <cstring>
#include <limits>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// Records are read straight into the struct and copied as raw bytes, so the size and layout of
// CatalogRecord are the file format: a changed member would shift each record read.
constexpr qint64 recordSize = qint64(sizeof(CatalogRecord));
constexpr qint64 recordsPerBuffer = 1000;

// Each value but NoStart gets the end time message, so the caller must rule out Failure::None
// first.
QString planFailureMessage(SubstitutePlan::Failure failure)
{
    return failure == SubstitutePlan::Failure::NoStart
        ? QStringLiteral("Task: \"Substitute\".\nCannot find second catalog start time in first catalog")
        : QStringLiteral("Task: \"Substitute\".\nCannot find second catalog end time in first catalog");
}

// The name of the file a device reads, for messages; empty for a device that is no file.
QString nameOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}

// Reads exactly `size` bytes; a device may hand them out in pieces.
bool readFully(QIODevice &in, char *data, qint64 size)
{
    return readUpTo(in, data, size) == size;
}

bool readAt(QFile &file, qint64 offset, char *data, qint64 size)
{
    return file.seek(offset) && readFully(file, data, size);
}

// The index counts from 0, while the messages number records from 1.
bool readRecord(QFile &file, qint64 index, CatalogRecord &record)
{
    return readAt(file, CatalogHeader::recordOffset(index), reinterpret_cast<char *>(&record),
                  recordSize);
}

// The first n records of `file` in file order, into `positions`: 0, or the record (from 1)
// that could not be read.
qint64 scanTimes(QFile &file, qint64 n, SpanPositions &positions)
{
    CatalogRecordReader reader(file);
    while (positions.records() < n) {
        const char *block = nullptr;
        const qint64 got = reader.next(block);
        // Running out of data before n records is a failure too, as when the file has become
        // shorter since n was taken from its size. If the reader ends after 2000 of 2500 records,
        // record 2001 is named.
        if (got <= 0)
            return reader.failed() ? reader.failedRecord() : reader.recordsRead() + 1;
        // A block may reach past the records asked for: with 2400 of 2500 taken and 1000 in the
        // block, only 100 are added.
        const qint64 wanted = qMin(got, n - positions.records());
        for (qint64 i = 0; i < wanted; ++i) {
            CatalogRecord record;
            // The block is a plain char pointer with no promise of alignment for a CatalogRecord,
            // so the bytes are copied rather than the pointer cast.
            std::memcpy(&record, block + i * recordSize, sizeof record);
            positions.add(recordTimeKey(record));
        }
    }
    return 0;
}

// The protocol text of an add-in: its summary line and what it did to the catalog in
// progress.
QString protocolText(const CatalogIO &io, const QString &summary, const SubstitutePlan &plan,
                     qint64 n)
{
    switch (plan.mode) {
    case SubstituteMode::ReplaceAll:
        return summary + QLatin1String("              and replaces the entire catalog in progress.");
    case SubstituteMode::Prepend:
        return summary + QLatin1String("              and prepends the catalog in progress.");
    case SubstituteMode::Append:
        return summary + QLatin1String("              and appends the catalog in progress.");
    case SubstituteMode::ReplaceInside:
        // Equal positions mean that no record is dropped: 40 and 40 insert after the first 40
        // records, while 40 and 45 replace five.
        if (plan.from == plan.to)
            return QStringLiteral("%1                 and inserts all of them into the catalog "
                                  "in progress after %2")
                .arg(summary, io.timeKeyToTextSec(plan.timeBefore));
        return QStringLiteral("%1                 replaces %2  records of the catalog in "
                              "progress after %3")
            .arg(summary, QString::number(plan.to - plan.from), io.timeKeyToTextSec(plan.timeBefore));
    case SubstituteMode::ReplaceFirst:
        return QStringLiteral("%1                 replaces the first %2 records of the catalog in "
                              "progress,\n              and prepends the rest of it from %3 on")
            .arg(summary, QString::number(plan.to), io.timeKeyToTextSec(plan.timeOfTo));
    case SubstituteMode::ReplaceLast:
        // The records from plan.from to the end are the ones replaced: with n = 100 and from = 90,
        // the text says 10.
        return QStringLiteral("%1                 appends the catalog in progress after  %2\n"
                              "              replacing its  %3 last  records.")
            .arg(summary, io.timeKeyToTextSec(plan.timeBefore), QString::number(n - plan.from));
    case SubstituteMode::Undefined:
        break;
    }
    return summary;
}

} // namespace

// Only a reference is kept, so the feedback object must outlive this one.
CatalogSubstitution::CatalogSubstitution(SubstituteFeedback &feedback) : feedback(feedback)
{
}

bool CatalogSubstitution::substitute(const QString &progressCatalogPath, const QString &addInPath,
                                     QString &substituteText)
{
    // Reset before anything can fail: after a call that stops before makePlan, plan() gives a
    // default plan and not the one of an earlier call.
    lastPlan = SubstitutePlan();
    QFile progress(progressCatalogPath);
    QFile addIn(addInPath);
    for (QFile *input : {&progress, &addIn}) {
        QString reason;
        if (!RegularFile::open(*input, QIODevice::ReadOnly | QIODevice::Unbuffered, reason)) {
            feedback.showError(cannotOpenInput(), withReason(input->fileName(), reason));
            return false;
        }
    }
    CatalogIO io;
    // The arrangement of the spans is read from this same object as io.substituteMode, so this
    // call must come before makePlan.
    if (!io.collectTimeSpans(progressCatalogPath, addInPath))
        return false;
    // Whole records only: a partial record at the end of a file is not a record.
    const qint64 n = CatalogHeader::recordsInFile(progress.size());
    const qint64 m = CatalogHeader::recordsInFile(addIn.size());
    if (!makePlan(io.substituteMode, progress, addIn, n, m))
        return false;

    // The result is composed while the catalog in progress is read: never in its place.
    AtomicFileWriter out(progressCatalogPath);
    if (!writeResult(progress, addIn, n, m, out))
        return false;
    // Both files are closed before the commit, since a platform such as Windows may refuse to
    // replace a file that is still open, and the add-in can be that same file.
    progress.close();
    addIn.close();
    // The summary is read before the result takes the place of the catalog in progress,
    // which may be the add-in itself.
    const QString text = protocolText(io, io.catalogSummary(addInPath), lastPlan, n);
    if (!out.commit()) {
        feedback.showError(writingError(), withReason(progressCatalogPath, out.errorString()));
        return false;
    }
    // Appended only after the commit, so the protocol does not tell of an add-in that was not put
    // in.
    substituteText += text;
    return true;
}

bool CatalogSubstitution::makePlan(SubstituteMode spansMode, QFile &progress, QFile &addIn,
                                   qint64 n, qint64 m)
{
    // Where the plan needs no positions, the scan of the whole catalog in progress is spared and
    // an empty SpanPositions stands in. Past this point m must be at least 1, because records 0
    // and m - 1 of the add-in are read.
    if (!SubstitutePlan::needsPositions(spansMode, n, m)) {
        lastPlan = SubstitutePlan::make(spansMode, n, m, SpanPositions(0, 0));
        return true;
    }
    CatalogRecord first;
    CatalogRecord last;
    // Holds the number, from 1, of the end record that could not be read, or 0. With m = 40, a
    // failure at index 39 gives 40. A single record serves as both ends.
    const qint64 unread = !readRecord(addIn, 0, first) ? 1 : !readRecord(addIn, m - 1, last) ? m : 0;
    if (unread > 0) {
        reportAfterCursor(readingRecordError(unread), addIn.fileName());
        return false;
    }
    // The span runs from the add-in's earlier end to its later one, also where the add-in is
    // not in time order.
    const TimeKey firstTime = recordTimeKey(first);
    const TimeKey lastTime = recordTimeKey(last);
    SpanPositions positions(qMin(firstTime, lastTime), qMax(firstTime, lastTime));
    if (const qint64 failedRecord = scanTimes(progress, n, positions)) {
        reportAfterCursor(readingRecordError(failedRecord), progress.fileName());
        return false;
    }
    lastPlan = SubstitutePlan::make(spansMode, n, m, positions);
    if (lastPlan.failure == SubstitutePlan::Failure::None)
        return true;
    feedback.showError(planFailureMessage(lastPlan.failure), QString());
    return false;
}

bool CatalogSubstitution::writeResult(QFile &progress, QFile &addIn, qint64 n, qint64 m,
                                      AtomicFileWriter &out)
{
    // The header: the count of the records to come, the format indicator of the catalog in
    // progress, zeros.
    CatalogHeader header;
    // Only the indicator is taken over; the old count is left behind, as it does not describe the
    // result. A file too short to hold the indicator fails here.
    if (!readAt(progress, offsetof(CatalogHeader, indicator),
                reinterpret_cast<char *>(&header.indicator), sizeof header.indicator)) {
        reportAfterCursor(readingError(), progress.fileName());
        return false;
    }
    const qint64 count = lastPlan.count(n, m);
    // The header holds the count in 32 bits: 2147483647 still fits, and one more is refused before
    // the output is opened. The cast below therefore loses nothing.
    if (count > std::numeric_limits<qint32>::max()) {
        reportAfterCursor(writingCountError(), progress.fileName());
        return false;
    }
    header.count = qint32(count);
    if (!out.open() || !out.write(reinterpret_cast<const char *>(&header), sizeof header)) {
        reportAfterCursor(cannotOpenOutput(), withReason(progress.fileName(), out.errorString()));
        return false;
    }
    // The parts must add up to the count already written. With n = 100, m = 10, from = 40 and to =
    // 45 they are records 0 to 39, the 10 of the add-in and records 45 to 99, 105 in all. The
    // first part that fails stops the rest.
    return copyPart(progress, 0, lastPlan.from, out) && copyPart(addIn, 0, m, out)
        && copyPart(progress, lastPlan.to, n - lastPlan.to, out);
}

bool CatalogSubstitution::copyRecords(QIODevice &in, AtomicFileWriter &out, qint64 n)
{
    std::vector<char> buffer(std::size_t(recordsPerBuffer * recordSize), 0);
    const qint64 full = n / recordsPerBuffer;
    const qint64 rest = n - recordsPerBuffer * full;
    // Rounds count from 1 because the messages name the buffer by i. For n = 2500 there are two
    // full rounds and a third of 500; for n = 2000 the rest is 0 and no third round follows; for n
    // = 0 nothing is read.
    for (qint64 i = 1; i <= full + (rest > 0 ? 1 : 0); ++i) {
        const qint64 records = i <= full ? recordsPerBuffer : rest;
        const qint64 bytes = records * recordSize;
        // A short read is an error, not an end: the header already promises these records.
        if (!readFully(in, buffer.data(), bytes)) {
            reportAfterCursor(readingBufferError(i, records), nameOf(in));
            return false;
        }
        if (!out.write(buffer.data(), bytes)) {
            reportAfterCursor(writingBufferError(i, records),
                              withReason(out.target(), out.errorString()));
            return false;
        }
    }
    return true;
}

bool CatalogSubstitution::copyPart(QFile &in, qint64 first, qint64 n, AtomicFileWriter &out)
{
    // An empty part is no failure and needs no seek, as when from is 0 or to equals n.
    if (n <= 0)
        return true;
    // The seek is needed for each part, since reading the end records, the time scan or the
    // indicator has left the file at another position.
    if (!in.seek(CatalogHeader::recordOffset(first))) {
        reportAfterCursor(readingError(), in.fileName());
        return false;
    }
    return copyRecords(in, out, n);
}

void CatalogSubstitution::reportAfterCursor(const QString &message, const QString &name)
{
    // The cursor goes first, or the message would stand under the wait cursor.
    feedback.restoreCursor();
    feedback.showError(message, name);
}
