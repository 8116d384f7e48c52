#include "removeduplicatepage.h"

#include "doublebaseimpl.h"
#include "prowizard.h"
#include "taskmode.h"

RemoveDuplicatePage::RemoveDuplicatePage(ProWizard *wizard, ProjectParameters *project)
    : WizardPage(TaskName::RemoveDuplicates,
                 tr("Define Proximity limits and Criterion for autoremoval of duplicates"),
                 wizard->mode)
{
    dialog = new DoubleBaseImpl(this, project, TaskMode::Wizard);
    embedTaskDialog(dialog);
    dialog->table->hide();
    dialog->toolButtonSearch->hide();
    dialog->radioDialog->hide();
}

bool RemoveDuplicatePage::checkParameters()
{
    return dialog->checkParameters();
}

void RemoveDuplicatePage::storeToProject()
{
    dialog->storeToProject();
}
