/*
 * Builds the page in the mode of the wizard, which must not be null, and embeds the dialog with
 * its Compare form selected.
 */
#include "comparepage.h"

#include "prowizard.h"
#include "taskmode.h"

ComparePage::ComparePage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::CompareCatalogs,
               tr("Define Reference catalog along with the method of comparison and Proximity "
                  "limits for autoremoval of duplicates"),
               wizard->mode)
{
    embed(new CatalBaseImpl(this, project, CatalBaseImpl::Compare, TaskMode::Wizard));
}
