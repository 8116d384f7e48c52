// The catalog table's find dialog (View > Find record): opened on the open catalog and
// told the span of the catalog's records.

#include "cattable.h"

#include "catalogheader.h"
#include "catalogio.h"
#include "findrecord.h"
#include "viewcatalogimpl.h"

#include <QFile>

void CatTable::viewfind()
{
    if (!view->catalogOpen)
        return;
    if (findDialog && !findDialog->isHidden()) {
        findDialog->raise();
        return;
    }
    delete findDialog;
    findDialog = new FindRecord(this);
    updateFindDialog(true);
    findDialog->show();
}

void CatTable::updateFindDialog(bool force)
{
    if (!findDialog || (!force && findDialog->isHidden()))
        return;
    // The span runs from the first record to the file's last whole one; a catalog without
    // records has none.
    QString first;
    QString last;
    const qint64 records = catalogStream ? CatalogHeader::recordsInFile(catalogStream->size()) : 0;
    if (records > 0) {
        catalogStream->unsetError();
        const CatalogIO io;
        first = io.recordTimeIso(recordAtOffset(CatalogHeader::recordOffset(0)));
        last = io.recordTimeIso(recordAtOffset(CatalogHeader::recordOffset(records - 1)));
    }
    findDialog->setCatalogRange(first, last, recordCount);
}
