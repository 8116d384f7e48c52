#pragma once
// Reads a text file, or a text held in memory, as the lines that the catalog code parses:
// pieces of at most maxPiece bytes, the line end included. LF, CRLF and a lone CR each end
// a line and are handed on as one '\n'; a last line without a line end gets one. A longer
// line is either cut into pieces, each handed on as a line of its own, or handed on as one
// line: its first maxPiece bytes and its line end, where nothing beyond them is ever read.
// The file is read in large blocks, so memory stays bounded whatever the file holds.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string_view>
#include <vector>

class TextPieceReader
{
public:
    // How a line longer than maxPiece bytes is handed on.
    enum class LongLines {
        Pieces,       // in pieces of maxPiece bytes, each a line of its own (as fgets does)
        FirstPiece,   // as one line of its first maxPiece bytes and a line end; the rest is
                      // skipped
    };

    static constexpr int defaultBlockSize = 1 << 20;

    explicit TextPieceReader(int maxPiece, int blockSize = defaultBlockSize,
                             LongLines longLines = LongLines::Pieces);

    TextPieceReader(const TextPieceReader &) = delete;
    TextPieceReader &operator=(const TextPieceReader &) = delete;

    // Starts reading a file; false when it does not open, or is not a regular file.
    bool open(const QString &fileName);
    // Starts reading a text in memory.
    void setText(const char *text, std::size_t size);

    // The next piece; false at the end of the input or after a read error. The piece
    // stays valid until the next call.
    bool next(std::string_view &piece);

    // True when a read error ended the input early.
    bool failed() const { return readFailed; }
    // With LongLines::FirstPiece: true when the piece last handed on was only the first
    // maxPiece bytes of a longer line.
    bool lastLineCut() const { return skipping; }
    // How many pieces have been handed on: with LongLines::FirstPiece, the number (from 1)
    // of the line last handed on.
    qint64 piecesRead() const { return pieces; }
    // Why the file did not open, or why its read failed, in the system's words.
    QString errorString() const { return error; }

private:
    bool nextPiece(std::string_view &piece);
    void fill();
    // Skips what is left of a line cut after its first piece, its line end included.
    void skipRestOfLine();

    const std::size_t maxPiece;
    const std::size_t blockSize;
    const bool keepLinesWhole;
    bool skipping = false;   // the last piece was the first of a longer line
    QFile file;
    std::vector<char> buffer;
    char *pos = nullptr;
    char *end = nullptr;
    bool atEnd = true;
    bool readFailed = false;
    qint64 pieces = 0;
    QString error;
};
