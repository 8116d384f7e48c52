#include "selectsubcatalogpage.h"

#include "subcatalogimpl.h"
#include "prowizard.h"
#include "taskmode.h"

SelectSubcatalogPage::SelectSubcatalogPage(ProWizard *wizard, ProjectParameters *project)
    : WizardPage(TaskName::SelectSubcatalog,
                 tr("Define search parameters"),
                 wizard->mode)
{
    dialog = new SubCatalogImpl(this, project, TaskMode::Wizard);
    embedTaskDialog(dialog);
}

bool SelectSubcatalogPage::checkParameters()
{
    return dialog->checkParameters();
}

void SelectSubcatalogPage::storeToProject()
{
    dialog->storeToProject();
}
