#pragma once
// The error entry: the text of one fault that a catalog check found, its parts joined by
// '@': the message, the record number (from 1), then the faulty columns (record check) or
// the text that names the record before it in time order (order check). The Errors tab
// shows the entries and resolves a click on one into the record to show.

#include "checkresultkind.h"

#include <QString>
#include <QVector>

namespace CheckEntry {

// "  <check name> (<short name>) is out of range: value <v> , range [ <lower> , <upper> ]"
// with the record number and the field's column. The texts of value and bounds are given.
QString outOfRange(const QString &checkName, const QString &shortName, const QString &value,
                   const QString &lower, const QString &upper, int recordNumber, int column);
// "  Date is invalid: value <y>/<m>/<d>" with the record number and the columns of Year,
// Month and Day.
QString invalidDate(int year, int month, int day, int recordNumber);
// "  place in sorted catalog: <place>" with the record number and " after: <previous>".
QString orderFault(int place, int recordNumber, int previousNumber);

// A real value or bound as the entries write it: the shortest form with at most six
// significant digits (90.001, -90, 59.99).
QString realText(float value);

// The filling rule of an entry list: a list that already holds more entries than the
// errors page size takes no more. So a list holds at most pageSize + 1 entries, and a list
// that was cut holds exactly pageSize + 1.
inline bool listIsFull(int entries, int pageSize)
{
    return entries > pageSize;
}
// Appends the entry unless the list is full; false (the entry dropped) when it is.
bool append(QVector<QString> &entries, const QString &entry, int pageSize);

// Where a click on the Errors tab leads: the record number, the first column to mark
// (-1 marks nothing) and the number of columns to mark.
struct Target {
    int recordNumber = 0;
    int firstColumn = -1;
    int columnCount = -1;
};

// Resolves a click on row `row` (0 is the summary row) and `column` of the Errors tab that
// shows `entries` as a result of `kind`; cellText is the text of the clicked cell. False when
// the click leads nowhere: the summary row, the hidden column, or a row that no entry of the
// list backs any more (the list was emptied or replaced by a shorter one). A number that
// does not read as one gives record number 0.
bool resolveClick(const QVector<QString> *entries, CheckResultKind kind, int row, int column,
                  const QString &cellText, Target &target);

} // namespace CheckEntry
