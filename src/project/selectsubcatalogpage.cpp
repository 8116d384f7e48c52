/*
 * Puts a subcatalog selection dialog, built in Wizard mode on the given project, into a wizard
 * page.
 */
#include "selectsubcatalogpage.h"

#include "prowizard.h"
#include "taskmode.h"

SelectSubcatalogPage::SelectSubcatalogPage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::SelectSubcatalog,
               tr("Define search parameters"),
               wizard->mode)
{
    embed(new SubCatalogImpl(this, project, TaskMode::Wizard));
}
