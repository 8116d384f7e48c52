#pragma once
// The protocol pages as they stood before a command cleared them, to be given back when
// the command does not go through after all: the Messages and Corrections texts with
// their cursors, where the next protocol lines go, and the page on show.

#include <QString>

class BottomWindow;

class KeptProtocol
{
public:
    void keep(const BottomWindow &panel);
    // Puts back what keep took; nothing when nothing was kept.
    void restore(BottomWindow &panel) const;

private:
    bool kept = false;
    QString messages;
    QString corrections;
    int messagesCursor = 0;
    int correctionsCursor = 0;
    int page = 0;
};
