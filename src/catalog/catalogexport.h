#pragma once
// The frame that every catalog export runs in: it reads a standard binary catalog in
// large blocks, lets an ExportFormat turn each record into bytes, writes them to a
// temporary file next to the chosen name and puts that file in place only when it is
// complete. A failure shows its message and leaves no file under the chosen name (an
// older file there stays as it was).

#include "catalogrecord.h"

#include <QByteArray>
#include <QString>

class PassProgress;

// What an export knows of its catalog before the first record.
struct ExportSource {
    bool countRead = false;  // false when the file is too short to hold a record count
    qint64 records = 0;      // the whole records behind the header, which are exported
};

// One export format: the bytes in front of the records and the bytes of one record.
class ExportFormat
{
public:
    virtual ~ExportFormat();

    // The bytes in front of the first record; false when the catalog's header does not
    // give what the format needs.
    virtual bool header(const ExportSource &source, QByteArray &bytes) const = 0;
    // The most bytes that writeRecord writes for one record.
    virtual int recordBytesBound() const = 0;
    // Writes the record at p and returns the end, or nullptr (having written nothing
    // that counts) when the format cannot hold the record.
    virtual char *writeRecord(char *p, const CatalogRecord &record) const = 0;
    // What is shown when the header could not be written: by default the write failure of
    // the first record, with the output's name.
    virtual void headerWriteError(const QString &outputName, QString &message,
                                  QString &name) const;
    // Why writeRecord refused a record: the message shown for record `number` (from 1).
    virtual QString refusal(const CatalogRecord &record, qint64 number) const;
};

// Exports the catalog at source ("unnamed" or empty: the working catalog) into
// outputName. True when every record was written and the file is in place; false after
// a message, or silently when progress asked to stop.
bool runCatalogExport(const ExportFormat &format, const QString &outputName,
                      const QString &source, PassProgress *progress);
