#pragma once
// The Project Wizard's page of the substitution of catalogs: the list of add-in catalogs,
// edited in the embedded substitute dialog on one project.

#include "appendimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class SubstituteCatalogsPage : public TaskPage<AppendImpl>
{
    Q_OBJECT

public:
    SubstituteCatalogsPage(ProWizard *wizard, ProjectParameters *project);
};
