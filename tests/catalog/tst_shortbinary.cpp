/*
 * Checks the 20-byte binary catalog format: the conversion of a record to its short form, the
 * preview that decides whether a file is such a catalog, and the export of the working catalog. A
 * file starts with a 20-byte block whose first four bytes count the blocks, itself included, so 3
 * records give 4; the records follow, one to a block. Export tests create the AppFolder, put their
 * input at WorkFolder::openBinPath() and read the result back. A ScriptedPrompt collects the
 * messages, whose text and order are checked too.
 */
#include "calendar.h"
#include "catalogio.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QTest>

#include <cstring>
#include <limits>

// Lets a test table hold CatalogRecord values for addColumn and QFETCH; it has to stand outside
// the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// 2008-03-29 01:05:07.25, 45.123, -122.456, 10.0 km, M1 4.50, intensity 5.
CatalogRecord example()
{
    // Seconds are given in hundredths, coordinates in thousandths of a degree, depth in tenths of
    // a kilometre and magnitudes in hundredths.
    return Fixture::record(2008, 3, 29, 1, 5, 725, 45123, -122456, 100, 450, 0, 0, 0, 5);
}

QString fieldsOf(const ShortRecord &s)
{
    // Chained arg() calls fill the lowest marker left, so their order is the order of the numbers
    // in the expected strings below.
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(s.minutes)
        .arg(s.latitude)
        .arg(s.longitude)
        .arg(s.depth)
        .arg(s.m1)
        .arg(s.m2)
        .arg(s.m3)
        .arg(s.m4)
        .arg(s.intensity);
}

QByteArray bytesOf(const ShortRecord &s)
{
    // Takes the struct's memory as it is, so the result depends on the machine's byte order and on
    // ShortRecord having no padding.
    return QByteArray(reinterpret_cast<const char *>(&s), sizeof s);
}

} // namespace

