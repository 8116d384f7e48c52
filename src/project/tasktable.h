#pragma once
// The seven catalog tasks that a project can list, one row each in the order the
// dictionary names them: the task's name, its icon, the further catalogs it reads, its
// wizard page and how the project run makes its dialog.
// Every part of the projects (tree, definition dialog, wizard, run) takes what it knows
// of a task from this table, so no task name or icon is written anywhere else. A new
// per-task fact is one more member of TaskRow and one more value in each row.

#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>

// The tasks in table order: the five list tasks, then the two single tasks.
enum class TaskName {
    ConvertMagnitudes,
    RemoveDuplicates,
    SelectSubcatalog,
    MergeCatalogs,
    SubstituteCatalogs,
    CompareCatalogs,
    CheckRanges,
};

// The catalogs a task reads beside the working catalog, as the project stores them.
enum class TaskInputs {
    None,
    MergeAddIns,       // the merge's add-in list
    SubstituteAddIns,  // the substitute's add-in list
    CompareReference,  // the compare's reference catalog (and its compare mode)
};

class CatTable;
class TaskDialog;

// How the project run makes a task's dialog, and the catalog table's member that keeps
// the last dialog of its kind once a run has ended (merge and compare share one).
struct RunDialog {
    // The task's dialog on the table and the table's project, in the ProjectRun mode.
    TaskDialog *(*create)(CatTable *table);
    // What the member holds, and a dialog put into it (what it held is not deleted).
    // Both null for a dialog that no member keeps: the run deletes it when it ends.
    TaskDialog *(*held)(const CatTable &table);
    void (*keep)(CatTable &table, TaskDialog *dialog);
};

struct TaskRow {
    TaskName task;
    QString (*name)();  // the name a project's task list holds, from the dictionary
    const char *icon;   // resource path of the task's icon
    TaskInputs inputs;
    // The Project Wizard's page of the task bound to the current project; the same page
    // bound to the default-parameters project is TaskTable::defaultPageOffset further on.
    int wizardPage;
    QString (*helpPage)();  // the task's page of the manual, from the dictionary
    RunDialog runDialog;
};

class ProjectParameters;

class TaskTable
{
public:
    static constexpr int count = 7;
    // The wizard holds every task page twice: pages 1 to 7 on the current project, the
    // same tasks in the same order on the default-parameters project after them.
    static constexpr int defaultPageOffset = count;
    using Rows = std::array<TaskRow, count>;

    // Every row, in TaskName order.
    static const Rows &rows();
    static const TaskRow &row(TaskName task);
    // The row of the task called name (whole text, case-sensitive); null for any other text.
    static const TaskRow *find(const QString &name);
    // The entries of a task list that name no task, each once and in list order, as the
    // messages quote them: "A", "B". Empty when every entry names a task.
    static QString unknownNames(const QStringList &taskList);

    static QString name(TaskName task);
    static QIcon icon(TaskName task);
    // The icon of the task called name; an empty icon for a text that names no task.
    static QIcon icon(const QString &name);

    // The catalogs that project gives a task with these inputs, as it stores them: the
    // merge's or the substitute's add-ins in order, or the compare's reference alone.
    static QStringList inputCatalogs(const ProjectParameters &project, TaskInputs inputs);
    // The same choice among the three as a caller holds them (a tree shows file names).
    static QStringList inputCatalogs(TaskInputs inputs, const QStringList &mergeAddIns,
                                     const QStringList &substituteAddIns,
                                     const QString &compareReference);
};
