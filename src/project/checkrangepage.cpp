#include "checkrangepage.h"

#include "prowizard.h"
#include "rangelimitimpl.h"
#include "taskmode.h"

CheckRangePage::CheckRangePage(ProWizard *wizard, ProjectParameters *project)
    : WizardPage(TaskName::CheckRanges,
                 tr("Define parameters to search the records outside Range limits"),
                 wizard->mode)
{
    dialog = new RangeLimitImpl(this, project, TaskMode::Wizard);
    embedTaskDialog(dialog);
}

bool CheckRangePage::checkParameters()
{
    return dialog->checkParameters();
}

void CheckRangePage::storeToProject()
{
    dialog->storeToProject();
}
