// The catalog table's launcher of the substitution of catalogs (Tools > Substitute). It is
// a member of the table but lives with its task, so that the view never includes the task
// dialogs above it.

#include "cattable.h"

#include "appendimpl.h"
#include "taskmode.h"

void CatTable::openSubstituteTool()
{
    if (refuseIfUnsorted())
        return;
    delete substituteDialog;
    substituteDialog = nullptr;
    substituteDialog = new AppendImpl(this, project, TaskMode::Tool);
    substituteDialog->showAtKeptGeometry();
}