class TestShortBinary : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleBytes()
    {
        // Low byte first: minutes 0x3eed1f41 in four bytes, then eight fields of two. 45123
        // becomes 4512 (a0 11), -122456 becomes -12246 (2a d0), depth 100 becomes 10 (0a 00), M1
        // stays 450 (c2 01) and intensity 5 ends the 20 bytes. The 7.25 seconds are rounded away.
        QCOMPARE(bytesOf(CatalogIO().toShortRecord(example())).toHex(' '),
                 QByteArray("41 1f ed 3e a0 11 2a d0 0a 00 c2 01 00 00 00 00 00 00 05 00"));
    }

    void toShortRecord_data()
    {
        QTest::addColumn<CatalogRecord>("record");
        QTest::addColumn<QString>("fields");
        // Taken from dateToMinutes, so the rows check the rounding and not where the count of
        // minutes starts.
        const qint32 minute = dateToMinutes(2001, 6, 1, 12, 0);
        const QString at = QString::number(minute);
        const QString next = QString::number(minute + 1);
        // Exactly half a minute goes down, unlike the coordinates and depths below, where a half
        // goes away from zero.
        QTest::newRow("30.00 s keeps the minute")
            << Fixture::record(2001, 6, 1, 12, 0, 3000) << at + " 0 0 0 0 0 0 0 0";
        QTest::newRow("30.01 s rounds it up")
            << Fixture::record(2001, 6, 1, 12, 0, 3001) << next + " 0 0 0 0 0 0 0 0";
        QTest::newRow("the carry runs into the next year")
            << Fixture::record(2007, 12, 31, 23, 59, 3001)
            << QString::number(dateToMinutes(2008, 1, 1, 0, 0)) + " 0 0 0 0 0 0 0 0";
        QTest::newRow("coordinates round half away from zero")
            << Fixture::record(2001, 6, 1, 12, 0, 0, 45125, -45125)
            << at + " 4513 -4513 0 0 0 0 0 0";
        QTest::newRow("below half")
            << Fixture::record(2001, 6, 1, 12, 0, 0, 45124, -45124)
            << at + " 4512 -4512 0 0 0 0 0 0";
        // Tenths of a kilometre become whole ones: 125 gives 13 and -5 gives -1, while 4 and -4
        // give 0.
        QTest::newRow("depth 12.5") << Fixture::record(2001, 6, 1, 12, 0, 0, 0, 0, 125)
                                    << at + " 0 0 13 0 0 0 0 0";
        QTest::newRow("depth -0.5") << Fixture::record(2001, 6, 1, 12, 0, 0, 0, 0, -5)
                                    << at + " 0 0 -1 0 0 0 0 0";
        QTest::newRow("depth 0.4") << Fixture::record(2001, 6, 1, 12, 0, 0, 0, 0, 4)
                                   << at + " 0 0 0 0 0 0 0 0";
        QTest::newRow("depth -0.4") << Fixture::record(2001, 6, 1, 12, 0, 0, 0, 0, -4)
                                    << at + " 0 0 0 0 0 0 0 0";
        QTest::newRow("magnitudes and intensity are copied")
            << Fixture::record(2001, 6, 1, 12, 0, 0, 0, 0, 0, -120, 450, 999, 1, 12)
            << at + " 0 0 0 -120 450 999 1 12";
        // The scaled value, about 214 million, does not fit a 16-bit field. It has to stop at the
        // limit, since cutting off the high bits would give an unrelated coordinate.
        QTest::newRow("coordinates beyond 16 bits saturate")
            << Fixture::record(2001, 6, 1, 12, 0, 0, std::numeric_limits<qint32>::max(),
                               std::numeric_limits<qint32>::min())
            << at + " 32767 -32768 0 0 0 0 0 0";
        // Year 8000 lies over 4 billion minutes in, more than a signed 32-bit number holds, and
        // 59.99 s asks for one more; the result stays at the maximum instead of wrapping.
        QTest::newRow("after the last minute of 32 bits")
            << Fixture::record(8000, 1, 1, 0, 0, 5999) << "2147483647 0 0 0 0 0 0 0 0";
    }

    void toShortRecord()
    {
        QFETCH(CatalogRecord, record);
        QFETCH(QString, fields);
        QCOMPARE(fieldsOf(CatalogIO().toShortRecord(record)), fields);
    }

    void preview_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("blockCount");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("messages");
        // The seconds read 00 because the short record keeps whole minutes; the second line is a
        // minute later, as preview() raises r.minute from record to record.
        const QString line1 = "\n 1: 2008/3/29 1:5:00  45.12 -122.46 10 4.50 0.00 0.00 0.00 5";
        const QString line2 = "\n 2: 2008/3/29 1:6:00  45.12 -122.46 10 4.50 0.00 0.00 0.00 5";
        const QString head = "\n  -------- Number of Records: %1  -------- ";
        const QStringList none;
        const QStringList zero{"Number of catalog records equal zero"};
        const qint64 trueCount = Fixture::trueBlockCount;
        // A block count that disagrees with the records the file holds is named.
        const auto disagrees = [](int held, int counted) {
            // The count named is the block count less the header's own block: 5 gives 4, 2 gives
            // 1, and 0 gives -1, which is printed as it is.
            return QStringList{QStringLiteral("20-byte binary catalog '%1' holds %2 records, not "
                                              "the %3 its block count gives.")
                                   .arg(QStringLiteral("catalog.dat"))
                                   .arg(held)
                                   .arg(counted)};
        };
        QTest::newRow("three records show two")
            << 3 << trueCount << QByteArray() << true << head.arg(3) + line1 + line2 << none;
        QTest::newRow("one record")
            << 1 << trueCount << QByteArray() << true << head.arg(1) + line1 << none;
        // 81 bytes are no multiple of 20, and the file is refused without a message.
        QTest::newRow("one byte more")
            << 3 << trueCount << QByteArray(1, 'x') << false << QString() << none;
        QTest::newRow("block count one too large")
            << 3 << qint64(5) << QByteArray() << false << QString() << disagrees(3, 4);
        QTest::newRow("block count short of the records")
            << 3 << qint64(2) << QByteArray() << false << QString() << disagrees(3, 1);
        QTest::newRow("no records") << 0 << trueCount << QByteArray() << false << QString() << zero;
        // A count of 1 stands for the header alone, so this is told as an empty catalog and not as
        // a mismatch, although a record follows.
        QTest::newRow("block count 1 on a longer file")
            << 1 << qint64(1) << QByteArray() << false << QString() << zero;
        QTest::newRow("block count 0") << 2 << qint64(0) << QByteArray() << false << QString()
                                       << disagrees(2, -1);
        QTest::newRow("negative block count") << 2 << qint64(-7) << QByteArray() << false
                                              << QString() << disagrees(2, -8);
    }

    void preview()
    {
        QFETCH(int, records);
        QFETCH(qint64, blockCount);
        QFETCH(QByteArray, extra);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QFETCH(QStringList, messages);
        Fixture::AppFolder app;
        QVector<ShortRecord> list;
        CatalogRecord r = example();
        for (int i = 0; i < records; ++i, ++r.minute)
            list << CatalogIO().toShortRecord(r);
        const QString path = app.file(QStringLiteral("catalog.dat"));
        QVERIFY(Fixture::writeShortBinary(path, list, blockCount,
                                          extra));
        ScriptedPrompt prompt;
        // On success the preview must replace what the string held before, not add to it.
        QString shown = QStringLiteral("left over");
        QCOMPARE(CatalogIO().previewShortBinaryCatalog(path, shown), ok);
        if (ok)
            QCOMPARE(shown, text);
        QStringList named;
        // The table is filled before the folder exists, so its messages carry a bare file name
        // that is exchanged for the real path here.
        for (const QString &message : messages)
            named << QString(message).replace(QStringLiteral("catalog.dat"), path);
        QCOMPARE(prompt.messages(), named);
        for (const ScriptedPrompt::Shown &s : prompt.shown)
            QCOMPARE(s.title, QStringLiteral("Check 20byte-binary format"));
    }

    void previewOfFilesThatAreNoCatalog()
    {
        Fixture::AppFolder app;
        ScriptedPrompt prompt;
        QString text;
        const QString empty = app.file(QStringLiteral("empty"));
        QVERIFY(Fixture::writeBytes(empty, QByteArray()));
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(empty, text));
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(app.path(), text));
        const QString missing = app.file(QStringLiteral("missing.dat"));
        bool fileFailed = false;
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(missing, text, &fileFailed));
        QVERIFY(fileFailed);
        // A read error is told as one, not taken for a file of another format.
        const QString unreadable = app.file(QStringLiteral("unreadable.dat"));
        QVERIFY(Fixture::makeUnreadable(unreadable));
        fileFailed = false;
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(unreadable, text, &fileFailed));
        QVERIFY(fileFailed);
        // fileFailed comes in as true from the unreadable file, so this shows that the call clears
        // it: an empty file is no file error.
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(empty, text, &fileFailed));
        QVERIFY(!fileFailed);
        // A text catalog, tried as this format first, fails quietly even where its length
        // is made of 20-byte blocks.
        const QString textCatalog = app.file(QStringLiteral("catalog.txt"));
        // Padding to 60 bytes makes three blocks of 20, so the length alone does not rule the file
        // out; its first four bytes are the characters 1994, not a count of 3.
        QVERIFY(Fixture::writeBytes(textCatalog, QByteArray("1994  1 17 12 30 55.4 34.213 -118.537\n")
                                                     .leftJustified(60, ' ')));
        QVERIFY(!CatalogIO().previewShortBinaryCatalog(textCatalog, text));
        // Six calls leave three messages: the empty file, tried twice, and the text catalog add
        // none.
        QCOMPARE(prompt.messages(),
                 QStringList({"cannot open input file " + app.path()
                                  + "\nNot a regular file: a folder",
                              "cannot open input file " + missing + "\nNo such file or directory",
                              "An reading error has occurred " + unreadable + '\n'
                                  + Fixture::unreadableReason()}));
    }

    void exportWritesHeaderAndRecords()
    {
        Fixture::AppFolder app;
        CatalogRecord second = example();
        // Just over half a minute, and below it a latitude ending in half a hundredth, so this
        // record is rounded in both fields on its way to the file.
        second.second = 3001;
        second.latitude = -45125;
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), {example(), second}));
        const QString out = app.file(QStringLiteral("out.dat"));
        QVERIFY(Fixture::writeBytes(out, "old content"));
        ScriptedPrompt prompt;
        QVERIFY(CatalogIO().exportShortBinary(out));
        QVERIFY(prompt.shown.isEmpty());
        QByteArray expected(20, '\0');
        // Two records and the header's own block; the other 19 bytes of the header are zero.
        expected[0] = 3;
        expected += bytesOf(CatalogIO().toShortRecord(example()));
        expected += bytesOf(CatalogIO().toShortRecord(second));
        QCOMPARE(Fixture::readBytes(out), expected);
        // Hidden files are listed as well, so a temporary file left beside the target would show.
        QCOMPARE(QDir(app.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("out.dat")));
    }

    void exportOfUnusualWorkingCatalogs_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("count");   // -1: the true count
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QByteArray>("header");
        // Without records the file is still written, as a header that counts just itself.
        QTest::newRow("empty catalog") << 0 << qint64(-1) << 0 << QByteArray("01000000");
        QTest::newRow("partial record at the end")
            << 2 << qint64(-1) << 17 << QByteArray("03000000");
        // The records written are counted, whatever the catalog's header counts.
        QTest::newRow("header counting more")
            << 2 << qint64(5) << 0 << QByteArray("03000000");
        QTest::newRow("header counting 0") << 2 << qint64(0) << 0 << QByteArray("03000000");
    }

    void exportOfUnusualWorkingCatalogs()
    {
        QFETCH(int, records);
        QFETCH(qint64, count);
        QFETCH(int, trailing);
        QFETCH(QByteArray, header);
        Fixture::AppFolder app;
        Fixture::CsfOptions options;
        options.count = count;
        options.trailingBytes = trailing;
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(),
                                  QVector<CatalogRecord>(records, example()), options));
        const QString out = app.file(QStringLiteral("out.dat"));
        ScriptedPrompt prompt;
        QVERIFY(CatalogIO().exportShortBinary(out));
        const QByteArray bytes = Fixture::readBytes(out);
        QCOMPARE(bytes.size(), 20 + 20 * records);
        QCOMPARE(bytes.left(4).toHex(), header);
        QCOMPARE(bytes.mid(4, 16), QByteArray(16, '\0'));
    }

    void exportFailures()
    {
        Fixture::AppFolder app;
        ScriptedPrompt prompt;
        const QString out = app.file(QStringLiteral("out.dat"));
        QVERIFY(Fixture::writeBytes(out, "old content"));
        // The working catalog must not exist yet: this call has to fail on opening its input,
        // before the target is touched.
        QVERIFY(!CatalogIO().exportShortBinary(out));
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), {example()}));
        const QString nowhere = app.file(QStringLiteral("no/such/folder/out.dat"));
        QVERIFY(!CatalogIO().exportShortBinary(nowhere));
        QStringList expected{"cannot open input file " + WorkFolder::openBinPath()
                                 + "\nNo such file or directory",
                             "cannot open temporary output file " + nowhere
                                 + "\nNo such file or directory"};
#ifdef Q_OS_UNIX
        // The header's block count that does not fit names the file it was written to.
        {
            // 10 bytes are less than the 20-byte header, so the write fails there. The inner block
            // keeps the limit to this one export.
            FileSizeLimit full(10);
            QVERIFY(!CatalogIO().exportShortBinary(out));
        }
        expected << "An writing error has occurred (catalog size) " + out + "\nFile too large";
#endif
        QCOMPARE(prompt.messages(), expected);
        // The target keeps its content through the failures, because the export writes to a
        // temporary file and has to replace the target no sooner than that file is complete.
        QCOMPARE(Fixture::readBytes(out), QByteArray("old content"));
    }
};

TREMLIST_TEST(TestShortBinary)
#include "tst_shortbinary.moc"
