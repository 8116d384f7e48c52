/*
 * Drives the main window's import, open, recent, command-line and close commands with scripted
 * answers in place of a user, then compares the window's state, the files on disk and the stored
 * settings with what each case expects. Dialogs run inside the command call, so a test queues its
 * answers in a ScriptedPrompt first, calls the command, and reads afterwards what was shown and
 * which answers were left over. Tests often put the window into a recognisable state beforehand,
 * such as a marked project or a set modified flag, so that a reset can be told from no change. Qt
 * Test calls init and cleanup around each data row, so rows share no window, folder or settings.
 */
#include "bottomwindow.h"
#include "catalogio.h"
#include "cattable.h"
#include "commandfixture.h"
#include "correctiontab.h"
#include "failingreads.h"
#include "messagetab.h"
#include "propertymodel.h"
#include "splitterstate.h"
#include "showntitle.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <cstring>

using namespace CommandFixture;

class TestCatalogCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    // Borrowed from fixture, which owns the window: set in init and valid until cleanup resets the
    // fixture.
    MainWindow *window = nullptr;

    QString file(const QString &name) const { return fixture->file(name); }
    bool projectIsNew() const { return fixture->projectIsNew(); }
    void markProject() const { fixture->markProject(); }
    // True only when every built project action is enabled, so its negation tells that at least
    // one of them is disabled.
    bool projectActionsEnabled() const { return Window::allEnabled(*window, window->projectActions); }

