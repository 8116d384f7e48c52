#pragma once
// The Project Wizard, in which the user defines a new project or edits the current one.
// Page 0 holds the definition; from its task list the wizard derives the sequence of task
// pages, each embedding its task's dialog. Every task page exists twice, on the current
// project and on the default-parameters project the caller made for this run, and the
// parameter set chosen on page 0 picks which of the two the sequence uses. On the last
// task page Next reads "Finish": every page of the sequence is checked, the protocol is
// rewritten with the definition and one block per task, and the chosen project receives
// them. The caller owns both projects and reads the choice from the definition dialog's
// `radioButtonDefault`: checked means `defaultProject`, else `currentProject`.

#include <QWizard>

#include <memory>

class CheckRangePage;
class ComparePage;
class ConvertMagnitudesPage;
class HelpWindow;
class KeptProtocol;
class MergeCatalogsPage;
class ProjectActionPage;
class ProjectParameters;
class RemoveDuplicatePage;
class SelectSubcatalogPage;
class SubstituteCatalogsPage;
class WizardPage;
enum class TaskName;

class ProWizard : public QWizard
{
    Q_OBJECT

public:
    // mode 0 defines a new project, mode 1 edits the current one. The parent lends its font.
    ProWizard(QWidget *parent, ProjectParameters *defaultProject,
              ProjectParameters *currentProject, int mode);
    ~ProWizard() override;

    // The page that follows the current one in the sequence; the last task page follows
    // itself, so the wizard never counts a task page as its final page. Asked by the
    // framework at many moments, it only reads (and rebuilds the sequence from page 0).
    int nextId() const override;

    ProjectActionPage *actionPage = nullptr;
    ConvertMagnitudesPage *convertPage = nullptr;
    ConvertMagnitudesPage *convertPageDefault = nullptr;
    RemoveDuplicatePage *duplicatePage = nullptr;
    RemoveDuplicatePage *duplicatePageDefault = nullptr;
    SelectSubcatalogPage *subcatalogPage = nullptr;
    SelectSubcatalogPage *subcatalogPageDefault = nullptr;
    MergeCatalogsPage *mergePage = nullptr;
    MergeCatalogsPage *mergePageDefault = nullptr;
    SubstituteCatalogsPage *substitutePage = nullptr;
    SubstituteCatalogsPage *substitutePageDefault = nullptr;
    ComparePage *comparePage = nullptr;
    ComparePage *comparePageDefault = nullptr;
    CheckRangePage *rangePage = nullptr;
    CheckRangePage *rangePageDefault = nullptr;
    ProjectParameters *defaultProject = nullptr;  // not owned
    ProjectParameters *currentProject = nullptr;  // not owned
    int mode = 0;
    HelpWindow *helpWindow = nullptr;  // the last one showHelp opened; owned through the parent

    // The position of the current page in the sequence: 0 on page 0 after its definition
    // was accepted, k on the k-th task page, -1 after Back to page 0.
    int wizardStep = 0;

public slots:
    // Cancel, the close button and Escape: the pages give back the values they put into
    // their projects, and the protocol is as it was before the wizard was built (the
    // duplicates dialog heads the Corrections with its task when it is built, and the
    // checks of a refused Finish write their headers).
    void reject() override;

protected:
    // Next on page 0 checks the definition (its message once per press); Next on the last
    // task page does not move, since there it finishes.
    bool validateCurrentPage() override;

private slots:
    void nextButton();
    void backButton();
    void showHelp();

private:
    // Checks every task page of the sequence, then rewrites the protocol, stores the
    // definition and the pages into the chosen project and closes the wizard accepted.
    void finish();
    // Registers a task's two pages under their ids.
    void registerTaskPages(TaskName task, QWizardPage *onCurrent, QWizardPage *onDefault);
    // Gives every page the least size of the largest, every tab of it counted: no page is
    // cut, and the wizard keeps its size from page to page.
    void holdLargestPage();
    QList<WizardPage *> taskPages() const;
    void setNextText(const QString &text);

    std::unique_ptr<KeptProtocol> keptProtocol;
};
