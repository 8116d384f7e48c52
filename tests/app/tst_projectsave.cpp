/*
 * Drives a main window through the commands that name, save and reset a project, with queued
 * answers standing in for the user. A fresh window, settings and temporary folder are built around
 * every test, so the recent files, the flags and the folder's content start from a known state.
 * Most tests set the modified flag, queue the answers, call one window method and then compare the
 * return value, the prompts shown, the held name and the files on disk. The queue has to be filled
 * before the call, because the prompts come up while the call is still running.
 */
#include "bottomwindow.h"
#include "commandfixture.h"
#include "correctiontab.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "formattitles.h"
#include "lockedsave.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "projectparameters.h"
#include "propertystringvalue.h"
#include "scriptedprompt.h"
#include "freshsettings.h"
#include "testregistry.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace CommandFixture;

// The project-side helpers that the catalog commands call: the current project name, the
// project save question, Save project and Save project As, and the reset of the project.
class TestProjectSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<FreshSettings> settings;
    // Recreated for every test, so a listing of it can be compared as a whole with the files that
    // the save should leave.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<MainWindow> window;

    QString file(const QString &name) const { return folder->filePath(name); }

    // Reads the line shown in the panel, not curProjectFile. The two can differ: after an empty
    // name is set, curProjectFile is empty while the panel still shows "a.pro".
    QString projectTitle() const { return projectLine(window.get()); }

