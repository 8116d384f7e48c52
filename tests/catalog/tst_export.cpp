#include "calendar.h"
#include "catalogio.h"
#include "columntextformat.h"
#include "csffixture.h"
#include "exportresolution.h"
#include "filesizelimit.h"
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "formattitles.h"
#include "passprogress.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

using Fixture::record;

// The worked example of the formats: 2008-03-29 01:05:07.25, 45.123 N, 122.456 W, 10 km,
// M1 4.50, intensity 5.
const CatalogRecord example = record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5);

enum class Writer { Compact, Wide, User, Short };

using Fixture::readBytes;
using Fixture::writeBytes;

QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const QVector<int> allFields = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

bool runWriter(Writer writer, const QString &output, const QString &source = QString(),
               PassProgress *progress = nullptr)
{
    CatalogIO io;
    switch (writer) {
    case Writer::Compact:
        return io.exportCompactText(output, source, progress);
    case Writer::Wide:
        return io.exportWideText(output, source, progress);
    case Writer::User:
        return io.exportCatalogText(output, allFields, QStringLiteral("/data/north.csf"), source,
                                    progress);
    case Writer::Short:
        return io.exportShortBinary(output, source, progress);
    }
    return false;
}

// The header lines each text writer puts in front of the records.
int headerLines(Writer writer)
{
    return writer == Writer::Compact ? 0 : writer == Writer::Wide ? 3 : 6;
}

// The records in an exported file, told by its lines or by its size.
qint64 recordsIn(Writer writer, const QByteArray &bytes)
{
    if (writer == Writer::Short)
        return bytes.size() % 20 == 0 && !bytes.isEmpty() ? bytes.size() / 20 - 1 : -1;
    return linesOf(bytes).size() - headerLines(writer);
}

// Every writer, for the tests that all of them must pass.
const struct {
    const char *name;
    Writer writer;
} everyWriter[] = {{"compact", Writer::Compact},
                   {"wide", Writer::Wide},
                   {"user", Writer::User},
                   {"20-byte", Writer::Short}};

// The creation time of a header line, checked against the time the export ran.
void verifyCreationTime(const QByteArray &line, const QByteArray &lead,
                        const QDateTime &before, const QDateTime &after)
{
    const QRegularExpression pattern(
        QStringLiteral("^%1(\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d) by Tremlist program$")
            .arg(QRegularExpression::escape(QString::fromLatin1(lead))));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(line));
    QVERIFY2(match.hasMatch(), line.constData());
    const QDateTime stamp =
        QDateTime::fromString(match.captured(1), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    QVERIFY(stamp.isValid());
    QVERIFY(stamp >= before.addSecs(-1) && stamp <= after.addSecs(1));
}

// A record line the way the format's definition builds it: the record's text form cut
// into fields, the divided ones read back as single-precision numbers and printed with
// printf. The writers must give the same bytes from the stored integers. With
// withoutZero, a negative value below one that is one character too wide for its column
// loses its zero ("-.50").
QByteArray textRouteFields(const CatalogRecord &r, const char *const followers[14],
                           bool withoutZero)
{
    const QStringList fields = CatalogIO().recordToText(r).split(QLatin1Char(' '));
    static const struct {
        int width;
        int decimals;
    } formats[14] = {{4, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 0}, {5, 2}, {7, 3},
                     {8, 3}, {5, 1}, {4, 2}, {4, 2}, {4, 2}, {4, 2}, {2, 0}};
    QByteArray line;
    char buffer[64];
    for (int i = 0; i < 14; ++i) {
        const QByteArray text = fields.value(i).toLatin1();
        if (formats[i].decimals == 0) {
            std::snprintf(buffer, sizeof buffer, "%*s", formats[i].width, text.constData());
        } else {
            float value = 0;
            std::sscanf(text.constData(), "%f", &value);
            std::snprintf(buffer, sizeof buffer, "%*.*f", formats[i].width, formats[i].decimals,
                          double(value));
            if (withoutZero && std::strlen(buffer) == size_t(formats[i].width) + 1
                && std::strncmp(buffer, "-0.", 3) == 0)
                std::memmove(buffer + 1, buffer + 2, std::strlen(buffer + 1));
        }
        line += buffer;
        line += followers[i];
    }
    return line;
}

QByteArray wideTextRoute(const CatalogRecord &r)
{
    static const char *const followers[14] = {"/", "/", " ", ":", ":", " ", " ",
                                              " ", " ", " ", " ", " ", " ", ""};
    return textRouteFields(r, followers, true);
}

QByteArray userTextRoute(const CatalogRecord &r)
{
    static const char *const followers[14] = {" ", " ", " ", " ", " ", " ", " ",
                                              " ", " ", " ", " ", " ", " ", " "};
    return textRouteFields(r, followers, false);
}

