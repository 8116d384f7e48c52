#include "catalogexport.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogrecordreader.h"
#include "overridecursor.h"
#include "passprogress.h"
#include "prompt.h"
#include "regularfile.h"
#include "workfolder.h"
#include "workingcatalogfile.h"

#include <QFile>

#include <cstring>
#include <memory>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// The output bytes gathered before each write.
constexpr qint64 outputBlockBytes = qint64(1) << 20;
constexpr qint64 recordSize = qint64(sizeof(CatalogRecord));

// The output side of an export: gathers record bytes and writes them in large blocks,
// remembering the first record whose bytes have not reached the file yet.
class ExportOutput
{
public:
    ExportOutput(const QString &name, int recordBound)
        : writer(name, WayOut::CatalogExport), buffer(size_t(outputBlockBytes + recordBound)),
          bound(recordBound)
    {
        next = buffer.data();
    }

    bool open() { return writer.open(); }
    // The system's word on the last failed open or write.
    QString errorString() const { return writer.errorString(); }

    // Room for one more record; false when the write of the gathered bytes failed.
    bool reserve()
    {
        if (buffer.data() + buffer.size() - next >= bound)
            return true;
        return flush();
    }

    char *position() const { return next; }
    void advance(char *end, qint64 recordNumber)
    {
        next = end;
        lastRecord = recordNumber;
    }

    // Writes bytes that belong to no record (a header) after what has been gathered.
    bool append(const QByteArray &bytes)
    {
        return flush() && writer.write(bytes.constData(), bytes.size());
    }

    bool flush()
    {
        const qint64 size = next - buffer.data();
        next = buffer.data();
        if (size > 0 && !writer.write(buffer.data(), size))
            return false;
        firstPending = lastRecord + 1;
        return true;
    }

    // The record reported when a write fails: the first one not yet written out.
    qint64 failedRecord() const { return firstPending; }

    // Puts the file in place; the gathered bytes must have been flushed.
    bool commit() { return writer.commit(); }
    void discard() { writer.discard(); }

private:
    AtomicFileWriter writer;
    std::vector<char> buffer;
    int bound;
    char *next = nullptr;
    qint64 lastRecord = 0;
    qint64 firstPending = 1;
};

} // namespace

ExportFormat::~ExportFormat() = default;

void ExportFormat::headerWriteError(const QString &outputName, QString &message,
                                    QString &name) const
{
    message = writingExportRecordError(1);
    name = outputName;
}

QString ExportFormat::refusal(const CatalogRecord &, qint64 number) const
{
    return QStringLiteral("Record #%1 cannot be written in this format.").arg(number);
}

bool runCatalogExport(const ExportFormat &format, const QString &outputName,
                      const QString &source, PassProgress *progress)
{
    WaitCursor waitCursor;
    const QString catalogPath = WorkFolder::catalogPath(source);
    ExportOutput output(outputName, format.recordBytesBound());
    // Every failure drops the unfinished output and takes the wait cursor back before it
    // shows its message.
    const auto fail = [&](const QString &message, const QString &name) {
        output.discard();
        waitCursor.restore();
        showCriticalError(message, name);
        return false;
    };

    // The output first: a name that may not be written (a device, a folder that takes no
    // temporary file) is refused before the catalog is read.
    const auto outputFailed = [&](const QString &message) {
        return fail(message, withReason(outputName, output.errorString()));
    };
    if (!output.open())
        return outputFailed(cannotOpenTemporaryOutput());

    const std::unique_ptr<QFile> file(WorkingCatalogFile::make(catalogPath));
    QFile &input = *file;
    QString reason;
    if (!RegularFile::open(input, QIODevice::ReadOnly | QIODevice::Unbuffered, reason))
        return fail(cannotOpenInput(), withReason(catalogPath, reason));
    // The header: the record count for the formats that carry it. A file too short for a
    // whole header holds no record.
    char headerBytes[sizeof(CatalogHeader)];
    const qint64 headerGot = input.read(headerBytes, sizeof headerBytes);
    if (headerGot < 0)
        return fail(readingError(), catalogPath);
    ExportSource info;
    info.countRead = headerGot >= qint64(sizeof(CatalogHeader::count));
    info.records = CatalogHeader::recordsInFile(input.size());

    QByteArray header;
    if (!format.header(info, header))
        return fail(readingError(), catalogPath);
    if (!output.append(header)) {
        QString message, name;
        format.headerWriteError(outputName, message, name);
        return fail(message, withReason(name, output.errorString()));
    }

    CatalogRecordReader reader(input, catalogPath);
    qint64 done = 0;
    const char *block = nullptr;
    for (;;) {
        const qint64 count = reader.next(block);
        if (reader.failed())
            return fail(readingRecordError(reader.failedRecord()), catalogPath);
        if (count == 0)
            break;
        for (qint64 i = 0; i < count; ++i) {
            CatalogRecord record;
            std::memcpy(&record, block + i * recordSize, sizeof record);
            const qint64 number = done + i + 1;
            if (!output.reserve())
                return outputFailed(writingExportRecordError(output.failedRecord()));
            char *end = format.writeRecord(output.position(), record);
            if (!end)
                return fail(format.refusal(record, number), outputName);
            output.advance(end, number);
        }
        done += count;
        if (progress && !progress->advance(done, info.records)) {
            output.discard();
            return false;
        }
    }

    // A catalog that ends before or after the records it held at the start (it changed
    // while it was read) would leave an output that disagrees with its own header.
    if (done != info.records)
        return fail(readingRecordError(qMin(done, info.records) + 1), catalogPath);
    if (!output.flush())
        return outputFailed(writingExportRecordError(output.failedRecord()));
    if (!output.commit())
        return outputFailed(writingError());
    return true;
}
