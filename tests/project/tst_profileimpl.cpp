/*
 * Drives the project definition dialog, ProfileImpl, through its real widgets and compares the
 * results with exact texts, icons, page numbers and stored values. A typical test builds two
 * parameter sets, "defaults" and "current", passes both to a dialog with a mode (0 makes the first
 * active, 1 the second), clicks, then checks the widgets and both sets. Functions ending in _data
 * supply the rows for the function of the same name without that ending. The catalogs, the main
 * window and the parent widget are created once in initTestCase and shared, while init puts the
 * window's start folder and message pane back before each row. Message boxes and file dialogs are
 * answered and recorded by a ScriptedPrompt placed before the click or call that opens them.
 */
#include "bottomwindow.h"
#include "csffixture.h"
#include "dictionary.h"
#include "messagetab.h"
#include "profileimpl.h"
#include "projectfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QFile>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace ProjectFixture;
using namespace ProjectFixture::TaskNames;

namespace {

// Compared character for character, so the line break and the two spaces after "Push" are part of
// the expectation.
const QString catalogMessage = QStringLiteral(
    "Initial Catalog section: Insert Project Catalog.\nPush  \"Browse\" button to select catalog.");
// Expected when no row of the task list names a known task. The list may still hold rows: "only
// unknown names" in badSets has two rows and gets this message.
const QString tasksMessage = QStringLiteral(
    "Tasks section: List of task is empty. Insert at least one task in this list.");

// The double space before "already" is part of the expected text. editList compares the whole
// message, so this must change together with the dialog's wording.
QString listedMessage(const QString &task)
{
    return QStringLiteral("Task \"%1\" has exist in list of Compilation of a catalog  already")
        .arg(task);
}

// A list's rows as "text [icon]", the icon told by its image.
QStringList rows(const QListWidget *list)
{
    // A row without a recognised icon yields its bare text, so the result also shows which names
    // the dialog did not know: "Draw histograms" stays plain while merge becomes "Merge catalogs
    // [mergecell.png]".
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const QString icon = iconName(item->icon());
        lines << (icon.isEmpty() ? item->text() : item->text() + " [" + icon + "]");
    }
    return lines;
}

// Text only, for checks where the icons do not matter, and for comparing directly with the stored
// task items, which hold no icons.
QStringList names(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Which kind button is checked: "list", "compare", "range" or "none".
QString shownKind(const ProfileImpl &dialog)
{
    // "none" is a real outcome and not an error: a set whose kind is "7" or "x" leaves all three
    // buttons unchecked.
    if (dialog.radioButtonList->isChecked())
        return QStringLiteral("list");
    if (dialog.radioButtonCompare->isChecked())
        return QStringLiteral("compare");
    if (dialog.radioButtonRange->isChecked())
        return QStringLiteral("range");
    return QStringLiteral("none");
}

// "on" or "off" when the four list buttons agree, "mixed" otherwise.
QString listButtons(const ProfileImpl &dialog)
{
    // Counts the enabled buttons, so 4 gives "on", 0 gives "off" and 1 to 3 give "mixed". No test
    // expects "mixed"; it makes a partly switched group fail with a readable word.
    int enabled = 0;
    // The casts give the braced list one element type, which the loop needs in order to deduce it.
    for (const QWidget *button : {static_cast<QWidget *>(dialog.pushButtonAdd),
                                  static_cast<QWidget *>(dialog.pushButtonRemove),
                                  static_cast<QWidget *>(dialog.pushButtonUp),
                                  static_cast<QWidget *>(dialog.pushButtonDown)})
        enabled += button->isEnabled() ? 1 : 0;
    return enabled == 4 ? QStringLiteral("on")
                        : enabled == 0 ? QStringLiteral("off") : QStringLiteral("mixed");
}

// The three definition values of a set, as text.
QStringList definition(const ProjectParameters &set)
{
    // The order is tasks, catalog, kind. The expected lists in the tests are written in that
    // order, and initialDefinition shares it so that the two results can be compared directly.
    return {set.projectAction->value, set.projectCatalog->value, set.projectKind->value};
}

// Reads the initial copies, which are separate from the working values: storeDefinition leaves
// them alone and writeDefinition brings them up to date.
QStringList initialDefinition(const ProjectParameters &set)
{
    return {set.projectAction->initialValue, set.projectCatalog->initialValue,
            set.projectKind->initialValue};
}

// The kind is text and defaults to "0", the list of optional tasks; "1" is compare and "2" is
// range. Other text is accepted too, which badSets uses to build a set with an unknown kind.
// Several tasks end up in one value joined by "*".
std::unique_ptr<ProjectParameters> makeSet(const QString &catalog, const QStringList &tasks,
                                           const QString &kind = QStringLiteral("0"))
{
    // The kind is set after the project is made because makeProject receives only the catalog and
    // the tasks.
    auto set = makeProject({catalog, tasks});
    set->projectKind->setValue(kind);
    return set;
}

} // namespace

// The project definition dialog: what it shows of the two parameter sets, the editing of
// the task list and the kind, the catalog choice, the checks, what it stores and writes,
// and the wizard's page sequence.
class TestProfileImpl : public QObject
{
    Q_OBJECT

    std::unique_ptr<Context> context;
    // Taken from context in initTestCase, so it is usable only between that call and
    // cleanupTestCase.
    MainWindow *window = nullptr;
    // Parent of most dialogs here. Those dialogs are locals, so they are destroyed and detach from
    // the page before it goes.
    std::unique_ptr<QWidget> page;
    // Holds the generated catalogs and is removed with its contents when the test object is
    // destroyed.
    QTemporaryDir folder;
    QString catalogA;  // two records
    QString catalogB;  // one record
    // Filled with a record like the other catalogs but written with a different indicator, so that
    // browse can offer an existing file that is refused for its format.
    QString badFormat;

    // Turns a name such as "b/second.csf" into a full path. It only builds the string, so it also
    // serves for "b/gone.csf", which no one creates.
    QString path(const QString &name) const { return folder.filePath(name); }

