#include "prowizard.h"

#include "checkrangepage.h"
#include "comparepage.h"
#include "convertmagnitudespage.h"
#include "dictionary.h"
#include "filenames.h"
#include "helpopener.h"
#include "keptprotocol.h"
#include "mergecatalogspage.h"
#include "profileimpl.h"
#include "projectactionpage.h"
#include "projectcontext.h"
#include "projectparameters.h"
#include "propertystringvalue.h"
#include "removeduplicatepage.h"
#include "selectsubcatalogpage.h"
#include "substitutecatalogspage.h"
#include "tasktable.h"
#include "widgetfit.h"
#include "wizardpage.h"

#include <QAbstractButton>

namespace {

constexpr int definitionPage = 0;
constexpr int lastTaskPage = 2 * TaskTable::count;
// Registered so that no task page has the highest id: the framework would take that
// page for the final one and show its own Finish button there. No page leads to it.
constexpr int closingPage = lastTaskPage + 1;

bool isWizardPage(int id)
{
    return id >= definitionPage && id <= lastTaskPage;
}

} // namespace

ProWizard::ProWizard(QWidget *parent, ProjectParameters *defaultProject,
                     ProjectParameters *currentProject, int mode)
    : QWizard(parent), defaultProject(defaultProject), currentProject(currentProject), mode(mode),
      keptProtocol(std::make_unique<KeptProtocol>())
{
    if (parent)
        setFont(parent->font());
    // Before the pages: building a task dialog may already write to the protocol.
    ProjectContext::keepProtocol(*keptProtocol);

    actionPage = new ProjectActionPage(this, defaultProject, currentProject, mode);
    convertPage = new ConvertMagnitudesPage(this, currentProject);
    convertPageDefault = new ConvertMagnitudesPage(this, defaultProject);
    duplicatePage = new RemoveDuplicatePage(this, currentProject);
    duplicatePageDefault = new RemoveDuplicatePage(this, defaultProject);
    subcatalogPage = new SelectSubcatalogPage(this, currentProject);
    subcatalogPageDefault = new SelectSubcatalogPage(this, defaultProject);
    mergePage = new MergeCatalogsPage(this, currentProject);
    mergePageDefault = new MergeCatalogsPage(this, defaultProject);
    substitutePage = new SubstituteCatalogsPage(this, currentProject);
    substitutePageDefault = new SubstituteCatalogsPage(this, defaultProject);
    comparePage = new ComparePage(this, currentProject);
    comparePageDefault = new ComparePage(this, defaultProject);
    rangePage = new CheckRangePage(this, currentProject);
    rangePageDefault = new CheckRangePage(this, defaultProject);

    setPage(definitionPage, actionPage);
    registerTaskPages(TaskName::ConvertMagnitudes, convertPage, convertPageDefault);
    registerTaskPages(TaskName::RemoveDuplicates, duplicatePage, duplicatePageDefault);
    registerTaskPages(TaskName::SelectSubcatalog, subcatalogPage, subcatalogPageDefault);
    registerTaskPages(TaskName::MergeCatalogs, mergePage, mergePageDefault);
    registerTaskPages(TaskName::SubstituteCatalogs, substitutePage, substitutePageDefault);
    registerTaskPages(TaskName::CompareCatalogs, comparePage, comparePageDefault);
    registerTaskPages(TaskName::CheckRanges, rangePage, rangePageDefault);
    setPage(closingPage, new QWizardPage);
    setStartId(definitionPage);
    holdLargestPage();

    setModal(true);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::HaveHelpButton, true);
    connect(this, &QWizard::helpRequested, this, &ProWizard::showHelp);

    // The framework lays out its first page as it shows, unless it was started before: its
    // least size is then known where it is placed.
    restart();

    setWindowTitle(mode == 1 ? projectWizardTitle() + tr(" - Edit Project: %1")
                                   .arg(strippedName(currentProject->projectCatalog->value))
                             : projectWizardTitle() + tr(" - New Project"));

    // Connected after the framework's own handlers, which run first.
    connect(button(QWizard::NextButton), &QAbstractButton::clicked, this, &ProWizard::nextButton);
    connect(button(QWizard::BackButton), &QAbstractButton::clicked, this, &ProWizard::backButton);
}

