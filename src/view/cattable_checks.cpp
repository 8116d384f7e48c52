// The catalog checks of the table: the record check, the order check and the showing of
// their entries in the Errors tab.
//
// STUB: stands in for the checks until they are built. The record check finds nothing;
// the order check lists no entries and only decides `unsorted` from the time index.

#include "cattable.h"

QStringList CatTable::checkRecord(CatalogRecord record, int recordNumber)
{
    Q_UNUSED(record)
    Q_UNUSED(recordNumber)
    return QStringList();
}

void CatTable::checkOrder()
{
    // In time order exactly when every record follows, in the index, the record before it
    // in the file.
    checkErrors.clear();
    unsorted = false;
    int expected = 0;
    for (const auto &entry : timeIndex) {
        if (entry.second != expected) {
            unsorted = true;
            break;
        }
        ++expected;
    }
}

void CatTable::showRecordCheckResult(bool truncated)
{
    Q_UNUSED(truncated)
}