// The compact line as its definition computes it: float seconds rounded half up, a carry
// of 60 s through the minute count (64-bit, so years after 4083 carry as well), coordinates and depth rounded half away from
// zero, printf widths.
QByteArray compactFloatRoute(const CatalogRecord &r)
{
    int seconds = int(float(r.second) / 100.0f + 0.5f);
    qint16 year = r.year, month = r.month, day = r.day, hour = r.hour, minute = r.minute;
    if (seconds == 60) {
        minutesToDate(dateToMinutes64(year, month, day, hour, minute) + 1, year, month, day, hour,
                      minute);
        seconds = 0;
    }
    const auto rounded = [](qint64 v, int d) { return (v >= 0 ? v + 5 : v - 5) / d; };
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%4d%2d%2d%2d%2d%2d%5lld%6lld%3lld%3d%3d%3d%3d%1d", year,
                  month, day, hour, minute, seconds, rounded(r.latitude, 10),
                  rounded(r.longitude, 10), rounded(r.depth, 10), r.m1, r.m2, r.m3, r.m4,
                  r.intensity);
    return buffer;
}

// Records over the whole stored range of every 16-bit field, coordinates up to +-999.999
// degrees, every second from 0 to 59.99 and dates up to 4000.
QVector<CatalogRecord> variedRecords(int count)
{
    QRandomGenerator random(20240601);
    const auto any16 = [&] { return int(qint16(random.generate())); };
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i) {
        const bool wild = i % 3 == 0;
        records.append(record(
            wild ? any16() : random.bounded(0, 4000), wild ? any16() : random.bounded(1, 13),
            wild ? any16() : random.bounded(1, 29), wild ? any16() : random.bounded(0, 24),
            wild ? any16() : random.bounded(0, 60), wild ? any16() : i % 6000,
            random.bounded(-999999, 1000000), random.bounded(-999999, 1000000), any16(), any16(),
            any16(), any16(), any16(), wild ? any16() : random.bounded(0, 13)));
    }
    return records;
}

// The worked example with one field set to every value around zero and the powers of
// ten, where the columns of the text formats end, and to values across its whole range;
// coordinates up to +-999.999 degrees, beyond which the text route keeps 6 digits only.
QVector<CatalogRecord> fieldSweeps()
{
    QVector<CatalogRecord> records;
    const auto sweep = [&](CatalogField field, qint64 lowest, qint64 highest) {
        const auto add = [&](qint64 v) {
            if (v < lowest || v > highest)
                return;
            CatalogRecord r = example;
            Fixture::setField(r, field, v);
            records.append(r);
        };
        for (qint64 power = 1; power <= 100000000; power *= 10) {
            for (qint64 v = power - 60; v <= power + 60; ++v) {
                add(v);
                add(-v);
            }
        }
        for (qint64 v = lowest; v <= highest; v += (highest - lowest) / 997)
            add(v);
        add(highest);
    };
    for (int field = FieldYear; field < FieldNumber; ++field) {
        const bool coordinate = field == FieldLatitude || field == FieldLongitude;
        sweep(CatalogField(field), coordinate ? -999999 : INT16_MIN,
              coordinate ? 999999 : INT16_MAX);
    }
    return records;
}

// Verifies the line that a column format writes for r against the line of its definition:
// the same bytes when the definition keeps the line's width and is read back as expected,
// no line at all otherwise or when the format holds no such record by choice (refused).
// Counts the records written in held.
void verifyColumnLine(const ColumnTextFormat &format, const CatalogRecord &r,
                      const QByteArray &definition, int width, const FormatDescriptor &reader,
                      const CatalogRecord &expected, const QByteArray &where, bool refused,
                      int &held)
{
    CatalogRecord back;
    const bool readBack = !refused && definition.size() == width
        && parseFormatLine(back, (definition + '\n').toStdString(), reader) == reader.marker
        && back == expected;
    std::vector<char> buffer(size_t(format.recordBytesBound()));
    const char *end = format.writeRecord(buffer.data(), r);
    if (!readBack) {
        QVERIFY2(!end, where.constData());
        return;
    }
    QVERIFY2(end, where.constData());
    QCOMPARE(QByteArray(buffer.data(), int(end - buffer.data())), definition + '\n');
    ++held;
}

