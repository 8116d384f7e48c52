#pragma once
// The dialog of the task "Substitute catalogs": an ordered list of add-in catalogs that a
// run brings, one after the other and each by its time span, into a work copy of the open
// catalog (the catalog in progress). OK, or the project run, puts the complete result in
// place of the working catalog; until then the working catalog and the table stay as they
// were. The dialog also shows the open catalog and the add-in last clicked.
//
// The implementation is split: construction, the list, the parameters, help and closing
// here (appendimpl.cpp); the run, OK and the project run (appendimpl_run.cpp).

#include "addinlist.h"
#include "substitutefeedback.h"
#include "taskdialog.h"
#include "ui_appendbase.h"

#include <QString>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class QTextEdit;
class WaitCursor;

class AppendImpl : public TaskDialog, public Ui::AppendBase
{
    Q_OBJECT

public:
    // owner: the catalog table (Tool, ProjectRun) or the wizard page (Wizard).
    AppendImpl(QWidget *owner, ProjectParameters *projectParameters, int taskMode);
    ~AppendImpl() override;

    // The wizard page's operations and the project run's step. The project run installs
    // the result only after a run that completed; otherwise nothing changes.
    bool checkParameters() override;
    void storeToProject() override;
    bool runInProject() override;

    // The run behind Apply: describes the list, asks (not in a project run), starts the
    // catalog in progress again from the open catalog as it was at the first run and brings
    // in every add-in. True when all were brought in; OK is enabled only then.
    bool runTask();
    // Brings the add-in at addInPath into the catalog in progress; false after a failure
    // that has been reported.
    bool substitute();

    // The list and the open catalog's panel from the project value.
    void showParameters() override;
    // The list into the project value.
    void storeParameters();
    // The description of the question and the protocol: the open catalog (by mode) and
    // a summary of every add-in.
    void describeParameters();

    // Keeps the standard binary catalogs of files, shows them in the list and returns them;
    // when none is left nothing changes.
    QStringList setAddInFiles(const QStringList &files);

    const int taskMode;
    QStringList addInFiles;
    bool notRun = true;
    QString addInPath;
    QString progressCatalogPath;
    QString initialCopyPath;
    QTextEdit *correctionPane = nullptr;
    QString substituteText;
    QString lastDirectory;

public slots:
    void accept() override;
    void helpButton();
    void ins();
    void del();
    void browse();
    void down();
    void up();
    // The frame's Default, then the add-in panel's bare captions.
    void defaults();
    void start();
    void RowClicked(QListWidgetItem *item);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Takes the run's wait cursor back before the messages that come after it.
    class Feedback : public SubstituteFeedback
    {
    public:
        explicit Feedback(AppendImpl *dialog) : dialog(dialog) {}
        void restoreCursor() override;

    private:
        AppendImpl *dialog;
    };

    void connectSlots();
    // An empty list asks for add-ins (a message) and refuses to go on.
    bool refuseEmptyList() const;
    // The run's steps.
    bool makeWorkCopies();
    bool substituteAll();
    void completeRun();
    void showResult();
    // Puts the catalog in progress in place of the working catalog and reloads the table.
    bool installResult();
    void writeCorrections(const QString &text);
    // "*** End of Task: : <task> ***" and the line ends given.
    QString endLine(const QString &lineEnds) const;

    std::unique_ptr<AddInList> addInList;
    WaitCursor *runCursor = nullptr;   // the run's wait cursor while it lasts
    // The catalog in progress holds the complete result of the last run.
    bool resultReady = false;
};
