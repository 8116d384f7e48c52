// The catalog table's release of the dialogs it holds: the task dialogs of the Tools menu and
// the project run, deleted through their virtual destructors in the order below, and the
// find dialog. It lives with the tasks, as the launchers do, so that the view never includes
// the task dialogs above it.

#include "cattable.h"

#include "appendimpl.h"
#include "catalbaseimpl.h"
#include "doublebaseimpl.h"
#include "findrecord.h"
#include "rangelimitimpl.h"
#include "subcatalogimpl.h"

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
