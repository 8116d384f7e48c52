/*
 * Exercises CatalogIO on real files: recognising the standard format, opening a catalog into the
 * work folder, reading a catalog's first and last record, and copying. Each test runs in a
 * temporary folder of its own, which init() creates and cleanup() removes. writeInput() turns a
 * case name from a data table into a file; the tests then compare the return value, the messages
 * that ScriptedPrompt recorded and the bytes on disk. The failure tests for opening and copying
 * share one rule: the existing target stays as it was.
 */
#include "catalogio.h"
#include "csffixture.h"
#include "failingfile.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "unreadablefile.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <limits>
#include <memory>

namespace {

using Fixture::writeBytes;

// The records differ from each other, so a test can tell the first, the middle and the last apart.
// Several tests depend on there being exactly three.
const QVector<CatalogRecord> threeRecords = {
    Fixture::record(1994, 1, 17, 12, 30, 5539, 34213, -118537, 182, 670),
    Fixture::record(1994, 1, 17, 12, 31, 5812, 34275, -118493, 53, 589),
    Fixture::record(1994, 1, 17, 12, 32, 5453, 34351, -118500, 93, 327),
};

// A header of the standard format for `count` records, with its reserved bytes.
QByteArray standardHeader(qint32 count, char reserved = 0)
{
    // The fill value covers all 32 bytes, then the count and the indicator overwrite the first
    // eight. The 24 bytes after them keep the fill.
    QByteArray header(32, reserved);
    const quint32 indicator = 0x97C73F12u;
    // Both fields are copied in the machine's own byte order, the count at offset 0 and the
    // indicator at offset 4.
    std::memcpy(header.data(), &count, 4);
    std::memcpy(header.data() + 4, &indicator, 4);
    return header;
}

QByteArray recordBytes(const QVector<CatalogRecord> &records)
{
    // The file layout is the memory layout of CatalogRecord, so the vector's storage can be
    // written as it is. The constructor makes a deep copy, and the result does not depend on the
    // vector's lifetime.
    return QByteArray(reinterpret_cast<const char *>(records.constData()),
                      records.size() * int(sizeof(CatalogRecord)));
}

// Writes the input file of one case at path.
bool writeInput(const QString &kind, const QString &path)
{
    // Each case changes only the option it is about. With the options untouched, the header counts
    // the records actually written.
    Fixture::CsfOptions options;
    if (kind == QLatin1String("unreadable"))
        return Fixture::makeUnreadable(path);
    if (kind == QLatin1String("complete"))
        return Fixture::writeCsf(path, threeRecords);
    if (kind == QLatin1String("one record"))
        return Fixture::writeCsf(path, threeRecords.mid(0, 1));
    if (kind == QLatin1String("count larger than the file")) {
        options.count = 5;
        return Fixture::writeCsf(path, threeRecords, options);
    }
    if (kind == QLatin1String("count smaller than the file")) {
        options.count = 1;
        return Fixture::writeCsf(path, threeRecords, options);
    }
    if (kind == QLatin1String("trailing partial record")) {
        // 13 bytes are less than one 32-byte record, so the file still holds three whole records:
        // 109 / 32 is 3 after the header.
        options.trailingBytes = 13;
        return Fixture::writeCsf(path, threeRecords, options);
    }
    if (kind == QLatin1String("header only"))
        return Fixture::writeCsf(path, {});
    if (kind == QLatin1String("header and a partial record")) {
        // The header counts one record, but only 20 of its 32 bytes follow, so the file holds no
        // whole record.
        options.count = 1;
        options.trailingBytes = 20;
        return Fixture::writeCsf(path, {}, options);
    }
    // The standard format does not fix the reserved bytes, so a header with other values than zero
    // there must be accepted and copied unchanged.
    if (kind == QLatin1String("reserved bytes set"))
        return writeBytes(path, standardHeader(3, '\x5a') + recordBytes(threeRecords));
    if (kind == QLatin1String("count 0 with records"))
        return writeBytes(path, standardHeader(0) + recordBytes(threeRecords));
    if (kind == QLatin1String("count -1"))
        return writeBytes(path, standardHeader(-1) + recordBytes(threeRecords));
    if (kind == QLatin1String("count INT_MIN"))
        return writeBytes(path, standardHeader(std::numeric_limits<qint32>::min())
                                    + recordBytes(threeRecords));
    if (kind == QLatin1String("wrong indicator")) {
        options.indicator = 0x12345678u;
        return Fixture::writeCsf(path, threeRecords, options);
    }
    if (kind == QLatin1String("empty"))
        return writeBytes(path, QByteArray());
    // Four bytes hold the count and nothing else; there is no indicator to check.
    if (kind == QLatin1String("count only"))
        return writeBytes(path, standardHeader(3).left(4));
    // The indicator ends at byte 8, so this file stops one byte short of it.
    if (kind == QLatin1String("7 bytes of a header"))
        return writeBytes(path, standardHeader(3).left(7));
    // Read as a header, the text gives a positive count from "1994", so it is the next four
    // characters, "/01/", that fail as an indicator.
    if (kind == QLatin1String("text catalog"))
        return writeBytes(path, "1994/01/14 09:02:05.67 eq  l 1.50 c   34.44700 -118.60400   8.7\n");
    // Nothing is written: the absence of the file is the case itself, and the setup still counts
    // as successful.
    if (kind == QLatin1String("missing"))
        return true;
    if (kind == QLatin1String("directory"))
        return QDir().mkpath(path);
    // An unknown case name fails the caller's QVERIFY, so a misspelt table row cannot pass as a
    // missing file.
    return false;
}


} // namespace

