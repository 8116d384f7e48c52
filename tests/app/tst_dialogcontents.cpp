#include "cattable.h"
#include "commandfixture.h"
#include "doublebaseimpl.h"
#include "formlayout.h"
#include "helpwindow.h"
#include "histogramcontrol.h"
#include "histogramsettings.h"
#include "mainwindowplot.h"
#include "numberedit.h"
#include "polygonimpl.h"
#include "profileimpl.h"
#include "propertystringlistvalue.h"
#include "projectactionpage.h"
#include "prowizard.h"
#include "rangelimitimpl.h"
#include "repairpro.h"
#include "resources.h"
#include "subcatalogimpl.h"
#include "tableminmax.h"
#include "testregistry.h"
#include "transfmagnimpl.h"
#include "viewcatalogimpl.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <functional>

using namespace CommandFixture;

namespace {

// The names of the widgets that hide part of what they hold, each with what it hides.
using Clipped = QStringList;

// Whether the row of index lies whole in the viewport of view.
bool rowShownWhole(const QAbstractItemView *view, const QModelIndex &index)
{
    const QRect rect = view->visualRect(index);
    return rect.isValid() && rect.top() >= 0 && rect.bottom() < view->viewport()->height();
}

// Whether view shows all its rows whole, and has room for at least `rows` rows.
void checkRows(const QAbstractItemView *view, int rows, Clipped &clipped)
{
    const QAbstractItemModel *model = view->model();
    const int rowHeight = view->visualRect(model->index(0, 0, view->rootIndex())).height();
    if (rowHeight <= 0 || view->viewport()->height() < rows * rowHeight)
        clipped << QStringLiteral("%1: room for %2 of %3 rows")
                       .arg(view->objectName())
                       .arg(rowHeight > 0 ? view->viewport()->height() / rowHeight : 0)
                       .arg(rows);
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (!rowShownWhole(view, model->index(row, 0, view->rootIndex())))
            clipped << QStringLiteral("%1: row %2 cut").arg(view->objectName()).arg(row);
    }
}

// Whether the item at index has the room its delegate asks for.
bool textShownWhole(const QAbstractItemView *view, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.font = view->font();
    return view->visualRect(index).width() >= view->itemDelegate()->sizeHint(option, index).width();
}

// Whether every item of view (of a tree, its items at every level) shows its text whole.
void checkItemTexts(const QAbstractItemView *view, const QModelIndex &parent, Clipped &clipped)
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (!textShownWhole(view, index))
            clipped << QStringLiteral("%1: \"%2\" elided")
                           .arg(view->objectName(), index.data().toString());
        checkItemTexts(view, index, clipped);
    }
}

// Whether the column of view lies whole in its viewport: its title, and the text of every
// item in it.
void checkColumn(const QAbstractItemView *view, const QHeaderView *header, int column,
                 Clipped &clipped)
{
    const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
    const QString name = view->objectName().isEmpty()
        ? QString::fromLatin1(view->metaObject()->className())
        : view->objectName();
    const int left = header->sectionViewportPosition(column);
    const int width = header->sectionSize(column);
    if (left < 0 || left + width > view->viewport()->width())
        clipped << QStringLiteral("%1: column \"%2\" outside the view").arg(name, title);
    if (width < header->sectionSizeHint(column))
        clipped << QStringLiteral("%1: title \"%2\" cut").arg(name, title);
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, column, view->rootIndex());
        if (!textShownWhole(view, index))
            clipped << QStringLiteral("%1: \"%2\" elided").arg(name,
                                                               index.data().toString());
    }
}

// Whether every edit shows the widest numbers its validator takes.
void checkEdits(const QList<QLineEdit *> &edits, Clipped &clipped)
{
    for (const QLineEdit *edit : edits) {
        const QStringList texts = NumberEdit::boundTexts(edit->validator());
        if (texts.isEmpty())
            clipped << edit->objectName() + QStringLiteral(": no number validator");
        for (const QString &text : texts) {
            if (!FormLayout::fitsText(edit, text))
                clipped << QStringLiteral("%1: \"%2\" cut").arg(edit->objectName(), text);
        }
    }
}

