/*
 * Checks the records behind undo and redo: what a command stores when it is built, and how the
 * history list changes around it. A cell command copies the state of the cell, a block command
 * takes over the blocks it is given, and addEditCommand and clearEditHistory keep the list and the
 * position in step. The position is the index of the last command still in effect, or -1 when
 * there is none.
 */
#include "editcommand.h"
#include "propertyint.h"
#include "testregistry.h"

#include <QTest>

class TestEditCommand : public QObject
{
    Q_OBJECT

private:
    // The commands hold empty block lists, as the history test looks only at their pointers. They
    // belong to the caller.
    static QList<EditCommand *> history(int size)
    {
        QList<EditCommand *> commands;
        for (int i = 0; i < size; ++i)
            commands.append(new EditCommand(new EditBlockList, EditKind::Delete));
        return commands;
    }

private slots:
    void cellCommandRecordsTheCellAsItIsNow()
    {
        PropertyInt cell(QModelIndex(), QStringLiteral("1994"), 0, 8000, 0);
        // Set before the command is built and changed after it, so the checks below tell a copy
        // from a pointer to the live cell.
        cell.error = true;
        EditCommand command(&cell, QStringLiteral("1994"), QStringLiteral("1995"), 4, 0);
        cell.error = false;
        cell.text = QStringLiteral("changed later");
        QCOMPARE(command.kind, int(EditKind::Cell));
        QVERIFY(command.cell);
        QVERIFY(!command.blocks);
        QVERIFY(command.cell->error);
        QVERIFY(!command.cell->edited);
        QCOMPARE(command.cell->cellText, QStringLiteral("1994"));
        QCOMPARE(command.cell->oldText, QStringLiteral("1994"));
        QCOMPARE(command.cell->newText, QStringLiteral("1995"));
        QCOMPARE(command.row, 4);
        QCOMPARE(command.column, 0);
    }

    void blockCommandOwnsItsBlocks()
    {
        auto *list = new EditBlockList;
        auto *block = new EditBlock(3, 2, 4, 5, 3, 3);
        for (int i = 0; i < 9; ++i)
            block->cells.append(new CellEdit(false, i % 2 == 0, QString::number(i), QString(), QString()));
        list->blocks.append(block);
        EditCommand command(list, EditKind::Paste);
        QCOMPARE(command.kind, int(EditKind::Paste));
        QVERIFY(!command.cell);
        QCOMPARE(command.blocks->blocks.first()->cells.size(), 9);
        QCOMPARE(block->rows, 3);
        QCOMPARE(block->columns, 3);
        // The records go with the command (the sanitizer build checks nothing leaks).
    }

    void kindsKeepTheirValues()
    {
        // The numbers are pinned, so a kind put in the middle of the enum fails here.
        QCOMPARE(int(EditKind::Cell), 0);
        QCOMPARE(int(EditKind::Copy), 2);
        QCOMPARE(int(EditKind::Paste), 3);
        QCOMPARE(int(EditKind::Delete), 4);
        QCOMPARE(int(EditKind::InsertRow), 5);
    }

    void addingDropsTheUndoneCommands_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("kept");
        QTest::newRow("empty history") << 0 << -1 << 0;
        QTest::newRow("everything undone") << 3 << -1 << 0;
        // With 3 commands and position 0 only the first is in effect: the two after it go, the new
        // one lands at index 1 and the position becomes 1, the same as the kept count.
        QTest::newRow("two undone") << 3 << 0 << 1;
        QTest::newRow("nothing undone") << 3 << 2 << 3;
    }

    void addingDropsTheUndoneCommands()
    {
        QFETCH(int, size);
        QFETCH(int, position);
        QFETCH(int, kept);
        QList<EditCommand *> commands = history(size);
        const QList<EditCommand *> before = commands;
        auto *added = new EditCommand(new EditBlockList, EditKind::InsertRow);
        addEditCommand(commands, position, added);
        QCOMPARE(commands.size(), kept + 1);
        QCOMPARE(commands.mid(0, kept), before.mid(0, kept));
        QCOMPARE(commands.last(), added);
        QCOMPARE(position, kept);
        clearEditHistory(commands, position);
        QVERIFY(commands.isEmpty());
        QCOMPARE(position, -1);
    }
};

TREMLIST_TEST(TestEditCommand)
#include "tst_editcommand.moc"