// Besides the scratch folder, the tests change two settings that outlive a single test, the work
// folder path and the override cursor. init() and cleanup() run around each data row, so no row
// sees what another left behind.
class TestCatalogFile : public QObject
{
    Q_OBJECT

private:
    // Held by pointer so that each row can have a new folder; QTemporaryDir deletes its folder and
    // contents when it is destroyed.
    std::unique_ptr<QTemporaryDir> scratch;
    QString workDir;

    QString scratchPath(const QString &name) const { return scratch->filePath(name); }

    // The work folder holds only the expected files: no temporary file is left behind.
    void verifyNoLeftovers(const QString &folder, const QStringList &expected)
    {
        // Hidden and system entries are listed too, so a temporary file with a leading dot would
        // show. Subfolders are not listed, and the names come sorted, so expected must be in name
        // order.
        const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        QCOMPARE(names, expected);
    }

    // Shared by isStandardCatalog() and openCatalogFile(), so both are held to accepting and
    // refusing the same files. The refusal word is a key that refusalMessages() turns into the
    // text shown; an empty one means accepted.
    static void addAcceptanceRows()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");  // "", "input", "folder", "format" or "read"
        QTest::newRow("complete") << "complete" << "";
        QTest::newRow("count larger than the file") << "count larger than the file" << "";
        // A count that disagrees with the file's size is no reason to refuse it, as long as it is
        // not negative.
        QTest::newRow("count smaller than the file") << "count smaller than the file" << "";
        QTest::newRow("trailing partial record") << "trailing partial record" << "";
        // An empty catalog is valid: the header alone is enough.
        QTest::newRow("header only") << "header only" << "";
        QTest::newRow("reserved bytes set") << "reserved bytes set" << "";
        QTest::newRow("count 0 with records") << "count 0 with records" << "";
        // A negative count would show the records as an empty catalog.
        QTest::newRow("count -1") << "count -1" << "format";
        QTest::newRow("count INT_MIN") << "count INT_MIN" << "format";
        QTest::newRow("wrong indicator") << "wrong indicator" << "format";
        QTest::newRow("empty") << "empty" << "format";
        QTest::newRow("7 bytes of a header") << "7 bytes of a header" << "format";
        QTest::newRow("text catalog") << "text catalog" << "format";
        QTest::newRow("missing") << "missing" << "input";
        QTest::newRow("directory") << "directory" << "folder";
        // A read error is no format's fault: it is told as what it is, with its reason.
        QTest::newRow("unreadable") << "unreadable" << "read";
    }

    // Builds the exact messages for a refusal key. The path is the one given to CatalogIO, since
    // the message repeats it unchanged.
    static QStringList refusalMessages(const QString &refusal, const QString &path)
    {
        if (refusal == QLatin1String("input"))
            return {QStringLiteral("cannot open input file ") + path
                    + QStringLiteral("\nNo such file or directory")};
        if (refusal == QLatin1String("read"))
            return {QStringLiteral("An reading error has occurred ") + path + QLatin1Char('\n')
                    + Fixture::unreadableReason()};
        if (refusal == QLatin1String("folder"))
            return {QStringLiteral("cannot open input file ") + path
                    + QStringLiteral("\nNot a regular file: a folder")};
        if (refusal == QLatin1String("format"))
            return {QStringLiteral("Opened file '%1' is not a standard binary catalog file. "
                                   "Bad Format. ")
                        .arg(path)};
        // An accepted file expects an empty list, so comparing against it also proves that nothing
        // was shown.
        return {};
    }

