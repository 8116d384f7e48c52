#pragma once
// The Project Wizard's page of comparing catalogs: the reference catalog, the method of
// comparison and the proximity limits, edited in the embedded two-catalog dialog in its
// compare form on one project.

#include "catalbaseimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class ComparePage : public TaskPage<CatalBaseImpl>
{
    Q_OBJECT

public:
    ComparePage(ProWizard *wizard, ProjectParameters *project);
};
