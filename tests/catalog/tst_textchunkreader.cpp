#include "failingfile.h"
#include "formatfixture.h"
#include "testregistry.h"
#include "textchunkreader.h"
#include "textpiecereader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

QList<QByteArray> pieceReaderLines(const QString &path, int maxPiece)
{
    QList<QByteArray> lines;
    TextPieceReader reader(maxPiece, TextPieceReader::defaultBlockSize,
                           TextPieceReader::LongLines::FirstPiece);
    if (!reader.open(path))
        return {"does not open"};
    std::string_view line;
    while (reader.next(line))
        lines << QByteArray(line.data(), int(line.size()));
    return lines;
}

// The lines of every chunk, in order, then "read error" after one; a chunk larger than its
// bound is noted as a line.
QList<QByteArray> chunkReaderLines(QIODevice &file, int maxPiece, std::size_t chunkSize)
{
    QList<QByteArray> lines;
    TextChunkReader reader(file, maxPiece, chunkSize);
    TextChunkReader::Chunk chunk;
    while (reader.next(chunk)) {
        if (chunk.size == 0 || chunk.size > chunkSize + std::size_t(maxPiece) + 2)
            lines << "chunk of " + QByteArray::number(qulonglong(chunk.size)) + " bytes";
        std::size_t at = 0;
        std::string_view line;
        while (reader.nextLine(chunk, at, line))
            lines << QByteArray(line.data(), int(line.size()));
    }
    if (reader.failed())
        lines << "read error";
    return lines;
}

QList<QByteArray> chunkReaderLines(const QString &path, int maxPiece, std::size_t chunkSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {"does not open"};
    return chunkReaderLines(file, maxPiece, chunkSize);
}

// A text of short and long lines, blank ones, every kind of line end and line ends next
// to each other in every order, by a deterministic pseudo-random sequence.
QByteArray mixedText(quint32 state, int size)
{
    static const char bytes[] = {'a', 'b', ' ', '\0', '\r', '\n', '\r', '\n'};
    QByteArray text;
    while (text.size() < size) {
        state = state * 1664525u + 1013904223u;
        const quint32 r = state >> 8;
        if (r % 11 == 0)
            text += QByteArray(int(r / 11 % 9), 'x');
        else
            text += bytes[r % sizeof bytes];
    }
    return text;
}

} // namespace

class TestTextChunkReader : public QObject
{
    Q_OBJECT

private slots:
    // Chunks of every size up to a few bytes put each line end, CRLF halves, long lines
    // and their skipped rests on a chunk's border somewhere.
    void sameLinesAsPieceReader_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("maxPiece");
        QTest::newRow("empty") << QByteArray() << 4;
        QTest::newRow("LF") << QByteArray("ab\ncd\n") << 4;
        QTest::newRow("CRLF") << QByteArray("ab\r\ncd\r\n\r\n") << 4;
        QTest::newRow("lone CR") << QByteArray("ab\rcd\r\r") << 4;
        QTest::newRow("LF CR") << QByteArray("a\n\rb\n\r") << 4;
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\r\r\n") << 4;
        QTest::newRow("blank lines") << QByteArray("\n\r\n\r\n\n\r") << 4;
        QTest::newRow("no line end at the end") << QByteArray("ab\ncd") << 4;
        QTest::newRow("a lone line end") << QByteArray("\r") << 4;
        QTest::newRow("lines of maxPiece bytes")
            << QByteArray("abcd\nefgh\r\nijkl\rmnop") << 4;
        QTest::newRow("lines of maxPiece + 1 bytes")
            << QByteArray("abcde\nfghij\r\nklmno\rpqrst") << 4;
        QTest::newRow("long lines")
            << QByteArray("abcdefghijklm\nnopqrstuvw\r\nxyzabcdefgh\rijklmnopq") << 4;
        QTest::newRow("long lines of line ends")
            << QByteArray("abcdefg\r\r\nhijklmnop\r\n\r\nqrstuvw\n\r") << 4;
        QTest::newRow("NUL and high bytes")
            << QByteArray("a\0b\xff\r\n\0\0\0\0\0\0\n\xfe", 15) << 4;
        QTest::newRow("catalog lines") << QByteArray(
            "2008 03 29 01 05 07.25  45.123 -122.456  10.0 4.50 5\r\n"
            "# a comment\r\n"
            "2008 03 29 01 06 59.99  -0.500   -0.007  -1.2 0.05 12\r\n") << 20;
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::addRow("mixed text %u", seed) << mixedText(seed, 160) << int(seed % 3 + 3);
    }

    void sameLinesAsPieceReader()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, maxPiece);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text"));
        QVERIFY(Fixture::writeBytes(path, text));
        const QList<QByteArray> expected = pieceReaderLines(path, maxPiece);
        for (std::size_t chunkSize = 1; chunkSize <= 16; ++chunkSize)
            QCOMPARE(chunkReaderLines(path, maxPiece, chunkSize), expected);
        QCOMPARE(chunkReaderLines(path, maxPiece, 1 << 16), expected);
    }

    // A read error ends the text after lines that came whole before it, wherever it
    // strikes.
    void readErrorEndsTheText()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text"));
        const QByteArray text = mixedText(7, 400);
        QVERIFY(Fixture::writeBytes(path, text));
        const QList<QByteArray> all = pieceReaderLines(path, 5);
        for (const std::size_t chunkSize : {std::size_t(1), std::size_t(3), std::size_t(64)}) {
            for (qint64 failAt = 0; failAt < text.size() + 37; failAt += 37) {
                FailingFile file(path, qMin(failAt, qint64(text.size())));
                QVERIFY(file.open(QIODevice::ReadOnly));
                QList<QByteArray> lines = chunkReaderLines(file, 5, chunkSize);
                QCOMPARE(lines.takeLast(), QByteArray("read error"));
                QCOMPARE(lines, all.mid(0, lines.size()));
                // Failing where the end would be, it has handed on every line but a last
                // one whose end is not known (a CR, or no line end at all).
                if (failAt >= text.size())
                    QCOMPARE(lines.size(), all.size() - (text.endsWith('\n') ? 0 : 1));
            }
        }
    }
};

TREMLIST_TEST(TestTextChunkReader)
#include "tst_textchunkreader.moc"
