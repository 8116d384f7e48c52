#pragma once
// The Project Wizard's page of the range check: its thresholds, edited in the embedded
// range check dialog on one project.

#include "wizardpage.h"

class ProjectParameters;
class ProWizard;
class RangeLimitImpl;

class CheckRangePage : public WizardPage
{
    Q_OBJECT

public:
    CheckRangePage(ProWizard *wizard, ProjectParameters *project);

    bool checkParameters() override;
    void storeToProject() override;

    RangeLimitImpl *dialog = nullptr;
};
