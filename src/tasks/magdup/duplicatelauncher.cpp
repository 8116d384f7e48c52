// The catalog table's launcher of the duplicate removal (Tools > Remove duplicates).

#include "cattable.h"

#include "doublebaseimpl.h"
#include "taskmode.h"

void CatTable::openDuplicateTool()
{
    if (refuseIfUnsorted())
        return;
    delete duplicateDialog;
    duplicateDialog = nullptr;
    duplicateDialog = new DoubleBaseImpl(this, project, TaskMode::Tool);
    duplicateDialog->showAtKeptGeometry();
}
