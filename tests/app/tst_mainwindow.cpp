/*
 * Drives a real main window and compares what it holds and shows with expectations written out
 * here: menus, toolbars, action states, status line, protocol panel and work folder. A new window
 * is built before each test function or data row and destroyed after it, so tests are free to
 * close, break or rebuild it. Actions are addressed by member name through one table, and a second
 * table says what each command needs; the data-driven tests combine the two. Format titles, What's
 * This mode, the clipboard and the current directory belong to the whole process, so a test that
 * changes them has to put them back or rely on a later step that does.
 */
#include "bottomwindow.h"
#include "comtable.h"
#include "csffixture.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "formattitles.h"
#include "freshsettings.h"
#include "mainwindow.h"
#include "workfolder.h"
#include "messagetab.h"
#include "projectparameters.h"
#include "propertyintspinvalue.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "settingsparameters.h"
#include "showntitle.h"
#include "testregistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QSet>
#include <QSplitter>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTimerEvent>
#include <QWidgetAction>
#include <QWhatsThis>

#include <map>
#include <memory>

namespace {

using ActionMember = QAction *MainWindow::*;

// Maps names to pointers to members, not to actions, so one table serves whichever window is alive
// at the time. commandRows() and shortcutsAreUnique() walk this table, so an action missing from
// it escapes both the command tests and the check for clashing shortcuts.
const std::map<QString, ActionMember> &actionMembers()
{
    // Built once on first use and shared by later calls. std::map keeps the names sorted, so the
    // rows made from it run in alphabetical order and not in the order written here.
    static const std::map<QString, ActionMember> members{
        {"importAct", &MainWindow::importAct},
        {"openAct", &MainWindow::openAct},
        {"closeAct", &MainWindow::closeAct},
        {"saveAct", &MainWindow::saveAct},
        {"saveAsAct", &MainWindow::saveAsAct},
        {"newProjectAct", &MainWindow::newProjectAct},
        {"openProjectAct", &MainWindow::openProjectAct},
        {"editProjectAct", &MainWindow::editProjectAct},
        {"executeProjectAct", &MainWindow::executeProjectAct},
        {"closeProjectAct", &MainWindow::closeProjectAct},
        {"saveProjectAct", &MainWindow::saveProjectAct},
        {"saveProjectAsAct", &MainWindow::saveProjectAsAct},
        {"exportUserAct", &MainWindow::exportUserAct},
        {"saveAllAct", &MainWindow::saveAllAct},
        {"exitAct", &MainWindow::exitAct},
        {"contentAct", &MainWindow::contentAct},
        {"drawHistAct", &MainWindow::drawHistAct},
        {"cutAct", &MainWindow::cutAct},
        {"copyAct", &MainWindow::copyAct},
        {"pasteAct", &MainWindow::pasteAct},
        {"undoAct", &MainWindow::undoAct},
        {"redoAct", &MainWindow::redoAct},
        {"zoomInAct", &MainWindow::zoomInAct},
        {"zoomOutAct", &MainWindow::zoomOutAct},
        {"deleteAct", &MainWindow::deleteAct},
        {"insertRowAct", &MainWindow::insertRowAct},
        {"selectAllAct", &MainWindow::selectAllAct},
        {"findRecordAct", &MainWindow::findRecordAct},
        {"catalogInfoAct", &MainWindow::catalogInfoAct},
        {"saveSegmentAct", &MainWindow::saveSegmentAct},
        {"cancelSegmentAct", &MainWindow::cancelSegmentAct},
        {"checkRangesAct", &MainWindow::checkRangesAct},
        {"removeDuplicatesAct", &MainWindow::removeDuplicatesAct},
        {"convertMagnitudesAct", &MainWindow::convertMagnitudesAct},
        {"selectSubcatalogAct", &MainWindow::selectSubcatalogAct},
        {"mergeAct", &MainWindow::mergeAct},
        {"substituteAct", &MainWindow::substituteAct},
        {"compareAct", &MainWindow::compareAct},
        {"checkOrderAct", &MainWindow::checkOrderAct},
        {"sortAct", &MainWindow::sortAct},
        {"viewBufAct", &MainWindow::viewBufAct},
        {"errBufAct", &MainWindow::errBufAct},
        {"correctLineAct", &MainWindow::correctLineAct},
        {"settingsAct", &MainWindow::settingsAct},
        {"aboutAct", &MainWindow::aboutAct},
        {"aboutQwtAct", &MainWindow::aboutQwtAct},
        {"aboutQtAct", &MainWindow::aboutQtAct},
        {"whatsThisAct", &MainWindow::whatsThisAct},
        {"saveProtocolAct", &MainWindow::saveProtocolAct},
        {"saveProtocolAsAct", &MainWindow::saveProtocolAsAct},
        {"previewProtocolAct", &MainWindow::previewProtocolAct},
    };
    return members;
}

// The entries of a menu or toolbar: an action's text, "-" for a separator, the title and
// ">" for a submenu, the label's text for a toolbar widget.
QStringList entriesOf(const QList<QAction *> &actions, QWidget *container)
{
    QStringList entries;
    for (QAction *action : actions) {
        // The order of these tests matters. An action with a submenu gets ">" only when the
        // container is a menu, so exportUserAct reads "Export ...>" in the File menu but falls
        // through to its plain text "Export ..." on the toolbar. A label placed on a toolbar is
        // read from its widget, because the action that wraps it carries no text of its own.
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else if (action->menu() && qobject_cast<QMenu *>(container))
            entries << action->text() + QLatin1Char('>');
        else if (auto *toolBar = qobject_cast<QToolBar *>(container);
                 toolBar && qobject_cast<QLabel *>(toolBar->widgetForAction(action)))
            entries << qobject_cast<QLabel *>(toolBar->widgetForAction(action))->text();
        else
            entries << action->text();
    }
    return entries;
}

// The leading blank is part of each title and reappears in the expected export texts. The first
// three titles get an export action each; the fourth gets none, which exportActions() checks by
// expecting these three and the user-defined output only.
const QStringList standardTitles{QStringLiteral(" BIN - 20-byte binary catalog"),
                                 QStringLiteral(" CMP - compact text catalog"),
                                 QStringLiteral(" W68 - wide text catalog (68 bytes)"),
                                 QStringLiteral(" XYZ - another catalog")};

// The Tools menu and the Tool toolbar offer the same commands in the same order.
const QStringList toolEntries{"Chec&k order", "Sort by t&ime", "-", "Co&nvert magnitudes",
                              "Remove &duplicates", "&Select", "&Merge", "S&ubstitute", "-",
                              "&Check ranges", "Compare cata&logs", "-", "Draw histo&grams"};

// How many slots an action's triggered() reaches; QObject keeps that count protected.
struct TriggerReceivers : QObject {
    static int of(const QAction *action)
    {
        // Naming the member through the derived struct satisfies the access rule for protected
        // members, yet the resulting pointer has the type of a QObject member, because that is
        // where receivers() is declared. It can therefore be called on a plain QAction that is no
        // TriggerReceivers at all.
        const auto count = &TriggerReceivers::receivers;
        // The SIGNAL string has to spell the signature with its bool argument, since receivers()
        // looks the signal up by that text.
        return (action->*count)(SIGNAL(triggered(bool)));
    }
};

// What a command offered in a menu or on a toolbar needs before it is on offer.
enum class Needs { Nothing, OpenCatalog, UsableCatalog, Project, EditHistory };

// Holds the expected grouping independently of the window's own lists, and
// commandsWithoutACatalog() compares the two in both directions. Moving a command from one list of
// the window to another therefore needs the same move here. OpenCatalog commands stay on offer for
// a catalog with record errors, while UsableCatalog ones do not.
Needs needsOf(const QString &member)
{
    static const QMap<QString, Needs> needs{
        {"closeAct", Needs::OpenCatalog},
        {"cutAct", Needs::OpenCatalog},
        {"copyAct", Needs::OpenCatalog},
        {"pasteAct", Needs::OpenCatalog},
        {"deleteAct", Needs::OpenCatalog},
        {"insertRowAct", Needs::OpenCatalog},
        {"selectAllAct", Needs::OpenCatalog},
        {"findRecordAct", Needs::OpenCatalog},
        {"catalogInfoAct", Needs::OpenCatalog},
        {"saveSegmentAct", Needs::OpenCatalog},
        {"cancelSegmentAct", Needs::OpenCatalog},
        {"checkOrderAct", Needs::OpenCatalog},
        {"sortAct", Needs::OpenCatalog},
        {"convertMagnitudesAct", Needs::OpenCatalog},
        {"removeDuplicatesAct", Needs::OpenCatalog},
        {"selectSubcatalogAct", Needs::OpenCatalog},
        {"mergeAct", Needs::OpenCatalog},
        {"substituteAct", Needs::OpenCatalog},
        {"checkRangesAct", Needs::OpenCatalog},
        {"compareAct", Needs::OpenCatalog},
        {"drawHistAct", Needs::OpenCatalog},
        {"saveAct", Needs::UsableCatalog},
        {"saveAsAct", Needs::UsableCatalog},
        {"exportUserAct", Needs::UsableCatalog},
        {"saveAllAct", Needs::UsableCatalog},
        {"editProjectAct", Needs::Project},
        {"executeProjectAct", Needs::Project},
        {"closeProjectAct", Needs::Project},
        {"saveProjectAct", Needs::Project},
        {"saveProjectAsAct", Needs::Project},
        {"undoAct", Needs::EditHistory},
        {"redoAct", Needs::EditHistory},
    };
    // A name left out or misspelled in the table falls back to Nothing. For a command that sits in
    // one of the window's lists this does not pass unnoticed, because the comparison with that
    // list then fails.
    return needs.value(member, Needs::Nothing);
}

// One row per action of the window: its member and what it needs. An action not named in
// needsOf needs nothing, so it must show something with no catalog open.
void commandRows(const QList<Needs> &kinds)
{
    // Columns have to be added before the first row. The enum travels as an int because a column
    // type must be known to the meta-type system, and int already is.
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("needs");
    for (const auto &entry : actionMembers()) {
        const Needs needs = needsOf(entry.first);
        // The filter lets two tests share one generator: with all five kinds every entry of
        // actionMembers() becomes a row, with OpenCatalog alone only the commands that wait for an
        // attached catalog do.
        if (kinds.contains(needs))
            QTest::newRow(qPrintable(entry.first)) << entry.first << int(needs);
    }
}

// What the user sees of the program: what the prompt has shown, the status labels and
// message, the title, the font, the windows on the screen and the What's This mode.
QStringList seenOf(const MainWindow &window, const ScriptedPrompt &prompt)
{
    // The result is meant to be compared with another snapshot of the same window, not read on its
    // own. A command counts as having shown something as soon as one string differs, for instance
    // the point size after a zoom or the number of prompts going from 0 to 1.
    QStringList seen{QString::number(prompt.shown.size()),
                     window.modeLabel->text(),
                     window.stateLabel->text(),
                     window.operationLabel->text(),
                     window.statusBar()->currentMessage(),
                     window.windowTitle(),
                     QString::number(window.font().pointSize()),
                     QString::number(QWhatsThis::inWhatsThisMode())};
    // Hidden top-level widgets are left out, so a dialog that opens adds an entry and a window
    // that closes removes one. The class name goes in front of the title so that two windows with
    // equal or empty titles can still be told apart.
    for (const QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            seen << QLatin1String(top->metaObject()->className()) + top->windowTitle();
    }
    return seen;
}

// A catalog of three records that pass the record check, or with record errors.
QVector<CatalogRecord> threeRecords(bool faulty)
{
    QVector<CatalogRecord> records;
    // Only the fifth argument changes, 0, 1 and 2, so the records are distinct but otherwise
    // equal.
    for (int i = 0; i < 3; ++i)
        records << Fixture::record(2004, 12, 26, 1, i, 5300, 3316, 95854, 300, 910);
    // Spoiling the middle record alone leaves valid records on both sides, so the catalog is
    // faulty without being useless from its first record on.
    if (faulty)
        records[1].latitude = 91000;
    return records;
}

} // namespace

