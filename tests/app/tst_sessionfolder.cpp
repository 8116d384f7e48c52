/*
 * Exercises SessionFolder in temporary directories: reading the time out of a folder name, judging
 * its age, creating and releasing a locked folder, and removing stale ones. Times are passed in as
 * fixed numbers, so the age limits can be tested to the second. The removal test is driven by a
 * table: each row names a folder and a setup, the test builds that state on disk, calls
 * removeStale() once and compares what is left. A second temporary directory holds files that must
 * survive, which shows whether links are followed.
 */
#include "atomicfilewriter.h"
#include "childprocess.h"
#include "dictionary.h"
#include "sessionfolder.h"
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Creates the file or replaces its contents, and reports success only if it opened and took every
// byte. Tests that need just some file use the default single byte.
bool writeFile(const QString &path, const QByteArray &bytes = QByteArrayLiteral("x"))
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A pid that belonged to a process which has ended.
qint64 endedProcessId()
{
    // Starts a short sleep and waits for it to end. The result is -1 if the command cannot be
    // started, so callers check for a positive value.
    QProcess process;
    process.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    if (!process.waitForStarted())
        return -1;
    // The pid is read while the process runs, because QProcess gives 0 once it has finished.
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

} // namespace

class TestSessionFolder : public QObject
{
    Q_OBJECT

    // The clock of the removal runs; fixed, so that no row depends on how long a test takes.
    static constexpr qint64 removalTime = 1700000000;

