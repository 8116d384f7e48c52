#pragma once
// The Project Wizard's page of merging catalogs: the add-in catalogs and the proximity
// limits, edited in the embedded two-catalog dialog in its merge form on one project.

#include "catalbaseimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class MergeCatalogsPage : public TaskPage<CatalBaseImpl>
{
    Q_OBJECT

public:
    MergeCatalogsPage(ProWizard *wizard, ProjectParameters *project);
};
