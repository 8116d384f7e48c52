#pragma once
// A task page with its dialog's own type: the page's `dialog`, and the wizard's check and
// store handed to it. Each task's page class derives from it and builds its dialog.

#include "wizardpage.h"

template <class Dialog>
class TaskPage : public WizardPage
{
public:
    bool checkParameters() override { return dialog->checkParameters(); }
    void storeToProject() override { dialog->storeToProject(); }

    Dialog *dialog = nullptr;

protected:
    TaskPage(TaskName task, const QString &subtitle, int wizardMode)
        : WizardPage(task, subtitle, wizardMode)
    {
    }

    // The dialog, built with the page as its owner in the Wizard mode, as the page's content.
    void embed(Dialog *built)
    {
        dialog = built;
        embedTaskDialog(built);
    }
};
