#include "catalogviewmessages.h"
#include "checkrangepage.h"
#include "profileimpl.h"
#include "projectactionpage.h"
#include "projectcommandfixture.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "prowizard.h"
#include "rangelimitimpl.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QRadioButton>

using namespace CommandFixture;
using namespace ProjectCommandFixture;

namespace {

const QString range = QStringLiteral("Check specified ranges");
const QString wizardDefinition
    = QStringLiteral("\n*** The definition of  parametres of the project by Project Wizard. ***\n");

// The latitude bound of the loaded project, which the default parameters do not have.
const QString ownLatMin = QStringLiteral("-10.5");

QString defaultLatMin()
{
    return ProjectParameters().rangeLatMin->value;
}

// Every value of a project with its four texts and its modified flag.
QStringList valueDump(const ProjectParameters &project)
{
    QStringList lines;
    for (const PropertyValue *value : project.values) {
        lines << QStringLiteral("%1=%2|%3|%4|%5|%6")
                     .arg(value->id)
                     .arg(value->value, value->savedValue, value->initialValue,
                          value->defaultValue, value->isModified() ? "modified" : "");
    }
    return lines;
}

QStringList catalogCopies(const ProjectParameters *project)
{
    const PropertyValue *catalog = project->projectCatalog;
    return {catalog->value, catalog->initialValue, catalog->defaultValue};
}

// What the wizard showed while it ran.
struct WizardSeen {
    bool shown = false;
    QString title;
    QRect geometry;
    QSize least;  // the wizard's least size
    QStringList status;
    bool onCurrentProject = false;
    QStringList defaultCatalog;  // value, initial and default copies
    QStringList currentCatalog;
};

// Where the user leaves the wizard, once moved.
const QRect movedGeometry(60, 70, 920, 960);
// Where the wizard was kept: at the top of the test screen (800 x 600), which is lower than
// the wizard with its frame, and smaller than the wizard's least size.
const QPoint keptWizardPos(40, 0);
const QSize keptWizardSize(700, 545);

// What the user does in the wizard: chooses the range check as the project's task, then
// step by step:
// - "Default", "Currently defined": the parameter set on the first page;
// - "browse": Browse for the catalog (the file dialog's answer is queued);
// - "next": Next, or Finish on the last page (the range check's question is queued);
// - "latitude": types a latitude bound on the range page;
// - "cancel": Cancel.
ScriptedPrompt::DialogScript wizardScript(const MainWindow *window, const QStringList &steps,
                                          WizardSeen *seen)
{
    return [=](QDialog &shown) {
        auto *wizard = qobject_cast<ProWizard *>(&shown);
        if (!wizard)
            return int(QDialog::Rejected);
        seen->shown = true;
        seen->title = wizard->windowTitle();
        seen->geometry = QRect(wizard->pos(), wizard->size());
        seen->least = wizard->minimumSize();
        seen->status = QStringList{window->modeLabel->text(), window->stateLabel->text(),
                                   window->operationLabel->text()};
        seen->onCurrentProject = wizard->currentProject == window->projectParameters;
        seen->defaultCatalog = catalogCopies(wizard->defaultProject);
        seen->currentCatalog = catalogCopies(wizard->currentProject);
        wizard->move(movedGeometry.topLeft());
        wizard->resize(movedGeometry.size());

        ProfileImpl *profile = wizard->actionPage->profile;
        profile->radioButtonRange->click();
        for (const QString &step : steps) {
            if (step == QLatin1String("Default"))
                profile->radioButtonDefault->click();
            else if (step == QLatin1String("Currently defined"))
                profile->radioButtonCurrent->click();
            else if (step == QLatin1String("browse"))
                profile->toolButtonBrowse->click();
            else if (step == QLatin1String("next"))
                wizard->button(QWizard::NextButton)->click();
            else if (step == QLatin1String("cancel"))
                wizard->button(QWizard::CancelButton)->click();
            else if (auto *page = qobject_cast<CheckRangePage *>(wizard->currentPage()))
                page->dialog->lineEditLatMin->setText(QStringLiteral("-20"));
        }
        return wizard->result();
    };
}

const QStringList finish{"next", "next"};

} // namespace

