/*
 * Tests the tree that shows a project: its name, its catalog and its tasks with the catalogs they
 * read. Each test builds a view, which brings its own model, fills it with showProject() and
 * compares a text dump of the rows with the expected lines. Whether catalogs are marked as missing
 * depends on the model's editable flag and on missingInputs of the shared main window, so both
 * must be set before the tree is filled. The remaining tests cover expansion, reading texts by
 * position, clearing and the signal for the running task.
 */
#include "dictionary.h"
#include "profiletreeview.h"
#include "projectfixture.h"
#include "testregistry.h"
#include "treeprofilemodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace ProjectFixture;

namespace {

// The position in this list is also the child number under "Tasks:" when the whole list is shown.
// The spelling must be exact, as the model does not recognise a name in another case.
const QStringList allTasks{"Convert magnitudes", "Remove duplicates",   "Select subcatalog",
                           "Merge catalogs",     "Substitute catalogs", "Compare catalogs",
                           "Check specified ranges"};

// The lines every shown project begins with: its name and its catalog.
QStringList head(const QString &catalogLine)
{
    // In the dumped lines two blanks stand for one level, the icon name is in brackets, and "!"
    // marks a missing catalog. The catalog line is passed in whole because its icon and mark
    // differ between layouts.
    return {"Project: ", "  P [catalog.png]", "Catalog: ", "  " + catalogLine, "Tasks:"};
}

} // namespace

// The project tree model, built as the tree view builds it: the rows of each layout with
// their texts and icons, the items an editable tree marks as missing, the expanded items,
// the running task, and the texts read back by position.
class TestTreeProfileModel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Context> context;

