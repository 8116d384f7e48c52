/*
 * Lets the user define a project, meaning its catalog, its tasks and its kind, and turns the task
 * list into the wizard's page order. The dialog works on one of two parameter sets, activeProject,
 * which the radio buttons switch. Task rows and kind live in the widgets until storeDefinition
 * writes them to the active set, whereas browse writes the catalog to both sets at once. accept
 * checks the input, stores it, saves it as the initial definition and reports it to the messages.
 * SetListWizardPages reads the rows on show, so it follows edits not yet stored.
 */
#include "profileimpl.h"

#include "catalogio.h"
#include "dictionary.h"
#include "filenames.h"
#include "projectcontext.h"
#include "projectparameters.h"
#include "prompt.h"
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "tasktable.h"
#include "widgetfit.h"

#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>

#include <algorithm>
#include <map>

namespace {

// The wizard's first page, the one this dialog fills.
constexpr int definitionPage = 0;

// The stored texts of the kinds.
const QString listKind = QStringLiteral("0");
const QString compareKind = QStringLiteral("1");
const QString rangeKind = QStringLiteral("2");

// The values of a set that the dialog defines, in the order the buttons restore them.
QList<PropertyValue *> definitionOf(const ProjectParameters *set)
{
    // These pointers refer to the values inside the set, so restoring or saving through them
    // changes the set itself.
    return {set->projectAction, set->projectCatalog, set->projectKind};
}

QStringList rowTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

} // namespace

// Both sets are used through plain pointers that the dialog does not delete; they must be non-null
// and outlive it.
ProfileImpl::ProfileImpl(QWidget *parent, ProjectParameters *defaultProject,
                         ProjectParameters *currentProject, int mode)
    : QDialog(parent),
      activeProject(defaultProject),
      defaultProject(defaultProject),
      currentProject(currentProject),
      mode(mode)
{
    if (parent)
        setFont(parent->font());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    setupUi(this);
    setWindowTitle(projectWizardTitle());
    setModal(true);
    labelNoText->hide();

    listWidgetIn->clear();
    // The names come in one text parted by '@': "A@B" gives two rows.
    for (const QString &name : taskNames().split(QLatin1Char('@')))
        listWidgetIn->addItem(new QListWidgetItem(TaskTable::icon(name), name));
    radioButtonCompare->setIcon(TaskTable::icon(TaskName::CompareCatalogs));
    radioButtonCompare->setText(TaskTable::name(TaskName::CompareCatalogs));
    radioButtonRange->setIcon(TaskTable::icon(TaskName::CheckRanges));
    radioButtonRange->setText(TaskTable::name(TaskName::CheckRanges));
    listWidgetIn->setCurrentRow(0);
    // This counts the rows of listWidgetIn, so the list has to be filled first.
    fitTaskLists();

    // setListButtonsEnabled walks this list, which therefore has to be set before the call.
    listButtons = {pushButtonAdd, pushButtonRemove, pushButtonUp, pushButtonDown};
    setListButtonsEnabled(true);

    fillTaskLists();
    // fillTaskLists has just chosen the active set by the mode, so these are the values of the set
    // the dialog opens with. They stay so when the user switches sets.
    definitionValues = definitionOf(activeProject);

    // The radio buttons are connected through clicked, which setChecked does not emit; with
    // toggled, fillTaskLists would run the slots and could clear the list it has just filled.
    connect(toolButtonBrowse, &QToolButton::clicked, this, &ProfileImpl::browse);
    connect(radioButtonDefault, &QRadioButton::clicked, this, &ProfileImpl::rbDefaultDoc);
    connect(radioButtonCurrent, &QRadioButton::clicked, this, &ProfileImpl::rbCurrentDoc);
    connect(radioButtonRange, &QRadioButton::clicked, this, &ProfileImpl::rbRange);
    connect(radioButtonList, &QRadioButton::clicked, this, &ProfileImpl::rbList);
    connect(radioButtonCompare, &QRadioButton::clicked, this, &ProfileImpl::rbCompare);
    connect(pushButtonAdd, &QToolButton::clicked, this, &ProfileImpl::add);
    connect(pushButtonRemove, &QToolButton::clicked, this, &ProfileImpl::remove);
    connect(pushButtonUp, &QToolButton::clicked, this, &ProfileImpl::up);
    connect(pushButtonDown, &QToolButton::clicked, this, &ProfileImpl::down);
    connect(toolButtonReset, &QToolButton::clicked, this, &ProfileImpl::reset);
    connect(toolButtonProject, &QToolButton::clicked, this, &ProfileImpl::project);
    connect(toolButtonDefault, &QToolButton::clicked, this, &ProfileImpl::defaults);

    browseDirectory = ProjectContext::openUserFileDirectory();
}

