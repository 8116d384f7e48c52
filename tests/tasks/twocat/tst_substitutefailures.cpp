#include "catalogsubstitution.h"
#include "childprocess.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "lockedfolder.h"
#include "scriptedprompt.h"
#include "substitutefixture.h"
#include "testregistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace SubstituteFixture;

namespace {

// `count` records `step` hundredths of a second apart from `start` on, marked mark + index.
QVector<CatalogRecord> evenlySpaced(qint64 start, qint64 step, int count, int mark)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i)
        records << recordAt(start + step * i, mark + i);
    return records;
}

} // namespace

// A failed substitution reports once, with the cursor rule of its step, and leaves the
// catalog in progress, the add-in and the working catalog as they were, with no file left
// behind.
class TestSubstituteFailures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<SubstituteFolders> folders;

    void verifyUnchanged(const QByteArray &progress, const QByteArray &addIn)
    {
        QCOMPARE(Fixture::readBytes(folders->progressPath), progress);
        QCOMPARE(Fixture::readBytes(folders->addInPath), addIn);
        QCOMPARE(Fixture::readBytes(folders->workingPath), folders->workingBytes);
        QStringList expected{QStringLiteral("openbin")};
        if (QFile::exists(folders->progressPath))
            expected << QStringLiteral("secondbin");
        QCOMPARE(folders->workFiles(), expected);
    }

private slots:
    void init()
    {
        folders.reset(new SubstituteFolders);
        QVERIFY(folders->isValid());
    }

    void cleanup() { folders.reset(); }

    void failures_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("events");  // {P}: the catalog in progress, {A}: the add-in
        const QString restore = QStringLiteral("restore cursor");
        QTest::newRow("catalog in progress missing") << "no progress" << QStringList{"cannot open input file {P}\nNo such file or directory"};
        QTest::newRow("add-in missing") << "no add-in" << QStringList{"cannot open input file {A}\nNo such file or directory"};
        QTest::newRow("catalog in progress without a format indicator")
            << "short progress" << QStringList{restore, "An reading error has occurred {P}"};
        QTest::newRow("the output takes no header")
            << "limit 16" << QStringList{restore, "cannot open output file {P}\nFile too large"};
        QTest::newRow("disk full in the records ahead of the add-in")
            << "limit 40000"
            << QStringList{restore, "An writing error has occurred (buf #2 * 1000) {P}\nFile too large"};
        QTest::newRow("disk full in the add-in")
            << "limit 120000"
            << QStringList{restore, "An writing error has occurred (buf #1 * 1000) {P}\nFile too large"};
        QTest::newRow("disk full in the rest of the catalog in progress")
            << "limit 170000"
            << QStringList{restore, "An writing error has occurred (buf #2 * 500) {P}\nFile too large"};
    }

    // The add-in (1000 records) replaces records 3000 to 3499 of 5000: the output holds 3000,
    // 1000 and 1500 records, each part copied in buffers of 1000.
    void failures()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, events);
        // One record a second; the add-in, two a second, spans seconds 3000 to 3499.5.
        QVERIFY(Fixture::writeCsf(folders->progressPath, evenlySpaced(0, 100, 5000, progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, evenlySpaced(300000, 50, 1000, addInMark)));
        if (damage == QLatin1String("no progress"))
            QVERIFY(QFile::remove(folders->progressPath));
        if (damage == QLatin1String("no add-in"))
            QVERIFY(QFile::remove(folders->addInPath));
        if (damage == QLatin1String("short progress"))
            QVERIFY(Fixture::writeBytes(folders->progressPath, QByteArray(6, '\0')));
        const QByteArray progressBytes = Fixture::readBytes(folders->progressPath);
        const QByteArray addInBytes = Fixture::readBytes(folders->addInPath);

        ScriptedPrompt prompt;
        RecordingFeedback feedback;
        CatalogSubstitution substitution(feedback);
        QString text = QStringLiteral("kept");
        bool ok = true;
        {
            const rlim_t limit = damage.startsWith(QLatin1String("limit "))
                ? rlim_t(damage.mid(6).toLongLong()) : RLIM_INFINITY;
            FileSizeLimit fileSizeLimit(limit);
            ok = substitution.substitute(folders->progressPath, folders->addInPath, text);
        }
        QVERIFY(!ok);
        QCOMPARE(text, QStringLiteral("kept"));
        events.replaceInStrings(QStringLiteral("{P}"), folders->progressPath);
        events.replaceInStrings(QStringLiteral("{A}"), folders->addInPath);
        QCOMPARE(feedback.events, events);
        QCOMPARE(prompt.shown.size(), 0);
        verifyUnchanged(progressBytes, addInBytes);
    }