// Whether every label under root that shows has the room its text needs.
void checkLabels(const QWidget *root, const QString &where, Clipped &clipped)
{
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->wordWrap() && !label->text().isEmpty()
            && label->width() < label->minimumSizeHint().width())
            clipped << QStringLiteral("%1: \"%2\" cut").arg(where, label->text());
    }
}

// The coefficient edits of the four magnitude function rows of the conversion and the
// selection dialogs (both name them alike), the tab that holds them brought to the front.
QList<QLineEdit *> coefficientEdits(QWidget *dialog)
{
    QList<QLineEdit *> edits;
    for (int row = 1; row <= 4; ++row) {
        for (const char *coefficient : {"D", "A", "B", "C"})
            edits << dialog->findChild<QLineEdit *>(
                QStringLiteral("lineEditM%1_%2").arg(row).arg(QLatin1String(coefficient)));
    }
    if (auto *tabs = dialog->findChild<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(edits.first()))
                tabs->setCurrentIndex(page);
        }
    }
    return edits;
}

// Lays out a shown window as the event loop would before it paints.
void settle(QWidget *window)
{
    // A wizard lays out its pages in a widget of its own.
    if (QLayout *layout = window->layout())
        layout->activate();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Where a dialog shows, by its page's or its window's title and the tab in front.
using Visit = std::function<void(const QString &where)>;

// Brings each tab of every tab widget under root to the front in turn, the window laid
// out for each, and visits it; then the first tabs again.
void visitTabs(QWidget *window, QWidget *root, const QString &where, const Visit &visit)
{
    for (QTabWidget *tabs : root->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            settle(window);
            visit(where + QStringLiteral(" / ") + tabs->tabText(tab));
        }
        tabs->setCurrentIndex(0);
        settle(window);
    }
}

// The wizard's task list filled with every task it can take.
void addEveryTask(ProfileImpl *profile)
{
    for (int row = 0; row < profile->listWidgetIn->count(); ++row) {
        profile->listWidgetIn->setCurrentRow(row);
        profile->add();
    }
}

// New project with every task of the list: the wizard from its first page through the page
// of each task, each tab of a page in front in turn.
void visitWizardPages(ProWizard &wizard, const Visit &visit)
{
    ProfileImpl *profile = wizard.actionPage->profile;
    profile->radioButtonList->click();
    addEveryTask(profile);
    settle(&wizard);
    for (;;) {
        QWizardPage *page = wizard.currentPage();
        visit(page->title());
        visitTabs(&wizard, page, page->title(), visit);
        // The last task page leads to itself; Next there would finish.
        if (wizard.nextId() == wizard.currentId())
            return;
        wizard.button(QWizard::NextButton)->click();
        settle(&wizard);
        if (wizard.currentPage() == page)
            return;
    }
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// What changed a window's size from the size it opened at, by where it changed.
void checkSize(const QWidget *window, const QSize &opened, const QString &where,
               Clipped &changed)
{
    if (window->size() != opened)
        changed << QStringLiteral("%1: %2, opened at %3")
                       .arg(where, sizeText(window->size()), sizeText(opened));
}

// Whether the plot the histogram window shows has the room its scales' labels need.
void checkPlot(const HistogramSettings &dialog, const QString &where, Clipped &clipped)
{
    const QWidget *plot = dialog.plotWindow->centralWidget();
    const QSize needs = plot->minimumSizeHint();
    if (plot->width() < needs.width() || plot->height() < needs.height())
        clipped << QStringLiteral("%1: plot %2 needs %3")
                       .arg(where, sizeText(plot->size()), sizeText(needs));
}

// A path of a catalog long enough to be cut in a narrow tree, short enough for the screen.
QString longPath(const QString &name)
{
    return QStringLiteral("/data/catalogs/southern-california/1994/") + name
        + QStringLiteral("_relocated.csf");
}

} // namespace

