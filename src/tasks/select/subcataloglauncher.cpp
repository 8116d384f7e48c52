// The catalog table's launcher of the subcatalog selection (Tools > Select).

#include "cattable.h"

#include "subcatalogimpl.h"
#include "taskmode.h"

void CatTable::openSampleTool()
{
    if (refuseIfUnsorted())
        return;
    delete subcatalogDialog;
    subcatalogDialog = nullptr;
    subcatalogDialog = new SubCatalogImpl(this, project, TaskMode::Tool);
    subcatalogDialog->showAtKeptGeometry();
}
