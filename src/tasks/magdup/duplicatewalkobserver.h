#pragma once
// What the duplicate walk tells the dialog that runs it: the progress bar's value, the
// status line, a read failure, the pair to decide (interactive removal) and the closing
// of the identification. Every call has a default, so a caller overrides what it shows.

#include "catalogrecord.h"

#include <QString>

class DuplicateWalkObserver
{
public:
    virtual ~DuplicateWalkObserver();

    // The progress bar's value: record numbers as the walk reaches them.
    virtual void progressChanged(int value);
    // A new text for the status line.
    virtual void statusChanged(const QString &text);
    // A record could not be read: the message for the critical box (shown with an empty
    // name; the default shows it). The status line turns red.
    virtual void readFailed(const QString &message);
    // Interactive removal: the pair to decide, with the record numbers and the row
    // proposed for removal (0 the first record, 1 the second).
    virtual void pairShown(const CatalogRecord &first, int firstNumber,
                           const CatalogRecord &second, int secondNumber, int proposedRow);
    // The identification has ended (or was ended by the user) with this text; it belongs
    // in the status line and, framed by line ends, at the end of the description. The
    // pair table is done with.
    virtual void identificationClosed(const QString &text);
};
