/*
 * Tests a dialog that lets the user replace the missing catalogs of a project. Each test builds
 * its own project and dialog on one shared main window, whose missingInputs decide which paths
 * count as missing, so window state must be set before the dialog is built. Tree rows are reached
 * by position through item(), and edits go through the editor that a double click opens. Where the
 * dialog is run to its end, a ScriptedPrompt plays the user, hands out queued answers and records
 * what was shown.
 */
#include "findfileeditor.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "projectfixture.h"
#include "repairpro.h"
#include "scriptedprompt.h"
#include "storedgeometry.h"
#include "testregistry.h"
#include "treeprofiledelegate.h"
#include "treeprofilemodel.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextBrowser>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

using namespace ProjectFixture;

namespace {

// Start of the message a failed check shows. The expected texts append a heading line for each
// group and then its paths, each indented by five spaces.
const QString header = QStringLiteral("Can't find following catalogs:\n");

// A project whose catalog, second merge add-in and compare reference are missing.
Values brokenProject()
{
    // In order: the project catalog, the tasks, the merge add-ins, the substitute add-ins and the
    // compare reference. The order of the tasks fixes the child numbers used with item(): merge is
    // 0, substitute 1 and compare 2.
    return {"/d/a.csf",
            {"Merge catalogs", "Substitute catalogs", "Compare catalogs"},
            {"/m/1.csf", "/m/2.csf"},
            {"/s/1.csf"},
            "/r.csf"};
}
// These must equal the texts in brokenProject() exactly. "/m/1.csf" and "/s/1.csf" are left out,
// so the tree also holds catalogs that must stay unmarked.
const QStringList brokenPaths{"/d/a.csf", "/m/2.csf", "/r.csf"};

// Finds an item by position: row is the top-level row (0 project, 1 catalog, 2 tasks), child the
// item below it, and detail a line below a task. With brokenProject(), item(dialog, 2, 0, 1) is
// "/m/2.csf", the second add-in of the first task; without detail the task itself is returned.
QModelIndex item(const RepairPro &dialog, int row, int child, int detail = -1)
{
    const TreeProfileModel *model = dialog.profileList->view->model;
    const QModelIndex parent = model->index(child, 0, model->index(row, 0));
    return detail < 0 ? parent : model->index(detail, 0, parent);
}

// Double-clicks the item as a user would; returns the editor that opened, if any.
FindFileEditor *doubleClick(RepairPro &dialog, const QModelIndex &index)
{
    // The qualifier is needed: inside this function the plain name finds the function itself
    // first, which hides the one from ProjectFixture and does not take a view.
    ProjectFixture::doubleClick(dialog.profileList->view, index);
    return dialog.profileList->view->findChild<FindFileEditor *>();
}

// Ends an open edit by moving the selection to the root. Qt views destroy a closed editor with
// deleteLater(), so the deferred deletion is carried out here; otherwise the findChild() in the
// next doubleClick() could still return the old editor.
void closeEditor(RepairPro &dialog)
{
    dialog.profileList->selectRoot();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The repair dialog: its construction, the editor of a missing catalog, the list of
// catalogs still missing, the ways it ends, and the paths it writes into the project.
class TestRepairPro : public QObject
{
    Q_OBJECT

    std::unique_ptr<Context> context;
    // Taken from context, so it must not be used once cleanupTestCase() has reset that.
    MainWindow *window = nullptr;

private slots:
    void initTestCase()
    {
        context = std::make_unique<Context>();
        window = context->get();
    }
    void cleanupTestCase() { context.reset(); }

    // Qt Test calls this before each test function and again before each data row. Tests can
    // therefore overwrite these fields without restoring them, as missingList() does with the
    // missing paths and endings() with the geometry.
    void init()
    {
        window->missingInputs = brokenPaths;
        window->openUserFileDirectory = QStringLiteral("/start/folder");
        window->repairProjectPos = QPoint(40, 50);
        window->repairProjectSize = QSize(533, 377);
    }

    void construction()
    {
        // The dialog has no parent widget, so Qt does not hand it the window's font. Finding size
        // 15 in the dialog shows that it takes the font from the window itself, which is why the
        // font is set before the dialog is built.
        QFont font = window->font();
        font.setPointSize(15);
        window->setFont(font);
        const auto project = makeProject(brokenProject());
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Repair Project Dialog"));
        QVERIFY(!dialog.parentWidget());
        QVERIFY(dialog.isModal());
        QVERIFY(!dialog.windowIcon().isNull());
        QCOMPARE(dialog.font().pointSize(), 15);
        QCOMPARE(dialog.size(), QSize(533, 377));
        QCOMPARE(dialog.pos(), QPoint(40, 50));
        QCOMPARE(dialog.project, project.get());
        QCOMPARE(dialog.helpButton->text(), QStringLiteral("Help"));
        QCOMPARE(dialog.okButton->text(), QStringLiteral("OK"));
        QCOMPARE(dialog.cancelButton->text(), QStringLiteral("Cancel"));
        QCOMPARE(dialog.focusWidget(), dialog.cancelButton);
        // The dialog has a tree widget that is out of use: hidden, and in no cell of the grid, for
        // which indexOf() gives -1. The profile list holds cell (0, 0) in its place.
        QVERIFY(dialog.treeWidget->isHidden());
        QCOMPARE(dialog.gridLayout->indexOf(dialog.treeWidget), -1);
        QCOMPARE(dialog.gridLayout->itemAtPosition(0, 0)->widget(), dialog.profileList);
        QCOMPARE(dialog.profileList->parentWidget(), &dialog);
        // An editable tree is what marks missing catalogs. In the dump below a marked item shows
        // as notexists.png with a trailing "!", while "/m/1.csf", which is not in brokenPaths,
        // keeps catalog.png.
        QCOMPARE(dialog.profileList->editable, 1);
        QCOMPARE(dialog.profileList->project, project.get());
        // The tree with full paths and the missing catalogs marked.
        QCOMPARE(dump(dialog.profileList->view->model),
                 QStringList({"Project: ", "  /p/proj.pro [catalog.png]", "Catalog: ",
                              "  /d/a.csf [notexists.png]!", "Tasks:",
                              "  Merge catalogs [mergecell.png]", "    /m/1.csf [catalog.png]",
                              "    /m/2.csf [notexists.png]!",
                              "  Substitute catalogs [append.png]",
                              "    /s/1.csf [catalog.png]", "  Compare catalogs [comp.png]",
                              "    /r.csf [notexists.png]!", "    mode: Intersection"}));
    }

    // Paths wider than the screen: the dialog grows, with its frame, to the screen's width
    // and no further, stays on it, drops the middle of a path it cannot show whole and gives each item its
    // whole text as its tip.
    void pathsWiderThanTheScreen()
    {
        // The folder has 9 + 30 * 7 = 219 characters. The width check below relies on such a path
        // being wider than the screen in the font used.
        const QString folder = QStringLiteral("/catalogs") + QStringLiteral("/deeper").repeated(30);
        const Values values{folder + "/a.csf", {"Merge catalogs"}, {folder + "/m.csf"}};
        window->missingInputs = QStringList{values.catalog, values.mergeAddIns[0]};
        window->repairProjectPos = QPoint(200, 50);
        const auto project = makeProject(values);
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        // Widget width leaves out the window frame, so the margins are added by hand. The dialog
        // is not shown in this test and has no real frame to measure yet, hence the expected
        // margins.
        const QRect screen = dialog.screen()->availableGeometry();
        const QMargins frame = StoredGeometry::expectedFrameMargins(dialog);
        QCOMPARE(dialog.width() + frame.left() + frame.right(), screen.width());
        // QRect::right() is x + width - 1, so the first column past the screen is right() + 1. As
        // the framed width equals the screen's, the two bounds together leave just one position, x
        // == screen.x(), and the stored x of 200 has to give way.
        QVERIFY(dialog.x() >= screen.x()
                && dialog.x() + frame.left() + dialog.width() + frame.right() <= screen.right() + 1);
        QCOMPARE(dialog.profileList->view->textElideMode(), Qt::ElideMiddle);
        // The project catalog, an add-in, the project path and a task: one item of each kind.
        // Since the view shortens long texts, the tip is where the whole path can be read.
        for (const QModelIndex &index : {item(dialog, 1, 0), item(dialog, 2, 0, 0),
                                         item(dialog, 0, 0), item(dialog, 2, 0)})
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), index.data().toString());
        // The loop would also pass if text and tip were both cut short or empty, so one tip is
        // compared with the full path.
        QCOMPARE(item(dialog, 2, 0, 0).data(Qt::ToolTipRole).toString(), folder + "/m.csf");
    }

