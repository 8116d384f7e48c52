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

    explicit ParallelTextParse(int maxPiece);

    // Starts on a file; false when it does not open, or is not a regular file.
    bool open(const QString &fileName);
    // Parses the file into sink; false when the sink stopped it. A read error ends the file
    // early, after the records of the chunks before it have been handed on: see failed().
    bool run(const FormatDescriptor &format, const Sink &sink);

    // True when a read error ended the file early.
    bool failed() const { return reader.failed(); }
    // Why the file did not open, or why its read failed, in the system's words.
    QString errorString() const { return reader.errorString(); }

    // How the work is divided: chunks of chunkSize bytes, on at most `threads` worker
    // threads, so that a test can divide a small text finely. Zero brings the default
    // back.
    static void setLayout(std::size_t chunkSize, int threads);

private:
    int workerCount() const;

    const std::size_t chunkSize;
    TextChunkReader reader;
};
