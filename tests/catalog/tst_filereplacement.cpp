// What users expect of a saved, copied or exported file: a file they may not write is
// refused, a replaced file keeps its mode bits, a folder that takes no temporary file
// refuses the save before the file is touched, long names save, and an export whose
// source shrinks fails instead of writing a file that disagrees with itself.

#include "atomicfilewriter.h"
#include "catalogio.h"
#include "childprocess.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "lockedfolder.h"
#include "passprogress.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

enum Operation { Copy, ShortBinaryExport, CompactTextExport, UserTextExport };

QVector<CatalogRecord> records(int count)
{
    QVector<CatalogRecord> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list << Fixture::record(2001, 2, 1 + i % 28, 12, i % 60, 500, 12500, 100250, 100, 450);
    return list;
}

// Runs one of the operations that write a user's file from the catalog at source.
bool run(Operation operation, const QString &source, const QString &target,
         PassProgress *progress = nullptr)
{
    CatalogIO io;
    switch (operation) {
    case Copy:
        return io.copyCatalogFile(source, target);
    case ShortBinaryExport:
        return io.exportShortBinary(target, source, progress);
    case CompactTextExport:
        return io.exportCompactText(target, source, progress);
    case UserTextExport:
        return io.exportCatalogText(target, {1, 2, 3}, source, source, progress);
    }
    return false;
}

#ifdef Q_OS_UNIX
mode_t modeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                     : mode_t(0);
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool writeWithWriter(const QString &target, const QByteArray &bytes)
{
    AtomicFileWriter writer(target);
    return writer.open() && writer.write(bytes.constData(), bytes.size()) && writer.commit();
}
#endif

// Cuts the catalog to `keep` records when the export reports its first block.
class ShrinkingSource : public PassProgress
{
public:
    ShrinkingSource(const QString &path, qint64 keep) : path(path), keep(keep) { }
    bool advance(qint64, qint64) override
    {
        if (!cut)
            cut = QFile::resize(path, 32 + keep * 32);
        return true;
    }
    bool cut = false;

private:
    QString path;
    qint64 keep;
};

} // namespace

class TestFileReplacement : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch;

    QString file(const QString &name) const { return scratch->filePath(name); }

    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void init()
    {
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
    }

    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        scratch.reset();
    }

