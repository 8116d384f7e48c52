/*
 * Tests importCatalog() of CatalogIO with short binary and column-based text input, checking the
 * working catalog it writes and the messages it shows. The helpers in the unnamed namespace build
 * the format list, the inputs and the expected bytes. Qt Test calls init() before each data row,
 * so a row starts with a fresh application folder holding that list; the test writes its input
 * there, imports it and looks at the result. The tests of a kept catalog first put an old one in
 * place and compare its bytes afterwards. The _data functions run before init(), so they must not
 * use the folder.
 */
#include "catalogheader.h"
#include "catalogio.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "textparselayout.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QDir>
#include <QGuiApplication>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// A small wide-format list: section 1 the binary catalog, section 2 a short text format,
// section 3 a broken one.
QByteArray testList()
{
    // The format index of an import counts these sections from 0, so 1 is the text format and 2
    // the broken one. Columns in the rules count from 1: in the first record of textCatalog,
    // LAT(24,DDD.ddd) covers columns 24 to 30 with " 45.123", and LON(32,DDDD.ddd) covers 32 to 39
    // with "-122.456".
    return Fixture::formatList(
        {"TITLE dat - binary\n",
         "TITLE txt - short\nSKIP(1,#);\nTIME(1,YYYY MM DD HH mm SS.ss);\nLAT(24,DDD.ddd);\n"
         "LON(32,DDDD.ddd);\nDEP(41,DDD.d);\nM1(47,D.dd);\nINT(52,dDD);\n"
         "Latitude Extra 2:\nLongitude Extra 2:\n",
         "TITLE bad - broken\nTIME 1\n"});
}

// The fields must stay in the columns that testList() names. Other code picks the records by
// position, 1 and 3 after a split at LF, so a line added before them would shift those picks.
// SKIP(1,#) drops the first line.
const QByteArray textCatalog = "# a header line\n"
                               "2008 03 29 01 05 07.25  45.123 -122.456  10.0 4.50 5\n"
                               "a line that is no record\n"
                               "2008 03 29 01 06 59.99  -0.500   -0.007  -1.2 0.05 12\n";

QVector<CatalogRecord> textRecords()
{
    // Values are scaled integers: seconds and magnitude by 100, degrees by 1000, depth by 10. So
    // 07.25 s gives 725 and 10.0 km gives 100. The second record guards the sign of a number whose
    // whole part is zero: -0.007 must give -7.
    return {Fixture::record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5),
            Fixture::record(2008, 3, 29, 1, 6, 5999, -500, -7, -12, 5, 0, 0, 0, 12)};
}

QByteArray withLineEnds(QByteArray text, const QByteArray &lineEnd)
{
    // The text is taken by value because replace() changes it in place; the shared constant stays
    // as it is.
    return text.replace("\n", lineEnd);
}

// Takes the units of the binary input, which are coarser than those of a CatalogRecord: whole
// minutes, 1/100 degree, whole km. A longitude of -12246 means -122.46 degrees.
ShortRecord shortRecord(qint32 minutes, qint16 latitude, qint16 longitude, qint16 depth,
                        qint16 m1, qint16 intensity)
{
    ShortRecord s;
    s.minutes = minutes;
    s.latitude = latitude;
    s.longitude = longitude;
    s.depth = depth;
    s.m1 = m1;
    s.intensity = intensity;
    return s;
}

// The working catalog's header: count and format indicator.
QByteArray headerOf(const QString &path)
{
    // Hex keeps the bytes readable when a comparison fails. A file shorter than 8 bytes gives a
    // shorter string, which cannot equal what headerFor() returns.
    return Fixture::readBytes(path).left(8).toHex();
}

QByteArray headerFor(qint32 count)
{
    CatalogHeader header;
    header.count = count;
    header.indicator = CatalogHeader::formatIndicator;
    // Relies on the count and the indicator filling the first 8 bytes of CatalogHeader, in the
    // machine's own byte order.
    return QByteArray(reinterpret_cast<const char *>(&header), 8).toHex();
}

