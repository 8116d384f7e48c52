#pragma once
// One sequential pass over the records of the working catalog for the histograms: from the
// first record behind the header to the last whole one, in large blocks, under the wait
// cursor. The catalog view shares the stream, so its read position is given back at the
// end. A read that fails before the end of the file ends the pass; the user is told the
// number of the record that could not be read.

#include "catalogrecord.h"
#include "overridecursor.h"
#include "recordblockreader.h"

#include <cstring>
#include <memory>

class QIODevice;

class CatalogPass
{
public:
    explicit CatalogPass(QIODevice &stream);
    ~CatalogPass();
    CatalogPass(const CatalogPass &) = delete;
    CatalogPass &operator=(const CatalogPass &) = delete;

    // Hands every record to visit, in file order; false after a read failure (the message
    // has been shown).
    template <class Visit>
    bool run(Visit &&visit)
    {
        const char *block = nullptr;
        qint64 records = 0;
        while (reader && (records = reader->next(block)) > 0) {
            for (qint64 i = 0; i < records; ++i) {
                CatalogRecord record;
                std::memcpy(&record, block + i * qint64(sizeof record), sizeof record);
                visit(record);
            }
            done += records;
        }
        return finish(reader && records == 0);
    }

private:
    bool finish(bool complete);

    QIODevice &stream;
    const qint64 position;
    WaitCursor waitCursor;
    std::unique_ptr<RecordBlockReader> reader;  // null when the first record cannot be reached
    qint64 done = 0;
};
