/*
 * Runs VerticesFile over small texts held in test rows and compares the outcome as one short
 * string. The helper described() flattens vertices, blank lines and the error into that string, so
 * a single expected column covers them all. In lines() the same bytes go through parse() as a
 * string and through read() as a device, and both must agree; limits() uses the device to see
 * where reading stops. Numbers depend on the program's default locale, so the tests that turn on
 * it set it through DefaultLocale, which puts the old one back. Message texts are compared
 * separately, word for word.
 */
#include "verticesfile.h"

#include "testregistry.h"

#include <QBuffer>
#include <QLocale>
#include <QTest>

namespace {

// What a file gave, compactly: the vertices, the blank lines named (line:blanks) and
// counted (when more than named), and the error (kind@line).
QString described(const VerticesFile::Contents &contents)
{
    QStringList parts;
    // The %1 form of arg() ignores the default locale, so a vertex prints with a decimal point
    // even under the German one. Six significant digits hide the float's rounding: 45.123 read as
    // a float still prints as 45.123.
    for (const auto &vertex : contents.vertices)
        parts << QStringLiteral("(%1,%2)").arg(double(vertex.first)).arg(double(vertex.second));
    for (const VerticesFile::BlankLine &blank : contents.blankLines)
        parts << QStringLiteral("b%1:%2").arg(blank.line).arg(blank.blanks);
    if (contents.blankLineCount != contents.blankLines.size())
        parts << QStringLiteral("%1 blank").arg(contents.blankLineCount);
    // Indexed by the numeric value of the error, so the order here must follow the enumerators of
    // VerticesFile::Error; a new enumerator needs its entry at the same position.
    static const char *const kinds[] = {"", "fields", "first", "second", "too many"};
    if (contents.error != VerticesFile::Error::None)
        parts << QStringLiteral("%1@%2").arg(QLatin1String(kinds[int(contents.error)])).arg(contents.errorLine);
    return parts.join(QLatin1Char(' '));
}

// Sets the program's default locale while it lives.
class DefaultLocale
{
public:
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(saved); }

private:
    // Default-constructed, so it takes the default locale in force before the constructor's body
    // replaces it. A failed QCOMPARE returns from the test early, and the destructor still
    // restores this value.
    QLocale saved;
};

} // namespace

