/*
 * Runs edit commands on an edit window and compares what is shown, recorded and reported. A
 * scenario row gives its steps as one string, split at semicolons, with the expected cells,
 * messages and history; scenarios() plays them, then walks the history back to its start and
 * forward to its end, with snapshots as the measure. The later tests call the table and window
 * directly to look at block layout, overlapping ranges and empty selections. Rows count from 0,
 * while the headers show record numbers from 1.
 */
#include "catalogrecord.h"
#include "catalogviewmessages.h"
#include "editwindow.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

namespace {

// The values tell the row they came from: row 12 has latitude 10.12 and row 11 longitude 100.011,
// so a misplaced row or paste shows in the cell text.
QVector<CatalogRecord> records(int count)
{
    return EditWindow::distinctRecords(count);
}

const QString message1 = CatalogViewMessage::pasteShapeDiffers();
const QString message2 = CatalogViewMessage::pasteBeyondSegment();
const QString message3 = CatalogViewMessage::insertNeedsOneRow();

} // namespace

// The edit commands as scenarios: each runs its steps on a segment of 50 rows, checks the
// cells, the messages, the history and the modified flag, then undoes every command (which
// must give back the segment as it was loaded) and redoes them all.
class TestEditHistory : public QObject
{
    Q_OBJECT

