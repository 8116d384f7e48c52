/*
 * Builds projects in memory, hands them to the list widget and compares what its tree then holds
 * or paints with the expected result. Tests of content read the model back, as a text dump of the
 * whole tree or item by item through row numbers; tests of appearance count or probe pixels in a
 * grabbed or painted image. The data functions feed their rows to the test of the same name, with
 * editable 0 for the panel and 1 for the repair tree. One fixture context serves the whole run,
 * and the missing inputs a test sets in it are cleared before the next.
 */
#include "findfileeditor.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "projectfixture.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "treeprofiledelegate.h"
#include "treeprofilemodel.h"

#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace ProjectFixture;

namespace {

// The tree view with its branch drawing reachable.
class BranchProbe : public ProfileTreeView
{
public:
    // The using-declaration makes drawBranches callable from outside the class, so branchBoxes can
    // paint into an image of its own without showing the view.
    BranchProbe() : ProfileTreeView(1, nullptr, QStringLiteral("No Project"), 0) { }
    using ProfileTreeView::drawBranches;
};

// Pixels of the item's row drawn in a clear blue, as text drawn in "blue" is.
int bluePixels(QTreeView &view, const QModelIndex &index)
{
    // The item must be laid out and in sight: a row that is scrolled away or under a collapsed
    // parent has an empty rectangle and gives no pixels to count.
    const QImage image = view.viewport()->grab(view.visualRect(index)).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The comparison adds 1 or 0. Pure blue (0, 0, 255) counts; black, white and a half
            // blend of blue with white (128, 128, 255) do not, so text edges and light row
            // backgrounds are left out.
            count += colour.blue() > 150 && colour.red() < 80 && colour.green() < 80;
        }
    }
    return count;
}

} // namespace

// The project panel and the list of the repair tree: what a project looks like in each
// mode, the compare mode names, the project line, the branch boxes, the blue texts and
// the keys and clicks that must change nothing.
class TestProfileList : public QObject
{
    Q_OBJECT

    std::unique_ptr<Context> context;

private slots:
    void initTestCase() { context = std::make_unique<Context>(); }
    void cleanupTestCase() { context.reset(); }
    // Runs after each data row too, and also when a failed check made the test return early, so no
    // test inherits another's missing inputs.
    void cleanup() { (*context)->missingInputs.clear(); }

    void construction_data()
    {
        QTest::addColumn<int>("editable");
        QTest::addColumn<int>("triggers");
        // The column is declared as int, and the cast makes the value's type match it; QTest
        // rejects a row whose types differ from its columns.
        QTest::newRow("panel") << 0 << int(QAbstractItemView::NoEditTriggers);
        QTest::newRow("repair tree") << 1 << int(QAbstractItemView::DoubleClicked);
    }

    void construction()
    {
        QFETCH(int, editable);
        QFETCH(int, triggers);
        QWidget fontSource;
        QFont font = fontSource.font();
        font.setPointSize(17);
        fontSource.setFont(font);
        // Declared before the list and so destroyed after it: the list holds a plain pointer to
        // the project, not a share in it.
        const auto project = makeProject({});
        ProfileList list(project.get(), QStringLiteral("No Project"), &fontSource, editable);
        // The third argument lends its font here without becoming the parent. The size 17 is set
        // on it just for this test, so finding it in the list and in the view shows where the font
        // came from.
        QVERIFY(!list.parentWidget());
        QCOMPARE(list.font().pointSize(), 17);
        QCOMPARE(list.view->font().pointSize(), 17);
        QVERIFY(!list.windowIcon().isNull());
        QCOMPARE(list.project, project.get());
        QCOMPARE(list.editable, editable);
        // The one constructor argument has to reach the view and the model as well, since each
        // keeps its own copy.
        QCOMPARE(list.view->editable, editable);
        QCOMPARE(list.view->model->editable, editable);
        QCOMPARE(int(list.view->editTriggers()), triggers);
        QVERIFY(list.view->alternatingRowColors());
        // The constructor was given a project, yet the tree stays at its placeholder: filling it
        // takes a call to showProject.
        QCOMPARE(dump(list.view->model), QStringList{"No Project"});
        auto *layout = qobject_cast<QGridLayout *>(list.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(9, 9, 9, 9));
        QCOMPARE(layout->itemAtPosition(0, 0)->widget(), list.view);
    }

