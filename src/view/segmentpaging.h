#pragma once
// Where the paging commands, a reload and the jump to a record put the view segment of
// the catalog table. start is the record index of the segment's first row, size the rows
// of the segment and count the records of the catalog. The steps overlap by one record:
// Down makes the last record shown the first, Up the first shown the last; a jump puts
// the record in the middle row.

namespace SegmentPaging {

struct Move {
    bool load = false;    // load the segment at start
    int start = 0;        // the segment start afterwards
    int selectRow = -1;   // the row to select afterwards; -1 selects nothing
    bool selectLastRow = false;   // select the last row of the segment as loaded instead
};

Move down(int start, int size, int count);
Move up(int start, int size, int count);
Move end(int start, int size, int count);
Move home(int start, int size, int count);

// The jump to a record (counted from 1) outside the upper half of the rows shown.
Move jump(int number, int size, int count);
// Whether the jump finds the record among the rows shown: the rows before the middle.
bool isInUpperHalf(int number, int firstNumber, int rows);
// The last row the jump searches when the record lies in the upper half.
int upperHalfSearchEnd(int firstNumber, int rows);

// The segment start after the catalog was read again.
int reloadStart(int start, int size, int count);

struct Buttons {
    bool home = true;
    bool end = true;
    bool up = true;
    bool down = true;
};
Buttons navigation(int start, int size, int count);

} // namespace SegmentPaging
