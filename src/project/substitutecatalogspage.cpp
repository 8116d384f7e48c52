/*
 * Puts a substitute dialog, built in Wizard mode on the given project, into its wizard page.
 */
#include "substitutecatalogspage.h"

#include "prowizard.h"
#include "taskmode.h"

SubstituteCatalogsPage::SubstituteCatalogsPage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::SubstituteCatalogs, tr("Define the list of Catalog add-ins"), wizard->mode)
{
    embed(new AppendImpl(this, project, TaskMode::Wizard));
}
