#pragma once
// The Project Wizard's page of the range check: its thresholds, edited in the embedded
// range check dialog on one project.

#include "rangelimitimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class CheckRangePage : public TaskPage<RangeLimitImpl>
{
    Q_OBJECT

public:
    CheckRangePage(ProWizard *wizard, ProjectParameters *project);
};
