// The catalog table's release of the dialogs it holds: the task dialogs of the Tools menu and
// the project run, deleted through their virtual destructors in the order below, and the
// find dialog; and their hiding once the catalog is lost. It lives with the tasks, as the
// launchers do, so that the view never includes the task dialogs above it.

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

void CatTable::hideDialogs()
{
    // Hidden, not deleted: one of them may be running the very reload that lost the catalog.
    QWidget *const dialogs[] = {duplicateDialog, twoCatalogDialog, substituteDialog,
                                rangeDialog,     findDialog,       subcatalogDialog};
    for (QWidget *dialog : dialogs) {
        if (dialog)
            dialog->hide();
    }
}
