#include "bottomwindow.h"
#include "catalogviewmessages.h"
#include "cattable.h"
#include "commandfixture.h"
#include "comtable.h"
#include "correctiontab.h"
#include "filesizelimit.h"
#include "messagetab.h"
#include "propertymodel.h"
#include "showntitle.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>

using namespace CommandFixture;

// Save, Save As, Save All, Close and the window's close on an open catalog.
class TestCatalogSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;
    QString opened; // the catalog file opened by init()

    QString file(const QString &name) const { return fixture->file(name); }
    bool catalogOpen() const { return window->viewCatalog && window->viewCatalog->catalogOpen; }

    // A catalog edited since it was opened: the working catalog differs from its file.
    void editCatalog()
    {
        QVERIFY(Fixture::writeCsf(window->openBinPath, sampleRecords(5)));
        window->catalogModified = true;
    }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
        opened = file(QStringLiteral("opened.csf"));
        QVERIFY(Fixture::writeCsf(opened, sampleRecords(3)));
        window->openFromCommandLine(opened);
        QVERIFY(catalogOpen());
        window->saveUserFileDirectory = QDir::homePath();
    }

    void cleanup() { fixture.reset(); }

    void openedCatalog()
    {
        QCOMPARE(window->curFile, opened);
        QVERIFY(Window::allEnabled(*window, window->catalogActions));
        QCOMPARE(window->viewCatalog->table->recordCount, 3);
    }

    void saveWritesTheNamedFile()
    {
        editCatalog();
        ScriptedPrompt prompt;
        QVERIFY(window->save());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(Fixture::readCsfRecords(opened), sampleRecords(5));
        QVERIFY(!window->catalogModified);
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("File saved"));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void saveWithoutCatalog()
    {
        window->closeFile();
        QVERIFY(!catalogOpen());
        window->statusBar()->clearMessage();
        ScriptedPrompt prompt;
        window->setCurrentFile(opened);
        QVERIFY(!window->save());
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(window->statusBar()->currentMessage().isEmpty());
    }

    // Save As appends ".csf" where the name lacks it, and asks before it overwrites only a
    // name it made itself (the file dialog asked about the name as chosen).
    void saveAs_data() { saveAsRows(QStringLiteral("abc"), catalogFileExtension()); }

    void saveAs()
    {
        editCatalog();
        ScriptedPrompt prompt;
        const SaveAsRow row(fixture->folder(), prompt);
        const QString written = row.written;
        QCOMPARE(window->saveAs(), !written.isEmpty());
        row.verifyShown(prompt, QStringLiteral("Save the catalog under a new name"),
                        QDir::homePath(), QStringLiteral("Catalog files (*.csf);;All Files (*)"));
        if (written.isEmpty()) {
            // Nothing written, nothing remembered, the catalog still modified.
            QCOMPARE(window->curFile, opened);
            QVERIFY(window->catalogModified);
            QCOMPARE(window->saveUserFileDirectory, QDir::homePath());
            QVERIFY(row.existingKept());
            return;
        }
        QCOMPARE(Fixture::readCsfRecords(file(written)), sampleRecords(5));
        QCOMPARE(window->curFile, file(written));
        QCOMPARE(shownTitle(window), written + QStringLiteral(" - Zemlar Panel"));
        QVERIFY(!window->catalogModified);
        QCOMPARE(storedRecentFiles().value(0), file(written));
        QCOMPARE(window->saveUserFileDirectory, QDir::toNativeSeparators(fixture->folder()));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("File saved"));
    }

    // A Save As that runs out of disk leaves the file it would replace as it was, says
    // so, and reports failure; the catalog keeps its name and stays modified.
    void saveAsOnAFullDisk()
    {
#ifdef Q_OS_UNIX
        const QString target = file(QStringLiteral("full.csf"));
        QVERIFY(Fixture::writeBytes(target, "old"));
        editCatalog();
        ScriptedPrompt prompt;
        prompt.answerFile(target);
        bool saved = true;
        {
            FileSizeLimit full(100);
            saved = window->saveAs();
        }
        QVERIFY(!saved);
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.shown[1].icon, QMessageBox::Critical);
        // The system's reason follows on a line of its own.
        QCOMPARE(prompt.shown[1].text,
                 QStringLiteral("An writing error has occurred ") + target
                     + QStringLiteral("\nFile too large"));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saving canceled"));
        QCOMPARE(Fixture::readBytes(target), QByteArray("old"));
        QCOMPARE(QDir(fixture->folder()).entryList({QStringLiteral("full*")}, QDir::Files),
                 QStringList(QStringLiteral("full.csf")));
        QCOMPARE(window->curFile, opened);
        QVERIFY(window->catalogModified);
        QVERIFY(!QGuiApplication::overrideCursor());
#else
        QSKIP("needs a file size limit");
