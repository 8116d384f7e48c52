/*
 * Takes its mode from the wizard, which must not be null, and embeds the dialog in
 * TaskMode::Wizard.
 */
#include "convertmagnitudespage.h"

#include "prowizard.h"
#include "taskmode.h"

ConvertMagnitudesPage::ConvertMagnitudesPage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::ConvertMagnitudes,
               tr("Define output magnitude(s) conversion(s)"),
               wizard->mode)
{
    embed(new TransfMagnImpl(this, project, TaskMode::Wizard));
}