// The working catalog that parsing the lines of the text one by one gives.
QByteArray sequentialImport(const QByteArray &text, int formatIndex)
{
    FormatDescriptor format;
    // An empty result means that the format did not load. A real result has at least the 32 header
    // bytes, even without records, so the caller can tell the two apart.
    if (!loadImportFormat(formatIndex, format))
        return QByteArray();
    const QVector<CatalogRecord> records = Fixture::textRecords(text, format);
    // 8 bytes of count and indicator plus 24 zero bytes make the 32-byte header; the records
    // follow as they lie in memory.
    return QByteArray::fromHex(headerFor(records.size())) + QByteArray(24, '\0')
        + QByteArray(reinterpret_cast<const char *>(records.constData()),
                     records.size() * int(sizeof(CatalogRecord)));
}

// The lines of the text catalog again and again, changed by a deterministic pseudo-random
// sequence: characters that decide how a field or a SKIP rule reads, every kind of line
// end, blank lines and lines about a piece's length or beyond it.
QByteArray mutatedCatalog(quint32 state)
{
    // The split gives five parts, the fifth empty after the last LF. Only the first four are
    // picked below, so the modulo by the line's size never divides by zero.
    const QList<QByteArray> lines = textCatalog.split('\n');
    static const char replacements[] = {' ', '-', '+', '0', '7', '.', '#', 'x', '\t', '\r',
                                        '\n', '\0'};
    static const char *const lineEnds[] = {"\n", "\r\n", "\r"};
    QByteArray text;
    for (int i = 0; i < 400; ++i) {
        // Unsigned arithmetic wraps at 32 bits, so a seed gives the same text on each platform and
        // a failing row can be repeated. The shift drops the low bits, which repeat soonest in
        // such a sequence.
        state = state * 1664525u + 1013904223u;
        const quint32 r = state >> 8;
        QByteArray line = lines.at(int(r % 4));
        if (r / 4 % 3 == 0)
            line[int(r / 12 % quint32(line.size()))] = replacements[r / 7 % sizeof replacements];
        // Fills the line with digits up to a total length of 440 to 509, far beyond the last
        // column that the format reads.
        if (r % 13 == 0)
            line += QByteArray(int(r % 70) + 440 - line.size(), '9');
        // Comes last, so it wins over the changes above: with r = 221, a multiple of both 13 and
        // 17, the line is filled and then emptied.
        if (r % 17 == 0)
            line.clear();
        text += line + lineEnds[r / 5 % 3];
    }
    // The last line without its line end, or without the LF of its CRLF.
    if (state % 2 == 0)
        text.chop(1);
    // Multiplier and increment are both odd, so the lowest bit of the state flips in each round
    // and after 400 rounds equals that of the seed. Even seeds therefore lose their last byte and
    // odd ones keep it.
    return text;
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private:
    // Made by init() and dropped by cleanup(), so it is null while a _data function runs.
    std::unique_ptr<Fixture::AppFolder> app;

    // Only the working catalog is left in the work folder.
    void verifyOnlyWorkingCatalog()
    {
        // Hidden and system files are listed too, so that a temporary file left behind shows up. A
        // failing QCOMPARE returns only from this helper, not from the test, so the tests call it
        // as their last step.
        QCOMPARE(QDir(app->workPath()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList(QStringLiteral("openbin")));
    }

private slots:
    void init() { app.reset(new Fixture::AppFolder(testList())); }

    void cleanup()
    {
        // The override cursors form a stack, and a failed check leaves a test early with its
        // cursor still set. All are taken off here so that the next test starts without one.
        app.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void shortBinary_data()
    {
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<qint64>("blockCount");
        QTest::addColumn<QByteArray>("extra");
        // The four rows share one expected result: a negative index reads as binary just like 0,
        // the stored block count has no effect, and 19 bytes after the last block add no record.
        QTest::newRow("format 0") << 0 << Fixture::trueBlockCount << QByteArray();
        QTest::newRow("negative format index") << -3 << Fixture::trueBlockCount << QByteArray();
        QTest::newRow("block count not used") << 0 << qint64(99) << QByteArray();
        QTest::newRow("trailing partial block") << 0 << Fixture::trueBlockCount
                                                << QByteArray(19, '\x01');
    }

    void shortBinary()
    {
        QFETCH(int, formatIndex);
        QFETCH(qint64, blockCount);
        QFETCH(QByteArray, extra);
        const qint32 minutes = 1055791108;   // 2008-05-12 06:28
        // The minutes are 733188 whole days of 1440 and 388 more, which is 06:28; one more gives
        // 06:29 in the second record.
        const QVector<ShortRecord> input{shortRecord(minutes, 50, -12246, 33, 450, 5),
                                         shortRecord(minutes + 1, -4513, 0, 4000, -120, 0)};
        const QString path = app->file(QStringLiteral("catalog.dat"));
        QVERIFY(Fixture::writeShortBinary(path, input, blockCount, extra));
        ScriptedPrompt prompt;
        QVERIFY(CatalogIO().importCatalog(path, formatIndex));
        QVERIFY(prompt.shown.isEmpty());
        const QString working = WorkFolder::openBinPath();
        QCOMPARE(headerOf(working), headerFor(2));
        QCOMPARE(Fixture::readBytes(working).size(), 32 + 2 * 32);
        // Second 0, 1/100 degree to 1/1000, km to 1/10 km; a depth beyond 3276 km
        // saturates.
        const QVector<CatalogRecord> expected{
            Fixture::record(2008, 5, 12, 6, 28, 0, 500, -122460, 330, 450, 0, 0, 0, 5),
            Fixture::record(2008, 5, 12, 6, 29, 0, -45130, 0, 32767, -120)};
        QCOMPARE(Fixture::readCsfRecords(working), expected);
        verifyOnlyWorkingCatalog();
    }

    void shortBinaryWithoutRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A block has 20 bytes, so 39 bytes are the header block and 19 bytes of an unfinished
        // one. Even a file without a header block counts as a successful import of nothing.
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("header block only") << QByteArray(20, '\0');
        QTest::newRow("header and a partial block") << QByteArray(39, '\0');
    }

    void shortBinaryWithoutRecords()
    {
        QFETCH(QByteArray, bytes);
        const QString path = app->file(QStringLiteral("catalog.dat"));
        QVERIFY(Fixture::writeBytes(path, bytes));
        QVERIFY(CatalogIO().importCatalog(path, 0));
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()),
                 QByteArray::fromHex(headerFor(0)) + QByteArray(24, '\0'));
    }

    void text_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::newRow("LF") << textCatalog;
        QTest::newRow("CRLF") << withLineEnds(textCatalog, "\r\n");
        QTest::newRow("CR") << withLineEnds(textCatalog, "\r");
        QTest::newRow("no line end at the end") << textCatalog.chopped(1);
        // The length 6 is given because the bytes contain a NUL, at which the constructor would
        // otherwise stop after two line ends.
        QTest::newRow("blank lines, NUL and high bytes")
            << QByteArray("\n\n\0\xff\xfe\n", 6) + textCatalog + "\n\n";
    }

    void text()
    {
        QFETCH(QByteArray, catalog);
        const QString path = app->file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, catalog));
        ScriptedPrompt prompt;
        QVERIFY(CatalogIO().importCatalog(path, 1));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(headerOf(WorkFolder::openBinPath()), headerFor(2));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()), textRecords());
        verifyOnlyWorkingCatalog();
    }

    void aLongLineIsOneLine_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        QTest::addColumn<int>("records");   // of textRecords(), from the first
        const QList<QByteArray> lines = textCatalog.split('\n');
        // The three spaces keep the sevens out of the INT field, columns 52 to 54. The first
        // record ends in column 52, so without them its intensity 5 would read as 577.
        const QByteArray tail = "   " + QByteArray(600, '7');
        QTest::newRow("records with long tails")
            << lines.at(1) + tail + "\n" + lines.at(3) + tail + tail + "\r\n" << 2;
        // The SKIP rule sees the line's start: the record behind it on the same line goes too.
        QTest::newRow("a skipped line longer than a piece")
            << QByteArray(499, '#') + lines.at(1) + "\n" + lines.at(1) + "\n" << 1;
        QTest::newRow("a long line as the last, without line end")
            << lines.at(1) + "\n" + lines.at(3) + tail << 2;
    }

    // A line is read whole, whatever its length: the part of it beyond the columns that a
    // format may use is never taken for records of its own.
    void aLongLineIsOneLine()
    {
        QFETCH(QByteArray, catalog);
        QFETCH(int, records);
        const QString path = app->file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, catalog));
        QVERIFY(CatalogIO().importCatalog(path, 1));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()), textRecords().mid(0, records));
    }

    // However the text is divided among threads, the working catalog is the one that
    // parsing its lines one by one gives, byte for byte.
    void parallelImportMatchesSequential_data()
    {
        QTest::addColumn<QByteArray>("catalog");
        for (quint32 seed = 1; seed <= 8; ++seed)
            QTest::addRow("mutated catalog %u", seed) << mutatedCatalog(seed);
        // The smallest inputs: no line at all, and a line end that could be the first half of a
        // CRLF.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a lone CR") << QByteArray("\r");
    }

    void parallelImportMatchesSequential()
    {
        QFETCH(QByteArray, catalog);
        const QString path = app->file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, catalog));
        const QByteArray expected = sequentialImport(catalog, 1);
        // Without this check, a format that fails to load would show up only as a puzzling
        // difference of bytes further down.
        QVERIFY(!expected.isEmpty());
        const struct {
            std::size_t chunkSize;
            int threads;
        } layouts[] = {{0, 0}, {1, 4}, {2, 2}, {3, 3}, {7, 8}, {64, 2}, {500, 4}, {4096, 3}};
        for (const auto &layout : layouts) {
            // A named object, so that the layout holds until the end of this round; a temporary
            // would be gone before the import starts.
            const TextParseLayout divided(layout.chunkSize, layout.threads);
            ScriptedPrompt prompt;
            QVERIFY(CatalogIO().importCatalog(path, 1));
            QVERIFY(prompt.shown.isEmpty());
            QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()), expected);
        }
    }

    void textWithoutRecords()
    {
        const QString path = app->file(QStringLiteral("catalog.txt"));
        // One line is dropped by the SKIP rule, the other holds no date. Finding no record is a
        // success: the result is a header with count 0.
        QVERIFY(Fixture::writeBytes(path, "# nothing\nbut words\n"));
        QVERIFY(CatalogIO().importCatalog(path, 1));
        QCOMPARE(headerOf(WorkFolder::openBinPath()), headerFor(0));
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()).size(), 32);
    }

    // A failed import leaves the previous working catalog as it was, says why, and has
    // taken back the caller's wait cursor first.
    void failuresKeepTheWorkingCatalog_data()
    {
        QTest::addColumn<QString>("input");      // "text", "missing", "folder", "unreadable"
        QTest::addColumn<int>("formatIndex");
        QTest::addColumn<QStringList>("messages");
        // INPUT and LIST stand in the messages for paths that are known only once init() has made
        // the folder; the test puts the real ones in.
        const QString input = QStringLiteral("INPUT");
        const QString missing = QStringLiteral("\nNo such file or directory");
        const QString unreadable = "An reading error has occurred " + input + QLatin1Char('\n')
            + Fixture::unreadableReason();
        QTest::newRow("unreadable text catalog") << "unreadable" << 1 << QStringList(unreadable);
        QTest::newRow("unreadable binary catalog") << "unreadable" << 0 << QStringList(unreadable);
        QTest::newRow("missing text catalog")
            << "missing" << 1 << QStringList("cannot open input file " + input + missing);
        QTest::newRow("missing binary catalog")
            << "missing" << 0 << QStringList("cannot open input file " + input + missing);
        const QString folder = "cannot open input file " + input + "\nNot a regular file: a folder";
        QTest::newRow("folder") << "folder" << 1 << QStringList(folder);
        QTest::newRow("folder as binary catalog") << "folder" << 0 << QStringList(folder);
        QTest::newRow("no such format")
            << "text" << 7 << QStringList("Error in format file format number 7 LIST");
        // Two messages are expected, in this order: first the rule that could not be read, then
        // the section of the list it belongs to.
        QTest::newRow("broken format")
            << "text" << 2
            << QStringList({"bad format string: 'TIME 1\n'",
                            "Error in format file format number 2 LIST"});
    }

    void failuresKeepTheWorkingCatalog()
    {
        QFETCH(QString, input);
        QFETCH(int, formatIndex);
        QFETCH(QStringList, messages);
        const QString working = WorkFolder::openBinPath();
        // The old catalog holds real records, so that a truncated or rewritten file would differ
        // from it.
        QVERIFY(Fixture::writeCsf(working, textRecords()));
        const QByteArray old = Fixture::readBytes(working);
        const QString path = app->file(QStringLiteral("input"));
        // For "missing" no branch applies and nothing is created at the path.
        if (input == QLatin1String("text"))
            QVERIFY(Fixture::writeBytes(path, textCatalog));
        else if (input == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (input == QLatin1String("unreadable"))
            QVERIFY(Fixture::makeUnreadable(path));
        // The replacement respects case, so the word "input" in the message text stays and only
        // the capitals are replaced.
        messages.replaceInStrings(QStringLiteral("INPUT"), path);
        messages.replaceInStrings(QStringLiteral("LIST"), formatListPath());

        ScriptedPrompt prompt;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QVERIFY(!CatalogIO().importCatalog(path, formatIndex));
        QCOMPARE(prompt.messages(), messages);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(Fixture::readBytes(working), old);
        verifyOnlyWorkingCatalog();
    }

    // A work folder that could not be made: the message names the working catalog and
    // says why.
    void withoutWorkFolder()
    {
        const QString path = app->file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, textCatalog));
        // The folder is never created, so opening the output fails although the input is good. The
        // expected message asks for the path after this call and so names the new place.
        WorkFolder::setPath(app->file(QStringLiteral("not-made")));
        ScriptedPrompt prompt;
        QVERIFY(!CatalogIO().importCatalog(path, 1));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("cannot open output file ") + WorkFolder::openBinPath()
                             + QStringLiteral("\nNo such file or directory")));
        // The message check takes its path from the same function and would pass with a wrong one;
        // this line pins down the path itself.
        QVERIFY(WorkFolder::openBinPath().endsWith(QStringLiteral("/not-made/openbin")));
    }