    // Only an item that shows a missing catalog opens an editor, with its path.
    void doubleClicks()
    {
        const auto project = makeProject(brokenProject());
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        dialog.show();
        // show() returns before the window is on the screen, so the test waits for it before it
        // sends clicks to the tree.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // In turn: a child position that does not exist, a task, the add-in "/m/1.csf" that is not
        // missing, the mode line of the compare task, and the project path.
        for (const QModelIndex &index :
             {item(dialog, 1, -1), item(dialog, 2, 0), item(dialog, 2, 0, 0),
              item(dialog, 2, 2, 1), item(dialog, 0, 0)})
            QVERIFY(!doubleClick(dialog, index));

        FindFileEditor *editor = doubleClick(dialog, item(dialog, 2, 0, 1));
        QVERIFY(editor);
        QCOMPARE(editor->index, item(dialog, 2, 0, 1));
        QCOMPARE(editor->lineEdit->text(), QStringLiteral("/m/2.csf"));
        // The user cannot type a path and has to choose one with the button. A read-only line edit
        // still accepts setText(), which endings() uses to change the path from code.
        QVERIFY(editor->lineEdit->isReadOnly());
        QVERIFY(editor->button->isFlat());
        QCOMPARE(editor->button->width(), 22);
        QCOMPARE(iconName(editor->button->icon()), QStringLiteral("open.png"));
    }

