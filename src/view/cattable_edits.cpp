// The edit commands of the view segment: copy, cut, delete and paste of selected cells or
// whole rows, inserting a record row, and undoing and redoing each step through the edit
// history. They change the table's model only; saving the segment writes the catalog.

#include "cattable.h"

#include "catalogviewmessages.h"
#include "dictionary.h"
#include "iproperty.h"
#include "mainwindow.h"
#include "prompt.h"
#include "propertymodel.h"

#include <QAction>
#include <QItemSelection>

#include <memory>

namespace {

// The mark is what makes maybeSaveSegment ask before the segment is left; an edit that skipped it
// would be dropped without a question. Both sides use the flag of the same main window, so without
// a window nothing is marked and nothing is asked.
void markSegmentModified()
{
    if (MainWindow *window = MainWindow::instance)
        window->segmentModified = true;
}

// Takes null because a row past the end of the records has no cell object and so no flags to put
// back.
void restoreFlags(IProperty *cell, const CellEdit &record)
{
    if (!cell)
        return;
    cell->error = record.error;
    cell->edited = record.edited;
}

} // namespace

// This test decides how a block is laid out and what deleting it means. Selecting each cell of a
// row counts as selecting the row, so Delete then removes the record instead of blanking its
// cells.
bool CatTable::spansAllColumns(int left, int right) const
{
    return left == 0 && right == columnCount - 1;
}

// The cell list holds one extra entry in front of each row's cells, hence the stride of
// columnCount + 1 and the added 1. With 3 columns, row 2, column 1 is entry 2 * 4 + 1 + 1 = 10. A
// place outside the list gives null, which is how rowHoldsRecord tells a row without a record.
IProperty *CatTable::cellAt(int row, int column) const
{
    const qint64 position = qint64(row) * (columnCount + 1) + 1 + column;
    if (row < 0 || column < 0 || column >= columnCount || position >= model->cells.size())
        return nullptr;
    return model->cells.at(int(position));
}

bool CatTable::rowHoldsRecord(int row) const
{
    return cellAt(row, 0) != nullptr;
}

// Visits the cells row by row and turns each list position back into table coordinates. In a
// whole-row block of 3 columns each row takes 4 records: k = 4 gives column -1 and is skipped, k =
// 5 gives column 0 of the second row. The records must have been appended in this same order.
void CatTable::forEachCellRecord(const EditBlock *block,
                                 const std::function<void(int, int, CellEdit &)> &visit) const
{
    // A whole-row block starts each row with its record-number record, which is no cell.
    const int leading = spansAllColumns(block->left, block->right) ? 1 : 0;
    const int perRow = block->columns + leading;
    if (perRow <= 0)
        return;
    for (int k = 0; k < block->cells.size(); ++k) {
        const int column = k % perRow - leading;
        if (column >= 0)
            visit(block->top + k / perRow, block->left + column, *block->cells.at(k));
    }
}

// The commands here call this once the model already shows the change. Undo and redo do not come
// through here: they replay a stored command and only move historyPosition.
void CatTable::recordEdit(EditCommand *command)
{
    addEditCommand(editHistory, historyPosition, command);
    markSegmentModified();
}

// Keeps the text the model shows as well as the cell's own text and flags, so that an undo can
// bring back the look of the cell and not just its value. It must run before the cell is changed.
CellEdit *CatTable::recordCell(int row, int column, const QString &newText) const
{
    const QModelIndex at = model->index(row, column);
    const QString shown = model->data(at).toString();
    // A row that holds no record has no cell object: it is recorded without flags or text.
    if (const IProperty *cell = model->propertyAt(at))
        return new CellEdit(cell->error, cell->edited, cell->text, shown, newText);
    return new CellEdit(false, false, QString(), shown, newText);
}

