// The catalog table's find dialog (View > Find record): opened on the open catalog and
// told the span of the catalog's records.

#include "cattable.h"

#include "catalogio.h"
#include "findrecord.h"
#include "viewcatalogimpl.h"

#include <QFile>

void CatTable::viewfind()
{
    if (!view->catalogOpen || !readAgainIfUnread())
        return;
    if (findDialog && !findDialog->isHidden()) {
        findDialog->raise();
        return;
    }
    delete findDialog;
    findDialog = new FindRecord(this);
    // A span that could not be read is not offered to search in.
    if (!updateFindDialog(true)) {
        delete findDialog;
        findDialog = nullptr;
        return;
    }
    findDialog->show();
}

bool CatTable::updateFindDialog(bool force)
{
    if (!findDialog || (!force && findDialog->isHidden()))
        return true;
    // The span runs from the first record to the file's last whole one; a catalog without
    // records has none.
    CatalogRecord firstRecord;
    CatalogRecord lastRecord;
    QString first;
    QString last;
    const qint64 records = endRecords(firstRecord, lastRecord);
    if (records < 0)
        return false;
    if (records > 0) {
        const CatalogIO io;
        first = io.recordTimeIso(firstRecord);
        last = io.recordTimeIso(lastRecord);
    }
    findDialog->setCatalogRange(first, last, recordCount);
    return true;
}
