#pragma once
// The Project Wizard's page of the magnitude conversion: the conversion of each output
// magnitude, edited in the embedded conversion dialog on one project.

#include "taskpage.h"
#include "transfmagnimpl.h"

class ProjectParameters;
class ProWizard;

class ConvertMagnitudesPage : public TaskPage<TransfMagnImpl>
{
    Q_OBJECT

public:
    ConvertMagnitudesPage(ProWizard *wizard, ProjectParameters *project);
};
