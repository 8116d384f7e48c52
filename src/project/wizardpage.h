#pragma once
// A task's page of the Project Wizard. The page embeds the task's own dialog, built in the
// Wizard mode on one project, without the dialog's push buttons and progress bar: the
// wizard's own buttons take their place. The wizard checks and stores the pages of its
// sequence through the two operations, which each task's page hands to its dialog.

#include "tasktable.h"

#include <QWizardPage>

class TaskDialog;

class WizardPage : public QWizardPage
{
    Q_OBJECT

public:
    // True when the page's values may be stored. Otherwise the dialog has said why, or
    // the user has answered its question with No.
    virtual bool checkParameters() = 0;
    // Writes the task's block into the protocol and makes the page's values the project's.
    virtual void storeToProject() = 0;

    // A dialog puts its fields into the project before the wizard stores it (its check
    // does). A page that the wizard does not store gives its values back as the wizard
    // closes, as the dialog's own Cancel does: each returns to its initial copy.
    void discardChanges();

protected:
    // Built without a Qt parent: the wizard adopts the page when it registers it. The
    // title is the task's name; the wizard's mode chooses the logo.
    WizardPage(TaskName task, const QString &subtitle, int wizardMode);

    // Makes the dialog the page's content, with none of its push buttons and without its
    // progress bar (the first one, where the form has one).
    void embedTaskDialog(TaskDialog *dialog);

private:
    TaskDialog *taskDialog = nullptr;
};
