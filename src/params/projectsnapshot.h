#pragma once
// The state of every value of a project at one moment (the four texts and the modified
// flag), to be given back when a command that edits the project in place is cancelled.

#include <QString>

#include <vector>

class ProjectParameters;

class ProjectSnapshot
{
public:
    explicit ProjectSnapshot(const ProjectParameters &project);

    // Gives each value of project what the value at the same place had when the snapshot
    // was taken; the value's parsed form (list items, function parts) follows its text.
    void restore(ProjectParameters &project) const;

private:
    struct Kept {
        QString value;
        QString savedValue;
        QString initialValue;
        QString defaultValue;
        bool modified = false;
    };
    std::vector<Kept> kept;
};
