/*
 * Carries out the ownership of edit commands and the bookkeeping of their history. A command
 * deletes its cell record or block list, the list its blocks and a block its cells, so removing a
 * command from the history must go with deleting it, which then frees everything below it.
 */
#include "editcommand.h"

#include "iproperty.h"

EditBlock::EditBlock(int left, int top, int bottom, int right, int rows, int columns)
    : left(left), top(top), bottom(bottom), right(right), rows(rows), columns(columns)
{
}

EditBlock::~EditBlock()
{
    qDeleteAll(cells);
}

EditBlockList::~EditBlockList()
{
    qDeleteAll(blocks);
}

EditCommand::EditCommand(IProperty *property, const QString &oldText, const QString &newText,
                         int row, int column)
    : kind(EditKind::Cell),
      cell(property ? new CellEdit(property->error, property->edited, property->text, oldText,
                                   newText)
                    : new CellEdit(false, false, QString(), oldText, newText)),
      row(row),
      column(column)
{
}

EditCommand::EditCommand(EditBlockList *blocks, int kind) : kind(kind), blocks(blocks)
{
}

EditCommand::~EditCommand()
{
    delete cell;
    delete blocks;
}

void addEditCommand(QList<EditCommand *> &history, int &position, EditCommand *command)
{
    // With five commands and position 2, keep is 3: the last two are deleted, and the new command
    // lands at position 3.
    const int keep = qBound(0, position + 1, history.size());
    while (history.size() > keep)
        delete history.takeLast();
    history.append(command);
    position = history.size() - 1;
}

void clearEditHistory(QList<EditCommand *> &history, int &position)
{
    qDeleteAll(history);
    history.clear();
    position = -1;
}
