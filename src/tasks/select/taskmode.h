#pragma once
// How a task dialog is used, given to its constructor and kept for its life: opened from
// the Tools menu on the catalog table, embedded in a Project Wizard page to edit the task's
// parameters, or built by the project run, which runs it without showing it.

namespace TaskMode {

enum : int {
    Tool = 0,
    Wizard = 1,
    ProjectRun = 2,
};

} // namespace TaskMode