private slots:
    void init()
    {
        // The new Window brings its own emptied settings and application folder, which is why
        // tests can expect exact recent lists and a working catalog that does not exist yet.
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    // Destroys the window before its folder and settings, and takes back override cursors that a
    // command or a failed test left, so the next row starts with the normal cursor.
    void cleanup() { fixture.reset(); }

    // Import leaves an unnamed catalog that is not modified, a new default project without
    // panel or actions, and keeps the dialog's geometry.
    void import()
    {
        const QString path = file(QStringLiteral("catalog.dat"));
        QVERIFY(Fixture::writeBytes(path, textCatalog(4)));
        // A name, enabled actions and a marked project are set first; without them the later
        // checks for an unnamed catalog and a new project would pass even if the import reset
        // nothing.
        window->setCurrentFile(file(QStringLiteral("before.csf")));
        window->setProjectActionsEnabled(true);
        markProject();
        // A kept size the dialog can take: wider than the names, sizes and places need.
        window->openFileDialogPos = QPoint(30, 40);
        window->openFileDialogSize = QSize(750, 520);
        {
            // The kept state has to be bytes that a splitter of this form accepts, so it is taken
            // from a real dialog. The inner block destroys that sample before the command opens
            // its own dialog.
            ImportFormatSetDialogs sample(window);
            sample.splitter->setSizes({300, 120});
            window->splitterImportFileState = sample.splitter->saveState();
        }
        // The same folder in another spelling: the plain native path expected at the end shows
        // that the import stored the directory anew and did not just leave the old value.
        window->importUserDirectory = fixture->folder() + QStringLiteral("/./");
        QByteArray shownState;
        QRect shownGeometry;
        ScriptedPrompt prompt;
        // Index 1 counts from 0 and picks the second section of the format list, the text format
        // that reads textCatalog(). The script takes the splitter state and geometry before it
        // touches the dialog, so they show what the window restored.
        prompt.answerDialog(importScript(path, 1, &shownState, &shownGeometry));
        window->newFile();

        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].kind, ScriptedPrompt::Shown::Dialog);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Choose a catalog and it's format"));
        QCOMPARE(shownState, window->splitterImportFileState);
        QCOMPARE(shownGeometry, QRect(QPoint(30, 40), QSize(750, 520)));
        // Four text lines give four records in the working catalog; reading them from there shows
        // that the import converted the text and did not copy it.
        QCOMPARE(Fixture::readCsfRecords(window->openBinPath).size(), 4);
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed  - Zemlar Panel"));
        QVERIFY(window->curFile.isEmpty());
        QVERIFY(!window->catalogModified);
        QVERIFY(projectIsNew());
        QVERIFY(!projectActionsEnabled());
        QCOMPARE(fixture->projectPanelText(), QStringLiteral("No Project"));
        QCOMPARE(window->modeLabel->text(), QStringLiteral(" Tools "));
        QCOMPARE(window->stateLabel->text(), QStringLiteral(" Ready "));
        QCOMPARE(window->importUserDirectory, QDir::toNativeSeparators(fixture->folder()));
        // The recent list has only the catalog named before.
        QCOMPARE(storedRecentFiles(), QStringList(file(QStringLiteral("before.csf"))));
    }

    void importCancelled()
    {
        window->setCurrentFile(file(QStringLiteral("before.csf")));
        markProject();
        window->openFileDialogSize = QSize(750, 520);
        ScriptedPrompt prompt;
        // A negative format makes the script reject the dialog before it looks at the path, so an
        // empty path will do.
        prompt.answerDialog(importScript(QString(), -1));
        window->newFile();
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(window->curFile, file(QStringLiteral("before.csf")));
        QVERIFY(!projectIsNew());
        // A fresh window has no working catalog, so its absence shows that the cancelled import
        // wrote none.
        QVERIFY(!QFileInfo::exists(window->openBinPath));
        // The geometry is kept however the dialog ended.
        QCOMPARE(window->openFileDialogSize, QSize(750, 520));
    }

    // A kept splitter state that claims an enormous number of panes (the splitter tried to
    // reserve room for them all and ended the program) leaves the form's split.
    void damagedSplitterStateGivesTheFormSplit()
    {
        // Runs one cancelled import with kept as the stored splitter state and returns the state
        // the dialog came up with. An empty result means that the dialog's script was not used.
        const auto shownWith = [this](const QByteArray &kept) {
            window->splitterImportFileState = kept;
            QByteArray shownState;
            ScriptedPrompt prompt;
            prompt.answerDialog(importScript(QString(), -1, &shownState));
            window->newFile();
            return prompt.pending() == 0 ? shownState : QByteArray();
        };
        QByteArray enormous;
        {
            ImportFormatSetDialogs sample(window);
            enormous = Fixture::SplitterState::enormousPaneCount(sample.splitter->orientation(),
                                                                 sample.splitter->count())
                           .bytes();
        }
        // An empty kept state gives the split to compare with. The check that it is not empty
        // matters, because two dialogs that never appeared would otherwise return equal empty
        // states and pass.
        const QByteArray formSplit = shownWith(QByteArray());
        QVERIFY(!formSplit.isEmpty());
        QCOMPARE(shownWith(enormous), formSplit);
    }

    // The catalog question comes before the dialog; its Cancel shows no dialog.
    void importAsksAboutTheCatalogFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("No") << int(QMessageBox::No) << true;
    }

    void importAsksAboutTheCatalogFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, dialogShown);
        window->catalogModified = true;
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::StandardButton(answer));
        prompt.answerDialog(importScript(QString(), -1));
        window->newFile();
        QCOMPARE(prompt.messages(), QStringList(catalogQuestion));
        // Cancel at the question leaves the queued dialog script unused, so one answer is pending;
        // after No the dialog takes it and none is. The modified flag stays in both cases, since
        // the dialog itself is cancelled and no import happens.
        QCOMPARE(prompt.pending(), dialogShown ? 0 : 1);
        QVERIFY(window->catalogModified);
    }

    // Open copies the chosen catalog into the working catalog and names it; a file that is
    // no catalog says so and leaves the catalog, but the project has been reset.
    void open_data()
    {
        QTest::addColumn<QString>("chosen"); // empty: the dialog is cancelled
        QTest::addColumn<bool>("standard");
        // FILE stands for the full path, which is known only once the row's folder exists; the
        // test puts it in before comparing.
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("catalog") << "a.csf" << true << QStringList();
        QTest::newRow("not a catalog")
            << "a.txt" << false
            << QStringList("Opened file 'FILE' is not a standard binary catalog file. Bad Format. ");
        QTest::newRow("negative record count")
            << "negative.csf" << false
            << QStringList("Opened file 'FILE' is not a standard binary catalog file. Bad Format. ");
        QTest::newRow("missing file") << "none.csf" << false
                                      << QStringList("cannot open input file FILE\nNo such file or directory");
        QTest::newRow("cancelled") << "" << false << QStringList();
    }

    void open()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, standard);
        QFETCH(QStringList, messages);
        QVERIFY(Fixture::writeCsf(file(QStringLiteral("a.csf")), sampleRecords(3)));
        QVERIFY(Fixture::writeBytes(file(QStringLiteral("a.txt")), textCatalog(3)));
        QByteArray negative = Fixture::readBytes(file(QStringLiteral("a.csf")));
        const qint32 negativeCount = -3;
        // The first four bytes of the file hold the record count, so this turns the 3 into -3 and
        // leaves the records intact. The row thus tests the refusal of the count alone.
        std::memcpy(negative.data(), &negativeCount, sizeof negativeCount);
        QVERIFY(Fixture::writeBytes(file(QStringLiteral("negative.csf")), negative));
        // One record against the three in a.csf: the content of the working catalog tells whether
        // it was replaced.
        QVERIFY(Fixture::writeCsf(window->openBinPath, sampleRecords(1)));
        window->setCurrentFile(file(QStringLiteral("before.csf")));
        window->catalogModified = true;
        window->setProjectActionsEnabled(true);
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("protocol"));
        markProject();
        window->openUserFileDirectory = QDir::homePath();
        const QString path = chosen.isEmpty() ? QString() : file(chosen);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No).answerFile(path);
        window->open();

        // The save question and the file dialog come in every row, the cancelled one included; a
        // failing row adds its one message, which makes three.
        QCOMPARE(prompt.shown.size(), 2 + messages.size());
        QCOMPARE(prompt.shown[0].text, catalogQuestion);
        QCOMPARE(prompt.shown[1].title, QStringLiteral("Open an existing catalog file"));
        QCOMPARE(prompt.shown[1].fileKind, Prompt::FileKind::OpenFile);
        QCOMPARE(prompt.shown[1].dir, QDir::homePath());
        QCOMPARE(prompt.shown[1].filter, QStringLiteral("Catalog files (*.csf);;All Files (*)"));
        // messages() holds only message texts, not file dialogs, so dropping the catalog question
        // leaves just what the opening itself reported.
        QCOMPARE(prompt.messages().mid(1), messages.replaceInStrings(QStringLiteral("FILE"), path));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Cancelling the file dialog ends the command before the project reset, so the marked
        // project and the modified flag must both have survived, although the question was
        // answered No.
        if (chosen.isEmpty()) {
            QVERIFY(!projectIsNew());
            QVERIFY(window->catalogModified);
            return;
        }
        // The project is reset before the catalog is opened.
        QVERIFY(projectIsNew());
        QVERIFY(!projectActionsEnabled());
        QVERIFY(window->bottomWindow->messageTab->toPlainText().isEmpty());
        QCOMPARE(fixture->statusTexts(), QStringList({QStringLiteral(" Tools "), QStringLiteral(" Ready "), QString()}));
        // By now the project is already reset, but name, modified flag, working catalog and start
        // folder still belong to the earlier catalog: those change only after the chosen file has
        // been accepted.
        if (!standard) {
            QCOMPARE(window->curFile, file(QStringLiteral("before.csf")));
            QVERIFY(window->catalogModified);
            QCOMPARE(Fixture::readCsfRecords(window->openBinPath), sampleRecords(1));
            QCOMPARE(window->openUserFileDirectory, QDir::homePath());
            return;
        }
        QCOMPARE(window->curFile, path);
        QVERIFY(!window->catalogModified);
        QCOMPARE(shownTitle(window), QStringLiteral("a.csf - Zemlar Panel"));
        // Compared byte for byte, header included, since opening a sound catalog copies it and
        // does not write it anew.
        QCOMPARE(Fixture::readBytes(window->openBinPath), Fixture::readBytes(path));
        QCOMPARE(storedRecentFiles().value(0), path);
        QCOMPARE(window->openUserFileDirectory, QDir::toNativeSeparators(fixture->folder()));
    }

    void openRecent()
    {
        const QString path = file(QStringLiteral("recent.csf"));
        QVERIFY(Fixture::writeCsf(path, sampleRecords(2)));
        // The list has the newest name first, so naming recent.csf and then other.csf puts
        // recent.csf at index 1. Triggering that entry moves it to the front, and the stored list
        // expected below has the two names swapped.
        window->setCurrentFile(path);
        window->setCurrentFile(file(QStringLiteral("other.csf")));
        window->setProjectActionsEnabled(true);
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("protocol"));
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("corrections"));
        window->bottomWindow->showMessages();
        window->openUserFileDirectory = QDir::homePath();
        markProject();
        ScriptedPrompt prompt;
        QCOMPARE(window->recentFileActs[1]->data().toString(), path);
        window->recentFileActs[1]->trigger();
        // Neither the catalog nor the project is marked modified, so the command has nothing to
        // ask.
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(window->curFile, path);
        QCOMPARE(Fixture::readBytes(window->openBinPath), Fixture::readBytes(path));
        QCOMPARE(storedRecentFiles(), QStringList({path, file(QStringLiteral("other.csf"))}));
        QVERIFY(projectIsNew());
        QVERIFY(!projectActionsEnabled());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        QVERIFY(window->bottomWindow->messageTab->toPlainText().isEmpty());
        QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());
        QCOMPARE(fixture->statusTexts(), QStringList({QStringLiteral(" Tools "), QStringLiteral(" Ready "), QString()}));
        // Unlike Open, which moves the start folder of its dialog to the opened file's folder, a
        // recent entry leaves that folder alone.
        QCOMPARE(window->openUserFileDirectory, QDir::homePath());
    }

    // A recent entry whose file is gone says so and changes nothing, the list included.
    void openRecentThatNoLongerExists()
    {
        // The file is never written; setCurrentFile puts the name into the recent list all the
        // same, which gives an entry without a file.
        const QString path = file(QStringLiteral("gone.csf"));
        window->setCurrentFile(path);
        window->setCurrentFile(file(QStringLiteral("current.csf")));
        window->catalogModified = true;
        markProject();
        ScriptedPrompt prompt;
        // The save question comes before the check that the file exists, so an answer is needed
        // even though nothing will be opened.
        prompt.answer(QMessageBox::No);
        window->recentFileActs[1]->trigger();
        QCOMPARE(prompt.messages(),
                 QStringList({catalogQuestion, QStringLiteral("File '%1' does not exist ").arg(path)}));
        QCOMPARE(prompt.shown[1].icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown[1].title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(window->curFile, file(QStringLiteral("current.csf")));
        QVERIFY(window->catalogModified);
        QVERIFY(!projectIsNew());
        QCOMPARE(storedRecentFiles(), QStringList({file(QStringLiteral("current.csf")), path}));
    }

    void commandLine()
    {
        const QString path = file(QStringLiteral("start.csf"));
        QVERIFY(Fixture::writeCsf(path, sampleRecords(2)));
        markProject();
        ScriptedPrompt prompt;
        // An empty name, as when the program starts without an argument, must return before the
        // project reset; the mark is still there to show it.
        window->openFromCommandLine(QString());
        QVERIFY(!projectIsNew());
        // With the flag set, Open would ask about saving. The command line asks nothing, as the
        // empty prompt shows, and replaces the catalog directly.
        window->catalogModified = true;
        window->openFromCommandLine(path);
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(window->curFile, path);
        QVERIFY(projectIsNew());
        QCOMPARE(Fixture::readBytes(window->openBinPath), Fixture::readBytes(path));

        // A name typed relative to the working directory is remembered absolutely.
        const QString startDir = QDir::currentPath();
        // The working directory belongs to the whole process, so it is put back right after the
        // call, before the checks, or a failing check would leave later tests in this folder.
        QVERIFY(QDir::setCurrent(QFileInfo(path).absolutePath()));
        window->openFromCommandLine(QStringLiteral("start.csf"));
        QVERIFY(QDir::setCurrent(startDir));
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(window->curFile, QFileInfo(path).absoluteFilePath());
        QCOMPARE(storedRecentFiles().value(0), QFileInfo(path).absoluteFilePath());
    }

    // A catalog file whose header counts other than the 20 records it holds: opening it
    // says so once, naming both numbers, and from then on the records held are the count
    // of the view, Info, a save and the 20-byte export, which its preview reads back.
    void headerCountDisagreeingWithTheRecords_data()
    {
        QTest::addColumn<int>("counted");
        QTest::newRow("fewer") << 12;
        QTest::newRow("none") << 0;
        QTest::newRow("more") << 30;
    }

    void headerCountDisagreeingWithTheRecords()
    {
        QFETCH(int, counted);
        const QString path = file(QStringLiteral("counted.csf"));
        Fixture::CsfOptions options;
        // Only the header's count is changed; the file still gets all 20 records. In the first row
        // the header says 12 and the expected message therefore reads "holds 20 records, not the
        // 12".
        options.count = counted;
        QVERIFY(Fixture::writeCsf(path, sampleRecords(20), options));
        const QByteArray source = Fixture::readBytes(path);
        ScriptedPrompt prompt;
        window->openFromCommandLine(path);
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("Catalog file '%1' holds 20 records, not the %2 its "
                                            "header counts; saving writes the right count.")
                                 .arg(path)
                                 .arg(counted)});
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Warning);
        QVERIFY(window->viewCatalog->catalogOpen);
        QCOMPARE(window->curFile, path);
        QVERIFY(!window->catalogModified);
        CatTable *table = window->viewCatalog->table;
        QCOMPARE(table->recordCount, 20);
        QCOMPARE(table->model->rowCount(), 20);
        // Rows count from 0 and record numbers from 1, so the last row, 19, holds record 20. The
        // row is beyond the header's count in the rows with 12 and 0.
        QCOMPARE(table->recordNumberAt(19), 20);
        QVERIFY(table->catalogInfo().contains(QStringLiteral("\nCatalog size: 20\n")));
        // Said once: reading the catalog again says nothing.
        QVERIFY(table->reload());
        QCOMPARE(prompt.messages().size(), 1);
        // Opening reports the wrong count but does not correct it in the user's file; only a save
        // writes the right one.
        QCOMPARE(Fixture::readBytes(path), source);

        // The save writes the records with their count.
        QByteArray counted20 = source;
        // The count is stored low byte first, and 20 is hexadecimal 14. The length 4 is passed
        // because the text holds zero bytes, at which a plain C string would end. All other bytes
        // of the saved file must equal the source.
        counted20.replace(0, 4, QByteArray("\x14\x00\x00\x00", 4));
        const QString saved = file(QStringLiteral("saved.csf"));
        prompt.answerFile(saved);
        QVERIFY(window->saveAs());
        QCOMPARE(Fixture::readBytes(saved), counted20);

        // The 20-byte export counts the blocks it wrote; its preview takes it.
        const QString exported = file(QStringLiteral("exported.dat"));
        QVERIFY(CatalogIO().exportShortBinary(exported));
        const QByteArray bytes = Fixture::readBytes(exported);
        // Twenty records give 21 blocks of 20 bytes, 420 bytes in all. The leading count is
        // hexadecimal 15, which is 21, so it is one more than the records, and the preview must
        // come back to 20.
        QCOMPARE(bytes.size(), 21 * 20);
        QCOMPARE(bytes.left(4).toHex(), QByteArray("15000000"));
        QString preview;
        QVERIFY(CatalogIO().previewShortBinaryCatalog(exported, preview));
        QVERIFY(preview.startsWith(QStringLiteral("\n  -------- Number of Records: 20  ")));
        QCOMPARE(prompt.messages().size(), 1);
    }

    // The working catalog cannot be read whole when the view attaches it: the read error is
    // shown, and the window holds no catalog, not one read in part that Sort or Save could
    // write back.
    void readErrorLeavesNoCatalog_data()
    {
        QTest::addColumn<bool>("import");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("failingRecord");   // from 1
        // Record 32769 is the first after 32768 records, so a large part of the catalog has been
        // read without error when the failure comes. The import row covers the other end, a
        // failure in the very first record.
        QTest::newRow("open, past the first block of reads") << false << 40000 << 32769;
        QTest::newRow("import") << true << 4 << 1;
    }

    void readErrorLeavesNoCatalog()
    {
        QFETCH(bool, import);
        QFETCH(int, records);
        QFETCH(int, failingRecord);
        const QString path = file(import ? QStringLiteral("catalog.dat") : QStringLiteral("a.csf"));
        QVector<CatalogRecord> unsorted = sampleRecords(records);
        // Only the open case uses these records; the import reads textCatalog() instead.
        std::reverse(unsorted.begin(), unsorted.end());
        QVERIFY(import ? Fixture::writeBytes(path, textCatalog(records))
                       : Fixture::writeCsf(path, unsorted));
        const QByteArray source = Fixture::readBytes(path);
        window->setCurrentFile(file(QStringLiteral("before.csf")));
        window->catalogModified = true;
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        {
            // Skips 32 bytes, then 32 for each record before the failing one, and lands 5 bytes
            // inside it: 37 for record 1 and 1048613 for record 32769. The object lives only as
            // long as the command, so the checks below can read files normally.
            FailingReads reads(32 + qint64(failingRecord - 1) * 32 + 5);
            if (import) {
                prompt.answerDialog(importScript(path, 1));
                window->newFile();
            } else {
                prompt.answerFile(path);
                window->open();
            }
        }
        // The error names the working catalog, not the chosen file: the copy or import had
        // succeeded, and it was the view's reading of the result that failed.
        QCOMPARE(prompt.messages(),
                 QStringList({catalogQuestion,
                              QStringLiteral("An reading error has occurred (rec %1) ")
                                      .arg(failingRecord)
                                  + window->openBinPath}));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!window->viewCatalog->catalogOpen);
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed  - Zemlar Panel"));
        // This differs from a file that open refuses, where before.csf stays current. Here the
        // working catalog has already been replaced, so the old name must not stay on it, and the
        // chosen file does not enter the recent list either.
        QVERIFY(window->curFile.isEmpty());
        QVERIFY(!window->catalogModified);
        QVERIFY(!storedRecentFiles().contains(path));
        QCOMPARE(fixture->statusTexts().value(0), QStringLiteral(" Start "));
        for (QAction *action : {window->saveAct, window->saveAsAct, window->sortAct,
                                window->closeAct, window->checkOrderAct})
            QVERIFY(!action->isEnabled());
        QCOMPARE(Fixture::readBytes(path), source);
    }

    // Closing the window asks its questions before anything goes; a Cancel or a save that
    // fails keeps the window, its work folder and the stored settings as they were.
    void closeWindow_data()
    {
        QTest::addColumn<bool>("catalogModified");
        QTest::addColumn<bool>("projectModified");
        // Answers stand in the order of the questions, the catalog's before the project's. A Yes
        // also opens the project's Save As, where an empty projectName means that the user
        // cancels.
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("projectName"); // chosen at the project's Save As
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closes");
        using Answers = QList<int>;
        QTest::newRow("nothing modified") << false << false << Answers() << "" << QStringList()
                                          << true;
        QTest::newRow("catalog: Cancel") << true << false << Answers{QMessageBox::Cancel} << ""
                                         << QStringList(catalogQuestion) << false;
        QTest::newRow("catalog: No") << true << false << Answers{QMessageBox::No} << ""
                                     << QStringList(catalogQuestion) << true;
        QTest::newRow("project: Cancel") << false << true << Answers{QMessageBox::Cancel} << ""
                                         << QStringList(projectQuestion) << false;
        QTest::newRow("project: No") << false << true << Answers{QMessageBox::No} << ""
                                     << QStringList(projectQuestion) << true;
        QTest::newRow("project: Yes, saved")
            << false << true << Answers{QMessageBox::Yes} << "p" << QStringList(projectQuestion)
            << true;
        QTest::newRow("project: Yes, no name")
            << false << true << Answers{QMessageBox::Yes} << "" << QStringList(projectQuestion)
            << false;
        // No folder named missing is created, so the project cannot be written there. The failed
        // save has to count like a Cancel and keep the window.
        QTest::newRow("project: Yes, the save fails")
            << false << true << Answers{QMessageBox::Yes} << "missing/p"
            << QStringList(projectQuestion) << false;
        QTest::newRow("catalog No, then project Cancel")
            << true << true << Answers{QMessageBox::No, QMessageBox::Cancel} << ""
            << QStringList({catalogQuestion, projectQuestion}) << false;
    }

    void closeWindow()
    {
        QFETCH(bool, catalogModified);
        QFETCH(bool, projectModified);
        QFETCH(QList<int>, answers);
        QFETCH(QString, projectName);
        QFETCH(QStringList, questions);
        QFETCH(bool, closes);
        // The window must be visible first, or the later check that it is hidden after closing
        // would prove nothing.
        window->show();
        QVERIFY(Fixture::writeCsf(window->openBinPath, sampleRecords(1)));
        // Copied now because a successful close clears the window's own path, and the test must
        // still be able to look for the folder.
        const QString workFolder = window->sessionDirPath;
        window->catalogModified = catalogModified;
        window->projectModified = projectModified;
        ScriptedPrompt prompt;
        for (int answer : answers) {
            prompt.answer(QMessageBox::StandardButton(answer));
            // Each Yes is followed at once by the answer to its file dialog, since the prompts
            // have to be queued in the order in which they appear.
            if (answer == QMessageBox::Yes)
                prompt.answerFile(projectName.isEmpty() ? QString() : file(projectName));
        }
        QCOMPARE(window->close(), closes);
        QCOMPARE(prompt.pending(), 0);
        QStringList shownQuestions = prompt.messages();
        if (projectName.startsWith(QStringLiteral("missing")))
            shownQuestions.removeLast(); // the failed save's own warning
        QCOMPARE(shownQuestions, questions);
        QCOMPARE(QFileInfo::exists(workFolder), !closes);
        // The stores start empty in each row, so finding the settings there means that this close
        // wrote them.
        QCOMPARE(settingsWritten(), closes);
        QCOMPARE(window->isVisible(), !closes);
        if (closes) {
            // A completed close forgets the work folder and stops the timer; a refused one must
            // leave both in use, because the window goes on working.
            QVERIFY(window->sessionDirPath.isNull());
            QCOMPARE(window->timerId, 0);
        } else {
            QCOMPARE(window->sessionDirPath, workFolder);
            QVERIFY(window->timerId > 0);
        }
        // The user chose just p, so finding a valid project in p.pro also shows that the save
        // completed the name.
        if (projectName == QStringLiteral("p"))
            QVERIFY(ProjectParameters(file(QStringLiteral("p.pro"))).valid);
    }

    // Close with no catalog open asks only about the project, then empties the project
    // panel and disables the project actions.
    void closeWithNothingOpen_data()
    {
        QTest::addColumn<bool>("projectModified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        // Answer 0 means that no question is expected and none is queued.
        QTest::newRow("project not modified") << false << 0 << true;
        QTest::newRow("project: No") << true << int(QMessageBox::No) << true;
        QTest::newRow("project: Cancel") << true << int(QMessageBox::Cancel) << false;
    }

    void closeWithNothingOpen()
    {
        QFETCH(bool, projectModified);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        showProject(window, QStringLiteral("unnamed"));
        window->setCurrentProjectFile(file(QStringLiteral("p.pro")));
        window->projectModified = projectModified;
        window->setProjectActionsEnabled(true);
        // Set although no catalog is open: the flag alone must not bring up the catalog question,
        // so the project question is the only one allowed.
        window->catalogModified = true;
        ScriptedPrompt prompt;
        if (answer)
            prompt.answer(QMessageBox::StandardButton(answer));
        // The call returns true even after Cancel, so the result doesn't tell the cases apart; the
        // panel and the actions checked below do.
        QVERIFY(window->closeFile());
        QCOMPARE(prompt.messages(), projectModified ? QStringList(projectQuestion) : QStringList());
        QCOMPARE(fixture->projectPanelText(), closed ? QStringLiteral("No Project") : QStringLiteral("p.pro"));
        QCOMPARE(projectActionsEnabled(), !closed);
        // Without an open catalog nothing else is touched.
        QVERIFY(window->catalogModified);
        // The project's file name stays even where the panel has been emptied.
        QCOMPARE(window->curProjectFile, file(QStringLiteral("p.pro")));
    }
};

TREMLIST_TEST(TestCatalogCommands)
#include "tst_catalogcommands.moc"