private slots:
    // Runs once, before the first init(), so the titles are set before any window of this class is
    // built.
    void initTestCase() { setFormatTitles({QStringLiteral("dat - binary")}); }

    // The settings come before the window that is built under them, and the folder before its path
    // is handed to the window.
    void init()
    {
        settings = std::make_unique<FreshSettings>();
        folder = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>();
        // The Save As dialog is expected to start here; saveQuestion() compares the dialog's
        // folder with this path.
        window->saveUserProjectDirectory = folder->path();
        // The project names shown here are those of a project on show in the panel.
        showProject(window.get(), QStringLiteral("unnamed"));
    }

    // The reverse order of init(): the window goes first, while its folder and settings still
    // exist.
    void cleanup()
    {
        window.reset();
        folder.reset();
        settings.reset();
    }

    void currentProjectFile()
    {
        window->projectModified = true;
        window->setCurrentProjectFile(file(QStringLiteral("a.pro")));
        QCOMPARE(window->curProjectFile, file(QStringLiteral("a.pro")));
        QVERIFY(!window->projectModified);
        QCOMPARE(projectTitle(), QStringLiteral("a.pro"));
        QCOMPARE(window->recentProjectFileActs[0]->data().toString(), file(QStringLiteral("a.pro")));

        // The first call cleared the flag. Without setting it again, the check after the second
        // call would pass even if that call left the flag alone.
        window->projectModified = true;
        window->setCurrentProjectFile(QString());
        QVERIFY(window->curProjectFile.isEmpty());
        QVERIFY(!window->projectModified);
        QCOMPARE(projectTitle(), QStringLiteral("a.pro"));
        QCOMPARE(window->recentProjectFileActs[0]->data().toString(), file(QStringLiteral("a.pro")));
        // The empty name makes no entry of its own: slot 0 still holds "a.pro" and slot 1 stays
        // hidden.
        QVERIFY(!window->recentProjectFileActs[1]->isVisible());
    }

    // Yes saves (asking for a name when the project has none), No goes on, Cancel stops.
    void saveQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("chosenName"); // empty: the file dialog is cancelled
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("written");
        QTest::newRow("Yes, a name") << int(QMessageBox::Yes) << "p" << true << "p.pro";
        QTest::newRow("Yes, no name") << int(QMessageBox::Yes) << "" << false << "";
        // No returns true, so the caller goes on, yet nothing is written and the project still
        // counts as modified. The result and the flag are therefore separate expectations.
        QTest::newRow("No") << int(QMessageBox::No) << "" << true << "";
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << "" << false << "";
    }

    void saveQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, chosenName);
        QFETCH(bool, result);
        QFETCH(QString, written);
        ScriptedPrompt prompt;
        // The project is not modified yet, so the method must return true without a prompt.
        QVERIFY(window->maybeSaveProject());
        QVERIFY(prompt.shown.isEmpty());

        window->projectModified = true;
        prompt.answer(QMessageBox::StandardButton(answer));
        // The empty name is passed on as an empty string and not through file(), which would turn
        // it into the path of the folder itself.
        if (answer == QMessageBox::Yes)
            prompt.answerFile(chosenName.isEmpty() ? QString() : file(chosenName));
        QCOMPARE(window->maybeSaveProject(), result);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.pending(), 0);
        verifySaveQuestion(prompt.shown[0], projectQuestion);
        if (answer == QMessageBox::Yes) {
            QCOMPARE(prompt.shown[1].title, QStringLiteral("Save the Project file under a new name"));
            QCOMPARE(prompt.shown[1].fileKind, Prompt::FileKind::SaveFile);
            QCOMPARE(prompt.shown[1].dir, folder->path());
            QCOMPARE(prompt.shown[1].filter, QStringLiteral("Project files (*.pro);;All Files (*)"));
        }
        // The whole listing is compared: for the name "p" it must be exactly "p.pro", so a second
        // file left beside it fails the test.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 written.isEmpty() ? QStringList() : QStringList(written));
        // The flag is cleared only by a save that wrote something; No, Cancel and a cancelled file
        // dialog leave it set.
        QCOMPARE(window->projectModified, written.isEmpty());
        if (!written.isEmpty()) {
            QCOMPARE(window->curProjectFile, file(written));
            QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Project file saved"));
            // Reads the file back through the parameters class, so a file that exists but cannot
            // be loaded as a project fails.
            QVERIFY(ProjectParameters(file(written)).valid);
        }
    }

    // Save As appends ".pro" where the name lacks it and only then asks before it
    // overwrites; the folder of the name is remembered.
    void saveAs_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("existing");
        // 0 means that no overwrite question is expected; the test then queues no answer and
        // requires the file dialog to be the only prompt.
        QTest::addColumn<int>("overwrite"); // the answer, when the question comes
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("name");
        QTest::newRow("extension appended") << "p" << false << 0 << true << "p.pro";
        QTest::newRow("lower case kept") << "p.pro" << false << 0 << true << "p.pro";
        QTest::newRow("upper case kept") << "p.PRO" << false << 0 << true << "p.PRO";
        QTest::newRow("appended name exists, Yes")
            << "p" << true << int(QMessageBox::Yes) << true << "p.pro";
        QTest::newRow("appended name exists, No")
            << "p" << true << int(QMessageBox::No) << false << "";
        QTest::newRow("chosen name exists: the file dialog asked") << "p.pro" << true << 0 << true
                                                                   << "p.pro";
    }

    void saveAs()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, existing);
        QFETCH(int, overwrite);
        QFETCH(bool, result);
        QFETCH(QString, name);
        // In the rows with an existing file this is the name after the extension is appended: "p"
        // and "p.pro" both lead to it.
        const QString target = file(QStringLiteral("p.pro"));
        if (existing)
            QVERIFY(Fixture::writeBytes(target, "old"));
        // A folder other than the test's own, so that the checks below can tell a remembered
        // folder from an untouched one.
        window->saveUserProjectDirectory = QDir::homePath();
        window->projectModified = true;
        ScriptedPrompt prompt;
        prompt.answerFile(file(chosen));
        if (overwrite)
            prompt.answer(QMessageBox::StandardButton(overwrite));
        QCOMPARE(window->saveAsProfile(), result);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        if (overwrite) {
            QCOMPARE(prompt.shown.size(), 2);
            // The question must name "p.pro", the file that would be replaced, although the user
            // chose "p".
            verifyOverwriteQuestion(prompt.shown[1], target);
        } else {
            QCOMPARE(prompt.shown.size(), 1);
        }
        if (name.isEmpty()) {
            // Declined: nothing written, nothing remembered, still modified.
            QCOMPARE(Fixture::readBytes(target), QByteArray("old"));
            QVERIFY(window->curProjectFile.isEmpty());
            QVERIFY(window->projectModified);
            QCOMPARE(window->saveUserProjectDirectory, QDir::homePath());
            return;
        }
        QVERIFY(ProjectParameters(file(name)).valid);
        QCOMPARE(window->curProjectFile, file(name));
        QVERIFY(!window->projectModified);
        QCOMPARE(window->saveUserProjectDirectory, QDir::toNativeSeparators(folder->path()));
        QCOMPARE(projectTitle(), name);
    }

    // A save that fails (a full disk) says so, returns failure and leaves name, flag and
    // the old file as they were.
    void failedSave()
    {
#ifdef Q_OS_UNIX
        const QString name = file(QStringLiteral("kept.pro"));
        QVERIFY(Fixture::writeBytes(name, "old"));
        // With a name set, saveProfile() opens no file dialog, so the one prompt counted below is
        // the error message. The call clears the flag, which is why the flag is set after it.
        window->setCurrentProjectFile(name);
        window->projectModified = true;
        ScriptedPrompt prompt;
        // Starts as true, so only the value returned by the save can satisfy the check below.
        bool saved = true;
        {
            // The block keeps the limit to the save alone; the checks after it run without it.
            FileSizeLimit full(64);
            saved = window->saveProfile();
        }
        QVERIFY(!saved);
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Project Parameters"));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Saving Project file canceled"));
        QCOMPARE(window->curProjectFile, name);
        QVERIFY(window->projectModified);
        QCOMPARE(Fixture::readBytes(name), QByteArray("old"));
        // The old file must be the only one listed, so a partly written file left under another
        // name fails too.
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList("kept.pro"));
#else
        QSKIP("needs a file size limit");
