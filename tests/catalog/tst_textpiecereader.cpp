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
    bool first = true;
    while (reader.next(piece)) {
        if (!first)
            joined += '|';
        first = false;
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
        QTest::newRow("LF") << QByteArray("ab\ncd\n") << 10 << QByteArray("ab$|cd$");
        QTest::newRow("CRLF") << QByteArray("ab\r\ncd\r\n") << 10 << QByteArray("ab$|cd$");
        QTest::newRow("CR only") << QByteArray("ab\rcd\r") << 10 << QByteArray("ab$|cd$");
        QTest::newRow("mixed line ends")
            << QByteArray("a\r\nb\nc\rd\n") << 10 << QByteArray("a$|b$|c$|d$");
        QTest::newRow("last line without line end")
            << QByteArray("ab\ncd") << 10 << QByteArray("ab$|cd$");
        QTest::newRow("blank lines") << QByteArray("\n\r\n\r") << 10 << QByteArray("$|$|$");
        QTest::newRow("empty input") << QByteArray() << 10 << QByteArray();
        QTest::newRow("long line in pieces")
            << QByteArray("abcdefghij\n") << 4 << QByteArray("abcd|efgh|ij$");
        // As fgets: a piece holds at most maxPiece bytes, its line end included.
        QTest::newRow("line end just beyond a full piece")
            << QByteArray("abcd\nx\n") << 4 << QByteArray("abcd|$|x$");
        QTest::newRow("CRLF just beyond a full piece")
            << QByteArray("abcd\r\nx\n") << 4 << QByteArray("abcd|$|x$");
        QTest::newRow("line end filling the piece")
            << QByteArray("abc\n") << 4 << QByteArray("abc$");
        QTest::newRow("full piece at the end without line end")
            << QByteArray("abcd") << 4 << QByteArray("abcd");
        QTest::newRow("NUL and high bytes are kept")
            << QByteArray("a\0b\xff\n", 5) << 10 << QByteArray("a\0b\xff$", 5);
    }

    void pieces()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, maxPiece);
        QFETCH(QByteArray, expected);

        TextPieceReader memory(maxPiece);
        memory.setText(input.constData(), std::size_t(input.size()));
        QCOMPARE(piecesOf(memory), expected);

        // From a file, with blocks so small that line ends straddle them.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text"));
        QVERIFY(Fixture::writeBytes(path, input));
        for (const int block : {1, 3, 1 << 16}) {
            TextPieceReader file(maxPiece, block);
            QVERIFY(file.open(path));
            QCOMPARE(piecesOf(file), expected);
            QVERIFY(!file.failed());
        }
    }

    void missingFileDoesNotOpen()
    {
        TextPieceReader reader(10);
        QVERIFY(!reader.open(QStringLiteral("/nonexistent/catalog.txt")));
        std::string_view piece;
        QVERIFY(!reader.next(piece));
    }
};

TREMLIST_TEST(TestTextPieceReader)
#include "tst_textpiecereader.moc"