    // Reads the whole pane. Because init clears it before each row, an empty result means that
    // nothing has been written during the current one.
    QString messages() const { return window->bottomWindow->messageTab->toPlainText(); }

private slots:
    // Runs once before the tests. The context comes first because the window is fetched from it
    // and the widget is created after it.
    void initTestCase()
    {
        context = std::make_unique<Context>();
        window = context->get();
        page = std::make_unique<QWidget>();
        // The size of 13 points is set on the parent so that construction can see the dialog take
        // over its parent's font.
        QFont font = page->font();
        font.setPointSize(13);
        page->setFont(font);

        // The folder must be usable before paths are built from it. A failed QVERIFY here ends the
        // set-up, and Qt Test then skips the test functions.
        QVERIFY(folder.isValid());
        QVERIFY(QDir().mkpath(path("a")) && QDir().mkpath(path("b")));
        catalogA = path("a/first.csf");
        catalogB = path("b/second.csf");
        badFormat = path("b/other.csf");
        // The last number of a record is the seconds in hundredths: 506 is later shown as 5.06 and
        // 5999 as 59.99. The two records differ in every field, so writeBlock can tell the first
        // from the last.
        QVERIFY(Fixture::writeCsf(catalogA, {Fixture::record(1994, 1, 2, 3, 4, 506),
                                             Fixture::record(1995, 12, 31, 23, 59, 5999)}));
        QVERIFY(Fixture::writeCsf(catalogB, {Fixture::record(2001, 7, 8, 9, 10, 1100)}));
        Fixture::CsfOptions wrong;
        // The indicator is the only option changed, so a refusal of this file comes from the
        // indicator and not from a missing or empty file.
        wrong.indicator = 0x12345678u;
        QVERIFY(Fixture::writeCsf(badFormat, {Fixture::record(2001, 7, 8, 9, 10, 0)}, wrong));
    }

    // The page is destroyed while the context still exists, the reverse of the order in which they
    // were made.
    void cleanupTestCase()
    {
        page.reset();
        context.reset();
    }

    // Qt Test calls this before every test function, and before every row of one that has data.
    // Text left in the pane or a changed start folder would otherwise reach the next row.
    void init()
    {
        window->openUserFileDirectory = QStringLiteral("/start/folder");
        window->bottomWindow->messageTab->clear();
    }

    void construction_data()
    {
        // The two modes get different catalogs, tasks and kinds. A dialog that read the wrong set
        // would therefore fail on the label, the rows and the kind button alike.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("taskRows");
        QTest::addColumn<QString>("kind");
        QTest::newRow("new project: the default set")
            << 0 << "first.csf" << QStringList{"Merge catalogs [mergecell.png]"} << "list";
        QTest::newRow("edit project: the current set")
            << 1 << "second.csf"
            << QStringList{"Select subcatalog [sample.png]", "Convert magnitudes [magnitude.png]",
                           "Check specified ranges [error.png]"}
            << "range";
    }

    void construction()
    {
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(QStringList, taskRows);
        QFETCH(QString, kind);
        // Both sets are filled in either mode, and the fetched columns describe only the set that
        // the mode should select.
        const auto defaults = makeSet(catalogA, {merge});
        const auto current = makeSet(catalogB, {subcatalog, convert, range}, "2");
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Project Wizard"));
        QCOMPARE(dialog.parentWidget(), page.get());
        QVERIFY(dialog.isModal());
        QVERIFY(!dialog.windowIcon().isNull());
        QCOMPARE(dialog.font().pointSize(), 13);
        // An exact size, so a change to the dialog's initial geometry has to be repeated here.
        QCOMPARE(dialog.size(), QSize(704, 658));
        QVERIFY(dialog.labelNoText->isHidden());
        QCOMPARE(dialog.labelNoText->text(), QStringLiteral("TextLabel"));

        // Pairs each button with its caption, so one loop covers them all. The compare and range
        // captions are the task names themselves, which ties the buttons to the names stored in
        // the sets.
        const QList<QPair<QAbstractButton *, QString>> buttons{
            {dialog.toolButtonBrowse, "Browse"},        {dialog.radioButtonDefault, "Default"},
            {dialog.radioButtonCurrent, "Currently defined"},
            {dialog.radioButtonList, "Optional Tasks:"}, {dialog.radioButtonCompare, compare},
            {dialog.radioButtonRange, range},           {dialog.pushButtonAdd, "Add ->"},
            {dialog.pushButtonRemove, "<- Del"},        {dialog.pushButtonUp, "Up"},
            {dialog.pushButtonDown, "Down"},            {dialog.toolButtonReset, "Reset"},
            {dialog.toolButtonProject, "Project"},      {dialog.toolButtonDefault, "Default"}};
        for (const auto &button : buttons)
            QCOMPARE(button.first->text(), button.second);
        // The two kind buttons carry the same icons as the rows they put into the task list.
        QCOMPARE(iconName(dialog.radioButtonCompare->icon()), QStringLiteral("comp.png"));
        QCOMPARE(iconName(dialog.radioButtonRange->icon()), QStringLiteral("error.png"));
        QCOMPARE(dialog.groupBoxCatalog->title(), QStringLiteral("Initial Catalog:"));
        QCOMPARE(dialog.groupBoxParametrs->title(), QStringLiteral(" Parameters of Tasks:"));
        QCOMPARE(dialog.groupBoxTask->title(), QStringLiteral("Tasks:"));
        QCOMPARE(dialog.labelOutList->text(), QStringLiteral("List of Tasks:"));
        // The places the layouts give the widgets.
        const auto at = [](QLayout *layout, int row, int column) {
            // Works only for a grid layout and an occupied cell: the cast is unchecked, and
            // itemAtPosition returns null for an empty cell.
            return static_cast<QGridLayout *>(layout)->itemAtPosition(row, column)->widget();
        };
        QCOMPARE(at(dialog.layout(), 0, 0), dialog.groupBoxCatalog);
        QCOMPARE(at(dialog.layout(), 0, 1), dialog.groupBoxParametrs);
        QCOMPARE(at(dialog.layout(), 1, 0), dialog.groupBoxTask);
        QCOMPARE(at(dialog.layout(), 4, 0), dialog.labelNoText);
        QCOMPARE(at(dialog.groupBoxParametrs->layout(), 0, 0), dialog.radioButtonCurrent);
        QCOMPARE(at(dialog.groupBoxTask->layout(), 0, 0), dialog.radioButtonRange);
        QCOMPARE(at(dialog.groupBoxTask->layout(), 1, 2), dialog.labelOutList);
        QCOMPARE(at(dialog.groupBoxTask->layout(), 2, 2), dialog.listWidgetOut);
        QCOMPARE(at(dialog.groupBoxTask->layout(), 3, 0), dialog.radioButtonCompare);

        // The order matters beyond this check, since other tests select by row number: 0 convert,
        // 1 duplicates, 3 merge, 4 substitute. Compare and range are absent because they are
        // chosen with their own buttons.
        QCOMPARE(rows(dialog.listWidgetIn),
                 QStringList({"Convert magnitudes [magnitude.png]",
                              "Remove duplicates [duplicate.png]", "Select subcatalog [sample.png]",
                              "Merge catalogs [mergecell.png]",
                              "Substitute catalogs [append.png]"}));
        // With row 0 current from the start, Add works before the user selects anything. The
        // output list starts with no current row, so Del, Up and Down have nothing to act on yet.
        QCOMPARE(dialog.listWidgetIn->currentRow(), 0);
        QCOMPARE(rows(dialog.listWidgetOut), taskRows);
        QCOMPARE(dialog.listWidgetOut->currentRow(), -1);
        QCOMPARE(dialog.radioButtonDefault->isChecked(), mode == 0);
        QCOMPARE(dialog.radioButtonCurrent->isChecked(), mode == 1);
        QCOMPARE(dialog.label->text(), label);
        QCOMPARE(shownKind(dialog), kind);
        // The list buttons are on even for the edit row, whose kind is range. Reading a set does
        // not switch them off; clicking Compare or Range does.
        QCOMPARE(listButtons(dialog), QStringLiteral("on"));

        // Follows the mode by hand, so that the dialog's own pointer is checked against an
        // independent choice.
        ProjectParameters *active = mode == 0 ? defaults.get() : current.get();
        QCOMPARE(dialog.activeProject, active);
        QCOMPARE(dialog.defaultProject, defaults.get());
        QCOMPARE(dialog.currentProject, current.get());
        // The pointers must belong to the active set, in the same order as definition() uses:
        // tasks, catalog, kind.
        QCOMPARE(dialog.definitionValues,
                 QList<PropertyValue *>({active->projectAction, active->projectCatalog,
                                         active->projectKind}));
        QCOMPARE(dialog.listButtons,
                 QList<QWidget *>({dialog.pushButtonAdd, dialog.pushButtonRemove,
                                   dialog.pushButtonUp, dialog.pushButtonDown}));
        // Copied from the window at construction. The dialog then moves its own copy, as browse
        // shows.
        QCOMPARE(dialog.browseDirectory, QStringLiteral("/start/folder"));
        // Stays zero until SetListWizardPages is called, so a reader of the count must make that
        // call first.
        QCOMPARE(dialog.wizardPageCount, 0);
        QCOMPARE(dialog.mode, mode);
        // Building it changed neither set.
        QCOMPARE(definition(*defaults), QStringList({merge, catalogA, "0"}));
        // Shows the stored form: three tasks become one string with "*" between them and none at
        // either end.
        QCOMPARE(definition(*current),
                 QStringList({subcatalog + "*" + convert + "*" + range, catalogB, "2"}));
    }

