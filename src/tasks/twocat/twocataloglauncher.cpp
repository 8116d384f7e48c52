// The Tools launchers of the merge and the comparison of catalogs. They are members of the
// catalog table but live with the task, so that the view never includes the task dialogs
// above it.

#include "cattable.h"

#include "catalbaseimpl.h"
#include "taskmode.h"

void CatTable::openMergeTool()
{
    openTwoCatalogTool(CatalBaseImpl::Merge);
}

void CatTable::openCompareTool()
{
    openTwoCatalogTool(CatalBaseImpl::Compare);
}

void CatTable::openTwoCatalogTool(int mode)
{
    if (refuseIfUnsorted())
        return;
    // The merge and the comparison share one dialog: opening either deletes the other.
    delete twoCatalogDialog;
    twoCatalogDialog = nullptr;
    twoCatalogDialog = new CatalBaseImpl(this, project, mode, TaskMode::Tool);
    twoCatalogDialog->showAtKeptGeometry();
}
