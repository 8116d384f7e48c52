#include "projectrun.h"

#include "bottomwindow.h"
#include "catalogio.h"
#include "cattable.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "prompt.h"
#include "projectparameters.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "taskdialog.h"
#include "tasktable.h"
#include "treeprofiledelegate.h"
#include "treeprofilemodel.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

const char *const progressTitle = "Project execution in progress";
// The pause after which the progress dialog is repainted once more after a task.
constexpr int repaintDelay = 2000;

QString progressLabel(const QString &taskName)
{
    return QLatin1String(progressTitle) + QStringLiteral(" ...\n") + taskName;
}

} // namespace

bool CatTable::buildProject()
{
    MainWindow *window = MainWindow::instance;
    // The run processes events between its tasks; nothing may start another meanwhile.
    if (projectRunning || !window)
        return false;
    const QScopedValueRollback<bool> running(projectRunning, true);
    ProjectRun run(*this, *window);
    return run.execute() == ProjectRun::End::Complete;
}

ProjectRun::ProjectRun(CatTable &table, MainWindow &window)
    : table(table), window(window), messages(window.bottomWindow->messageTab),
      corrections(window.bottomWindow->correctionTab)
{
}

ProjectRun::~ProjectRun()
{
    // A member keeps the last dialog of its kind; the others, the conversion's among
    // them, are the run's own.
    for (const Step &step : steps) {
        const RunDialog &kind = step.task->runDialog;
        if (!kind.held || kind.held(table) != step.dialog)
            delete step.dialog;
    }
}

ProjectRun::End ProjectRun::execute()
{
    if (!tasksKnown() || !copyStartCatalog() || table.catalogUnread)
        return End::Aborted;
    writeHeader();
    createDialogs();
    createProgressDialog();
    const End end = runSteps();
    closeProgressDialog();
    switch (end) {
    case End::Complete:
        finishComplete();
        break;
    case End::Failed:
        returnToStartCatalog(
            QStringLiteral("Task \"%1\" failed; the project run stopped and the catalog is the "
                           "project start catalog again.\n")
                .arg(failedTask));
        break;
    case End::Cancelled:
        returnToStartCatalog(QStringLiteral("Canceled by user.\n"));
        break;
    case End::Aborted:
        break;
    }
    return end;
}

bool ProjectRun::tasksKnown() const
{
    const QString unknown = TaskTable::unknownNames(table.project->projectAction->items);
    if (unknown.isEmpty())
        return true;
    Prompt::critical(&window, appTitle(), projectUnknownTasksRun().arg(unknown));
    return false;
}

bool ProjectRun::copyStartCatalog()
{
    if (!CatalogIO().copyCatalogFile(window.projectBinPath, window.openBinPath))
        return false;
    table.reload();
    return true;
}

void ProjectRun::writeHeader()
{
    window.bottomWindow->showMessages();
    const QString start = QStringLiteral("Build Project Messages:\n\n");
    messages->clear();
    messages->insertPlainText(start);
    corrections->clear();
    corrections->insertPlainText(start);
    const QString projectFile
        = window.curProjectFile.isEmpty() ? QStringLiteral("unnamed") : window.curProjectFile;
    writeBothPanes(QStringLiteral("Project File: ") + projectFile + QStringLiteral("\n\n")
                   + CatalogIO().initialCatalogSummary(table.project->projectCatalog->value));
}

void ProjectRun::createDialogs()
{
    // Every name is known: tasksKnown has checked them.
    for (const QString &name : qAsConst(table.project->projectAction->items)) {
        const TaskRow *task = TaskTable::find(name);
        if (!task)
            continue;
        const RunDialog &kind = task->runDialog;
        // The dialog the member held before this run goes; one this run made stays in the
        // run until the run ends, also where a task is listed twice or merge and compare
        // share the member.
        if (kind.held) {
            TaskDialog *before = kind.held(table);
            if (before && !isRunDialog(before)) {
                kind.keep(table, nullptr);
                delete before;
            }
        }
        TaskDialog *dialog = kind.create(&table);
        if (kind.keep)
            kind.keep(table, dialog);
        steps.push_back({task, dialog});
    }
}

bool ProjectRun::isRunDialog(const TaskDialog *dialog) const
{
    return std::any_of(steps.begin(), steps.end(),
                       [dialog](const Step &step) { return step.dialog == dialog; });
}

void ProjectRun::createProgressDialog()
{
    delete table.progressDialog;
    const int count = int(steps.size());
    progress = new QProgressDialog(QLatin1String(progressTitle), QStringLiteral("Cancel"), 0,
                                   count, &table, Qt::WindowFlags());
    table.progressDialog = progress;
    progress->setRange(0, count);
    progress->setLabelText(progressLabel(QString()));
    progress->show();
}

ProjectRun::End ProjectRun::runSteps()
{
    TreeProfileModel *panel = window.profileList->view->model;
    for (const Step &step : steps) {
        // The only place where the run lets the user in: a click on Cancel arrives here.
        QCoreApplication::processEvents();
        if (progress->wasCanceled())
            return End::Cancelled;
        const QString name = step.task->name();
        panel->setCurrentTask(name);
        writeTaskOpening(name);
        progress->setLabelText(progressLabel(name));
        progress->setValue(doneCount);
        // A step whose catalog could not be read back (the table said so and keeps it
        // unread) fails as one that returned false.
        if (!step.dialog->runInProject() || table.catalogUnread) {
            failedTask = name;
            return End::Failed;
        }
        QTimer::singleShot(repaintDelay, &table, &CatTable::TimeOutShot);
        ++doneCount;
    }
    return End::Complete;
}

void ProjectRun::writeTaskOpening(const QString &taskName)
{
    QString line = taskBeginMarker() + taskName + QStringLiteral(" ***\n\n");
    if (taskName == listTaskName(ListTask::SelectSubcatalog))
        line.prepend(QLatin1Char('\n'));
    messages->insertPlainText(line);
    messages->ensureCursorVisible();
}

void ProjectRun::closeProgressDialog()
{
    // A reset also stops the dialog's own timer, which would otherwise show it again once
    // its minimum duration has passed since a value at the range's start.
    progress->reset();
    progress->hide();
}

void ProjectRun::finishComplete()
{
    markTasksExecuted(true);
    messages->repaint();
    messages->ensureCursorVisible();
    corrections->ensureCursorVisible();
    window.profileList->view->model->setCurrentTask(QString());
    window.setCurrentFile(QString());
    window.catalogModified = true;
    window.protocolModified = true;
}

void ProjectRun::returnToStartCatalog(const QString &line)
{
    markTasksExecuted(false);
    if (copyStartCatalog()) {
        writeBothPanes(line);
    } else {
        // The working catalog holds what the finished tasks left: it is no longer the file
        // it was named after.
        table.reload();
        window.setCurrentFile(QString());
        window.catalogModified = true;
    }
    window.protocolModified = true;
}

void ProjectRun::writeBothPanes(const QString &text)
{
    messages->insertPlainText(text);
    corrections->insertPlainText(text);
}

void ProjectRun::markTasksExecuted(bool executed)
{
    ProfileTreeView *view = window.profileList->view;
    view->delegate->executed = executed;
    view->viewport()->repaint();
}
