#pragma once
// The application-wide wait cursor of long file operations. Both calls do nothing where no
// GUI application runs (the fuzz targets, command-line tools).

// Sets the wait cursor until the object ends, unless restored before.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Takes the wait cursor back now, before a message box.
    void restore();

private:
    bool active = false;
};

// Takes back the override cursor that a caller may have set, so a message box shows the
// normal cursor; harmless when none is set.
void restoreOverrideCursor();
