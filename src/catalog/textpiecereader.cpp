#include "textpiecereader.h"

#include <cstring>

TextPieceReader::TextPieceReader(int maxPiece, int blockSize)
    : maxPiece(std::size_t(qMax(1, maxPiece))), blockSize(std::size_t(qMax(maxPiece, blockSize)))
{
}

bool TextPieceReader::open(const QString &fileName)
{
    file.close();
    file.setFileName(fileName);
    readFailed = false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        pos = end = nullptr;
        atEnd = true;
        return false;
    }
    // One slack byte past the data holds the line end that a last line lacks.
    buffer.assign(blockSize + maxPiece + 2, '\0');
    pos = end = buffer.data();
    atEnd = false;
    return true;
}

void TextPieceReader::setText(const char *text, std::size_t size)
{
    file.close();
    readFailed = false;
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
        atEnd = true;
        return;
    }
    end += n;
    if (n == 0)
        atEnd = true;
}

bool TextPieceReader::next(std::string_view &piece)
{
    // Keep one byte beyond the longest piece in view, so a CR can see its LF.
    while (!atEnd && std::size_t(end - pos) < maxPiece + 1)
        fill();
    if (pos == end)
        return false;

    const std::size_t available = std::size_t(end - pos);
    const std::size_t limit = qMin(available, maxPiece);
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
    if (limit == maxPiece) {
        piece = std::string_view(pos, maxPiece);
        pos += maxPiece;
        return true;
    }
    // The last line of the input, without a line end: it gets one in the slack byte.
    *end = '\n';
    piece = std::string_view(pos, available + 1);
    pos = end;
    return true;
}
