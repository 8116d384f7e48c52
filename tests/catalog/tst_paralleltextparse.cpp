/*
 * Checks that a text catalog parsed in chunks on several threads gives the same records in the
 * same order as Fixture::textRecords makes of the same text. The generated text is written to a
 * temporary file once and parsed again under several chunk sizes and thread counts. One test has
 * the device fail at chosen offsets, the other has the sink refuse more records; both compare what
 * arrived with the start of the expected list.
 */
#include "failingfile.h"
#include "formatdescriptor.h"
#include "formatfixture.h"
#include "testregistry.h"
#include "textparselayout.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

FormatDescriptor timeAndPlace()
{
    FormatDescriptor format;
    format.marker = formatRecordMarker;
    const QByteArray section = "SKIP(1,#);\nTIME(1,YYYY MM DD HH mm SS.ss);\n"
                               "LAT(24,DDD.ddd);\nLON(32,DDDD.ddd);\n";
    // A failure just warns: QVERIFY returns without a value, which a function with a result cannot
    // do.
    if (!loadFormatDescriptionText(Fixture::formatList({section}), 1, format))
        qWarning("section does not load");
    return format;
}

// Lines of records that differ from each other, with a comment line now and then.
QByteArray catalogText(int lines)
{
    QByteArray text;
    char line[80];
    for (int i = 0; i < lines; ++i) {
        if (i % 10 == 3)
            text += "# a comment\r\n";
        // Minute and second follow i, so no two of the 600 records are equal and a chunk out of
        // place is noticed: i = 75 gives 00 01 15.75, -14.500 and -104.250.
        std::snprintf(line, sizeof line, "2008 03 29 %02d %02d %02d.%02d  %6.3f %8.3f\n",
                      i / 3600 % 24, i / 60 % 60, i % 60, i % 100, (i % 180) - 89.5,
                      (i % 360) - 179.25);
        text += line;
    }
    return text;
}

} // namespace

class TestParallelTextParse : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    const FormatDescriptor format = timeAndPlace();
    const QByteArray text = catalogText(600);
    // Built from text and format, so it must stay declared below them: members are initialised in
    // the order of their declaration.
    const QVector<CatalogRecord> all = Fixture::textRecords(text, format);

    QString path() const { return dir.filePath(QStringLiteral("catalog.txt")); }

    // Layouts that divide the text into many chunks.
    static void addFineLayouts()
    {
        QTest::addColumn<int>("chunkSize");
        QTest::addColumn<int>("threads");
        QTest::newRow("one byte, four threads") << 1 << 4;
        QTest::newRow("a line and a half, three threads") << 80 << 3;
        QTest::newRow("many lines, eight threads") << 4096 << 8;
    }

private slots:
    void initTestCase() { QVERIFY(Fixture::writeBytes(path(), text)); }

    // A read error ends the parse once the records of the lines before it are handed on,
    // in order, whichever threads parsed them.
    void readErrorAfterTheRecordsBeforeIt_data()
    {
        addFineLayouts();
        QTest::newRow("the default") << 0 << 0;
    }

    void readErrorAfterTheRecordsBeforeIt()
    {
        QFETCH(int, chunkSize);
        QFETCH(int, threads);
        const TextParseLayout layout(std::size_t(chunkSize), threads);
        for (const qint64 failAt : {qint64(0), qint64(1000), qint64(text.size() / 2),
                                    qint64(text.size())}) {
            FailingFile file(path(), failAt);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bool readFailed = false;
            const QVector<CatalogRecord> records =
                Fixture::importParsedRecords(file, format, readFailed);
            QVERIFY(readFailed);
            QCOMPARE(records, all.mid(0, records.size()));
            // Here the whole text was read before the failure, so no record may be missing; for
            // the earlier offsets the number is left open.
            if (failAt == text.size())
                QCOMPARE(records.size(), all.size());
        }
    }

    // Once the sink refuses records, it gets no more, and the parse ends without them.
    void sinkStopsTheParse_data() { addFineLayouts(); }

    void sinkStopsTheParse()
    {
        QFETCH(int, chunkSize);
        QFETCH(int, threads);
        const TextParseLayout layout(std::size_t(chunkSize), threads);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ParallelTextParse parse(file, textCatalogPieceLength);
        int callsAfterRefusal = 0;
        QVector<CatalogRecord> records;
        QVERIFY(!parse.run(format, [&](const std::vector<CatalogRecord> &chunk) {
            records += QVector<CatalogRecord>(chunk.begin(), chunk.end());
            // The refusing call is counted too, so a count of 1 below means that the sink was not
            // called again after it.
            if (records.size() >= all.size() / 3)
                ++callsAfterRefusal;
            return records.size() < all.size() / 3;
        }));
        QVERIFY(!parse.failed());
        QCOMPARE(callsAfterRefusal, 1);
        QCOMPARE(records, all.mid(0, records.size()));
        // Holds if the sink stopped before the last chunk; a layout that hands over the text as
        // one chunk would not pass here.
        QVERIFY(records.size() < all.size());
    }
};

TREMLIST_TEST(TestParallelTextParse)
#include "tst_paralleltextparse.moc"
