/*
 * Tests how MainWindow reads its geometry, font, splitters, dialog placements, folders and recent
 * file lists from a QSettings store, and how it writes them back. Most tests follow one path: put
 * values into the store through panelStore or through a first window, construct a MainWindow,
 * which reads them while it is being built, and compare its members with what was stored or with
 * the defaults. Where two runs of the program are imitated, the first window lives in an inner
 * scope so that it is gone before the second is built. The tables dialogRows and folderRows pair
 * store names with members of MainWindow, so one loop can cover all dialogs or all folders. A
 * FreshSettings object is created before and dropped after each test, as the tests count on
 * finding no settings left by another.
 */
#include "bottomwindow.h"
#include "comtable.h"
#include "dictionary.h"
#include "formattitles.h"
#include "cattable.h"
#include "mainwindow.h"
#include "propertyintspinvalue.h"
#include "savedgeometry.h"
#include "settingsparameters.h"
#include "freshsettings.h"
#include "scriptedprompt.h"
#include "splitterstate.h"
#include "showntitle.h"
#include "storedgeometry.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTest>

#include <climits>
#include <memory>

namespace {

// The room a window manager's decorations take around the window in the first-start cases.
const QMargins windowFrame(4, 24, 4, 4);

// Opens the store afresh on each call, so a test can write through one temporary object and read
// through another. QSettings objects on the same store within one process see each other's changes
// at once, so no sync is needed between a call here and the window that reads the value.
QSettings panelStore()
{
    // QSettings cannot be copied. Returning it by value works because the object is built directly
    // in the caller's place, so this must stay a plain construction in the return statement and
    // not become a named local.
    return QSettings(appOrganizationName(), QStringLiteral("QuakeledgerPanel"));
}

using PosMember = QPoint MainWindow::*;
using SizeMember = QSize MainWindow::*;
using FolderMember = QString MainWindow::*;

// Ties a dialog's group in the store to the two members of MainWindow that hold its position and
// size. Pointers to members are used so that the same row serves any window: window.*row.pos reads
// or sets the position in whichever window the test has at hand.
struct DialogRow {
    const char *group;
    // No default position stands beside this member, because firstRunDefaults expects the same
    // one, 100, 100, for all rows.
    PosMember pos;
    SizeMember size;
    // The size expected when the store has no entry for the dialog.
    QSize defaultSize;
};

// The group names are joined with "/geometry/pos" and "/geometry/size" to form store keys, so they
// must match the names MainWindow uses letter for letter; a changed letter makes storedKeys fail.
// A dialog added to MainWindow's stored settings needs a row here, or storedKeys finds keys it
// does not expect.
const DialogRow dialogRows[] = {
    {"DoubleIdentificationPanel", &MainWindow::doubleIdentificationPos,
     &MainWindow::doubleIdentificationSize, {400, 200}},
    {"TwoCatalogActionPanel", &MainWindow::twoCatalogActionPos, &MainWindow::twoCatalogActionSize,
     {400, 200}},
    {"TransfMagnitudePanel", &MainWindow::transfMagnitudePos, &MainWindow::transfMagnitudeSize,
     {500, 400}},
    {"SubCatalogPanel", &MainWindow::subCatalogPos, &MainWindow::subCatalogSize, {500, 400}},
    {"ProjectWizardPanel", &MainWindow::projectWizardPos, &MainWindow::projectWizardSize,
     {500, 400}},
    {"MyOpenFileDialog", &MainWindow::openFileDialogPos, &MainWindow::openFileDialogSize,
     {500, 400}},
    {"ProtocolViewPanel", &MainWindow::protocolViewPos, &MainWindow::protocolViewSize, {500, 400}},
    {"VeiwSegmentCatalog", &MainWindow::viewSegmentCatalogPos,
     &MainWindow::viewSegmentCatalogSize, {200, 300}},
    {"RepairProject", &MainWindow::repairProjectPos, &MainWindow::repairProjectSize, {300, 400}},
    {"DrawHistogram", &MainWindow::drawHistogramPos, &MainWindow::drawHistogramSize, {600, 500}},
    {"SubstituteCatalogPanel", &MainWindow::substituteCatalogPos,
     &MainWindow::substituteCatalogSize, {400, 200}},
    {"CheckRangeCatalogPanel", &MainWindow::checkRangeCatalogPos,
     &MainWindow::checkRangeCatalogSize, {400, 200}},
    {"ExportUserPanel", &MainWindow::exportUserPos, &MainWindow::exportUserSize, {400, 200}},
};

// The first part is the key inside the group MyOpenFileDialog, the second the member holding the
// folder. In writtenSettingsComeBack the key also serves to build a different path for each row,
// such as /data/importUserDirectory, so two folders that were mixed up would show.
const std::pair<const char *, FolderMember> folderRows[] = {
    {"importUserDirectory", &MainWindow::importUserDirectory},
    {"exportUserDirectory", &MainWindow::exportUserDirectory},
    {"openUserFileDirectory", &MainWindow::openUserFileDirectory},
    {"saveUserFileDirectory", &MainWindow::saveUserFileDirectory},
    {"exportUserFileDirectory", &MainWindow::exportUserFileDirectory},
    {"poligonOpenFileDirectory", &MainWindow::poligonOpenFileDirectory},
    {"openUserProjectDirectory", &MainWindow::openUserProjectDirectory},
    {"saveUserProjectDirectory", &MainWindow::saveUserProjectDirectory},
    {"saveUserProtocolDirectory", &MainWindow::saveUserProtocolDirectory},
};

// Gives each visible entry as its text, a bar and its data, for example "&2
// two.csf|/data/two.csf", so one comparison of lists checks order, mnemonic, full name and
// visibility together. The parameter is a reference to an array of exactly maxRecentFiles actions;
// an array of another length does not compile.
QStringList visibleRecentTexts(QAction *const (&actions)[MainWindow::maxRecentFiles])
{
    QStringList texts;
    for (QAction *action : actions) {
        // Hidden actions are left out altogether, so an empty result means that no entry is shown,
        // whatever texts the hidden ones may still carry.
        if (action->isVisible())
            texts << action->text() + QLatin1Char('|') + action->data().toString();
    }
    return texts;
}

} // namespace

