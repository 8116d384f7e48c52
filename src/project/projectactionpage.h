#pragma once
// The first page of the Project Wizard: the project's definition (catalog, parameter set,
// kind and task list) in the embedded definition dialog. The wizard reaches the dialog
// through `profile`; the page has no check or store of its own.

#include <QWizardPage>

class ProfileImpl;
class ProjectParameters;
class ProWizard;

class ProjectActionPage : public QWizardPage
{
    Q_OBJECT

public:
    // Both sets and the mode (0 new project, 1 edit project) go to the definition dialog
    // unchanged.
    ProjectActionPage(ProWizard *wizard, ProjectParameters *defaultProject,
                      ProjectParameters *currentProject, int mode);

    ProfileImpl *profile = nullptr;
};
