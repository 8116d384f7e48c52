/*
 * Tests what the program sets up at its start: its application and help paths, the list of catalog
 * formats with the file filters and export choices made from it, the handling of the file size
 * signal, and the widget style. The paths and the format titles are shared by the whole program,
 * so init() saves them before each test and cleanup() puts them back. Tests of the format list
 * write a description file into a temporary root, point the paths there and then load it. The file
 * size test runs in a child process, because it changes limits and signals that belong to a
 * process.
 */
#include "catalogio.h"
#include "childprocess.h"
#include "dictionary.h"
#include "formatfixture.h"
#include "formattitles.h"
#include "scriptedprompt.h"
#include "startup.h"
#include "testregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

class TestStartup : public QObject
{
    Q_OBJECT

    QString savedAppPath;
    // Filled by init() and restored by cleanup(), together with the application path and the
    // titles.
    QString savedDocPath;
    QStringList savedTitles;

    // Installs a format description file with the given text as the program's.
    static bool installFormatList(const QTemporaryDir &root, const QByteArray &text)
    {
        // The loader looks for the file in the ref folder below the application path, so that
        // folder is made first.
        if (!QDir(root.path()).mkpath(QStringLiteral("ref")))
            return false;
        QFile file(root.filePath(QStringLiteral("ref/standardformat.list")));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return false;
        // The paths are switched only after the file is completely written, so a failed
        // installation leaves the old ones in place.
        setAppPaths(root.path(), docPathOf(root.path()));
        return true;
    }

private slots:
    // Qt Test calls this before every test function and every data row, so each row starts from
    // the same saved state.
    void init()
    {
        savedAppPath = appPath();
        savedDocPath = docPath();
        savedTitles = formatTitles();
    }

    // This runs after a failed row too, so the temporary root of one test does not leak into the
    // next.
    void cleanup()
    {
        setAppPaths(savedAppPath, savedDocPath);
        setFormatTitles(savedTitles);
    }

    // Only a last path component that is exactly bin is taken off, and only once: /bin/x/bin gives
    // /bin/x, while /opt/bin/tools and /opt/robin stay as they are. For /bin nothing is left, and
    // the empty result stands for a program in the root.
    void applicationPath_data()
    {
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("appPath");
        QTest::newRow("installed") << "/opt/tremlist/bin"
                                   << "/opt/tremlist";
        QTest::newRow("drive letter") << "C:/Programs/Catalogs/bin"
                                      << "C:/Programs/Catalogs";
        QTest::newRow("bin inside the path") << "/opt/bin/tools"
                                             << "/opt/bin/tools";
        QTest::newRow("bin as part of a name") << "/opt/binaries"
                                               << "/opt/binaries";
        QTest::newRow("name ending in bin") << "/opt/robin"
                                            << "/opt/robin";
        QTest::newRow("two bins") << "/bin/x/bin"
                                  << "/bin/x";
        QTest::newRow("no bin") << "/home/user/build"
                                << "/home/user/build";
        QTest::newRow("root bin") << "/bin"
                                  << "";
    }

    void applicationPath()
    {
        QFETCH(QString, executableDir);
        QFETCH(QString, appPath);
        QCOMPARE(appPathOf(executableDir), appPath);
    }

    void helpBaseUrl_data()
    {
        QTest::addColumn<QString>("appPath");
        QTest::addColumn<QString>("docPath");
        QTest::newRow("absolute path") << "/opt/tremlist"
                                       << "file:///opt/tremlist/doc";
        QTest::newRow("blank in the path") << "/opt/my tools"
                                           << "file:///opt/my tools/doc";
        QTest::newRow("hash in the path") << "/opt/a#b"
                                          << "file:///opt/a%23b/doc";
        QTest::newRow("program in the root") << ""
                                             << "file:///doc";
    }

    void helpBaseUrl()
    {
        QFETCH(QString, appPath);
        QFETCH(QString, docPath);
        QCOMPARE(docPathOf(appPath), docPath);
        QCOMPARE(QUrl(docPath + QStringLiteral("/qkled-contents.html")).toLocalFile(),
                 appPath + QStringLiteral("/doc/qkled-contents.html"));
    }