    // A chosen file shows at once with the catalog icon and turns blue unless it is
    // itself a missing path; a cancelled dialog changes nothing. The next dialog of the
    // same editor starts where the last file was chosen, a new editor where catalogs are
    // opened.
    void chooseFiles()
    {
        const auto project = makeProject(brokenProject());
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A plain QModelIndex stays usable just as long as no rows come or go. Choosing a file
        // changes the data of the item and leaves the rows alone, so the index can be kept through
        // the three choices.
        const QModelIndex addIn = item(dialog, 2, 0, 1);
        TreeProfileDelegate *delegate = dialog.profileList->view->delegate;
        FindFileEditor *editor = doubleClick(dialog, addIn);
        QVERIFY(editor);
        QCOMPARE(editor->directory, QStringLiteral("/start/folder"));

        ScriptedPrompt prompt;
        // The answers are used up in this order, one for each click. The empty name stands for a
        // cancelled file dialog, and the last one is the path the item had at first, which is
        // still listed as missing.
        prompt.answerFile(QString())
            .answerFile(QStringLiteral("/new/place/m2.csf"))
            .answerFile(QStringLiteral("/m/2.csf"));
        editor->button->click();
        QCOMPARE(addIn.data().toString(), QStringLiteral("/m/2.csf"));
        QCOMPARE(iconName(addIn), QStringLiteral("notexists.png"));
        QVERIFY(!delegate->isBlue(addIn));

        editor->button->click();
        // The editor's line and the tree item change together, without the edit having to be
        // closed first.
        QCOMPARE(editor->lineEdit->text(), QStringLiteral("/new/place/m2.csf"));
        QCOMPARE(addIn.data().toString(), QStringLiteral("/new/place/m2.csf"));
        QCOMPARE(iconName(addIn), QStringLiteral("catalog.png"));
        QVERIFY(delegate->isBlue(addIn));
        // The editor remembers the folder part of the chosen file: "/new/place/m2.csf" gives
        // "/new/place".
        QCOMPARE(editor->directory, QStringLiteral("/new/place"));

        editor->button->click();
        // Going back to the missing path takes away the blue but keeps catalog.png. After a choice
        // the icon therefore no longer tells whether the path is missing, while the colour does.
        QCOMPARE(addIn.data().toString(), QStringLiteral("/m/2.csf"));
        QCOMPARE(iconName(addIn), QStringLiteral("catalog.png"));
        QVERIFY(!delegate->isBlue(addIn));

        QCOMPARE(prompt.shown.size(), 3);
        QStringList folders;
        for (const ScriptedPrompt::Shown &shown : prompt.shown) {
            QCOMPARE(shown.kind, ScriptedPrompt::Shown::File);
            QCOMPARE(shown.fileKind, Prompt::FileKind::OpenFile);
            QCOMPARE(shown.title, QStringLiteral("Open an existing catalog file"));
            QCOMPARE(shown.filter, window->catalogFilter);
            folders << shown.dir;
        }
        // The second dialog starts in "/start/folder" again because the first was cancelled. The
        // third starts in the folder of the file chosen in the second.
        QCOMPARE(folders, QStringList({"/start/folder", "/start/folder", "/new/place"}));

        // The first editor has to be gone before the next double click, or findChild() could
        // return it instead of the one for the compare reference. The new editor shows that
        // "/new/place" was not carried over from the old one.
        closeEditor(dialog);
        editor = doubleClick(dialog, item(dialog, 2, 2, 0));
        QVERIFY(editor);
        QCOMPARE(editor->directory, QStringLiteral("/start/folder"));
        // The other items are as they were.
        QCOMPARE(iconName(item(dialog, 1, 0)), QStringLiteral("notexists.png"));
        QVERIFY(!delegate->isBlue(item(dialog, 2, 0, 0)));
    }

