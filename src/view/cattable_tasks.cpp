// The dialogs the table holds: the task dialogs of the Tools menu and the project run, and
// the find dialog.
//
// releaseDialogs deletes the task dialogs through their virtual destructors, in the order
// below; their launchers live with their tasks.

#include "cattable.h"

#include "appendimpl.h"
#include "catalbaseimpl.h"
#include "catalogheader.h"
#include "catalogio.h"
#include "doublebaseimpl.h"
#include "findrecord.h"
#include "rangelimitimpl.h"
#include "subcatalogimpl.h"
#include "viewcatalogimpl.h"

#include <QFile>

void CatTable::releaseDialogs()
{
    // Order: duplicateDialog, twoCatalogDialog, substituteDialog, rangeDialog, findDialog,
    // subcatalogDialog.
    delete duplicateDialog;
    duplicateDialog = nullptr;
    delete twoCatalogDialog;
    twoCatalogDialog = nullptr;
    delete substituteDialog;
    substituteDialog = nullptr;
    delete rangeDialog;
    rangeDialog = nullptr;
    delete findDialog;
    findDialog = nullptr;
    delete subcatalogDialog;
    subcatalogDialog = nullptr;
}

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