#ifdef Q_OS_UNIX
    void readOnlyTargetIsRefused_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("copy (Save As)") << int(Copy) << "cannot open output file";
        QTest::newRow("20-byte export")
            << int(ShortBinaryExport) << "cannot open temporary output file";
        QTest::newRow("compact text export")
            << int(CompactTextExport) << "cannot open temporary output file";
        QTest::newRow("user text export")
            << int(UserTextExport) << "cannot open temporary output file";
    }

    // A file without write bits is refused even where the system would let the user
    // replace it (as for root): the message names it and the file stays as it was.
    void readOnlyTargetIsRefused()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        const QString source = file(QStringLiteral("source.csf"));
        const QString target = file(QStringLiteral("target.out"));
        QVERIFY(Fixture::writeCsf(source, records(3)));
        QVERIFY(Fixture::writeBytes(target, "kept as it was"));
        QVERIFY(setMode(target, 0444));

        ScriptedPrompt prompt;
        QVERIFY(!run(Operation(operation), source, target));
        QCOMPARE(prompt.messages(), QStringList(message + QLatin1Char(' ') + target
                                                + QStringLiteral("\nPermission denied")));
        QCOMPARE(Fixture::readBytes(target), QByteArray("kept as it was"));
        QCOMPARE(modeOf(target), mode_t(0444));
        QCOMPARE(entries(scratch->path()),
                 QStringList({QStringLiteral("source.csf"), QStringLiteral("target.out")}));
    }

    void replacementKeepsTheModeBits_data()
    {
        QTest::addColumn<uint>("mode");
        for (const uint mode : {0600u, 0640u, 0644u, 0664u, 0660u, 0604u, 0620u, 0700u, 0755u,
                                0464u, 0606u, 0200u})
            QTest::newRow(qPrintable(QString::number(mode, 8))) << mode;
    }

    // The new file has exactly the old one's bits, however the user's rights to it arise;
    // a file the user may not write at all is refused.
    void replacementKeepsTheModeBits()
    {
        QFETCH(uint, mode);
        const QString target = file(QStringLiteral("target.csf"));
        QVERIFY(Fixture::writeBytes(target, "old"));
        QVERIFY(setMode(target, mode_t(mode)));
        const bool writable = ::access(QFile::encodeName(target).constData(), W_OK) == 0;

        QCOMPARE(writeWithWriter(target, "new content"), writable);
        QCOMPARE(modeOf(target), mode_t(mode));
        QCOMPARE(entries(scratch->path()), QStringList(QStringLiteral("target.csf")));
        QVERIFY(setMode(target, 0600));
        QCOMPARE(Fixture::readBytes(target),
                 writable ? QByteArray("new content") : QByteArray("old"));
    }

    void folderWithoutRoomForATemporaryFile_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("wayOut");
        QTest::newRow("copy (Save As)") << int(Copy) << "cannot open output file"
                                        << "Use Save As to save it in another folder.";
        const QString exportWayOut =
            QStringLiteral("Choose another folder in the export's file dialog.");
        QTest::newRow("20-byte export")
            << int(ShortBinaryExport) << "cannot open temporary output file" << exportWayOut;
        QTest::newRow("compact text export")
            << int(CompactTextExport) << "cannot open temporary output file" << exportWayOut;
        QTest::newRow("user text export")
            << int(UserTextExport) << "cannot open temporary output file" << exportWayOut;
    }

    // A folder that takes no new file: a save of a writable file in it is refused before
    // the file is touched, since writing it in place could leave it cut short (a full disk,
    // a killed run); the message says why and where to go in the command in use. A new
    // name there is refused alike. Root may create files anywhere, so the child that writes
    // takes another user's identity then.
    void folderWithoutRoomForATemporaryFile()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        QFETCH(QString, wayOut);
        const QString folder = file(QStringLiteral("locked"));
        const QString target = folder + QStringLiteral("/target.csf");
        const QString fresh = folder + QStringLiteral("/new.csf");
        const QString source = file(QStringLiteral("source.csf"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Fixture::writeCsf(source, records(5)));
        QVERIFY(Fixture::writeBytes(target, QByteArray(5000, 'o')));
        const QString why = QStringLiteral("\ncannot create a temporary file in %1: Permission "
                                           "denied; %2 was not %3.\n")
            + wayOut;
        const QStringList expected{
            message + QLatin1Char(' ') + target + why.arg(folder, "target.csf", "changed"),
            message + QLatin1Char(' ') + fresh + why.arg(folder, "new.csf", "created")};
        ChildOutcome child;
        {
            const LockedFolder locked(scratch->path(), folder, {source});
            QVERIFY(locked.isLocked());
            child = locked.run([&] {
                ScriptedPrompt prompt;
                if (run(Operation(operation), source, target)
                    || run(Operation(operation), source, fresh))
                    return 1;
                return prompt.messages() == expected ? 0 : 2;
            });
        }
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(Fixture::readBytes(target), QByteArray(5000, 'o'));
        QCOMPARE(entries(folder), QStringList(QStringLiteral("target.csf")));
    }

    void aCopyOntoItselfIsNotWrittenInPlace_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("fromOpenFile");
        QTest::addColumn<bool>("locked");
        QTest::newRow("the same name") << "target.csf" << false << true;
        QTest::newRow("a hard link") << "hard.csf" << false << true;
        QTest::newRow("a symbolic link") << "soft.csf" << false << true;
        QTest::newRow("from the open file") << "target.csf" << true << true;
        QTest::newRow("a folder that takes new files") << "target.csf" << false << false;
    }

    // Written in place, a copy of a file onto itself would empty the file before reading
    // it. Where the folder takes no new file, it is refused as an output that does not
    // open; elsewhere it goes through a new file and keeps every byte.
    void aCopyOntoItselfIsNotWrittenInPlace()
    {
        QFETCH(QString, source);
        QFETCH(bool, fromOpenFile);
        QFETCH(bool, locked);
        const QString folder = file(QStringLiteral("folder"));
        const QString target = folder + QStringLiteral("/target.csf");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Fixture::writeCsf(target, records(5)));
        QVERIFY(::link(QFile::encodeName(target).constData(),
                       QFile::encodeName(folder + QStringLiteral("/hard.csf")).constData())
                == 0);
        QVERIFY(QFile::link(target, folder + QStringLiteral("/soft.csf")));
        const QByteArray before = Fixture::readBytes(target);
        const QStringList names = entries(folder);

        const QStringList shown = locked
            ? QStringList(QStringLiteral("cannot open output file %1\ncannot create a temporary "
                                         "file in %2: Permission denied; target.csf was not "
                                         "changed.\nUse Save As to save it in another folder.")
                              .arg(target, folder))
            : QStringList();
        const auto copy = [&] {
            ScriptedPrompt prompt;
            const CatalogIO io;
            const QString from = folder + QLatin1Char('/') + source;
            QFile opened(from);
            const bool copied = fromOpenFile
                ? opened.open(QIODevice::ReadOnly) && io.copyOpenCatalog(opened, target)
                : io.copyCatalogFile(from, target);
            if (copied == locked)
                return 1;
            return prompt.messages() == shown ? 0 : 2;
        };
        ChildOutcome child;
        if (locked) {
            const LockedFolder lock(scratch->path(), folder);
            QVERIFY(lock.isLocked());
            child = lock.run(copy);
        } else {
            child = runInChild(copy);
        }
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(Fixture::readBytes(target), before);
        QCOMPARE(entries(folder), names);
    }
