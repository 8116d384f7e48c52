/*
 * Forwards both notifications to the shared cursor and message box helpers; a subclass can
 * override either one.
 */
#include "substitutefeedback.h"

#include "overridecursor.h"
#include "prompt.h"

SubstituteFeedback::~SubstituteFeedback() = default;

void SubstituteFeedback::restoreCursor()
{
    restoreOverrideCursor();
}

void SubstituteFeedback::showError(const QString &message, const QString &name)
{
    showCriticalError(message, name);
}