ProfileImpl::~ProfileImpl() = default;

void ProfileImpl::fitTaskLists()
{
    // However small the wizard, each list shows every task name whole (the task list may
    // also hold one of the single tasks) and all the tasks that can be listed at once.
    QStringList names;
    // The names of all tasks are measured, not just those of listWidgetIn, because listWidgetOut
    // can also hold a single task that is chosen by its radio button.
    for (const TaskRow &task : TaskTable::rows())
        names << task.name();
    const int rows = listWidgetIn->count();
    for (QListWidget *list : {listWidgetIn, listWidgetOut}) {
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setMinimumSize(WidgetFit::widthForItems(list, names),
                             WidgetFit::heightForRows(list, rows));
    }
}

void ProfileImpl::fillTaskLists()
{
    // Mode 1 starts from the current set, any other mode from the default one. A restore comes
    // through here too and so returns to that set even if the user had switched.
    if (mode == 1) {
        activeProject = currentProject;
        radioButtonCurrent->setChecked(true);
    } else {
        activeProject = defaultProject;
        radioButtonDefault->setChecked(true);
    }

    // Emptied here and filled again by storeDefinition; in between, the rows of listWidgetOut are
    // the list that counts.
    taskList.clear();
    listWidgetOut->clear();
    for (const QString &name : activeProject->projectAction->items)
        listWidgetOut->addItem(new QListWidgetItem(TaskTable::icon(name), name));

    showActiveCatalog();

    // Checking a button runs no slot: a stored single-task kind keeps the list as read
    // and the list buttons as they are.
    const QString &kind = activeProject->projectKind->value;
    // A kind that matches none of the three texts checks no button here.
    if (kind == listKind)
        radioButtonList->setChecked(true);
    else if (kind == compareKind)
        radioButtonCompare->setChecked(true);
    else if (kind == rangeKind)
        radioButtonRange->setChecked(true);
}

void ProfileImpl::showActiveCatalog()
{
    label->setText(strippedName(activeProject->projectCatalog->value));
}

void ProfileImpl::information(const QString &text)
{
    Prompt::information(this, projectWizardTitle(), text, QMessageBox::Ok);
}

void ProfileImpl::setListButtonsEnabled(bool enabled)
{
    for (QWidget *button : listButtons)
        button->setEnabled(enabled);
}

void ProfileImpl::add()
{
    const QListWidgetItem *chosen = listWidgetIn->currentItem();
    if (!chosen)
        return;
    bool listed = false;
    for (const QString &text : rowTexts(listWidgetOut)) {
        if (text != chosen->text())
            continue;
        information(tr("Task \"%1\" has exist in list of Compilation of a catalog  already")
                        .arg(chosen->text()));
        listed = true;
    }
    // A new item is made because a QListWidgetItem belongs to one list; the task stays on offer in
    // listWidgetIn.
    if (!listed)
        listWidgetOut->addItem(new QListWidgetItem(chosen->icon(), chosen->text()));
}

void ProfileImpl::remove()
{
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (listWidgetOut->currentItem())
        delete listWidgetOut->takeItem(listWidgetOut->currentRow());
}

void ProfileImpl::up()
{
    const int row = listWidgetOut->currentRow();
    // Row 0 is already at the top, and -1 means that no row is current.
    if (row <= 0)
        return;
    // The item is taken out before insertItem runs, so the target counts in the shortened list:
    // with A, B, C and row 2, C is taken and goes in at 1, giving A, C, B. The current row is then
    // set again to follow the moved task.
    listWidgetOut->insertItem(row - 1, listWidgetOut->takeItem(row));
    listWidgetOut->setCurrentRow(row - 1);
}

