#pragma once
// The Project Wizard's page of the subcatalog selection: its sample conditions, edited in
// the embedded selection dialog on one project.

#include "wizardpage.h"

class SubCatalogImpl;
class ProjectParameters;
class ProWizard;

class SelectSubcatalogPage : public WizardPage
{
    Q_OBJECT

public:
    SelectSubcatalogPage(ProWizard *wizard, ProjectParameters *project);

    bool checkParameters() override;
    void storeToProject() override;

    SubCatalogImpl *dialog = nullptr;
};
