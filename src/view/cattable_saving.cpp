// Saving the view segment back into the working catalog.
//
// STUB: stands in for segment saving until it is built. The table offers no cell editor
// yet (see PropertyDelegate), so a segment never holds unsaved edits and every caller may
// go on.

#include "cattable.h"

#include "viewcatalogimpl.h"

bool CatTable::maybeSaveSegment()
{
    commitOpenEditor();
    return true;
}

void CatTable::buttonSaveArea()
{
    if (!view->catalogOpen)
        return;
}

void CatTable::buttonCancelArea()
{
    if (!view->catalogOpen)
        return;
}