private slots:
    void init()
    {
        scratch.reset(new QTemporaryDir);
        // In a failed init() Qt Test skips the test function, so no test runs without its folder.
        QVERIFY(scratch->isValid());
        workDir = scratchPath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(workDir));
        WorkFolder::setPath(workDir);
    }

    void cleanup()
    {
        // The path must not go on naming a folder that is deleted a few lines below.
        WorkFolder::setPath(QString());
        // Override cursors form a stack, and a test that fails early can leave entries on it, so
        // all of them are removed.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        scratch.reset();
    }

    void isStandardCatalog_data() { addAcceptanceRows(); }

    void isStandardCatalog()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString path = scratchPath(QStringLiteral("input.csf"));
        QVERIFY(writeInput(kind, path));
        // Created before the call under test, so that it records whatever message the call shows.
        ScriptedPrompt prompt;
        CatalogIO io;
        QCOMPARE(io.isStandardCatalog(path), refusal.isEmpty());
        QCOMPARE(prompt.messages(), refusalMessages(refusal, path));
        // A refusal is shown as an error; for an accepted file the list is empty and the loop does
        // nothing.
        for (const ScriptedPrompt::Shown &shown : prompt.shown)
            QCOMPARE(shown.icon, QMessageBox::Critical);
    }

    // A refused file leaves the working catalog as it was; an accepted one becomes it,
    // byte for byte (reserved and trailing bytes included), except that a header that
    // counts other than the whole records the file holds is reported (with the normal
    // cursor) and counts them in the working catalog.
    void openCatalogFile_data() { addAcceptanceRows(); }

    void openCatalogFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        // The header's count where it disagrees with the three records the file holds.
        const QMap<QString, int> disagreeing{{QStringLiteral("count larger than the file"), 5},
                                             {QStringLiteral("count smaller than the file"), 1},
                                             {QStringLiteral("count 0 with records"), 0}};
        // Only these three cases expect the warning. A trailing partial record is not among them,
        // because its header counts the whole records correctly.
        const bool disagrees = disagreeing.contains(kind);
        const QString path = scratchPath(QStringLiteral("input.csf"));
        QVERIFY(writeInput(kind, path));
        const QString working = WorkFolder::openBinPath();
        // The work folder starts with a different catalog, so a working catalog left alone can be
        // told from one that was replaced.
        QVERIFY(QFile::copy(Fixture::testDataPath(QStringLiteral("catalog/data/northridge_head.csf")),
                            working));
        const QByteArray before = Fixture::readBytes(working);

        ScriptedPrompt prompt;
        // Stands for the caller, which shows the wait cursor while opening. The branches below
        // check whether it is still set afterwards.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        CatalogIO io;
        QCOMPARE(io.openCatalogFile(path), refusal.isEmpty());
        if (disagrees) {
            QCOMPARE(prompt.messages(),
                     QStringList{QStringLiteral("Catalog file '%1' holds 3 records, not the %2 "
                                                "its header counts; saving writes the right "
                                                "count.")
                                     .arg(path)
                                     .arg(disagreeing.value(kind))});
            QCOMPARE(prompt.shown.first().icon, QMessageBox::Warning);
            QCOMPARE(prompt.shown.first().title, QStringLiteral("Zemlar Panel"));
            QByteArray counted = Fixture::readBytes(path);
            // The expected result is the input with just its first four bytes changed to 3, low
            // byte first. The explicit length is needed because the literal contains zero bytes.
            counted.replace(0, 4, QByteArray("\x03\x00\x00\x00", 4));
            QCOMPARE(Fixture::readBytes(working), counted);
            // The warning needs the normal cursor, so the caller's wait cursor is gone although
            // the call succeeded.
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        } else if (refusal.isEmpty()) {
            QCOMPARE(prompt.messages(), QStringList());
            QCOMPARE(Fixture::readBytes(working), Fixture::readBytes(path));
            // The caller restores its own cursor after a success.
            QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        } else {
            QCOMPARE(prompt.messages(), refusalMessages(refusal, path));
            QCOMPARE(Fixture::readBytes(working), before);
            QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        }
        verifyNoLeftovers(workDir, {QStringLiteral("openbin")});
    }

    void openCatalogFileWithoutWorkFolder()
    {
        const QString path = scratchPath(QStringLiteral("input.csf"));
        QVERIFY(writeInput(QStringLiteral("complete"), path));
        // init() created the folder, so it is removed here to make the output fail while the input
        // is valid.
        QVERIFY(QDir(workDir).removeRecursively());
        ScriptedPrompt prompt;
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        CatalogIO io;
        QVERIFY(!io.openCatalogFile(path));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("cannot open output file ") + WorkFolder::openBinPath()
                             + QStringLiteral("\nNo such file or directory")));
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        // The failed call must not create the missing folder or a partial catalog in it.
        QVERIFY(!QFile::exists(WorkFolder::openBinPath()));
    }

    void openCatalogFileOntoItself()
    {
        const QString working = WorkFolder::openBinPath();
        // Source and target are the same file. Emptying the target before reading the source would
        // destroy the only copy.
        QVERIFY(writeInput(QStringLiteral("complete"), working));
        const QByteArray before = Fixture::readBytes(working);
        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY(io.openCatalogFile(working));
        QCOMPARE(Fixture::readBytes(working), before);
        QVERIFY(prompt.shown.isEmpty());
    }

    // The count is the whole records the file holds, whatever its header counts (told
    // apart in the ends); the first and the last whole record; zeros where the file holds
    // no record, and nothing read past its end.
    void readCatalogInfo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("headerCount");
        QTest::addColumn<int>("firstIndex");  // into threeRecords; -1: a zero record
        QTest::addColumn<int>("lastIndex");
        QTest::newRow("complete") << "complete" << 3 << 3 << 0 << 2;
        QTest::newRow("one record is first and last") << "one record" << 1 << 1 << 0 << 0;
        QTest::newRow("count larger than the file") << "count larger than the file" << 3 << 5 << 0 << 2;
        QTest::newRow("count smaller than the file") << "count smaller than the file" << 3 << 1 << 0 << 2;
        QTest::newRow("count 0 with records") << "count 0 with records" << 3 << 0 << 0 << 2;
        QTest::newRow("trailing partial record") << "trailing partial record" << 3 << 3 << 0 << 2;
        // Reading the ends relies on the file's size alone, so a wrong indicator is no failure
        // here, unlike in isStandardCatalog().
        QTest::newRow("indicator not checked") << "wrong indicator" << 3 << 3 << 0 << 2;
        QTest::newRow("header only") << "header only" << 0 << 0 << -1 << -1;
        QTest::newRow("header and a partial record") << "header and a partial record" << 0 << 1 << -1 << -1;
        // The header count is taken from the bytes that are present, so 4 bytes are enough to
        // report 3 while no record exists.
        QTest::newRow("count only") << "count only" << 0 << 3 << -1 << -1;
        QTest::newRow("empty") << "empty" << 0 << 0 << -1 << -1;
    }

    void readCatalogInfo()
    {
        QFETCH(QString, kind);
        QFETCH(int, count);
        QFETCH(int, headerCount);
        QFETCH(int, firstIndex);
        QFETCH(int, lastIndex);
        const QString path = scratchPath(QStringLiteral("input.csf"));
        QVERIFY(writeInput(kind, path));
        ScriptedPrompt prompt;
        CatalogIO io;
        // The starting values are ones that no row expects: -7 as a count, and the middle record,
        // which is never an end in this table. An output left unset therefore fails.
        qint32 readCount = -7;
        CatalogRecord first = threeRecords.at(1);
        CatalogRecord last = threeRecords.at(1);
        QVERIFY(io.readCatalogInfo(path, readCount, first, last));
        QCOMPARE(readCount, count);
        QVERIFY(first == (firstIndex < 0 ? CatalogRecord() : threeRecords.at(firstIndex)));
        QVERIFY(last == (lastIndex < 0 ? CatalogRecord() : threeRecords.at(lastIndex)));

        // readCatalogEnds() must find the same records as readCatalogInfo(), and adds the header's
        // own count so that the two can be compared.
        CatalogIO::CatalogEnds ends;
        QVERIFY(io.readCatalogEnds(path, ends));
        QCOMPARE(ends.records, qint64(count));
        QCOMPARE(ends.headerCount, headerCount);
        QCOMPARE(ends.agree(), count == headerCount);
        QVERIFY(ends.first == first && ends.last == last);
        QVERIFY(prompt.shown.isEmpty());
    }

    // An end record that cannot be read is a read error that names the record and the
    // file, not a record of zeros: the first (in the read of the header) or the last.
    void readCatalogEndsReadError_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<qint64>("failAt");    // the byte from which reads fail
        QTest::addColumn<int>("unreadRecord");
        // Offset 5 lies inside the header, yet record 1 is named, because the header and the first
        // record are read together.
        QTest::newRow("in the header") << 3 << qint64(5) << 1;
        QTest::newRow("in the first record") << 3 << qint64(32 + 20) << 1;
        // 32 + 2 * 32 + 7 is 103, seven bytes into the third record, which starts at 96. The first
        // record reads well, so only the last is at fault.
        QTest::newRow("in the last record") << 3 << qint64(32 + 2 * 32 + 7) << 3;
        // The last of 2000 records starts at byte 64000, and reading fails from exactly there.
        QTest::newRow("in the last of many") << 2000 << qint64(32 + 1999 * 32) << 2000;
    }

    void readCatalogEndsReadError()
    {
        QFETCH(int, records);
        QFETCH(qint64, failAt);
        QFETCH(int, unreadRecord);
        const QString path = scratchPath(QStringLiteral("input.csf"));
        QVector<CatalogRecord> written;
        // The three records repeat. For 2000 of them the last has index 1999, and 1999 % 3 is 1,
        // so the first and the last still differ.
        for (int i = 0; i < records; ++i)
            written << threeRecords.at(i % 3);
        QVERIFY(Fixture::writeCsf(path, written));
        ScriptedPrompt prompt;
        FailingFile file(path, failAt);
        QVERIFY(file.open(QIODevice::ReadOnly));
        CatalogIO::CatalogEnds ends;
        // The name passed for messages is empty, so the message falls back to the path of the
        // file.
        QVERIFY(!CatalogIO::readCatalogEnds(file, QString(), ends));
        QCOMPARE(ends.unreadRecord, qint64(unreadRecord));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec %1) %2")
                                 .arg(unreadRecord)
                                 .arg(path)));
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Critical);

        // Read whole, the same file gives its ends.
        FailingFile whole(path, std::numeric_limits<qint64>::max());
        // With the limit at the largest offset no read fails, which shows that the errors above
        // came from the failing byte and not from the data.
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QVERIFY(CatalogIO::readCatalogEnds(whole, QStringLiteral("shown"), ends));
        QCOMPARE(ends.records, qint64(records));
        QVERIFY(ends.first == written.first() && ends.last == written.last());
        // Still only the earlier error: a successful read shows nothing, so the name "shown" never
        // appears.
        QCOMPARE(prompt.messages().size(), 1);
    }

    // A file that opens but cannot be read: the read error, named as the caller named the
    // file, and no count or records.
    void readCatalogInfoOfFileThatCannotBeRead()
    {
        const QString path = scratchPath(QStringLiteral("unreadable.csf"));
        // Not every system can provide such a file, and without one there is nothing to test, so
        // the case is skipped and not failed.
        if (!writeInput(QStringLiteral("unreadable"), path))
            QSKIP("no file that opens but cannot be read on this system");
        ScriptedPrompt prompt;
        qint32 count = -1;
        CatalogRecord first, last;
        QVERIFY(!CatalogIO().readCatalogInfo(path, count, first, last));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec 1) ") + path));
        // The count starts at -1, so 0 proves that the failed call reset it.
        QCOMPARE(count, 0);
    }

    void readCatalogInfoOfWorkingCatalog_data()
    {
        QTest::addColumn<QString>("name");
        // Both names stand for the working catalog; they differ only in how the error message
        // names it.
        QTest::newRow("unnamed") << "unnamed";
        QTest::newRow("empty name") << "";
    }

    void readCatalogInfoOfWorkingCatalog()
    {
        QFETCH(QString, name);
        ScriptedPrompt prompt;
        CatalogIO io;
        qint32 count = -1;
        CatalogRecord first = threeRecords.at(0);
        CatalogRecord last = threeRecords.at(0);
        // No working catalog yet: the message names the catalog as the caller did, the
        // working catalog's own path for an empty name, and the system's reason.
        QVERIFY(!io.readCatalogInfo(name, count, first, last));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("cannot open input file ")
                             + (name.isEmpty() ? WorkFolder::openBinPath() : name)
                             + QStringLiteral("\nNo such file or directory")));
        // A failure clears the outputs as well: the count becomes 0, and both records, filled
        // beforehand, become zero records.
        QCOMPARE(count, 0);
        QVERIFY(first == CatalogRecord() && last == CatalogRecord());

        // Two records are written, the second and third of the three, so neither expected end
        // equals the record the outputs started with.
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), threeRecords.mid(1)));
        QVERIFY(io.readCatalogInfo(name, count, first, last));
        QCOMPARE(count, 2);
        QVERIFY(first == threeRecords.at(1));
        QVERIFY(last == threeRecords.at(2));
        // The one message is from the failed call above; the second call added none.
        QCOMPARE(prompt.messages().size(), 1);
    }

    void readCatalogInfoOfUnreadableFile()
    {
        const QString path = scratchPath(QStringLiteral("folder.csf"));
        // A folder stands where the file should be, so the call is refused on opening, before any
        // read.
        QVERIFY(QDir().mkpath(path));
        ScriptedPrompt prompt;
        CatalogIO io;
        qint32 count = 0;
        CatalogRecord first, last;
        QVERIFY(!io.readCatalogInfo(path, count, first, last));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("cannot open input file ") + path
                             + QStringLiteral("\nNot a regular file: a folder")));
    }

    // Any file is copied byte for byte over whatever the target held, keeping the
    // target's permissions, without a temporary file left behind.
    void copyCatalogFileCopiesAnyFile()
    {
        const QString source = scratchPath(QStringLiteral("notes.txt"));
        const QString target = scratchPath(QStringLiteral("out/target.csf"));
        QVERIFY(QDir().mkpath(scratchPath(QStringLiteral("out"))));
        QByteArray bytes;
        // Because 7 is odd, the low byte runs through all 256 values, zero and line ends included,
        // so any text conversion in the copy would show.
        for (int i = 0; i < 300000; ++i)
            bytes.append(char(i * 7));
        QVERIFY(writeBytes(source, bytes));
        // The old target is three times as long as the source, so a tail left over from it would
        // be noticed.
        QVERIFY(writeBytes(target, QByteArray(900000, 'x')));
        const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(target, permissions));

        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY(io.copyCatalogFile(source, target));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(Fixture::readBytes(target), bytes);
        // On Unix, Qt also reports what the current user may do, in the User bits. They were not
        // part of the value set above, so they are masked out.
        const QFile::Permissions userBits = QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
        QCOMPARE(QFile::permissions(target) & ~userBits, permissions);
        verifyNoLeftovers(scratchPath(QStringLiteral("out")), {QStringLiteral("target.csf")});

        // A copy onto itself leaves the file as it was.
        QVERIFY(io.copyCatalogFile(target, target));
        QCOMPARE(Fixture::readBytes(target), bytes);
        QVERIFY(prompt.shown.isEmpty());
    }

    // A failed copy reports and leaves the old target complete.
    void copyCatalogFileFailures_data()
    {
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("targetName");
        QTest::addColumn<QString>("message");  // followed by a blank and the file named
        // Input errors name the source and output errors the target, so this picks the path
        // expected in the message.
        QTest::addColumn<bool>("namesTarget");
        QTest::addColumn<QString>("reason");   // on a line of its own, when there is one
        const QString folder = QStringLiteral("Not a regular file: a folder");
        QTest::newRow("source missing") << "missing.csf" << "target.csf"
                                        << "cannot open input file" << false
                                        << "No such file or directory";
        QTest::newRow("source is a folder") << "folder" << "target.csf"
                                            << "cannot open input file" << false << folder;
        QTest::newRow("target folder missing")
            << "source.csf" << "nowhere/target.csf" << "cannot open output file" << true
            << "No such file or directory";
        QTest::newRow("target is a folder") << "source.csf" << "folder"
                                            << "cannot open output file" << true << folder;
        // 300 characters exceed the 255 that common file systems allow for one name, so the system
        // refuses to create the file.
        QTest::newRow("target name too long")
            << "source.csf" << QString(300, QLatin1Char('n')) << "cannot open output file" << true
            << "File name too long";
    }

    void copyCatalogFileFailures()
    {
        QFETCH(QString, sourceName);
        QFETCH(QString, targetName);
        QFETCH(QString, message);
        QFETCH(bool, namesTarget);
        QFETCH(QString, reason);
        QVERIFY(writeInput(QStringLiteral("complete"), scratchPath(QStringLiteral("source.csf"))));
        QVERIFY(QDir().mkpath(scratchPath(QStringLiteral("folder"))));
        // The target gets other contents than the source, so a copy that went through by mistake
        // could not pass as the old file.
        const QByteArray old = Fixture::readBytes(Fixture::testDataPath(QStringLiteral("catalog/data/nrcan_head.csf")));
        QVERIFY(writeBytes(scratchPath(QStringLiteral("target.csf")), old));
        const QString source = scratchPath(sourceName);
        const QString target = scratchPath(targetName);

        ScriptedPrompt prompt;
        CatalogIO io;
        QVERIFY(!io.copyCatalogFile(source, target));
        QCOMPARE(prompt.messages(),
                 QStringList(message + QLatin1Char(' ') + (namesTarget ? target : source)
                             + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason)));
        // Checked in each row, also where the call named another target: no failure may touch this
        // file.
        QCOMPARE(Fixture::readBytes(scratchPath(QStringLiteral("target.csf"))), old);
        // The subfolders "folder" and "work" exist here too, but verifyNoLeftovers() lists files
        // only.
        verifyNoLeftovers(scratch->path(), {QStringLiteral("source.csf"), QStringLiteral("target.csf")});
    }