// Stops the export at the first report and keeps every report it saw.
class StoppingProgress : public PassProgress
{
public:
    explicit StoppingProgress(bool stop) : stop(stop) {}
    bool advance(qint64 done, qint64 total) override
    {
        reports.append({done, total});
        return !stop;
    }
    QVector<QPair<qint64, qint64>> reports;

private:
    bool stop;
};

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private:
    // A temporary folder with the work folder in it; the outputs go beside the work folder.
    std::unique_ptr<Fixture::AppFolder> folder;
    QStringList savedTitles;  // the format titles before the test set its own

    QString scratchPath(const QString &name) const { return folder->file(name); }

    bool setWorkingCatalog(const QVector<CatalogRecord> &records,
                           const Fixture::CsfOptions &options = Fixture::CsfOptions())
    {
        return Fixture::writeCsf(WorkFolder::openBinPath(), records, options);
    }

    // The working catalog of r between two worked examples, and an old output file that a
    // refusal must leave as it was.
    bool setRecordBetweenExamples(const CatalogRecord &r, const QString &output)
    {
        return setWorkingCatalog({example, r, example}) && writeBytes(output, "old content");
    }

    // The files in the output folder: nothing but the expected ones, no temporary file.
    void verifyFolder(const QStringList &expected)
    {
        QCOMPARE(QDir(folder->path())
                     .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
                 expected);
    }

    // Exports the working catalog and returns the record lines behind the header.
    QList<QByteArray> exportedRecordLines(Writer writer)
    {
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        if (!runWriter(writer, output) || !prompt.shown.isEmpty())
            return {QByteArray("export failed")};
        return linesOf(readBytes(output)).mid(headerLines(writer));
    }