    // A check: "r,c=shown" with the snapshot's form of one cell, or "#r=header".
    static void check(const EditWindow &view, const QString &expected)
    {
        // The split is at the first '=', and the value may be empty: "#7=" expects a row without a
        // number in its header.
        const int equals = expected.indexOf(QLatin1Char('='));
        const QString place = expected.left(equals);
        const QString value = expected.mid(equals + 1);
        if (place.startsWith(QLatin1Char('#'))) {
            QCOMPARE(view.header(place.mid(1).toInt()), value);
            return;
        }
        const int row = place.section(QLatin1Char(','), 0, 0).toInt();
        const int column = place.section(QLatin1Char(','), 1, 1).toInt();
        // A snapshot line starts with the header and then has one field per column, split at
        // spaces, hence column + 1 below. A field has the shown text, a '*' if the cell is marked
        // as edited, and a second text after '|': 10.05*|10.2 is a cell loaded as 10.2 and pasted
        // over.
        const QString rowShown = view.snapshot().split(QLatin1Char('\n')).value(row);
        QCOMPARE(rowShown.split(QLatin1Char(' ')).value(column + 1), value);
    }

private slots:
    void scenarios_data()
    {
        QTest::addColumn<int>("count");        // records in the catalog
        QTest::addColumn<int>("headerCount");  // -1: the true count
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("checks");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("commands");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("redoRestores");

        // The block covers rows 2 to 4 and columns 3 to 5. The cell edited first keeps its '*'
        // when emptied, the others get none, and the cells 2,2 and 5,3 just outside stay as they
        // were.
        QTest::newRow("partial delete keeps the flags")
            << 100 << -1 << "edit 3 4 31; select 2 3 4 5; delete" << 50
            << QStringList{"2,3=|2", "4,5=|5", "3,4=*|3", "2,2=3|3", "5,3=5|5"} << QStringList()
            << 2 << 1 << true << true;
        QTest::newRow("whole rows 10 and 11")
            << 100 << -1 << "selectrows 10 11; delete" << 48
            << QStringList{"#9=10", "#10=13", "10,6=10.12|10.12"} << QStringList() << 1 << 0
            << true << true;
        // The rows between and after the ranges move up by different amounts: row 7 becomes row 5
        // with header 8, and row 10 becomes row 6 with header 11.
        QTest::newRow("two ranges with Ctrl")
            << 100 << -1 << "selectrows 3 4; addrows 8 9; delete" << 46
            << QStringList{"#2=3", "#3=6", "#5=8", "#6=11"} << QStringList() << 1 << 0 << true
            << true;
        // The selection keeps its ranges apart: a cell added to selected rows splits the
        // row it lies in into cells, and overlapping rows join the rows before them.
        QTest::newRow("a cell added to selected rows")
            << 100 << -1 << "selectrows 3 4; add 4 2 4 2; delete" << 49
            << QStringList{"#3=5", "3,2=|5", "3,6=|10.04"} << QStringList() << 1 << 0 << true
            << true;
        // Rows 3 to 7 go once each, though row 5 is in both ranges: 50 - 5 leaves 45, and row 3
        // then shows record 9.
        QTest::newRow("overlapping whole rows")
            << 100 << -1 << "selectrows 3 5; addrows 5 7; delete" << 45
            << QStringList{"#3=9"} << QStringList() << 1 << 0 << true << true;
        QTest::newRow("a cell cleared, then its row removed")
            << 100 << -1 << "select 4 2 4 2; addrows 3 4; delete" << 48
            << QStringList{"#3=6"} << QStringList() << 1 << 0 << true << true;
        QTest::newRow("copy and paste latitude and longitude")
            << 100 << -1 << "select 5 6 5 7; copy; select 20 6 20 7; paste" << 50
            << QStringList{"20,6=10.05*|10.2", "20,7=100.005*|100.02", "5,6=10.05|10.05"}
            << QStringList() << 1 << 0 << true << true;
        // The shape matches but the columns do not. A refused paste changes no cell and adds no
        // command.
        QTest::newRow("paste onto other columns")
            << 100 << -1 << "select 5 6 5 7; copy; select 20 7 20 8; paste" << 50
            << QStringList{"20,7=100.02|100.02"} << QStringList{message1} << 0 << -1 << false
            << true;
        QTest::newRow("two ranges against one block")
            << 100 << -1 << "select 5 6 5 7; copy; select 20 6 20 7; add 22 6 22 7; paste" << 50
            << QStringList{"20,6=10.2|10.2"} << QStringList{message1} << 0 << -1 << false << true;
        QTest::newRow("paste without a clipboard")
            << 100 << -1 << "select 5 6 5 7; paste" << 50 << QStringList() << QStringList() << 0
            << -1 << false << true;
        // The insert makes 51 rows, so row 50 can be selected, but a paste may not reach it. The
        // history keeps the insert alone, and row 48 still has the latitude of the former row 47.
        QTest::newRow("51 rows: pasting past the segment")
            << 100 << -1 << "selectrows 10 10; insert; selectrows 1 3; copy; selectrows 48 50; paste"
            << 51 << QStringList{"48,6=10.47|10.47"} << QStringList{message2} << 1 << 0 << true
            << true;
        // Row 49 is the last one that a paste may fill. Row 47 keeps its header, as a paste
        // replaces the cells but not the record number.
        QTest::newRow("51 rows: pasting at the segment's end")
            << 100 << -1 << "selectrows 10 10; insert; selectrows 1 3; copy; selectrows 47 49; paste"
            << 51 << QStringList{"47,6=10.01*|10.46", "49,6=10.03*|10.48", "#47=47"}
            << QStringList() << 2 << 1 << true << true;
        QTest::newRow("cut and paste")
            << 100 << -1 << "select 2 6 3 7; cut; select 10 6 11 7; paste" << 50
            << QStringList{"2,6=|10.02", "11,7=100.003*|100.011"} << QStringList() << 2 << 1
            << true << true;
        // Insert needs exactly one whole row: a single cell, two rows or no selection gives
        // message3 and adds no command.
        QTest::newRow("insert with one cell selected")
            << 100 << -1 << "select 3 3 3 3; insert" << 50 << QStringList() << QStringList{message3}
            << 0 << -1 << false << true;
        QTest::newRow("insert with two rows selected")
            << 100 << -1 << "selectrows 3 4; insert" << 50 << QStringList() << QStringList{message3}
            << 0 << -1 << false << true;
        QTest::newRow("insert with nothing selected")
            << 100 << -1 << "clear; insert" << 50 << QStringList() << QStringList{message3} << 0
            << -1 << false << true;
        // The new row takes the place of the selected one with a copy of its values, marked as
        // edited, and an empty header. The old row 7 moves to row 8 and keeps its header 8.
        QTest::newRow("insert row 7")
            << 100 << -1 << "selectrows 7 7; insert" << 51
            << QStringList{"#7=", "#8=8", "7,6=10.07*|100", "7,7=100.007*|190", "7,0=2001*|-1",
                           "7,14=|", "8,6=10.07|10.07"}
            << QStringList() << 1 << 0 << true << true;
        QTest::newRow("a new edit after two undos")
            << 100 << -1 << "edit 1 8 11; edit 2 8 12; edit 3 8 13; undo; undo; edit 4 8 14" << 50
            << QStringList{"1,8=11*|10", "2,8=10|10", "3,8=10|10", "4,8=14*|10"} << QStringList()
            << 2 << 1 << true << true;
        QTest::newRow("undo takes the newest edit first")
            << 100 << -1 << "edit 1 8 11; edit 2 8 12; undo; edit 4 8 14; undo" << 50
            << QStringList{"1,8=11*|10", "4,8=10|10"} << QStringList() << 2 << 0 << true << true;
        QTest::newRow("an edit undone and redone")
            << 100 << -1 << "edit 2 8 12.5; undo; redo" << 50 << QStringList{"2,8=12.5*|10"}
            << QStringList() << 1 << 0 << true << true;
        QTest::newRow("an edit undone still leaves the segment modified")
            << 100 << -1 << "edit 2 8 12.5; undo" << 50 << QStringList{"2,8=10|10"}
            << QStringList() << 1 << -1 << true << true;
        // The second edit returns the cell to its loaded value, and the history holds one command,
        // not two. Redoing it is not expected to give back the state after both edits.
        QTest::newRow("an edit and its way back")
            << 100 << -1 << "edit 2 8 12.5; edit 2 8 10" << 50 << QStringList{"2,8=10|10"}
            << QStringList() << 1 << 0 << true << false;
        // The next segment starts 49 records further on, so its first row is the last row of the
        // segment before, and row 20 is record 70 with latitude 10.69. The clipboard lives on
        // while the history restarts, which leaves the paste as the only command.
        QTest::newRow("copy survives the next segment")
            << 100 << -1 << "select 5 6 5 7; copy; down; select 20 6 20 7; paste" << 50
            << QStringList{"#20=70", "20,6=10.05*|10.69"} << QStringList() << 1 << 0 << true
            << true;
    }