    // The panel names catalogs by file name, the repair tree by full path; an empty
    // reference stays empty.
    void catalogNames_data()
    {
        QTest::addColumn<int>("editable");
        QTest::addColumn<QString>("catalog");
        QTest::addColumn<QStringList>("addIns");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QStringList>("shown");  // catalog, add-ins (merge), reference

        const QString longFolder = QLatin1Char('/') + QString(4000, QLatin1Char('a'));
        QTest::newRow("panel") << 0 << "/d/x/a.csf" << QStringList{"/m/1.csf", "rel/2.csf"}
                               << "/r/r.csf" << QStringList{"a.csf", "1.csf", "2.csf", "r.csf"};
        QTest::newRow("repair tree")
            << 1 << "/d/x/a.csf" << QStringList{"/m/1.csf", "rel/2.csf"} << "/r/r.csf"
            << QStringList{"/d/x/a.csf", "/m/1.csf", "rel/2.csf", "/r/r.csf"};
        // The file name is what follows the last '/', so "/d/x/" gives an empty text, while the
        // item itself is still there.
        QTest::newRow("panel: paths ending in '/'")
            << 0 << "/d/x/" << QStringList{"/m/"} << "/r/" << QStringList{"", "", ""};
        // The add-in list holds one empty path, which is not the same as an empty list: it still
        // makes one item.
        QTest::newRow("panel: empty paths") << 0 << "" << QStringList{""} << ""
                                            << QStringList{"", "", ""};
        // Equal paths are not folded together; each entry of the list keeps its own item, in the
        // list's order.
        QTest::newRow("panel: a path twice")
            << 0 << "/a.csf" << QStringList{"/m/1.csf", "/m/1.csf"} << "/a.csf"
            << QStringList{"a.csf", "1.csf", "1.csf", "a.csf"};
        QTest::newRow("panel: a very long path")
            << 0 << longFolder + "/a.csf" << QStringList{longFolder + "/b.csf"} << ""
            << QStringList{"a.csf", "b.csf", ""};
        QTest::newRow("repair tree: a very long path")
            << 1 << longFolder + "/a.csf" << QStringList{longFolder + "/b.csf"} << ""
            << QStringList{longFolder + "/a.csf", longFolder + "/b.csf", ""};
    }

    void catalogNames()
    {
        QFETCH(int, editable);
        QFETCH(QString, catalog);
        QFETCH(QStringList, addIns);
        QFETCH(QString, reference);
        QFETCH(QStringList, shown);
        // The order of the tasks fixes the rows read below: merge is child 0 of the task row,
        // substitute child 1 and compare child 2. The add-ins are passed twice, once for each of
        // the first two.
        const auto project = makeProject(
            {catalog, {"Merge catalogs", "Substitute catalogs", "Compare catalogs"}, addIns,
             addIns, reference});
        ProfileList list(nullptr, QStringLiteral("No Project"), nullptr, editable);
        list.showProject(project.get(), QStringLiteral("P"));
        QCOMPARE(list.project, project.get());
        const TreeProfileModel *model = list.view->model;
        // itemText takes the row at each level, from the top down. Top-level row 0 is the project,
        // 1 the catalog and 2 the tasks, so (1, 0) is the catalog's name and (2, 0, j) the merge's
        // add-in j.
        QStringList texts{model->itemText(1, 0)};
        for (int j = 0; j < addIns.size(); ++j)
            texts << model->itemText(2, 0, j);
        // The compare task's first detail is its reference; the second, which compareModes reads,
        // is the mode.
        texts << model->itemText(2, 2, 0);
        QCOMPARE(texts, shown);
        // The substitute's add-ins are shown as the merge's are.
        for (int j = 0; j < addIns.size(); ++j)
            QCOMPARE(model->itemText(2, 1, j), texts[1 + j]);
    }

