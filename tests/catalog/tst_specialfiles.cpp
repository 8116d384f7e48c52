// Files that the user names must be regular files: a FIFO, a device or a link to one is
// refused with a message that names it before anything is read or written. Opened as a
// catalog, a FIFO would block for ever and /dev/zero would never end; saved or exported
// onto, a device or a FIFO would be replaced by a regular file.

#include "atomicfilewriter.h"
#include "catalogio.h"
#include "childprocess.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

enum Reader { Open, IsStandard, Info, CopySource, ImportText, ImportShort, PreviewText,
              PreviewShort };
enum Writer { SaveAs, ShortExport, CompactExport, UserExport, ProjectOrProtocol };

const QString fifoKind = QStringLiteral("a FIFO (named pipe)");
const QString deviceKind = QStringLiteral("a character device");

QVector<CatalogRecord> records()
{
    return {Fixture::record(2001, 2, 1, 12, 0, 500, 12500, 100250, 100, 450),
            Fixture::record(2001, 2, 1, 12, 5, 500, 12600, 100350, 120, 380)};
}

// A text format as section 2 of the format list, the 20-byte binary catalog as section 1.
QByteArray formatListForImport()
{
    return Fixture::formatList({"TITLE dat - binary\n",
                                "TITLE txt - short\nTIME(1,YYYY MM DD HH mm SS.ss);\n"
                                "LAT(24,DDD.ddd);\nLON(32,DDDD.ddd);\n"});
}

#ifdef Q_OS_UNIX
// Runs one reader on path; true when it read the file as a catalog.
bool read(Reader reader, const QString &path)
{
    CatalogIO io;
    QString text;
    qint32 count = 0;
    CatalogRecord first, last;
    switch (reader) {
    case Open: return io.openCatalogFile(path);
    case IsStandard: return io.isStandardCatalog(path);
    case Info: return io.readCatalogInfo(path, count, first, last);
    case CopySource:
        return io.copyCatalogFile(path, QDir(WorkFolder::path()).filePath(QStringLiteral("copy")));
    case ImportText: return io.importCatalog(path, 1);
    case ImportShort: return io.importCatalog(path, 0);
    case PreviewText: return io.previewTextCatalog(path, 1, text);
    case PreviewShort: return io.previewShortBinaryCatalog(path, text);
    }
    return false;
}

// Runs one writer onto target from the catalog at source; the message it shows is the
// one expected (the writer's own error text for the direct writer).
bool write(Writer writer, const QString &source, const QString &target, QStringList &shown)
{
    CatalogIO io;
    switch (writer) {
    case SaveAs: return io.copyCatalogFile(source, target);
    case ShortExport: return io.exportShortBinary(target, source);
    case CompactExport: return io.exportCompactText(target, source);
    case UserExport: return io.exportCatalogText(target, {1, 2, 3}, source, source);
    case ProjectOrProtocol: {
        AtomicFileWriter out(target);
        const bool written = out.open() && out.write("project", 7) && out.commit();
        shown << out.errorString();
        return written;
    }
    }
    return false;
}

// Runs body in a child that cannot block or fill the disk: an unguarded open of a FIFO
// ends with SIGALRM, an endless read of a device with a failed write past 1 MiB.
ChildOutcome guarded(const std::function<int()> &body)
{
    return runInChildWithin(5, [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 1 << 20;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return body();
    });
}

mode_t typeOf(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT
                                                                     : mode_t(0);
}
#endif

} // namespace

class TestSpecialFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture::AppFolder> app;

    QString file(const QString &name) const { return app->file(name); }

    // Makes the special file of a row at path: "FIFO", "link to a FIFO" or "device" (a
    // link to /dev/zero for readers, a node of its own for writers); its kind in words.
    QString makeSpecial(const QString &special, const QString &path, bool forWriting)
    {
#ifdef Q_OS_UNIX
        const QByteArray name = QFile::encodeName(path);
        if (special == QLatin1String("FIFO"))
            return ::mkfifo(name.constData(), 0644) == 0 ? fifoKind : QString();
        if (special == QLatin1String("link to a FIFO")) {
            const QString fifo = file(QStringLiteral("pipe"));
            return ::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0
                    && QFile::link(fifo, path)
                ? fifoKind
                : QString();
        }
        if (!forWriting)
            return QFile::link(QStringLiteral("/dev/zero"), path) ? deviceKind : QString();
        return ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 ? deviceKind
                                                                              : QString();
#else
        Q_UNUSED(special);
        Q_UNUSED(path);
        Q_UNUSED(forWriting);
        return QString();
#endif
    }

