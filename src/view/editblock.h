#pragma once
// The cell records of one selected range of the catalog table. A range over every column
// is a whole-row block: each of its rows records first its record-number cell, then its
// columns from left to right. Any other range records its cells row by row, left to right.

#include "celledit.h"

#include <QList>

class EditBlock
{
public:
    EditBlock(int left, int top, int bottom, int right, int rows, int columns);
    ~EditBlock();

    QList<CellEdit *> cells;   // owned
    int left;
    int top;
    int bottom;
    int right;
    int rows;      // bottom - top + 1
    int columns;   // right - left + 1

private:
    Q_DISABLE_COPY(EditBlock)
};