// The fixture owns the window through a unique_ptr so that a test can destroy it early or replace
// it, which the tests of destruction and of the format list depend on.
class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;

    // Uses at(), so a name that is not in the table throws instead of yielding a null action. The
    // pointer belongs to the current window and dangles once that window is reset.
    QAction *action(const QString &member) const
    {
        return window.get()->*actionMembers().at(member);
    }

private slots:
    // Runs once, before the first init(). The window builds its export menu from the format titles
    // during construction, so setting them later would have no effect on a window that already
    // exists.
    void initTestCase()
    {
        initTremlistResources();
        setFormatTitles(standardTitles);
    }

    // QTest calls this before every data row too, so rows of one test cannot influence each other
    // through the window.
    void init() { window = std::make_unique<MainWindow>(); }

    // Also runs after a test that failed or that already destroyed its window; resetting an empty
    // pointer does nothing.
    void cleanup() { window.reset(); }

    void stateAfterConstruction()
    {
        QCOMPARE(MainWindow::instance, window.get());
        // The two blanks before the dash belong to the title and count in the comparison.
        QCOMPARE(shownTitle(window.get()), QStringLiteral("unnamed  - Zemlar Panel"));
        QVERIFY(window->curFile.isEmpty());
        QVERIFY(window->curProjectFile.isEmpty());
        QVERIFY(window->curProtocolFile.isEmpty());
        QVERIFY(!window->catalogModified);
        QVERIFY(!window->segmentModified);
        QVERIFY(!window->projectModified);
        QVERIFY(!window->protocolModified);
        QCOMPARE(window->protocolLabel->text(), QStringLiteral("Protocol: unnamed"));
        QCOMPARE(window->catalogFilter, QStringLiteral("Catalog files (*.csf);;All Files (*)"));
        QCOMPARE(window->projectFilter, QStringLiteral("Project files (*.pro);;All Files (*)"));
        QCOMPARE(window->protocolFilter,
                 QStringLiteral("Protocol files (*.protocol);;All Files (*)"));
        // startTimer() returns 0 when it fails, so a positive id proves the timer runs. Later
        // tests put this id into timer events they send by hand.
        QVERIFY(window->timerId > 0);
        QVERIFY(window->savedStatusTexts.isEmpty());
    }

    void everyIconResolves()
    {
        // An icon made from a file name is not null even when the file cannot be found. Only
        // asking for a pixmap shows whether the resource was really loaded, which is why the
        // pixmaps are tested here and not the icons.
        QVERIFY(!window->windowIcon().pixmap(32, 32).isNull());
        int withIcon = 0;
        for (QAction *act : window->findChildren<QAction *>()) {
            if (act->icon().isNull())
                continue;
            ++withIcon;
            QVERIFY2(!act->icon().pixmap(22, 22).isNull(), qPrintable(act->text()));
        }
        // Actions without an icon are skipped above, so a window that lost all its icons would
        // pass the loop without one check. The lower limit rules that out and still leaves room
        // for new actions.
        QVERIFY(withIcon >= 45);
        QVERIFY(!window->exportMenu->icon().pixmap(22, 22).isNull());
        for (int tab = 0; tab < 3; ++tab)
            QVERIFY(!window->bottomWindow->tabWidget->tabIcon(tab).pixmap(22, 22).isNull());
    }

    void parameterSets()
    {
        // The settings are read from the store when the window is built.
        QVERIFY(window->appSettings);
        // A second set built here serves as the reference, so the test makes no assumption about
        // the segment size that happens to be stored on the machine.
        const SettingsParameters stored;
        QCOMPARE(window->appSettings->segmentSize->value, stored.segmentSize->value);
        // The cast is needed because QCOMPARE takes two values of the same type and size() of the
        // container is unsigned.
        QCOMPARE(window->appSettings->values.size(), std::size_t(6));
        // The current project is a default one, unnamed and not modified.
        QVERIFY(window->projectParameters);
        QVERIFY(window->projectParameters->valid);
        QVERIFY(!window->projectParameters->updateModified());
    }

    // Two splitters are nested: the vertical one holds the horizontal one on top and the protocol
    // panel below. A splitter's widget index is also its order on the screen, so exchanging the
    // two calls that add the panes would turn the layout upside down.
    void centralArea()
    {
        QCOMPARE(window->centralWidget(), window->splitterVert);
        QCOMPARE(window->splitterVert->orientation(), Qt::Vertical);
        QCOMPARE(window->splitterVert->count(), 2);
        QCOMPARE(window->splitterVert->widget(0), window->splitter);
        QCOMPARE(window->splitterVert->widget(1), window->bottomWindow);
        QCOMPARE(window->splitter->orientation(), Qt::Horizontal);
        QCOMPARE(window->splitter->count(), 2);
        // The protocol panel is a pane of the window, not a window of its own.
        QVERIFY(!window->bottomWindow->isWindow());
    }

    void menuBar_data()
    {
        // The index is the position of the menu in the menu bar, so inserting a menu shifts the
        // index of each row after it.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        // These entries are hidden, yet actions() lists hidden actions as well, so they have to
        // appear in the expectation. The null string here equals the empty text of such an action,
        // since QString compares null and empty as equal. Both menus list five of them, which ties
        // the File and Project rows to maxRecentFiles.
        const QString recent; // the recent-file entries have no text until a file is used
        QTest::newRow("File") << 0 << "&File"
                              << QStringList{"&Open", "&Import", "&Save", "Save &As...",
                                             "Save All...", "Export ...>", "-", recent, recent,
                                             recent, recent, recent, "-", "C&lose", "-", "E&xit"};
        QTest::newRow("Edit") << 1 << "&Edit"
                              << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste",
                                             "&Delete", "&Insert row", "-", "Select &All"};
        QTest::newRow("View") << 2 << "&View"
                              << QStringList{"&Find record", "Save &view segment changes",
                                             "&Cancel view segment changes", "-", "Zoom &In",
                                             "Zoom &Out"};
        QTest::newRow("Project") << 3 << "&Project"
                                 << QStringList{"&New project", "&Open project", "&Edit project",
                                                "Execute &project", "&Save project",
                                                "Save project &As...", "-", recent, recent, recent,
                                                recent, recent, "-", "C&lose project"};
        QTest::newRow("Protocol") << 4 << "P&rotocol"
                                  << QStringList{"P&review protocol", "Save pro&tocol",
                                                 "Save protocol As ..."};
        QTest::newRow("Tools") << 5 << "&Tools" << toolEntries;
        QTest::newRow("Options") << 6 << "&Options"
                                 << QStringList{"Change view catalog segment size",
                                                "Change errors page size",
                                                "Change corrections page size", "-", "Se&ttings..."};
        QTest::newRow("Help") << 7 << "&Help"
                              << QStringList{"&Content", "&What's This?", "&About", "&About Q&wt",
                                             "About &Qt"};
    }

    void menuBar()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        const QList<QAction *> menus = window->menuBar()->actions();
        // QCOMPARE leaves the function when it fails, so at() below is not reached with an index
        // beyond a menu bar that is too short.
        QCOMPARE(menus.size(), 8);
        QMenu *menu = menus.at(index)->menu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), title);
        QCOMPARE(entriesOf(menu->actions(), menu), entries);
    }

    void menuMembers()
    {
        QCOMPARE(window->fileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(window->helpMenu->title(), QStringLiteral("&Help"));
        // Position 6 follows from the lists in menuBar_data(): six commands, 0 to 5, stand before
        // the separator in both menus. The recent entries then take positions 7 to 11, and a
        // command added above them moves these numbers.
        QCOMPARE(window->fileMenu->actions().at(6), window->recentFilesSeparatorAct);
        QCOMPARE(window->projectMenu->actions().at(6), window->recentProjectsSeparatorAct);
        for (int i = 0; i < MainWindow::maxRecentFiles; ++i) {
            QCOMPARE(window->fileMenu->actions().at(7 + i), window->recentFileActs[i]);
            QCOMPARE(window->projectMenu->actions().at(7 + i), window->recentProjectFileActs[i]);
            QVERIFY(!window->recentFileActs[i]->isVisible());
            QVERIFY(!window->recentProjectFileActs[i]->isVisible());
        }
        // The help menu is the action's QObject parent, so the action is deleted together with the
        // menu although the window and the Edit toolbar use it too.
        QCOMPARE(window->whatsThisAct->parent(), window->helpMenu);
        // Info on catalog stands in no menu.
        for (QAction *menuAction : window->menuBar()->actions())
            QVERIFY(!menuAction->menu()->actions().contains(window->catalogInfoAct));
    }

    void toolBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("allowedAreas");
        QTest::addColumn<QStringList>("entries");
        // The areas are kept as ints so that the enum and the flags type fit into plain test
        // columns. The File and Edit toolbars allow only the top area, which keeps them there,
        // while the other three may be docked on any side.
        const int top = Qt::TopToolBarArea;
        const int any = Qt::AllToolBarAreas;
        QTest::newRow("File") << "fileToolBar" << "File" << top << top
                              << QStringList{"&Open", "&Import", "&Save", "Save &As...",
                                             "Save All...", "Export ...", "-", "&New project",
                                             "&Open project", "&Edit project", "Execute &project",
                                             "&Save project", "Save project &As..."};
        QTest::newRow("Edit") << "editToolBar" << "Edit" << top << top
                              << QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste",
                                             "&Delete", "&Insert row", "Zoom &In", "Zoom &Out",
                                             "&What's This?", "-", "E&xit"};
        QTest::newRow("View") << "viewToolBar" << "View" << int(Qt::RightToolBarArea) << any
                              << QStringList{"&Info on catalog", "&Find record",
                                             "Save &view segment changes",
                                             "&Cancel view segment changes"};
        QTest::newRow("Tool") << "toolToolBar" << "Tool" << int(Qt::LeftToolBarArea) << any
                              << toolEntries;
        // The last entry is no command but the text of the protocol label, which entriesOf() reads
        // from the widget. It names the current protocol, so this row holds for a window whose
        // protocol has no file yet.
        QTest::newRow("Protocol") << "protocolToolBar" << "Protocol" << int(Qt::BottomToolBarArea)
                                  << any
                                  << QStringList{"P&review protocol", "Save pro&tocol",
                                                 "Save protocol As ...", "-", "Protocol: unnamed"};
    }

    void toolBars()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(int, area);
        QFETCH(int, allowedAreas);
        QFETCH(QStringList, entries);
        // The lookup goes by object name. QMainWindow uses the same names to recognise its
        // toolbars when it saves and restores their layout, so renaming one affects more than this
        // test.
        auto *toolBar = window->findChild<QToolBar *>(name);
        QVERIFY(toolBar);
        QCOMPARE(toolBar->windowTitle(), title);
        QCOMPARE(int(window->toolBarArea(toolBar)), area);
        QCOMPARE(int(toolBar->allowedAreas()), allowedAreas);
        QCOMPARE(toolBar->iconSize(), QSize(22, 22));
        QCOMPARE(entriesOf(toolBar->actions(), toolBar), entries);
    }

    void toolBarMembers()
    {
        QCOMPARE(window->fileToolBar->objectName(), QStringLiteral("fileToolBar"));
        QCOMPARE(window->editToolBar->objectName(), QStringLiteral("editToolBar"));
        QCOMPARE(window->viewToolBar->objectName(), QStringLiteral("viewToolBar"));
        QCOMPARE(window->toolToolBar->objectName(), QStringLiteral("toolToolBar"));
        QCOMPARE(window->protocolToolBar->objectName(), QStringLiteral("protocolToolBar"));
        // A toolbar docked at the left or right side is turned upright by the main window, so this
        // follows from the areas expected in toolBars_data().
        QCOMPARE(window->viewToolBar->orientation(), Qt::Vertical);
        QCOMPARE(window->toolToolBar->orientation(), Qt::Vertical);
        // The Export button opens the export menu.
        auto *exportButton = qobject_cast<QToolButton *>(
            window->fileToolBar->widgetForAction(window->exportUserAct));
        // widgetForAction() returns null when the action is not on the toolbar, and the cast
        // returns null when its widget is no tool button. Both cases have to stop here, before the
        // button is used.
        QVERIFY(exportButton);
        QCOMPARE(exportButton->defaultAction(), window->exportUserAct);
        // With InstantPopup a press opens the menu at once and the button's own action is not
        // triggered, so the export starts from a menu entry and not from the button.
        QCOMPARE(exportButton->popupMode(), QToolButton::InstantPopup);
    }

    void actions_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("statusTip");
        QTest::addColumn<bool>("enabled");
        // The enabled column gives the state a command has in a new window once it is built;
        // actions() takes the list of unbuilt commands into account. Texts are compared to the
        // letter, so doubled and trailing blanks such as those in "Import a  catalog file" are
        // part of the expectation.
        const auto row = [](const char *member, const char *text, const QKeySequence &shortcut,
                            const char *statusTip, bool enabled) {
            QTest::newRow(member) << QString::fromLatin1(member) << QString::fromLatin1(text)
                                  << shortcut << QString::fromLatin1(statusTip) << enabled;
        };
        const QKeySequence none;
        row("importAct", "&Import", QKeySequence("Ctrl+M"), "Import a  catalog file", true);
        row("openAct", "&Open", QKeySequence("Ctrl+O"), "Open an existing catalog file", true);
        row("closeAct", "C&lose", QKeySequence("Ctrl+L"), "Close an catalog file", false);
        row("saveAct", "&Save", QKeySequence("Ctrl+S"), "Save the catalog to disk", false);
        row("saveAsAct", "Save &As...", none, "Save the catalog under a new name", false);
        row("newProjectAct", "&New project", QKeySequence("Shift+N"), "Generate a new project",
            true);
        row("openProjectAct", "&Open project", QKeySequence("Shift+O"), "Open an existing project",
            true);
        row("editProjectAct", "&Edit project", QKeySequence("Shift+E"), "Edit an opened project",
            false);
        row("executeProjectAct", "Execute &project", QKeySequence("Shift+P"),
            "Execute project task list", false);
        row("closeProjectAct", "C&lose project", QKeySequence("Shift+L"), "Close an project",
            false);
        row("saveProjectAct", "&Save project", QKeySequence("Shift+S"), "Save the project to disk",
            false);
        row("saveProjectAsAct", "Save project &As...", none, "Save the project under a new name",
            false);
        row("exportUserAct", "Export ...", none, "Export a  catalog file ", false);
        row("saveAllAct", "Save All...", none, "Save catalog project and protocol files to disk ",
            false);
        row("exitAct", "E&xit", QKeySequence("Ctrl+Q"), "Exit the application", true);
        row("contentAct", "&Content", QKeySequence("F1"), "Show the content of manual", true);
        row("drawHistAct", "Draw histo&grams", QKeySequence("Alt+G"), "Draw histograms", false);
        row("cutAct", "Cu&t", QKeySequence("Ctrl+X"),
            "Cut the current selection's contents to the clipboard", false);
        row("copyAct", "&Copy", QKeySequence("Ctrl+C"),
            "Copy the current selection's contents to the clipboard", false);
        row("pasteAct", "&Paste", QKeySequence("Ctrl+V"),
            "Paste the clipboard's contents into the current selection", false);
        row("undoAct", "&Undo", QKeySequence("Ctrl+Z"), "Undo edit action", false);
        row("redoAct", "&Redo", QKeySequence("Ctrl+Y"), "Redo edit action", false);
        row("zoomInAct", "Zoom &In", QKeySequence(Qt::CTRL + Qt::Key_Plus), "Zoom in", true);
        row("zoomOutAct", "Zoom &Out", QKeySequence(Qt::CTRL + Qt::Key_Minus), "Zoom out", true);
        // QKeySequence::Delete is a standard key whose binding Qt chooses for the platform, so the
        // expected shortcut varies with it, unlike the sequences written as text.
        row("deleteAct", "&Delete", QKeySequence(QKeySequence::Delete),
            "Delete the current selection's contents", false);
        row("insertRowAct", "&Insert row", QKeySequence("Ctrl+I"),
            "Insert row before the selected row", false);
        row("selectAllAct", "Select &All", none, "Select all the cells in the View Buffer", false);
        row("findRecordAct", "&Find record", QKeySequence("Shift+F"),
            "Find catalog record by date or by number", false);
        row("catalogInfoAct", "&Info on catalog", QKeySequence("Shift+I"),
            "The information on the catalog and the view segment", false);
        row("saveSegmentAct", "Save &view segment changes", QKeySequence("Shift+V"),
            "Save view catalog segment changes", false);
        row("cancelSegmentAct", "&Cancel view segment changes", QKeySequence("Shift+C"),
            "Cancel view catalog segment changes", false);
        row("checkRangesAct", "&Check ranges", QKeySequence("Alt+C"), "Check specified ranges ",
            false);
        row("removeDuplicatesAct", "Remove &duplicates", QKeySequence("Alt+D"),
            "Check and remove duplicate records ", false);
        row("convertMagnitudesAct", "Co&nvert magnitudes", QKeySequence("Alt+N"),
            "Convert magnitudes to common type", false);
        row("selectSubcatalogAct", "&Select", QKeySequence("Alt+S"), "Select subcatalog", false);
        row("mergeAct", "&Merge", QKeySequence("Alt+M"), "Merge catalogs", false);
        row("substituteAct", "S&ubstitute", QKeySequence("Alt+U"),
            "Substitute parts of the initial catalog", false);
        row("compareAct", "Compare cata&logs", QKeySequence("Alt+L"), "Compare two catalogs",
            false);
        row("checkOrderAct", "Chec&k order", QKeySequence("Alt+K"), "Check time order", false);
        row("sortAct", "Sort by t&ime", QKeySequence("Alt+I"),
            "Sort catalog records by ascending time", false);
        row("viewBufAct", "Change view catalog segment size", none,
            "Change view catalog segment size", true);
        row("errBufAct", "Change errors page size", none, "Change errors page size", true);
        row("correctLineAct", "Change corrections page size", none, "Change corrections page size",
            true);
        row("settingsAct", "Se&ttings...", none, "Configuration of  parameters ", true);
        row("aboutAct", "&About", none, "Show the application's About box", true);
        row("aboutQwtAct", "&About Q&wt", none, "Show the Qwt library's About box", true);
        row("aboutQtAct", "About &Qt", none, "Show the Qt library's About box", true);
        // This action has no status tip, so resting the pointer on it puts no hint in the status
        // bar.
        row("whatsThisAct", "&What's This?", QKeySequence("Shift+F1"), "", true);
        row("saveProtocolAct", "Save pro&tocol", QKeySequence("Shift+T"),
            "Save the protocol to disk", true);
        row("saveProtocolAsAct", "Save protocol As ...", none, "Save the protocol under a new name",
            true);
        row("previewProtocolAct", "P&review protocol", QKeySequence("Shift+R"), "Preview protocol",
            true);
    }

    void actions()
    {
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, statusTip);
        QFETCH(bool, enabled);
        QAction *act = action(member);
        // Catches an action that the window declares but did not create, before the lines below
        // read through the pointer.
        QVERIFY(act);
        QCOMPARE(act->text(), text);
        QCOMPARE(act->shortcut(), shortcut);
        QCOMPARE(act->statusTip(), statusTip);
        // An action whose command is not built yet stays disabled.
        QCOMPARE(act->isEnabled(), enabled && !window->unbuiltActions().contains(act));
    }

    // A command a user can choose does something: every action in a menu or on a toolbar
    // is connected to its command or opens a submenu, unless it is one of those whose
    // command is not built yet, which stay disabled whatever enables the others.
    void actionsWithoutACommandStayDisabled()
    {
        const QList<QAction *> unbuilt = window->unbuiltActions();
        QVERIFY(!unbuilt.contains(nullptr));
        // Putting the list into a set drops repeated entries, so equal sizes mean that no action
        // was listed twice.
        QCOMPARE(QSet<QAction *>(unbuilt.begin(), unbuilt.end()).size(), unbuilt.size());
        window->setCatalogActionsEnabled(true);
        window->setProjectActionsEnabled(true);
        // The event is made by hand and sendEvent() delivers it at once, so the window's timer
        // handling runs without waiting for the real interval. It comes after both enabling calls,
        // so that the loop below sees the state left by all three.
        QTimerEvent tick(window->timerId);
        QCoreApplication::sendEvent(window.get(), &tick);
        for (QAction *act : unbuilt)
            QVERIFY2(!act->isEnabled(), qPrintable(act->text()));

        QList<QAction *> offered;
        // findChildren() searches the whole tree below the menu bar and not just its direct
        // children. An action that is in a menu and on a toolbar enters the list twice, which only
        // makes the check run twice.
        for (QMenu *menu : window->menuBar()->findChildren<QMenu *>())
            offered += menu->actions();
        for (QToolBar *toolBar : window->findChildren<QToolBar *>())
            offered += toolBar->actions();
        int checked = 0;
        for (QAction *act : qAsConst(offered)) {
            // Submenu entries and the protocol label have no command behind them. The hidden
            // recent-file entries are not skipped for being hidden: they are on the list and need
            // a receiver as well.
            if (act->isSeparator() || act->menu() || qobject_cast<QWidgetAction *>(act)
                || unbuilt.contains(act))
                continue;
            QVERIFY2(TriggerReceivers::of(act) > 0, qPrintable(act->text()));
            ++checked;
        }
        // Guards against a test that passes because the lists were empty or nearly everything was
        // skipped.
        QVERIFY(checked > 20);
    }

    // With no catalog open, a command that is on offer shows something; the others wait for
    // what they need, each in its list.
    void commandsWithoutACatalog_data()
    {
        commandRows({Needs::Nothing, Needs::OpenCatalog, Needs::UsableCatalog, Needs::Project,
                     Needs::EditHistory});
    }

    void commandsWithoutACatalog()
    {
        QFETCH(QString, member);
        QFETCH(int, needs);
        QAction *act = action(member);
        // Each comparison works both ways: a command with this need must be in the list, and one
        // without it must not. The undo and redo actions are expected in none of the three lists,
        // as their need is the edit history.
        QCOMPARE(window->openCatalogActions.contains(act), needs == int(Needs::OpenCatalog));
        QCOMPARE(window->catalogActions.contains(act), needs == int(Needs::UsableCatalog));
        QCOMPARE(window->projectActions.contains(act), needs == int(Needs::Project));
        QTimerEvent tick(window->timerId);
        QCoreApplication::sendEvent(window.get(), &tick);
        // The state must match exactly, so a command that needs nothing has to be built and
        // enabled. For example, openAct must be on, while saveAct and undoAct must be off even
        // after the timer event.
        QCOMPARE(act->isEnabled(), needs == int(Needs::Nothing));
        // A command that is off has nothing more to prove here, and triggering it would do
        // nothing, as QAction ignores trigger() while disabled.
        if (!act->isEnabled())
            return;

        FreshSettings settings; // Exit writes the settings store
        // The window has to be on the screen before the first snapshot. Otherwise its own
        // appearance among the visible windows would count as a change and any command would pass.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ScriptedPrompt prompt;
        const QStringList before = seenOf(*window, prompt);
        act->trigger();
        const QStringList after = seenOf(*window, prompt);
        // The second snapshot is taken first, because the mode is the only thing some commands
        // change and leaving it would wipe out that trace. Leaving is still needed: the mode
        // belongs to the application and would outlive this window and reach the next row.
        if (QWhatsThis::inWhatsThisMode())
            QWhatsThis::leaveWhatsThisMode();
        QVERIFY2(after != before, qPrintable(act->text()));
    }

    // The commands that need an open catalog come on offer when one is attached, also one
    // whose records failed the check after an import (it is still to be checked and
    // edited), and go off again when it is closed.
    void commandsThatNeedAnOpenCatalog_data() { commandRows({Needs::OpenCatalog}); }

    void commandsThatNeedAnOpenCatalog()
    {
        QFETCH(QString, member);
        QAction *act = action(member);
        // Establishes the starting state, so that the enabled state checked below is known to come
        // from attaching the catalog.
        QVERIFY(!act->isEnabled());

        // The records are written straight into the window's working catalog, so
        // resetCatalogView() can be tested without going through the open or import commands.
        QVERIFY(Fixture::writeCsf(window->openBinPath, threeRecords(false)));
        window->resetCatalogView(1);
        QVERIFY(window->saveAct->isEnabled());
        QVERIFY(act->isEnabled());

        ScriptedPrompt prompt;
        QVERIFY(Fixture::writeCsf(window->openBinPath, threeRecords(true)));
        // The argument is 0 here and 1 above. With 0 the save command goes off while the command
        // under test stays on, which is the difference between a usable catalog and one that is
        // merely open.
        window->resetCatalogView(0);
        QVERIFY(!window->saveAct->isEnabled());
        QVERIFY(act->isEnabled());

        QVERIFY(window->closeFile());
        QVERIFY(!act->isEnabled());
        // Neither attaching the faulty catalog nor closing it may ask the user anything, as
        // nothing was edited.
        QCOMPARE(prompt.shown.size(), 0);
    }

    void shortcutsAreUnique()
    {
        QMap<QKeySequence, QString> owners;
        for (const auto &entry : actionMembers()) {
            const QKeySequence shortcut = action(entry.first)->shortcut();
            // Without this, the second action that has no shortcut would be reported as clashing
            // with the first.
            if (shortcut.isEmpty())
                continue;
            // The check has to come before insert(), which would replace the earlier owner and
            // lose its name for the message. Uniqueness matters because Qt triggers neither of two
            // enabled actions in a window that share a key, but reports the shortcut as ambiguous.
            QVERIFY2(!owners.contains(shortcut),
                     qPrintable(entry.first + QStringLiteral(" and ") + owners.value(shortcut)));
            owners.insert(shortcut, entry.first);
        }
        // One known pair shows that the map was really filled and that the loop did not skip
        // everything.
        QCOMPARE(owners.value(QKeySequence("Shift+T")), QStringLiteral("saveProtocolAct"));
    }

    void exportActions()
    {
        // The visible text is the title in capitals, while the data keeps the title as given: "
        // CMP - compact text catalog" is shown as " CMP - COMPACT TEXT CATALOG". The last entry
        // does not come from the format list, so its text and data are the same.
        const QStringList texts{" BIN - 20-BYTE BINARY CATALOG", " CMP - COMPACT TEXT CATALOG",
                                " W68 - WIDE TEXT CATALOG (68 BYTES)", "User defined TEXT output"};
        const QStringList data{standardTitles.at(0), standardTitles.at(1), standardTitles.at(2),
                               "User defined TEXT output"};
        QCOMPARE(window->exportFormatActs.size(), 4);
        QCOMPARE(window->exportMenu->title(), QStringLiteral("Export ..."));
        QCOMPARE(window->exportMenu->actions(), window->exportFormatActs);
        QCOMPARE(window->exportUserAct->menu(), window->exportMenu);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(window->exportFormatActs.at(i)->text(), texts.at(i));
            QCOMPARE(window->exportFormatActs.at(i)->data().toString(), data.at(i));
            QVERIFY(!window->exportFormatActs.at(i)->isEnabled());
        }

        // Comparing lists takes their order into account as well, so the window has to register
        // these actions in just this sequence, with the export formats before the Export entry
        // itself.
        QList<QAction *> catalogActions{window->saveAct, window->saveAsAct};
        catalogActions << window->exportFormatActs << window->exportUserAct << window->saveAllAct;
        QCOMPARE(window->catalogActions, catalogActions);
        const QList<QAction *> projectActions{window->editProjectAct, window->executeProjectAct,
                                              window->closeProjectAct, window->saveProjectAct,
                                              window->saveProjectAsAct};
        QCOMPARE(window->projectActions, projectActions);

        // Enabling a group must not switch on a member whose command is unbuilt. The loops compare
        // with that list instead of expecting true, so they hold however many commands are built.
        const QList<QAction *> unbuilt = window->unbuiltActions();
        window->setCatalogActionsEnabled(true);
        for (QAction *act : qAsConst(window->catalogActions))
            QCOMPARE(act->isEnabled(), !unbuilt.contains(act));
        window->setProjectActionsEnabled(true);
        for (QAction *act : qAsConst(window->projectActions))
            QCOMPARE(act->isEnabled(), !unbuilt.contains(act));
    }

    void exportActionsFollowTheFormatList_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two formats")
            << QStringList{"BIN - binary", "CMP - compact"}
            << QStringList{"BIN - BINARY", "CMP - COMPACT", "User defined TEXT output"};
        QTest::newRow("none") << QStringList{} << QStringList{"User defined TEXT output"};
        // An empty title adds no entry and leaves no gap: three titles with the middle one empty
        // give two formats plus the user-defined output.
        QTest::newRow("untitled section")
            << QStringList{"BIN - binary", "", "W68 - wide"}
            << QStringList{"BIN - BINARY", "W68 - WIDE", "User defined TEXT output"};
    }

    void exportActionsFollowTheFormatList()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        // The old window goes first and a new one is built after the titles change, because the
        // export menu is filled during construction and a living window would keep its entries.
        window.reset();
        setFormatTitles(titles);
        window = std::make_unique<MainWindow>();
        // The standard titles are put back before anything is compared. A failing comparison
        // leaves the function at once, and later tests would then build their windows from this
        // row's titles.
        setFormatTitles(standardTitles);
        QStringList shown;
        for (QAction *act : window->exportMenu->actions())
            shown << act->text();
        QCOMPARE(shown, texts);
    }

    void whatsThisTexts()
    {
        // The samples cover the forms of the text: with menu and shortcut for Paste and Exit,
        // without a shortcut for Save As, and without a menu sentence for the catalog information,
        // which stands in no menu. Irregular spacing inside them is compared as it stands.
        QCOMPARE(
            window->pasteAct->whatsThis(),
            QStringLiteral("<p><img source=\":/images/paste.png\"> Click this button to paste the "
                           "<em>clipboard's contents into the current selection</em>.You can also "
                           "select the <b>Paste</b> command from the <b>Edit</b> menu. Keyboard "
                           "shortcut is <b>(Ctrl+V)</b></p>"));
        QCOMPARE(window->exitAct->whatsThis(),
                 QStringLiteral(
                     "<p><img source=\":/images/exit.png\"> Click this button to <em>exit the "
                     "application</em>.You can also select the <b>Exit</b> command from the "
                     "<b>File</b> menu. Keyboard shortcut is <b>(Ctrl+Q)</b></p>"));
        QCOMPARE(window->saveAsAct->whatsThis(),
                 QStringLiteral(
                     "<p><img source=\":/images/saveas.png\"> Click this button to save a "
                     "<em>currently catalog to disk under a new name</em>.You can also select the "
                     "<b>Save as ... </b> command from the <b>File</b> menu.</p>"));
        QCOMPARE(window->catalogInfoAct->whatsThis(),
                 QStringLiteral(
                     "<p><img source=\":/images/view-segment-info.png\"> Click this button to get "
                     "the information on the <em>catalog and the view segment</em>. Keyboard "
                     "shortcut is <b>(Shift+I)</b></p>"));
        QCOMPARE(window->whatsThisAct->whatsThis(), QStringLiteral("Enter What's This? mode."));

        // Every toolbar button but What's This itself explains itself: 39 of them.
        QSet<QAction *> buttons;
        for (QToolBar *toolBar : {window->fileToolBar, window->editToolBar, window->viewToolBar,
                                  window->toolToolBar, window->protocolToolBar}) {
            for (QAction *act : toolBar->actions()) {
                // The empty text rules out the action that wraps the protocol label. Using a set
                // means a button that appears on two toolbars would be counted once.
                if (!act->isSeparator() && act != window->whatsThisAct && !act->text().isEmpty())
                    buttons.insert(act);
            }
        }
        // The sum by toolbar is 12 for File, 10 for Edit, 4 for View, 10 for Tool and 3 for
        // Protocol. A new toolbar button changes this number as well as its row in
        // toolBars_data().
        QCOMPARE(buttons.size(), 39);
        for (QAction *act : qAsConst(buttons)) {
            QVERIFY2(act->whatsThis().startsWith(QStringLiteral("<p><img source=\":/images/")),
                     qPrintable(act->text()));
            QVERIFY(act->whatsThis().endsWith(QStringLiteral("</p>")));
        }
    }

    void whatsThisActionEntersTheMode()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The mode is shared by the whole application, so this also shows that no earlier test
        // left it switched on; otherwise the check after the trigger would prove nothing.
        QVERIFY(!QWhatsThis::inWhatsThisMode());
        window->whatsThisAct->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QWhatsThis::leaveWhatsThisMode();
    }

    void statusLine()
    {
        // The blanks around the texts are part of them and keep the labels apart in the bar.
        QCOMPARE(window->modeLabel->text(), QStringLiteral(" Start "));
        QCOMPARE(window->stateLabel->text(), QStringLiteral(" Action: "));
        QCOMPARE(window->operationLabel->text(),
                 QStringLiteral(" Open catalog or project; Create new project; Import catalog"));
        for (QLabel *label : {window->modeLabel, window->stateLabel, window->operationLabel})
            QVERIFY(window->statusBar()->isAncestorOf(label));
        // The state label comes first, the mode label sits at the right end.
        window->resize(900, 600);
        // Label positions are settled by the layout once the window is shown, so comparing x() and
        // width() earlier would compare values that mean nothing yet.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->stateLabel->x() < window->operationLabel->x());
        QVERIFY(window->operationLabel->x() < window->modeLabel->x());
        // The middle label takes the spare width, which is why the window is made wide enough
        // above for the difference to show.
        QVERIFY(window->operationLabel->width() > window->stateLabel->width());
        // A status tip shows while the pointer rests on an action.
        window->openAct->showStatusText(window.get());
        QCOMPARE(window->statusBar()->currentMessage(),
                 QStringLiteral("Open an existing catalog file"));
    }

    void saveAndRestoreStatus()
    {
        // Restoring before anything was saved is allowed and blanks all three labels; the starting
        // texts are not kept as a default.
        window->restoreStatus();
        QCOMPARE(window->modeLabel->text(), QString());
        QCOMPARE(window->stateLabel->text(), QString());
        QCOMPARE(window->operationLabel->text(), QString());

        window->modeLabel->setText(QStringLiteral(" Tools "));
        window->stateLabel->setText(QStringLiteral(" Ready "));
        window->operationLabel->setText(QStringLiteral("x"));
        window->saveStatus();
        // Restoring does not use up the saved texts: the list still holds all three afterwards, in
        // the order mode, state, operation, and the second restore further down relies on that.
        // There is one saved set, not a stack.
        window->restoreStatus();
        QCOMPARE(window->savedStatusTexts, (QStringList{" Tools ", " Ready ", "x"}));
        // Only two labels are changed, as a task might do. The restore then has to bring back "
        // Tools " and "x" and leave " Ready " as it was.
        window->modeLabel->setText(QStringLiteral(" Project "));
        window->operationLabel->setText(QStringLiteral("Merge catalogs"));
        window->restoreStatus();
        QCOMPARE(window->modeLabel->text(), QStringLiteral(" Tools "));
        QCOMPARE(window->stateLabel->text(), QStringLiteral(" Ready "));
        QCOMPARE(window->operationLabel->text(), QStringLiteral("x"));
    }

    void protocolPanel()
    {
        BottomWindow *panel = window->bottomWindow;
        QCOMPARE(panel->windowTitle(), QStringLiteral("Comments"));
        QCOMPARE(panel->font(), window->font());
        QCOMPARE(panel->tabWidget->count(), 3);
        QCOMPARE(panel->tabWidget->tabText(0), QStringLiteral("Errors"));
        QCOMPARE(panel->tabWidget->tabText(1), QStringLiteral("Messages"));
        QCOMPARE(panel->tabWidget->tabText(2), QStringLiteral("Corrections"));
        QCOMPARE(panel->tabWidget->widget(0), panel->comTable);
        QCOMPARE(panel->tabWidget->widget(1), panel->messageTab);
        QCOMPARE(panel->tabWidget->widget(2), panel->correctionTab);
        QCOMPARE(panel->tabWidget->tabPosition(), QTabWidget::South);
        QCOMPARE(panel->tabWidget->currentIndex(), 0);
        // The two text pages can be edited by the user, in contrast to the error table, whose edit
        // triggers are switched off below.
        QVERIFY(!panel->messageTab->isReadOnly());
        QVERIFY(!panel->correctionTab->isReadOnly());

        ComTable *table = panel->comTable;
        // With no catalog the error table is not empty but holds one placeholder row. Code that
        // counts rows must not take this one for an error.
        QCOMPARE(table->model->rowCount(), 1);
        QCOMPARE(table->model->columnCount(), 4);
        QCOMPARE(table->model->index(0, 2).data().toString(), QStringLiteral("No input catalog"));
        QCOMPARE(table->model->headerData(0, Qt::Vertical).toString(), QString());
        QCOMPARE(table->model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Record"));
        QCOMPARE(table->model->headerData(2, Qt::Horizontal).toString(),
                 QStringLiteral("Description"));
        QCOMPARE(table->model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("#"));
        // Column 1 stays in the model but is hidden, so the visible description is column 2 and
        // column numbers do not match what the user counts.
        QVERIFY(table->isColumnHidden(1));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void protocolPanelPages()
    {
        BottomWindow *panel = window->bottomWindow;
        panel->messageTab->insertPlainText(QStringLiteral("*** Task: Merge catalogs ***\n"));
        panel->correctionTab->insertPlainText(QStringLiteral("record 1\n"));
        panel->showMessages();
        QCOMPARE(panel->tabWidget->currentIndex(), 1);
        panel->showErrors();
        QCOMPARE(panel->tabWidget->currentIndex(), 0);
        // Switching pages leaves the texts alone; successive writes follow one another.
        panel->messageTab->insertPlainText(QStringLiteral("*** End of Task: Merge catalogs ***\n"));
        QCOMPARE(
            panel->messageTab->toPlainText(),
            QStringLiteral("*** Task: Merge catalogs ***\n*** End of Task: Merge catalogs ***\n"));

        // Two more rows make three, so the later count of 1 proves that clearAll() removed rows
        // and did not just find the table in its starting state.
        panel->comTable->model->insertRows(1, 2);
        // Moves away from the error page first; without this the check that clearAll() returns to
        // page 0 could not fail.
        panel->showMessages();
        panel->clearAll();
        QCOMPARE(panel->tabWidget->currentIndex(), 0);
        QVERIFY(panel->messageTab->toPlainText().isEmpty());
        QVERIFY(panel->correctionTab->toPlainText().isEmpty());
        QCOMPARE(panel->comTable->model->rowCount(), 1);
        QCOMPARE(panel->comTable->model->index(0, 2).data().toString(),
                 QStringLiteral("No input catalog"));
    }

    void workFolder()
    {
        const QString folder = window->sessionDirPath;
        QVERIFY(!folder.isEmpty());
        // The window keeps its folder with native separators, while Qt's file classes work with
        // slashes, so the path is converted before it is taken apart.
        const QFileInfo info(QDir::fromNativeSeparators(folder));
        QVERIFY(info.isDir());
        // absolutePath() of a folder is its parent, so this says the work folder lies directly in
        // the temporary folder and not deeper.
        QCOMPARE(info.absolutePath(), tempPath());
        QVERIFY(info.fileName().startsWith(tempDirPrefix()));
        QCOMPARE(window->openBinPath, folder + QDir::separator() + QStringLiteral("openbin"));
        QCOMPARE(window->projectBinPath, folder + QDir::separator() + QStringLiteral("projectbin"));
        // replace() changes the string it is called on, so it works on a copy and the window's own
        // path stays intact. Paths of sibling work files can be had this way by exchanging the
        // file name: a path ending in "openbin" becomes the same path ending in "tempbin".
        QCOMPARE(QString(window->openBinPath).replace(openBinFileName(), tempBinFileName()),
                 folder + QDir::separator() + QStringLiteral("tempbin"));
        QCOMPARE(QDir::cleanPath(window->sessionDir.absolutePath()), info.absoluteFilePath());
        QCOMPARE(QDir::cleanPath(window->tempDir.absolutePath()), tempPath());
        // The catalog file layer finds the working catalog in the same folder.
        QCOMPARE(WorkFolder::path(), folder);
        // The two layers hold the path separately, so both have to be updated whenever the folder
        // changes.
        QCOMPARE(WorkFolder::openBinPath(), window->openBinPath);
    }

    // Where no work folder can be made, the work files are still named in full, in a folder
    // that does not exist: opening a catalog fails with a message that names the working
    // catalog and says why, and nothing is written anywhere else (the current directory
    // included).
    void workFolderThatCannotBeMade()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString catalog = scratch.filePath(QStringLiteral("catalog.csf"));
        QVERIFY(Fixture::writeCsf(catalog,
                                  {Fixture::record(2001, 2, 1, 12, 0, 0, 1000, 2000, 10, 300)}));
        const QString current = scratch.filePath(QStringLiteral("current"));
        // An empty folder of its own becomes the current directory during the load, so a file
        // written there by a bare name would stand out at once.
        QVERIFY(QDir().mkpath(current));
        // This folder is named but not created, and createTempDir() is expected not to create
        // missing parents, which makes it fail in a predictable way.
        const QString base = scratch.filePath(QStringLiteral("missing"));
        // The folder made by the constructor has to go before a new path is set, as the window
        // remembers only one folder and would otherwise leave the first behind.
        window->removeTempDir();
        window->createTempDir(base);

        const QString folder = QDir::fromNativeSeparators(window->sessionDirPath);
        QCOMPARE(QFileInfo(folder).absolutePath(), base);
        QVERIFY(QFileInfo(folder).fileName().startsWith(tempDirPrefix()));
        QCOMPARE(window->openBinPath,
                 window->sessionDirPath + QDir::separator() + openBinFileName());
        QCOMPARE(WorkFolder::openBinPath(), window->openBinPath);
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current));
        ScriptedPrompt prompt;
        QVERIFY(!window->loadCatalogFile(catalog));
        // The directory is restored right after the call and before its results are compared,
        // because a failed comparison would return with the whole process still in a folder that
        // is about to be deleted.
        QVERIFY(QDir::setCurrent(saved));
        // The list must hold exactly one message. It shows the path in native form as the window
        // stores it, followed by the system's reason on a second line.
        QCOMPARE(prompt.messages(), QStringList(QStringLiteral("cannot open output file ")
                                                + window->openBinPath
                                                + QStringLiteral("\nNo such file or directory")));
        // A failed load must not leave the window believing that a catalog is open.
        QVERIFY(window->curFile.isEmpty());
        QVERIFY(!QFileInfo::exists(base));
        // Hidden entries are asked for as well, since a plain listing would miss a dot file.
        QCOMPARE(QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        // Removing a folder that was never made has to be harmless, because the window does the
        // same when it ends.
        window->removeTempDir();
        QVERIFY(!QFileInfo::exists(base));
    }

    void removeTempDirRemovesTheWorkFiles()
    {
        // The folder is kept in a QDir of its own, because the window forgets the path during
        // removal and the check below still needs it.
        const QDir folder(QDir::fromNativeSeparators(window->sessionDirPath));
        const QStringList workFiles{"openbin", "tempbin", "secondbin", "tempmergebin",
                                    "projectbin"};
        for (const QString &name : workFiles) {
            QFile file(folder.filePath(name));
            // The file is closed when it goes out of scope at the end of each pass. This matters
            // on platforms that refuse to delete an open file.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        window->removeTempDir();
        // The path has to be null, not merely empty; this marks that there is no work folder any
        // more.
        QVERIFY(window->sessionDirPath.isNull());
        QVERIFY(!folder.exists());
        QVERIFY(WorkFolder::path().isEmpty());

        // A second call does nothing.
        window->removeTempDir();
        QVERIFY(window->sessionDirPath.isNull());
    }

    void removeTempDirKeepsAFolderWithOtherFiles()
    {
        const QString path = QDir::fromNativeSeparators(window->sessionDirPath);
        QFile openBin(window->openBinPath);
        QVERIFY(openBin.open(QIODevice::WriteOnly));
        openBin.close();
        QFile other(path + QStringLiteral("/other.txt"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        // Only files with known names are deleted, and the folder goes only if nothing else is
        // left in it. A foreign file therefore survives, together with the folder that holds it.
        window->removeTempDir();
        QVERIFY(!QFileInfo::exists(window->openBinPath));
        QVERIFY(QFileInfo::exists(path + QStringLiteral("/other.txt")));
        QVERIFY(QFile::remove(path + QStringLiteral("/other.txt")));
        // The test has to tidy up here, as the window no longer knows the folder. rmdir() succeeds
        // only on an empty folder, so it also shows that other.txt was the last file in it.
        QVERIFY(QDir().rmdir(path));
    }

    void eachWindowHasItsOwnFolderAndRemovesItAtTheEnd()
    {
        const QString first = window->sessionDirPath;
        auto second = std::make_unique<MainWindow>();
        QVERIFY(second->sessionDirPath != first);
        // The path is copied because the string inside the window dies with it. The folder is
        // still checked for afterwards.
        const QString secondPath = second->sessionDirPath;
        second.reset();
        QVERIFY(!QFileInfo::exists(secondPath));
        // The first window is destroyed after the second, so its folder must have survived the
        // other's clean-up until now.
        window.reset();
        QVERIFY(!QFileInfo::exists(first));
    }

    void endingDropsOnlyThisProgramsClipboard()
    {
        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(QStringLiteral("cells"));
        // Ownership can be checked only where the platform reports it; elsewhere the text set just
        // above would not count as this program's, and the expectation below would not apply.
        if (!clipboard->ownsClipboard())
            QSKIP("the platform does not tell who owns the clipboard");
        // Destroying the window has to empty a clipboard that this program filled, so that no
        // copied cells remain after the program ends.
        window.reset();
        QVERIFY(clipboard->text().isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so the generated meta-object code has to be
// included here, after the class. Without it the test slots could not be found and the program
// would not link.
TREMLIST_TEST(TestMainWindow)
#include "tst_mainwindow.moc"