    void scenarios()
    {
        QFETCH(int, count);
        QFETCH(int, headerCount);
        QFETCH(QString, steps);
        QFETCH(int, rows);
        QFETCH(QStringList, checks);
        QFETCH(QStringList, messages);
        QFETCH(int, commands);
        QFETCH(int, position);
        QFETCH(bool, modified);
        QFETCH(bool, redoRestores);
        Fixture::CsfOptions options;
        options.count = headerCount;
        EditWindow view(records(count), 50, options);
        QVERIFY(view.activate());
        ScriptedPrompt prompt;
        QString baseline = view.snapshot();
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            view.run(step);
            // A failed QVERIFY or QCOMPARE returns only from the helper it stands in, so the test
            // has to ask for failures itself.
            if (QTest::currentTestFailed())
                return;
            if (step.trimmed() == QLatin1String("down"))
                baseline = view.snapshot();   // the history starts anew with the segment
        }

        QCOMPARE(view.model->rowCount(), rows);
        // The model stores 16 cells for a row, so a row inserted or removed in part would show
        // here.
        QCOMPARE(view.model->cells.size() % 16, 0);
        for (const QString &expected : checks) {
            check(view, expected);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(prompt.messages(), messages);
        QCOMPARE(view.table->editHistory.size(), commands);
        QCOMPARE(view.table->historyPosition, position);
        QCOMPARE(view.window->segmentModified, modified);
        // U while a command is left to undo, R while one is left to redo: two commands at position
        // 0 give "UR".
        QCOMPARE(view.undoRedo(), QString(position >= 0 ? "U" : "-")
                                      + QString(position + 1 != commands ? "R" : "-"));

        // Undo everything: the segment as it was loaded; redo everything: as it was.
        const QString after = view.snapshot();
        while (view.table->historyPosition >= 0)
            view.window->undo();
        QCOMPARE(view.snapshot().split(QLatin1Char('\n')), baseline.split(QLatin1Char('\n')));
        QCOMPARE(view.window->segmentModified, modified);
        while (view.table->historyPosition + 1 < view.table->editHistory.size())
            view.window->redo();
        // When the steps end with a command undone, redoing everything goes further than the state
        // kept in after, so only a fully applied history is compared.
        if (redoRestores && position + 1 == commands)
            QCOMPARE(view.snapshot().split(QLatin1Char('\n')), after.split(QLatin1Char('\n')));
        QCOMPARE(prompt.messages(), messages);
    }

