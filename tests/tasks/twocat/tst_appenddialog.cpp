#include "catalbasefixture.h"

#include "helpfixture.h"
#include "helpwindow.h"
#include "testregistry.h"

#include <QTextBrowser>

using namespace CatalBaseFixture;

namespace {

const QString taskHeader = QStringLiteral("*** Task: Substitute catalogs ***\n");
const QString noAddIns = QStringLiteral(
    "Files to add section:\nPush button \"Browse\" to browse catalogs for add action ");
const QStringList formCaptions{"Catalog:", "First record:", "Last  record:", "Records:"};

QString badFormat(const QString &path)
{
    return QStringLiteral("Opened file '%1' is not a standard binary catalog file. Bad Format. ").arg(path);
}

QString cannotOpen(const QString &path)
{
    return QStringLiteral("cannot open input file ") + path + QStringLiteral("\nNo such file or directory");
}

QStringList panelOf(const QString &name, const QString &first, const QString &last, int records)
{
    return {QStringLiteral("Catalog: \"%1\"").arg(name), "First record: " + first,
            "Last  record: " + last, QStringLiteral("Records: %1").arg(records)};
}

} // namespace

// The substitute dialog: construction by TaskMode, the add-in list with its panel, the
// refills, the description with the question and the wizard's store, Cancel, Escape, help.
class TestAppendDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction_data() { addTaskModeRows(); }
    void construction()
    {
        QFETCH(int, mode);
        Window w;
        w.main()->bottomWindow->showErrors();
        w.main()->openUserFileDirectory = QStringLiteral("/start/here");
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        w.project->substituteAddInList->setValue(a);
        const auto d = w.substitute(mode);

        QCOMPARE(d->windowTitle(), QStringLiteral("Substitute catalogs"));
        QCOMPARE(d->taskName(), QStringLiteral("Substitute catalogs"));
        QVERIFY(d->isModal());
        QVERIFY(!d->parentWidget());
        QCOMPARE(d->owner, mode == TaskMode::Wizard ? nullptr : w.table());
        QCOMPARE(d->taskMode, mode);
        QCOMPARE(d->projectParameters, w.project);
        QCOMPARE(d->values, QList<PropertyValue *>{w.project->substituteAddInList});
        QVERIFY(d->notRun);
        QVERIFY(!d->buttonOk->isEnabled());
        QVERIFY(d->textLabel->text().isEmpty());
        QCOMPARE(d->textLabel->isHidden(), mode == TaskMode::Wizard);
        QCOMPARE(d->groupBoxCatalogIns->isHidden(), mode == TaskMode::Wizard);
        QCOMPARE(d->toolButtonProject->isHidden(), mode == TaskMode::Tool);

        // The stored list, its first add-in shown; the start folder is the main window's.
        QCOMPARE(d->addInFiles, QStringList{a});
        QCOMPARE(listRows(*d), QStringList{"a.csf"});
        QCOMPARE(d->listWidget->currentRow(), 0);
        QCOMPARE(addInPanel(*d), panelOf("a.csf", "2005/ 1/ 1  0: 0: 0.00", "2005/ 1/ 1  0: 0: 0.00", 1));
        QCOMPARE(d->lastDirectory, QStringLiteral("/start/here"));

        // Only the Tool mode opens the block (one line end) and shows the open catalog.
        const bool tool = mode == TaskMode::Tool;
        QCOMPARE(w.messages(), tool ? taskHeader : QString());
        QVERIFY(w.corrections().isEmpty());
        QCOMPARE(w.task.currentTab(), tool ? TaskWindow::messagesTab : TaskWindow::errorsTab);
        QCOMPARE(initialPanel(*d), tool ? panelOf("catalog.csf", "2004/ 1/ 1 10: 0: 0.00",
                                                  "2004/ 1/ 3 12:30:45.50", 3)
                                        : formCaptions);
    }

    // The open catalog without a file name is the working catalog, "unnamed"; one without
    // records shows a count of 0 and no end records.
    void currentCatalogPanel()
    {
        Window w;
        w.main()->curFile.clear();
        QCOMPARE(initialPanel(*w.substitute()),
                 panelOf("unnamed", "2004/ 1/ 1 10: 0: 0.00", "2004/ 1/ 3 12:30:45.50", 3));

        Window empty(QVector<CatalogRecord>{});
        QCOMPARE(initialPanel(*empty.substitute()),
                 QStringList({"Catalog: \"catalog.csf\"", "First record: ", "Last  record: ", "Records: 0"}));
    }

    // Row operations of the list: the rows, the paths, the current row and the add-in
    // panel after each.
    void addInList_data() { addInListRows(); }
    void addInList()
    {
        Window w;
        checkAddInListRow(w, [&] { return w.substitute(); });
    }

    // Browse keeps the standard catalogs of the choice (one message for each other file)
    // and shows the first; with none of them nothing changes. Insert appends a catalog
    // whatever row is current and leaves the current row and the panels.
    void browseAndInsert()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        Fixture::CsfOptions partial;
        partial.trailingBytes = 12;
        const QString truncated = w.catalog("truncated.csf", initialRecords(), partial);
        const QString text = w.file("text.csf", "2004 1 1 10 0 0.00 38.0 23.0\n");
        const QString empty = w.file("empty.csf", QByteArray());
        const QString missing = w.missing("gone.csf");
        const auto d = w.substitute();
        const QStringList initial = initialPanel(*d);
        ScriptedPrompt prompt;

        prompt.answerFiles({text, empty, missing});
        d->toolButtonBrowse->click();
        QCOMPARE(prompt.messages(), QStringList({badFormat(text), badFormat(empty), cannotOpen(missing)}));
        QVERIFY(d->addInFiles.isEmpty());
        QCOMPARE(d->listWidget->count(), 0);
        QCOMPARE(addInPanel(*d), formCaptions);
        QCOMPARE(d->lastDirectory, w.main()->openUserFileDirectory);

        prompt.clear();
        prompt.answerFiles({truncated, text, a});
        d->toolButtonBrowse->click();
        QCOMPARE(prompt.messages(), QStringList{badFormat(text)});
        const ScriptedPrompt::Shown &chooser = prompt.shown.first();
        QCOMPARE(chooser.fileKind, Prompt::FileKind::OpenFiles);
        QCOMPARE(chooser.title, QStringLiteral("Select one or more add-in files."));
        QCOMPARE(chooser.filter, QStringLiteral("Catalog files (*.csf);;All Files (*)"));
        QCOMPARE(d->addInFiles, QStringList({truncated, a}));
        QCOMPARE(listRows(*d), QStringList({"truncated.csf", "a.csf"}));
        QCOMPARE(d->listWidget->currentRow(), 0);
        QCOMPARE(addInPanel(*d), panelOf("truncated.csf", "2004/ 1/ 1 10: 0: 0.00", "2004/ 1/ 3 12:30:45.50", 3));
        QCOMPARE(d->lastDirectory, w.folderPath());

        // Insert: a bad file and a cancelled dialog change nothing; a catalog goes last.
        const QStringList addIn = addInPanel(*d);
        d->listWidget->setCurrentRow(1);
        prompt.clear();
        prompt.answerFile(text).answerFile(QString()).answerFile(a);
        for (int i = 0; i < 3; ++i)
            d->toolButtonIns->click();
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Open an existing catalog file"));
        QCOMPARE(prompt.shown.first().dir, w.folderPath());
        QCOMPARE(prompt.messages(), QStringList{badFormat(text)});
        QCOMPARE(d->addInFiles, QStringList({truncated, a, a}));
        QCOMPARE(listRows(*d), QStringList({"truncated.csf", "a.csf", "a.csf"}));
        QCOMPARE(d->listWidget->currentRow(), 1);
        QCOMPARE(addInPanel(*d), addIn);
        QCOMPARE(initialPanel(*d), initial);
    }

    // Moving the current row with the keyboard leaves the panel; a click shows the row.
    void keyboardLeavesPanel()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString b = w.catalog("b.csf", {record(2006, 1, 1, 0, 0, 0)});
        w.project->substituteAddInList->setList({a, b});
        const auto d = w.substitute();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        d->listWidget->setFocus();
        QTest::keyClick(d->listWidget, Qt::Key_Down);
        QCOMPARE(d->listWidget->currentRow(), 1);
        QCOMPARE(addInPanel(*d).first(), QStringLiteral("Catalog: \"a.csf\""));
        const QRect second = d->listWidget->visualItemRect(d->listWidget->item(1));
        QTest::mouseClick(d->listWidget->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(addInPanel(*d).first(), QStringLiteral("Catalog: \"b.csf\""));
    }

    // A stored list keeps the catalogs that are there (one message for each other path);
    // the value keeps its text until the list is stored.
    void storedList()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString missing = w.missing("gone.csf");
        const QString text = w.file("text.csf", "not a catalog");
        const QString stored = QStringList({missing, a, text}).join('*');
        w.project->substituteAddInList->setValue(stored);
        ScriptedPrompt prompt;
        const auto d = w.substitute(TaskMode::Wizard);
        QCOMPARE(prompt.messages(), QStringList({cannotOpen(missing), badFormat(text)}));
        QCOMPARE(d->addInFiles, QStringList{a});
        QCOMPARE(listRows(*d), QStringList{"a.csf"});
        QCOMPARE(w.project->substituteAddInList->value, stored);
        d->storeParameters();
        QCOMPARE(w.project->substituteAddInList->value, a);
    }

    // Default, Project and Reset refill the list from the value's copies; Default leaves
    // the add-in panel with its own captions, and a list left empty the form's.
    void refills_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<bool>("savedEmpty");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("panel");
        const QStringList defaultCaptions{"Catalog:", "Start Date:", "Finish Date:", "Records:"};
        QTest::newRow("defaults") << "defaults" << false << QStringList() << defaultCaptions;
        QTest::newRow("project") << "project" << false << QStringList{"b.csf"}
                                 << panelOf("b.csf", "2006/ 1/ 1  0: 0: 0.00", "2006/ 1/ 1  0: 0: 0.00", 1);
        QTest::newRow("project, nothing saved")
            << "project" << true << QStringList()
            << QStringList{"Catalog:", "First record:", "Last  record:", "Records:"};
        QTest::newRow("reset") << "reset" << false << QStringList{"a.csf", "b.csf"}
                               << panelOf("a.csf", "2005/ 1/ 1  0: 0: 0.00", "2005/ 1/ 1  0: 0: 0.00", 1);
    }
    void refills()
    {
        QFETCH(QString, slot);
        QFETCH(bool, savedEmpty);
        QFETCH(QStringList, names);
        QFETCH(QStringList, panel);
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString b = w.catalog("b.csf", {record(2006, 1, 1, 0, 0, 0)});
        const QString c = w.catalog("c.csf", {record(2007, 1, 1, 0, 0, 0)});
        PropertyStringListValue &list = *w.project->substituteAddInList;
        list.savedValue = savedEmpty ? QString() : b;
        list.setList({a, b});
        list.saveAsInitial();
        list.setList({c});
        const auto d = w.substitute(TaskMode::ProjectRun);
        QCOMPARE(listRows(*d), QStringList{"c.csf"});
        QVERIFY(QMetaObject::invokeMethod(d.get(), qPrintable(slot)));
        QCOMPARE(listRows(*d), names);
        QCOMPARE(d->addInFiles.size(), names.size());
        QCOMPARE(addInPanel(*d), panel);
        QCOMPARE(list.items.size(), names.size());
    }

    // The description of each mode with the question of the check (none in a project run);
    // an empty list is refused in every mode, and an add-in gone since it was listed reads
    // as such.
    void checkParameters_data() { addTaskModeRows(); }
    void checkParameters()
    {
        QFETCH(int, mode);
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0), record(2005, 2, 1, 0, 0, 0)});
        const QString b = w.catalog("b b.csf", {record(2006, 1, 1, 0, 0, 0)});
        const auto d = w.substitute(mode);
        ScriptedPrompt prompt;
        QVERIFY(!d->checkParameters());
        QCOMPARE(prompt.messages(), QStringList{noAddIns});

        w.project->substituteAddInList->setList({a, b});
        w.project->substituteAddInList->saveAsInitial();
        d->reset();
        const QString head = mode == TaskMode::Tool
            ? QStringLiteral("Initial catalog \"catalog.csf\" has 3 records from 2004/ 1/ 1 10: 0: 0.00 to "
                             "2004/ 1/ 3 12:30:45.50\n\n")
            : mode == TaskMode::ProjectRun
            ? QStringLiteral("Current catalog has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 "
                             "12:30:45.50\n\n")
            : QString();
        const QString list = QStringLiteral(
            "List of add-in catalogs:\n"
            "1: \"a.csf\"  has 2 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 2/ 1  0: 0: 0.00\n"
            "2: \"b b.csf\"  has 1 records from 2006/ 1/ 1  0: 0: 0.00 to 2006/ 1/ 1  0: 0: 0.00\n");
        prompt.clear();
        prompt.answer(QMessageBox::No).answer(QMessageBox::Yes);
        const bool asks = mode != TaskMode::ProjectRun;
        QCOMPARE(d->checkParameters(), !asks);
        QCOMPARE(d->description, head + list);
        if (asks) {
            QVERIFY(d->checkParameters());
            QCOMPARE(prompt.shown.size(), 2);
            const ScriptedPrompt::Shown &question = prompt.shown.first();
            QCOMPARE(question.icon, QMessageBox::Warning);
            QCOMPARE(question.title, QStringLiteral("Substitute catalogs"));
            QCOMPARE(question.text, "Do you want to execute Substitute catalogs?\n\n" + head + list);
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(question.defaultButton, QMessageBox::Yes);
            QCOMPARE(question.escapeButton, QMessageBox::No);
        } else {
            QVERIFY(prompt.shown.isEmpty());
        }

        QVERIFY(QFile::remove(a));
        prompt.clear();
        prompt.answer(QMessageBox::Yes);
        d->checkParameters();
        QVERIFY(d->description.startsWith(head + "List of add-in catalogs:\n1: cannot open input catalog file2: "));
        QCOMPARE(prompt.messages().first(), cannotOpen(a));
    }

    // The wizard's store: the task block with two colons in its end line, the list in the
    // project as its initial value; no question.
    void storeToProject()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const auto d = w.substitute(TaskMode::Wizard);
        ScriptedPrompt prompt;
        prompt.answerFiles({a});
        d->toolButtonBrowse->click();
        d->storeToProject();
        QCOMPARE(w.messages(),
                 QStringLiteral("*** Task: Substitute catalogs ***\n\n"
                                "List of add-in catalogs:\n"
                                "1: \"a.csf\"  has 1 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 1/ 1  0: 0: 0.00\n"
                                "*** End of Task: : Substitute catalogs ***\n\n"));
        QCOMPARE(w.project->substituteAddInList->value, a);
        QCOMPARE(w.project->substituteAddInList->initialValue, a);
        QCOMPARE(prompt.shown.size(), 1);
    }

    // Escape keeps the dialog open; Cancel before any run gives back no value, writes the
    // canceled line into both panes (after an empty line in the Corrections), keeps the
    // geometry and gives the status back.
    void escapeAndCancel()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        w.project->substituteAddInList->setList({a});
        w.task.keepStatus({" Tools ", " Action: ", "Substitute catalogs"});
        ScriptedPrompt prompt;
        const auto d = w.substitute();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(d->isVisible());
        d->toolButtonDefault->click();
        QVERIFY(w.project->substituteAddInList->value.isEmpty());
        d->move(40, 50);
        d->buttonCancel->click();
        QVERIFY(!d->isVisible());
        QVERIFY(w.project->substituteAddInList->value.isEmpty());
        QCOMPARE(w.messages(), taskHeader + QStringLiteral("*** Canceled ***\n"));
        QCOMPARE(w.corrections(), QStringLiteral("\n*** Canceled ***\n"));
        QCOMPARE(w.main()->substituteCatalogPos, d->pos());
        QCOMPARE(w.main()->substituteCatalogSize, d->size());
        QCOMPARE(w.task.status(), QStringList({" Tools ", " Action: ", "Substitute catalogs"}));
        QVERIFY(prompt.shown.isEmpty());
    }

    // Help opens the task's page, one window at a time.
    void help()
    {
        Window w;
        Fixture::HelpPages pages;
        const QString page = pages.add(QStringLiteral("qkled-tool-substitute.html"), QStringLiteral("Substitute"));
        const auto d = w.substitute();
        d->buttonHelp->click();
        QPointer<HelpWindow> first = d->helpWindow;
        QVERIFY(first);
        QCOMPARE(first->browser->source().toString(), page);
        d->buttonHelp->click();
        QVERIFY(!first);
        QVERIFY(d->helpWindow);
    }
};

TREMLIST_TEST(TestAppendDialog)
#include "tst_appenddialog.moc"
