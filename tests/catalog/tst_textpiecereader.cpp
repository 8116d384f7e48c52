/*
 * Checks how TextPieceReader cuts text into pieces and turns LF, CRLF and a lone CR into one '\n'.
 * Each row of pieces_data() is read from memory and then from a file at three block sizes, and the
 * same expected string must come out each time, so neither the source nor the block limits may
 * show in the pieces. piecesOf() drains a reader into a printable form for that comparison. A last
 * test reads on after a failed open.
 */
#include "formatfixture.h"
#include "testregistry.h"
#include "textpiecereader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The pieces joined with '|', line ends shown as '$'.
QByteArray piecesOf(TextPieceReader &reader)
{
    QByteArray joined;
    std::string_view piece;
    // A flag rather than a test of joined being empty, so that an empty first piece would still
    // show as a leading '|'.
    bool first = true;
    while (reader.next(piece)) {
        if (!first)
            joined += '|';
        first = false;
        // The view need not end in a NUL, so its size goes along, and the replacement works on a
        // copy of the bytes. A '\r' is not replaced, so one left in a piece makes the comparison
        // fail.
        joined += QByteArray(piece.data(), int(piece.size())).replace('\n', '$');
    }
    return joined;
}

} // namespace

class TestTextPieceReader : public QObject
{
    Q_OBJECT

private slots:
    void pieces_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("maxPiece");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("firstPiece");   // long lines as their first piece
        QTest::newRow("LF") << QByteArray("ab\ncd\n") << 10 << QByteArray("ab$|cd$") << false;
        QTest::newRow("CRLF") << QByteArray("ab\r\ncd\r\n") << 10 << QByteArray("ab$|cd$") << false;
        QTest::newRow("CR only") << QByteArray("ab\rcd\r") << 10 << QByteArray("ab$|cd$") << false;
        QTest::newRow("mixed line ends")
            << QByteArray("a\r\nb\nc\rd\n") << 10 << QByteArray("a$|b$|c$|d$") << false;
        QTest::newRow("last line without line end")
            << QByteArray("ab\ncd") << 10 << QByteArray("ab$|cd$") << false;
        // LF, CRLF and a final lone CR make three empty lines; a CRLF counted as two line ends
        // would give four.
        QTest::newRow("blank lines")
            << QByteArray("\n\r\n\r") << 10 << QByteArray("$|$|$") << false;
        QTest::newRow("empty input") << QByteArray() << 10 << QByteArray() << false;
        QTest::newRow("long line in pieces")
            << QByteArray("abcdefghij\n") << 4 << QByteArray("abcd|efgh|ij$") << false;
        // As fgets: a piece holds at most maxPiece bytes, its line end included.
        QTest::newRow("line end just beyond a full piece")
            << QByteArray("abcd\nx\n") << 4 << QByteArray("abcd|$|x$") << false;
        // The first four bytes fill a piece, so the CRLF falls into the next one and must still
        // come out as a single '$'.
        QTest::newRow("CRLF just beyond a full piece")
            << QByteArray("abcd\r\nx\n") << 4 << QByteArray("abcd|$|x$") << false;
        QTest::newRow("line end filling the piece")
            << QByteArray("abc\n") << 4 << QByteArray("abc$") << false;
        QTest::newRow("full piece at the end without line end")
            << QByteArray("abcd") << 4 << QByteArray("abcd") << false;
        // The explicit length 5 keeps the bytes after the NUL, where the constructor without a
        // length would stop.
        QTest::newRow("NUL and high bytes are kept")
            << QByteArray("a\0b\xff\n", 5) << 10 << QByteArray("a\0b\xff$", 5) << false;
        // Long lines whole: the first piece and a line end, the rest skipped to its line end,
        // whichever it is, also where it straddles the blocks of a file.
        QTest::newRow("whole: long line") << QByteArray("abcdefghij\nxy\n") << 4
                                          << QByteArray("abcd$|xy$") << true;
        QTest::newRow("whole: line end just beyond a full piece")
            << QByteArray("abcd\nx\n") << 4 << QByteArray("abcd$|x$") << true;
        QTest::newRow("whole: CRLF just beyond a full piece")
            << QByteArray("abcd\r\nx\n") << 4 << QByteArray("abcd$|x$") << true;
        QTest::newRow("whole: long line ending in CRLF")
            << QByteArray("abcdefg\r\nx\r\ny") << 4 << QByteArray("abcd$|x$|y$") << true;
        QTest::newRow("whole: long line ending in a lone CR")
            << QByteArray("abcdefg\rx\r") << 4 << QByteArray("abcd$|x$") << true;
        // In this mode the last line gets a line end that the input lacks: abcdefg gives abcd$,
        // five bytes for a maxPiece of 4. Read in pieces, an unterminated last line stays without
        // one.
        QTest::newRow("whole: long last line without line end")
            << QByteArray("ab\nabcdefg") << 4 << QByteArray("ab$|abcd$") << true;
        QTest::newRow("whole: long last line ending in CR")
            << QByteArray("abcdef\r") << 4 << QByteArray("abcd$") << true;
        QTest::newRow("whole: lines of many blocks")
            << QByteArray(5000, 'a') + "\n" + QByteArray(3000, 'b') + "\r\n\r\nc\n" << 4
            << QByteArray("aaaa$|bbbb$|$|c$") << true;
        QTest::newRow("whole: short lines as they are")
            << QByteArray("a\r\nb\nc\rd") << 4 << QByteArray("a$|b$|c$|d$") << true;
    }

    void pieces()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, maxPiece);
        QFETCH(QByteArray, expected);
        QFETCH(bool, firstPiece);
        const auto longLines = firstPiece ? TextPieceReader::LongLines::FirstPiece
                                          : TextPieceReader::LongLines::Pieces;

        TextPieceReader memory(maxPiece, TextPieceReader::defaultBlockSize, longLines);
        memory.setText(input.constData(), std::size_t(input.size()));
        QCOMPARE(piecesOf(memory), expected);

        // From a file, with blocks so small that line ends straddle them.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text"));
        QVERIFY(Fixture::writeBytes(path, input));
        // Block size 1 splits each CRLF between two blocks, and 3 splits the first one of
        // "ab\r\ncd\r\n" after "ab\r". 65536 holds the longest input here, 8007 bytes, in one
        // block.
        for (const int block : {1, 3, 1 << 16}) {
            TextPieceReader file(maxPiece, block, longLines);
            QVERIFY(file.open(path));
            QCOMPARE(piecesOf(file), expected);
            // piecesOf() stops at the first false from next(), so this check rules out that a read
            // error ended the loop.
            QVERIFY(!file.failed());
        }
    }

    void missingFileDoesNotOpen()
    {
        TextPieceReader reader(10);
        QVERIFY(!reader.open(QStringLiteral("/nonexistent/catalog.txt")));
        std::string_view piece;
        // Reading on after the failed open must simply give no piece.
        QVERIFY(!reader.next(piece));
    }
};

TREMLIST_TEST(TestTextPieceReader)
#include "tst_textpiecereader.moc"
