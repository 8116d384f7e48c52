#pragma once
// One user action on the view segment, kept in the catalog table's edit history so that it
// can be undone and redone: a single cell's change, or the blocks of a copy, paste, delete
// or row insertion.

#include "editblocklist.h"

#include <QList>
#include <QString>

class IProperty;

// The kind of an edit command; 1 is not used.
namespace EditKind {
enum : int { Cell = 0, Copy = 2, Paste = 3, Delete = 4, InsertRow = 5 };
}

class EditCommand
{
public:
    // A cell command: its record takes the cell object's flags and text as they are now.
    EditCommand(IProperty *cell, const QString &oldText, const QString &newText, int row,
                int column);
    // A block command of the given kind; owns blocks.
    EditCommand(EditBlockList *blocks, int kind);
    ~EditCommand();

    int kind;
    CellEdit *cell = nullptr;          // EditKind::Cell only
    EditBlockList *blocks = nullptr;   // every other kind
    int row = -1;                      // EditKind::Cell only
    int column = -1;

private:
    Q_DISABLE_COPY(EditCommand)
};

// The edit history: commands in the order they were made, owned by the list, with the
// position of the last applied one (-1 when nothing is left to undo).

// Drops every command after position (all of them at -1), appends command and makes it
// the last applied one.
void addEditCommand(QList<EditCommand *> &history, int &position, EditCommand *command);
// Deletes every command; position becomes -1.
void clearEditHistory(QList<EditCommand *> &history, int &position);
