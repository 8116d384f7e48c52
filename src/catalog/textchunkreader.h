#pragma once
// Reads a text file (or any device) as chunks of whole lines, so that the lines of one
// chunk can be taken apart from those of the others, on a thread of their own. The lines
// are the very pieces that TextPieceReader hands on with LongLines::FirstPiece: LF, CRLF
// and a lone CR each end a line and are handed on as one '\n'; a line longer than maxPiece
// bytes is handed on as its first maxPiece bytes and a line end; a last line without a line
// end gets one. Of a line that runs on beyond what has been read only its first maxPiece
// bytes are kept for the next chunk (whatever follows them, they are the piece it gives),
// so a chunk holds at most chunkSize + maxPiece + 2 bytes whatever the file holds.

#include <QIODevice>

#include <string_view>
#include <vector>

class TextChunkReader
{
public:
    // Whole lines, each ended by LF, CRLF or a lone CR as in the file, in the first `size`
    // bytes of `bytes`; taking its lines apart changes the bytes.
    struct Chunk {
        std::vector<char> bytes;
        std::size_t size = 0;
    };

    // Reads from the device's current position, chunkSize bytes at a time.
    TextChunkReader(QIODevice &device, int maxPiece, std::size_t chunkSize);

    TextChunkReader(const TextChunkReader &) = delete;
    TextChunkReader &operator=(const TextChunkReader &) = delete;

    // The next chunk, of the lines that follow those of the last one; false at the end of
    // the input or after a read error.
    bool next(Chunk &chunk);

    // The next line of chunk from byte `at` on, which moves beyond it; false at the chunk's
    // end. The line stays valid while the chunk does. Safe on any thread, for different
    // chunks at once.
    bool nextLine(Chunk &chunk, std::size_t &at, std::string_view &line) const;

    // True when a read error ended the input early; the device tells why.
    bool failed() const { return readFailed; }

private:
    void keepStartOfLine(const char *from, const char *to);

    QIODevice &device;
    const std::size_t maxPiece;
    const std::size_t chunkSize;
    // The start of a line that the last chunk could not hold whole.
    std::vector<char> lineStart;
    bool atEnd = false;
    bool readFailed = false;
};