// Appends columnCount + 1 records, the number first, which is the layout forEachCellRecord expects
// of a block spanning all columns. Each cell gets its present text as the new text too; a paste
// overwrites that later.
void CatTable::recordWholeRow(EditBlock *block, int row, const QString &newNumber) const
{
    const QString number = model->headerData(row, Qt::Vertical).toString();
    block->cells.append(new CellEdit(false, false, QString(), number, newNumber));
    for (int column = 0; column < columnCount; ++column)
        block->cells.append(
            recordCell(row, column, model->data(model->index(row, column)).toString()));
}

// Appends one block for each valid range to the list and, unless copyOnly is set, deletes what it
// has recorded: whole rows are removed, other cells are emptied. Each block's top is the row as it
// stood when that range was handled. Deleting rows 2 and 5 in that order records tops 2 and 4,
// because the first removal moves row 5 up.
void CatTable::captureSelection(EditBlockList *list, const QItemSelection &ranges, bool copyOnly)
{
    // The ranges hold persistent indexes: a range still names its rows after an earlier
    // range of this call removed rows above it, and one that lay in removed rows is no
    // longer valid and is skipped.
    for (const QItemSelectionRange &range : ranges) {
        if (!range.isValid())
            continue;
        const int top = range.top();
        const int bottom = range.bottom();
        const int left = range.left();
        const int right = range.right();
        const int rows = bottom - top + 1;
        auto *block = new EditBlock(left, top, bottom, right, rows, right - left + 1);
        if (spansAllColumns(left, right)) {
            for (int row = top; row <= bottom; ++row)
                recordWholeRow(block, row, model->headerData(row, Qt::Vertical).toString());
            // Removal waits until the whole range is recorded, since recording reads the rows from
            // the model.
            if (!copyOnly)
                removeWholeRows(block);
        } else {
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column)
                    block->cells.append(recordCell(row, column, QString()));
            }
            if (!copyOnly) {
                for (int row = top; row <= bottom; ++row) {
                    for (int column = left; column <= right; ++column)
                        model->setCellText(model->index(row, column), QString());
                }
            }
        }
        list->blocks.append(block);
    }
}

void CatTable::copyCells()
{
    finishOpenEditor();
    if (!selection->hasSelection())
        return;
    // The earlier copy is given up only here, so copying with nothing selected leaves it available
    // for pasting.
    delete clipboard;
    clipboard = new EditCommand(new EditBlockList, EditKind::Copy);
    captureSelection(clipboard->blocks, selection->selection(), true);
}

// The copied texts are the old texts of the records; pasteCells reads them from there.
void CatTable::cutCells()
{
    copyCells();
    deleteCells();
}

void CatTable::deleteCells()
{
    finishOpenEditor();
    if (!selection->hasSelection())
        return;
    auto *blocks = new EditBlockList;
    captureSelection(blocks, selection->selection(), false);
    recordEdit(new EditCommand(blocks, EditKind::Delete));
    fitRowHeights();
}

// An empty result means the paste may go ahead. Ranges are compared pairwise in list order, and
// left and right must match as well, so cells can be pasted into other rows but not into other
// columns.
QString CatTable::pasteRefusal(const QList<EditBlock *> &targets) const
{
    const QList<EditBlock *> &copied = clipboard->blocks->blocks;
    if (targets.size() != copied.size())
        return CatalogViewMessage::pasteShapeDiffers();
    for (int i = 0; i < targets.size(); ++i) {
        const EditBlock *source = copied.at(i);
        const EditBlock *target = targets.at(i);
        if (source->left != target->left || source->right != target->right
            || source->rows != target->rows || source->columns != target->columns)
            return CatalogViewMessage::pasteShapeDiffers();
        // The last target row must lie inside the segment: with 20 rows, 3 rows pasted at row
        // index 18 would need 21 and are refused.
        if (segmentSize < source->rows + target->top)
            return CatalogViewMessage::pasteBeyondSegment();
    }
    return QString();
}

