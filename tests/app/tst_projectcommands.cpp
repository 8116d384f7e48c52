/*
 * Drives the commands that open, repair and reload project files through a real main window, with
 * the user's part played by a script of prepared answers. A test writes catalogs and projects into
 * the fixture's folder, queues its answers in the order the prompts will come, triggers the
 * command and then checks that no answer is left over and no prompt went without one. Loads that
 * go through are compared with one description of a freshly loaded project; loads that end early
 * are compared with a snapshot of the window taken just before the command. The window is built
 * anew for each test function and data row, so nothing carries over between them.
 */
#include "bottomwindow.h"
#include "catalogviewmessages.h"
#include "cattable.h"
#include "projectcommandfixture.h"
#include "comtable.h"
#include "correctiontab.h"
#include "messagetab.h"
#include "propertystringlistvalue.h"
#include "repairpro.h"
#include "showntitle.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

using namespace CommandFixture;
using namespace ProjectCommandFixture;

namespace {

// The name is the bare file name, for example broken.pro, not the path. repair() compares this
// text whole, while waysBack() compares it as the beginning of the message.
QString repairQuestion(const QString &name)
{
    return QStringLiteral("Project '%1' : Some input files do not exist. Try fixing the problem?")
        .arg(name);
}

// The space after the line break is part of the expected text, since repair() compares the message
// character by character.
QString repairedQuestion(const QString &name)
{
    return QStringLiteral("Project file %1 was repaired.\n Do you want to save it?").arg(name);
}

// What the user does in the repair dialog: points the project catalog at catalog and
// presses OK, or presses Cancel when catalog is empty. Records the project and the name
// the dialog was given.
ScriptedPrompt::DialogScript repairScript(const QString &catalog,
                                          ProjectParameters **repaired = nullptr,
                                          QString *title = nullptr)
{
    // The script runs when the dialog is shown, long after repairScript() has returned, so
    // everything is captured by value. The variables behind repaired and title must therefore
    // outlive the command that opens the dialog.
    return [=](QDialog &shown) {
        auto *dialog = qobject_cast<RepairPro *>(&shown);
        // Another kind of dialog is turned away without touching the output pointers, so a caller
        // that started with nullptr still sees nullptr and its comparison fails.
        if (!dialog)
            return int(QDialog::Rejected);
        // The project and the title are noted before a button is clicked, so they show what the
        // dialog was given and not what it left behind.
        if (repaired)
            *repaired = dialog->project;
        if (title)
            *title = dialog->profileList->view->model->itemText(TreeProfileModel::ProjectRow, 0);
        // An empty catalog is the sign for Cancel, which is why a repair to an empty catalog name
        // cannot be scripted here.
        if (catalog.isEmpty()) {
            dialog->cancelButton->click();
            return dialog->result();
        }
        TreeProfileModel *model = dialog->profileList->view->model;
        // The catalog's name is the first child of the catalog row. Setting it through the model
        // with the edit role takes the same way as an edit in the tree, instead of writing into
        // the project directly.
        model->setData(model->index(0, 0, model->index(TreeProfileModel::CatalogRow, 0)),
                       catalog, Qt::EditRole);
        // click() emits its signal before it returns, so the directly connected slots have run by
        // the time result() is read.
        dialog->okButton->click();
        return dialog->result();
    };
}

} // namespace

