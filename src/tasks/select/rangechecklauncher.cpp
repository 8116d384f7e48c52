// The catalog table's launcher of the range check (Tools > Check ranges).

#include "cattable.h"

#include "rangelimitimpl.h"
#include "taskmode.h"

void CatTable::openRangeCheckTool()
{
    // Segment edits that the user kept or that could not be saved also refuse it: the
    // segment is never written unasked.
    if (refuseIfUnsorted())
        return;
    delete rangeDialog;
    rangeDialog = nullptr;
    rangeDialog = new RangeLimitImpl(this, project, TaskMode::Tool);
    rangeDialog->showAtKeptGeometry();
}
