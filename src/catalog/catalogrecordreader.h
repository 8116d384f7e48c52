#pragma once
// Reads the records of a standard binary catalog in file order, from the first one behind
// the header to the last whole one, in large blocks, and tells the end of the catalog from
// a read error. The passes over a catalog read through it: each ends at the end of the
// file, and a read error fails it with the one message that names the record that could
// not be read and the file.

#include "catalogrecord.h"
#include "recordblockreader.h"

#include <QString>

#include <cstring>

class QIODevice;

class CatalogRecordReader
{
public:
    // Reads `catalog` from its first record on. name: the file that the message of a read
    // error names; by default the file the device reads, if it is one.
    explicit CatalogRecordReader(QIODevice &catalog, const QString &name = QString());

    // The next block of whole records, `records` pointing at the first of them until the
    // next call: their count; 0 at the end of the catalog and after a read error, which
    // failed() tells apart.
    qint64 next(const char *&records);

    // Hands every record to visit in file order: true at the end of the catalog, false
    // after a read error.
    template <class Visit>
    bool forEach(Visit &&visit)
    {
        const char *block = nullptr;
        for (qint64 count; (count = next(block)) > 0;) {
            for (qint64 i = 0; i < count; ++i) {
                CatalogRecord record;
                std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
                visit(record);
            }
        }
        return !failed();
    }

    bool failed() const { return failure > 0; }
    // The number (from 1) of the record that could not be read; 0 while none failed.
    qint64 failedRecord() const { return failure; }
    // The whole records handed out so far.
    qint64 recordsRead() const { return handed; }
    // The file that the message names.
    const QString &fileName() const { return name; }

    // Shows the read error: "An reading error has occurred (rec N)" and the file. A caller
    // that set the wait cursor takes it back first.
    void reportFailure() const;
    // The same for record `record` (from 1) of the file `name`, read by a pass in its own way.
    static void reportFailure(qint64 record, const QString &name);
    // The name of the file that a device reads; empty for a device that is no file.
    static QString nameOf(const QIODevice &device);

private:
    RecordBlockReader reader;
    QString name;
    qint64 handed = 0;
    qint64 failure = 0;
};