    // The list of catalogs still missing, in tree order, each under its heading.
    void missingList_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("addIns");
        QTest::addColumn<QString>("message");  // empty: OK passes
        QTest::newRow("catalog and an add-in")
            << QStringList{"/d/a.csf", "/m/2.csf"} << QStringList{"Merge catalogs"}
            << QStringList{"/m/1.csf", "/m/2.csf"}
            << header + "Input project catalog:\n     /d/a.csf\nMerge catalogs:\n     /m/2.csf\n";
        // The missing paths are given as 3 before 2 but reported as 2 before 3: the order comes
        // from the tree and not from missingInputs.
        QTest::newRow("second and third add-in")
            << QStringList{"/m/3.csf", "/m/2.csf"} << QStringList{"Merge catalogs"}
            << QStringList{"/m/1.csf", "/m/2.csf", "/m/3.csf"}
            << header + "Merge catalogs:\n     /m/2.csf\n     /m/3.csf\n";
        // The text of the mode line is listed as missing and still not reported, since that line
        // is not a catalog. The merge heading is absent too, as its one add-in is not missing.
        QTest::newRow("compare reference alone")
            << QStringList{"/r.csf", "mode: Intersection"}
            << QStringList{"Merge catalogs", "Compare catalogs"} << QStringList{"/m/1.csf"}
            << header + "Compare catalogs:\n     /r.csf\n";
        // One missing path shown under three tasks is reported three times. Neither equal paths
        // nor equal headings are joined.
        QTest::newRow("both add-in lists, a task twice")
            << QStringList{"/m/1.csf"}
            << QStringList{"Substitute catalogs", "Merge catalogs", "Merge catalogs"}
            << QStringList{"/m/1.csf"}
            << header + "Substitute catalogs:\n     /m/1.csf\nMerge catalogs:\n     /m/1.csf\n"
                   "Merge catalogs:\n     /m/1.csf\n";
        // The entry "a.csf" does not match "/d/a.csf", as paths are compared whole. The unknown
        // task has no catalogs below it and adds nothing to the check.
        QTest::newRow("missing paths not in the tree")
            << QStringList{"/elsewhere.csf", "", "a.csf"}
            << QStringList{"Merge catalogs", "Compare catalogs", "Unknown task"}
            << QStringList{"/m/1.csf"} << QString();
        QTest::newRow("nothing missing") << QStringList() << QStringList{"Merge catalogs"}
                                         << QStringList{"/m/1.csf"} << QString();
    }

    void missingList()
    {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, addIns);
        QFETCH(QString, message);
        window->missingInputs = missing;
        // One column serves as both the merge and the substitute list. Which of them reaches the
        // tree depends on the tasks of the data row.
        const auto project = makeProject({"/d/a.csf", tasks, addIns, addIns, "/r.csf"});
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        ScriptedPrompt prompt;
        // checkCatalogs() returns true when no catalog in the tree is missing, and then shows
        // nothing. Otherwise it returns false after a single message box that names them all.
        QCOMPARE(dialog.checkCatalogs(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(prompt.shown.isEmpty());
            return;
        }
        QCOMPARE(prompt.messages(), QStringList{message});
        QCOMPARE(prompt.shown[0].icon, QMessageBox::Critical);
        QCOMPARE(prompt.shown[0].title, QString());
        QCOMPARE(prompt.shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // How the dialog ends, run as the main window runs it. OK passes once every missing
    // path is changed; an edit still open counts. Escape leaves it open; Cancel and the
    // close button end it Rejected. The geometry is kept by every ending.
    void endings_data()
    {
        // The first column picks the branch taken in endings(), the second is the QDialog code
        // that running the dialog must then return.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
        QTest::newRow("close button") << "close" << int(QDialog::Rejected);
    }

    void endings()
    {
        QFETCH(QString, ending);
        QFETCH(int, result);
        const auto project = makeProject(brokenProject());
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        ScriptedPrompt prompt;
        // QVERIFY leaves its function with a plain return, which the callback below cannot use
        // because it returns an int. Findings are collected here and compared after the run.
        QStringList stillOpen;
        // Runs while the dialog is open, and its return value becomes the result of runDialog().
        // The -1 returned when no editor opens is neither Accepted (1) nor Rejected (0), so the
        // comparison after the run fails.
        prompt.answerDialog([&](QDialog &shown) {
            auto &repair = static_cast<RepairPro &>(shown);
            // Nothing changed yet: OK lists the three paths and stays.
            repair.okButton->click();
            // A QDialog normally rejects itself on Escape. The key goes to the dialog and then to
            // the tree, and neither may close or hide.
            QTest::keyClick(&repair, Qt::Key_Escape);
            QTest::keyClick(repair.profileList->view, Qt::Key_Escape);
            if (repair.isVisible() && repair.profileList->isVisible())
                stillOpen << "after OK and Escape";

            // These are the three paths in brokenPaths. Each gets "-found" added, for example
            // "/m/2.csf-found", which is no longer in missingInputs, so the final OK can pass.
            for (const QModelIndex &index :
                 {item(repair, 1, 0), item(repair, 2, 0, 1), item(repair, 2, 2, 0)}) {
                FindFileEditor *editor = doubleClick(repair, index);
                if (!editor)
                    return -1;
                // Typed into the editor, not yet written into the tree.
                editor->lineEdit->setText(index.data().toString() + "-found");
                // The editor of the compare reference is left open on purpose. For the ending "ok"
                // its text must still reach the project, so OK has to take in the open edit before
                // it checks and writes.
                if (index != item(repair, 2, 2, 0))
                    closeEditor(repair);
            }
            // Moves the dialog away from the geometry set in init(), so that the comparison after
            // the run shows that each ending stored the new values.
            repair.move(70, 80);
            repair.resize(345, 356);
            if (ending == "ok")
                repair.okButton->click();
            else if (ending == "cancel")
                repair.cancelButton->click();
            else
                repair.close();
            if (repair.isVisible())
                stillOpen << "at the end";
            return repair.result();
        });
        QCOMPARE(Prompt::runDialog(&dialog), result);
        // Exactly one entry is right: none would mean that the first OK or an Escape closed the
        // dialog, and a second one that the chosen ending did not.
        QCOMPARE(stillOpen, QStringList{"after OK and Escape"});
        // The one message comes from the first OK, clicked before any change. The OK that ends the
        // dialog must not add another.
        QCOMPARE(prompt.messages(),
                 QStringList{header + "Input project catalog:\n     /d/a.csf\n"
                                      "Merge catalogs:\n     /m/2.csf\n"
                                      "Compare catalogs:\n     /r.csf\n"});
        QCOMPARE(window->repairProjectPos, QPoint(70, 80));
        QCOMPARE(window->repairProjectSize, QSize(345, 356));
        // Joining the add-ins with "*" turns the list into one string, so all three values can be
        // compared at once.
        const QStringList values{project->projectCatalog->value,
                                 project->mergeAddInList->items.join('*'),
                                 project->compareReference->value};
        // Edits live in the tree until the dialog is accepted. After Cancel or the close button
        // the project still holds its old paths, although all three items had been edited.
        if (result == QDialog::Accepted) {
            QCOMPARE(values, QStringList({"/d/a.csf-found", "/m/1.csf*/m/2.csf-found",
                                          "/r.csf-found"}));
        } else {
            QCOMPARE(values, QStringList({"/d/a.csf", "/m/1.csf*/m/2.csf", "/r.csf"}));
        }
    }

    // Help opens the manual's project page, one help window at a time, and leaves the
    // dialog open.
    void help()
    {
        Fixture::HelpPages pages;
        const QString page = pages.add(QStringLiteral("qkled-project-wizard.html"),
                                       QStringLiteral("Projects"));
        const auto project = makeProject(brokenProject());
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        ScriptedPrompt prompt;
        // A QPointer turns null when its window is destroyed, so the first window can be checked
        // after the second click, where a plain pointer would dangle.
        QList<QPointer<HelpWindow>> opened;
        bool open = false;
        prompt.answerDialog([&](QDialog &shown) {
            auto &repair = static_cast<RepairPro &>(shown);
            // value(0) gives null if no help window is found, so the list gets two entries in any
            // case and the checks after the run tell what happened.
            for (int i = 0; i < 2; ++i) {
                repair.helpButton->click();
                opened += repair.findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly)
                              .value(0);
            }
            open = repair.isVisible()
                && repair.findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly)
                        .size() == 1;
            repair.cancelButton->click();
            return repair.result();
        });
        QCOMPARE(Prompt::runDialog(&dialog), int(QDialog::Rejected));
        QVERIFY(open);
        QCOMPARE(opened.size(), 2);
        QVERIFY(!opened[0]);
        // The dialog has been cancelled but not destroyed, as it is a local variable. Its child
        // help window therefore still exists, and it must have stayed visible.
        QVERIFY(opened[1]);
        QVERIFY(opened[1]->isVisible());
        QCOMPARE(opened[1]->browser->source().toString(), page);
        QVERIFY(prompt.messages().isEmpty());
    }

    // Every path of the tree is written back, changed or not; of a task listed twice the
    // later row wins; a compare's mode row is never written.
    void applyChanges()
    {
        // The merge task stands at child 0 and again at child 3, and both show the same two
        // add-ins, so the two places can be edited differently.
        const auto project = makeProject({"/d/a.csf",
                                          {"Merge catalogs", "Substitute catalogs",
                                           "Compare catalogs", "Merge catalogs"},
                                          {"/m/1.csf", "/m/2.csf"},
                                          {"/s/1.csf", "/s/2.csf"},
                                          "/r.csf"});
        RepairPro dialog(window, project.get(), QStringLiteral("/p/proj.pro"));
        TreeProfileModel *model = dialog.profileList->view->model;
        // Child 0 now reads "/earlier.csf", "/m/2.csf" and child 3 reads "/m/1.csf", "/later.csf".
        // The expected result is the whole list of child 3; the lists are not merged line by line,
        // so "/earlier.csf" is lost.
        model->setData(item(dialog, 2, 0, 0), QStringLiteral("/earlier.csf"));
        model->setData(item(dialog, 2, 3, 1), QStringLiteral("/later.csf"));
        model->setData(item(dialog, 2, 2, 0), QStringLiteral("/r2.csf"));
        // The tree was filled when the dialog was built, so these later values exist in the
        // project alone. Each "x" must be replaced by the unchanged text of the tree, while the
        // mode "2" must survive because it is not written back.
        project->projectCatalog->setValue(QStringLiteral("x"));
        project->substituteAddInList->setList({"x"});
        project->compareMode->setValue(QStringLiteral("2"));

        // Writing does no check of its own: "/d/a.csf" is still listed in missingInputs and is
        // written all the same.
        dialog.applyChanges();
        QCOMPARE(project->projectCatalog->value, QStringLiteral("/d/a.csf"));
        QCOMPARE(project->mergeAddInList->items, QStringList({"/m/1.csf", "/later.csf"}));
        QCOMPARE(project->substituteAddInList->items, QStringList({"/s/1.csf", "/s/2.csf"}));
        QCOMPARE(project->compareReference->value, QStringLiteral("/r2.csf"));
        QCOMPARE(project->compareMode->value, QStringLiteral("2"));
        QCOMPARE(project->projectAction->items.size(), 4);
    }

    // A set that could not be read shows an empty tree; checking and writing leave it be.
    void unreadProject()
    {
        // The prompt is set up before the project is read, so that a message about the failed read
        // goes to it. clear() then drops that message, and the last check covers the dialog alone.
        ScriptedPrompt prompt;
        ProjectParameters unread(QStringLiteral("/no/such/folder/p.pro"));
        prompt.clear();
        RepairPro dialog(window, &unread, QStringLiteral("/p/proj.pro"));
        QVERIFY(dialog.checkCatalogs());
        dialog.applyChanges();
        QVERIFY(prompt.shown.isEmpty());
    }
};

// The .moc file has to be included at the end because a class with Q_OBJECT is defined in this
// source file and not in a header.
TREMLIST_TEST(TestRepairPro)
#include "tst_repairpro.moc"