    // Sets as a project file may hold them: each is shown and checked in a defined way.
    void badSets_data()
    {
        // The first three columns build the set and the rest describe what the dialog makes of it.
        // The page columns are the answer for page 0 and the count after that call.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("shownKind");
        QTest::addColumn<QStringList>("taskRows");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");  // of checkInput; empty when it passes
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("pageCount");
        // Only a path, since the test creates no such file. checkInput looks at the name and not
        // at the disk, as the "missing catalog" row shows as well.
        const QString good = QStringLiteral("/data/good.csf");
        QTest::newRow("compare kind") << "1" << QStringList{compare} << good << "compare"
                                      << QStringList{"Compare catalogs [comp.png]"}
                                      << "good.csf" << QString() << 13 << 2;
        // The kind decides the checked button, while the pages follow the rows: duplicates is page
        // 9 and merge page 11, which with the first page makes 3.
        QTest::newRow("range kind with list tasks")
            << "2" << QStringList{duplicates, merge} << good << "range"
            << QStringList{"Remove duplicates [duplicate.png]", "Merge catalogs [mergecell.png]"}
            << "good.csf" << QString() << 9 << 3;
        // An unknown kind is no obstacle for checkInput: with a catalog name and a known task it
        // passes although no kind button is checked.
        QTest::newRow("kind 7") << "7" << QStringList{merge} << good << "none"
                                << QStringList{"Merge catalogs [mergecell.png]"} << "good.csf"
                                << QString() << 11 << 2;
        // The unknown kind and the empty list meet here. Without tasks the first page answers 0,
        // meaning there is no page to go to, and only the first page is counted.
        QTest::newRow("kind x") << "x" << QStringList() << good << "none" << QStringList()
                                << "good.csf" << tasksMessage << 0 << 1;
        // Names are matched with regard to case: "substitute catalogs" gets no icon and no page.
        // Of the three rows only one counts, which gives page 12 and a count of 2.
        QTest::newRow("unknown names beside a task")
            << "0" << QStringList{"Draw histograms", substitute, "substitute catalogs"} << good
            << "list"
            << QStringList{"Draw histograms", "Substitute catalogs [append.png]",
                           "substitute catalogs"}
            << "good.csf" << QString() << 12 << 2;
        // The rows stay visible although none is a task, and the check treats them like an empty
        // list. The empty string is a row of its own and must survive storing.
        QTest::newRow("only unknown names")
            << "0" << QStringList{"Draw histograms", ""} << good << "list"
            << QStringList{"Draw histograms", ""} << "good.csf" << tasksMessage << 0 << 1;
        // The list keeps both rows, but the page sequence counts a task once: duplicates and merge
        // plus the first page give 3, not 4.
        QTest::newRow("a task listed twice")
            << "0" << QStringList{duplicates, merge, duplicates} << good << "list"
            << QStringList{"Remove duplicates [duplicate.png]", "Merge catalogs [mergecell.png]",
                           "Remove duplicates [duplicate.png]"}
            << "good.csf" << QString() << 9 << 3;
        // Compare inside a list of kind "0" is tolerated when read. It keeps its icon and its
        // page, so the count is 3. Clicking the List button would empty such a list, as kinds
        // shows.
        QTest::newRow("compare among list tasks")
            << "0" << QStringList{convert, compare} << good << "list"
            << QStringList{"Convert magnitudes [magnitude.png]", "Compare catalogs [comp.png]"}
            << "good.csf" << QString() << 8 << 3;
        // Both parts are missing, yet only the catalog message is expected, because the check
        // stops at the first problem.
        QTest::newRow("no catalog, no tasks") << "0" << QStringList() << QString() << "list"
                                              << QStringList() << QString() << catalogMessage
                                              << 0 << 1;
        // The part after the last separator is empty, so the label is empty and the path counts as
        // no catalog. The pages do not depend on the catalog and remain 11 and 2.
        QTest::newRow("catalog path ends in a separator")
            << "0" << QStringList{merge} << "/data/" << "list"
            << QStringList{"Merge catalogs [mergecell.png]"} << QString() << catalogMessage
            << 11 << 2;
        QTest::newRow("missing catalog")
            << "0" << QStringList{merge} << "/nowhere/gone.csf" << "list"
            << QStringList{"Merge catalogs [mergecell.png]"} << "gone.csf" << QString() << 11
            << 2;
    }