private slots:
    void init()
    {
        folder.reset(new Fixture::AppFolder);
        savedTitles = formatTitles();
    }

    void cleanup()
    {
        setFormatTitles(savedTitles);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        folder.reset();
    }

    // Record lines byte for byte, from the definitions' worked examples and edge cases.
    void recordLines_data()
    {
        QTest::addColumn<CatalogRecord>("r");
        QTest::addColumn<QByteArray>("wide");
        QTest::addColumn<QByteArray>("compact");
        QTest::newRow("worked example") << example
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5")
            << QByteArray("2008 329 1 5 7 4512-12246 10450  0  0  05");
        QTest::newRow("magnitudes below zero fit without their zero")
            << record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, -50, -1, -99, 999, 5)
            << QByteArray("2008/ 3/29  1: 5: 7.25  45.123 -122.456  10.0 -.50 -.01 -.99 9.99  5")
            << QByteArray("2008 329 1 5 7 4512-12246 10-50 -1-999995");
        QTest::newRow("59.49 s stays in its minute") << record(2008, 3, 29, 1, 5, 5949)
            << QByteArray("2008/ 3/29  1: 5:59.49   0.000    0.000   0.0 0.00 0.00 0.00 0.00  0")
            << QByteArray("2008 329 1 559    0     0  0  0  0  0  00");
        QTest::newRow("59.50 s carries into the next year") << record(2007, 12, 31, 23, 59, 5950)
            << QByteArray("2007/12/31 23:59:59.50   0.000    0.000   0.0 0.00 0.00 0.00 0.00  0")
            << QByteArray("2008 1 1 0 0 0    0     0  0  0  0  0  00");
        QTest::newRow("a carry after the 32-bit minute range") << record(5000, 12, 31, 23, 59, 5999)
            << QByteArray("5000/12/31 23:59:59.99   0.000    0.000   0.0 0.00 0.00 0.00 0.00  0")
            << QByteArray("5001 1 1 0 0 0    0     0  0  0  0  0  00");
        QTest::newRow("halves round away from zero")
            << record(2008, 3, 29, 1, 5, 0, 45125, -45125, 125)
            << QByteArray("2008/ 3/29  1: 5: 0.00  45.125  -45.125  12.5 0.00 0.00 0.00 0.00  0")
            << QByteArray("2008 329 1 5 0 4513 -4513 13  0  0  0  00");
        QTest::newRow("negative values below one") << record(2008, 3, 29, 1, 5, 0, -500, -120456, -5)
            << QByteArray("2008/ 3/29  1: 5: 0.00  -0.500 -120.456  -0.5 0.00 0.00 0.00 0.00  0")
            << QByteArray("2008 329 1 5 0  -50-12046 -1  0  0  0  00");
        QTest::newRow("a longitude beyond the bounds keeps every digit")
            << record(2008, 3, 29, 1, 5, 0, 0, 1234567)
            << QByteArray("2008/ 3/29  1: 5: 0.00   0.000 1234.567   0.0 0.00 0.00 0.00 0.00  0")
            << QByteArray("2008 329 1 5 0    0123457  0  0  0  0  00");
        QTest::newRow("the widest values of every column")
            << record(9999, 99, 99, 99, 99, 5949, 999994, 9999994, 9994, 999, 999, 999, 999, 9)
            << QByteArray("9999/99/99 99:99:59.49 999.994 9999.994 999.4 9.99 9.99 9.99 9.99  9")
            << QByteArray("99999999999959999999999999999999999999999");
        QTest::newRow("the least values of every column")
            << record(-999, -9, -9, -9, -9, 0, -99994, -999994, -994, -99, -99, -99, -99, 0)
            << QByteArray("-999/-9/-9 -9:-9: 0.00 -99.994 -999.994 -99.4 -.99 -.99 -.99 -.99  0")
            << QByteArray("-999-9-9-9-9 0-9999-99999-99-99-99-99-990");
    }

    void recordLines()
    {
        QFETCH(CatalogRecord, r);
        QFETCH(QByteArray, wide);
        QFETCH(QByteArray, compact);
        QVERIFY(setWorkingCatalog({r}));
        QCOMPARE(exportedRecordLines(Writer::Wide), QList<QByteArray>{wide});
        QCOMPARE(exportedRecordLines(Writer::Compact), QList<QByteArray>{compact});
    }

    void exampleLinesHaveTheirWidths()
    {
        QVERIFY(setWorkingCatalog({example}));
        QCOMPARE(exportedRecordLines(Writer::Wide).value(0).size(), 68);
        QCOMPARE(exportedRecordLines(Writer::Compact).value(0).size(), 41);
    }

    // The writers format the stored integers directly. Over the whole stored range the
    // user-defined export gives the bytes of the text route that defines it. The compact and
    // wide lines give the bytes of their definitions where these keep the line's width and
    // the shipped format description reads them back as the record; every other record is
    // refused.
    void linesMatchTheirDefinitions()
    {
        QVector<CatalogRecord> records = variedRecords(30000);
        for (int second = -32768; second <= 32767; second += 7)
            records.append(record(2007, 12, 31, 23, 59, second));
        records += fieldSweeps();
        QVERIFY(setWorkingCatalog(records));
        const QList<QByteArray> user = exportedRecordLines(Writer::User);
        QCOMPARE(user.size(), records.size());
        FormatDescriptor compact, wide;
        compact.marker = wide.marker = formatRecordMarker;
        QVERIFY(loadFormatDescriptionText(Fixture::shippedFormatList(), 2, compact));
        QVERIFY(loadFormatDescriptionText(Fixture::shippedFormatList(), 3, wide));
        int heldWide = 0;
        int heldCompact = 0;
        for (int i = 0; i < records.size(); ++i) {
            const CatalogRecord &r = records[i];
            const QByteArray where = QByteArray::number(i) + ": " + CatalogIO().recordToText(r).toLatin1();
            QVERIFY2(user[i] == userTextRoute(r), where.constData());
            // The wide seconds are read apart from their decimals, which a sign does not
            // reach: of the negative seconds only whole ones would come back, and the wide
            // format holds none.
            verifyColumnLine(wideTextFormat(), r, wideTextRoute(r), 68, wide, r, where,
                             r.second < 0, heldWide);
            verifyColumnLine(compactTextFormat(), r, compactFloatRoute(r), 41, compact,
                             compactResolution(r), where, false, heldCompact);
            if (QTest::currentTestFailed())
                return;
        }
        // Both outcomes are tried many times.
        QVERIFY(heldWide > 10000 && records.size() - heldWide > 10000);
        QVERIFY(heldCompact > 10000 && records.size() - heldCompact > 10000);
    }

    // Whole files of real data (the head of the SCEDC Northridge catalog) against their
    // golden exports; only the creation time may differ.
    void realCatalogFiles_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("golden");
        QTest::newRow("compact") << int(Writer::Compact) << "northridge_head.compact.txt";
        QTest::newRow("wide") << int(Writer::Wide) << "northridge_head.wide.txt";
        QTest::newRow("user-defined") << int(Writer::User) << "northridge_head.user.txt";
    }

    void realCatalogFiles()
    {
        QFETCH(int, writer);
        QFETCH(QString, golden);
        QVERIFY(QFile::copy(Fixture::testDataPath(QStringLiteral("catalog/data/northridge_head.csf")),
                            WorkFolder::openBinPath()));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(runWriter(Writer(writer), output));
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(prompt.shown.size(), 0);

        QList<QByteArray> lines = readBytes(output).split('\n');
        QList<QByteArray> expected =
            readBytes(Fixture::testDataPath(QStringLiteral("catalog/data/export/") + golden)).split('\n');
        QVERIFY(expected.size() > 9);
        QCOMPARE(lines.size(), expected.size());
        if (Writer(writer) != Writer::Compact) {
            const int timeLine = Writer(writer) == Writer::Wide ? 1 : 0;
            const QByteArray lead = Writer(writer) == Writer::Wide ? "# created on " : "# Created on ";
            verifyCreationTime(lines[timeLine], lead, before, after);
            lines[timeLine] = expected[timeLine];
        }
        QCOMPARE(lines, expected);
        verifyFolder({QStringLiteral("out.txt")});
    }

    // Text in the header: the two fixed wide lines, and the user-defined header with its
    // field words in the chosen order and the catalog's name in Latin-1.
    void wideHeader()
    {
        QVERIFY(setWorkingCatalog({}));
        const QString output = scratchPath(QStringLiteral("out.68bytes"));
        ScriptedPrompt prompt;
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(CatalogIO().exportWideText(output));
        const QDateTime after = QDateTime::currentDateTime();
        const QList<QByteArray> lines = readBytes(output).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArray("#    68 bytes - Standard Wide Text Format File"));
        verifyCreationTime(lines[1], "# created on ", before, after);
        QCOMPARE(lines[2], QByteArray("#"));
        QCOMPARE(lines[3], QByteArray());
        QCOMPARE(prompt.shown.size(), 0);
    }

    void userHeaderAndFields_data()
    {
        QTest::addColumn<QVector<int>>("order");
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("every field")
            << allFields << "/data/north.csf"
            << QByteArray("# Output of Year Month Day Hour Min Sec Latitude Longitude Depth M1 M2 "
                          "M3 M4 Intensity ")
            << QByteArray("# /data/north.csf")
            << QByteArray("2008  3 29  1  5  7.25  45.123 -122.456  10.0 4.50 0.00 0.00 0.00  5 ");
        QTest::newRow("intensity before year, unnamed catalog")
            << QVector<int>{13, 0} << "" << QByteArray("# Output of Intensity Year ")
            << QByteArray("# ") << QByteArray(" 5 2008 ");
        QTest::newRow("one magnitude alone") << QVector<int>{10} << "north.csf"
            << QByteArray("# Output of M2 ") << QByteArray("# north.csf") << QByteArray("0.00 ");
        QTest::newRow("numbers that are no record field are left out")
            << QVector<int>{14, 6, -1, 99} << "C:/Katalog/Zürich\u03b1.csf"
            << QByteArray("# Output of Latitude ") << QByteArray("# C:/Katalog/Z\xfcrich?.csf")
            << QByteArray(" 45.123 ");
    }

    void userHeaderAndFields()
    {
        QFETCH(QVector<int>, order);
        QFETCH(QString, currentFile);
        QFETCH(QByteArray, words);
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, line);
        QVERIFY(setWorkingCatalog({example, example}));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(CatalogIO().exportCatalogText(output, order, currentFile));
        const QDateTime after = QDateTime::currentDateTime();
        QCOMPARE(prompt.shown.size(), 0);
        const QList<QByteArray> lines = readBytes(output).split('\n');
        QCOMPARE(lines.size(), 9);
        verifyCreationTime(lines[0], "# Created on ", before, after);
        QCOMPARE(lines.mid(1), (QList<QByteArray>{words, "# extracted from file", name, "#", "",
                                                   line, line, ""}));
    }

    // Empty catalogs and catalogs with a trailing partial record or a wrong header count:
    // the records that the file holds whole are exported, without a message.
    void catalogShapes_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("records");
        for (const auto &w : everyWriter) {
            QTest::addRow("%s, header only", w.name) << int(w.writer) << "header only" << 0;
            QTest::addRow("%s, shorter than a header", w.name) << int(w.writer) << "short" << 0;
            QTest::addRow("%s, trailing partial record", w.name) << int(w.writer) << "partial" << 2;
            QTest::addRow("%s, count larger than the file", w.name) << int(w.writer) << "count" << 2;
        }
    }

    void catalogShapes()
    {
        QFETCH(int, writer);
        QFETCH(QString, shape);
        QFETCH(int, records);
        const QVector<CatalogRecord> two = {example, record(2008, 3, 30, 0, 0, 0)};
        Fixture::CsfOptions options;
        if (shape == QLatin1String("header only")) {
            QVERIFY(setWorkingCatalog({}));
        } else if (shape == QLatin1String("short")) {
            QVERIFY(writeBytes(WorkFolder::openBinPath(), QByteArray(20, '\0')));
        } else if (shape == QLatin1String("partial")) {
            options.trailingBytes = 31;
            QVERIFY(setWorkingCatalog(two, options));
        } else {
            options.count = 1000;
            QVERIFY(setWorkingCatalog(two, options));
        }
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        QVERIFY(runWriter(Writer(writer), output));
        QCOMPARE(prompt.shown.size(), 0);
        QCOMPARE(recordsIn(Writer(writer), readBytes(output)), qint64(records));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // Failures show the writer's message, return false and leave no file (or the old one
    // untouched) under the chosen name and no temporary file beside it.
    void failures_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("failure");
        for (const auto &w : everyWriter) {
            for (const char *failure : {"no working catalog", "no output folder",
                                        "output is a folder"})
                QTest::addRow("%s, %s", w.name, failure) << int(w.writer) << failure;
        }
    }

    void failures()
    {
        QFETCH(int, writer);
        QFETCH(QString, failure);
        QString output = scratchPath(QStringLiteral("out.txt"));
        QString expected;
        if (failure == QLatin1String("no working catalog")) {
            expected = QStringLiteral("cannot open input file ") + WorkFolder::openBinPath()
                + QStringLiteral("\nNo such file or directory");
        } else {
            QVERIFY(setWorkingCatalog({example}));
            QString reason = QStringLiteral("Not a regular file: a folder");
            if (failure == QLatin1String("no output folder")) {
                output = scratchPath(QStringLiteral("missing/out.txt"));
                reason = QStringLiteral("No such file or directory");
            } else {
                QVERIFY(QDir().mkpath(output));
            }
            expected = QStringLiteral("cannot open temporary output file ") + output
                + QLatin1Char('\n') + reason;
        }
        ScriptedPrompt prompt;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QVERIFY(!runWriter(Writer(writer), output));
        QCOMPARE(prompt.messages(), QStringList(expected));
        QCOMPARE(prompt.shown.value(0).icon, QMessageBox::Critical);
        QVERIFY(QFileInfo(output).isDir() == (failure == QLatin1String("output is a folder")));
        QVERIFY(!QFileInfo(output).isFile());
        // The writer took back only its own wait cursor.
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    }