ProWizard::~ProWizard() = default;

void ProWizard::registerTaskPages(TaskName task, QWizardPage *onCurrent, QWizardPage *onDefault)
{
    const int id = TaskTable::row(task).wizardPage;
    setPage(id, onCurrent);
    setPage(id + TaskTable::defaultPageOffset, onDefault);
}

void ProWizard::holdLargestPage()
{
    // The framework measures only the page it shows, and that page without its hidden tabs.
    QSize least;
    const QList<int> ids = pageIds();
    for (int id : ids) {
        WidgetFit::measureAnew(page(id));
        least = least.expandedTo(page(id)->minimumSizeHint());
    }
    for (int id : ids)
        page(id)->setMinimumSize(least);
}

QList<WizardPage *> ProWizard::taskPages() const
{
    QList<WizardPage *> pages;
    for (int id = definitionPage + 1; id <= lastTaskPage; ++id) {
        if (auto *taskPage = qobject_cast<WizardPage *>(page(id)))
            pages << taskPage;
    }
    return pages;
}

int ProWizard::nextId() const
{
    const int id = currentId();
    if (!isWizardPage(id))
        return -1;
    return actionPage->profile->SetListWizardPages(id);
}

bool ProWizard::validateCurrentPage()
{
    if (currentId() == definitionPage) {
        if (!actionPage->profile->checkInput())
            return false;
        wizardStep = 0;
        return true;
    }
    // The last task page leads to itself; the framework would only refuse the move.
    return nextId() != currentId();
}

void ProWizard::setNextText(const QString &text)
{
    setButtonText(QWizard::NextButton, text);
}

void ProWizard::nextButton()
{
    if (currentId() == definitionPage)
        return;
    ++wizardStep;
    const int pageCount = actionPage->profile->wizardPageCount;
    if (wizardStep == pageCount - 1)
        setNextText(tr("Finish"));
    if (wizardStep == pageCount)
        finish();
}

void ProWizard::backButton()
{
    const bool onDefinition = currentId() == definitionPage;
    if (onDefinition || wizardStep == actionPage->profile->wizardPageCount - 1)
        setNextText(tr("Next>"));
    // Back on page 0 the sequence starts anew with the next accepted definition.
    wizardStep = onDefinition ? -1 : wizardStep - 1;
}

void ProWizard::finish()
{
    QList<WizardPage *> sequence;
    for (int id : visitedIds().mid(1)) {
        if (auto *taskPage = qobject_cast<WizardPage *>(page(id)))
            sequence << taskPage;
    }
    for (WizardPage *taskPage : qAsConst(sequence)) {
        if (!taskPage->checkParameters()) {
            --wizardStep;
            return;
        }
    }

    ProjectContext::clearProtocol();
    actionPage->profile->writeDefinition();
    // The pages left out give their values back first: pages of one project share values
    // (the merge page also holds the comparison's reference catalog), and what a page of
    // the sequence stores must not be undone by another page's initial copies.
    for (WizardPage *taskPage : taskPages()) {
        if (!sequence.contains(taskPage))
            taskPage->discardChanges();
    }
    for (WizardPage *taskPage : qAsConst(sequence))
        taskPage->storeToProject();
    // The framework's own accept would validate the last task page again, which leads
    // nowhere but to itself.
    QDialog::done(QDialog::Accepted);
}

void ProWizard::reject()
{
    for (WizardPage *taskPage : taskPages())
        taskPage->discardChanges();
    ProjectContext::restoreProtocol(*keptProtocol);
    QWizard::reject();
}

void ProWizard::showHelp()
{
    const int id = currentId();
    if (!isWizardPage(id))
        return;
    QString page = helpProjectWizardPage();
    for (const TaskRow &row : TaskTable::rows()) {
        if (id == row.wizardPage || id == row.wizardPage + TaskTable::defaultPageOffset)
            page = row.helpPage();
    }
    helpWindow = openHelpWindow(this, page);
}