    // The project's compare mode value gives the mode name of the compare task's detail.
    void compareModes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("detail");
        QTest::newRow("0") << "0" << "mode: Intersection";
        QTest::newRow("1") << "1" << "mode: Difference";
        QTest::newRow("2") << "2" << "mode: Equivalence";
        QTest::newRow("3") << "3" << "mode: Nonequivalence";
        // A value other than the four known ones falls back to the first mode rather than giving
        // an empty or missing detail.
        QTest::newRow("7") << "7" << "mode: Intersection";
        QTest::newRow("x") << "x" << "mode: Intersection";
        QTest::newRow("empty") << "" << "mode: Intersection";
        // The blank matters: " 2" is not taken for "2", although a number parse such as
        // QString::toInt would skip it.
        QTest::newRow("blank and 2") << " 2" << "mode: Intersection";
    }

    void compareModes()
    {
        QFETCH(QString, value);
        QFETCH(QString, detail);
        const auto project = makeProject({"/a.csf", {"Compare catalogs"}, {}, {}, "/r.csf", value});
        ProfileList list(nullptr, QStringLiteral("No Project"), nullptr, 0);
        list.showProject(project.get(), QStringLiteral("P"));
        // Compare is the project's only task here, so it is child 0 of the task row.
        QCOMPARE(list.view->model->itemText(2, 0, 1), detail);
    }

    // A set that could not be read holds no values: it shows as an empty project, and no
    // project at all as "No Project".
    void projectsWithoutValues()
    {
        ScriptedPrompt prompt;
        ProjectParameters unread(QStringLiteral("/no/such/folder/p.pro"));
        QVERIFY(!unread.valid);
        ProfileList list(nullptr, QStringLiteral("No Project"), nullptr, 0);
        list.showProject(&unread, QStringLiteral("P"));
        // In a dump each level indents by two blanks and an icon follows the text after one more.
        // The catalog's line therefore starts with three blanks: two of indentation, an empty name
        // and the separator. The project's name still shows because it comes from the argument,
        // not from the set.
        QCOMPARE(dump(list.view->model),
                 QStringList({"Project: ", "  P [catalog.png]", "Catalog: ", "   [catalog.png]",
                              "Tasks:"}));
        // Without a project the title argument has no effect, and what was shown before is
        // removed.
        list.showProject(nullptr, QStringLiteral("P"));
        QVERIFY(!list.project);
        QCOMPARE(dump(list.view->model), QStringList{"No Project"});
    }

    void projectTitle()
    {
        ProfileList list(nullptr, QStringLiteral("No Project"), nullptr, 0);
        // With no project shown there is no line to rename, so the call must leave the placeholder
        // as it is.
        list.setProjectTitle(QStringLiteral("p.pro"));
        QCOMPARE(dump(list.view->model), QStringList{"No Project"});

        const auto project = makeProject({"/a.csf", {"Merge catalogs"}, {"/m.csf"}});
        list.showProject(project.get(), QStringLiteral("unnamed"));
        // The dump is taken before the renaming and only entry 1, the project's name, is replaced
        // in it. Comparing whole trees then shows that the new title touched no other line.
        QStringList tree = dump(list.view->model);
        list.setProjectTitle(QStringLiteral("p.pro"));
        tree[1] = QStringLiteral("  p.pro [catalog.png]");
        QCOMPARE(dump(list.view->model), tree);

        list.clearProject();
        QCOMPARE(dump(list.view->model), QStringList{"No Project"});
    }

    // A box in front of each item with children, drawn from the view's left edge in the
    // last indentation step, open when the item is expanded; a line under every row.
    void branchBoxes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("child");  // -1: the top-level row itself
        // Counted in indentation steps: 1 for a top-level row, 2 for its child.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("box");
        QTest::newRow("top-level row") << 2 << -1 << 1 << true;
        QTest::newRow("task with details") << 2 << 1 << 2 << true;
        QTest::newRow("task without details") << 2 << 0 << 2 << false;
        QTest::newRow("project name") << 0 << 0 << 2 << false;
    }

    void branchBoxes()
    {
        QFETCH(int, row);
        QFETCH(int, child);
        QFETCH(int, width);
        QFETCH(bool, box);
        BranchProbe view;
        // Merge has an add-in and so a detail below it, while the conversion has none. This gives
        // one task with a box and one without.
        view.showProject(QStringLiteral("P"), QStringLiteral("/a.csf"),
                         {"Convert magnitudes", "Merge catalogs"}, {"/m.csf"}, {}, {}, 1);
        const QModelIndex top = view.model->index(row, 0);
        const QModelIndex index = child < 0 ? top : view.model->index(child, 0, top);
        const int indentation = view.indentation();
        const QRect rect(0, 0, width * indentation, 20);

        const auto draw = [&] {
            // The image is 10 pixels wider and higher than the rectangle, so that painting past
            // its right or lower edge shows up too. Red is the untouched background, distinct from
            // the black line and the white box.
            QImage image(rect.width() + 10, 30, QImage::Format_ARGB32);
            image.fill(Qt::red);
            QPainter painter(&image);
            view.drawBranches(&painter, rect, index);
            return image;
        };
        const QImage expanded = draw();
        // The box is 9 pixels square, centred in the last step. Were the indentation 20, a child's
        // rectangle would be 40 wide and left = 40 - 29 / 2 = 26: columns 26 to 34 of a step
        // covering 20 to 39. Likewise upper = 11 / 2 = 5, so rows 5 to 13 of 20.
        const int left = rect.width() - (indentation + 9) / 2;
        const int upper = (20 - 9) / 2;
        // The line under the row, in the painter's pen.
        QCOMPARE(expanded.pixelColor(0, rect.bottom()), QColor(Qt::black));
        QCOMPARE(expanded.pixelColor(rect.right(), rect.bottom()), QColor(Qt::black));
        // The rectangle's bottom is row 19, its last row and not the one after it. Row 18 still
        // being red shows that the line is one pixel thick.
        QCOMPARE(expanded.pixelColor(0, rect.bottom() - 1), QColor(Qt::red));
        // White is counted over the whole image, so a box painted in the wrong place for a
        // childless item is noticed as well.
        int white = 0;
        for (int y = 0; y < expanded.height(); ++y) {
            for (int x = 0; x < expanded.width(); ++x)
                white += expanded.pixelColor(x, y) == QColor(Qt::white);
        }
        // A childless item has nothing to collapse, so the checks of the box's place and state do
        // not apply to it.
        if (!box) {
            QCOMPARE(white, 0);
            return;
        }
        // Two opposite corners are white and the pixels just beyond them are red, which pins both
        // the place and the size of 9.
        QCOMPARE(expanded.pixelColor(left, upper), QColor(Qt::white));
        QCOMPARE(expanded.pixelColor(left + 8, upper + 8), QColor(Qt::white));
        QCOMPARE(expanded.pixelColor(left - 1, upper), QColor(Qt::red));
        QCOMPARE(expanded.pixelColor(left + 9, upper + 8), QColor(Qt::red));
        QCOMPARE(expanded.pixelColor(left, upper + 9), QColor(Qt::red));
        // Only the item's state changes between the two drawings, so any difference comes from how
        // an open and a closed box are painted.
        view.collapse(index);
        QVERIFY(draw() != expanded);
    }

    // In the panel, task names turn blue once a run has completed, and a newly shown
    // project starts black again; row titles and details never do.
    void executedTasks()
    {
        const auto project = makeProject(
            {"/a.csf", {"Merge catalogs", "Check specified ranges"}, {"/m.csf"}});
        ProfileList list(nullptr, QStringLiteral("No Project"), nullptr, 0);
        list.showProject(project.get(), QStringLiteral("P"));
        list.resize(300, 400);
        list.show();
        // The view must be on screen and laid out before its rows are grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const TreeProfileModel *model = list.view->model;
        TreeProfileDelegate *delegate = list.view->delegate;
        // The two task names first, then the row titles, the project's name and catalog,
        // and a detail.
        const auto items = [model] {
            // The indexes are built anew on each call, because a QModelIndex must not be kept
            // across a change of the model, and showProject is called again further down.
            const QModelIndex tasks = model->index(2, 0);
            const QModelIndex merge = model->index(0, 0, tasks);
            return QModelIndexList{merge,
                                   model->index(1, 0, tasks),
                                   model->index(0, 0),
                                   model->index(1, 0),
                                   tasks,
                                   model->index(0, 0, model->index(0, 0)),
                                   model->index(0, 0, model->index(1, 0)),
                                   model->index(0, 0, merge)};
        };
        const auto blueItems = [&] {
            QList<bool> blue;
            for (const QModelIndex &index : items())
                blue << delegate->isBlue(index);
            return blue;
        };
        const QList<bool> black{false, false, false, false, false, false, false, false};
        QCOMPARE(blueItems(), black);
        // The count before the run flag is set is the baseline: the row's icon and background add
        // no blue of their own.
        QCOMPARE(bluePixels(*list.view, items()[0]), 0);

        // The flag is set directly, in place of a real run. Only the first two entries, the task
        // names, may change.
        delegate->executed = true;
        QCOMPARE(blueItems(), QList<bool>({true, true, false, false, false, false, false, false}));
        list.view->viewport()->update();
        QVERIFY(bluePixels(*list.view, items()[0]) > 0);
        QVERIFY(bluePixels(*list.view, items()[1]) > 0);
        // Item 7 is the merge's add-in, a child of a task that is now blue; the colour must not
        // pass down to it.
        QCOMPARE(bluePixels(*list.view, items()[7]), 0);

        // Showing the very same project again is enough to clear the flag; it does not take a
        // different one.
        list.showProject(project.get(), QStringLiteral("P"));
        QVERIFY(!delegate->executed);
        QCOMPARE(blueItems(), black);
    }

    // Escape is not the list's to handle: the panel and the repair tree stay shown. A
    // double click anywhere in the panel opens no editor.
    void keysAndClicksInThePanel()
    {
        (*context)->missingInputs = QStringList{"/a.csf", "/m.csf"};
        const auto project = makeProject({"/a.csf", {"Merge catalogs"}, {"/m.csf"}});
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // The window is the parent and deletes the list, hence the plain new. The project is
        // declared before the window and so outlives both.
        auto *list = new ProfileList(project.get(), QStringLiteral("No Project"), &window, 0);
        layout->addWidget(list);
        list->showProject(project.get(), QStringLiteral("P"));
        window.resize(300, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The key goes to the view and to the list itself, as either could have the focus.
        // isVisible is true only while the surrounding window is shown too, so the check covers
        // both.
        QTest::keyClick(list->view, Qt::Key_Escape);
        QTest::keyClick(list, Qt::Key_Escape);
        QVERIFY(list->isVisible());

        const TreeProfileModel *model = list->view->model;
        const QModelIndex merge = model->index(0, 0, model->index(2, 0));
        for (const QModelIndex &index :
             {model->index(1, 0), model->index(0, 0, model->index(1, 0)), merge,
              model->index(0, 0, merge)}) {
            doubleClick(list->view, index);
            // Looks through the view's descendants at any depth, as an item view puts its editors
            // below its viewport. Checking after each click tells which item opened one.
            QVERIFY(!list->view->findChild<FindFileEditor *>());
        }
        // Entry 3 of the dump is the catalog's name, after the project row, its name and the
        // catalog row. The catalog is listed as a missing input, and its text and icon are
        // unchanged all the same.
        QCOMPARE(dump(model)[3], QStringLiteral("  a.csf [catalog.png]"));
    }
};

// The moc output is included after this because the Q_OBJECT class is declared in a .cpp file, and
// its generated code needs the full class definition above it.
TREMLIST_TEST(TestProfileList)
#include "tst_profilelist.moc"