private slots:
    void init() { app = std::make_unique<Fixture::AppFolder>(formatListForImport()); }
    void cleanup() { app.reset(); }

#ifdef Q_OS_UNIX
    void readersRefuseThem_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("special");
        const QList<QPair<Reader, const char *>> readers{
            {Open, "open"}, {IsStandard, "format check"}, {Info, "catalog info"},
            {CopySource, "copy source"}, {ImportText, "text import"},
            {ImportShort, "20-byte import"}, {PreviewText, "text preview"},
            {PreviewShort, "20-byte preview"}};
        for (const auto &reader : readers) {
            for (const char *special : {"FIFO", "link to a FIFO", "device"})
                QTest::addRow("%s, %s", reader.second, special) << int(reader.first) << special;
        }
    }

    // Nothing is opened: the message names the file and says what it is, and the working
    // catalog stays as it was.
    void readersRefuseThem()
    {
        QFETCH(int, reader);
        QFETCH(QString, special);
        const QString path = file(QStringLiteral("chosen.csf"));
        const QString kind = makeSpecial(special, path, false);
        QVERIFY(!kind.isEmpty());
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), records()));
        const QByteArray working = Fixture::readBytes(WorkFolder::openBinPath());
        const QStringList expected{QStringLiteral("cannot open input file ") + path
                                   + QStringLiteral("\nNot a regular file: ") + kind};

        const ChildOutcome child = guarded([&] {
            ScriptedPrompt prompt;
            if (read(Reader(reader), path))
                return 1;
            if (prompt.messages() != expected)
                return 2;
            return Fixture::readBytes(WorkFolder::openBinPath()) == working ? 0 : 3;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(QDir(app->workPath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList(QStringLiteral("openbin")));
    }

    void writersRefuseThem_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("special");
        QTest::addColumn<QString>("message");
        const QList<std::tuple<Writer, const char *, const char *>> writers{
            {SaveAs, "Save As", "cannot open output file"},
            {ShortExport, "20-byte export", "cannot open temporary output file"},
            {CompactExport, "compact text export", "cannot open temporary output file"},
            {UserExport, "user export", "cannot open temporary output file"},
            {ProjectOrProtocol, "project, protocol or histogram table", ""}};
        for (const auto &writer : writers) {
            for (const char *special : {"FIFO", "link to a FIFO", "device"})
                QTest::addRow("%s, %s", std::get<1>(writer), special)
                    << int(std::get<0>(writer)) << special << std::get<2>(writer);
        }
    }

    // The special file stays what it was, and no file is left beside it.
    void writersRefuseThem()
    {
        QFETCH(int, writer);
        QFETCH(QString, special);
        QFETCH(QString, message);
        const QString source = file(QStringLiteral("source.csf"));
        QVERIFY(Fixture::writeCsf(source, records()));
        const QString target = file(QStringLiteral("chosen.out"));
        const QString kind = makeSpecial(special, target, true);
        if (kind.isEmpty() && special == QLatin1String("device"))
            QSKIP("no device node can be made here");
        QVERIFY(!kind.isEmpty());
        const mode_t type = typeOf(target);
        const QDir::Filters everything
            = QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        const QStringList before = QDir(app->path()).entryList(everything);
        const QString reason = QStringLiteral("Not a regular file: ") + kind;
        const QStringList expected{message.isEmpty() ? reason
                                                     : message + QLatin1Char(' ') + target
                                                         + QLatin1Char('\n') + reason};

        const ChildOutcome child = guarded([&] {
            ScriptedPrompt prompt;
            QStringList shown;
            if (write(Writer(writer), source, target, shown))
                return 1;
            return prompt.messages() + shown == expected ? 0 : 2;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(typeOf(target), type);
        QCOMPARE(QDir(app->path()).entryList(everything), before);
    }
#endif
};

TREMLIST_TEST(TestSpecialFiles)
#include "tst_specialfiles.moc"
