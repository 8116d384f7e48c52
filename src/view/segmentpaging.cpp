#include "segmentpaging.h"

#include <QtGlobal>

namespace SegmentPaging {

namespace {
// Half the rows, truncated: the rows before the middle one.
int halfRows(int rows)
{
    return int((rows - 1) * 0.5);
}
} // namespace

Move down(int start, int size, int count)
{
    Move move;
    move.start = start;
    int target = start + size - 1;
    if (target >= count - 1)
        return move;
    if (target + size > count)
        target = count - size;
    move.load = true;
    move.start = qMax(0, target);
    move.selectRow = 0;
    return move;
}

Move up(int start, int size, int count)
{
    Q_UNUSED(count)
    Move move;
    if (start <= 0)
        return move;
    move.load = true;
    move.start = qMax(0, start - size + 1);
    move.selectRow = size - 1;
    return move;
}

Move end(int start, int size, int count)
{
    Move move;
    move.start = start;
    move.selectRow = size - 1;
    if (size < count) {
        move.load = true;
        move.start = count - size;
        move.selectLastRow = true;
    }
    return move;
}

Move home(int start, int size, int count)
{
    Q_UNUSED(start)
    Move move;
    move.load = size < count;
    move.selectRow = 0;
    return move;
}

Move jump(int number, int size, int count)
{
    Move move;
    move.load = true;
    const int above = int(size * 0.5 + 0.5);
    if (number >= above) {
        move.start = number - above;
        if (move.start + size >= count - 1)
            move.start = qMax(0, count - size);
    }
    move.selectRow = number - move.start - 1;
    return move;
}

bool isInUpperHalf(int number, int firstNumber, int rows)
{
    return firstNumber <= number && number <= firstNumber + halfRows(rows) - 1;
}

int upperHalfSearchEnd(int firstNumber, int rows)
{
    return firstNumber + halfRows(rows) - 1;
}

int reloadStart(int start, int size, int count)
{
    if (size >= count)
        return 0;
    if (start + size >= count)
        return count - size;
    return start;
}

Buttons navigation(int start, int size, int count)
{
    Buttons buttons;
    if (start == 0) {
        if (size == count) {
            buttons.up = false;
            buttons.down = false;
            return buttons;
        }
        buttons.home = false;
        buttons.up = false;
    }
    if (start + size == count) {
        buttons.end = false;
        buttons.down = false;
    }
    return buttons;
}

} // namespace SegmentPaging