// The dialogs whose fields showed part of what they hold, each opened as the program opens
// it on a first run (at the size the settings give before any was kept), with the fields in
// question filled: each field shows its content whole, every row of a list, the whole text
// of an item, the widest number an edit takes, every button of a tool bar, every label.
// The dialogs that changed size under the pointer keep the size they opened at while the
// user changes tab, page or parameter.
class TestDialogContents : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> fixture;
    MainWindow *window = nullptr;


    // The duplicates dialog of the Tools menu, its interactive removal chosen: the pair
    // table shows the pair, its "Leave" row and room for two more.
    Q_INVOKABLE QStringList duplicatePairs()
    {
        window->duplicate();
        DoubleBaseImpl *dialog = window->viewCatalog->table->duplicateDialog;
        if (!dialog || !dialog->isVisible())
            return {QStringLiteral("no duplicates dialog")};
        dialog->radioDialog->click();
        settle(dialog);
        Clipped clipped;
        checkRows(dialog->table, 5, clipped);
        return clipped;
    }

    // The repair dialog of a project whose catalogs have long paths: every path whole.
    Q_INVOKABLE QStringList repairPaths()
    {
        const QStringList paths{longPath(QStringLiteral("socal")),
                                longPath(QStringLiteral("northridge_comcat")),
                                longPath(QStringLiteral("northridge_scedc")),
                                longPath(QStringLiteral("reference"))};
        window->missingInputs = paths;
        ProjectParameters *project = window->projectParameters;
        project->projectCatalog->setValue(paths[0]);
        project->projectAction->setList({QStringLiteral("Merge catalogs"),
                                         QStringLiteral("Compare catalogs")});
        project->mergeAddInList->setList({paths[1], paths[2]});
        project->compareReference->setValue(paths[3]);
        RepairPro dialog(window, project, fixture->file(QStringLiteral("broken.pro")));
        dialog.show();
        settle(&dialog);
        QTreeView *tree = dialog.profileList->view;
        Clipped clipped;
        checkItemTexts(tree, QModelIndex(), clipped);
        return clipped;
    }

    // Runs command, whose modal dialog `inspect` works and reads as it is shown; what the
    // dialog hid, or that it did not show.
    Clipped shownDialog(void (MainWindow::*command)(),
                        const std::function<Clipped(QDialog &)> &inspect)
    {
        ScriptedPrompt prompt;
        Clipped clipped{QStringLiteral("no dialog")};
        prompt.answerDialog([&](QDialog &dialog) {
            clipped = inspect(dialog);
            return int(QDialog::Rejected);
        });
        (window->*command)();
        return clipped;
    }

    // The conversion dialog of the Tools menu: each coefficient edit shows the widest
    // number it takes.
    Q_INVOKABLE QStringList conversionCoefficients()
    {
        return shownDialog(&MainWindow::magnitude, [](QDialog &dialog) {
            const QList<QLineEdit *> edits = coefficientEdits(&dialog);
            settle(&dialog);
            Clipped clipped;
            checkEdits(edits, clipped);
            return clipped;
        });
    }

    // Select of the Tools menu: the coefficient edits of its magnitude function rows show
    // the widest numbers they take.
    Q_INVOKABLE QStringList selectionCoefficients()
    {
        window->sample();
        SubCatalogImpl *dialog = window->viewCatalog->table->subcatalogDialog;
        if (!dialog || !dialog->isVisible())
            return {QStringLiteral("no selection dialog")};
        const QList<QLineEdit *> edits = coefficientEdits(dialog);
        settle(dialog);
        Clipped clipped;
        checkEdits(edits, clipped);
        return clipped;
    }

    // New project: page 0's two task lists show every task whole, the task list filled
    // with every task it can take; the conversion page's coefficient edits their widest
    // numbers.
    Q_INVOKABLE QStringList wizardPages()
    {
        return shownDialog(&MainWindow::newProfile, [](QDialog &shown) {
            auto &wizard = static_cast<ProWizard &>(shown);
            ProfileImpl *profile = wizard.actionPage->profile;
            Clipped clipped;
            addEveryTask(profile);
            settle(&wizard);
            for (QListWidget *list : {profile->listWidgetIn, profile->listWidgetOut}) {
                checkRows(list, profile->listWidgetIn->count(), clipped);
                checkItemTexts(list, QModelIndex(), clipped);
            }
            // The single tasks take the task list's place.
            for (QRadioButton *single : {profile->radioButtonRange, profile->radioButtonCompare}) {
                single->click();
                settle(&wizard);
                checkItemTexts(profile->listWidgetOut, QModelIndex(), clipped);
            }
            profile->radioButtonList->click();
            profile->listWidgetIn->setCurrentRow(0);
            profile->add();
            wizard.button(QWizard::NextButton)->click();
            auto *conversion = wizard.currentPage()->findChild<TransfMagnImpl *>();
            if (!conversion)
                return clipped << QStringLiteral("no conversion page");
            const QList<QLineEdit *> edits = coefficientEdits(conversion);
            settle(&wizard);
            checkEdits(edits, clipped);
            return clipped;
        });
    }

    // New project with every task: each label of every page and of each tab shows whole.
    Q_INVOKABLE QStringList wizardLabels()
    {
        return shownDialog(&MainWindow::newProfile, [](QDialog &shown) {
            auto &wizard = static_cast<ProWizard &>(shown);
            Clipped clipped;
            visitWizardPages(wizard, [&](const QString &where) {
                checkLabels(wizard.currentPage(), where, clipped);
            });
            return clipped;
        });
    }

    // Select of the Tools menu, each tab in front in turn: what look finds, given the
    // dialog, the size it opened at and where it shows.
    using SelectionLook =
        std::function<void(SubCatalogImpl *, const QSize &opened, const QString &, Clipped &)>;
    QStringList selectionTabsSeen(const SelectionLook &look)
    {
        window->sample();
        SubCatalogImpl *dialog = window->viewCatalog->table->subcatalogDialog;
        if (!dialog || !dialog->isVisible())
            return {QStringLiteral("no selection dialog")};
        settle(dialog);
        const QSize opened = dialog->size();
        Clipped found;
        visitTabs(dialog, dialog, dialog->windowTitle(),
                  [&](const QString &where) { look(dialog, opened, where, found); });
        return found;
    }

    // Select of the Tools menu: each label of each tab shows whole.
    Q_INVOKABLE QStringList selectionLabels()
    {
        return selectionTabsSeen([](SubCatalogImpl *dialog, const QSize &, const QString &where,
                                    Clipped &clipped) { checkLabels(dialog, where, clipped); });
    }

    // Select of the Tools menu: the dialog keeps the size it opened at whichever tab is in
    // front.
    Q_INVOKABLE QStringList selectionTabs()
    {
        return selectionTabsSeen([](SubCatalogImpl *dialog, const QSize &opened,
                                    const QString &where, Clipped &changed) {
            checkSize(dialog, opened, where, changed);
        });
    }

    // New project with every task: the wizard keeps the size it opened at on every page and
    // whichever tab of it is in front.
    Q_INVOKABLE QStringList wizardSteps()
    {
        return shownDialog(&MainWindow::newProfile, [](QDialog &shown) {
            auto &wizard = static_cast<ProWizard &>(shown);
            settle(&wizard);
            const QSize opened = wizard.size();
            Clipped changed;
            visitWizardPages(wizard, [&](const QString &where) {
                checkSize(&wizard, opened, where, changed);
            });
            return changed;
        });
    }

    // Draw histograms on the shipped sample: the window keeps the size it opened at while
    // each parameter is drawn on each axis, the 2-D histogram and the 1-D ones, and every
    // plot has the room its scales' labels need.
    Q_INVOKABLE QStringList histogramDrawings()
    {
        window->openFromCommandLine(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
        return shownDialog(&MainWindow::drawHist, [](QDialog &shown) {
            auto &dialog = static_cast<HistogramSettings &>(shown);
            HistogramControl *panel = dialog.control;
            settle(&dialog);
            const QSize opened = dialog.size();
            Clipped changed;
            const auto drawn = [&](QToolButton *draw, const QString &where) {
                draw->click();
                settle(&dialog);
                checkSize(&dialog, opened, where, changed);
                checkPlot(dialog, where, changed);
            };
            // A parameter on both axes is refused: each axis takes those the other has not.
            const auto drawEach = [&](QComboBox *axis, const QComboBox *other,
                                      const QList<QToolButton *> &draws) {
                for (int item = 0; item < axis->count(); ++item) {
                    if (axis->itemText(item) == other->currentText())
                        continue;
                    axis->setCurrentIndex(item);
                    for (QToolButton *draw : draws)
                        drawn(draw, draw->objectName() + QLatin1Char(' ') + axis->itemText(item));
                }
            };
            drawEach(panel->comboBoxX, panel->comboBoxY,
                     {panel->toolButtonSpectr, panel->toolButtonHistX});
            drawEach(panel->comboBoxY, panel->comboBoxX,
                     {panel->toolButtonSpectr, panel->toolButtonHistY});
            return changed;
        });
    }

    // Import, in a folder of several catalogs: the file list shows several whole rows.
    Q_INVOKABLE QStringList importFiles()
    {
        const QString folder = fixture->file(QStringLiteral("catalogs"));
        QDir().mkpath(folder);
        for (int i = 0; i < 8; ++i)
            Fixture::writeBytes(folder + QStringLiteral("/catalog%1.txt").arg(i), "x");
        window->importUserDirectory = folder;
        return shownDialog(&MainWindow::newFile, [](QDialog &shown) {
            auto &dialog = static_cast<ImportFormatSetDialogs &>(shown);
            auto *files = dialog.fileDialog->findChild<QTreeView *>();
            if (!QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 8; },
                                 10000))
                return Clipped{QStringLiteral("the folder was not read")};
            settle(&dialog);
            Clipped clipped;
            const int shownRows = files->viewport()->height() / files->sizeHintForRow(0);
            if (shownRows < 5)
                clipped << QStringLiteral("files: %1 rows shown").arg(shownRows);
            return clipped;
        });
    }

    // The polygon editor of Select, on vertices with the widest coordinates: every column
    // of its table whole, beside the row numbers.
    Q_INVOKABLE QStringList polygonColumns()
    {
        ProjectParameters *project = window->projectParameters;
        project->polygonLatitudes->setList({QStringLiteral("-89.999"), QStringLiteral("89.999"),
                                            QStringLiteral("-45.5")});
        project->polygonLongitudes->setList({QStringLiteral("-179.999"),
                                             QStringLiteral("179.999"), QStringLiteral("0")});
        window->sample();
        SubCatalogImpl *dialog = window->viewCatalog->table->subcatalogDialog;
        if (!dialog || !dialog->isVisible())
            return {QStringLiteral("no selection dialog")};
        dialog->radioButtonPolygon->click();
        dialog->toolButtonSetPolygon->click();
        PolygonImpl *editor = dialog->polygonDialog;
        if (!editor || !editor->isVisible())
            return {QStringLiteral("no polygon editor")};
        settle(editor);
        Clipped clipped;
        for (int column = 0; column < editor->table->horizontalHeader()->count(); ++column)
            checkColumn(editor->table, editor->table->horizontalHeader(), column, clipped);
        return clipped;
    }

    // Import, in a folder of catalogs of every size unit: the file list shows the names
    // beside the sizes, each size whole, the types and dates whole where they are
    // scrolled to, and the places beside it named whole.
    Q_INVOKABLE QStringList importFileSizes()
    {
        const QString folder = fixture->file(QStringLiteral("sizes"));
        QDir().mkpath(folder);
        const QList<qint64> sizes{1023, 4096, 1234567, 11800000, 123456789, 1000000000};
        for (int i = 0; i < sizes.size(); ++i) {
            QFile file(folder + QStringLiteral("/catalog%1.txt").arg(i));
            if (!file.open(QIODevice::WriteOnly) || !file.resize(sizes.at(i)))
                return {QStringLiteral("no fixture file")};
        }
        window->importUserDirectory = folder;
        return shownDialog(&MainWindow::newFile, [&sizes](QDialog &shown) {
            auto &dialog = static_cast<ImportFormatSetDialogs &>(shown);
            auto *files = dialog.fileDialog->findChild<QTreeView *>();
            const auto read = [&] {
                const QModelIndex last = files->model()->index(sizes.size() - 1, 1, files->rootIndex());
                return files->model()->rowCount(files->rootIndex()) == sizes.size()
                    && !last.data().toString().isEmpty();
            };
            if (!QTest::qWaitFor(read, 10000))
                return Clipped{QStringLiteral("the folder was not read")};
            settle(&dialog);
            Clipped clipped;
            QHeaderView *header = files->header();
            for (int column = 0; column < 2; ++column)
                checkColumn(files, header, column, clipped);
            for (int column = 2; column < header->count(); ++column) {
                files->scrollTo(files->model()->index(0, column, files->rootIndex()));
                settle(&dialog);
                checkColumn(files, header, column, clipped);
            }
            if (auto *places = dialog.fileDialog->findChild<QListView *>(QStringLiteral("sidebar")))
                checkItemTexts(places, places->rootIndex(), clipped);
            else
                clipped << QStringLiteral("no places list");
            return clipped;
        });
    }

    // Check ranges of the Tools menu: each limit edit shows the widest number it takes
    // ("-180.000" among them).
    Q_INVOKABLE QStringList rangeLimits()
    {
        window->checkerror();
        RangeLimitImpl *dialog = window->viewCatalog->table->rangeDialog;
        if (!dialog || !dialog->isVisible())
            return {QStringLiteral("no range check dialog")};
        const QList<QLineEdit *> edits = dialog->findChildren<QLineEdit *>(
            QRegularExpression(QStringLiteral("^lineEdit\\w+(Min|Max)$")));
        if (edits.size() != 14)
            return {QStringLiteral("%1 limit edits").arg(edits.size())};
        dialog->resize(dialog->minimumSizeHint());
        settle(dialog);
        Clipped clipped;
        checkEdits(edits, clipped);
        return clipped;
    }

    // The help window on a page with a long address: every button of its tool bar shows.
    Q_INVOKABLE QStringList helpToolBar()
    {
        const QString home = QStringLiteral("file:///usr/local/share/tremlist-with-a-long-name/"
                                            "manual/doc/qkled-contents.html");
        HelpWindow help(home, window);
        help.show();
        settle(&help);
        Clipped clipped;
        auto *bar = help.findChild<QToolBar *>();
        for (QAction *action : bar->actions()) {
            QWidget *button = bar->widgetForAction(action);
            if (!action->isSeparator() && button && !button->isVisible())
                clipped << action->text() + QStringLiteral(" in the overflow");
        }
        return clipped;
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        fixture = std::make_unique<Window>();
        window = fixture->get();
        QVERIFY(fixture->openSample(3));
    }

    void cleanup() { fixture.reset(); }

    // Each row names the scene, a method of this class, that opens its dialog.
    void namedWidgetsShowTheirContent_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::newRow("duplicates: pair table") << QByteArray("duplicatePairs");
        QTest::newRow("repair: paths") << QByteArray("repairPaths");
        QTest::newRow("conversion: coefficient edits") << QByteArray("conversionCoefficients");
        QTest::newRow("selection: coefficient edits") << QByteArray("selectionCoefficients");
        QTest::newRow("wizard: task lists and conversion page") << QByteArray("wizardPages");
        QTest::newRow("import: file list") << QByteArray("importFiles");
        QTest::newRow("import: file sizes and places") << QByteArray("importFileSizes");
        QTest::newRow("polygon editor: vertex columns") << QByteArray("polygonColumns");
        QTest::newRow("help: tool bar") << QByteArray("helpToolBar");
        QTest::newRow("range check: limit edits") << QByteArray("rangeLimits");
        QTest::newRow("wizard: labels of every page and tab") << QByteArray("wizardLabels");
        QTest::newRow("selection: labels of every tab") << QByteArray("selectionLabels");
    }

    void namedWidgetsShowTheirContent()
    {
        QFETCH(QByteArray, scene);
        QStringList clipped{QStringLiteral("no such scene")};
        QMetaObject::invokeMethod(this, scene.constData(), Qt::DirectConnection,
                                  Q_RETURN_ARG(QStringList, clipped));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // Each row names the scene that works its dialog as a user changes tab, page or
    // parameter; what changed the dialog's size or cut what it shows.
    void dialogsKeepTheirSize_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::newRow("selection: tabs") << QByteArray("selectionTabs");
        QTest::newRow("wizard: pages and tabs") << QByteArray("wizardSteps");
        QTest::newRow("histogram: drawings") << QByteArray("histogramDrawings");
    }

    void dialogsKeepTheirSize() { namedWidgetsShowTheirContent(); }
};

TREMLIST_TEST(TestDialogContents)
#include "tst_dialogcontents.moc"
