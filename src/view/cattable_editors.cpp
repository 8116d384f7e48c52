// Closing the open cell editor from outside the view: Enter and segment saving commit it,
// the catalog view's Escape action cancels it.
//
// STUB: the table opens no cell editor yet (see PropertyDelegate), so there is nothing to
// commit or cancel.

#include "cattable.h"

void CatTable::commitOpenEditor()
{
}

void CatTable::cancelOpenEditor()
{
}