#ifdef Q_OS_UNIX
    void writeFailureKeepsTheWorkingCatalog_data()
    {
        QTest::addColumn<int>("formatIndex");
        QTest::newRow("text") << 1;
        QTest::newRow("binary") << 0;
    }

    void writeFailureKeepsTheWorkingCatalog()
    {
        QFETCH(int, formatIndex);
        const QString working = WorkFolder::openBinPath();
        QVERIFY(Fixture::writeCsf(working, textRecords()));
        const QByteArray old = Fixture::readBytes(working);
        const QString path = app->file(QStringLiteral("catalog"));
        if (formatIndex == 0) {
            // 60000 records of 32 bytes need 1,920,032 bytes with the header, above the limit of
            // 1,048,576, so the import must fail while it writes. Fewer than about 32,800 records
            // would fit.
            QVERIFY(Fixture::writeShortBinary(path, QVector<ShortRecord>(60000)));
        } else {
            const QByteArray line = textCatalog.split('\n').at(1) + '\n';
            QByteArray many;
            for (int i = 0; i < 60000; ++i)
                many += line;
            QVERIFY(Fixture::writeBytes(path, many));
        }
        ScriptedPrompt prompt;
        bool imported = true;
        {
            // The limit covers the import alone. The text input, 53 bytes times 60000, is itself
            // larger than the limit and has to be written before it; the checks run after it has
            // ended.
            FileSizeLimit limit(1024 * 1024);
            imported = CatalogIO().importCatalog(path, formatIndex);
        }
        QVERIFY(!imported);
        QCOMPARE(prompt.messages(),
                 QStringList("An writing error has occurred " + working + "\nFile too large"));
        QCOMPARE(Fixture::readBytes(working), old);
        verifyOnlyWorkingCatalog();
    }
#endif
};

// The class has Q_OBJECT and is defined in a .cpp file, so the moc output has to be included below
// it, where the class is already known.
TREMLIST_TEST(TestImport)
#include "tst_import.moc"
