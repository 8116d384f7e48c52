#pragma once
// What an edit command keeps of one table cell: the cell object's two flags and its
// initial text, and the text the cell showed before and after the command.

#include <QString>

class CellEdit
{
public:
    CellEdit(bool error, bool edited, const QString &cellText, const QString &oldText,
             const QString &newText)
        : error(error), edited(edited), cellText(cellText), oldText(oldText), newText(newText)
    {
    }

    bool error;
    bool edited;
    QString cellText;   // the cell object's text when recorded
    QString oldText;    // display text before the command
    QString newText;    // display text after the command
};