#ifdef Q_OS_UNIX
    // A disk that fills up: the record whose line did not reach the file is named, every
    // record before it was written, and the old file under the name stays as it was.
    void fullDisk_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("lineBytes");
        QTest::addColumn<int>("limit");  // more than one and less than two output blocks
        QTest::newRow("compact") << int(Writer::Compact) << 42 << 1536 * 1024;
        QTest::newRow("wide") << int(Writer::Wide) << 69 << 1536 * 1024;
        QTest::newRow("user") << int(Writer::User) << 71 << 1536 * 1024;
        QTest::newRow("20-byte") << int(Writer::Short) << 20 << 1100 * 1024;
    }

    void fullDisk()
    {
        QFETCH(int, writer);
        QFETCH(int, lineBytes);
        QFETCH(int, limit);
        QVERIFY(setWorkingCatalog(QVector<CatalogRecord>(60000, example)));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        QVERIFY(writeBytes(output, "old content\n"));
        ScriptedPrompt prompt;
        {
            FileSizeLimit full{rlim_t(limit)};
            QVERIFY(!runWriter(Writer(writer), output));
        }
        QCOMPARE(prompt.messages().size(), 1);
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(
                "^An writing error has occurred \\(#(\\d+)\\) (.*)\nFile too large$"))
                .match(prompt.messages().value(0));
        QVERIFY2(match.hasMatch(), qPrintable(prompt.messages().value(0)));
        QCOMPARE(match.captured(2), output);
        const qint64 failed = match.captured(1).toLongLong();
        QVERIFY(failed > 1);
        QVERIFY(qint64(headerLines(Writer(writer))) * 100 + 20 + (failed - 1) * lineBytes
                <= qint64(limit));
        QCOMPARE(readBytes(output), QByteArray("old content\n"));
        verifyFolder({QStringLiteral("out.txt")});
    }

    void fullDiskBeforeTheFirstRecord()
    {
        QVERIFY(setWorkingCatalog({}));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        {
            FileSizeLimit full(16);
            QVERIFY(!CatalogIO().exportWideText(output));
        }
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An writing error has occurred (#1) ") + output
                             + QStringLiteral("\nFile too large")));
        verifyFolder({});
    }
