#pragma once
// One execution of the current project on the catalog table of the open catalog: the
// project start catalog back into the working catalog, the run's headers in the protocol,
// one task dialog per task of the project's task list, run in list order under a
// modeless progress dialog with Cancel, and the end the run came to. CatTable::buildProject
// makes one for each run.

#include <QString>

#include <vector>

class CatTable;
class MainWindow;
class QProgressDialog;
class QTextEdit;
class TaskDialog;
struct TaskRow;

class ProjectRun
{
public:
    enum class End {
        Complete,   // every task finished: the working catalog holds the result
        Failed,     // a task failed, or the catalog it left could not be read back: the
                    // working catalog is the project start catalog again
        Cancelled,  // Cancel was seen between two tasks: the same
        Aborted,    // the task list names an unknown task (nothing changed), or the project
                    // start catalog could not be copied (nothing changed) or not read back
                    // (the table keeps it unread)
    };

    ProjectRun(CatTable &table, MainWindow &window);
    // The run's dialogs that no member of the table keeps go with the run.
    ~ProjectRun();
    ProjectRun(const ProjectRun &) = delete;
    ProjectRun &operator=(const ProjectRun &) = delete;

    End execute();

private:
    struct Step {
        const TaskRow *task;
        TaskDialog *dialog;
    };

    // Whether every entry of the task list names a task; otherwise the message naming the
    // others has been shown.
    bool tasksKnown() const;
    // Copies the project start catalog onto the working catalog; the table reads it again
    // at once, since its open stream still names the file that was replaced (a read error
    // leaves it unread, or shows it again where one had). False when the copy failed.
    bool copyStartCatalog();
    // The Messages tab in front, both panes emptied, the run's header written into both.
    void writeHeader();
    void createDialogs();
    bool isRunDialog(const TaskDialog *dialog) const;
    void createProgressDialog();
    // Runs the steps in order until one fails, the catalog a step left cannot be read
    // back, or Cancel is seen before one.
    End runSteps();
    // Nothing runs any more, however the run ended: the dialog that said so goes, before
    // the end's own messages.
    void closeProgressDialog();
    // The opening line of a task's block in the Messages pane.
    void writeTaskOpening(const QString &taskName);
    void finishComplete();
    // After a failure or a cancel: the project start catalog again, with the line that
    // tells why.
    void returnToStartCatalog(const QString &line);
    // Into the Messages pane, then into the Corrections pane.
    void writeBothPanes(const QString &text);
    void markTasksExecuted(bool executed);

    CatTable &table;
    MainWindow &window;
    QTextEdit *messages;
    QTextEdit *corrections;
    QProgressDialog *progress = nullptr;
    std::vector<Step> steps;
    int doneCount = 0;
    QString failedTask;
};