private slots:
    void initTestCase() { context = std::make_unique<Context>(); }
    void cleanupTestCase() { context.reset(); }
    // Runs after each test and each data row. The window is shared, so paths left here would mark
    // items in the next editable tree.
    void cleanup() { (*context)->missingInputs.clear(); }

    void construction()
    {
        ProfileTreeView view(1, nullptr, QStringLiteral("No Project"), 0);
        TreeProfileModel *model = view.model;
        // The view is the model's parent and destroys it, so the pointer is good just as long as
        // the view exists.
        QCOMPARE(model->parent(), &view);
        QCOMPARE(model->view, &view);
        QCOMPARE(model->columns, 1);
        QCOMPARE(model->columnCount(), 1);
        // Until a project is shown, the tree is a single row with the title given to the
        // constructor.
        QCOMPARE(dump(model), QStringList{"No Project"});
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tasks"));
        QVERIFY(model->missingItems.isEmpty());
    }

    // Every layout of the tree, bad input among them, as one table: each gives a defined
    // tree. Paths reach the view as the list hands them over.
    void layouts_data()
    {
        QTest::addColumn<int>("editable");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QStringList>("merge");
        QTest::addColumn<QStringList>("substitute");
        QTest::addColumn<QString>("reference");
        // Number of the compare mode. In this file 2 shows as Difference, 3 as Equivalence and 4
        // as Nonequivalence.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("tree");

        QTest::newRow("no tasks") << 0 << QStringList() << QStringList() << QStringList()
                                  << QStringList() << QString() << 1
                                  << head("/d/a.csf [catalog.png]");
        // Three tasks get lines below them: merge and substitute one for each add-in, compare its
        // reference and its mode. The other four stand alone.
        QTest::newRow("every task") << 0 << QStringList() << allTasks
                                    << QStringList{"/m/1.csf", "/m/2.csf"}
                                    << QStringList{"/s/1.csf"} << "/r.csf" << 3
                                    << head("/d/a.csf [catalog.png]")
                + QStringList{"  Convert magnitudes [magnitude.png]",
                              "  Remove duplicates [duplicate.png]",
                              "  Select subcatalog [sample.png]",
                              "  Merge catalogs [mergecell.png]",
                              "    /m/1.csf [catalog.png]",
                              "    /m/2.csf [catalog.png]",
                              "  Substitute catalogs [append.png]",
                              "    /s/1.csf [catalog.png]",
                              "  Compare catalogs [comp.png]",
                              "    /r.csf [catalog.png]",
                              "    mode: Equivalence",
                              "  Check specified ranges [error.png]"};
        // An unknown name keeps its row but gets no icon and no catalogs. "merge catalogs" in
        // lower case counts as unknown, so "/m.csf" is not shown below it. The empty name leaves a
        // row with no text, dumped as the indent alone.
        QTest::newRow("unknown names") << 0 << QStringList()
                                       << QStringList{"Draw histograms", "merge catalogs", ""}
                                       << QStringList{"/m.csf"} << QStringList() << QString()
                                       << 1 << head("/d/a.csf [catalog.png]")
                + QStringList{"  Draw histograms", "  merge catalogs", "  "};
        // Both rows show the full merge list, since the list belongs to the project and not to one
        // row.
        QTest::newRow("a task twice") << 0 << QStringList()
                                      << QStringList{"Merge catalogs", "Merge catalogs"}
                                      << QStringList{"/m.csf"} << QStringList() << QString()
                                      << 1 << head("/d/a.csf [catalog.png]")
                + QStringList{"  Merge catalogs [mergecell.png]", "    /m.csf [catalog.png]",
                              "  Merge catalogs [mergecell.png]", "    /m.csf [catalog.png]"};
        QTest::newRow("empty add-in lists")
            << 0 << QStringList() << QStringList{"Merge catalogs", "Substitute catalogs"}
            << QStringList() << QStringList() << QString() << 1
            << head("/d/a.csf [catalog.png]")
                + QStringList{"  Merge catalogs [mergecell.png]",
                              "  Substitute catalogs [append.png]"};
        // 0 and 5 lie on either side of the codes that have a name, and -1 is negative. All three
        // leave the text after "mode: " empty. The empty reference still gets its own row with the
        // catalog icon.
        for (int code : {0, 5, -1}) {
            QTest::addRow("empty reference, mode code %d", code)
                << 0 << QStringList() << QStringList{"Compare catalogs"} << QStringList()
                << QStringList() << QString() << code << head("/d/a.csf [catalog.png]")
                    + QStringList{"  Compare catalogs [comp.png]", "     [catalog.png]",
                                  "    mode: "};
        }
        // The last path is in no layout and must mark nothing. "/m/2.csf" is used below as both a
        // merge and a substitute add-in, and is marked in both places.
        const QStringList missing{"/d/a.csf", "/m/2.csf", "/r.csf", "/not/in/tree.csf"};
        const QStringList twoCatalogs{"Merge catalogs", "Substitute catalogs",
                                      "Compare catalogs"};
        QTest::newRow("repair tree: missing catalogs marked")
            << 1 << missing << twoCatalogs << QStringList{"/m/1.csf", "/m/2.csf"}
            << QStringList{"/m/2.csf"} << "/r.csf" << 2
            << head("/d/a.csf [notexists.png]!")
                + QStringList{"  Merge catalogs [mergecell.png]",
                              "    /m/1.csf [catalog.png]",
                              "    /m/2.csf [notexists.png]!",
                              "  Substitute catalogs [append.png]",
                              "    /m/2.csf [notexists.png]!",
                              "  Compare catalogs [comp.png]",
                              "    /r.csf [notexists.png]!",
                              "    mode: Difference"};
        // The same input as in the row before, except that editable is 0: the missing paths are
        // still listed, but no item is marked.
        QTest::newRow("panel: missing catalogs not marked")
            << 0 << missing << twoCatalogs << QStringList{"/m/1.csf", "/m/2.csf"}
            << QStringList{"/m/2.csf"} << "/r.csf" << 2
            << head("/d/a.csf [catalog.png]")
                + QStringList{"  Merge catalogs [mergecell.png]",
                              "    /m/1.csf [catalog.png]",
                              "    /m/2.csf [catalog.png]",
                              "  Substitute catalogs [append.png]",
                              "    /m/2.csf [catalog.png]",
                              "  Compare catalogs [comp.png]",
                              "    /r.csf [catalog.png]",
                              "    mode: Difference"};
        // Marks belong to items and not to paths, so one missing path shown twice gives two marks
        // and two entries in missingItems.
        QTest::newRow("repair tree: a missing path twice")
            << 1 << QStringList{"/m.csf"} << QStringList{"Merge catalogs"}
            << QStringList{"/m.csf", "/m.csf"} << QStringList() << QString() << 1
            << head("/d/a.csf [catalog.png]")
                + QStringList{"  Merge catalogs [mergecell.png]", "    /m.csf [notexists.png]!",
                              "    /m.csf [notexists.png]!"};
        // Another case, a trailing blank and the bare file name: none of the three equals
        // "/d/a.csf", so it stays unmarked.
        QTest::newRow("repair tree: paths compared whole")
            << 1 << QStringList{"/d/A.csf", "/d/a.csf ", "a.csf"} << QStringList()
            << QStringList() << QStringList() << QString() << 1
            << head("/d/a.csf [catalog.png]");
    }

    void layouts()
    {
        QFETCH(int, editable);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, tasks);
        QFETCH(QStringList, merge);
        QFETCH(QStringList, substitute);
        QFETCH(QString, reference);
        QFETCH(int, code);
        QFETCH(QStringList, tree);
        (*context)->missingInputs = missing;
        ProfileTreeView view(1, nullptr, QStringLiteral("No Project"), editable);
        // Must come before showProject(), because the marks are set while the rows are built.
        view.model->editable = editable;
        view.showProject(QStringLiteral("P"), QStringLiteral("/d/a.csf"), tasks, merge,
                         substitute, reference, code);
        QCOMPARE(dump(view.model), tree);
        // The same tree shown again is built anew, not added to.
        view.showProject(QStringLiteral("P"), QStringLiteral("/d/a.csf"), tasks, merge,
                         substitute, reference, code);
        QCOMPARE(dump(view.model), tree);
        // Checked after the second filling, so it also shows that missingItems was emptied in
        // between. The repair tree with four marked lines must give 4, where leftover entries
        // would give 8. Counting by "!" works because no text in the layouts contains that
        // character.
        QCOMPARE(view.model->missingItems.size(), tree.filter(QStringLiteral("!")).size());
    }

    // The three top-level rows and every task with further catalogs are expanded, those
    // without catalogs too; other tasks are not.
    void expansion()
    {
        ProfileTreeView view(1, nullptr, QStringLiteral("No Project"), 0);
        view.showProject(QStringLiteral("P"), QStringLiteral("/a.csf"), allTasks,
                         QStringList(), QStringList{"/s.csf"}, QStringLiteral("/r.csf"), 1);
        const TreeProfileModel *model = view.model;
        for (int row = 0; row < 3; ++row)
            QVERIFY(view.isExpanded(model->index(row, 0)));
        const QModelIndex tasks = model->index(2, 0);
        // Collecting the names of the expanded tasks checks both sides at once: a task that is
        // wrongly open appears in the list, and one that is wrongly closed is absent from it.
        QStringList expanded;
        for (int i = 0; i < model->rowCount(tasks); ++i) {
            if (view.isExpanded(model->index(i, 0, tasks)))
                expanded << model->itemText(2, i);
        }
        QCOMPARE(expanded,
                 QStringList({"Merge catalogs", "Substitute catalogs", "Compare catalogs"}));
    }

    void itemTexts()
    {
        ProfileTreeView view(1, nullptr, QStringLiteral("No Project"), 0);
        const TreeProfileModel *model = view.model;
        // Without a project, row 0 is the title and has nothing below it, so asking for a child
        // gives an empty text.
        QCOMPARE(model->itemText(0), QStringLiteral("No Project"));
        QCOMPARE(model->itemText(0, 0), QString());
        view.showProject(QStringLiteral("P"), QStringLiteral("/a.csf"),
                         {"Compare catalogs", "Merge catalogs", "Check specified ranges"},
                         {"/m.csf"}, {}, QStringLiteral("/r.csf"), 4);
        // The arguments are the top-level row, the item below it and the line below that. Compare
        // is task 0 here, so (2, 0, 1) is its second line, the mode, and (2, 1, 0) is the first
        // add-in of merge.
        QCOMPARE(model->itemText(1, 0), QStringLiteral("/a.csf"));
        QCOMPARE(model->itemText(2, 1), QStringLiteral("Merge catalogs"));
        QCOMPARE(model->itemText(2, 0, 1), QStringLiteral("mode: Nonequivalence"));
        QCOMPARE(model->itemText(2, 1, 0), QStringLiteral("/m.csf"));
        // From here on the positions do not exist: task 7 of three, a second add-in where there is
        // one, a line below a task without any, a fourth top-level row and negative numbers. Each
        // must give an empty text and not that of the nearest item.
        QCOMPARE(model->itemText(2, 7), QString());
        QCOMPARE(model->itemText(2, 1, 1), QString());
        QCOMPARE(model->itemText(2, 2, 0), QString());
        QCOMPARE(model->itemText(3), QString());
        QCOMPARE(model->itemText(-1, 0), QString());
        QCOMPARE(model->itemText(2, -1, 0), QString());
    }

    void clearProject()
    {
        (*context)->missingInputs = QStringList{"/a.csf"};
        ProfileTreeView view(1, nullptr, QStringLiteral("Untitled"), 1);
        view.model->editable = 1;
        QCOMPARE(dump(view.model), QStringList{"Untitled"});
        view.showProject(QStringLiteral("P"), QStringLiteral("/a.csf"), {}, {}, {}, {}, 1);
        QCOMPARE(view.model->missingItems.size(), 1);
        // The title becomes "No Project" and not the "Untitled" given to the constructor. The
        // entries of missingItems belong to the removed rows, so they have to go as well.
        view.model->clearProject();
        QCOMPARE(dump(view.model), QStringList{"No Project"});
        QVERIFY(view.model->missingItems.isEmpty());
        QCOMPARE(view.model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Tasks"));
    }

    // The running task is reported as changed, the first of two of the same name; an empty
    // or unknown name, or a tree without tasks, reports nothing. No text changes.
    void currentTask_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("name");
        // Child number under "Tasks:" of the row that must be reported, or -1 if no signal may
        // come.
        QTest::addColumn<int>("changed");
        // "Select subcatalog" is shown as child 0 and child 2, and the first of them is the one
        // reported.
        QTest::newRow("first of two") << true << "Select subcatalog" << 0;
        QTest::newRow("between them") << true << "Merge catalogs" << 1;
        QTest::newRow("empty name") << true << QString() << -1;
        QTest::newRow("unknown name") << true << "Convert magnitudes" << -1;
        // This text and the next one do occur in the tree, but on other levels. Just the rows
        // directly below "Tasks:" count as tasks.
        QTest::newRow("a row title") << true << "Tasks:" << -1;
        QTest::newRow("a detail") << true << "/m.csf" << -1;
        // The name equals the title row, but a tree without a project has no "Tasks:" row to
        // search.
        QTest::newRow("no project") << false << "No Project" << -1;
    }

    void currentTask()
    {
        QFETCH(bool, shown);
        QFETCH(QString, name);
        QFETCH(int, changed);
        ProfileTreeView view(1, nullptr, QStringLiteral("No Project"), 0);
        TreeProfileModel *model = view.model;
        if (shown) {
            view.showProject(QStringLiteral("P"), QStringLiteral("/a.csf"),
                             {"Select subcatalog", "Merge catalogs", "Select subcatalog"},
                             {"/m.csf"}, {}, {}, 1);
        }
        const QStringList before = dump(model);
        // Created after the tree is filled, so that changes reported while it was built are not
        // counted.
        QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
        model->setCurrentTask(name);
        QCOMPARE(dump(model), before);
        if (changed < 0) {
            QCOMPARE(spy.count(), 0);
            return;
        }
        QCOMPARE(spy.count(), 1);
        // The two arguments of dataChanged are the first and last changed item. Both must be the
        // same task, so the signal covers this row and no other.
        const QModelIndex task = model->index(changed, 0, model->index(2, 0));
        QCOMPARE(spy[0][0].toModelIndex(), task);
        QCOMPARE(spy[0][1].toModelIndex(), task);
    }
};

TREMLIST_TEST(TestTreeProfileModel)
#include "tst_treeprofilemodel.moc"