#ifdef Q_OS_UNIX
    // An add-in that is a FIFO is refused before it is opened, which would block.
    void aFifoAddInIsRefused()
    {
        QVERIFY(Fixture::writeCsf(folders->progressPath,
                                  catalogAt(QStringLiteral("08:00 09:00"), progressMark)));
        const QByteArray progressBytes = Fixture::readBytes(folders->progressPath);
        QCOMPARE(::mkfifo(QFile::encodeName(folders->addInPath).constData(), 0644), 0);
        const QStringList expected{QStringLiteral("cannot open input file ") + folders->addInPath
                                   + QStringLiteral("\nNot a regular file: a FIFO (named pipe)")};
        const ChildOutcome child = runInChildWithin(5, [&] {
            RecordingFeedback feedback;
            QString text;
            return !CatalogSubstitution(feedback).substitute(folders->progressPath,
                                                             folders->addInPath, text)
                    && feedback.events == expected
                ? 0
                : 1;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(Fixture::readBytes(folders->progressPath), progressBytes);
    }

    // A work folder that takes no new file: the result cannot be composed beside the catalog
    // in progress, and the catalog in progress, which the pass reads, is not rewritten in
    // its place either. Root may create files anywhere, so the child that substitutes takes
    // another user's identity then.
    void workFolderTakesNoNewFile()
    {
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00 09:00 10:00"), progressMark)));
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(QStringLiteral("08:30"), addInMark)));
        const QByteArray progressBytes = Fixture::readBytes(folders->progressPath);
        ChildOutcome child;
        {
            const LockedFolder locked(folders->path(QString()), folders->workDir, {folders->addInPath});
            QVERIFY(locked.isLocked());
            child = locked.run([&] {
                ScriptedPrompt prompt;
                RecordingFeedback feedback;
                QString text;
                if (CatalogSubstitution(feedback).substitute(folders->progressPath, folders->addInPath, text))
                    return 1;
                const QStringList expected{
                    QStringLiteral("restore cursor"),
                    QStringLiteral("cannot open output file %1\ncannot create a temporary file in "
                                   "%2: Permission denied; secondbin was not changed")
                        .arg(folders->progressPath, folders->workDir)};
                return feedback.events == expected && prompt.shown.isEmpty() ? 0 : 2;
            });
        }
        QCOMPARE(child.exitCode, 0);
        verifyUnchanged(progressBytes, Fixture::readBytes(folders->addInPath));
    }
#endif

    // A result of more records than the header can count is refused before anything is
    // written. The catalog in progress is a sparse file of 2^31 - 1 records.
    void resultTooLargeForTheHeader()
    {
        const qint64 n = 2147483647;
        QVERIFY(Fixture::writeCsf(folders->progressPath, catalogAt(QStringLiteral("08:00"), progressMark)));
        {
            QFile file(folders->progressPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (!file.resize(32 + 32 * n))
                QSKIP("the scratch folder takes no sparse file");
            const CatalogRecord last = recordAt(QStringLiteral("09:00"), progressMark + 1);
            QVERIFY(file.seek(32 + 32 * (n - 1)));
            QCOMPARE(file.write(reinterpret_cast<const char *>(&last), sizeof last), qint64(sizeof last));
        }
        QVERIFY(Fixture::writeCsf(folders->addInPath, catalogAt(QStringLiteral("10:00 11:00"), addInMark)));
        ScriptedPrompt prompt;
        RecordingFeedback feedback;
        CatalogSubstitution substitution(feedback);
        QString text;
        QVERIFY(!substitution.substitute(folders->progressPath, folders->addInPath, text));
        QCOMPARE(feedback.events, QStringList({QStringLiteral("restore cursor"),
                                               QStringLiteral("An writing error has occurred (catalog size) ")
                                                   + folders->progressPath}));
        QCOMPARE(QFileInfo(folders->progressPath).size(), 32 + 32 * n);
        QCOMPARE(folders->workFiles(),
                 QStringList({QStringLiteral("openbin"), QStringLiteral("secondbin")}));
    }
};

TREMLIST_TEST(TestSubstituteFailures)
#include "tst_substitutefailures.moc"
