// Where a replaced file lands and how long its replacement lasts: a save through a chain of
// symbolic links writes the file at the chain's end and leaves every link a link; a link
// that leads to no file, or into a loop, is refused by name; once the new file has its
// name, its folder is synced (the work folder excepted), and a failed sync is reported
// with its reason.

#include "catalogio.h"
#include "csffixture.h"
#include "foldersyncseam.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Operation { Copy, CompactTextExport };

QVector<CatalogRecord> records(int count)
{
    QVector<CatalogRecord> list;
    for (int i = 0; i < count; ++i)
        list << Fixture::record(2003, 5, 1 + i, 6, i, 0, 35000, 139000, 100, 500);
    return list;
}

bool run(Operation operation, const QString &source, const QString &target)
{
    const CatalogIO io;
    return operation == Copy ? io.copyCatalogFile(source, target)
                             : io.exportCompactText(target, source);
}

} // namespace

class TestReplacementTargets : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> scratch;

    QString file(const QString &name) const { return scratch->filePath(name); }

    QStringList entries(const QString &folder) const
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    // A link at name that leads to `to`, as written (relative to the link's folder or
    // absolute).
    static bool link(const QString &to, const QString &name)
    {
        return ::symlink(QFile::encodeName(to).constData(), QFile::encodeName(name).constData())
            == 0;
    }

