#pragma once
// The records of a text catalog by a format, parsed on a few worker threads. The calling
// thread reads the file in chunks of whole lines (TextChunkReader); the workers turn the
// lines of the chunks into records; the calling thread hands the records on chunk by chunk,
// in the order of the file. A few chunks are in flight at a time, so memory stays bounded
// whatever the size of the file, and a file of a few chunks is parsed on the calling thread
// alone. The records are those that parseFormatLine gives for the lines of a
// TextPieceReader with LongLines::FirstPiece, one by one.

#include "catalogrecord.h"
#include "textchunkreader.h"

#include <functional>
#include <vector>

struct FormatDescriptor;

class ParallelTextParse
{
public:
    // Takes the records of the next chunk, in the order of their lines; false stops the
    // parse.
    using Sink = std::function<bool(const std::vector<CatalogRecord> &records)>;

    // Reads the text from the file's current position.
    ParallelTextParse(QIODevice &file, int maxPiece);

    // Parses the text into sink; false when the sink stopped it. A read error ends the text
    // early, after the records of the chunks before it have been handed on: see failed().
    bool run(const FormatDescriptor &format, const Sink &sink);

    // True when a read error ended the text early; the file tells why.
    bool failed() const { return reader.failed(); }

    // How the work is divided: chunks of chunkSize bytes, on at most `threads` worker
    // threads, so that a test can divide a small text finely. Zero brings the default
    // back.
    static void setLayout(std::size_t chunkSize, int threads);

private:
    int workerCount() const;

    const qint64 fileSize;
    const std::size_t chunkSize;
    TextChunkReader reader;
};
