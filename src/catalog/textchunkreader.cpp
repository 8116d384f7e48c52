#include "textchunkreader.h"

#include <cstring>

namespace {

inline bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// How many of the bytes belong to whole lines: those up to the last line end of which all
// is known. A CR as the last byte is not known: it and an LF still to come may be one CRLF.
std::size_t wholeLines(const char *data, std::size_t size)
{
    std::size_t end = size;
    if (end > 0 && data[end - 1] == '\r')
        --end;
    while (end > 0 && !isLineEnd(data[end - 1]))
        --end;
    return end;
}

} // namespace

TextChunkReader::TextChunkReader(QIODevice &device, int maxPiece, std::size_t chunkSize)
    : device(device), maxPiece(std::size_t(qMax(1, maxPiece))),
      chunkSize(qMax<std::size_t>(1, chunkSize))
{
}

bool TextChunkReader::next(Chunk &chunk)
{
    // Room for the start of a line carried over (maxPiece + 1 bytes at most), a chunk read
    // behind it, and the line end that a last line lacks.
    chunk.bytes.resize(qMax(chunk.bytes.size(), maxPiece + 2 + chunkSize));
    char *const data = chunk.bytes.data();
    while (!atEnd) {
        std::size_t size = lineStart.size();
        if (size > 0)
            std::memcpy(data, lineStart.data(), size);
        const qint64 n = device.read(data + size, qint64(chunkSize));
        if (n < 0) {
            readFailed = true;
            atEnd = true;
            break;
        }
        size += std::size_t(n);
        if (n == 0) {
            atEnd = true;
            lineStart.clear();
            if (size == 0)
                break;
            if (!isLineEnd(data[size - 1]))
                data[size++] = '\n';
            chunk.size = size;
            return true;
        }
        const std::size_t whole = wholeLines(data, size);
        keepStartOfLine(data + whole, data + size);
        if (whole > 0) {
            chunk.size = whole;
            return true;
        }
    }
    chunk.size = 0;
    return false;
}

void TextChunkReader::keepStartOfLine(const char *from, const char *to)
{
    // Beyond its first maxPiece bytes a line that goes on is skipped: whatever follows
    // them, they are the piece it gives. A CR at the end stays: an LF that follows it ends
    // the same line.
    const bool cr = from != to && to[-1] == '\r';
    const std::size_t length = std::size_t(to - from) - (cr ? 1 : 0);
    lineStart.assign(from, from + qMin(length, maxPiece));
    if (cr)
        lineStart.push_back('\r');
}

bool TextChunkReader::nextLine(Chunk &chunk, std::size_t &at, std::string_view &line) const
{
    if (at >= chunk.size)
        return false;
    char *const start = chunk.bytes.data() + at;
    const char *const end = chunk.bytes.data() + chunk.size;
    // Every line of a chunk has its line end, so the search stops within the chunk.
    char *lineEnd = start;
    while (!isLineEnd(*lineEnd))
        ++lineEnd;
    const bool crlf = *lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n';
    at = std::size_t(lineEnd - chunk.bytes.data()) + (crlf ? 2 : 1);
    // The line end, or the byte after the first maxPiece of a longer line, becomes '\n'.
    const std::size_t length = qMin(std::size_t(lineEnd - start), maxPiece);
    start[length] = '\n';
    line = std::string_view(start, length + 1);
    return true;
}