    void badSets()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tasks);
        QFETCH(QString, catalog);
        // Mode 0 makes this set the active one. The other stays empty, so anything shown must come
        // from here.
        const auto defaults = makeSet(catalog, tasks, kind);
        const auto current = makeSet(QString(), {});
        ScriptedPrompt prompt;
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);

        QTEST(shownKind(dialog), "shownKind");
        QCOMPARE(listButtons(dialog), QStringLiteral("on"));
        QTEST(rows(dialog.listWidgetOut), "taskRows");
        QTEST(dialog.label->text(), "label");
        QFETCH(QString, message);
        // The return value and the message go together: true exactly when no box was shown.
        QCOMPARE(dialog.checkInput(), message.isEmpty());
        QCOMPARE(prompt.messages(), message.isEmpty() ? QStringList() : QStringList(message));
        // Must come before the count is read, because this call works the count out.
        QTEST(dialog.SetListWizardPages(0), "firstPage");
        QTEST(dialog.wizardPageCount, "pageCount");
        // Storing keeps what the dialog does not know: the rows as listed and an unknown
        // kind.
        dialog.storeDefinition();
        // Comparing the item list, not the joined text, also tells an empty list from one that
        // holds an empty name.
        QCOMPARE(defaults->projectAction->items, tasks);
        QCOMPARE(defaults->projectKind->value, kind);
    }

    // Adding, removing and moving rows of the task list.
    void editList()
    {
        // Both sets start without tasks, so each row seen below was put there by a click.
        const auto defaults = makeSet(catalogA, {});
        const auto current = makeSet(catalogA, {});
        ScriptedPrompt prompt;
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);

        dialog.pushButtonAdd->click();  // the first row is current
        dialog.listWidgetIn->setCurrentRow(3);
        dialog.pushButtonAdd->click();
        // Rows 0, 3 and 1 are added in that order, so the result convert, merge, duplicates proves
        // that Add appends and does not keep the order of the left list.
        dialog.listWidgetIn->setCurrentRow(1);
        dialog.pushButtonAdd->click();
        QCOMPARE(rows(dialog.listWidgetOut),
                 QStringList({"Convert magnitudes [magnitude.png]", "Merge catalogs [mergecell.png]",
                              "Remove duplicates [duplicate.png]"}));
        QVERIFY(prompt.shown.isEmpty());

        // A second time: the message names the task and the list stays.
        dialog.listWidgetIn->setCurrentRow(3);
        // Merge is already in the list, so this click must give one message and no fourth row.
        dialog.pushButtonAdd->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, merge, duplicates}));
        QCOMPARE(prompt.messages(), QStringList(listedMessage(merge)));
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Project Wizard"));
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Information);
        QCOMPARE(prompt.shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        // No current row: Add, Del, Up and Down do nothing.
        dialog.listWidgetIn->setCurrentRow(-1);
        // With -1 there is no item to read. This click must neither add a row nor show a box; the
        // count of boxes at the end is still 1.
        dialog.pushButtonAdd->click();
        dialog.listWidgetOut->setCurrentRow(-1);
        dialog.pushButtonRemove->click();
        dialog.pushButtonUp->click();
        dialog.pushButtonDown->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, merge, duplicates}));

        // Up on the first row and Down on the last change nothing.
        dialog.listWidgetOut->setCurrentRow(0);
        // Moving beyond either end must not wrap round or drop the row.
        dialog.pushButtonUp->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, merge, duplicates}));
        dialog.listWidgetOut->setCurrentRow(2);
        dialog.pushButtonDown->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, merge, duplicates}));

        // A row moves with its icon and stays current.
        dialog.pushButtonUp->click();
        // Row 2 is still current from the step before, so two moves take duplicates from 2 to 1 to
        // 0, giving duplicates, convert, merge. The second move works only if the first left the
        // row current.
        dialog.pushButtonUp->click();
        QCOMPARE(rows(dialog.listWidgetOut),
                 QStringList({"Remove duplicates [duplicate.png]",
                              "Convert magnitudes [magnitude.png]",
                              "Merge catalogs [mergecell.png]"}));
        QCOMPARE(dialog.listWidgetOut->currentRow(), 0);
        // Starts from row 0, again without a new selection, and swaps duplicates with convert.
        dialog.pushButtonDown->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, duplicates, merge}));
        QCOMPARE(dialog.listWidgetOut->currentRow(), 1);

        // Removes the current row 1, duplicates, and leaves convert and merge.
        dialog.pushButtonRemove->click();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({convert, merge}));
        // Selected explicitly so that the next removal does not depend on which row the list makes
        // current after a deletion.
        dialog.listWidgetOut->setCurrentRow(0);
        dialog.pushButtonRemove->click();
        QCOMPARE(rows(dialog.listWidgetOut), QStringList({"Merge catalogs [mergecell.png]"}));
        // Only the refused second merge produced a box; the clicks without a current row and at
        // the ends were silent.
        QCOMPARE(prompt.shown.size(), 1);
        // Editing reaches no set before the definition is stored.
        QCOMPARE(definition(*defaults), QStringList({QString(), catalogA, "0"}));
    }

    // The kind buttons, clicked in turn from a starting list.
    void kinds_data()
    {
        // The clicks run one after another on the same dialog, and the expected rows and button
        // state are those after the last one.
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("taskRows");
        QTest::addColumn<QString>("buttons");
        const QStringList several{duplicates, subcatalog};
        const QStringList compareRow{"Compare catalogs [comp.png]"};
        QTest::newRow("several tasks, Compare")
            << several << "0" << QStringList{"compare"} << compareRow << "off";
        // A second click must not add a second compare row.
        QTest::newRow("Compare again") << several << "0" << QStringList{"compare", "compare"}
                                       << compareRow << "off";
        // Compare had already replaced the two tasks, and List does not bring them back: it leaves
        // an empty list and turns the buttons on again.
        QTest::newRow("then List") << several << "0"
                                   << QStringList{"compare", "compare", "list"} << QStringList()
                                   << "on";
        // List is already checked and the rows hold neither compare nor range, so the click must
        // keep them.
        QTest::newRow("List on list tasks")
            << several << "0" << QStringList{"list"}
            << QStringList{"Remove duplicates [duplicate.png]", "Select subcatalog [sample.png]"}
            << "on";
        QTest::newRow("Range on an empty list")
            << QStringList() << "0" << QStringList{"range"}
            << QStringList{"Check specified ranges [error.png]"} << "off";
        QTest::newRow("Range replaces Compare")
            << QStringList{compare} << "1" << QStringList{"range"}
            << QStringList{"Check specified ranges [error.png]"} << "off";
        // The dialog opens with Compare checked but the list buttons on. Clicking the checked
        // button changes no check state, yet it must still switch those buttons off.
        QTest::newRow("Compare on a read compare project")
            << QStringList{compare} << "1" << QStringList{"compare"} << compareRow << "off";
        // What List does depends on the rows and not on the previous kind: the kind is already
        // "0", but the compare row causes the whole list, convert included, to be emptied.
        QTest::newRow("List empties a list with compare")
            << QStringList{convert, compare} << "0" << QStringList{"list"} << QStringList()
            << "on";
        QTest::newRow("List on a range project")
            << QStringList{range} << "2" << QStringList{"list"} << QStringList() << "on";
    }

    void kinds()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QString, kind);
        QFETCH(QStringList, clicks);
        const auto defaults = makeSet(catalogA, tasks, kind);
        const auto current = makeSet(catalogA, {});
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);
        // The keys are the words shownKind returns, so the last click can be compared with it
        // directly. A word not in the map would give a null button.
        const QMap<QString, QAbstractButton *> button{{"list", dialog.radioButtonList},
                                                      {"compare", dialog.radioButtonCompare},
                                                      {"range", dialog.radioButtonRange}};
        for (const QString &click : clicks)
            button[click]->click();
        // Needs at least one click in every row.
        QCOMPARE(shownKind(dialog), clicks.last());
        QTEST(rows(dialog.listWidgetOut), "taskRows");
        QTEST(listButtons(dialog), "buttons");
        // The left list stays enabled for every kind; only the four buttons are switched.
        QVERIFY(dialog.listWidgetIn->isEnabled());
    }

    // Switching sets: the label shows the newly active set's catalog, the list and kind
    // stay, and the definition goes to the set checked when it is written.
    void switchSets_data()
    {
        // Run from both sides, since the set opened by the mode and the set switched to exchange
        // roles.
        QTest::addColumn<int>("mode");
        QTest::newRow("new project") << 0;
        QTest::newRow("edit project") << 1;
    }

    void switchSets()
    {
        QFETCH(int, mode);
        // The catalogs and tasks differ between the sets, so the label reveals which set is active
        // and the rows reveal which one they were read from.
        const auto defaults = makeSet(catalogA, {merge});
        const auto current = makeSet(catalogB, {convert});
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);
        const QStringList shownRows = names(dialog.listWidgetOut);
        QAbstractButton *other = mode == 0 ? static_cast<QAbstractButton *>(dialog.radioButtonCurrent)
                                           : dialog.radioButtonDefault;
        ProjectParameters *otherSet = mode == 0 ? current.get() : defaults.get();
        ProjectParameters *modeSet = mode == 0 ? defaults.get() : current.get();
        // Taken before any click, to prove later that the set left behind was not written.
        const QStringList modeSetBefore = definition(*modeSet);

        other->click();
        QCOMPARE(dialog.activeProject, otherSet);
        QCOMPARE(dialog.label->text(), strippedNameOf(otherSet));
        // Only the catalog label follows the switch. The rows still come from the mode's set, so
        // writing at this point would store them in the other one.
        QCOMPARE(names(dialog.listWidgetOut), shownRows);
        QCOMPARE(shownKind(dialog), QStringLiteral("list"));

        // Changes both the rows and the kind, so the stored result, range and "2", cannot be
        // mistaken for what either set held before.
        dialog.radioButtonRange->click();
        dialog.writeDefinition();
        // The catalog is the other set's own: switching does not carry the first set's catalog
        // across.
        QCOMPARE(definition(*otherSet),
                 QStringList({range, otherSet->projectCatalog->value, "2"}));
        // writeDefinition also refreshes the initial copies, so both must now agree.
        QCOMPARE(initialDefinition(*otherSet), definition(*otherSet));
        QCOMPARE(definition(*modeSet), modeSetBefore);
        QVERIFY(messages().contains(QStringLiteral("Initial catalog \"%1\"")
                                        .arg(strippedNameOf(otherSet))));
        QVERIFY(messages().contains(mode == 0 ? "\"Currently Defined Parameters of Tasks\""
                                              : "\"Default Parameters of Tasks\""));

        // Back to the mode's set: its own catalog again.
        (mode == 0 ? static_cast<QAbstractButton *>(dialog.radioButtonDefault)
                   : dialog.radioButtonCurrent)
            ->click();
        QCOMPARE(dialog.activeProject, modeSet);
        QCOMPARE(dialog.label->text(), strippedNameOf(modeSet));
    }

    // Default, Project and Reset restore the definition of the mode's set from one of its
    // copies, whichever set is active, and check the mode's set button again.
    void sources_data()
    {
        // The expected values match the copies filled in by withCopies: the catalog is named after
        // its copy, and the tasks and kind differ between copies.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("kind");
        for (int mode : {0, 1}) {
            const QByteArray set = mode == 0 ? "default set, " : "current set, ";
            // withCopies sets no default copy for the tasks or the kind, so this row expects what
            // a new set has: no tasks and the list kind.
            QTest::newRow((set + "Default").constData()) << mode << "Default" << "default.csf" << QStringList()
                                           << "list";
            QTest::newRow((set + "Project").constData()) << mode << "Project" << "saved.csf"
                                           << QStringList{duplicates, merge} << "range";
            QTest::newRow((set + "Reset").constData()) << mode << "Reset" << "initial.csf"
                                         << QStringList{subcatalog} << "compare";
        }
    }

    void sources()
    {
        QFETCH(int, mode);
        QFETCH(QString, button);
        // Gives the working, saved and initial copies different tasks, catalogs and kinds, and the
        // default copy its own catalog. A button that read the wrong copy would show in the label
        // at once. The saved tasks are written in the joined "*" form and must be split into two
        // rows again.
        const auto withCopies = [](ProjectParameters &set) {
            set.projectAction->setValue(convert);
            set.projectAction->savedValue = duplicates + "*" + merge;
            set.projectAction->initialValue = subcatalog;
            set.projectCatalog->setValue("/v/value.csf");
            set.projectCatalog->savedValue = "/s/saved.csf";
            set.projectCatalog->initialValue = "/i/initial.csf";
            set.projectCatalog->defaultValue = "/d/default.csf";
            set.projectKind->setValue("0");
            set.projectKind->savedValue = "2";
            set.projectKind->initialValue = "1";
        };
        const auto defaults = makeSet(QString(), {});
        const auto current = makeSet(QString(), {});
        ProjectParameters *modeSet = mode == 0 ? defaults.get() : current.get();
        ProjectParameters *otherSet = mode == 0 ? current.get() : defaults.get();
        withCopies(*modeSet);
        // A catalog found in none of the copies, so mixing up the sets would show in the label
        // too.
        otherSet->projectCatalog->setValue("/o/other.csf");
        const QStringList otherBefore = definition(*otherSet);
        // Opened on the mode's set and then switched away, so that the source buttons are pressed
        // while the other set is active. They must still act on the mode's set.
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);
        (mode == 0 ? static_cast<QAbstractButton *>(dialog.radioButtonCurrent)
                   : dialog.radioButtonDefault)
            ->click();

        const QMap<QString, QAbstractButton *> buttons{{"Default", dialog.toolButtonDefault},
                                                       {"Project", dialog.toolButtonProject},
                                                       {"Reset", dialog.toolButtonReset}};
        buttons[button]->click();
        QCOMPARE(dialog.activeProject, modeSet);
        QCOMPARE(dialog.radioButtonDefault->isChecked(), mode == 0);
        QCOMPARE(dialog.radioButtonCurrent->isChecked(), mode == 1);
        QTEST(dialog.label->text(), "label");
        QFETCH(QStringList, tasks);
        QCOMPARE(names(dialog.listWidgetOut), tasks);
        // The restored tasks are in the set at once, without storeDefinition. Edits in the list,
        // by contrast, wait for it.
        QCOMPARE(modeSet->projectAction->items, tasks);
        QTEST(shownKind(dialog), "kind");
        QCOMPARE(definition(*otherSet), otherBefore);
    }

    // The catalog file dialog: a good file goes into both sets and moves the next dialog's
    // start; a cancelled dialog, a file of another format and a missing file change nothing.
    void browse_data()
    {
        // Each row is one attempt. "taken" says whether the file should replace the catalog, and
        // an empty "critical" means no error box.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("chosen");  // relative to the test folder; "" cancels
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("critical");  // "%1" stands for the chosen path
        QTest::newRow("new project, good file") << 0 << "b/second.csf" << true << QString();
        QTest::newRow("edit project, good file") << 1 << "b/second.csf" << true << QString();
        QTest::newRow("cancelled") << 0 << QString() << false << QString();
        // The text ends in a space, and %1 is filled with the full path in browse, not just the
        // file name.
        QTest::newRow("another format")
            << 1 << "b/other.csf" << false
            << "Opened file '%1' is not a standard binary catalog file. Bad Format. ";
        QTest::newRow("missing file") << 0 << "b/gone.csf" << false
                                      << "cannot open input file %1\nNo such file or directory";
    }

    void browse()
    {
        QFETCH(int, mode);
        QFETCH(QString, chosen);
        QFETCH(bool, taken);
        QFETCH(QString, critical);
        // Both sets start with catalogA, so one expected value serves for both, whether or not the
        // choice is taken.
        const auto defaults = makeSet(catalogA, {merge});
        const auto current = makeSet(catalogA, {merge});
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);
        const QString chosenPath = chosen.isEmpty() ? QString() : path(chosen);
        ScriptedPrompt prompt;
        // Two answers for two clicks: the chosen file, then a cancel. The second dialog is opened
        // only to see the folder it starts in.
        prompt.answerFile(chosenPath).answerFile(QString());
        dialog.toolButtonBrowse->click();
        dialog.toolButtonBrowse->click();

        const QString catalog = taken ? chosenPath : catalogA;
        // The catalog goes into both sets immediately, whichever is active, unlike the tasks and
        // the kind.
        QCOMPARE(defaults->projectCatalog->value, catalog);
        QCOMPARE(current->projectCatalog->value, catalog);
        QCOMPARE(dialog.label->text(), QFileInfo(catalog).fileName());
        // This local hides the member of the same name; path() still uses the member. For
        // "b/second.csf" the expected folder is the "b" directory, and in the other cases it is
        // the original start.
        const QString folder = taken ? path("b") : QStringLiteral("/start/folder");
        QCOMPARE(dialog.browseDirectory, folder);
        // Only the dialog's own copy moves; the window's folder is left as it was.
        QCOMPARE(window->openUserFileDirectory, QStringLiteral("/start/folder"));

        // Splits the recorded prompts by type while keeping their order, so the start folders and
        // the error boxes can each be compared as one list.
        QStringList dialogs;
        QStringList boxes;
        for (const ScriptedPrompt::Shown &shown : prompt.shown) {
            if (shown.kind == ScriptedPrompt::Shown::File) {
                QCOMPARE(shown.title, QStringLiteral("Open standard format catalog"));
                QCOMPARE(shown.fileKind, Prompt::FileKind::OpenFile);
                QCOMPARE(shown.filter, window->catalogFilter);
                dialogs << shown.dir;
            } else {
                // Errors in opening a file carry the application's title and the critical icon,
                // whereas the dialog's own checks use "Project Wizard" and the information icon.
                QCOMPARE(shown.title, appTitle());
                QCOMPARE(shown.icon, QMessageBox::Critical);
                boxes << shown.text;
            }
        }
        // Exactly two file dialogs: the first starts in the window's folder, the second in the
        // folder of an accepted file or in the same folder again.
        QCOMPARE(dialogs, QStringList({"/start/folder", folder}));
        QCOMPARE(boxes, critical.isEmpty() ? QStringList() : QStringList(critical.arg(chosenPath)));
        // The task list and kind wait for the definition to be stored.
        QCOMPARE(defaults->projectAction->items, QStringList(merge));
    }

    // checkInput shows one message, the catalog's before the task list's.
    void checkOrder()
    {
        // Repairs one fault at a time. With neither catalog nor task the catalog is named, after
        // browsing the missing tasks are named, and after adding row 0 the check passes in
        // silence.
        const auto defaults = makeSet(QString(), {});
        const auto current = makeSet(QString(), {});
        ScriptedPrompt prompt;
        prompt.answerFile(catalogA);
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);
        QVERIFY(!dialog.checkInput());
        dialog.toolButtonBrowse->click();
        QVERIFY(!dialog.checkInput());
        dialog.pushButtonAdd->click();
        QVERIFY(dialog.checkInput());
        // Two messages for three calls, so no call showed both and the last showed none.
        QCOMPARE(prompt.messages(), QStringList({catalogMessage, tasksMessage}));
        // The file dialog of the browse click is recorded in the same list and has to be skipped
        // here.
        for (const ScriptedPrompt::Shown &shown : prompt.shown) {
            if (shown.kind == ScriptedPrompt::Shown::Message) {
                QCOMPARE(shown.title, QStringLiteral("Project Wizard"));
                QCOMPARE(shown.icon, QMessageBox::Information);
            }
        }
    }

    // What storeDefinition writes into the active set, and nothing into the other.
    void store_data()
    {
        // The tasks are placed in the list before the kind button is clicked, so the expected text
        // includes what that click does to them.
        QTest::addColumn<QString>("kindButton");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("taskText");
        QTest::addColumn<QString>("kind");
        QTest::newRow("list") << "list" << QStringList{subcatalog, duplicates}
                              << subcatalog + "*" + duplicates << "0";
        QTest::newRow("empty list") << "list" << QStringList() << QString() << "0";
        QTest::newRow("compare") << "compare" << QStringList() << compare << "1";
        // Merge is put in first and replaced by the click, so the stored text is range alone.
        QTest::newRow("range") << "range" << QStringList{merge} << range << "2";
    }

    void store()
    {
        QFETCH(QString, kindButton);
        QFETCH(QStringList, tasks);
        // Mode 1 makes the other set active. The unknown kind "7" here would be lost if storing
        // touched this set too.
        const auto defaults = makeSet(catalogA, {merge}, "7");
        const auto current = makeSet(catalogB, {convert}, "1");
        // Read before the dialog exists, as the reference for the check that storing leaves the
        // initial copies alone.
        const QStringList initial = initialDefinition(*current);
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 1);
        // Fills the list directly instead of through Add. These rows have no icons, so the checks
        // below compare names only.
        dialog.listWidgetOut->clear();
        for (const QString &task : tasks)
            dialog.listWidgetOut->addItem(task);
        const QMap<QString, QAbstractButton *> button{{"list", dialog.radioButtonList},
                                                      {"compare", dialog.radioButtonCompare},
                                                      {"range", dialog.radioButtonRange}};
        button[kindButton]->click();
        dialog.storeDefinition();

        QFETCH(QString, taskText);
        QFETCH(QString, kind);
        QCOMPARE(current->projectAction->value, taskText);
        // The set's items, the dialog's task list and the visible rows must agree after storing.
        QCOMPARE(current->projectAction->items, names(dialog.listWidgetOut));
        QCOMPARE(dialog.taskList, names(dialog.listWidgetOut));
        QCOMPARE(current->projectKind->value, kind);
        QCOMPARE(current->projectCatalog->value, catalogB);
        QCOMPARE(definition(*defaults), QStringList({merge, catalogA, "7"}));
        // Storing is not writing: the initial copies and the protocol stay.
        QCOMPARE(initialDefinition(*current), initial);
        QVERIFY(messages().isEmpty());
    }

    // The definition block, inserted at the cursor of the Messages pane after what is
    // there.
    void writeBlock_data()
    {
        // The catalog is relative to the test folder, and the block is the entire inserted text,
        // compared exactly with all its spaces and blank lines.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QString>("block");
        const QString head = QStringLiteral(
            "\n*** The definition of  parametres of the project by Project Wizard. ***\n\n"
            "Initial catalogs ");
        // Numbers are padded to two places, so 1994, 1, 2, 3, 4, 506 becomes "1994/ 1/ 2  3: 4:
        // 5.06". The range runs from the first record to the last, and the count is the number of
        // records.
        QTest::newRow("default parameters")
            << 0 << "a/first.csf"
            << head + "Initial catalog \"first.csf\" has 2 records from 1994/ 1/ 2  3: 4: 5.06 "
                      "to 1995/12/31 23:59:59.99\n\n"
                      "Initially \"Default Parameters of Tasks\" was used.\n"
                      "List of Tasks:\nRemove duplicates\nMerge catalogs\n\n";
        // With a single record the start and the end of the range are the same time.
        QTest::newRow("currently defined parameters")
            << 1 << "b/second.csf"
            << head + "Initial catalog \"second.csf\" has 1 records from 2001/ 7/ 8  9:10:11.00 "
                      "to 2001/ 7/ 8  9:10:11.00\n\n"
                      "Initially \"Currently Defined Parameters of Tasks\" was used.\n"
                      "List of Tasks:\nRemove duplicates\nMerge catalogs\n\n";
        QTest::newRow("no catalog")
            << 0 << QString()
            << head + "cannot open input catalog file"
                      "Initially \"Default Parameters of Tasks\" was used.\n"
                      "List of Tasks:\nRemove duplicates\nMerge catalogs\n\n";
    }

    void writeBlock()
    {
        QFETCH(int, mode);
        QFETCH(QString, catalog);
        QFETCH(QString, block);
        // No catalog stands for the working catalog, and none is open.
        QFile::remove(WorkFolder::openBinPath());
        const QString catalogPath = catalog.isEmpty() ? QString() : path(catalog);
        // Both sets are identical, so the mode changes only the sentence that names the parameters
        // used.
        const auto defaults = makeSet(catalogPath, {duplicates, merge});
        const auto current = makeSet(catalogPath, {duplicates, merge});
        ScriptedPrompt prompt;
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);
        MessageTab *pane = window->bottomWindow->messageTab;
        pane->setPlainText(QStringLiteral("earlier text\nand more"));
        // textCursor returns a copy, so the moved cursor must be handed back to the pane. Position
        // 12 is the length of "earlier text", which puts the block before the line break and not
        // at the end.
        QTextCursor cursor = pane->textCursor();
        cursor.setPosition(12);
        pane->setTextCursor(cursor);

        dialog.writeDefinition();
        QCOMPARE(messages(), "earlier text" + block + "\nand more");
        // One insertion: a single undo takes the whole block away.
        pane->undo();
        // setPlainText clears the undo history, so the block is the first step in it. Had it been
        // inserted in pieces, one undo would leave some of them behind.
        QCOMPARE(messages(), QStringLiteral("earlier text\nand more"));
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
    }

    // The active set keeps what writeDefinition stored as its initial definition, which
    // Reset brings back.
    void writeKeepsInitial()
    {
        const auto defaults = makeSet(catalogA, {merge});
        const auto current = makeSet(catalogB, {convert}, "1");
        // The inactive set's initial copies are recorded so that the write can be shown to leave
        // them alone.
        const QStringList currentInitial = initialDefinition(*current);
        ScriptedPrompt prompt;
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);
        // Row 4 is substitute, which makes the list merge, substitute.
        dialog.listWidgetIn->setCurrentRow(4);
        dialog.pushButtonAdd->click();
        dialog.writeDefinition();
        QCOMPARE(definition(*defaults),
                 QStringList({merge + "*" + substitute, catalogA, "0"}));
        QCOMPARE(initialDefinition(*defaults), definition(*defaults));
        QCOMPARE(initialDefinition(*current), currentInitial);

        // Empties the list first. Without this step the rows expected after reset could simply be
        // the ones left over from before.
        dialog.defaults();
        QCOMPARE(names(dialog.listWidgetOut), QStringList());
        dialog.reset();
        QCOMPARE(names(dialog.listWidgetOut), QStringList({merge, substitute}));
        QCOMPARE(dialog.label->text(), QStringLiteral("first.csf"));
    }

    // The page sequence from the task list: each page leads to the next, the last to
    // itself; the first page leads to the first task's page.
    void pages_data()
    {
        // "asked" and "answers" run in parallel: entry n of the second is the reply to entry n of
        // the first. The count is read after the last question.
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<int>("mode");  // 0: "Default" checked
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("pageCount");
        // Page 0 leads to duplicates (9), then to merge (11), which answers with itself as the
        // last. Page 5 is not in the sequence and gets 0.
        QTest::newRow("two tasks, default parameters")
            << QStringList{duplicates, merge} << 0 << QList<int>{0, 9, 11, 5}
            << QList<int>{9, 11, 11, 0} << 3;
        // With the current parameters each page number is 7 lower: duplicates is 2, not 9, and
        // merge is 4, not 11. Page 9 belongs to the default numbering and therefore gets 0.
        QTest::newRow("the same, current parameters")
            << QStringList{duplicates, merge} << 1 << QList<int>{0, 2, 4, 9}
            << QList<int>{2, 4, 4, 0} << 3;
        QTest::newRow("one task") << QStringList{subcatalog} << 1 << QList<int>{0, 3, 4}
                                  << QList<int>{3, 3, 0} << 2;
        QTest::newRow("range task, default parameters")
            << QStringList{range} << 0 << QList<int>{0, 14, 7} << QList<int>{14, 14, 0} << 2;
        // The sequence follows the list and not the page numbers, so it can run downwards from 14
        // to 8. Seven tasks and the first page make 8.
        QTest::newRow("every task in reverse, default parameters")
            << QStringList{range, compare, substitute, merge, subcatalog, duplicates, convert}
            << 0 << QList<int>{0, 14, 13, 12, 11, 10, 9, 8}
            << QList<int>{14, 13, 12, 11, 10, 9, 8, 8} << 8;
        // Only the full name counts, so "Merge" is skipped like the unknown row, and merge is both
        // the first and the last task.
        QTest::newRow("rows naming no task")
            << QStringList{"Draw histograms", merge, "Merge"} << 1 << QList<int>{0, 4}
            << QList<int>{4, 4} << 2;
        // The repeated task is dropped from the sequence. Otherwise merge would lead back to page
        // 2 and the wizard would go round in a circle.
        QTest::newRow("a task listed twice")
            << QStringList{duplicates, merge, duplicates} << 1 << QList<int>{0, 2, 4}
            << QList<int>{2, 4, 4} << 3;
        // Without a task every question gets 0, even for page 8, which is a task's page in other
        // rows.
        QTest::newRow("no task at all") << QStringList{"Draw histograms"} << 0
                                        << QList<int>{0, 8, 15} << QList<int>{0, 0, 0} << 1;
    }

    void pages()
    {
        QFETCH(QStringList, tasks);
        QFETCH(int, mode);
        QFETCH(QList<int>, asked);
        // The same tasks in both sets, so a difference between modes comes from the page numbering
        // alone.
        const auto defaults = makeSet(catalogA, tasks);
        const auto current = makeSet(catalogA, tasks);
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), mode);
        QList<int> answers;
        // All questions go to one dialog, which also shows that asking does not alter the
        // sequence.
        for (int pageId : asked)
            answers << dialog.SetListWizardPages(pageId);
        QTEST(answers, "answers");
        QTEST(dialog.wizardPageCount, "pageCount");
    }

    // The sequence follows the list and the set button at every call.
    void pagesFollowChanges()
    {
        // Asks the same dialog again after each change, so an order remembered from an earlier
        // call would be caught.
        const auto defaults = makeSet(catalogA, {merge});
        const auto current = makeSet(catalogA, {merge});
        ProfileImpl dialog(page.get(), defaults.get(), current.get(), 1);
        QCOMPARE(dialog.SetListWizardPages(0), 4);
        // The row is still merge, but its page moves from 4 to 11 with the set button.
        dialog.radioButtonDefault->click();
        QCOMPARE(dialog.SetListWizardPages(0), 11);
        dialog.listWidgetIn->setCurrentRow(0);
        dialog.pushButtonAdd->click();
        // The list is now merge, convert, so page 11 leads on to 8 and the count is 3.
        QCOMPARE(dialog.SetListWizardPages(11), 8);
        QCOMPARE(dialog.wizardPageCount, 3);
        // Compare replaces both rows. Page 13 becomes the first task page, page 11 is no longer in
        // the sequence and gets 0, and the count falls to 2.
        dialog.radioButtonCompare->click();
        QCOMPARE(dialog.SetListWizardPages(0), 13);
        QCOMPARE(dialog.SetListWizardPages(11), 0);
        QCOMPARE(dialog.wizardPageCount, 2);
    }

    // As a window OK checks and writes, Cancel and Escape close it; inside a wizard page
    // Escape leaves the dialog alone and goes on to the window that holds it.
    void closing()
    {
        // A task but no catalog, so the first accept fails on the catalog alone and one file
        // choice is enough to repair it.
        const auto defaults = makeSet(QString(), {merge});
        const auto current = makeSet(QString(), {});
        ScriptedPrompt prompt;
        prompt.answerFile(catalogA);
        {
            ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);
            QVERIFY(dialog.isWindow());
            dialog.show();
            // The refused accept must leave the dialog open with one message shown and nothing
            // written to the pane.
            dialog.accept();
            QVERIFY(dialog.isVisible());
            QCOMPARE(prompt.messages(), QStringList(catalogMessage));
            QVERIFY(messages().isEmpty());
            dialog.toolButtonBrowse->click();
            dialog.accept();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // The block in the pane and the initial copy below both show that accept wrote the
            // definition and did not merely close the dialog.
            QVERIFY(messages().startsWith(
                "\n*** The definition of  parametres of the project by Project Wizard. ***"));
            QCOMPARE(defaults->projectAction->initialValue, merge);
        }
        {
            // The sets now hold the catalog chosen above, but reject must close the dialog
            // whatever they contain.
            ProfileImpl dialog(page.get(), defaults.get(), current.get(), 0);
            dialog.show();
            dialog.reject();
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
            dialog.show();
            // Sent to the dialog itself while it is a window, where Escape counts as a rejection.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        {
            QDialog holder;
            // Allocated with new because the holder, as its parent, deletes it at the end of the
            // block.
            auto *dialog = new ProfileImpl(&holder, defaults.get(), current.get(), 0);
            // Turns the dialog into an ordinary child widget. The flags are changed before the
            // holder is shown because setting them hides the widget. Modality is cleared as well,
            // since the constructor turns it on.
            dialog->setWindowFlags(Qt::SubWindow);
            dialog->setModal(false);
            auto *layout = new QGridLayout(&holder);
            layout->addWidget(dialog);
            holder.show();
            QVERIFY(QTest::qWaitForWindowExposed(&holder));
            QVERIFY(!dialog->isWindow());
            // Both spies must exist before the key is sent, as they record only signals emitted
            // after they are made.
            QSignalSpy finished(dialog, &QDialog::finished);
            QSignalSpy holderRejected(&holder, &QDialog::rejected);
            // Sent to a child widget, so the key has to travel from the list through the dialog to
            // the holder. The dialog must pass it on without finishing, and the holder, itself a
            // QDialog, then rejects.
            QTest::keyClick(dialog->listWidgetOut, Qt::Key_Escape);
            QCOMPARE(finished.count(), 0);
            // isHidden and not isVisible: the holder has just closed, which makes its children
            // invisible in any case, while isHidden tells whether the dialog itself was hidden.
            QVERIFY(!dialog->isHidden());
            QCOMPARE(holderRejected.count(), 1);
        }
    }

private:
    static QString strippedNameOf(const ProjectParameters *set)
    {
        // Yields what the label should show: the part after the last separator, or an empty text
        // when there is no catalog.
        return QFileInfo(set->projectCatalog->value).fileName();
    }
};

// The class is declared with Q_OBJECT in a source file, so its generated meta-object code has to
// be included at the end, after the class is complete.
TREMLIST_TEST(TestProfileImpl)
#include "tst_profileimpl.moc"