    // The filters start with the entry for any files and then follow the order of the titles. The
    // exports are the first three titles at most, taken over unchanged, so the fourth format of
    // the first row can be a filter but not an export choice.
    void formatLists_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("filters");
        QTest::addColumn<QStringList>("exports");
        const QString any = QStringLiteral(" Any files (*)");
        QTest::newRow("three formats and more")
            << QStringList{" BIN - binary", " CMP - compact", " W68 - wide", " ABC - Some catalog"}
            << QStringList{any, " binary (*.BIN)", " compact (*.CMP)", " wide (*.W68)",
                           " Some catalog (*.ABC)"}
            << QStringList{" BIN - binary", " CMP - compact", " W68 - wide"};
        // Without a dash there is no description to show, so the title gives no filter; it still
        // counts among the exports.
        QTest::newRow("title without dash adds no filter")
            << QStringList{" XYZ", " ABC - Some catalog"}
            << QStringList{any, " Some catalog (*.ABC)"}
            << QStringList{" XYZ", " ABC - Some catalog"};
        // The extension is the text before the first dash with its blanks removed, the description
        // the text after the last dash. Here " A B " becomes AB and only "more" is shown.
        QTest::newRow("several dashes")
            << QStringList{" A B - Some text - more"} << QStringList{any, " more (*.AB)"}
            << QStringList{" A B - Some text - more"};
        QTest::newRow("no formats") << QStringList{} << QStringList{any} << QStringList{};
    }

    void formatLists()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, filters);
        QFETCH(QStringList, exports);
        setFormatTitles(titles);
        QCOMPARE(formatTitles(), titles);
        QCOMPARE(formatFilters(), filters);
        QCOMPARE(exportFormats(), exports);
    }

    // A title counts only after the first separator line, so TITLE HEAD in the introduction is
    // left out. The word TITLE is cut off but the blank after it stays, which is why the expected
    // titles begin with one. Lines such as TIME are passed over, and separators may differ in
    // length.
    void loadFormatList()
    {
        QTemporaryDir root;
        QVERIFY(installFormatList(root,
                                  "Head: how to write a section.\n"
                                  "TITLE HEAD - not a format\n"
                                  "--------------------------------\n"
                                  "TITLE BIN - Binary catalog\n"
                                  "--------------------------\n"
                                  "TITLE CMP - Compact text\n"
                                  "TIME (1,4)\n"
                                  "--------------------------\n"
                                  "TITLE W68 - Wide text\n"));
        ScriptedPrompt prompt;
        QVERIFY(loadStandardFormatList());
        QCOMPARE(prompt.shown.size(), 0);
        QCOMPARE(formatTitles(),
                 (QStringList{" BIN - Binary catalog", " CMP - Compact text", " W68 - Wide text"}));
        QCOMPARE(formatFilters(),
                 (QStringList{" Any files (*)", " Binary catalog (*.BIN)", " Compact text (*.CMP)",
                              " Wide text (*.W68)"}));
        QCOMPARE(exportFormats(), formatTitles());
    }

    // Loads the description file of the source tree, so an edit there that moves or renames the
    // first three formats fails here. These three are what the export offers.
    void shippedFormatList()
    {
        setAppPaths(QStringLiteral(TREMLIST_SOURCE_DIR), docPathOf(QStringLiteral(TREMLIST_SOURCE_DIR)));
        ScriptedPrompt prompt;
        QVERIFY(loadStandardFormatList());
        QCOMPARE(prompt.shown.size(), 0);
        QVERIFY(formatTitles().size() >= 3);
        QCOMPARE(exportFormats(),
                 (QStringList{" dat - 20 byte binary catalog", " dat - Compact text catalog",
                              " 68 bytes - Standard Wide Text Format File"}));
        // Two formats share the extension dat and differ in their description only. The blank
        // inside "68 bytes" is dropped for the pattern, giving *.68bytes.
        QCOMPARE(formatFilters().mid(0, 4),
                 (QStringList{" Any files (*)", " 20 byte binary catalog (*.dat)",
                              " Compact text catalog (*.dat)",
                              " Standard Wide Text Format File (*.68bytes)"}));
        // One filter for each title plus the entry for any files: this holds only while every
        // title in the file has a dash.
        QCOMPARE(formatFilters().size(), formatTitles().size() + 1);
    }

    // With no separator the whole file counts as introduction. Loading still succeeds, but there
    // are no titles and no exports, and the filter for any files is the only one left.
    void loadFormatListWithoutSeparator()
    {
        QTemporaryDir root;
        QVERIFY(installFormatList(root, "TITLE BIN - binary\nTITLE CMP - compact\n"));
        QVERIFY(loadStandardFormatList());
        QVERIFY(formatTitles().isEmpty());
        QCOMPARE(formatFilters(), QStringList{QStringLiteral(" Any files (*)")});
        QVERIFY(exportFormats().isEmpty());
    }

    // In the second row the last line holds "TITLE " with 6 characters and 4091 more, 4097 in all,
    // one past the limit of 4096. It is the fifth line of the file, and the message must name that
    // number.
    void formatListThatCannotBeReadStopsTheStart_data()
    {
        QTest::addColumn<QByteArray>("list");  // empty: no file at all
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        // A line that could only be cut is refused by its number, not read as a title.
        QTest::newRow("a title too long")
            << QByteArray("head\n--------------------------\nTITLE BIN - binary\n"
                          "--------------------------\nTITLE ")
                   + QByteArray(4091, 'x') + "\n"
            << "line 5 of the format description file is longer than 4096 characters";
    }

    // Either failure must show one critical message with an OK button and make the loader return
    // false. The message begins the same way in both cases, and the reason follows on its second
    // line.
    void formatListThatCannotBeReadStopsTheStart()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, why);
        QTemporaryDir root;
        if (list.isEmpty())
            setAppPaths(root.path(), docPathOf(root.path()));
        else
            QVERIFY(installFormatList(root, list));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        QVERIFY(!loadStandardFormatList());
        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &shown = prompt.shown.first();
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(shown.text, QStringLiteral("Can't find file standardformat.list \n") + why);
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