// Qt Test finds the tests by the private slots. A slot whose name ends in _data fills the table
// for the slot of the same name without that ending, which then runs once for each row and fetches
// the columns by name; the type given to QFETCH must be the one given to addColumn.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT

    std::unique_ptr<FreshSettings> settings;

private slots:
    // Runs once before the first test, so the format titles are in place before any window is
    // built.
    void initTestCase() { setFormatTitles({QStringLiteral("dat - binary")}); }

    // Qt Test calls this before every test and, for a test with a table, before every row, so the
    // rows cannot see each other's settings either.
    void init() { settings = std::make_unique<FreshSettings>(); }

    // Runs after a failed test too. Dropping the object here, and not by the assignment in init,
    // makes sure the old one is gone before the next one is constructed.
    void cleanup() { settings.reset(); }

    // The window is never shown: the defaults must already be in place when the constructor
    // returns.
    void firstRunDefaults()
    {
        MainWindow window;
        // The test screen (800 x 600) is too small for every column of the catalog table:
        // the window shows maximized, and keeps the default geometry (800 x 800 at 200, 200)
        // for when it is not, put on the screen with the frame it will get.
        const QRect available = window.screen()->availableGeometry();
        QVERIFY2(window.windowState() & Qt::WindowMaximized,
                 qPrintable(QStringLiteral("screen %1 x %2")
                                .arg(available.width())
                                .arg(available.height())));
        // No window manager has framed the window yet, so the margins are the expected ones. As
        // pos() counts the frame and size() does not, the size is grown by the margins before the
        // two are joined into the rectangle that has to fill the available area.
        const QMargins frame = StoredGeometry::expectedFrameMargins(window);
        QCOMPARE(QRect(window.pos(), window.size().grownBy(frame)), available);
        QCOMPARE(window.font().pointSize(), 10);
        for (const DialogRow &row : dialogRows) {
            QCOMPARE(window.*row.pos, QPoint(100, 100));
            QCOMPARE(window.*row.size, row.defaultSize);
        }
        QVERIFY(window.splitterPlotState.isEmpty());
        QVERIFY(window.splitterImportFileState.isEmpty());
        for (const auto &folder : folderRows)
            QCOMPARE(window.*folder.second, QDir::toNativeSeparators(userHomePath()));
        QVERIFY(visibleRecentTexts(window.recentFileActs).isEmpty());
        QVERIFY(visibleRecentTexts(window.recentProjectFileActs).isEmpty());
        QVERIFY(!window.recentFilesSeparatorAct->isVisible());
        QVERIFY(!window.recentProjectsSeparatorAct->isVisible());
    }

    // A first start fits the window to every column of the catalog table when the screen
    // has room for that, centred and no higher than the screen; otherwise it maximizes.
    void firstStartGeometry_data()
    {
        // The geometry column holds the window without its frame, and a null rectangle stands for
        // "maximize". With windowFrame, the frame adds 4 + 4 to the width and 24 + 4 to the
        // height. On the 1920 x 1050 area a wanted 1172 x 800 becomes 1180 x 828 with its frame;
        // half of the space left is 370 and 111, and adding the left and top margins gives 374,
        // 135.
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        const QRect laptop(0, 0, 1366, 740);
        // The height is cut and the width is not: 740 less 28 for the frame leaves 712, while 1180
        // fits into 1366 with 186 to spare, so the window starts at 93 + 4 = 97.
        QTest::newRow("1366 x 768: lower than wanted, centred")
            << QSize(1172, 800) << laptop << QRect(QPoint(97, 24), QSize(1172, 712));
        QTest::newRow("1920 x 1080: as wanted, centred")
            << QSize(1172, 800) << QRect(0, 0, 1920, 1050) << QRect(374, 135, 1172, 800);
        // The same numbers as in the row before, moved by the screen's left edge: 1920 + 374 =
        // 2294. A calculation that left out the area's origin would put the window on the first
        // screen.
        QTest::newRow("a second screen to the right")
            << QSize(1172, 800) << QRect(1920, 0, 1920, 1050) << QRect(2294, 135, 1172, 800);
        // These two rows mark the limit: 1358 + 8 is exactly 1366 and fits, whereas 1359 + 8 is
        // one more than the screen has. A missing width is not cut down as a missing height is.
        QTest::newRow("just wide enough") << QSize(1358, 700) << laptop
                                          << QRect(QPoint(4, 30), QSize(1358, 700));
        QTest::newRow("one pixel too narrow: maximized") << QSize(1359, 700) << laptop << QRect();
        QTest::newRow("1024 x 768: maximized") << QSize(1172, 800) << QRect(0, 0, 1024, 740)
                                               << QRect();
    }

    void firstStartGeometry()
    {
        QFETCH(QSize, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QCOMPARE(MainWindow::firstStartGeometry(wanted, available, windowFrame), geometry);
    }

    // The size a first start asks for shows every column of the catalog table, the record
    // number column included, and fits a 1366 x 768 screen.
    void firstStartSizeShowsEveryColumn()
    {
        MainWindow window;
        const QSize wanted = window.firstStartSize();
        // Only the null rectangle means that the window would be maximized, so any other result
        // shows that the width fits. The message gives the width asked for, which depends on the
        // fonts of the machine.
        QVERIFY2(!MainWindow::firstStartGeometry(wanted, QRect(0, 0, 1366, 740), windowFrame)
                      .isNull(),
                 qPrintable(QStringLiteral("%1 wide").arg(wanted.width())));
        // On the small test screen the constructor leaves the window maximized. That state is
        // taken off first, so that the wanted size is the one the window is shown with.
        window.setWindowState(Qt::WindowNoState);
        window.resize(wanted);
        window.show();
        // The header's positions are looked at only once the window is on the screen and its
        // layout has been done.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const CatTable *table = window.viewCatalog->table;
        const QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            const int left = header->sectionViewportPosition(column);
            // A column counts as shown when both its edges lie inside the viewport. A negative
            // left edge would mean that the table is scrolled.
            QVERIFY2(left >= 0 && left + header->sectionSize(column) <= table->viewport()->width(),
                     qPrintable(QString::number(column)));
        }
        const int last = header->count() - 1;
        // The loop above would also accept a last column squeezed into whatever room was left, so
        // that one is compared with the width its heading needs.
        QVERIFY(header->sectionSize(last) >= header->sectionSizeHint(last));
    }

    // What one run writes, the next reads back: the window's geometry and font, both
    // splitters, every dialog's geometry, the dialogs' splitter states, every folder and the
    // settings parameters.
    void writtenSettingsComeBack()
    {
        // These two outlive the inner scope, because the states they hold are compared with those
        // of the second window.
        QByteArray splitterState;
        QByteArray splitterVertState;
        {
            MainWindow window;
            window.resize(640, 480);
            window.move(30, 40);
            QFont font = window.font();
            font.setPointSize(14);
            window.setFont(font);
            window.splitter->setSizes({120, 500});
            window.splitterVert->setSizes({300, 100});
            // The state is taken from the splitter after setSizes and not worked out from the
            // numbers passed, since a splitter fits the sizes it is given to the room and the
            // minimum sizes of its panes.
            splitterState = window.splitter->saveState();
            splitterVertState = window.splitterVert->saveState();
            int n = 0;
            for (const DialogRow &row : dialogRows) {
                // Each row gets numbers of its own, so a value read into the wrong member is
                // noticed: the first dialog gets 1, 2 and 101 x 201, the second 2, 4 and 102 x
                // 202. The check further down counts through the same table in the same order to
                // arrive at the same numbers.
                ++n;
                window.*row.pos = QPoint(n, 2 * n);
                window.*row.size = QSize(100 + n, 200 + n);
            }
            window.splitterPlotState = "plot";
            window.splitterImportFileState = "import";
            for (const auto &folder : folderRows)
                window.*folder.second = QStringLiteral("/data/") + QLatin1String(folder.first);
            window.appSettings->segmentSize->setValue(QStringLiteral("75"));
            window.writeSettings();
        }
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(640, 480));
        // move() places the frame, not the contents, so the stored 30, 40 is compared with the
        // corner of the frame, while the size is compared without it.
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(30, 40));
        QCOMPARE(window.font().pointSize(), 14);
        QCOMPARE(window.splitter->saveState(), splitterState);
        QCOMPARE(window.splitterVert->saveState(), splitterVertState);
        int n = 0;
        for (const DialogRow &row : dialogRows) {
            ++n;
            QCOMPARE(window.*row.pos, QPoint(n, 2 * n));
            QCOMPARE(window.*row.size, QSize(100 + n, 200 + n));
        }
        QCOMPARE(window.splitterPlotState, QByteArray("plot"));
        QCOMPARE(window.splitterImportFileState, QByteArray("import"));
        for (const auto &folder : folderRows)
            QCOMPARE(window.*folder.second, QStringLiteral("/data/") + QLatin1String(folder.first));
        QCOMPARE(window.appSettings->segmentSize->value, QStringLiteral("75"));
    }

    // Closed and started again ten times, the window comes back where and as large as it
    // was; a maximized one comes back maximized, and keeps the place it had before.
    void restartsKeepTheGeometry_data()
    {
        QTest::addColumn<bool>("maximize");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }

    void restartsKeepTheGeometry()
    {
        QFETCH(bool, maximize);
        // One entry for each start. Comparing all of them with the first also catches a slow
        // drift, such as a window that moves by the height of its title bar at each restart.
        QList<QRect> frames;
        QList<QRect> normals;
        for (int start = 0; start < 10; ++start) {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Only the first start places the window; the other nine have nothing but what the run
            // before them wrote.
            if (start == 0) {
                window.setWindowState(Qt::WindowNoState);
                window.move(30, 20);
                window.resize(700, 500);
                // Lets the move and the resize take effect before the window is maximized, so that
                // they become the normal geometry it keeps meanwhile.
                QCoreApplication::processEvents();
                if (maximize) {
                    window.setWindowState(Qt::WindowMaximized);
                    // Maximizing may take effect only after some events, so the comparison is
                    // repeated until it holds or times out.
                    QTRY_COMPARE(window.frameGeometry(), window.screen()->availableGeometry());
                }
            }
            QCOMPARE(bool(window.windowState() & Qt::WindowMaximized), maximize);
            frames << window.frameGeometry();
            normals << window.normalGeometry();
            window.writeSettings();
        }
        for (int start = 1; start < 10; ++start) {
            QCOMPARE(frames.at(start), frames.first());
            QCOMPARE(normals.at(start), normals.first());
        }
    }

    // A store that an earlier version of the program wrote holds the frame's position and
    // the window's size alone: the window opens there, and keeps its saved geometry beside
    // them from then on; the position and size are still written for earlier versions.
    void earlierStoreCounts()
    {
        // The store has no "window" entry at this point, which is what makes the window fall back
        // on the position and size.
        panelStore().setValue(QStringLiteral("Quakeledger/geometry/pos"), QPoint(30, 20));
        panelStore().setValue(QStringLiteral("Quakeledger/geometry/size"), QSize(700, 500));
        QRect first;
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QCOMPARE(window.frameGeometry().topLeft(), QPoint(30, 20));
            QCOMPARE(window.size(), QSize(700, 500));
            first = window.frameGeometry();
            window.writeSettings();
        }
        QVERIFY(StoredGeometry::isSavedGeometry(
            panelStore().value(QStringLiteral("Quakeledger/geometry/window")).toByteArray()));
        QCOMPARE(panelStore().value(QStringLiteral("Quakeledger/geometry/pos")).toPoint(),
                 QPoint(30, 20));
        QCOMPARE(panelStore().value(QStringLiteral("Quakeledger/geometry/size")).toSize(),
                 QSize(700, 500));
        // The store now holds both forms. The frame must be the same as before, so reading the
        // saved geometry must not differ from reading the position and size.
        MainWindow again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(again.frameGeometry(), first);
    }

    // The groups and keys stand in the store as earlier versions of the program named
    // them, so their settings carry over.
    void storedKeys()
    {
        {
            MainWindow window;
            window.writeSettings();
        }
        QSettings store = panelStore();
        // The comparison is with all keys in the store, so a key too many fails as well as a
        // missing one. The recent lists are not here because no file was opened, and the settings
        // parameters are not because they are kept in a store of their own.
        QStringList expected{"Quakeledger/font/PointSize", "Quakeledger/geometry/pos",
                             "Quakeledger/geometry/size", "Quakeledger/geometry/window",
                             "Quakeledger/geometry/splitter",
                             "Quakeledger/geometry/splitterVert",
                             "DrawHistogram/geometry/splitterPlot",
                             "MyOpenFileDialog/geometry/splitterImportFile"};
        for (const DialogRow &row : dialogRows) {
            expected << QLatin1String(row.group) + QStringLiteral("/geometry/pos")
                     << QLatin1String(row.group) + QStringLiteral("/geometry/size");
        }
        for (const auto &folder : folderRows)
            expected << QStringLiteral("MyOpenFileDialog/") + QLatin1String(folder.first);
        QStringList keys = store.allKeys();
        // Both lists are sorted because the expected one is put together by table and not in the
        // order of the store.
        keys.sort();
        expected.sort();
        QCOMPARE(keys, expected);
        QCOMPARE(store.value(QStringLiteral("VeiwSegmentCatalog/geometry/size")).toSize(),
                 QSize(200, 300));
    }

    void damagedStoredValues_data()
    {
        // A QVariant column lets a row store a text where a number belongs. 10 is the default
        // size, so each row that expects it shows a stored value being refused, not brought to the
        // nearest usable one.
        QTest::addColumn<QVariant>("pointSize");
        QTest::addColumn<int>("expected");
        QTest::newRow("stored size") << QVariant(12) << 12;
        QTest::newRow("zero") << QVariant(0) << 10;
        QTest::newRow("negative") << QVariant(-4) << 10;
        QTest::newRow("huge") << QVariant(100000) << 10;
        QTest::newRow("no number") << QVariant(QStringLiteral("large")) << 10;
    }

    void damagedStoredValues()
    {
        QFETCH(QVariant, pointSize);
        QFETCH(int, expected);
        panelStore().setValue(QStringLiteral("Quakeledger/font/PointSize"), pointSize);
        // The state is damaged in every row, including the one with a usable font size, so one bad
        // value must not keep the other from being read.
        panelStore().setValue(QStringLiteral("Quakeledger/geometry/splitter"),
                              QByteArray("no splitter state"));
        MainWindow window;
        QCOMPARE(window.font().pointSize(), expected);
        QCOMPARE(window.splitter->count(), 2);
    }

    // A damaged layout in the store never keeps the program from starting: a splitter
    // state that is not one of the splitter's leaves the splitter as built (bytes that claim
    // an enormous number of panes ended every start), and a position or size that cannot
    // be used gives the defaults. On the test screen (800 x 600) the defaults, a position
    // off it and a size larger than it all come to the screen's area less the frame.
    void damagedStoredLayout_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        using Fixture::SplitterState;
        // The states are made for the direction of the splitter they are stored for: splitter lies
        // horizontally and splitterVert vertically.
        QTest::newRow("splitter: enormous pane count")
            << "Quakeledger/geometry/splitter"
            << QVariant(SplitterState::enormousPaneCount(Qt::Horizontal).bytes());
        QTest::newRow("splitter: crosswise")
            << "Quakeledger/geometry/splitter"
            << QVariant(SplitterState::crosswise(Qt::Horizontal).bytes());
        QTest::newRow("splitter: no state")
            << "Quakeledger/geometry/splitter" << QVariant(QByteArray("no splitter state"));
        QTest::newRow("bottom splitter: enormous pane count")
            << "Quakeledger/geometry/splitterVert"
            << QVariant(SplitterState::enormousPaneCount(Qt::Vertical).bytes());
        QTest::newRow("bottom splitter: a number")
            << "Quakeledger/geometry/splitterVert" << QVariant(17);
        QTest::newRow("position off the desktop")
            << "Quakeledger/geometry/pos" << QVariant(QPoint(INT_MIN, INT_MAX));
        // A position is expected and a string is stored. QSettings keeps strings that begin with @
        // apart from its own notation for values, so this comes back as text and not as the point
        // 1, 2.
        QTest::newRow("position as text")
            << "Quakeledger/geometry/pos" << QVariant(QStringLiteral("@Point(1 2)"));
        QTest::newRow("enormous size")
            << "Quakeledger/geometry/size" << QVariant(QSize(INT_MAX, INT_MAX));
        // One side of zero is enough to make a QSize empty, even though the height of 600 could be
        // used by itself.
        QTest::newRow("empty size") << "Quakeledger/geometry/size" << QVariant(QSize(0, 600));
        // Four bytes are too short for a saved geometry, whereas the next row holds a complete one
        // whose position lies far outside any screen.
        QTest::newRow("saved geometry damaged")
            << "Quakeledger/geometry/window" << QVariant(QByteArray("\x01\xd9\xd0\xcb"));
        QTest::newRow("saved geometry far off")
            << "Quakeledger/geometry/window"
            << QVariant(Fixture::SavedGeometry::framed(QPoint(-90000, 90000), QSize(640, 480),
                                                       QMargins(1, 20, 1, 5))
                            .bytes());
    }

    void damagedStoredLayout()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QByteArray builtSplitter, builtSplitterVert;
        QRect builtGeometry;
        {
            // Built while the store is still empty, this window supplies the expected values, so
            // the test needs no fixed numbers for the screen or the splitters. It has to be read
            // before the damaged value is stored.
            MainWindow built;
            builtSplitter = built.splitter->saveState();
            builtSplitterVert = built.splitterVert->saveState();
            builtGeometry = QRect(built.pos(), built.size());
        }
        panelStore().setValue(key, value);
        MainWindow window;
        QCOMPARE(QRect(window.pos(), window.size()), builtGeometry);
        // QSplitter's saved state carries the direction as well, so taking over the crosswise
        // state would turn the splitter.
        QCOMPARE(window.splitter->orientation(), Qt::Horizontal);
        QCOMPARE(window.splitter->saveState(), builtSplitter);
        QCOMPARE(window.splitterVert->saveState(), builtSplitterVert);
    }

    // A store file that QSettings cannot parse (here a list that claims 2^31 entries) threw
    // std::bad_alloc on every read, so the program could not start. The file is set aside
    // under ".damaged", the user is told once, the window takes the defaults, and the
    // settings it writes are read again at the next start.
    void unreadableStoreIsSetAside_data()
    {
        // The same damage is done to each of the two stores in turn; the other one stays in order.
        QTest::addColumn<QString>("application");
        QTest::newRow("main window") << QStringLiteral("QuakeledgerPanel");
        QTest::newRow("settings parameters") << QStringLiteral("QuakeledgerSettings");
    }

    void unreadableStoreIsSetAside()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer ends the process at the enormous allocation instead of failing it");