void CatTable::pasteCells()
{
    finishOpenEditor();
    if (!selection->hasSelection() || !clipboard || !clipboard->blocks)
        return;
    auto command = std::make_unique<EditCommand>(new EditBlockList, EditKind::Paste);
    QList<EditBlock *> &targets = command->blocks->blocks;
    // Recorded as for a copy, so the targets keep their old texts and flags for undo while the
    // model stays unchanged until the shapes have been checked.
    captureSelection(command->blocks, selection->selection(), true);
    // All the targets are checked before the first cell is written, so a refused paste changes
    // nothing and leaves no history entry.
    const QString refusal = pasteRefusal(targets);
    if (!refusal.isEmpty()) {
        Prompt::information(this, appTitle(), refusal);
        return;
    }
    for (int i = 0; i < targets.size(); ++i) {
        QStringList texts;
        // Both walks skip the record numbers and run in the same cell order, so the n-th copied
        // text lands in the n-th target cell. Whole-row pastes therefore replace the fields and
        // leave the row numbers alone.
        forEachCellRecord(clipboard->blocks->blocks.at(i),
                          [&](int, int, CellEdit &record) { texts.append(record.oldText); });
        int k = 0;
        forEachCellRecord(targets.at(i), [&](int row, int column, CellEdit &record) {
            record.newText = texts.value(k++);
            model->setData(model->index(row, column), record.newText);
            if (IProperty *cell = model->propertyAt(model->index(row, column)))
                cell->edited = true;
        });
    }
    recordEdit(command.release());
}

void CatTable::insertRecordRow()
{
    finishOpenEditor();
    const QItemSelection ranges = selection->selection();
    const bool oneRow = ranges.size() == 1 && ranges.first().height() == 1
        && spansAllColumns(ranges.first().left(), ranges.first().right());
    // A new record goes before a record: a row past the end of a short catalog holds none.
    if (!oneRow || !model->propertyAt(model->index(ranges.first().top(), 0))) {
        Prompt::information(this, appTitle(), CatalogViewMessage::insertNeedsOneRow());
        return;
    }
    // The block records the row that the new one pushes down, before the insertion moves it. Undo
    // uses its position to remove the new row and its texts and flags to restore the old one.
    const int row = ranges.first().top();
    auto *block = new EditBlock(0, row, row, columnCount - 1, 1, columnCount);
    recordWholeRow(block, row, QString());
    auto *blocks = new EditBlockList;
    blocks->blocks.append(block);

    insertEmptyRow(row);
    recordEdit(new EditCommand(blocks, EditKind::InsertRow));
    fitRowHeights();
}

// The model's rows and its records are extended by separate calls and must stay in step.
// Reindexing starts at the new row because everything from there on has moved.
void CatTable::insertEmptyRow(int row)
{
    model->insertRows(row, 1);
    model->insertEmptyRecords(row, 1);
    model->reindexRecordsFrom(row);
}

// The block's top must be valid for the table as it is now, which is why undo and redo have to
// replay blocks in the right order.
void CatTable::removeWholeRows(const EditBlock *block)
{
    model->removeRows(block->top, block->rows);
    model->removeRecordRows(block->top, block->rows);
    model->reindexRecordsFrom(block->top);
}

// Flags follow the text, so the recorded ones stand whatever setting the text does to them.
void CatTable::showRecordedTexts(const EditBlock *block, bool after)
{
    forEachCellRecord(block, [&](int row, int column, CellEdit &record) {
        const QModelIndex at = model->index(row, column);
        model->setData(at, after ? record.newText : record.oldText);
        restoreFlags(model->propertyAt(at), record);
    });
}

void CatTable::showCellCommand(const EditCommand *command, bool after)
{
    const CellEdit *record = command->cell;
    if (!record)
        return;
    const QModelIndex at = model->index(command->row, command->column);
    // The stored index is renewed because rows inserted or removed since may have moved the cell,
    // and finishOpenEditor relies on it to find where to write.
    if (IProperty *cell = cellAt(command->row, command->column)) {
        // Undone, the cell gets the flags it was recorded with; redone, it is edited again.
        cell->index = at;
        restoreFlags(cell, *record);
        if (after)
            cell->edited = true;
        cell->text = record->cellText;
    }
    model->setData(at, after ? record->newText : record->oldText);
}

