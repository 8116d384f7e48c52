#pragma once
// One sequential pass over the records of the working catalog for the histograms: from the
// first record behind the header to the last whole one, in large blocks, under the wait
// cursor. The catalog view shares the stream, so its read position is given back at the
// end. A read that fails before the end of the file fails the pass; the user is told the
// record that could not be read.

#include "catalogrecordreader.h"
#include "overridecursor.h"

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
        return finish(reader.forEach(visit));
    }

private:
    bool finish(bool complete);

    QIODevice &stream;
    const qint64 position;
    WaitCursor waitCursor;
    CatalogRecordReader reader;
};