void ProfileImpl::down()
{
    const int row = listWidgetOut->currentRow();
    // Neither the last row nor a missing current row can move down.
    if (row < 0 || row >= listWidgetOut->count() - 1)
        return;
    // With A, B, C and row 0, A is taken, leaving B, C, and goes in at 1, giving B, A, C.
    listWidgetOut->insertItem(row + 1, listWidgetOut->takeItem(row));
    listWidgetOut->setCurrentRow(row + 1);
}

void ProfileImpl::chooseSingleTask(const QRadioButton *button)
{
    const QStringList rows = rowTexts(listWidgetOut);
    // A list whose rows all name this task already stays as it is, even with the task listed
    // twice. The test for an empty list is needed because there both counts are 0 and would look
    // like a match.
    if (rows.isEmpty() || rows.count(button->text()) != rows.size()) {
        listWidgetOut->clear();
        listWidgetOut->addItem(new QListWidgetItem(button->icon(), button->text()));
    }
    // A single-task kind has a fixed list, so adding, removing and moving are switched off until
    // rbList allows them again.
    setListButtonsEnabled(false);
}

void ProfileImpl::rbCompare()
{
    chooseSingleTask(radioButtonCompare);
}

void ProfileImpl::rbRange()
{
    chooseSingleTask(radioButtonRange);
}

void ProfileImpl::rbList()
{
    const QStringList rows = rowTexts(listWidgetOut);
    // Only a list holding one of the single tasks is emptied; clicking the button while an
    // ordinary list is shown keeps the user's rows.
    if (rows.contains(radioButtonCompare->text()) || rows.contains(radioButtonRange->text()))
        listWidgetOut->clear();
    setListButtonsEnabled(true);
}

// Only the catalog label follows the newly active set: the task list and the kind shown
// are the user's work in progress, which the next storeDefinition gives to that set.
void ProfileImpl::rbCurrentDoc()
{
    activeProject = currentProject;
    showActiveCatalog();
}

void ProfileImpl::rbDefaultDoc()
{
    activeProject = defaultProject;
    showActiveCatalog();
}

void ProfileImpl::browse()
{
    const QString path = Prompt::openFileName(this, tr("Open standard format catalog"),
                                              browseDirectory, ProjectContext::catalogFilter());
    // A cancelled dialog or a file that is not a standard catalog changes neither the sets nor the
    // label.
    if (path.isEmpty() || !CatalogIO().isStandardCatalog(path))
        return;
    // Both sets take the catalog, so that switching sets later keeps it.
    defaultProject->projectCatalog->setValue(path);
    currentProject->projectCatalog->setValue(path);
    label->setText(strippedName(path));
    browseDirectory = QFileInfo(path).absolutePath();
}

void ProfileImpl::restoreDefinition(void (PropertyValue::*restore)())
{
    // The caller passes the member function that picks the copy: default, saved or initial.
    for (PropertyValue *value : definitionValues)
        (value->*restore)();
    // The widgets are filled anew from the restored set, which drops rows and a kind not yet
    // stored.
    fillTaskLists();
}

void ProfileImpl::defaults()
{
    restoreDefinition(&PropertyValue::restoreDefault);
}

void ProfileImpl::project()
{
    restoreDefinition(&PropertyValue::restoreSaved);
}

void ProfileImpl::reset()
{
    restoreDefinition(&PropertyValue::restoreInitial);
}

bool ProfileImpl::checkInput()
{
    // The label shows the name of the stored catalog, so an empty label stands for a missing one.
    // This check comes first, and the user gets one message at a time.
    if (label->text().isEmpty()) {
        information(tr("Initial Catalog section: Insert Project Catalog.\n"
                       "Push  \"Browse\" button to select catalog."));
        return false;
    }
    // Rows that name no task give no page, so a list of only such rows is empty.
    const QStringList rows = rowTexts(listWidgetOut);
    // none_of is true for an empty list as well, so that is refused too; one row that names a
    // known task is enough to pass.
    if (std::none_of(rows.begin(), rows.end(),
                     [](const QString &text) { return TaskTable::find(text); })) {
        information(tr("Tasks section: List of task is empty. "
                       "Insert at least one task in this list."));
        return false;
    }
    return true;
}