#ifdef Q_OS_UNIX
    // The first row proves that the limit really raises the signal; without it, the second row
    // could pass for another reason.
    void writeOverTheFileSizeLimit_data()
    {
        QTest::addColumn<bool>("asTheProgramStarts");
        QTest::newRow("default disposition") << false;
        QTest::newRow("as the program starts") << true;
    }

    // A write beyond `ulimit -f` ends a process that keeps the default disposition of
    // SIGXFSZ; the program ignores the signal at its start, so its write fails with a
    // message and the old file stays, without a temporary file left behind.
    void writeOverTheFileSizeLimit()
    {
        QFETCH(bool, asTheProgramStarts);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString source = folder.filePath(QStringLiteral("source.csf"));
        const QString target = folder.filePath(QStringLiteral("target.csf"));
        // The source has 256 KiB, four times the limit of 64 KiB set later in the child. Both
        // files are written before that, so the limit does not touch the preparation.
        QVERIFY(Fixture::writeBytes(source, QByteArray(256 * 1024, 'x')));
        QVERIFY(Fixture::writeBytes(target, "old"));

        // The lowered limit and the signal disposition apply to a whole process, and the first row
        // ends with its death, so both are confined to the child.
        const ChildOutcome child = runInChild([&] {
            // An ignored signal is inherited from the parent process, so the default is set
            // explicitly before the row decides whether to ignore it.
            std::signal(SIGXFSZ, SIG_DFL);
            if (asTheProgramStarts)
                ignoreFileSizeSignal();
            rlimit limit {};
            // The current limits are read first and only the soft one is lowered, which leaves the
            // hard limit unchanged.
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &limit);
            ScriptedPrompt prompt;
            // The child reports through its exit code: 1 if the copy succeeded in spite of the
            // limit, 2 if the messages differ from the expected one, 0 if the copy failed with
            // exactly that message.
            if (CatalogIO().copyCatalogFile(source, target))
                return 1;
            return prompt.messages()
                    == QStringList(QStringLiteral("An writing error has occurred ") + target
                                   + QStringLiteral("\nFile too large"))
                ? 0
                : 2;
        });
        const QStringList left
            = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // A process killed by the signal has no exit code to look at, so this row ends with the
        // check of the signal.
        if (!asTheProgramStarts) {
            QCOMPARE(child.signal, SIGXFSZ);
            return;
        }
        QVERIFY(child.exited);
        QCOMPARE(child.exitCode, 0);
        // Hidden files are part of the listing, so a temporary file left behind would show up as a
        // third name.
        QCOMPARE(left, QStringList({QStringLiteral("source.csf"), QStringLiteral("target.csf")}));
        QCOMPARE(Fixture::readBytes(target), QByteArray("old"));
    }
#endif

    // The expected style depends on the installation: plastique if the style factory offers it,
    // otherwise fusion. Names are compared without regard to case, and the palette must be the
    // standard one of the chosen style.
    void style()
    {
        applyAppStyle(*qApp);
        const bool plastique
            = QStyleFactory::keys().contains(QStringLiteral("plastique"), Qt::CaseInsensitive);
        const QString expected = plastique ? QStringLiteral("plastique") : QStringLiteral("fusion");
        QCOMPARE(QApplication::style()->objectName().toLower(), expected);
        QCOMPARE(QApplication::palette(), QApplication::style()->standardPalette());
    }
};

TREMLIST_TEST(TestStartup)
#include "tst_startup.moc"