#endif
    }

#ifdef Q_OS_UNIX
    // A folder that takes no temporary file refuses the save before the file is touched;
    // the message names Save project As as the way out. Root may create files anywhere, so
    // the child that saves takes another user's identity then.
    void lockedFolderNamesSaveProjectAs()
    {
        const LockedSave save(folder->path(), QStringLiteral("kept.pro"), "old");
        const QString expected = QStringLiteral("Cannot open file %1 for writing: ").arg(save.path)
            + save.reason(QStringLiteral("Use Save project As to save it in another folder."));
        QCOMPARE(save.run([&](ScriptedPrompt &) { return window->saveProjectFile(save.path); },
                          {expected}),
                 0);
        QCOMPARE(save.bytes(), QByteArray("old"));
    }
#endif

    void failedSaveIntoAMissingFolder()
    {
        window->projectModified = true;
        ScriptedPrompt prompt;
        // The folder "missing" is never created, so the name is accepted in the dialog and the
        // write fails afterwards. The prompts are then three: the save question, the file dialog
        // and the error message.
        prompt.answer(QMessageBox::Yes).answerFile(file(QStringLiteral("missing/p")));
        // A failed save counts like Cancel: the false result keeps the calling command from going
        // on and losing the changes.
        QVERIFY(!window->maybeSaveProject());
        QCOMPARE(prompt.shown.size(), 3);
        QCOMPARE(prompt.shown[2].title, QStringLiteral("Project Parameters"));
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Saving Project file canceled"));
        QVERIFY(window->curProjectFile.isEmpty());
        QVERIFY(window->projectModified);
    }

    // Everything is first given a value that differs from the reset state, so the checks cannot
    // pass on the defaults of a new window.
    void resetProject()
    {
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("*** Task: x ***"));
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("record 1"));
        window->bottomWindow->showMessages();
        window->setProjectActionsEnabled(true);
        window->setCurrentProjectFile(file(QStringLiteral("a.pro")));
        // Set after the name, because setCurrentProjectFile() clears the flag.
        window->projectModified = true;
        window->projectParameters->projectCatalog->setValue(QStringLiteral("/x.csf"));

        window->resetProject();
        // The parameters are fetched from the window again after the reset; a pointer kept from
        // before it might refer to an object that was replaced.
        QVERIFY(window->projectParameters);
        QVERIFY(window->projectParameters->projectCatalog->value.isEmpty());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        QVERIFY(window->bottomWindow->messageTab->toPlainText().isEmpty());
        QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());
        for (QAction *action : window->projectActions)
            QVERIFY(!action->isEnabled());
        QCOMPARE(window->modeLabel->text(), QStringLiteral(" Tools "));
        QCOMPARE(window->stateLabel->text(), QStringLiteral(" Ready "));
        QVERIFY(window->operationLabel->text().isEmpty());
        // Name, flag and panel stay: the commands that reset the project see to them.
        QCOMPARE(window->curProjectFile, file(QStringLiteral("a.pro")));
        QVERIFY(window->projectModified);
        QCOMPARE(projectTitle(), QStringLiteral("a.pro"));
    }
};

// The moc file included below must follow the class, since a class with Q_OBJECT defined in a
// source file needs its generated code compiled in the same unit.
TREMLIST_TEST(TestProjectSave)
#include "tst_projectsave.moc"
