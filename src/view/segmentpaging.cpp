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
    // In 64 bits: near the end of a catalog of 2^31 records the next segment's end lies
    // past the largest int.
    qint64 target = qint64(start) + size - 1;
    if (target >= qint64(count) - 1)
        return move;
    if (target + size > count)
        target = qint64(count) - size;
    move.load = true;
    move.start = int(qMax<qint64>(0, target));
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
    // In 64 bits: a record near the end of a catalog of 2^31 records would overflow the
    // segment's end.
    const qint64 above = qint64(size * 0.5 + 0.5);
    qint64 start = 0;
    if (number >= above) {
        start = number - above;
        if (start + size >= qint64(count) - 1)
            start = qMax<qint64>(0, qint64(count) - size);
    }
    move.start = int(start);
    move.selectRow = int(number - start - 1);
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