// The polygon vertices file: what each kind of line gives, where reading stops, and how
// numbers are read whatever the locale.
class TestVerticesFile : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        // As a number this is far beyond the range of a float, so its row expects an error on the
        // second number; behind a # the same digits are skipped.
        const QByteArray longNumber(100000, '9');

        QTest::newRow("blanks before, between and after") << QByteArray("  32.5   -117.25  \n")
                                                          << "(32.5,-117.25)";
        QTest::newRow("comments count for the line numbers")
            << QByteArray("# head\n1 2\n#3 4 5\n3\t4\n") << "(1,2) fields@4";
        // The leading blank makes this a data line with two fields, "#" and "1", and the first is
        // not a number.
        QTest::newRow("a comment only at the first character")
            << QByteArray(" # 1\n") << "first@1";
        QTest::newRow("blank and blank-only lines go on") << QByteArray("1 2\n\n   \n3 4")
                                                          << "(1,2) (3,4) b2:0 b3:3";
        QTest::newRow("blank lines after an error are not reached")
            << QByteArray("\n1 x\n\n") << "b1:0 second@2";
        QTest::newRow("a tab does not separate") << QByteArray("1\t2\n") << "fields@1";
        QTest::newRow("a tab-only line is no blank line") << QByteArray("\t\n") << "fields@1";
        QTest::newRow("one field") << QByteArray("5\n") << "fields@1";
        QTest::newRow("three fields") << QByteArray("1 2 3\n") << "fields@1";
        QTest::newRow("first not a number") << QByteArray("1 2\nabc 2\n") << "(1,2) first@2";
        QTest::newRow("second not a number") << QByteArray("1 2x\n") << "second@1";
        QTest::newRow("CRLF line ends") << QByteArray("1 2\r\n\r\n3 4\r\n") << "(1,2) (3,4) b2:0";
        QTest::newRow("a CR inside a line") << QByteArray("1\r2 3\n") << "first@1";
        QTest::newRow("no final line end") << QByteArray("1 2\n3 4") << "(1,2) (3,4)";
        // The explicit size of 9 is needed: without it QByteArray would end at the NUL and the row
        // would test another text.
        QTest::newRow("NUL byte") << QByteArray("1 2\n1\0 2\n", 9) << "(1,2) first@2";
        QTest::newRow("bytes that are no UTF-8") << QByteArray("4\xe9 5\n") << "first@1";
        QTest::newRow("a very long line") << QByteArray("1 " + longNumber + "\n") << "second@1";
        QTest::newRow("a very long comment") << QByteArray("#" + longNumber + "\n7 8") << "(7,8)";
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("comments only") << QByteArray("# a\n#\n") << "";
        QTest::newRow("no infinity or NaN") << QByteArray("nan 1\n") << "first@1";
        // The largest float is about 3.4e38, so 1e39 is refused although it would fit a double.
        QTest::newRow("beyond single precision") << QByteArray("1 1e39\n") << "second@1";
        QTest::newRow("no group separator") << QByteArray("1,500 2\n") << "first@1";
        QTest::newRow("exponent and sign") << QByteArray("-1.5e1 +2\n") << "(-15,2)";
    }

    void lines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // Pins the locale so that rows such as "1,500 2" do not depend on the machine's settings.
        const DefaultLocale locale(QLocale::c());
        QCOMPARE(described(VerticesFile::parse(QString::fromUtf8(bytes.constData(), bytes.size()))),
                 expected);
        // Read from a device, line by line, the file gives the same.
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        QCOMPARE(described(VerticesFile::read(device, VerticesFile::noVertexLimit)), expected);
    }

    // The blank lines are named up to a few and counted all; the reading stops at the first
    // vertex beyond the limit, and reads no further.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QByteArray blank;
        for (int i = 0; i < 12; ++i)
            blank += " \n";
        // Each line holds one blank. The first ten are named, and the total of 12 follows because
        // it differs from the number named.
        QTest::newRow("twelve blank lines")
            << blank + "1 2\n"
            << "(1,2) b1:1 b2:1 b3:1 b4:1 b5:1 b6:1 b7:1 b8:1 b9:1 b10:1 12 blank";
        QTest::newRow("three vertices, the most taken") << QByteArray("1 2\n3 4\n5 6\n")
                                                        << "(1,2) (3,4) (5,6)";
        QTest::newRow("a fourth vertex") << QByteArray("1 2\n\n3 4\n5 6\n7 8\n9 x\n")
                                         << "(1,2) (3,4) (5,6) b2:0 too many@5";
        QTest::newRow("a bad line before it") << QByteArray("1 2\n3 4\n5\n7 8\n")
                                              << "(1,2) (3,4) fields@3";
        QTest::newRow("comments after the third") << QByteArray("1 2\n3 4\n5 6\n# 7 8\n")
                                                  << "(1,2) (3,4) (5,6)";
    }

    void limits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // The rows of limits_data are written for this value.
        const int limit = 3;
        QCOMPARE(described(VerticesFile::parse(QString::fromLatin1(bytes), limit)), expected);
        // The padding gives a reader that does not stop at the error something to run into. In the
        // fourth vertex row the original bytes end at 21, so a position beyond that shows reading
        // went on. Rows without an error read the padding as blank lines, so only their limit is
        // checked here.
        QByteArray file = bytes + QByteArray(100000, '\n');
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        const VerticesFile::Contents contents = VerticesFile::read(device, limit);
        QCOMPARE(contents.vertexLimit, limit);
        if (contents.error != VerticesFile::Error::None)
            QVERIFY(device.pos() <= bytes.size());
    }

    // In a locale with a decimal comma the file's numbers may use it; a point stays a
    // decimal point, never a group separator.
    void decimalCommaLocale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("decimal comma") << "45,5 -117,25" << "(45.5,-117.25)";
        QTest::newRow("decimal point") << "45.123 8" << "(45.123,8)";
        // The German locale would by itself take this as 1500.5; the row expects it refused.
        QTest::newRow("a point as group separator") << "1.500,5 2" << "first@1";
    }

    void decimalCommaLocale()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const DefaultLocale locale(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(described(VerticesFile::parse(text)), expected);
        float value = 0;
        // Taken as a group separator, the point would turn this text into 45123.
        QVERIFY(VerticesFile::readNumber(QStringLiteral("45.123"), value));
        QCOMPARE(value, 45.123f);
    }

    void messages()
    {
        using VerticesFile::Error;
        QCOMPARE(VerticesFile::errorMessage(Error::FieldCount, 4, "/d/p.txt"),
                 QStringLiteral("Bad format file. Line (4) does not contain two numbers.\nfile /d/p.txt"));
        // The %1 in the file name must come through unchanged, which fails if the name is inserted
        // before a later arg() call.
        QCOMPARE(VerticesFile::errorMessage(Error::FirstNumber, 2, "a%1.txt"),
                 QStringLiteral("Bad format file: Line (2). First number is not float.\nfile a%1.txt"));
        QCOMPARE(VerticesFile::errorMessage(Error::SecondNumber, 1, "f"),
                 QStringLiteral("Bad format file: Line (1). Second number is not float.\nfile f"));
        QCOMPARE(VerticesFile::errorMessage(Error::TooManyVertices, 52, "a%1.txt", 50),
                 QStringLiteral("Bad format file: Line (52). A polygon has at most 50 vertices; "
                                "the file holds more.\nfile a%1.txt"));
        QCOMPARE(VerticesFile::blankLineMessage({3, 2}), QStringLiteral("i 3 count 2"));
    }

    // All the blank lines in one warning: a single one as it always was, several named and
    // counted, the ones beyond the named only counted.
    void blankLinesMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << "1 2\n" << "";
        QTest::newRow("one") << "1 2\n  \n" << "i 2 count 2";
        // A summary line joins the named lines once there is more than one.
        QTest::newRow("two") << "\n1 2\n \n" << "i 1 count 0\ni 3 count 1\n2 empty or blank lines were skipped.";
        QString many = QStringLiteral("1 2\n");
        QStringList named;
        for (int line = 2; line <= 1001; ++line) {
            many += QLatin1String("\n");
            if (line <= 11)
                named << QStringLiteral("i %1 count 0").arg(line);
        }
        QTest::newRow("a thousand") << many
                                    << named.join(QLatin1Char('\n'))
                                           + "\n...\n1000 empty or blank lines were skipped.";
    }

    void blankLinesMessage()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(VerticesFile::blankLinesMessage(VerticesFile::parse(text)), message);
    }
};

TREMLIST_TEST(TestVerticesFile)
#include "tst_verticesfile.moc"
