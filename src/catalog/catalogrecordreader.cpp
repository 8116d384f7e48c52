/*
 * Turns blocks from the underlying reader into a running record count and keeps the first error as
 * a record number. Once a seek or read has failed, that number is nonzero and next() returns 0
 * without reading again.
 */
#include "catalogrecordreader.h"

#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "prompt.h"

#include <QFileDevice>

CatalogRecordReader::CatalogRecordReader(QIODevice &catalog, const QString &name)
    : reader(catalog, int(sizeof(CatalogRecord))), name(name.isEmpty() ? nameOf(catalog) : name)
{
    // The first record cannot be reached: it is the one that cannot be read.
    if (!catalog.seek(qint64(sizeof(CatalogHeader))))
        failure = 1;
}

qint64 CatalogRecordReader::next(const char *&records)
{
    if (failed())
        return 0;
    const qint64 count = reader.next(records);
    if (count < 0) {
        // Records already handed out precede the unreadable one: after 100 of them, the failure is
        // record 101.
        failure = handed + 1;
        return 0;
    }
    handed += count;
    return count;
}

void CatalogRecordReader::reportFailure() const
{
    reportFailure(failure, name);
}

void CatalogRecordReader::reportFailure(qint64 record, const QString &name)
{
    showCriticalError(CatalogFileMessage::readingRecordError(record), name);
}

QString CatalogRecordReader::nameOf(const QIODevice &device)
{
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    return file ? file->fileName() : QString();
}
