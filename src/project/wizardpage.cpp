#include "wizardpage.h"

#include "taskdialog.h"
#include "wizardpagelayout.h"

#include <QProgressBar>
#include <QPushButton>

WizardPage::WizardPage(TaskName task, const QString &subtitle, int wizardMode)
{
    WizardPageLayout::setHeader(this, TaskTable::name(task), subtitle, wizardMode);
}

void WizardPage::embedTaskDialog(TaskDialog *dialog)
{
    taskDialog = dialog;
    // Start, Apply, OK, Cancel and Help belong to the wizard here; the tool buttons
    // (Default, Project, Reset, Browse) stay.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        button->hide();
    if (auto *progressBar = dialog->findChild<QProgressBar *>())
        progressBar->hide();
    WizardPageLayout::embed(this, dialog);
}

void WizardPage::discardChanges()
{
    // Not shown again: the wizard closes, and showing would read the page's catalogs anew
    // (a missing add-in would be reported once more).
    if (taskDialog)
        taskDialog->restoreInitialValues();
}