// New project and Edit project: the save questions first, then the Project Wizard on a
// new default project and the current one. Accepted, the project chosen on its first page
// becomes current and unnamed with its catalog opened and copied to the project start
// catalog; cancelled, nothing has changed.
class TestWizardCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;
    QString loadedCatalog;  // the project's catalog
    QString openCatalog;    // the file the open catalog was saved to afterwards
    QString projectFile;

    QString file(const QString &name) const { return fixture->file(name); }

    // The project p.pro on c.csf with the range check and a latitude bound of its own is
    // loaded; the catalog is then saved as d.csf, so that the open catalog's file is
    // another one than the project's. The wizard's kept geometry and a protocol with its
    // cursor inside it.
    void loadProject()
    {
        loadedCatalog = file(QStringLiteral("c.csf"));
        openCatalog = file(QStringLiteral("d.csf"));
        projectFile = file(QStringLiteral("p.pro"));
        QVERIFY(Fixture::writeCsf(loadedCatalog, sampleRecords(3)));
        ProjectParameters project;
        setValues(project, {loadedCatalog, {range}});
        project.projectKind->setValue(QStringLiteral("2"));
        project.rangeLatMin->setValue(ownLatMin);
        QVERIFY(project.save(projectFile));
        QVERIFY(window->loadProject(projectFile));
        QVERIFY(window->saveCatalogFile(openCatalog));
        QCOMPARE(window->curFile, openCatalog);

        window->projectWizardPos = keptWizardPos;
        window->projectWizardSize = keptWizardSize;
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("earlier messages\nline 2"));
        QTextCursor cursor = window->bottomWindow->messageTab->textCursor();
        cursor.setPosition(5);
        window->bottomWindow->messageTab->setTextCursor(cursor);
        window->bottomWindow->showErrors();
        window->modeLabel->setText(QStringLiteral(" Project "));
        window->stateLabel->setText(QStringLiteral(" Ready "));
        window->operationLabel->setText(QStringLiteral("before"));
    }

    void runCommand(bool newProject)
    {
        if (newProject)
            window->newProfile();
        else
            window->editProfile();
    }

    // The state of a project just defined, current and unnamed, with its catalog open.
    void verifyDefined(const QString &catalog)
    {
        QVERIFY(window->curProjectFile.isEmpty());
        QCOMPARE(window->viewCatalog->table->project, window->projectParameters);
        QCOMPARE(window->profileList->project, window->projectParameters);
        QCOMPARE(window->projectParameters->projectCatalog->value, catalog);
        QCOMPARE(window->projectParameters->projectAction->items, QStringList(range));
        QCOMPARE(dump(window->profileList).mid(0, 4),
                 QStringList({"Project: ", "  unnamed [catalog.png]", "Catalog: ",
                              "  " + window->strippedName(catalog) + " [catalog.png]"}));
        // The wizard rewrote the protocol with the definition.
        QVERIFY2(window->bottomWindow->messageTab->toPlainText().startsWith(wizardDefinition),
                 qPrintable(window->bottomWindow->messageTab->toPlainText()));
        for (QAction *action : {window->editProjectAct, window->saveProjectAct,
                                window->saveProjectAsAct, window->closeProjectAct})
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
        QVERIFY(!QGuiApplication::overrideCursor());
        // Whatever refers to the project refers to the live one.
        window->profileList->grab();
    }

    // Save project asks for a name and leaves the loaded project's file as it was.
    void verifySaveAsksForAName(const QString &latMin)
    {
        const QByteArray loadedBytes = Fixture::readBytes(projectFile);
        window->saveUserProjectDirectory = fixture->folder();
        ScriptedPrompt prompt;
        prompt.answerFile(file(QStringLiteral("defined")));
        QVERIFY(window->saveProfile());
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Save the Project file under a new name"));
        QCOMPARE(window->curProjectFile, file(QStringLiteral("defined.pro")));
        QVERIFY(!window->projectModified);
        QCOMPARE(Fixture::readBytes(projectFile), loadedBytes);
        QCOMPARE(ProjectParameters(file(QStringLiteral("defined.pro"))).rangeLatMin->value, latMin);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
    }

    void cleanup() { fixture.reset(); }

    void accepted_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("keepsCurrent");  // the current set stays, edited in place
        QTest::addColumn<QString>("catalog");    // "open" (d.csf) or "loaded" (c.csf)
        QTest::addColumn<bool>("modified");
        QTest::newRow("New, Default") << true << "Default" << false << "open" << true;
        QTest::newRow("New, Currently defined")
            << true << "Currently defined" << true << "open" << true;
        QTest::newRow("Edit, Default") << false << "Default" << false << "open" << true;
        QTest::newRow("Edit, Currently defined")
            << false << "Currently defined" << true << "loaded" << false;
    }

    // The project chosen on the wizard's first page becomes current, unnamed, modified as
    // its values differ from their saved copies, with its catalog opened from its file and
    // copied to the project start catalog. New project keeps the wizard's geometry.
    void accepted()
    {
        QFETCH(bool, newProject);
        QFETCH(QString, choice);
        QFETCH(bool, keepsCurrent);
        QFETCH(QString, catalog);
        QFETCH(bool, modified);
        loadProject();
        const QString expectedCatalog = catalog == QLatin1String("open") ? openCatalog
                                                                         : loadedCatalog;
        ProjectParameters *const before = window->projectParameters;

        ScriptedPrompt prompt;
        WizardSeen seen;
        prompt.answerDialog(wizardScript(window, QStringList(choice) + finish, &seen))
            .answer(QMessageBox::Yes);  // the range check's question on Finish
        runCommand(newProject);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.messages().size(), 1);

        // The wizard: on the current project and a new one, at the kept geometry, with the
        // catalog copies each command gives.
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, newProject ? QStringLiteral("Project Wizard - New Project")
                                        : QStringLiteral("Project Wizard - Edit Project: c.csf"));
        QCOMPARE(seen.geometry, QRect(keptWizardPos, keptWizardSize.expandedTo(seen.least)));
        QCOMPARE(seen.status,
                 QStringList({" Project ", " Action: ",
                              newProject ? "Create new project" : "Edit project"}));
        QVERIFY(seen.onCurrentProject);
        QCOMPARE(seen.defaultCatalog, QStringList({openCatalog, openCatalog, openCatalog}));
        QCOMPARE(seen.currentCatalog,
                 newProject ? QStringList({openCatalog, openCatalog, openCatalog})
                            : QStringList({loadedCatalog, loadedCatalog, loadedCatalog}));

        QCOMPARE(window->projectParameters == before, keepsCurrent);
        QCOMPARE(window->projectParameters->rangeLatMin->value,
                 keepsCurrent ? ownLatMin : defaultLatMin());
        verifyDefined(expectedCatalog);
        QCOMPARE(window->projectModified, modified);
        QCOMPARE(window->curFile, expectedCatalog);
        QCOMPARE(Fixture::readBytes(window->openBinPath), Fixture::readBytes(expectedCatalog));
        QCOMPARE(Fixture::readBytes(window->projectBinPath), Fixture::readBytes(expectedCatalog));
        QVERIFY(!window->projectStartCatalogStale);
        QCOMPARE(window->executeProjectAct->isEnabled(),
                 !window->unbuiltActions().contains(window->executeProjectAct));
        QCOMPARE(fixture->statusTexts(), QStringList({" Project ", " Ready ", ""}));
        QCOMPARE(QRect(window->projectWizardPos, window->projectWizardSize),
                 newProject ? movedGeometry : QRect(keptWizardPos, keptWizardSize));

        verifySaveAsksForAName(keepsCurrent ? ownLatMin : defaultLatMin());
    }

    // The first project of a session, with no catalog open: the user browses for its
    // catalog, which the project opens.
    void fromTheStart()
    {
        const QString catalog = file(QStringLiteral("c.csf"));
        QVERIFY(Fixture::writeCsf(catalog, sampleRecords(3)));
        ScriptedPrompt prompt;
        WizardSeen seen;
        prompt.answerDialog(wizardScript(window, QStringList("browse") + finish, &seen))
            .answerFile(catalog)
            .answer(QMessageBox::Yes);
        window->newProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(seen.defaultCatalog, QStringList({"", "", ""}));
        QCOMPARE(seen.currentCatalog, QStringList({"", "", ""}));

        verifyDefined(catalog);
        QVERIFY(window->projectModified);
        QCOMPARE(window->curFile, catalog);
        QCOMPARE(window->viewCatalog->table->recordCount, 3);
        QCOMPARE(Fixture::readBytes(window->projectBinPath), Fixture::readBytes(catalog));
        QVERIFY(window->saveAct->isEnabled());
        QCOMPARE(fixture->statusTexts(), QStringList({" Project ", " Ready ", ""}));
    }

    void rejected_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<QStringList>("steps");
        for (bool newProject : {true, false}) {
            const char *command = newProject ? "New" : "Edit";
            QTest::addRow("%s: Cancel", command) << newProject << QStringList{"cancel"};
            QTest::addRow("%s: catalog browsed, Cancel", command)
                << newProject << QStringList{"browse", "cancel"};
            QTest::addRow("%s: Finish refused, Cancel", command)
                << newProject << QStringList{"next", "latitude", "next", "cancel"};
        }
    }

    // A cancelled wizard changes nothing: the current project with every copy of every
    // value, its catalog and the protocol as they were. New project keeps the geometry.
    void rejected()
    {
        QFETCH(bool, newProject);
        QFETCH(QStringList, steps);
        loadProject();
        // A value whose text is not its initial copy, as the wizard's pages give back.
        window->projectParameters->rangeLatMax->setValue(QStringLiteral("12.5"));
        const QString other = file(QStringLiteral("other.csf"));
        QVERIFY(Fixture::writeCsf(other, sampleRecords(2)));
        const WindowState before = WindowState::of(*fixture);
        const QStringList values = valueDump(*window->projectParameters);

        ScriptedPrompt prompt;
        WizardSeen seen;
        prompt.answerDialog(wizardScript(window, steps, &seen));
        if (steps.contains(QStringLiteral("browse")))
            prompt.answerFile(other);
        if (steps.contains(QStringLiteral("latitude")))
            prompt.answer(QMessageBox::No);
        runCommand(newProject);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QVERIFY(seen.shown);

        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        verifyCatalogUnchanged(now, before);
        QCOMPARE(valueDump(*window->projectParameters), values);
        QCOMPARE(QRect(window->projectWizardPos, window->projectWizardSize),
                 newProject ? movedGeometry : QRect(keptWizardPos, keptWizardSize));
    }

    void catalogFails_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        for (bool newProject : {true, false}) {
            const char *command = newProject ? "New" : "Edit";
            QTest::addRow("%s: the catalog is gone", command)
                << newProject << "gone" << "cannot open input file %1\nNo such file or directory";
            QTest::addRow("%s: the project start catalog is not written", command)
                << newProject << "no project start catalog"
                << "cannot open output file %1\nNo such file or directory";
        }
    }

    // An accepted wizard whose catalog cannot be opened or copied: its project stays
    // current, unnamed and modified, is saved only under a new name, and cannot run until
    // its catalog is copied to the project start catalog, as the next Edit project does.
    void catalogFails()
    {
        QFETCH(bool, newProject);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        loadProject();
        // New project's wizard starts from the open catalog, Edit project's from the
        // project's own.
        const QString catalog = newProject ? openCatalog : loadedCatalog;
        const QByteArray catalogBytes = Fixture::readBytes(catalog);
        const QByteArray projectStart = Fixture::readBytes(window->projectBinPath);
        const QStringList status = fixture->statusTexts();
        const bool gone = failure == QLatin1String("gone");
        if (gone)
            QVERIFY(QFile::remove(catalog));
        else
            window->projectBinPath = file(QStringLiteral("no/such/folder/projectbin"));

        {
            ScriptedPrompt prompt;
            WizardSeen seen;
            prompt.answerDialog(wizardScript(window, finish, &seen))
                .answer(QMessageBox::Yes);
            if (gone)
                prompt.answer(QMessageBox::Ok);  // the definition's summary cannot read it
            prompt.answer(QMessageBox::Ok);
            runCommand(newProject);
            QCOMPARE(prompt.pending(), 0);
            QCOMPARE(prompt.unanswered(), 0);
            // After the range check's question: the summary of the definition, then the
            // command's report.
            const QString path = gone ? catalog : window->projectBinPath;
            QStringList reports{message.arg(path)};
            if (gone)
                reports.prepend(message.arg(path));
            QCOMPARE(prompt.messages().mid(1), reports);
        }

        verifyDefined(catalog);
        QVERIFY(window->projectModified);
        QVERIFY(window->projectStartCatalogStale);
        QVERIFY(!window->executeProjectAct->isEnabled());
        window->setProjectActionsEnabled(true);
        QVERIFY(!window->executeProjectAct->isEnabled());
        QCOMPARE(fixture->statusTexts(), status);
        QCOMPARE(window->curFile, gone ? openCatalog : catalog);
        QCOMPARE(Fixture::readBytes(WorkFolder::filePath(projectBinFileName())), projectStart);

        verifySaveAsksForAName(newProject ? defaultLatMin() : ownLatMin);

        // Once the catalog can be opened and copied, Edit project makes the project runnable.
        window->projectBinPath = WorkFolder::filePath(projectBinFileName());
        QVERIFY(Fixture::writeBytes(catalog, catalogBytes));
        ScriptedPrompt prompt;
        WizardSeen seen;
        prompt.answerDialog(wizardScript(window, finish, &seen))
            .answer(QMessageBox::Yes);
        window->editProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        verifyDefined(catalog);
        QVERIFY(!window->projectStartCatalogStale);
        QCOMPARE(window->executeProjectAct->isEnabled(),
                 !window->unbuiltActions().contains(window->executeProjectAct));
        QCOMPARE(Fixture::readBytes(window->projectBinPath), catalogBytes);
    }

    // The save questions before the wizard: segment, catalog, protocol and, for New project
    // only, the project; each only for a modified part. Cancel ends the command before the
    // wizard opens, with no change.
    void questions_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("wizard");
        const QStringList all{CatalogViewMessage::saveSegmentQuestion(), catalogQuestion,
                              protocolQuestion, projectQuestion};
        const int no = QMessageBox::No;
        const int cancel = QMessageBox::Cancel;
        for (bool newProject : {true, false}) {
            const char *command = newProject ? "New" : "Edit";
            const QStringList asked = newProject ? all : QStringList(all.mid(0, 3));
            QList<int> answers;
            for (int at = 0; at < asked.size(); ++at) {
                QTest::addRow("%s: Cancel at question %d", command, at + 1)
                    << newProject << (QList<int>(answers) << cancel) << QStringList(asked.mid(0, at + 1))
                    << false;
                answers << no;
            }
            QTest::addRow("%s: No to each", command) << newProject << answers << asked << true;
        }
    }

    void questions()
    {
        QFETCH(bool, newProject);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, wizard);
        loadProject();
        window->segmentModified = true;
        window->catalogModified = true;
        window->protocolModified = true;
        window->projectModified = true;
        // A segment question answered No reloads the catalog, whose check empties the
        // operation label.
        window->operationLabel->clear();
        const WindowState before = WindowState::of(*fixture);
        const QStringList values = valueDump(*window->projectParameters);

        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer(QMessageBox::StandardButton(answer));
        WizardSeen seen;
        if (wizard)
            prompt.answerDialog(wizardScript(window, {"cancel"}, &seen));
        runCommand(newProject);
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.messages(), asked);
        for (int i = 0; i < asked.size(); ++i)
            verifySaveQuestion(prompt.shown[i], asked[i]);
        QCOMPARE(seen.shown, wizard);
        QCOMPARE(prompt.shown.size(), asked.size() + (wizard ? 1 : 0));

        const WindowState now = WindowState::of(*fixture);
        verifyProjectUnchanged(now, before);
        verifyCatalogUnchanged(now, before);
        QCOMPARE(valueDump(*window->projectParameters), values);
    }
};

TREMLIST_TEST(TestWizardCommands)
#include "tst_wizardcommands.moc"