#ifdef Q_OS_UNIX
    // A write that fails half way (here: beyond the file size limit) is reported and
    // leaves the old target, and the working catalog, complete.
    void writeFailureKeepsTheTarget()
    {
        const QString source = scratchPath(QStringLiteral("source.csf"));
        QVector<CatalogRecord> many;
        // 4000 records and the header take 4000 * 32 + 32 = 128032 bytes, about twice the 65536
        // allowed below, so the write starts well and then fails.
        for (int i = 0; i < 4000; ++i)
            many.append(threeRecords.at(i % 3));
        QVERIFY(Fixture::writeCsf(source, many));
        const QString target = scratchPath(QStringLiteral("target.csf"));
        const QString working = WorkFolder::openBinPath();
        QVERIFY(writeInput(QStringLiteral("complete"), target));
        QVERIFY(writeInput(QStringLiteral("complete"), working));
        const QByteArray old = Fixture::readBytes(target);

        ScriptedPrompt prompt;
        CatalogIO io;
        bool copied = true;
        bool opened = true;
        {
            // The limit lives only in this block, so the checks afterwards run without it. Both
            // ways of writing, to a chosen target and to the working catalog, are tried under it.
            FileSizeLimit limit(64 * 1024);
            copied = io.copyCatalogFile(source, target);
            opened = io.openCatalogFile(source);
        }
        QVERIFY(!copied);
        QVERIFY(!opened);
        // One message for each call, in the order of the calls, naming the file that was being
        // written and not a temporary one.
        QCOMPARE(prompt.messages(),
                 QStringList({QStringLiteral("An writing error has occurred ") + target
                                  + QStringLiteral("\nFile too large"),
                              QStringLiteral("An writing error has occurred ") + working
                                  + QStringLiteral("\nFile too large")}));
        QCOMPARE(Fixture::readBytes(target), old);
        QCOMPARE(Fixture::readBytes(working), old);
        verifyNoLeftovers(workDir, {QStringLiteral("openbin")});
        // Whatever was written before the failure must be gone, next to the target as well as in
        // the work folder.
        verifyNoLeftovers(scratch->path(), {QStringLiteral("source.csf"), QStringLiteral("target.csf")});
    }
#endif
};

TREMLIST_TEST(TestCatalogFile)
#include "tst_catalogfile.moc"
