/*
 * Sets the page's header for the given mode, then creates the definition dialog with the page as
 * its parent and hands it to WizardPageLayout for embedding.
 */
#include "projectactionpage.h"

#include "profileimpl.h"
#include "prowizard.h"
#include "wizardpagelayout.h"

ProjectActionPage::ProjectActionPage(ProWizard *wizard, ProjectParameters *defaultProject,
                                     ProjectParameters *currentProject, int mode)
    : QWizardPage(wizard)
{
    WizardPageLayout::setHeader(this, tr("Project Info"),
                                tr("Define a sequence of operations on catalog(s)."), mode);
    profile = new ProfileImpl(this, defaultProject, currentProject, mode);
    WizardPageLayout::embed(this, profile);
}