#endif

    void longNamesAreSaved_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("length");
        for (const int length : {237, 250, 255}) {
            QTest::addRow("copy, %d bytes", length) << int(Copy) << length;
            QTest::addRow("export, %d bytes", length) << int(CompactTextExport) << length;
        }
    }

    // Any name the file system takes can be saved: the temporary name stays short.
    void longNamesAreSaved()
    {
        QFETCH(int, operation);
        QFETCH(int, length);
        const QString source = file(QStringLiteral("s.csf"));
        QVERIFY(Fixture::writeCsf(source, records(3)));
        const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".csf");
        const QString target = file(name);
        QVERIFY(Fixture::writeBytes(target, "old"));

        ScriptedPrompt prompt;
        QVERIFY(run(Operation(operation), source, target));
        QVERIFY(prompt.shown.isEmpty());
        if (operation == Copy)
            QCOMPARE(Fixture::readBytes(target), Fixture::readBytes(source));
        else
            QCOMPARE(Fixture::readBytes(target).count('\n'), 3);
        QCOMPARE(entries(scratch->path()), QStringList({name, QStringLiteral("s.csf")}));
    }

    void shrinkingSourceFailsTheExport_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("20-byte export") << int(ShortBinaryExport);
        QTest::newRow("compact text export") << int(CompactTextExport);
        QTest::newRow("user text export") << int(UserTextExport);
    }

    // A catalog cut while it is exported: the export reports the first record it could no
    // longer read, and no output claims records that it does not hold.
    void shrinkingSourceFailsTheExport()
    {
        QFETCH(int, operation);
        const QString source = file(QStringLiteral("source.csf"));
        const QString target = file(QStringLiteral("out.dat"));
        QVERIFY(Fixture::writeCsf(source, records(100000)));
        QVERIFY(Fixture::writeBytes(target, "old export"));

        ScriptedPrompt prompt;
        ShrinkingSource shrinking(source, 50000);
        QVERIFY(!run(Operation(operation), source, target, &shrinking));
        QVERIFY(shrinking.cut);
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec 50001) ") + source));
        QCOMPARE(Fixture::readBytes(target), QByteArray("old export"));
        QCOMPARE(entries(scratch->path()),
                 QStringList({QStringLiteral("out.dat"), QStringLiteral("source.csf")}));
    }
};

TREMLIST_TEST(TestFileReplacement)
#include "tst_filereplacement.moc"
