#pragma once
// The messages of the standard binary catalog file operations. Each is shown through
// showCriticalError, followed by a blank and a file name (or an empty name), and where the
// system gave one, its reason on a line of its own (withReason).

#include <QString>

namespace CatalogFileMessage {

// The name shown after a message, with the system's reason for the failure on a second
// line; just the name when there is no reason.
inline QString withReason(const QString &name, const QString &reason)
{
    return reason.isEmpty() ? name : name + QLatin1Char('\n') + reason;
}

inline QString cannotOpenInput() { return QStringLiteral("cannot open input file"); }
inline QString cannotOpenOutput() { return QStringLiteral("cannot open output file"); }
inline QString cannotOpenTemporaryOutput()
{
    return QStringLiteral("cannot open temporary output file");
}
// Shown with an empty name; %1 is the file name as the caller passed it.
inline QString notStandardCatalog(const QString &fileName)
{
    return QStringLiteral("Opened file '%1' is not a standard binary catalog file. Bad Format.")
        .arg(fileName);
}
// A copy that could not be read or written to its end; shown with the file's name.
inline QString readingError() { return QStringLiteral("An reading error has occurred"); }
inline QString writingError() { return QStringLiteral("An writing error has occurred"); }

// Code that rewrites a catalog record by record reports with these, an empty name and
// record numbers counted from 1.
inline QString writingCountError()
{
    return QStringLiteral("An writing error has occurred (catalog size)");
}
inline QString writingIndicatorError()
{
    return QStringLiteral("An writing error has occurred (format indicator)");
}
inline QString writingHeaderError(qint64 recordNumber)
{
    return QStringLiteral("An writing error has occurred (rec %1)").arg(recordNumber);
}
// A record (from 1) that a pass over a catalog could not read; shown with the catalog's name.
inline QString readingRecordError(qint64 recordNumber)
{
    return QStringLiteral("An reading error has occurred (rec %1)").arg(recordNumber);
}
inline QString writingRecordError(qint64 recordNumber)
{
    return QStringLiteral("An writing buffer error has occurred (rec %1)").arg(recordNumber);
}
// Copies in numbered buffers of records report the buffer (from 1) and its record count.
inline QString readingBufferError(qint64 buffer, qint64 records)
{
    return QStringLiteral("An reading buffer error has occurred (buf #%1 * %2)")
        .arg(buffer)
        .arg(records);
}
inline QString writingBufferError(qint64 buffer, qint64 records)
{
    return QStringLiteral("An writing error has occurred (buf #%1 * %2)").arg(buffer).arg(records);
}
// A row of the view segment (from 1) that could not be written.
inline QString writingRowError(qint64 row)
{
    return QStringLiteral("An writing  buffer error has occurred (row %1)").arg(row);
}

// The exports report the record (from 1) whose write failed with this, and the name of
// the output file.
inline QString writingExportRecordError(qint64 recordNumber)
{
    return QStringLiteral("An writing error has occurred (#%1)").arg(recordNumber);
}
inline QString unexpectedEndError() { return QStringLiteral("An expected eof catalog has occurred"); }

// A catalog file (of the kind named) that holds other than the records its count says.
inline QString recordCountDisagrees(const QString &kind, const QString &fileName, qint64 records,
                                    qint64 counted, const QString &counter)
{
    return QStringLiteral("%1 '%2' holds %3 records, not the %4 %5")
        .arg(kind, fileName)
        .arg(records)
        .arg(counted)
        .arg(counter);
}
// A standard catalog whose header counts other than the whole records it holds, and what
// becomes of that count: an opened catalog is saved with the right one.
inline QString headerCountDisagrees(const QString &fileName, qint64 records, qint64 counted,
                                    const QString &outcome
                                    = QStringLiteral("saving writes the right count."))
{
    return recordCountDisagrees(QStringLiteral("Catalog file"), fileName, records, counted,
                                QStringLiteral("its header counts; ") + outcome);
}
// The same for a catalog that a task reads beside the open one (an add-in, a reference):
// the task reads every record, and the file, which is the user's, stays as it is.
inline QString secondHeaderCountDisagrees(const QString &fileName, qint64 records,
                                          qint64 counted)
{
    return headerCountDisagrees(
        fileName, records, counted,
        QStringLiteral("all of them are read, and the file is left as it is."));
}
// A 20-byte binary catalog whose block count (its header block counted too) gives other
// than the records it holds.
inline QString blockCountDisagrees(const QString &fileName, qint64 records, qint64 counted)
{
    return recordCountDisagrees(QStringLiteral("20-byte binary catalog"), fileName, records,
                                counted, QStringLiteral("its block count gives."));
}

} // namespace CatalogFileMessage
