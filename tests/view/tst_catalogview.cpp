/*
 * Checks how the main window and the catalog view work together: the place of the view in the
 * splitter, the Escape key, attaching a catalog, the Info text, and undo and redo. The tests write
 * a catalog to the window's own working path and call resetCatalogView, then look at the table,
 * the actions and the correction tab. Undo and redo are brought up to date by the window's timer,
 * which the tests set off by hand.
 */
#include "bottomwindow.h"
#include "cattable.h"
#include "correctiontab.h"
#include "csffixture.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "settingsparameters.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTimerEvent>

#include <memory>

namespace {

// The records lie one minute apart from 01:00, so 120 of them run to 02:59 and are in time order.
// The hour is 1 + i / 60, which reaches 24 at i = 1380; larger counts would need the date to
// advance as well.
QVector<CatalogRecord> catalogOf(int count)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i)
        records.append(Fixture::record(2004, 12, 26, 1 + i / 60, i % 60, 5300, 3316, 95854, 300, 910));
    return records;
}

// Delivers the window's timer event at once, without waiting or running the event loop. It carries
// the window's own timer id, by which a handler can tell its timer from others.
void tick(MainWindow &window)
{
    QTimerEvent event(window.timerId);
    QApplication::sendEvent(&window, &event);
}

} // namespace

// The catalog view in its place in the main window.
class TestCatalogView : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. The resources must be registered by then,
    // since the windows are built inside the tests.
    void initTestCase() { initTremlistResources(); }

    void theViewSitsBesideTheProjectPanel()
    {
        MainWindow window;
        QVERIFY(window.viewCatalog);
        QCOMPARE(window.viewCatalog->parentWidget(), window.splitter);
        // Index 1 is the second place in the splitter, to the right of or below the project panel.
        QCOMPARE(window.splitter->indexOf(window.viewCatalog), 1);
        QVERIFY(!window.viewCatalog->catalogOpen);
        QCOMPARE(CatTable::current, window.viewCatalog->table);
        QCOMPARE(window.viewCatalog->table->model->rowCount(),
                 window.appSettings->segmentSize->value.toInt());
    }

    // Escape goes to the view's own action (it cancels an open cell editor); the panel, a
    // dialog embedded in the window, must not take it as a reason to close.
    void escapeKeepsThePanel()
    {
        MainWindow window;
        QVERIFY(Fixture::writeCsf(window.openBinPath, catalogOf(10)));
        window.resetCatalogView(1);
        window.show();
        // Shortcuts are delivered in the active window, so the key must not be sent before the
        // window has become active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        CatTable *table = window.viewCatalog->table;
        table->setFocus();
        QSignalSpy escapes(window.viewCatalog->escapeAction, &QAction::triggered);
        QTest::keyClick(table, Qt::Key_Escape);
        QCOMPARE(escapes.count(), 1);
        QVERIFY(window.viewCatalog->isVisible());
    }

    void aCatalogAttachedThroughTheMainWindow()
    {
        ScriptedPrompt prompt;
        MainWindow window;
        // The settings store is shared with other tests; the segment size is this test's own.
        window.appSettings->segmentSize->value = QStringLiteral("50");
        QVERIFY(Fixture::writeCsf(window.openBinPath, catalogOf(120)));
        // Old text is put in and the actions are switched off first, so that the empty tab and the
        // enabled Save below are the work of the attach and not the initial state.
        window.bottomWindow->correctionTab->setPlainText(QStringLiteral("old corrections"));
        window.setCatalogActionsEnabled(false);
        window.resetCatalogView(1);

        CatTable *table = window.viewCatalog->table;
        QVERIFY(window.viewCatalog->catalogOpen);
        QCOMPARE(table->recordCount, 120);
        QCOMPARE(table->settings, window.appSettings);
        QCOMPARE(table->project, window.projectParameters);
        QVERIFY(window.bottomWindow->correctionTab->toPlainText().isEmpty());
        QVERIFY(window.saveAct->isEnabled());
        QCOMPARE(window.catalogInfoAct->text(), table->catalogInfo());

        window.viewinfo();
        QCOMPARE(prompt.messages(), QStringList{table->catalogInfo()});
        QCOMPARE(prompt.titles(), QStringList{appTitle()});
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Information);

        // The Info text follows the segment shown.
        table->ButtonEnd();
        // With 120 records and segments of 50, the last segment starts at index 70, and its first
        // row carries number 71.
        QVERIFY(window.catalogInfoAct->text().contains(QStringLiteral("number: 71\n")));
        QCOMPARE(window.catalogInfoAct->text(), table->catalogInfo());
    }

    // Two cases must stay silent: no catalog at all, and an open catalog with no records, which
    // has no first or last record to describe.
    void infoNeedsAnOpenCatalogWithRows()
    {
        ScriptedPrompt prompt;
        MainWindow window;
        window.viewinfo();
        QVERIFY(Fixture::writeCsf(window.openBinPath, {}));
        window.resetCatalogView(1);
        window.viewinfo();
        QVERIFY(prompt.shown.isEmpty());
    }

    // The position is the index of the last command applied, with -1 for none. Undo needs a
    // position of 0 or more; redo needs a command after it. With 3 commands, position 2 leaves
    // nothing to redo and position 0 allows both.
    void undoAndRedoFollowTheEditHistory_data()
    {
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<bool>("redo");
        QTest::newRow("empty history") << 0 << -1 << false << false;
        QTest::newRow("all applied") << 3 << 2 << true << false;
        QTest::newRow("all undone") << 3 << -1 << false << true;
        QTest::newRow("in between") << 3 << 0 << true << true;
    }

    void undoAndRedoFollowTheEditHistory()
    {
        QFETCH(int, commands);
        QFETCH(int, position);
        QFETCH(bool, undo);
        QFETCH(bool, redo);
        MainWindow window;
        CatTable *table = window.viewCatalog->table;
        // The commands carry empty block lists, which is enough here: nothing is undone, and just
        // the length of the history and the position count.
        for (int i = 0; i < commands; ++i)
            table->editHistory.append(new EditCommand(new EditBlockList, EditKind::Delete));
        table->historyPosition = position;
        // The history was changed behind the window's back, so the actions catch up on the next
        // tick. The reload below has to switch them off without one.
        tick(window);
        QCOMPARE(window.undoAct->isEnabled(), undo);
        QCOMPARE(window.redoAct->isEnabled(), redo);
        // Loading a segment empties the history and disables both at once.
        if (commands > 0) {
            QVERIFY(Fixture::writeCsf(window.openBinPath, catalogOf(3)));
            window.resetCatalogView(1);
            QVERIFY(table->editHistory.isEmpty());
            QCOMPARE(table->historyPosition, -1);
            QVERIFY(!window.undoAct->isEnabled());
            QVERIFY(!window.redoAct->isEnabled());
        }
    }
};

TREMLIST_TEST(TestCatalogView)
#include "tst_catalogview.moc"