void ProfileImpl::storeDefinition()
{
    // Rows are stored as they stand, including duplicates and names that no task has;
    // SetListWizardPages leaves those out when it builds the pages.
    taskList = rowTexts(listWidgetOut);
    activeProject->projectAction->setList(taskList);
    // With no kind checked (a stored kind the dialog does not know) the kind stays.
    if (radioButtonList->isChecked())
        activeProject->projectKind->setValue(listKind);
    else if (radioButtonCompare->isChecked())
        activeProject->projectKind->setValue(compareKind);
    else if (radioButtonRange->isChecked())
        activeProject->projectKind->setValue(rangeKind);
}

void ProfileImpl::writeDefinition()
{
    // This has to come first: both the initial copies and the report below are taken from the set,
    // not from the widgets.
    storeDefinition();
    // The set that received the definition keeps it as its initial one, which Reset
    // restores.
    for (PropertyValue *value : definitionOf(activeProject))
        value->saveAsInitial();

    QString block =
        tr("\n*** The definition of  parametres of the project by Project Wizard. ***\n\n");
    block += tr("Initial catalogs ")
        + CatalogIO().initialCatalogSummary(activeProject->projectCatalog->value);
    block += radioButtonDefault->isChecked()
        ? tr("Initially \"Default Parameters of Tasks\" was used.\n")
        : tr("Initially \"Currently Defined Parameters of Tasks\" was used.\n");
    block += tr("List of Tasks:\n");
    // These items were just stored from listWidgetOut, so the report lists the tasks in the order
    // shown.
    for (const QString &name : activeProject->projectAction->items)
        block += name + QLatin1Char('\n');
    block += QLatin1Char('\n');
    ProjectContext::insertMessages(block);
}

// Returns the page that follows pageId. With tasks on pages 3 and 5 and no offset, next holds 0 to
// 3, 3 to 5 and 5 to 5, so page 0 leads to 3 and page 5, as the last, to itself. A page not in the
// map, such as 4, gives 0. If 3, 5, 3 were kept with the repeat, the entry for 3 would be
// overwritten with 3 and page 5 would be lost.
int ProfileImpl::SetListWizardPages(int pageId)
{
    // Each task has its page for the default set a fixed distance after the one for the current
    // set, so the checked radio button decides which group of pages is visited.
    const int offset = radioButtonDefault->isChecked() ? TaskTable::defaultPageOffset : 0;
    QList<int> sequence;
    for (const QString &text : rowTexts(listWidgetOut)) {
        const TaskRow *task = TaskTable::find(text);
        // A task listed twice has one page: the wizard visits a page once, and a second
        // entry would lead back to it and cut off the pages after it.
        if (task && !sequence.contains(task->wizardPage + offset))
            sequence << task->wizardPage + offset;
    }

    std::map<int, int> next;
    // Without a known task the first page leads to itself and is the only page counted.
    if (sequence.isEmpty()) {
        next[definitionPage] = definitionPage;
    } else {
        next[definitionPage] = sequence.first();
        for (int i = 0; i + 1 < sequence.size(); ++i)
            next[sequence[i]] = sequence[i + 1];
        next[sequence.last()] = sequence.last();
    }
    // The definition page is counted too: the example with pages 3 and 5 gives 3.
    wizardPageCount = int(next.size());
    const auto found = next.find(pageId);
    return found == next.end() ? 0 : found->second;
}

void ProfileImpl::accept()
{
    // On failed input the dialog stays open and nothing is stored.
    if (!checkInput())
        return;
    writeDefinition();
    QDialog::accept();
}

void ProfileImpl::reject()
{
    QDialog::reject();
}

void ProfileImpl::keyPressEvent(QKeyEvent *event)
{
    // QDialog answers Escape with reject, which would hide just this page when it is embedded in
    // another window. As a window of its own the dialog keeps that behaviour.
    if (event->key() == Qt::Key_Escape && !isWindow()) {
        // Left to the window that holds the page.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
