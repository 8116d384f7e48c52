/*
 * Builds the duplicates dialog on one wizard page and trims it for unattended removal.
 */
#include "removeduplicatepage.h"

#include "prowizard.h"
#include "taskmode.h"

RemoveDuplicatePage::RemoveDuplicatePage(ProWizard *wizard, ProjectParameters *project)
    : TaskPage(TaskName::RemoveDuplicates,
               tr("Define Proximity limits and Criterion for autoremoval of duplicates"),
               wizard->mode)
{
    embed(new DoubleBaseImpl(this, project, TaskMode::Wizard));
    // Only after embed(), which sets `dialog`; it is null before.
    dialog->table->hide();
    dialog->toolButtonSearch->hide();
    dialog->radioDialog->hide();
}