#endif

    // A record that the 20-byte format cannot hold stops the export with a message that
    // names it, instead of a wrong value in the file; the old file under the name stays.
    void shortBinaryRefusals_data()
    {
        QTest::addColumn<CatalogRecord>("r");
        QTest::addColumn<QString>("reason");  // empty: the record is written
        const QString time = QStringLiteral("its time lies outside the format's minute count, "
                                            "which ends at 4083/12/25 02:07");
        const QString latitude = QStringLiteral("its latitude lies outside the format's "
                                                "-327.68 to 327.67 degrees");
        const QString longitude = QStringLiteral("its longitude lies outside the format's "
                                                 "-327.68 to 327.67 degrees");
        QTest::newRow("the last minute, 30.00 s") << record(4083, 12, 25, 2, 7, 3000) << "";
        QTest::newRow("the last minute, 30.01 s") << record(4083, 12, 25, 2, 7, 3001) << time;
        QTest::newRow("after the last minute") << record(4083, 12, 25, 2, 8, 0) << time;
        QTest::newRow("year 8000") << record(8000, 1, 1, 0, 0, 0) << time;
        QTest::newRow("year 0 counts below zero") << record(0, 6, 1, 0, 0, 0) << "";
        QTest::newRow("latitude 327.674") << record(2001, 1, 1, 0, 0, 0, 327674) << "";
        QTest::newRow("latitude 327.675") << record(2001, 1, 1, 0, 0, 0, 327675) << latitude;
        QTest::newRow("longitude -327.684") << record(2001, 1, 1, 0, 0, 0, 0, -327684) << "";
        QTest::newRow("longitude -327.685")
            << record(2001, 1, 1, 0, 0, 0, 0, -327685) << longitude;
    }

    void shortBinaryRefusals()
    {
        QFETCH(CatalogRecord, r);
        QFETCH(QString, reason);
        const QString output = scratchPath(QStringLiteral("out.dat"));
        QVERIFY(setRecordBetweenExamples(r, output));
        ScriptedPrompt prompt;
        CatalogIO io;
        QCOMPARE(io.exportShortBinary(output), reason.isEmpty());
        if (reason.isEmpty()) {
            QCOMPARE(prompt.messages(), QStringList());
            const ShortRecord s = io.toShortRecord(r);
            QCOMPARE(readBytes(output).mid(40, 20),
                     QByteArray(reinterpret_cast<const char *>(&s), sizeof s));
        } else {
            QCOMPARE(prompt.messages(),
                     QStringList(QStringLiteral("Record #2 (%1) cannot be written in the 20-byte "
                                                "binary format: %2. %3")
                                     .arg(io.recordTimeText(r), reason, output)));
            QCOMPARE(readBytes(output), QByteArray("old content"));
        }
        verifyFolder({QStringLiteral("out.dat")});
    }

    // A record with a value that a column of the compact or wide format cannot hold stops
    // the export with a message that names the record and the field, instead of a line whose
    // values move into the next columns; the old file under the name stays.
    void textRefusals_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<CatalogRecord>("r");
        QTest::addColumn<QString>("reason");
        const auto wide = int(Writer::Wide);
        const auto compact = int(Writer::Compact);
        const QString magnitude = QStringLiteral("its M1 (-1.50) lies outside the format's "
                                                 "-0.99 to 9.99");
        const CatalogRecord negative = record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, -150);
        QTest::newRow("wide: a magnitude below -0.99") << wide << negative << magnitude;
        QTest::newRow("compact: a magnitude below -0.99") << compact << negative << magnitude;
        QTest::newRow("wide: M4 10.00")
            << wide << record(2008, 3, 29, 1, 5, 0, 0, 0, 0, 0, 0, 0, 1000)
            << "its M4 (10.00) lies outside the format's -0.99 to 9.99";
        QTest::newRow("wide: a negative second")
            << wide << record(2008, 3, 29, 1, 5, -50)
            << "its second (-0.50) lies outside the format's 0.00 to 99.99";
        QTest::newRow("wide: latitude -100.000")
            << wide << record(2008, 3, 29, 1, 5, 0, -100000)
            << "its latitude (-100.000) lies outside the format's -99.999 to 999.999";
        QTest::newRow("compact: intensity 11")
            << compact << record(2008, 3, 29, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 11)
            << "its intensity (11) lies outside the format's 0 to 9";
        QTest::newRow("compact: the first field that does not fit")
            << compact << record(2008, 3, 29, 1, 5, 0, 0, 0, 9999, -100, 0, 0, 0, 10)
            << "its depth (1000) lies outside the format's -99 to 999";
        QTest::newRow("compact: a carry into year 10000")
            << compact << record(9999, 12, 31, 23, 59, 5950)
            << "its year (10000) lies outside the format's -999 to 9999";
        QTest::newRow("compact: a longitude rounded beyond its column")
            << compact << record(2008, 3, 29, 1, 5, 0, 0, -999995)
            << "its longitude (-1000.00) lies outside the format's -999.99 to 9999.99";
        QTest::newRow("wide: the least stored values")
            << wide << record(-32768, -32768, -32768, -32768, -32768, -32768, INT32_MIN,
                              INT32_MAX, -32768, -32768, 32767, -32768, 32767, -32768)
            << "its year (-32768) lies outside the format's -999 to 9999";
    }

    void textRefusals()
    {
        QFETCH(int, writer);
        QFETCH(CatalogRecord, r);
        QFETCH(QString, reason);
        const QString output = scratchPath(QStringLiteral("out.txt"));
        QVERIFY(setRecordBetweenExamples(r, output));
        ScriptedPrompt prompt;
        QVERIFY(!runWriter(Writer(writer), output));
        const QString format = Writer(writer) == Writer::Wide ? QStringLiteral("wide")
                                                               : QStringLiteral("compact");
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Record #2 (%1) cannot be written in the %2 text "
                                            "format: %3. %4")
                                 .arg(CatalogIO().recordTimeText(r), format, reason, output)));
        QCOMPARE(prompt.shown.value(0).icon, QMessageBox::Critical);
        QCOMPARE(readBytes(output), QByteArray("old content"));
        verifyFolder({QStringLiteral("out.txt")});
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);

        // Without an old file, none is created.
        QVERIFY(QFile::remove(output));
        QVERIFY(!runWriter(Writer(writer), output));
        verifyFolder({});
    }

    // The 20-byte header carries the record count; a catalog too short to hold one cannot
    // be written in it, while the text formats write a catalog without records.
    void catalogWithoutRecordCount()
    {
        QVERIFY(writeBytes(WorkFolder::openBinPath(), QByteArray(3, '\1')));
        const QString output = scratchPath(QStringLiteral("out.dat"));
        ScriptedPrompt prompt;
        QVERIFY(!CatalogIO().exportShortBinary(output));
        QCOMPARE(prompt.messages(), QStringList(QStringLiteral("An reading error has occurred ")
                                                + WorkFolder::openBinPath()));
        QVERIFY(CatalogIO().exportCompactText(output));
        QCOMPARE(readBytes(output), QByteArray());
        QCOMPARE(prompt.messages().size(), 1);
    }

    // A progress report after every block of records; a stop drops the unfinished file.
    void progressAndStop_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<bool>("stop");
        QTest::newRow("compact runs to the end") << int(Writer::Compact) << false;
        QTest::newRow("compact stopped") << int(Writer::Compact) << true;
        QTest::newRow("wide stopped") << int(Writer::Wide) << true;
        QTest::newRow("user stopped") << int(Writer::User) << true;
        QTest::newRow("20-byte runs to the end") << int(Writer::Short) << false;
        QTest::newRow("20-byte stopped") << int(Writer::Short) << true;
    }

    void progressAndStop()
    {
        QFETCH(int, writer);
        QFETCH(bool, stop);
        QVERIFY(setWorkingCatalog(QVector<CatalogRecord>(40000, example)));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        QVERIFY(writeBytes(output, "old content\n"));
        StoppingProgress progress(stop);
        ScriptedPrompt prompt;
        QCOMPARE(runWriter(Writer(writer), output, QString(), &progress), !stop);
        QCOMPARE(prompt.shown.size(), 0);
        if (stop) {
            QCOMPARE(progress.reports.size(), 1);
            QCOMPARE(readBytes(output), QByteArray("old content\n"));
        } else {
            QCOMPARE(progress.reports.last(), (QPair<qint64, qint64>(40000, 40000)));
            QVERIFY(progress.reports.first().first < 40000);
            QCOMPARE(recordsIn(Writer(writer), readBytes(output)), qint64(40000));
        }
        QCOMPARE(progress.reports.first().second, qint64(40000));
        verifyFolder({QStringLiteral("out.txt")});
    }

    // Any catalog file can be exported, not only the working catalog.
    void exportOfAnotherCatalog()
    {
        QVERIFY(setWorkingCatalog({}));
        const QString source = scratchPath(QStringLiteral("other.csf"));
        QVERIFY(Fixture::writeCsf(source, {example}));
        const QString output = scratchPath(QStringLiteral("out.txt"));
        ScriptedPrompt prompt;
        QVERIFY(CatalogIO().exportCompactText(output, source));
        QCOMPARE(linesOf(readBytes(output)),
                 QList<QByteArray>{"2008 329 1 5 7 4512-12246 10450  0  0  05"});
    }

    // The dispatcher picks the writer by title, in any letter case, and writes nothing for
    // a title it does not know.
    void exportCatalogByTitle_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("start");  // the output's first bytes; empty: nothing written
        const QStringList three = {QStringLiteral(" DAT - 20byte-binary format"),
                                   QStringLiteral(" Cmp - Compact text"),
                                   QStringLiteral(" WIDE68 - Standard wide text")};
        const QByteArray compact = "2008 329 1 5 7 4512-12246 10450  0  0  05";
        const QByteArray wide = "#    68 bytes - Standard Wide Text Format File";
        QTest::newRow("20-byte title as listed")
            << three << " DAT - 20byte-binary format" << QByteArray("\x02\0\0\0\0", 5);
        QTest::newRow("compact title as listed") << three << " Cmp - Compact text" << compact;
        QTest::newRow("compact title in capitals") << three << " CMP - COMPACT TEXT" << compact;
        QTest::newRow("wide title in small letters") << three << " wide68 - standard wide text" << wide;
        QTest::newRow("unknown title") << three << " XYZ - something" << QByteArray();
        QTest::newRow("title cut short") << three << " Cmp - Compact" << QByteArray();
        QTest::newRow("wide missing from a short list") << QStringList(three.mid(0, 2))
            << " WIDE68 - Standard wide text" << QByteArray();
        QTest::newRow("empty title with a short list") << QStringList(three.mid(0, 2)) << "" << QByteArray();
    }

    void exportCatalogByTitle()
    {
        QFETCH(QStringList, formats);
        QFETCH(QString, title);
        QFETCH(QByteArray, start);
        setFormatTitles(formats);
        QVERIFY(setWorkingCatalog({example}));
        const QString output = scratchPath(QStringLiteral("out.dat"));
        ScriptedPrompt prompt;
        QCOMPARE(CatalogIO().exportCatalog(output, title), !start.isEmpty());
        QCOMPARE(prompt.shown.size(), 0);
        QCOMPARE(readBytes(output).left(start.size()), start);
        QCOMPARE(QFile::exists(output), !start.isEmpty());
    }
};

TREMLIST_TEST(TestExport)
#include "tst_export.moc"