#endif
    }

    // A file without write bits is not replaced: Save As says it cannot open it and that
    // saving was cancelled, never "File saved".
    void saveAsOntoAReadOnlyFile()
    {
        const QString target = file(QStringLiteral("read-only.csf"));
        QVERIFY(Fixture::writeBytes(target, "old"));
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        editCatalog();
        ScriptedPrompt prompt;
        prompt.answerFile(target);
        QVERIFY(!window->saveAs());
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.shown[1].icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown[1].text,
                 QStringLiteral("cannot open output file ") + target
                     + QStringLiteral("\nPermission denied"));
        QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Saving canceled"));
        QCOMPARE(Fixture::readBytes(target), QByteArray("old"));
        QCOMPARE(window->curFile, opened);
        QVERIFY(window->catalogModified);
    }

    // Close asks about the project, then the catalog (and protocol), each Cancel ending
    // the command with nothing closed.
    void close_data()
    {
        QTest::addColumn<bool>("projectModified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("savedRecords"); // records in the catalog file afterwards
        using Answers = QList<int>;
        QTest::newRow("catalog: Yes") << false << Answers{QMessageBox::Yes}
                                      << QStringList(catalogQuestion) << true << 5;
        QTest::newRow("catalog: No") << false << Answers{QMessageBox::No}
                                     << QStringList(catalogQuestion) << true << 3;
        QTest::newRow("catalog: Cancel") << false << Answers{QMessageBox::Cancel}
                                         << QStringList(catalogQuestion) << false << 3;
        QTest::newRow("project: Cancel") << true << Answers{QMessageBox::Cancel}
                                         << QStringList(projectQuestion) << false << 3;
        QTest::newRow("project: No, catalog: Yes")
            << true << Answers{QMessageBox::No, QMessageBox::Yes}
            << QStringList({projectQuestion, catalogQuestion}) << true << 5;
    }

    void close()
    {
        QFETCH(bool, projectModified);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        QFETCH(int, savedRecords);
        editCatalog();
        window->projectModified = projectModified;
        window->setCurrentProjectFile(QString());
        window->projectModified = projectModified;
        window->setCurrentProtocol(file(QStringLiteral("p.protocol")));
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("protocol"));
        window->setProjectActionsEnabled(true);
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer(QMessageBox::StandardButton(answer));
        QVERIFY(window->closeFile());
        QCOMPARE(prompt.messages(), questions);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(Fixture::readCsfRecords(opened).size(), savedRecords);
        QCOMPARE(catalogOpen(), !closed);
        if (!closed) {
            QCOMPARE(window->curFile, opened);
            QVERIFY(window->catalogModified);
            QVERIFY(Window::allEnabled(*window, window->catalogActions));
            return;
        }
        QVERIFY(window->curFile.isEmpty());
        QVERIFY(!window->catalogModified);
        QVERIFY(!window->projectModified);
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed  - Zemlar Panel"));
        QCOMPARE(window->protocolLabel->text(), QStringLiteral("Protocol: unnamed"));
        QCOMPARE(fixture->statusTexts(),
                 QStringList({" Start ", " Action: ",
                              " Open catalog or project; Create new project; Import catalog"}));
        QVERIFY(window->bottomWindow->messageTab->toPlainText().isEmpty());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        for (QAction *action : window->catalogActions)
            QVERIFY(!action->isEnabled());
        for (QAction *action : window->projectActions)
            QVERIFY(!action->isEnabled());
        QCOMPARE(fixture->projectPanelText(), QStringLiteral("No Project"));
    }

    // Closing the window asks about the catalog; a save that does not happen keeps the
    // window open.
    void closeWindow_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("chosen"); // the Save As name of an unnamed catalog
        QTest::addColumn<bool>("closes");
        using Answers = QList<int>;
        QTest::newRow("named: Yes") << true << Answers{QMessageBox::Yes} << "" << true;
        QTest::newRow("unnamed: Yes, a name") << false << Answers{QMessageBox::Yes} << "new"
                                              << true;
        QTest::newRow("unnamed: Yes, no name") << false << Answers{QMessageBox::Yes} << ""
                                               << false;
        QTest::newRow("unnamed: Yes, overwrite declined")
            << false << Answers{QMessageBox::Yes, QMessageBox::No} << "opened" << false;
        QTest::newRow("No") << true << Answers{QMessageBox::No} << "" << true;
        QTest::newRow("Cancel") << true << Answers{QMessageBox::Cancel} << "" << false;
    }

    void closeWindow()
    {
        QFETCH(bool, named);
        QFETCH(QList<int>, answers);
        QFETCH(QString, chosen);
        QFETCH(bool, closes);
        window->show();
        editCatalog();
        if (!named) {
            window->setCurrentFile(QString());
            window->catalogModified = true;
        }
        const QString workFolder = window->sessionDirPath;
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::StandardButton(answers[0]));
        if (!named && answers[0] == QMessageBox::Yes)
            prompt.answerFile(chosen.isEmpty() ? QString() : file(chosen));
        for (int answer : answers.mid(1))
            prompt.answer(QMessageBox::StandardButton(answer));
        QCOMPARE(window->close(), closes);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages().value(0), catalogQuestion);
        QCOMPARE(QFileInfo::exists(workFolder), !closes);
        QCOMPARE(settingsWritten(), closes);
        QCOMPARE(window->viewCatalog == nullptr, closes);
        if (answers[0] == QMessageBox::Yes && closes) {
            const QString saved = named ? opened : file(chosen + QStringLiteral(".csf"));
            QCOMPARE(Fixture::readCsfRecords(saved), sampleRecords(5));
        }
        if (!closes) {
            QVERIFY(catalogOpen());
            QVERIFY(window->catalogModified);
            QCOMPARE(Fixture::readCsfRecords(opened), sampleRecords(3));
        }
    }

    // Save All asks each modified part in turn and stops at the first Cancel; the status
    // line then names the files it wrote, or says that none was written or needed writing.
    void saveAll_data()
    {
        QTest::addColumn<bool>("modified"); // the catalog and the project
        QTest::addColumn<bool>("protocol"); // a named protocol, modified
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("savedRecords");
        QTest::addColumn<QString>("message");
        using Answers = QList<int>;
        QTest::newRow("Yes, No") << true << false << Answers{QMessageBox::Yes, QMessageBox::No}
                                 << QStringList({catalogQuestion, projectQuestion}) << 5
                                 << "Saved: opened.csf";
        QTest::newRow("Yes, Yes, No")
            << true << true << Answers{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No}
            << QStringList({catalogQuestion, protocolQuestion, projectQuestion}) << 5
            << "Saved: opened.csf, report.protocol";
        QTest::newRow("No, Yes, No")
            << true << true << Answers{QMessageBox::No, QMessageBox::Yes, QMessageBox::No}
            << QStringList({catalogQuestion, protocolQuestion, projectQuestion}) << 3
            << "Saved: report.protocol";
        QTest::newRow("No to all") << true << false << Answers{QMessageBox::No, QMessageBox::No}
                                   << QStringList({catalogQuestion, projectQuestion}) << 3
                                   << "Nothing was saved";
        QTest::newRow("Cancel at the catalog") << true << false << Answers{QMessageBox::Cancel}
                                               << QStringList(catalogQuestion) << 3
                                               << "Nothing was saved";
        QTest::newRow("nothing modified") << false << false << Answers() << QStringList() << 3
                                          << "Nothing needed saving";
    }

    void saveAll()
    {
        QFETCH(bool, modified);
        QFETCH(bool, protocol);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, questions);
        QFETCH(int, savedRecords);
        QFETCH(QString, message);
        if (modified) {
            editCatalog();
            window->projectModified = true;
        }
        if (protocol) {
            window->setCurrentProtocol(file(QStringLiteral("report.protocol")));
            window->protocolModified = true;
        }
        window->statusBar()->showMessage(QStringLiteral("before"));
        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer(QMessageBox::StandardButton(answer));
        QVERIFY(window->saveAll());
        QCOMPARE(prompt.messages(), questions);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(Fixture::readCsfRecords(opened).size(), savedRecords);
        QCOMPARE(window->statusBar()->currentMessage(), message);
        QVERIFY(catalogOpen());
    }

    // The title marks unsaved changes of the catalog the Qt way, whoever makes them: an
    // edit of the view segment, the segment saved into the catalog; saving the file clears
    // the mark, and so does naming another catalog.
    void titleMarksUnsavedChanges()
    {
        const QString clean = QStringLiteral("opened.csf - Zemlar Panel");
        const QString marked = QStringLiteral("opened.csf* - Zemlar Panel");
        QCOMPARE(shownTitle(window), clean);
        window->del(); // row 0 is selected after the open
        QVERIFY(window->segmentModified);
        QCOMPARE(shownTitle(window), marked);
        ScriptedPrompt prompt;
        QVERIFY(window->viewCatalog->table->saveSegment());
        QVERIFY(!window->segmentModified && window->catalogModified);
        QCOMPARE(shownTitle(window), marked);
        QVERIFY(window->save());
        QCOMPARE(shownTitle(window), clean);
        window->catalogModified = true;
        window->setCurrentFile(QString());
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed  - Zemlar Panel"));
        window->catalogModified = true;
        QCOMPARE(shownTitle(window), QStringLiteral("unnamed * - Zemlar Panel"));
        QCOMPARE(prompt.unanswered(), 0);
    }

    // An import checks every record: a record out of range leaves the catalog actions off
    // and is listed in the Errors tab. The same catalog opened from its file is only checked
    // for time order, and the actions come on.
    void importChecksTheRecords()
    {
        const QString path = file(QStringLiteral("catalog.txt"));
        QByteArray text = textCatalog(3);
        text.replace("2001 02 02 12 30 05 12.50", "2001 02 02 12 30 05 95.50");
        QVERIFY(Fixture::writeBytes(path, text));
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("corrections"));
        ScriptedPrompt prompt;
        prompt.answerDialog(importScript(path, 1));
        window->newFile();
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY(catalogOpen());
        QCOMPARE(window->viewCatalog->table->recordCount, 3);
        for (QAction *action : window->catalogActions)
            QVERIFY(!action->isEnabled());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        QCOMPARE(window->bottomWindow->comTable->rows, 2);
        QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());

        const QString saved = file(QStringLiteral("checked.csf"));
        QVERIFY(Fixture::writeBytes(saved, Fixture::readBytes(window->openBinPath)));
        window->openFromCommandLine(saved);
        QCOMPARE(window->curFile, saved);
        QVERIFY(Window::allEnabled(*window, window->catalogActions));
    }

    // An imported catalog is unnamed and not modified: closing right after the import asks
    // nothing about it.
    void closeRightAfterAnImport()
    {
        const QString path = file(QStringLiteral("catalog.txt"));
        QVERIFY(Fixture::writeBytes(path, textCatalog(4)));
        ScriptedPrompt prompt;
        prompt.answerDialog(importScript(path, 1));
        window->newFile();
        QVERIFY(catalogOpen());
        QCOMPARE(window->viewCatalog->table->recordCount, 4);
        QVERIFY(window->curFile.isEmpty());
        window->closeFile();
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY(!catalogOpen());
    }

    // Import, Open and the recent files replace the catalog in the view: unsaved edits of
    // the view segment are asked about first, as Close asks. Yes saves them into the
    // working catalog (the catalog and protocol questions follow), No drops them, Cancel
    // keeps them and ends the command before its dialog.
    void replacingTheCatalogAsksAboutTheSegment_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer");
        for (const char *command : {"import", "open", "recent"}) {
            for (int answer : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
                const QByteArray tag = QByteArray(command) + ": "
                    + (answer == QMessageBox::Yes ? "Yes" : answer == QMessageBox::No ? "No" : "Cancel");
                QTest::newRow(tag.constData()) << QString::fromLatin1(command) << answer;
            }
        }
    }

    void replacingTheCatalogAsksAboutTheSegment()
    {
        QFETCH(QString, command);
        QFETCH(int, answer);
        const QString text = file(QStringLiteral("next.txt"));
        const QString binary = file(QStringLiteral("next.csf"));
        QVERIFY(Fixture::writeBytes(text, textCatalog(5)));
        QVERIFY(Fixture::writeCsf(binary, sampleRecords(5)));
        window->setCurrentFile(binary);
        window->setCurrentFile(opened);
        // The user removes the first record of the segment.
        CatTable *table = window->viewCatalog->table;
        table->selection->select(QItemSelection(table->model->index(0, 0),
                                                table->model->index(0, table->columnCount - 1)),
                                 QItemSelectionModel::ClearAndSelect);
        window->del();
        QVERIFY(window->segmentModified);

        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::StandardButton(answer));
        if (answer == QMessageBox::Yes)
            prompt.answer(QMessageBox::Yes).answer(QMessageBox::No);
        if (answer != QMessageBox::Cancel) {
            if (command == QLatin1String("import"))
                prompt.answerDialog(importScript(text, 1));
            else if (command == QLatin1String("open"))
                prompt.answerFile(binary);
        }
        if (command == QLatin1String("import"))
            window->importAct->trigger();
        else if (command == QLatin1String("open"))
            window->openAct->trigger();
        else
            window->recentFileActs[1]->trigger();

        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QStringList questions(CatalogViewMessage::saveSegmentQuestion());
        // The saved segment has modified the catalog and logged its corrections.
        if (answer == QMessageBox::Yes)
            questions << catalogQuestion << protocolQuestion;
        QCOMPARE(prompt.messages(), questions);
        QCOMPARE(Fixture::readCsfRecords(opened).size(), answer == QMessageBox::Yes ? 2 : 3);
        if (answer == QMessageBox::Cancel) {
            QVERIFY(window->segmentModified);
            QCOMPARE(window->curFile, opened);
            QCOMPARE(table->model->rowCount(), 2);
            QCOMPARE(Fixture::readCsfRecords(window->openBinPath).size(), 3);
            return;
        }
        QVERIFY(!window->segmentModified);
        QCOMPARE(table->recordCount, 5);
    }
};

TREMLIST_TEST(TestCatalogSave)
#include "tst_catalogsave.moc"