#endif
        QFETCH(QString, application);
        QString fileName;
        {
            QSettings store(appOrganizationName(), application);
            // Writing a value and syncing makes QSettings create the file and its folder, so that
            // the damaged contents can then be written to the very place the window reads from.
            store.setValue(QStringLiteral("placeholder"), 1);
            store.sync();
            fileName = store.fileName();
        }
        const QByteArray damaged("[General]\nrecentFileList=\"@Variant(\\0\\0\\0\\v"
                                 "\\x7f\\xff\\xff\\xf0)\"\n");
        {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(damaged), qint64(damaged.size()));
        }
        const QString kept = fileName + QStringLiteral(".damaged");
        {
            // Declared ahead of the window because the message appears while the window is being
            // constructed.
            ScriptedPrompt prompt;
            MainWindow window;
            QCOMPARE(prompt.messages(),
                     QStringList(QStringLiteral("The settings in %1 could not be read. They were "
                                                "set aside as %2, and the defaults are used.")
                                     .arg(fileName, kept)));
            // The defaults: too small a screen for the table's columns.
            QVERIFY(window.windowState() & Qt::WindowMaximized);
            QCOMPARE(window.appSettings->segmentSize->value,
                     window.appSettings->segmentSize->defaultValue);
            // Differs from the defaults, so the second start can reach this size only by reading
            // the store written here.
            window.resize(640, 480);
            window.writeSettings();
        }
        QFile keptFile(kept);
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), damaged);
        // The copy is removed so that the second start begins without one; an empty list of
        // messages then shows that the new store could be read.
        QVERIFY(QFile::remove(kept));
        ScriptedPrompt prompt;
        MainWindow again;
        QCOMPARE(prompt.messages(), QStringList());
        QCOMPARE(again.size(), QSize(640, 480));
    }

    // The dialogs' positions and sizes are checked as they are read, before any dialog
    // takes them: values beyond the limit are brought back to it. Whether a dialog fits on
    // the screen is settled where it opens.
    void damagedDialogGeometries()
    {
        for (const DialogRow &row : dialogRows) {
            const QString group = QLatin1String(row.group);
            panelStore().setValue(group + QStringLiteral("/geometry/pos"),
                                  QPoint(INT_MIN, INT_MAX));
            // The height is far below INT_MAX but still beyond the limit, so both sides are
            // brought back.
            panelStore().setValue(group + QStringLiteral("/geometry/size"),
                                  QSize(INT_MAX, 1000000));
        }
        MainWindow window;
        const int limit = storedExtentLimit();
        for (const DialogRow &row : dialogRows) {
            QCOMPARE(window.*row.pos, QPoint(-limit, limit));
            // 2 * limit + 1 is the number of positions from -limit to limit with both ends
            // counted: a limit of 10 would give 21.
            QCOMPARE(window.*row.size, QSize(2 * limit + 1, 2 * limit + 1));
        }
    }

    // The error table measures its Record and "#" columns in the font the window reads from
    // the store, and again whenever the window's font changes afterwards.
    void errorTableColumnsFollowTheFont()
    {
        panelStore().setValue(QStringLiteral("Quakeledger/font/PointSize"), 24);
        MainWindow window;
        const ComTable *table = window.bottomWindow->comTable;
        // Works out the expected widths from sample texts in the given font, with no fixed pixel
        // numbers, so the test holds for whatever font the machine has. The pair is in the order
        // of shownWidths: column 0, then column 3.
        const auto widthsIn = [](const QFont &font) {
            const QFontMetrics metrics(font);
            return QPair<int, int>(metrics.horizontalAdvance(QStringLiteral("1Record1")),
                                   metrics.horizontalAdvance(QStringLiteral("19999999")));
        };
        const auto shownWidths = [table] {
            return QPair<int, int>(table->columnWidth(0), table->columnWidth(3));
        };
        QCOMPARE(table->font().pointSize(), 24);
        QCOMPARE(shownWidths(), widthsIn(table->font()));

        // Going from 24 to 8 points makes the needed widths clearly smaller. Columns measured only
        // once, or only ever widened, would fail the second comparison.
        QFont smaller = window.font();
        smaller.setPointSize(8);
        window.setFont(smaller);
        QCOMPARE(table->font().pointSize(), 8);
        QCOMPARE(shownWidths(), widthsIn(table->font()));
    }

    // Each name goes to the top of its list at once, without an earlier equal entry; the
    // list keeps five names.
    void recentList_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one") << QStringList{"/c/a.csf"} << QStringList{"/c/a.csf"};
        QTest::newRow("newest first")
            << QStringList{"/c/a.csf", "/c/b.csf"} << QStringList{"/c/b.csf", "/c/a.csf"};
        // After a, b and c the list is c, b, a; using a again takes out its old entry and puts it
        // in front, giving a, c, b.
        QTest::newRow("a name used again moves to the top")
            << QStringList{"/c/a.csf", "/c/b.csf", "/c/c.csf", "/c/a.csf"}
            << QStringList{"/c/a.csf", "/c/c.csf", "/c/b.csf"};
        QTest::newRow("a sixth name drops the oldest")
            << QStringList{"/1.csf", "/2.csf", "/3.csf", "/4.csf", "/5.csf", "/6.csf"}
            << QStringList{"/6.csf", "/5.csf", "/4.csf", "/3.csf", "/2.csf"};
        // Entries are compared as plain text: upper and lower case differ, and a doubled slash is
        // not cleaned away.
        QTest::newRow("other writings of a name are other entries")
            << QStringList{"/c/a.csf", "/c/A.csf", "/c//a.csf"}
            << QStringList{"/c//a.csf", "/c/A.csf", "/c/a.csf"};
    }

    void recentList()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        {
            MainWindow window;
            for (const QString &name : names) {
                window.setCurrentFile(name);
                // The project list gets the same names with another ending, so one table of
                // expected names serves for both lists, and a name written to the wrong list would
                // show by its ending.
                window.setCurrentProjectFile(QString(name).replace(".csf", ".pro"));
            }
        }
        // Written at once: no close of the window was needed.
        QCOMPARE(panelStore().value(QStringLiteral("recentFileList")).toStringList(), expected);
        QCOMPARE(panelStore().value(QStringLiteral("recentProjectFileList")).toStringList(),
                 QStringList(expected).replaceInStrings(".csf", ".pro"));
        // A new window has to fill its menu from the store. No row expects an empty list, so
        // looking at the first entry is in order.
        MainWindow window;
        QCOMPARE(visibleRecentTexts(window.recentFileActs).size(), expected.size());
        QCOMPARE(window.recentFileActs[0]->data().toString(), expected[0]);
    }

    void unnamedCatalogLeavesTheListAlone()
    {
        MainWindow window;
        window.setCurrentFile(QStringLiteral("/c/a.csf"));
        // An empty name changes the title but neither adds an entry nor removes the one that is
        // there.
        window.setCurrentFile(QString());
        QCOMPARE(shownTitle(&window), QStringLiteral("unnamed  - Zemlar Panel"));
        window.setCurrentProjectFile(QString());
        QCOMPARE(panelStore().value(QStringLiteral("recentFileList")).toStringList(),
                 QStringList{"/c/a.csf"});
        // Checks for the key itself, since a stored empty list would read the same as no list.
        QVERIFY(!panelStore().contains(QStringLiteral("recentProjectFileList")));
        window.setCurrentFile(QStringLiteral("/c/b.csf"));
        QCOMPARE(shownTitle(&window), QStringLiteral("b.csf - Zemlar Panel"));
    }

    // The entries carry the mnemonics 1 to 5 and the full name as data; unused entries and,
    // with none, the separator are hidden. Every main window follows the list.
    void recentActions()
    {
        MainWindow window;
        // Never told of a file itself, so what it shows must have reached it through the calls
        // made on the first window.
        MainWindow other;
        window.setCurrentFile(QStringLiteral("/data/one.csf"));
        window.setCurrentFile(QStringLiteral("/data/two.csf"));
        window.setCurrentFile(QStringLiteral("/data/sub/three.csf"));
        const QStringList expected{"&1 three.csf|/data/sub/three.csf", "&2 two.csf|/data/two.csf",
                                   "&3 one.csf|/data/one.csf"};
        for (MainWindow *shown : {&window, &other}) {
            QCOMPARE(visibleRecentTexts(shown->recentFileActs), expected);
            QVERIFY(shown->recentFilesSeparatorAct->isVisible());
            // The two lists have separate separators: file names leave the one for projects hidden
            // until a project is named below.
            QVERIFY(!shown->recentProjectsSeparatorAct->isVisible());
        }
        window.setCurrentProjectFile(QStringLiteral("/data/p.pro"));
        QCOMPARE(visibleRecentTexts(other.recentProjectFileActs),
                 QStringList{"&1 p.pro|/data/p.pro"});
        QVERIFY(other.recentProjectsSeparatorAct->isVisible());
    }

    void fileNameParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        // The folder comes back absolute and cleaned, the name as the part after the last slash.
        // In /data/./x/../cat/a.csf the dot drops out and x is cancelled by the two dots, which
        // leaves /data/cat. A bare name belongs to the current folder, a closing slash gives an
        // empty name, and an empty path stays empty and does not become the current folder.
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("absolute") << "/data/cat/a.csf" << "/data/cat" << "a.csf";
        QTest::newRow("not cleaned") << "/data/./x/../cat/a.csf" << "/data/cat" << "a.csf";
        QTest::newRow("no folder") << "a.csf" << QDir::currentPath() << "a.csf";
        QTest::newRow("a folder's name") << "/data/cat/" << "/data/cat" << "";
    }

    void fileNameParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, directory);
        QFETCH(QString, name);
        MainWindow window;
        QCOMPARE(window.directoryOf(path), directory);
        QCOMPARE(window.strippedName(path), name);
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc file has
// to be included here, after the class.
TREMLIST_TEST(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