    void rangesInRemovedRowsAreSkipped()
    {
        // The selection model keeps its ranges apart; a selection handed in may not.
        EditWindow view(records(20));
        const QString baseline = view.snapshot();
        // Rows 3 to 4, a cell in row 4, and rows 4 to 5. The first range removes its rows; the
        // other two start in a removed row and are skipped whole, so the old row 5 stays and
        // becomes row 3 with header 6.
        QItemSelection ranges(view.at(3, 0), view.at(4, 14));
        ranges.select(view.at(4, 2), view.at(4, 2));
        ranges.select(view.at(4, 0), view.at(5, 14));
        auto *blocks = new EditBlockList;
        view.table->captureSelection(blocks, ranges, false);
        QCOMPARE(blocks->blocks.size(), 1);
        QCOMPARE(view.model->rowCount(), 18);
        QCOMPARE(view.header(3), QStringLiteral("6"));
        // captureSelection has already removed the rows, so recordEdit gets a finished deletion
        // and puts it into the history for undo to reverse.
        view.table->recordEdit(new EditCommand(blocks, EditKind::Delete));
        view.window->undo();
        QCOMPARE(view.snapshot().split(QLatin1Char('\n')), baseline.split(QLatin1Char('\n')));
    }

    void blockRecordsFollowTheirLayout()
    {
        EditWindow view(records(20));
        view.select(2, 3, 4, 5, false);
        view.selectRows(10, 11);
        view.window->copy();
        const EditCommand *clipboard = view.table->clipboard;
        QVERIFY(clipboard);
        QCOMPARE(clipboard->kind, int(EditKind::Copy));
        QCOMPARE(clipboard->blocks->blocks.size(), 2);
        const EditBlock *cells = clipboard->blocks->blocks.at(0);
        // Cells lie row by row, 3 rows of 3 columns, so index 1 is the cell 2,4 and index 3 begins
        // the next row at 3,3.
        QCOMPARE(cells->cells.size(), 9);
        QCOMPARE(cells->cells.at(1)->oldText, view.text(2, 4));
        QCOMPARE(cells->cells.at(3)->oldText, view.text(3, 3));
        QVERIFY(cells->cells.at(3)->newText.isEmpty());
        const EditBlock *rows = clipboard->blocks->blocks.at(1);
        // A block of whole rows has 16 records for each row, the header first and then the 15
        // columns: index 16 is the header of row 11, and index 17 its column 0.
        QCOMPARE(rows->cells.size(), 32);
        QCOMPARE(rows->cells.at(0)->oldText, QStringLiteral("11"));
        QCOMPARE(rows->cells.at(0)->newText, QStringLiteral("11"));
        QVERIFY(rows->cells.at(0)->cellText.isEmpty());
        QCOMPARE(rows->cells.at(16)->oldText, QStringLiteral("12"));
        QCOMPARE(rows->cells.at(17)->cellText, view.cell(11, 0)->text);
        QCOMPARE(rows->cells.at(17)->newText, view.text(11, 0));
        QVERIFY(!view.window->segmentModified);   // Copy changes nothing
        QVERIFY(view.table->editHistory.isEmpty());
    }

    void emptySelectionsChangeNothing()
    {
        EditWindow view(records(20));
        ScriptedPrompt prompt;
        view.select(1, 1, 1, 1, false);
        view.window->copy();
        EditCommand *clipboard = view.table->clipboard;
        view.table->selection->clearSelection();
        const QString before = view.snapshot();
        // Insert is left out, as it shows a message when nothing is selected. Paste does have a
        // clipboard here and must stop at the empty selection, while undo and redo meet an empty
        // history.
        for (auto command : {&MainWindow::copy, &MainWindow::cut, &MainWindow::del,
                             &MainWindow::paste, &MainWindow::undo, &MainWindow::redo})
            (view.window.get()->*command)();
        QCOMPARE(view.snapshot(), before);
        QCOMPARE(view.table->clipboard, clipboard);
        QVERIFY(view.table->editHistory.isEmpty());
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(!view.window->segmentModified);
    }

    void selectAllSelectsTheSegment()
    {
        EditWindow view(records(30));
        view.window->selectAll();
        QCOMPARE(view.table->selection->selectedIndexes().size(), 30 * 15);
    }
};

TREMLIST_TEST(TestEditHistory)
#include "tst_edithistory.moc"
