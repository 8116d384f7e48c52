#pragma once
// What every task dialog shares: the mode it was built in, the parameter values of a
// project it edits in place (with their initial, saved and default copies), the fields
// bound to them, the task's protocol block in the Messages tab, the question before a
// run, the progress line, the geometry kept in the main window and the help page.
// A task dialog derives from this frame and from its form; the Project Wizard's pages
// and the project run drive any task through the three virtual operations.

#include "taskmode.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class CatTable;
class HelpWindow;
class LineDocProperty;
class MainWindow;
class ProjectParameters;
class PropertyValue;
class QCloseEvent;
class QFile;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QToolButton;
class QWidget;

class TaskDialog : public QDialog
{
    Q_OBJECT

public:
    ~TaskDialog() override;

    // The launchers' show: the dialog shown at the size and position that the main window
    // keeps for it, and at least as large as every tab of it needs.
    void showAtKeptGeometry();

    // The wizard's finish: validates the fields and builds the description; unless the
    // mode is ProjectRun, asks whether to execute the task. False on a refused value or No.
    virtual bool checkParameters() = 0;
    // The wizard's store: writes the complete task block with the description into the
    // protocol and makes the values initial.
    virtual void storeToProject() = 0;
    // The project run's step, after the run wrote the task header: runs the task without
    // questions and leaves its result in the working catalog. False ends the project run.
    virtual bool runInProject() = 0;

    // Every value back to its initial copy, with nothing shown: the wizard that closes
    // gives back the values of a page it does not store.
    void restoreInitialValues();

    // The task's name: window title, protocol block and question.
    QString taskName() const { return name; }
    // The user's file the open catalog was read from (empty when it has none): the name
    // under which the Tools dialogs describe the working catalog.
    static QString openCatalogFile();

    QFile *catalogFile = nullptr;                  // the owner's working catalog; not owned
    ProjectParameters *projectParameters;          // not owned
    int mode;                                      // a TaskMode
    CatTable *owner = nullptr;                     // null in the Wizard mode
    QList<LineDocProperty *> editBindings;         // owned
    QList<PropertyValue *> values;                 // the task's values; the project owns them
    QTextEdit *messages = nullptr;                 // the Messages tab of the protocol panel
    QString description;                           // the parameter description of a run
    HelpWindow *helpWindow = nullptr;              // owned through the Qt parent
    // In a project run: the protocol lines on listed catalogs whose header counts other than
    // the records they hold, written when the task runs.
    QString countNotes;

public slots:
    // Escape does nothing: the dialog closes only through OK, Cancel or its close button.
    void reject() override;
    // Every value back to its initial, saved (project file) or default copy, then shown.
    void reset();
    void project();
    void defaults();
    // From 2 on, the progress value as the comment line "Record: %1", repainted at once.
    virtual void ProgressBarChanged(int value);
    // The parameters differ from those of the last run: OK waits for the next one.
    void parametersChanged();

protected:
    // Where the main window keeps this dialog's position and size; null members when the
    // dialog's caller keeps them itself.
    using PositionMember = QPoint MainWindow::*;
    using SizeMember = QSize MainWindow::*;

    // Built without a Qt parent and modal: takes the owner's font and, outside the Wizard
    // mode, the owner as the catalog table.
    TaskDialog(QWidget *owner, ProjectParameters *projectParameters, int mode,
               const QString &taskName, PositionMember position, SizeMember size);

    // The frame's part of the construction, once the form is set up on the dialog: the
    // title, an empty comment line (hidden in the Wizard mode), the progress bar at 0 and
    // connected to ProgressBarChanged, OK disabled until a run completes and, in the Tool
    // mode, no Project button and the Messages tab in front. A form without a progress bar
    // passes none.
    void setUpFrame(QLabel *commentLabel, QProgressBar *progressBar, QPushButton *okButton,
                    QToolButton *projectButton);
    // For the dialogs whose OK installs the result of the last run (Apply): every change of
    // a field, switch, choice or list of the form after that run takes OK back until the
    // next one. Called once the form is set up; other changes call parametersChanged.
    void watchParameters();
    // Binds a form field to a value of the task: appends both to values and editBindings.
    void bindField(QWidget *field, PropertyValue *value);
    // Puts the values into the widgets; the frame refreshes every binding in list order.
    virtual void showParameters();
    // The bound fields into their values: a line edit's text, a spin box's number.
    void storeBoundFields();

    // Cancel and the window's close button: the values return to their initial copies,
    // the protocol gets the canceled line, and the dialog closes. Qt's own handler would
    // call the empty reject and keep the dialog open.
    void closeEvent(QCloseEvent *event) override;

    // The protocol block, each part inserted at the cursor of the Messages tab.
    void writeProtocol(const QString &text);
    // Where a listed catalog whose header counts other than its records is told: the count
    // notes in a project run, which asks nothing, a warning (null) otherwise.
    QString *countNotesOfRun();
    // The count notes gathered since the last run, into the protocol as the task runs.
    void writeCountNotes();
    void writeTaskHeader();
    void writeTaskEnd();
    // The wizard's store up to the block's end, which the caller writes: the task header,
    // then describe (it builds the description and stores the fields into the values), the
    // values made initial and the description written.
    void storeDescribed(const std::function<void()> &describe);
    void showMessagesTab();
    // The description's line on the catalog the task runs on: the initial catalog's
    // summary in the Tool mode, the working catalog's in a project run, none in the wizard.
    QString catalogSummaryLine() const;
    // The Tool mode's part of it: "Initial catalog" under the name of the user's file
    // ("unnamed" without one), with the count and end records of the working catalog,
    // which tasks run since the file was read may have changed.
    static QString openCatalogSummary();
    // The working catalog's count and end records, as the protocol lines quote it.
    static QString workingCatalogSummary();
    // "Do you want to execute <task>?" followed by the description; false only on No.
    bool askToExecute();
    // A question of the same form with another leading text; %1 is the task's name.
    bool askQuestion(const QString &lead);

    // The end of OK: the values become initial, the protocol counts as modified and so
    // does the catalog when the task changed its records (a task that changed none leaves
    // the flag as it was), the protocol (and a corrections pane given) scrolls to its end
    // (Tool mode), the geometry is kept, the status line is given back and the dialog
    // finishes with 1.
    void finishAccept(bool catalogChanged, QTextEdit *corrections = nullptr);
    // The dialog's position and size into the main window.
    void keepGeometry();
    // Opens the manual on the task's page, replacing the help window opened before.
    void showHelp(const QString &page);

private:
    QString name;
    PositionMember positionMember;
    SizeMember sizeMember;
    QLabel *commentLabel = nullptr;
    QPushButton *acceptButton = nullptr;
};
