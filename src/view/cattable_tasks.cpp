// The dialogs the table holds: the task dialogs of the Tools menu and the project run, and
// the find dialog.
//
// STUB: none of these dialogs is built yet, so nothing can have put one into its member.
// Each joins here when it exists: deleted through its virtual destructor by
// releaseDialogs, in the order below, and created by its launcher or by viewfind.

#include "cattable.h"

#include "viewcatalogimpl.h"

void CatTable::releaseDialogs()
{
    // Order: duplicateDialog, twoCatalogDialog, substituteDialog, rangeDialog, findDialog,
    // subcatalogDialog.
    Q_ASSERT(!duplicateDialog && !twoCatalogDialog && !substituteDialog && !rangeDialog
             && !findDialog && !subcatalogDialog);
}

void CatTable::viewfind()
{
    if (!view->catalogOpen)
        return;
}

void CatTable::updateFindDialog(bool force)
{
    Q_UNUSED(force)
    if (!findDialog)
        return;
}