// The project file commands: Open project and the recent projects load a project file,
// check its input catalogs, offer the repair, open the project's catalog into the working
// catalog and the project start catalog; every way that does not end there leaves the
// previous project as it was.
class TestProjectCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    // Taken from the fixture in init(). cleanup() destroys the fixture without resetting this
    // pointer, so it may be used only between the two.
    MainWindow *window = nullptr;

    QString file(const QString &name) const { return fixture->file(name); }

    // A named, modified project on show with its catalog open and a protocol, the cursor
    // of the Messages text inside it and the Messages page on show.
    void setUpPreviousProject()
    {
        // A failed check in this helper leaves only the helper; the calling test function goes on
        // with a window that is partly set up.
        const QString catalog = file(QStringLiteral("before.csf"));
        QVERIFY(Fixture::writeCsf(catalog, sampleRecords(1)));
        QVERIFY(window->loadCatalogFile(catalog));
        // The window's project is filled in place and then put on show, so the previous project
        // really names the catalog that has just been loaded.
        window->projectParameters->projectCatalog->setValue(catalog);
        showProject(window, QStringLiteral("unused"));
        // This also puts before.pro on the recent list, which openProject() relies on when it
        // expects that file in second place.
        window->setCurrentProjectFile(file(QStringLiteral("before.pro")));
        // Set after setCurrentProjectFile(), so that the project counts as modified whatever that
        // call does to the flag. It is the reason why the tests that use this set-up have to
        // answer the project question first.
        window->projectModified = true;
        window->setProjectActionsEnabled(true);
        // A path that no test project names, so a list that was emptied or collected anew cannot
        // be mistaken for the old one.
        window->missingInputs = QStringList{QStringLiteral("/earlier/missing.csf")};
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("old messages\nline 2"));
        QTextCursor cursor = window->bottomWindow->messageTab->textCursor();
        // Position 4 lies just behind "old ", neither at the start nor at the end of the text, so
        // a protocol that was emptied and filled again would show by its cursor.
        cursor.setPosition(4);
        // textCursor() hands out a copy; moving it has no effect on the editor until it is set
        // back.
        window->bottomWindow->messageTab->setTextCursor(cursor);
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("old corrections"));
        window->bottomWindow->showMessages();
        // The texts differ from those of a finished load: verifyLoaded() expects " Project " and
        // an empty operation label where " Tools " and "before" stand now.
        window->modeLabel->setText(QStringLiteral(" Tools "));
        window->stateLabel->setText(QStringLiteral(" Ready "));
        window->operationLabel->setText(QStringLiteral("before"));
    }

    // The catalog c.csf of three records and the project p.pro on it.
    QString writeCatalogProject(const QString &projectName = QStringLiteral("p.pro"))
    {
        // Three records against the single one of the previous catalog, so the record count alone
        // tells which of the two is open.
        const QString catalog = file(QStringLiteral("c.csf"));
        // Failure is reported by an empty name, because QVERIFY can be used only in functions that
        // return void. Callers can check the name themselves.
        if (!Fixture::writeCsf(catalog, sampleRecords(3)))
            return QString();
        const QString project = file(projectName);
        return writeProject(project, {catalog}) ? project : QString();
    }

    // A project whose catalog is missing.
    QString writeBrokenProject()
    {
        // gone.csf is named by the project but not written, so the input check finds exactly this
        // one path missing.
        const QString project = file(QStringLiteral("broken.pro"));
        return writeProject(project, {file(QStringLiteral("gone.csf"))}) ? project : QString();
    }

    // The state of a project that has just become current with its catalog open.
    void verifyLoaded(const QString &catalog, const QString &projectFile, bool modified)
    {
        // An empty projectFile stands for a project without a file, which the panel shows as
        // "unnamed"; otherwise the name appears without its folder.
        const QString shownName = projectFile.isEmpty() ? QStringLiteral("unnamed")
                                                        : window->strippedName(projectFile);
        QCOMPARE(window->projectParameters->projectCatalog->value, catalog);
        // These two comparisons are of pointers: the table and the panel must refer to the very
        // object the window holds, since equal contents in another object would leave them with a
        // project that is no longer current.
        QCOMPARE(window->viewCatalog->table->project, window->projectParameters);
        QCOMPARE(window->profileList->project, window->projectParameters);
        QCOMPARE(window->curProjectFile, projectFile);
        QCOMPARE(window->projectModified, modified);
        // The whole panel is compared line by line. For p.pro on c.csf the second line is "  p.pro
        // [catalog.png]" and the fourth "  c.csf [catalog.png]"; nothing follows "Tasks:", so the
        // project must have no tasks.
        QCOMPARE(dump(window->profileList),
                 QStringList({"Project: ", "  " + shownName + " [catalog.png]", "Catalog: ",
                              "  " + window->strippedName(catalog) + " [catalog.png]",
                              "Tasks:"}));
        QCOMPARE(window->curFile, catalog);
        QVERIFY(!window->catalogModified);
        // Both copies are compared byte for byte with the catalog file: the working catalog and
        // the project start catalog must each hold all of it.
        QCOMPARE(Fixture::readBytes(window->openBinPath), Fixture::readBytes(catalog));
        QCOMPARE(Fixture::readBytes(window->projectBinPath), Fixture::readBytes(catalog));
        // Fixed at three, so a catalog passed to this check must have been written with three
        // records.
        QCOMPARE(window->viewCatalog->table->recordCount, 3);
        // The protocol belongs to the project that was replaced, so both of its pages must be
        // empty and the first page on show again, even after a set-up that showed the Messages
        // page.
        QVERIFY(window->bottomWindow->messageTab->toPlainText().isEmpty());
        QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        QCOMPARE(fixture->statusTexts(),
                 QStringList({QStringLiteral(" Project "), QStringLiteral(" Ready "), QString()}));
        for (QAction *action : {window->saveProjectAct, window->saveProjectAsAct,
                                window->closeProjectAct, window->openProjectAct,
                                window->newProjectAct, window->editProjectAct})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        // The action is expected to be enabled unless the window itself lists it among its unbuilt
        // actions, so the check holds in either case.
        QCOMPARE(window->executeProjectAct->isEnabled(),
                 !window->unbuiltActions().contains(window->executeProjectAct));
        // overrideCursor() returns a null pointer when no override is in force; anything else
        // would be a busy cursor that the load did not take back.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

private slots:
    // Qt Test calls this before each test function and, in functions with data, before each row,
    // so a row cannot see the files list, flags or labels left by the one before.
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    // Qt Test also calls this after a function that failed, so a check that returns early does not
    // keep its window alive.
    void cleanup() { fixture.reset(); }

    // The missing project catalog first, then the add-ins and references of the tasks in
    // task-list order; a path is listed as often as the project names it.
    void collectMissingInputs_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("merge");
        QTest::addColumn<QStringList>("substitute");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("catalogExists");
        QTest::addColumn<QStringList>("missing");
        // Only m1 and m2 of this list can be missing, since "here" is written by the test. It
        // stands in the middle to show that an existing file is skipped without ending the search.
        const QStringList merge{"m1", "here", "m2"};
        const QStringList substitute{"s1"};
        // s1 does not exist, yet nothing is missing: the substitute list counts only when its task
        // is in the task list.
        QTest::newRow("everything there")
            << QStringList{"Merge catalogs", "Compare catalogs"} << QStringList{"here"}
            << QStringList{"s1"} << "here" << true << QStringList();
        // The merge, substitute and reference names are set here too, but none of the listed tasks
        // uses them, which leaves the catalog alone.
        QTest::newRow("only the catalog")
            << QStringList{"Convert magnitudes"} << merge << substitute << "r" << false
            << QStringList{"CATALOG"};
        // The task list runs reference, substitute, merge, the reverse of the order in which the
        // values are set, so the expected r, s1, m1, m2 can come only from following the task
        // list. The catalog precedes them all.
        QTest::newRow("task-list order")
            << QStringList{"Compare catalogs", "Substitute catalogs", "Merge catalogs"} << merge
            << substitute << "r" << false << QStringList{"CATALOG", "r", "s1", "m1", "m2"};
        QTest::newRow("tasks without inputs add nothing")
            << QStringList{"Remove duplicates", "Select subcatalog", "Check specified ranges",
                           "Unknown task"}
            << merge << substitute << "r" << true << QStringList();
        QTest::newRow("a task listed twice")
            << QStringList{"Merge catalogs", "Merge catalogs"} << merge << substitute << "r"
            << true << QStringList{"m1", "m2", "m1", "m2"};
        QTest::newRow("a path listed twice")
            << QStringList{"Substitute catalogs"} << merge << QStringList{"s1", "here", "s1"}
            << "r" << true << QStringList{"s1", "s1"};
        // An empty reference counts as a missing input and is listed as an empty string, not
        // passed over.
        QTest::newRow("an empty reference")
            << QStringList{"Compare catalogs"} << merge << substitute << "" << true
            << QStringList{""};
    }

    void collectMissingInputs()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, merge);
        QFETCH(QStringList, substitute);
        QFETCH(QString, reference);
        QFETCH(bool, catalogExists);
        QFETCH(QStringList, missing);
        // Relative names are the test's files; "here" exists, the others do not.
        const auto paths = [this](QStringList names) {
            // The list is passed by value, so the names can be changed in place without touching
            // the fetched row.
            for (QString &name : names) {
                // An empty name stays empty, so the row with the empty reference compares with an
                // empty string and not with a path in the test's folder.
                if (!name.isEmpty())
                    name = file(name);
            }
            return names;
        };
        // Written before the inputs are collected; the rows that count on an existing file all use
        // this one.
        QVERIFY(Fixture::writeCsf(file(QStringLiteral("here")), sampleRecords(1)));
        const QString catalog = file(catalogExists ? QStringLiteral("here") : QStringLiteral("c"));
        setValues(*window->projectParameters,
                  {catalog, tasks, paths(merge), paths(substitute),
                   reference.isEmpty() ? QString() : file(reference)});
        // An entry from an earlier check. As the whole list is compared below, it must have been
        // replaced and not added to.
        window->missingInputs = QStringList{QStringLiteral("earlier")};
        // The result is true exactly when nothing is missing, so the expected value follows from
        // the expected list.
        QCOMPARE(window->collectMissingProjectInputs(), missing.isEmpty());
        // Done before paths() adds the folder, so the placeholder becomes the same path as the
        // missing catalog set above.
        missing.replaceInStrings(QStringLiteral("CATALOG"), QStringLiteral("c"));
        QCOMPARE(window->missingInputs, paths(missing));
    }

    // A project whose inputs exist becomes current without a question: its catalog is the
    // working catalog and the project start catalog, the protocol is emptied.
    void openProject()
    {
        const QString project = writeCatalogProject();
        QVERIFY(!project.isEmpty());
        setUpPreviousProject();
        // Set to a folder other than the project's, so the test can see both that the dialog
        // starts in it and that the project's folder replaces it afterwards.
        window->openUserProjectDirectory = QDir::homePath();
        ScriptedPrompt prompt;
        // No to the question about the modified previous project, then the file to open: the
        // answers stand in the order in which the prompts appear.
        prompt.answer(QMessageBox::No).answerFile(project);
        window->openProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.messages(), QStringList(projectQuestion));
        // messages() leaves out the file dialog, but shown counts each prompt, so the dialog is at
        // index 1, after the project question.
        const ScriptedPrompt::Shown &dialog = prompt.shown[1];
        QCOMPARE(dialog.kind, ScriptedPrompt::Shown::File);
        QCOMPARE(dialog.fileKind, Prompt::FileKind::OpenFile);
        QCOMPARE(dialog.title, QStringLiteral("Open an existing project file"));
        QCOMPARE(dialog.dir, QDir::homePath());
        QCOMPARE(dialog.filter, QStringLiteral("Project files (*.pro);;All Files (*)"));

        verifyLoaded(file(QStringLiteral("c.csf")), project, false);
        // The previous project's entry must be gone as well, since the check of this project found
        // nothing missing.
        QVERIFY(window->missingInputs.isEmpty());
        QCOMPARE(window->openUserProjectDirectory, QDir::toNativeSeparators(fixture->folder()));
        // The newest comes first; before.pro was put on the list by the set-up.
        QCOMPARE(storedRecentProjects(), QStringList({project, file(QStringLiteral("before.pro"))}));
        QCOMPARE(storedRecentFiles().value(0), file(QStringLiteral("c.csf")));
        QCOMPARE(shownTitle(window), QStringLiteral("c.csf - Zemlar Panel"));
    }

    // The project question has already been answered No when the file dialog is cancelled with an
    // empty name. That answer alone must not give up the previous project or its modified flag.
    void openProjectCancelled()
    {
        setUpPreviousProject();
        const WindowState before = WindowState::of(*fixture);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No).answerFile(QString());
        window->openProfile();
        QCOMPARE(prompt.pending(), 0);
        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        verifyCatalogUnchanged(now, before);
        QCOMPARE(now.recentProjects, before.recentProjects);
    }

    // Each answer to the repair questions: the repaired project becomes current named after
    // the file that Save As wrote, or unnamed and modified; the loaded file stays as it was.
    void repair_data()
    {
        QTest::addColumn<int>("save");        // the answer to "was repaired ... save it?"
        QTest::addColumn<QString>("chosen");  // Save As: the chosen name; empty cancels
        QTest::addColumn<bool>("existing");   // Save As: the completed name exists
        QTest::addColumn<QString>("named");   // the project's file afterwards
        QTest::newRow("not saved") << int(QMessageBox::No) << "" << false << "";
        QTest::newRow("saved") << int(QMessageBox::Yes) << "fixed" << false << "fixed.pro";
        // The full name is chosen here, so no completion is needed and no overwrite question is
        // scripted. This is the one row in which the loaded file may change.
        QTest::newRow("saved over the loaded file")
            << int(QMessageBox::Yes) << "broken.pro" << false << "broken.pro";
        QTest::newRow("Save As cancelled") << int(QMessageBox::Yes) << "" << false << "";
        // The chosen "fixed" is completed to fixed.pro, which exists, so the command asks about
        // overwriting. Declining has the same outcome as cancelling Save As: the project is
        // current but unnamed and modified.
        QTest::newRow("overwrite declined") << int(QMessageBox::Yes) << "fixed" << true << "";
    }

    void repair()
    {
        QFETCH(int, save);
        QFETCH(QString, chosen);
        QFETCH(bool, existing);
        QFETCH(QString, named);
        const QString catalog = file(QStringLiteral("c.csf"));
        QVERIFY(Fixture::writeCsf(catalog, sampleRecords(3)));
        const QString broken = writeBrokenProject();
        QVERIFY(!broken.isEmpty());
        // Read before the command, to show afterwards whether the loaded file was written to.
        const QByteArray brokenBytes = Fixture::readBytes(broken);
        if (existing)
            QVERIFY(Fixture::writeBytes(file(QStringLiteral("fixed.pro")), "old"));
        window->saveUserProjectDirectory = fixture->folder();

        ScriptedPrompt prompt;
        ProjectParameters *repaired = nullptr;
        QString repairTitle;
        // There is no previous modified project in this test, so no save question comes first. The
        // prompts are the file dialog at index 0, the offer to repair at 1, the repair dialog at 2
        // and the save question at 3.
        prompt.answerFile(broken)
            .answer(QMessageBox::Yes)
            .answerDialog(repairScript(catalog, &repaired, &repairTitle))
            .answer(QMessageBox::StandardButton(save));
        // Save As comes up only after Yes, at index 4. A file answer queued after No would stay
        // pending and fail the check below.
        if (save == QMessageBox::Yes)
            prompt.answerFile(chosen.isEmpty() ? QString() : file(chosen));
        if (existing)
            prompt.answer(QMessageBox::No);
        window->openProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);

        // The questions, and the repair on the loaded project under the file's name.
        const ScriptedPrompt::Shown &tryFixing = prompt.shown[1];
        QCOMPARE(tryFixing.icon, QMessageBox::Warning);
        QCOMPARE(tryFixing.title, QStringLiteral("Zemlar Panel"));
        QCOMPARE(tryFixing.text, repairQuestion(QStringLiteral("broken.pro")));
        QCOMPARE(tryFixing.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(tryFixing.defaultButton, QMessageBox::Yes);
        QCOMPARE(tryFixing.escapeButton, QMessageBox::No);
        QCOMPARE(prompt.shown[2].kind, ScriptedPrompt::Shown::Dialog);
        // The dialog worked on the same object that is now current, not on a copy whose changes
        // would have to be carried over.
        QCOMPARE(repaired, window->projectParameters);
        // During the repair the project row holds the full path, while the questions before and
        // after it show only the file name.
        QCOMPARE(repairTitle, broken);
        const ScriptedPrompt::Shown &saveIt = prompt.shown[3];
        QCOMPARE(saveIt.text, repairedQuestion(QStringLiteral("broken.pro")));
        QCOMPARE(saveIt.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(saveIt.defaultButton, QMessageBox::Yes);
        QCOMPARE(saveIt.escapeButton, QMessageBox::No);
        if (save == QMessageBox::Yes)
            QCOMPARE(prompt.shown[4].title, QStringLiteral("Save the Project file under a new name"));

        const QString projectFile = named.isEmpty() ? QString() : file(named);
        // The modified flag goes with the missing file name: a repair that was not saved exists
        // only in memory.
        verifyLoaded(catalog, projectFile, named.isEmpty());
        // A repair does not clear the list. It still names the input that was found missing,
        // although the project no longer refers to it.
        QCOMPARE(window->missingInputs, QStringList(file(QStringLiteral("gone.csf"))));
        if (named.isEmpty()) {
            // A project without a file has nothing to put on the recent list, and this test opened
            // no other project before.
            QVERIFY(storedRecentProjects().isEmpty());
        } else {
            QCOMPARE(storedRecentProjects(), QStringList(projectFile));
            // The file is read into a new object, so this checks what was really written and not
            // what the window holds.
            QCOMPARE(ProjectParameters(projectFile).projectCatalog->value, catalog);
        }
        // Unless the user chose the loaded file as the target, a repair must leave it byte for
        // byte as it was.
        if (named != QLatin1String("broken.pro"))
            QCOMPARE(Fixture::readBytes(broken), brokenBytes);
        if (existing)
            QCOMPARE(Fixture::readBytes(file(QStringLiteral("fixed.pro"))), QByteArray("old"));
    }

    // A repaired project that was not saved has no file: Save project asks for a name and
    // never writes into the file it was loaded from.
    void saveAfterAnUnsavedRepairAsksForAName()
    {
        const QString catalog = file(QStringLiteral("c.csf"));
        QVERIFY(Fixture::writeCsf(catalog, sampleRecords(3)));
        const QString broken = writeBrokenProject();
        const QByteArray brokenBytes = Fixture::readBytes(broken);
        window->saveUserProjectDirectory = fixture->folder();
        ScriptedPrompt prompt;
        prompt.answerFile(broken)
            .answer(QMessageBox::Yes)
            .answerDialog(repairScript(catalog))
            .answer(QMessageBox::No);
        window->openProfile();
        // The precondition for the second half: the repaired project is current but not yet saved.
        QVERIFY(window->projectModified);
        // Drops the prompts of the load, so the count and index below refer to saving alone.
        prompt.clear();
        prompt.answerFile(file(QStringLiteral("named")));
        // A save that reused the loaded file's name would show no dialog, and the count of one
        // prompt below would fail.
        QVERIFY(window->saveProfile());
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Save the Project file under a new name"));
        QCOMPARE(window->curProjectFile, file(QStringLiteral("named.pro")));
        QVERIFY(!window->projectModified);
        QCOMPARE(projectLine(window), QStringLiteral("named.pro"));
        QCOMPARE(ProjectParameters(file(QStringLiteral("named.pro"))).projectCatalog->value, catalog);
        QCOMPARE(Fixture::readBytes(broken), brokenBytes);
    }

    // Every way a load does not go through leaves the previous project current with its
    // name, flag, panel, missing inputs and protocol; the catalog stays unless it had
    // been replaced when the copy to the project start catalog failed.
    void waysBack_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("recent");
        QTest::addColumn<QStringList>("messages"); // beginnings, after the project question
        QTest::addColumn<bool>("catalogReplaced");
        const QString repairAsked = repairQuestion(QStringLiteral("broken.pro"));
        // FILE is a placeholder that waysBack() replaces with the path of the catalog here, and
        // with the path of the project in the other messages.
        const QString badFormat
            = QStringLiteral("Opened file 'FILE' is not a standard binary catalog file. Bad Format. ");
        QTest::newRow("missing file") << "missing" << false
                                      << QStringList("Cannot open file FILE for reading") << false;
        QTest::newRow("a folder") << "folder" << false
                                  << QStringList("Cannot open file FILE for reading") << false;
        QTest::newRow("foreign file")
            << "foreign" << false << QStringList("File FILE is not a project file. Bad Format.")
            << false;
        QTest::newRow("truncated file")
            << "truncated" << false << QStringList("Error reading from file FILE") << false;
        QTest::newRow("no repair") << "no repair" << false << QStringList(repairAsked) << false;
        QTest::newRow("repair cancelled")
            << "repair cancelled" << false << QStringList(repairAsked) << false;
        QTest::newRow("not a standard catalog")
            << "not standard" << false << QStringList(badFormat) << false;
        QTest::newRow("repaired to a catalog that is not standard")
            << "repaired, not standard" << false
            << QStringList({repairAsked, repairedQuestion(QStringLiteral("broken.pro")), badFormat})
            << false;
        QTest::newRow("repaired and saved, then the catalog fails")
            << "repaired, saved, not standard" << false
            << QStringList({repairAsked, repairedQuestion(QStringLiteral("broken.pro")), badFormat})
            << false;
        // The only kind of failure that comes after the project's catalog has become the working
        // catalog, hence true for the replaced catalog.
        QTest::newRow("project start catalog not written")
            << "no project start catalog" << false
            << QStringList("cannot open output file") << true;
        QTest::newRow("recent entry: not a project file")
            << "foreign" << true << QStringList("File FILE is not a project file. Bad Format.")
            << false;
        QTest::newRow("recent entry: repair cancelled")
            << "repair cancelled" << true << QStringList(repairAsked) << false;
        QTest::newRow("recent entry: project start catalog not written")
            << "no project start catalog" << true
            << QStringList("cannot open output file") << true;
    }

    void waysBack()
    {
        QFETCH(QString, way);
        QFETCH(bool, recent);
        QFETCH(QStringList, messages);
        QFETCH(bool, catalogReplaced);
        const QString text = file(QStringLiteral("text.csf"));
        // A catalog in text form: the file exists, so the input check passes, and the load fails
        // only when the catalog is opened.
        QVERIFY(Fixture::writeBytes(text, textCatalog(3)));
        // Starts from a project that would load; each branch below then breaks one thing. Since
        // c.csf is written in any case, the load at the end of the test can use it.
        QString project = writeCatalogProject();
        QVERIFY(!project.isEmpty());
        ScriptedPrompt prompt;
        if (way == QLatin1String("missing")) {
            project = file(QStringLiteral("none.pro"));
        } else if (way == QLatin1String("folder")) {
            project = file(QStringLiteral("folder.pro"));
            QVERIFY(QDir(fixture->folder()).mkdir(QStringLiteral("folder.pro")));
        } else if (way == QLatin1String("foreign")) {
            QVERIFY(Fixture::writeBytes(project, "not a project at all"));
        } else if (way == QLatin1String("truncated")) {
            const QByteArray bytes = Fixture::readBytes(project);
            // The first half is kept, so the file still begins like a project and fails while
            // being read. That is why its message differs from that of the foreign file.
            QVERIFY(Fixture::writeBytes(project, bytes.left(bytes.size() / 2)));
        } else if (way == QLatin1String("not standard")) {
            QVERIFY(writeProject(project, {text}));
        } else if (way == QLatin1String("no project start catalog")) {
            // The folders in this path do not exist, so the project start catalog cannot be
            // created. The path is put back further down.
            window->projectBinPath = file(QStringLiteral("no/such/folder/projectbin"));
        } else {
            // The remaining ways all go through the repair, so they start from the project whose
            // catalog is missing.
            project = writeBrokenProject();
        }
        setUpPreviousProject();
        // Taken after the set-up and before any prompt, so it holds the state that the failed load
        // has to leave behind.
        const WindowState before = WindowState::of(*fixture);
        // True only for repairs that are completed; "repair cancelled" does not begin with
        // "repaired".
        const bool repaired = way.startsWith(QLatin1String("repaired"));
        window->saveUserProjectDirectory = fixture->folder();

        prompt.answer(QMessageBox::No); // the project question
        if (!recent)
            prompt.answerFile(project);
        if (way == QLatin1String("no repair"))
            prompt.answer(QMessageBox::No);
        if (way == QLatin1String("repair cancelled"))
            prompt.answer(QMessageBox::Yes).answerDialog(repairScript(QString()));
        if (repaired) {
            prompt.answer(QMessageBox::Yes).answerDialog(repairScript(text));
            // The save succeeds before the load fails on the text catalog, so the file remains
            // although its project does not become current.
            if (way.contains(QLatin1String("saved")))
                prompt.answer(QMessageBox::Yes).answerFile(file(QStringLiteral("saved")));
            else
                prompt.answer(QMessageBox::No);
        }
        // Each report of a failure has its OK.
        if (!way.contains(QLatin1String("repair cancelled")) && way != QLatin1String("no repair"))
            prompt.answer(QMessageBox::Ok);
        if (recent) {
            // Setting the project and then the previous one again leaves the previous one at the
            // top of the recent list and the project behind it, at index 1, where the entry is
            // triggered below.
            window->setCurrentProjectFile(project);
            window->setCurrentProjectFile(before.projectFile);
            // Set again after the two calls, as the script expects the project question and the
            // snapshot was taken with the flag set.
            window->projectModified = true;
            window->recentProjectFileActs[1]->trigger();
        } else {
            window->openProfile();
        }
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        // Leaves out the project question, which comes first in each row, so index 0 is the first
        // message named in the row.
        const QStringList shown = prompt.messages().mid(1);
        // Checked before the loop, which indexes both lists with the same counter.
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i) {
            // FILE is the project file, or the catalog when the catalog is reported.
            const bool aboutCatalog = messages[i].startsWith(QLatin1String("Opened file"));
            const QString expected
                = QString(messages[i]).replace(QStringLiteral("FILE"), aboutCatalog ? text : project);
            // The rows give only beginnings, because a message may go on with further text.
            QVERIFY2(shown[i].startsWith(expected), qPrintable(shown[i]));
        }

        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        if (!catalogReplaced) {
            verifyCatalogUnchanged(now, before);
        } else {
            // The project's catalog had been attached already; it stays the working catalog.
            QCOMPARE(now.catalogFile, file(QStringLiteral("c.csf")));
            QCOMPARE(now.workingCatalog, Fixture::readBytes(file(QStringLiteral("c.csf"))));
            QCOMPARE(window->viewCatalog->table->recordCount, 3);
        }
        // A file that the repair's Save As wrote stays written and on the recent list.
        const QString saved = file(QStringLiteral("saved.pro"));
        QCOMPARE(QFileInfo::exists(saved), way.contains(QLatin1String("saved")));
        if (QFileInfo::exists(saved)) {
            QCOMPARE(ProjectParameters(saved).projectCatalog->value, text);
            // For a recent entry without a saved file the list is not compared: the calls before
            // the trigger changed it after the snapshot was taken.
            QCOMPARE(now.recentProjects.value(0), saved);
        } else if (!recent) {
            QCOMPARE(now.recentProjects, before.recentProjects);
        }
        QVERIFY(!QGuiApplication::overrideCursor());

        // Whatever refers to the project refers to the live one: reading it through the
        // table, painting the panel and a load that goes through afterwards.
        QCOMPARE(window->viewCatalog->table->project->projectCatalog->value,
                 file(QStringLiteral("before.csf")));
        // Rendering the panel into a pixmap makes it paint at once, which reads the project's data
        // even if the window is not on screen.
        window->profileList->grab();
        // Back to the normal place, so the load below can write the project start catalog in the
        // rows that had made this impossible.
        window->projectBinPath = WorkFolder::filePath(projectBinFileName());
        // The script has no answers left, and with the flag cleared there is no modified project
        // to ask about.
        window->projectModified = false;
        QVERIFY(writeProject(file(QStringLiteral("good.pro")), {file(QStringLiteral("c.csf"))}));
        QVERIFY(window->loadProject(file(QStringLiteral("good.pro"))));
        QCOMPARE(window->viewCatalog->table->project, window->projectParameters);
    }

    // The save questions before a project is loaded: segment, catalog, protocol and
    // project, each only for a modified part; Cancel ends the command with no change.
    void questions_data()
    {
        QTest::addColumn<bool>("recent");
        QTest::addColumn<QStringList>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<bool>("loaded");
        // The order is the one in which the questions are asked; the rows with Cancel depend on it
        // for the number of questions.
        const QStringList all{"segment", "catalog", "protocol", "project"};
        // Kept as int because the column is a list of int; questions() casts each value back to a
        // button.
        const int no = QMessageBox::No;
        const int cancel = QMessageBox::Cancel;
        for (bool recent : {false, true}) {
            const QByteArray command = recent ? "recent entry: " : "Open project: ";
            QTest::newRow((command + "nothing modified").constData())
                << recent << QStringList() << QList<int>() << 0 << true;
            QTest::newRow((command + "all modified, No to each").constData())
                << recent << all << QList<int>{no, no, no, no} << 4 << true;
            QTest::newRow((command + "catalog and project modified").constData())
                << recent << QStringList{"catalog", "project"} << QList<int>{no, no} << 2
                << true;
            // One row for each place where Cancel can come. At index 2, the protocol, the answers
            // are No, No, Cancel, and three questions are expected although four parts are
            // modified.
            for (int at = 0; at < all.size(); ++at) {
                QList<int> answers;
                for (int i = 0; i < at; ++i)
                    answers << no;
                answers << cancel;
                QTest::newRow((command + "Cancel at " + all[at].toLatin1()).constData())
                    << recent << all << answers << at + 1 << false;
            }
        }
    }

    void questions()
    {
        QFETCH(bool, recent);
        QFETCH(QStringList, modified);
        QFETCH(QList<int>, answers);
        QFETCH(int, asked);
        QFETCH(bool, loaded);
        const QString project = writeCatalogProject();
        setUpPreviousProject();
        // As in waysBack(), this order puts the project at index 1 of the recent entries, behind
        // before.pro.
        window->setCurrentProjectFile(project);
        window->setCurrentProjectFile(file(QStringLiteral("before.pro")));
        // The flags are set last, because the set-up marks the project as modified and the row
        // alone should decide what is asked.
        window->projectModified = modified.contains(QStringLiteral("project"));
        window->segmentModified = modified.contains(QStringLiteral("segment"));
        window->catalogModified = modified.contains(QStringLiteral("catalog"));
        window->protocolModified = modified.contains(QStringLiteral("protocol"));
        // A segment question answered No reloads the catalog, whose check empties the
        // operation label.
        window->operationLabel->clear();
        const WindowState before = WindowState::of(*fixture);

        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer(QMessageBox::StandardButton(answer));
        // The file dialog comes only after the last question and only for Open project; a recent
        // entry brings its file along, and Cancel ends the command earlier.
        if (loaded && !recent)
            prompt.answerFile(project);
        if (recent)
            window->recentProjectFileActs[1]->trigger();
        else
            window->openProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);

        // The questions stand in the same order as parts, since the loop below uses one index for
        // both lists.
        QStringList questions{CatalogViewMessage::saveSegmentQuestion(), catalogQuestion,
                              protocolQuestion, projectQuestion};
        const QStringList parts{"segment", "catalog", "protocol", "project"};
        // Runs backwards so that a removal does not shift the entries still to be visited. With
        // catalog and project modified, index 2 and then index 0 go, which leaves the catalog and
        // project questions.
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (!modified.contains(parts[i]))
                questions.removeAt(i);
        }
        // After a Cancel the questions behind it must not appear: with asked at 3 only the first
        // three of the four are expected.
        QCOMPARE(prompt.messages(), questions.mid(0, asked));
        for (int i = 0; i < asked; ++i)
            verifySaveQuestion(prompt.shown[i], questions[i]);
        // Adds one for the file dialog, which is shown but is not among the messages.
        QCOMPARE(prompt.shown.size(), asked + (loaded && !recent ? 1 : 0));
        if (loaded) {
            verifyLoaded(file(QStringLiteral("c.csf")), project, false);
            return;
        }
        // Only the rows with Cancel get here. The earlier questions were answered No, yet neither
        // the project nor the catalog may differ from the snapshot.
        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        verifyCatalogUnchanged(now, before);
    }

    // The recent-project entries of the Project menu: the five last project files, newest
    // first, each opening its project; a file that is gone is reported and changes nothing.
    void recentProjects()
    {
        QVERIFY(Fixture::writeCsf(file(QStringLiteral("c.csf")), sampleRecords(3)));
        const QStringList names{"a.pro", "b.pro", "c.pro"};
        ScriptedPrompt prompt;
        for (const QString &name : names) {
            QVERIFY(writeProject(file(name), {file(QStringLiteral("c.csf"))}));
            // Nothing is modified between the loads, so each one needs a single answer, the file
            // name. The empty message list below confirms that no question came up.
            prompt.answerFile(file(name));
            window->openProfile();
        }
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(storedRecentProjects(),
                 QStringList({file("c.pro"), file("b.pro"), file("a.pro")}));
        const QList<QAction *> menu = window->projectMenu->actions();
        QVERIFY(window->recentProjectsSeparatorAct->isVisible());
        // Goes through all entries the window can show: three projects were opened, so only the
        // first three entries may be visible and enabled, while the rest stay in the menu unseen.
        for (int i = 0; i < MainWindow::maxRecentFiles; ++i) {
            QAction *action = window->recentProjectFileActs[i];
            QVERIFY(menu.contains(action));
            QCOMPARE(action->isVisible(), i < 3);
            QCOMPARE(action->isEnabled(), i < 3);
        }
        // Entries are numbered from 1, and the ampersand makes the digit the key for the entry in
        // the menu.
        QCOMPARE(window->recentProjectFileActs[0]->text(), QStringLiteral("&1 c.pro"));
        QCOMPARE(window->recentProjectFileActs[2]->text(), QStringLiteral("&3 a.pro"));

        // Index 2 is a.pro, the oldest. Opening it moves it to the front without a second entry,
        // so the order a, c, b is expected.
        window->recentProjectFileActs[2]->trigger();
        QCOMPARE(window->curProjectFile, file("a.pro"));
        QCOMPARE(projectLine(window), QStringLiteral("a.pro"));
        QCOMPARE(storedRecentProjects(),
                 QStringList({file("a.pro"), file("c.pro"), file("b.pro")}));
        QCOMPARE(window->recentProjectFileActs[0]->data().toString(), file("a.pro"));
        // Still the three file dialogs from the loop: opening a recent entry asked for nothing.
        QCOMPARE(prompt.shown.size(), 3);

        // b.pro has moved to index 2 by now, so the next trigger meets a file that no longer
        // exists.
        QVERIFY(QFile::remove(file("b.pro")));
        const WindowState before = WindowState::of(*fixture);
        window->recentProjectFileActs[2]->trigger();
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("File '%1' does not exist ").arg(file("b.pro"))));
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown.last().title, QStringLiteral("Zemlar Panel"));
        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        verifyCatalogUnchanged(now, before);
        // The entry of the missing file stays on the list; a failed attempt neither removes nor
        // reorders it.
        QCOMPARE(now.recentProjects, before.recentProjects);
    }
};

TREMLIST_TEST(TestProjectCommands)
#include "tst_projectcommands.moc"
