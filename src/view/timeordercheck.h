#pragma once
// The order check: whether the records of a catalog stand in time order, judged on its
// time index (TimeKey to record index, equal keys in file order). The catalog is in order
// exactly when each record follows, in time order, the record before it in the file; every
// other record yields an order entry naming its place in time order and the record before
// it there, so a descending run or two swapped neighbours are order faults too.

#include "timeindex.h"

#include <QString>
#include <QVector>


namespace TimeOrderCheck {

// Walks the index in ascending order and fills `entries` by the filling rule of the errors
// page size (the walk ends when the list is full), then sorts them by record number.
// Returns true when the list was cut, that is when the walk ended early.
bool run(const TimeIndex &index, int pageSize, QVector<QString> &entries);

} // namespace TimeOrderCheck
