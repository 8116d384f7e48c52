#pragma once
// The Project Wizard's page of the subcatalog selection: its sample conditions, edited in
// the embedded selection dialog on one project.

#include "subcatalogimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class SelectSubcatalogPage : public TaskPage<SubCatalogImpl>
{
    Q_OBJECT

public:
    SelectSubcatalogPage(ProWizard *wizard, ProjectParameters *project);
};
