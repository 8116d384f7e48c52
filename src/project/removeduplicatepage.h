#pragma once
// The Project Wizard's page of the duplicate removal: its proximity limits and criterion,
// edited in the embedded duplicates dialog on one project. Inside the wizard duplicates
// are only removed automatically, so the interactive choice, the pair table and the button
// to the next pair are hidden.

#include "doublebaseimpl.h"
#include "taskpage.h"

class ProjectParameters;
class ProWizard;

class RemoveDuplicatePage : public TaskPage<DoubleBaseImpl>
{
    Q_OBJECT

public:
    RemoveDuplicatePage(ProWizard *wizard, ProjectParameters *project);
};
