/*
 * Builds the page in the wizard's mode, so wizard must not be null, and embeds the dialog for
 * wizard use.
 */
#include "checkrangepage.h"

#include "prowizard.h"
#include "taskmode.h"

CheckRangePage::CheckRangePage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::CheckRanges,
               tr("Define parameters to search the records outside Range limits"),
               wizard->mode)
{
    embed(new RangeLimitImpl(this, project, TaskMode::Wizard));
}
