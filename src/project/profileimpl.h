#pragma once
// The definition of a project, the first page of the Project Wizard: the project catalog,
// the parameter set the tasks take ("Default" or "Currently defined"), the kind of project
// and its ordered task list. The wizard asks it to check the input, to turn the task list
// into its page sequence and, when it finishes, to write the definition into the chosen
// set and the definition block into the protocol.

#include "ui_profilebase.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class ProjectParameters;
class PropertyValue;
class QKeyEvent;
class QRadioButton;

class ProfileImpl : public QDialog, public Ui::ProfileBase
{
    Q_OBJECT

public:
    // mode 0 defines a new project on the default-parameters set, mode 1 edits the
    // current project. Both sets belong to the caller. The parent lends its font.
    ProfileImpl(QWidget *parent, ProjectParameters *defaultProject,
                ProjectParameters *currentProject, int mode);
    ~ProfileImpl() override;

    // True when a project catalog is shown and a row of the task list names a task;
    // otherwise shows why and returns false.
    bool checkInput();
    // Rebuilds the wizard's page sequence from the task list and returns the page that
    // follows pageId (0 for the first page), or 0 when pageId is not in the sequence.
    int SetListWizardPages(int pageId);
    // Stores the definition into the active set, makes it the set's initial definition and
    // writes the definition block into the protocol.
    void writeDefinition();
    // Stores the shown task list and kind into the active set.
    void storeDefinition();
    // Shows the definition of the set the mode chooses.
    void fillTaskLists();

    // Entries of the page sequence that SetListWizardPages built last: the first page
    // and one per task page; 0 before the first call.
    int wizardPageCount = 0;
    ProjectParameters *activeProject = nullptr;
    ProjectParameters *defaultProject = nullptr;
    ProjectParameters *currentProject = nullptr;
    QStringList taskList;
    QList<QWidget *> listButtons;
    // The task list, project catalog and kind of the set the mode chose at construction:
    // what Default, Project and Reset restore.
    QList<PropertyValue *> definitionValues;
    QString browseDirectory;
    int mode = 0;

public slots:
    void accept() override;
    void reject() override;
    void add();
    void remove();
    void up();
    void down();
    void browse();
    void rbList();
    void rbCompare();
    void rbRange();
    void reset();
    void project();
    void defaults();
    void rbCurrentDoc();
    void rbDefaultDoc();

protected:
    // Embedded in the wizard the dialog is no window, and Escape must not empty its page.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitTaskLists();
    // A single-task kind: the list becomes that one task and cannot be edited.
    void chooseSingleTask(const QRadioButton *button);
    void setListButtonsEnabled(bool enabled);
    void showActiveCatalog();
    void information(const QString &text);
    // Gives each of the definitionValues one of its copies and shows the definition again.
    void restoreDefinition(void (PropertyValue::*restore)());
};
