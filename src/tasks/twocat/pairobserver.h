#pragma once
// What pair identification and the result writers tell the merge and compare dialog:
// the progress bar's range and value, the status line, the critical messages and the
// texts for the Corrections pane. Every call has a default, so a caller overrides what
// it shows.

#include <QString>

class PairObserver
{
public:
    virtual ~PairObserver();

    // The progress bar runs from 0 to maximum and starts at 0.
    virtual void progressStarted(int maximum);
    virtual void progressChanged(int value);
    virtual void statusChanged(const QString &text);
    // A failure to show in a critical box (the default shows it); a run that set the wait
    // cursor takes it back first.
    virtual void criticalError(const QString &message, const QString &name);
    // A text for the Corrections pane, inserted as it stands.
    virtual void correctionsAdded(const QString &text);
};
