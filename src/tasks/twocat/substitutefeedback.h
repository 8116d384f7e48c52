#pragma once
// How the substitution of an add-in catalog talks to the dialog that runs it: its failure
// messages, and the wait cursor that the dialog holds over the run, which some failures
// take back before their message. The defaults show the messages through the prompt seam.

#include <QString>

class SubstituteFeedback
{
public:
    virtual ~SubstituteFeedback();

    // Takes the caller's wait cursor back, before a message box.
    virtual void restoreCursor();
    // A failure: the critical message box with the message, a blank and the name.
    virtual void showError(const QString &message, const QString &name);
};
