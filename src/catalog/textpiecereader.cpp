#include "textpiecereader.h"

#include "regularfile.h"

#include <cstring>

TextPieceReader::TextPieceReader(int maxPiece, int blockSize, LongLines longLines)
    : maxPiece(std::size_t(qMax(1, maxPiece))), blockSize(std::size_t(qMax(maxPiece, blockSize))),
      keepLinesWhole(longLines == LongLines::FirstPiece)
{
}

bool TextPieceReader::open(const QString &fileName)
{
    file.close();
    file.setFileName(fileName);
    readFailed = false;
    skipping = false;
    pieces = 0;
    error.clear();
    if (!RegularFile::open(file, QIODevice::ReadOnly | QIODevice::Unbuffered, error)) {
        pos = end = nullptr;
        atEnd = true;
        return false;
    }
    // One slack byte past the data holds the line end that a last line lacks; the bytes
    // kept in view for the next piece leave room for a block to be read behind them.
    buffer.assign(blockSize + maxPiece + 3, '\0');
    pos = end = buffer.data();
    atEnd = false;
    return true;
}

void TextPieceReader::setText(const char *text, std::size_t size)
{
    file.close();
    readFailed = false;
    skipping = false;
    pieces = 0;
    buffer.assign(size + 2, '\0');
    if (size > 0)
        std::memcpy(buffer.data(), text, size);
    pos = buffer.data();
    end = pos + size;
    atEnd = true;
}

void TextPieceReader::fill()
{
    const std::size_t rest = std::size_t(end - pos);
    std::memmove(buffer.data(), pos, rest);
    pos = buffer.data();
    end = pos + rest;
    const std::size_t room = buffer.size() - 2 - rest;
    const qint64 n = file.read(end, qint64(room));
    if (n < 0) {
        readFailed = true;
        error = file.errorString();
        atEnd = true;
        return;
    }
    end += n;
    if (n == 0)
        atEnd = true;
}

bool TextPieceReader::next(std::string_view &piece)
{
    if (!nextPiece(piece))
        return false;
    ++pieces;
    return true;
}

bool TextPieceReader::nextPiece(std::string_view &piece)
{
    if (skipping)
        skipRestOfLine();
    // A piece's line end may lie one byte beyond the longest piece where long lines are
    // kept whole; keep one byte more in view, so a CR can see its LF.
    const std::size_t reach = keepLinesWhole ? maxPiece + 1 : maxPiece;
    while (!atEnd && std::size_t(end - pos) < reach + 1)
        fill();
    if (pos == end)
        return false;

    const std::size_t available = std::size_t(end - pos);
    const std::size_t limit = qMin(available, reach);
    const char *newline = static_cast<const char *>(std::memchr(pos, '\n', limit));
    const std::size_t scanned = newline ? std::size_t(newline - pos) : limit;
    char *cr = static_cast<char *>(std::memchr(pos, '\r', scanned));
    if (cr) {
        const bool crlf = cr + 1 < end && cr[1] == '\n';
        *cr = '\n';
        piece = std::string_view(pos, std::size_t(cr - pos) + 1);
        pos = cr + (crlf ? 2 : 1);
        return true;
    }
    if (newline) {
        piece = std::string_view(pos, scanned + 1);
        pos += scanned + 1;
        return true;
    }
    if (limit == reach) {
        if (!keepLinesWhole) {
            piece = std::string_view(pos, maxPiece);
            pos += maxPiece;
            return true;
        }
        // The byte after the first piece belongs to the rest of the line: the line end
        // takes its place.
        pos[maxPiece] = '\n';
        piece = std::string_view(pos, maxPiece + 1);
        pos += maxPiece + 1;
        skipping = true;
        return true;
    }
    // The last line of the input, without a line end: it gets one in the slack byte.
    *end = '\n';
    piece = std::string_view(pos, available + 1);
    pos = end;
    return true;
}

void TextPieceReader::skipRestOfLine()
{
    skipping = false;
    for (;;) {
        if (pos == end) {
            if (atEnd)
                return;
            fill();
            continue;
        }
        const std::size_t size = std::size_t(end - pos);
        const char *newline = static_cast<const char *>(std::memchr(pos, '\n', size));
        const std::size_t scanned = newline ? std::size_t(newline - pos) : size;
        if (char *cr = static_cast<char *>(std::memchr(pos, '\r', scanned))) {
            // Its LF may come with the next block.
            pos = cr;
            while (!atEnd && end - pos < 2)
                fill();
            pos += end - pos >= 2 && pos[1] == '\n' ? 2 : 1;
            return;
        }
        if (newline) {
            pos += scanned + 1;
            return;
        }
        pos = end;
    }
}