private slots:
    void init()
    {
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch->isValid());
        QVERIFY(QDir().mkpath(file(QStringLiteral("shared"))));
        QVERIFY(Fixture::writeCsf(file(QStringLiteral("source.csf")), records(4)));
    }

    void cleanup() { scratch.reset(); }

    void chainsOfLinks_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<int>("links");
        for (const int links : {1, 2, 3}) {
            QTest::addRow("save through %d", links) << int(Copy) << links;
            QTest::addRow("export through %d", links) << int(CompactTextExport) << links;
        }
    }

    // link1.csf -> link2.csf -> ... -> shared/catalog.csf, the inner links relative: the
    // new content lands in shared/catalog.csf, every link stays a link, and nothing is
    // left beside either end.
    void chainsOfLinks()
    {
        QFETCH(int, operation);
        QFETCH(int, links);
        const QString shared = file(QStringLiteral("shared/catalog.csf"));
        QVERIFY(Fixture::writeBytes(shared, "old catalog"));
        for (int i = links; i >= 1; --i) {
            const QString to = i == links ? QStringLiteral("shared/catalog.csf")
                                          : QStringLiteral("link%1.csf").arg(i + 1);
            QVERIFY(link(i == 1 ? file(to) : to, file(QStringLiteral("link%1.csf").arg(i))));
        }

        ScriptedPrompt prompt;
        QVERIFY(run(Operation(operation), file(QStringLiteral("source.csf")),
                    file(QStringLiteral("link1.csf"))));
        QVERIFY(prompt.shown.isEmpty());
        for (int i = 1; i <= links; ++i)
            QVERIFY(QFileInfo(file(QStringLiteral("link%1.csf").arg(i))).isSymLink());
        if (operation == Copy)
            QCOMPARE(Fixture::readBytes(shared), Fixture::readBytes(file(QStringLiteral("source.csf"))));
        else
            QCOMPARE(Fixture::readBytes(shared).count('\n'), 4);
        QCOMPARE(entries(file(QStringLiteral("shared"))), QStringList("catalog.csf"));
        QCOMPARE(entries(scratch->path()).size(), links + 1);
    }

    void refusedLinks_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QStringList>("chain");  // link1.csf leads to the first name
        QTest::addColumn<QString>("reason");     // %1: the scratch folder
        const QString missing = QStringLiteral("Symbolic link to a missing file: %1/missing.csf");
        const QString loop = QStringLiteral("Symbolic link in a loop: no file lies at its end");
        for (const int operation : {int(Copy), int(CompactTextExport)}) {
            const char *kind = operation == Copy ? "save" : "export";
            QTest::addRow("%s, dangling", kind) << operation << QStringList{"missing.csf"} << missing;
            QTest::addRow("%s, dangling after two", kind)
                << operation << QStringList{"link2.csf", "link3.csf", "missing.csf"} << missing;
            QTest::addRow("%s, onto itself", kind) << operation << QStringList{"link1.csf"} << loop;
            QTest::addRow("%s, a loop of three", kind)
                << operation << QStringList{"link2.csf", "link3.csf", "link1.csf"} << loop;
        }
    }

    // A link that leads to no file would have the save create a file the user never
    // named; a loop has no file at all. Both are refused with the link's name and why, and
    // nothing is created or changed.
    void refusedLinks()
    {
        QFETCH(int, operation);
        QFETCH(QStringList, chain);
        QFETCH(QString, reason);
        QStringList names{QStringLiteral("link1.csf")};
        names << chain;
        for (int i = 0; i + 1 < names.size(); ++i)
            QVERIFY(link(names.at(i + 1), file(names.at(i))));
        const QStringList before = entries(scratch->path());

        ScriptedPrompt prompt;
        const QString target = file(QStringLiteral("link1.csf"));
        QVERIFY(!run(Operation(operation), file(QStringLiteral("source.csf")), target));
        const QString message = operation == Copy ? QStringLiteral("cannot open output file")
                                                  : QStringLiteral("cannot open temporary output file");
        QCOMPARE(prompt.messages(), QStringList(message + QLatin1Char(' ') + target + QLatin1Char('\n')
                                                + QString(reason).replace(QStringLiteral("%1"), scratch->path())));
        QCOMPARE(entries(scratch->path()), before);
        QVERIFY(!QFileInfo::exists(file(QStringLiteral("missing.csf"))));
    }

    // The folder is synced once the new file has its name there, never before: the sync
    // sees the new content under the target's name, in the target's own folder (the end
    // of a link, not the link's folder).
    void theFolderIsSyncedAfterTheRename()
    {
        const QString shared = file(QStringLiteral("shared/catalog.csf"));
        QVERIFY(Fixture::writeBytes(shared, "old catalog"));
        QVERIFY(link(shared, file(QStringLiteral("link.csf"))));
        struct stat folder {};
        QVERIFY(::stat(QFile::encodeName(file(QStringLiteral("shared"))).constData(), &folder) == 0);
        QList<QByteArray> seen;
        QList<bool> inFolder;
        const FolderSyncSeam seam([&](int descriptor) {
            struct stat synced {};
            inFolder << (::fstat(descriptor, &synced) == 0 && synced.st_ino == folder.st_ino
                         && synced.st_dev == folder.st_dev);
            seen << Fixture::readBytes(shared);
            return 0;
        });

        ScriptedPrompt prompt;
        QVERIFY(run(Copy, file(QStringLiteral("source.csf")), file(QStringLiteral("link.csf"))));
        QCOMPARE(seen, QList<QByteArray>{Fixture::readBytes(file(QStringLiteral("source.csf")))});
        QCOMPARE(inFolder, QList<bool>{true});
    }

    void failedFolderSync_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("save") << int(Copy) << "An writing error has occurred";
        QTest::newRow("export") << int(CompactTextExport) << "An writing error has occurred";
    }

    // A folder that cannot be synced: the new file is in place, but a power cut could
    // bring the old one back, so the save is not reported as done; the message says why.
    void failedFolderSync()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        const QString target = file(QStringLiteral("target.csf"));
        QVERIFY(Fixture::writeBytes(target, "old"));
        const FolderSyncSeam seam([](int) { return EIO; });

        ScriptedPrompt prompt;
        QVERIFY(!run(Operation(operation), file(QStringLiteral("source.csf")), target));
        QCOMPARE(prompt.messages(),
                 QStringList(message + QLatin1Char(' ') + target
                             + QStringLiteral("\ncannot sync the folder %1: Input/output error; "
                                              "the new target.csf is in place, but the old one "
                                              "may come back after a power cut")
                                   .arg(scratch->path())));
        QVERIFY(Fixture::readBytes(target) != QByteArray("old"));
        QCOMPARE(entries(scratch->path()),
                 QStringList({QStringLiteral("source.csf"), QStringLiteral("target.csf")}));
    }

    // The work folder is not synced: its files do not outlive the run, and a task whose
    // result is in place must not be told that it failed.
    void theWorkFolderIsNotSynced()
    {
        const QString work = file(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(work));
        WorkFolder::setPath(work);
        int syncs = 0;
        const FolderSyncSeam seam([&](int) {
            ++syncs;
            return EIO;
        });
        ScriptedPrompt prompt;
        const bool copied = run(Copy, file(QStringLiteral("source.csf")), WorkFolder::openBinPath());
        WorkFolder::setPath(QString());
        QVERIFY(copied);
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(syncs, 0);
        QCOMPARE(Fixture::readBytes(work + QStringLiteral("/openbin")),
                 Fixture::readBytes(file(QStringLiteral("source.csf"))));
    }
};

TREMLIST_TEST(TestReplacementTargets)
#include "tst_replacementtargets.moc"
