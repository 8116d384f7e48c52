/*
 * Builds the page in the mode of the wizard, which must not be null, and embeds the dialog with
 * its Merge form selected.
 */
#include "mergecatalogspage.h"

#include "prowizard.h"
#include "taskmode.h"

MergeCatalogsPage::MergeCatalogsPage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::MergeCatalogs,
               tr("Define the list of Catalog add-ins and Proximity limits for autoremoval of "
                  "duplicates"),
               wizard->mode)
{
    embed(new CatalBaseImpl(this, project, CatalBaseImpl::Merge, TaskMode::Wizard));
}