    // The state that removeStale() builds before the removal. The values travel through the test
    // table as int, hence the casts in the rows.
    enum Setup {
        Files, // two plain files
        FilesAndSubfolder,
        HiddenFile,
        KilledWrite, // a run that died while it wrote the working catalog
        SymlinkFolder, // the candidate itself is a link to a folder elsewhere
        LinkInside, // a link inside points to a file elsewhere
        HeldLock, // a running program holds the folder's lock
        LockOfEndedRun, // the lock file of a program that has ended
        ForeignOwner,
        PlainFile // a file, not a folder, with the prefix
    };

private slots:
    // A time of 0 is the answer for a name without a readable number. The text after the prefix
    // must be digits only, up to the end or the next dash: a sign, a blank or trailing letters
    // spoil it.
    void folderTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("time");
        QTest::newRow("time only") << "qlpTemp-1206802105" << 1206802105u;
        QTest::newRow("time and random part") << "qlpTemp-1206802105-a1B2c3" << 1206802105u;
        QTest::newRow("not a number") << "qlpTemp-abc" << 0u;
        QTest::newRow("digits then letters") << "qlpTemp-12ab" << 0u;
        QTest::newRow("sign") << "qlpTemp-+12" << 0u;
        QTest::newRow("blank") << "qlpTemp- 12" << 0u;
        QTest::newRow("empty") << "qlpTemp-" << 0u;
        QTest::newRow("largest") << "qlpTemp-4294967295" << 4294967295u;
        // 4294967295 is the largest quint32. One more must give 0 as unreadable, not wrap round to
        // a small time.
        QTest::newRow("past 32 bits") << "qlpTemp-4294967296" << 0u;
        // The time is found even when the prefix is not at the start. Removal is stricter about
        // names, as the rows with a user's own folders in removeStale_data() show.
        QTest::newRow("prefix inside the name") << "xqlpTemp-77-z" << 77u;
    }

    void folderTime()
    {
        QFETCH(QString, name);
        QFETCH(quint32, time);
        QCOMPARE(SessionFolder::folderTime(name), time);
    }

    // A folder is stale when it is more than 86400 seconds old or when its time lies in the
    // future. At an age of exactly 86400 it is still kept, at 86401 it is stale, and one second
    // ahead of the clock is enough to count as future.
    void isStale_data()
    {
        const qint64 now = 1700000000;
        QTest::addColumn<quint32>("folderTime");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("stale");
        QTest::newRow("just made") << quint32(now) << now << false;
        QTest::newRow("exactly a day old") << quint32(now - 86400) << now << false;
        QTest::newRow("a day and a second") << quint32(now - 86401) << now << true;
        QTest::newRow("ten seconds ahead") << quint32(now + 10) << now << true;
        QTest::newRow("one second ahead") << quint32(now + 1) << now << true;
        // Time 0 counts as very old. Age alone would therefore condemn a folder with an unreadable
        // name, so removal has to check the form of the name as well.
        QTest::newRow("unreadable name") << 0u << now << true;
        QTest::newRow("1970") << 100u << now << true;
    }

    void isStale()
    {
        QFETCH(quint32, folderTime);
        QFETCH(qint64, now);
        QFETCH(bool, stale);
        QCOMPARE(SessionFolder::isStale(folderTime, now), stale);
    }

    void createMakesANewLockedFolderForItsOwnerOnly()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        // Both folders get the same start time, so only the random part can tell their names
        // apart.
        const qint64 start = 1700000123;
        SessionFolder first;
        SessionFolder second;
        QVERIFY(first.create(base.path(), start));
        QVERIFY(second.create(base.path(), start));
        // Two runs started in the same second get folders of their own.
        QVERIFY(first.path() != second.path());

        // The path is turned back to forward slashes before QFileInfo takes it apart. This object
        // also keeps the path for the checks after release().
        const QFileInfo info(QDir::fromNativeSeparators(first.path()));
        QCOMPARE(info.absolutePath(), QFileInfo(base.path()).absoluteFilePath());
        QVERIFY(QRegularExpression(QStringLiteral("^qlpTemp-1700000123-[A-Za-z0-9]+$"))
                    .match(info.fileName())
                    .hasMatch());
        QCOMPARE(SessionFolder::folderTime(info.fileName()), 1700000123u);
        // Each permission bit for group and others must be clear, while the owner can still write.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(info.permissions() & others, QFile::Permissions());
        QVERIFY(info.permissions().testFlag(QFile::WriteOwner));

        // The lock is held while the folder is in use.
        QLockFile probe(info.absoluteFilePath() + QLatin1Char('/') + SessionFolder::lockFileName());
        // With a stale time of 0 a lock does not expire by age, so the failed attempt below means
        // that the lock is really held. The 0 passed to tryLock() makes it give up at once instead
        // of waiting.
        probe.setStaleLockTime(0);
        QVERIFY(!probe.tryLock(0));

        // Releasing an otherwise empty folder deletes it and clears path(), so the folder is
        // looked up through the path kept in info.
        first.release();
        QVERIFY(!QFileInfo::exists(info.absoluteFilePath()));
        QVERIFY(first.path().isEmpty());
    }

    // The parent directory does not exist, and create() does not make it. It returns false and
    // leaves the path empty, which is how a caller can tell that there is no folder.
    void createFailsWhereNoFolderCanBeMade()
    {
        QTemporaryDir base;
        SessionFolder folder;
        QVERIFY(!folder.create(base.path() + QStringLiteral("/missing/deeper"), 1700000000));
        QVERIFY(folder.path().isEmpty());
    }

    void releaseLeavesAFolderThatHoldsOtherFiles()
    {
        QTemporaryDir base;
        SessionFolder folder;
        QVERIFY(folder.create(base.path(), 1700000000));
        // The path is copied first, because release() clears the one held by the object.
        const QString path = QDir::fromNativeSeparators(folder.path());
        QVERIFY(writeFile(path + QStringLiteral("/other")));
        folder.release();
        QVERIFY(QFileInfo::exists(path + QStringLiteral("/other")));
        QVERIFY(!QFileInfo::exists(path + QLatin1Char('/') + SessionFolder::lockFileName()));
        // Nothing holds it any more, so a later start removes it once it is stale.
        SessionFolder::removeStale(base.path(), 1700000000 + 86401);
        // The clock given to the removal is 86401 seconds past the start time, the first second at
        // which the folder is stale. By then its lock file is gone, so the lock does not keep it.
        QVERIFY(!QFileInfo::exists(path));
    }

    // folderStays tells whether the entry with the given name survives, filesStay whether the
    // files a and b in it do. The two differ where the plain files are deleted but something else
    // remains, such as a subfolder or a hidden file, and so the folder cannot be removed.
    void removeStale_data()
    {
        const qint64 now = removalTime;
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("setup");
        QTest::addColumn<bool>("folderStays");
        QTest::addColumn<bool>("filesStay");

        // Only names of the exact form that create() gives are this program's folders.
        QTest::newRow("dated 1970") << "qlpTemp-100-Ab12Cd" << int(Files) << false << false;
        // folderTime() would read 100 from this name, yet the folder stays because the random part
        // is missing.
        QTest::newRow("no random part") << "qlpTemp-100" << int(Files) << true << true;
        QTest::newRow("unreadable time") << "qlpTemp-abc-Ab12Cd" << int(Files) << true << true;
        // Seven random characters instead of six are enough to make the name a foreign one.
        QTest::newRow("random part too long")
            << "qlpTemp-100-Ab12Cd7" << int(Files) << true << true;
        QTest::newRow("a user's folder with the prefix inside")
            << "x-qlpTemp-y" << int(Files) << true << true;
        QTest::newRow("a user's results folder")
            << "saved-qlpTemp-results" << int(Files) << true << true;
        QTest::newRow("a user's name around a work folder's")
            << "saved-qlpTemp-100-Ab12Cd" << int(Files) << true << true;
        QTest::newRow("exactly a day old")
            << QStringLiteral("qlpTemp-%1-Ab12Cd").arg(now - 86400) << int(Files) << true << true;
        QTest::newRow("running now")
            << QStringLiteral("qlpTemp-%1-x1Y2z3").arg(now) << int(Files) << true << true;
        QTest::newRow("future-dated")
            << QStringLiteral("qlpTemp-%1-Ab12Cd").arg(now + 10) << int(Files) << false << false;
        QTest::newRow("other name") << "Temp-100" << int(Files) << true << true;
        QTest::newRow("subfolder stays and keeps the folder")
            << "qlpTemp-200-Ab12Cd" << int(FilesAndSubfolder) << true << false;
        QTest::newRow("hidden file stays and keeps the folder")
            << "qlpTemp-300-Ab12Cd" << int(HiddenFile) << true << false;
        QTest::newRow("temporary file of a killed write goes with the folder")
            << "qlpTemp-350-Ab12Cd" << int(KilledWrite) << false << false;
        // The files a and b are seen through the link here, so filesStay says that the link's
        // target was not emptied.
        QTest::newRow("symbolic link to a folder")
            << "qlpTemp-400-Ab12Cd" << int(SymlinkFolder) << true << true;
        QTest::newRow("link inside is removed, not followed")
            << "qlpTemp-500-Ab12Cd" << int(LinkInside) << false << false;
        QTest::newRow("locked by a running program")
            << "qlpTemp-600-Ab12Cd" << int(HeldLock) << true << true;
        QTest::newRow("lock of an ended run")
            << "qlpTemp-700-Ab12Cd" << int(LockOfEndedRun) << false << false;
        QTest::newRow("another user's folder")
            << "qlpTemp-800-Ab12Cd" << int(ForeignOwner) << true << true;
        QTest::newRow("a file, not a folder")
            << "qlpTemp-900-Ab12Cd" << int(PlainFile) << true << true;
    }

    // Builds the state of one row, runs the removal with the same clock that the rows were
    // computed from, then checks the entry, its files and the outside directory. The common part
    // is made first and the switch adds what is special to the setup.
    void removeStale()
    {
        QFETCH(QString, name);
        QFETCH(int, setup);
        QFETCH(bool, folderStays);
        QFETCH(bool, filesStay);

        QTemporaryDir base;
        QTemporaryDir outside;
        QVERIFY(base.isValid() && outside.isValid());
        const QString folder = base.filePath(name);
        const QString outsideFile = outside.filePath(QStringLiteral("keep.txt"));
        QVERIFY(writeFile(outsideFile));
        // Declared outside the switch, so that the lock is still held when removeStale() runs and
        // when it is checked at the end.
        std::unique_ptr<QLockFile> heldLock;

        if (setup == PlainFile) {
            QVERIFY(writeFile(folder));
        } else if (setup == SymlinkFolder) {
            QVERIFY(writeFile(outside.filePath(QStringLiteral("a"))));
            QVERIFY(writeFile(outside.filePath(QStringLiteral("b"))));
            // The first argument is the target and the second the link, so the candidate name in
            // base leads to the outside directory.
            QVERIFY(QFile::link(outside.path(), folder));
        } else {
            QVERIFY(QDir().mkdir(folder));
            QVERIFY(writeFile(folder + QStringLiteral("/a")));
            QVERIFY(writeFile(folder + QStringLiteral("/b")));
        }
        switch (setup) {
        case FilesAndSubfolder:
            QVERIFY(QDir().mkdir(folder + QStringLiteral("/sub")));
            QVERIFY(writeFile(folder + QStringLiteral("/sub/inner")));
            break;
        case HiddenFile:
            QVERIFY(writeFile(folder + QStringLiteral("/.hidden")));
            break;
        case KilledWrite: {
#ifdef Q_OS_UNIX
            // The child dies half way through the write, as a killed import does.
            const QString working = folder + QStringLiteral("/openbin");
            // SIGKILL cannot be caught, so the writer's destructor does not run and its temporary
            // file stays behind. A child process takes the signal, which lets the test itself go
            // on. Returning 1 is reached only if opening or writing failed, and then the signal
            // check below fails.
            const ChildOutcome child = runInChild([&working] {
                AtomicFileWriter writer(working);
                const QByteArray bytes(4096, 'r');
                if (writer.open() && writer.write(bytes.constData(), bytes.size()))
                    ::raise(SIGKILL);
                return 1;
            });
            QCOMPARE(child.signal, SIGKILL);
            // Hidden files are listed too, so the temporary file is counted whatever its name.
            // Taking it as the first entry relies on its name sorting before a and b.
            const QStringList left
                = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            QCOMPARE(left.size(), 3); // a, b and the temporary file
            QVERIFY(AtomicFileWriter::isTemporaryName(left.first()));
            QCOMPARE(QFileInfo(folder + QLatin1Char('/') + left.first()).size(), 4096);
#else
            QSKIP("needs fork");
#endif
            break;
        }
        case LinkInside:
            QVERIFY(QFile::link(outsideFile, folder + QStringLiteral("/link")));
            break;
        case HeldLock:
            heldLock = std::make_unique<QLockFile>(folder + QLatin1Char('/')
                                                   + SessionFolder::lockFileName());
            // As with the probe above, age must not free this lock; only its living owner counts.
            heldLock->setStaleLockTime(0);
            QVERIFY(heldLock->tryLock(0));
            break;
        case LockOfEndedRun: {
            const QString lockPath = folder + QLatin1Char('/') + SessionFolder::lockFileName();
            QByteArray contents;
            {
                // A real lock is taken to get a lock file in the format of QLockFile. Its contents
                // are read inside this block, because the end of the block releases the lock and
                // deletes the file.
                QLockFile lock(lockPath);
                QVERIFY(lock.tryLock(0));
                QFile file(lockPath);
                QVERIFY(file.open(QIODevice::ReadOnly));
                contents = file.readAll();
            }
            const qint64 pid = endedProcessId();
            QVERIFY(pid > 0);
            // The first line of a lock file is the pid. Only that line is exchanged for the pid of
            // the ended process, and the other lines stay as QLockFile wrote them, so the file
            // looks like one left by a crashed run.
            const int lineEnd = contents.indexOf('\n');
            contents.replace(0, lineEnd, QByteArray::number(pid));
            QVERIFY(writeFile(lockPath, contents));
            break;
        }
        case ForeignOwner:
#ifdef Q_OS_UNIX
            // Changing the owner needs root, so the row is skipped for other users.
            if (::getuid() != 0)
                QSKIP("only root can give a folder to another user");
            QVERIFY(::chown(QFile::encodeName(folder).constData(), 65534, 65534) == 0);
#else
            QSKIP("ownership is tested on Unix");
#endif
            break;
        default:
            break;
        }

        SessionFolder::removeStale(base.path(), removalTime);

        // Queried after the removal, so no earlier state is cached. exists() follows a link,
        // therefore isSymLink() is asked as well to count the link itself as present.
        const QFileInfo info(folder);
        QCOMPARE(info.exists() || info.isSymLink(), folderStays);
        // A plain file has nothing inside it, so a and b are checked only where the name stands
        // for a folder or a link to one.
        if (setup != PlainFile) {
            QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/a")), filesStay);
            QCOMPARE(QFileInfo::exists(folder + QStringLiteral("/b")), filesStay);
        }
        // Nothing outside the temporary directory's own entries is ever touched.
        QVERIFY(QFileInfo::exists(outsideFile));
        // The link must still be a link, and the contents of its target must be untouched.
        if (setup == SymlinkFolder) {
            QVERIFY(info.isSymLink());
            QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("a"))));
        }
        if (setup == FilesAndSubfolder)
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/sub/inner")));
        if (setup == HiddenFile)
            QVERIFY(QFileInfo::exists(folder + QStringLiteral("/.hidden")));
        if (setup == HeldLock)
            QVERIFY(heldLock->isLocked());
    }
};

// Registers the class with the test program.
TREMLIST_TEST(TestSessionFolder)
#include "tst_sessionfolder.moc"
