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
        releaseWideRegisters();
        return finish(reader.forEach(visit));
    }

private:
    // Qt's and Qwt's drawing code leaves the upper halves of the AVX registers in use;
    // until they are cleared, every SSE instruction of the pass carries a dependency on
    // them, which makes a pass after a drawing about three times as slow on recent x86
    // processors. Nothing is kept in them across this call.
    static void releaseWideRegisters();
    bool finish(bool complete);

    QIODevice &stream;
    const qint64 position;
    WaitCursor waitCursor;
    CatalogRecordReader reader;
};