// historyPosition is the index of the last command in effect, and -1 means none is left to undo.
// With three commands applied it is 2; one undo makes it 1, and redo then takes the command at 2.
void CatTable::undoEdit()
{
    // An open edit is finished before the command is looked up, so a number just typed and
    // recorded is the change this call takes back.
    finishOpenEditor();
    selection->clearSelection();
    clearFocus();
    if (editHistory.isEmpty() || historyPosition < 0 || historyPosition >= editHistory.size())
        return;
    const EditCommand *command = editHistory.at(historyPosition);
    const QList<EditBlock *> blocks = command->blocks ? command->blocks->blocks
                                                      : QList<EditBlock *>();
    switch (command->kind) {
    case EditKind::Cell:
        showCellCommand(command, false);
        break;
    case EditKind::Delete:
        // Blocks go back in reverse, because each top counts the removals made before it. For tops
        // 2 and 4, inserting at 4 and then at 2 puts the rows back at 5 and 2.
        for (auto block = blocks.crbegin(); block != blocks.crend(); ++block) {
            if (spansAllColumns((*block)->left, (*block)->right)) {
                model->insertRows((*block)->top, (*block)->rows);
                model->insertRecords((*block)->top, (*block)->rows, *block);
                model->reindexRecordsFrom((*block)->top);
            } else {
                showRecordedTexts(*block, false);
            }
        }
        break;
    case EditKind::Paste:
        for (auto block = blocks.crbegin(); block != blocks.crend(); ++block)
            showRecordedTexts(*block, false);
        break;
    case EditKind::InsertRow:
        if (!blocks.isEmpty()) {
            // The inserted row has to go first: only then is the recorded row back at the block's
            // top to receive its texts and flags.
            removeWholeRows(blocks.first());
            showRecordedTexts(blocks.first(), false);
        }
        break;
    default:
        break;
    }
    fitRowHeights();
    --historyPosition;
    if (MainWindow *window = MainWindow::instance; window && window->undoAct)
        window->undoAct->setEnabled(historyPosition >= 0);
    setFocus();
}

void CatTable::redoEdit()
{
    finishOpenEditor();
    selection->clearSelection();
    if (editHistory.isEmpty() || historyPosition + 1 >= editHistory.size())
        return;
    const EditCommand *command = editHistory.at(historyPosition + 1);
    const QList<EditBlock *> blocks = command->blocks ? command->blocks->blocks
                                                      : QList<EditBlock *>();
    switch (command->kind) {
    case EditKind::Cell:
        showCellCommand(command, true);
        break;
    case EditKind::Delete:
        // Replayed forward, as first carried out, so each top again matches the rows left by the
        // blocks before it.
        for (const EditBlock *block : blocks) {
            if (spansAllColumns(block->left, block->right))
                removeWholeRows(block);
            else
                showRecordedTexts(block, true);
        }
        break;
    case EditKind::Paste:
        for (const EditBlock *block : blocks) {
            forEachCellRecord(block, [&](int row, int column, CellEdit &record) {
                const QModelIndex at = model->index(row, column);
                model->setData(at, record.newText);
                if (IProperty *cell = model->propertyAt(at)) {
                    // A pasted cell counts as edited again, as after the first paste, while its
                    // error flag is the one recorded before it.
                    cell->edited = true;
                    cell->error = record.error;
                }
            });
        }
        break;
    case EditKind::InsertRow:
        if (!blocks.isEmpty())
            insertEmptyRow(blocks.first()->top);
        break;
    default:
        break;
    }
    fitRowHeights();
    ++historyPosition;
    setFocus();
}
