/*
 * Builds the texts of range, date and order faults, and turns a click on a shown fault back into a
 * record and its columns. The builders join their parts with '@' and resolveClick splits a range
 * or date entry at the same character, so both sides must keep the same order of parts. Order
 * faults take another path: their target is read from the text of the clicked cell, not from the
 * entry.
 */
#include "checkentry.h"

#include "dictionary.h"

#include <QStringList>

namespace CheckEntry {

namespace {
const QChar separator = QLatin1Char('@');
} // namespace

QString outOfRange(const QString &checkName, const QString &shortName, const QString &value,
                   const QString &lower, const QString &upper, int recordNumber, int column)
{
    return checkOutOfRangeText().arg(checkName, shortName)
        + QStringLiteral(": value %1 , range [ %2 , %3 ]").arg(value, lower, upper)
        + QStringLiteral("@%1@%2").arg(recordNumber).arg(column);
}

QString invalidDate(int year, int month, int day, int recordNumber)
{
    return checkInvalidText().arg(checkDateName())
        + QStringLiteral(": value %1/%2/%3").arg(year).arg(month).arg(day)
        + QStringLiteral("@%1@%2@%3@%4")
              .arg(recordNumber)
              .arg(fieldYearIndex())
              .arg(fieldMonthIndex())
              .arg(fieldDayIndex());
}

QString orderFault(int place, int recordNumber, int previousNumber)
{
    return checkSortPlaceText().arg(place)
        + QStringLiteral("@%1@ after: %2").arg(recordNumber).arg(previousNumber);
}

QString realText(float value)
{
    return QString::number(double(value), 'g', 6);
}

bool append(QVector<QString> &entries, const QString &entry, int pageSize)
{
    if (listIsFull(entries.size(), pageSize))
        return false;
    entries.append(entry);
    return true;
}

bool resolveClick(const QVector<QString> *entries, CheckResultKind kind, int row, int column,
                  const QString &cellText, Target &target)
{
    if (row < 1 || !entries || row - 1 >= entries->size()
        || column == errorColumnIconIndex())
        return false;
    // The text after the last space is the number, so "place in sorted catalog: 7" gives 7. A cell
    // without a space is taken whole, since lastIndexOf then gives -1 and mid starts at 0.
    if (isOrderCheck(kind)) {
        // The record column holds the record's number; the description ends with its
        // place in time order and the "#" column with the number of the record before it.
        const QString number = column == errorColumnRecordIndex()
            ? cellText
            : cellText.mid(cellText.lastIndexOf(QLatin1Char(' ')) + 1);
        target = Target{number.toInt(), -1, -1};
        return true;
    }
    const QStringList parts = entries->at(row - 1).split(separator);
    if (parts.size() < 3)
        return false;
    // An entry ending in "@12@3" has three parts and gives record 12, column 3, count 1. A date
    // entry has five parts, so its count is 3, starting at the year column.
    target = Target{parts.at(1).toInt(), parts.at(2).toInt(), int(parts.size()) - 2};
    return true;
}

} // namespace CheckEntry
