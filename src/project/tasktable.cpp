/*
 * Holds the constant table that ties each task to its name, icon, input catalogs, wizard page,
 * help page and the functions that make and keep its run dialog. The templates ahead of the table
 * turn a dialog type and a CatTable member into plain function pointers, which lets the whole
 * table be constexpr. Lookups by TaskName index the rows directly and so depend on their order,
 * while lookups by name compare the text that each row's name function returns.
 */
#include "tasktable.h"

#include "appendimpl.h"
#include "catalbaseimpl.h"
#include "cattable.h"
#include "dictionary.h"
#include "doublebaseimpl.h"
#include "projectparameters.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "rangelimitimpl.h"
#include "resourceicon.h"
#include "subcatalogimpl.h"
#include "taskmode.h"
#include "transfmagnimpl.h"

namespace {

// The list tasks share one dictionary text; a task's position in it is its name.
template <int position>
QString listTaskName()
{
    // Of a text "A@B@C", position 1 gives "B"; a position past the end gives an empty string.
    return taskNames().split(QLatin1Char('@')).value(position);
}

// The project run's dialogs: each task dialog is built the same way, on the table as its
// owner and on the table's project.
template <typename Dialog>
TaskDialog *runDialog(CatTable *table)
{
    return new Dialog(table, table->project, TaskMode::ProjectRun);
}

// Merge and compare are one dialog in two modes.
template <int twoCatalogMode>
TaskDialog *twoCatalogRunDialog(CatTable *table)
{
    return new CatalBaseImpl(table, table->project, twoCatalogMode, TaskMode::ProjectRun);
}

template <typename Dialog, Dialog *CatTable::*member>
TaskDialog *heldIn(const CatTable &table)
{
    return table.*member;
}

template <typename Dialog, Dialog *CatTable::*member>
void keepIn(CatTable &table, TaskDialog *dialog)
{
    // The cast is unchecked: the dialog must come from the create function of the same row, which
    // makes a Dialog.
    table.*member = static_cast<Dialog *>(dialog);
}

// Merge and compare pass their own create function, because CatalBaseImpl also takes a mode. Both
// name the same member, so keeping the dialog of one replaces the pointer to the other's; keepIn()
// deletes nothing.
template <typename Dialog, Dialog *CatTable::*member>
constexpr RunDialog keptIn(TaskDialog *(*create)(CatTable *) = runDialog<Dialog>)
{
    return {create, heldIn<Dialog, member>, keepIn<Dialog, member>};
}

// The conversion dialog lives only while its run does.
constexpr RunDialog keptByNone(TaskDialog *(*create)(CatTable *))
{
    // With both functions null, users of a row must test them before a call.
    return {create, nullptr, nullptr};
}

// The number in each row is its wizard page, the row's position plus one, because page 0 holds the
// definition. The wizard adds defaultPageOffset to it for the page on the default project.
constexpr TaskTable::Rows table{{
    {TaskName::ConvertMagnitudes, listTaskName<0>, ":/images/magnitude.png", TaskInputs::None,
     1, helpMagnitudeConversionPage, keptByNone(runDialog<TransfMagnImpl>)},
    {TaskName::RemoveDuplicates, listTaskName<1>, ":/images/duplicate.png", TaskInputs::None,
     2, helpDuplicatesPage, keptIn<DoubleBaseImpl, &CatTable::duplicateDialog>()},
    {TaskName::SelectSubcatalog, listTaskName<2>, ":/images/sample.png", TaskInputs::None, 3,
     helpSubcatalogPage, keptIn<SubCatalogImpl, &CatTable::subcatalogDialog>()},
    {TaskName::MergeCatalogs, listTaskName<3>, ":/images/mergecell.png",
     TaskInputs::MergeAddIns, 4, helpMergePage,
     keptIn<CatalBaseImpl, &CatTable::twoCatalogDialog>(
         twoCatalogRunDialog<CatalBaseImpl::Merge>)},
    {TaskName::SubstituteCatalogs, listTaskName<4>, ":/images/append.png",
     TaskInputs::SubstituteAddIns, 5, helpSubstitutePage,
     keptIn<AppendImpl, &CatTable::substituteDialog>()},
    {TaskName::CompareCatalogs, taskNameCompare, ":/images/comp.png",
     TaskInputs::CompareReference, 6, helpComparePage,
     keptIn<CatalBaseImpl, &CatTable::twoCatalogDialog>(
         twoCatalogRunDialog<CatalBaseImpl::Compare>)},
    {TaskName::CheckRanges, taskNameRange, ":/images/error.png", TaskInputs::None, 7,
     helpRangeCheckPage, keptIn<RangeLimitImpl, &CatTable::rangeDialog>()},
}};

constexpr bool rowsInTaskOrder()
{
    for (int i = 0; i < TaskTable::count; ++i) {
        // If rows 1 and 2 changed places, this would fail at i = 1 and stop the build, where row()
        // would otherwise return the wrong task.
        if (int(table[i].task) != i)
            return false;
    }
    return true;
}
static_assert(rowsInTaskOrder(), "the task table is indexed by TaskName");

} // namespace

const TaskTable::Rows &TaskTable::rows()
{
    return table;
}

const TaskRow &TaskTable::row(TaskName task)
{
    return table[size_t(task)];
}

// The match is exact, case included, and null means no such task. The pointer leads into the
// constant table, so it may be kept for as long as the program runs.
const TaskRow *TaskTable::find(const QString &name)
{
    for (const TaskRow &row : table) {
        if (row.name() == name)
            return &row;
    }
    return nullptr;
}

QString TaskTable::unknownNames(const QStringList &taskList)
{
    QStringList unknown;
    for (const QString &name : taskList) {
        // Quoted before the duplicate test, since the list holds quoted names: X, Y, X, all
        // unknown, give "X", "Y". An empty result means that every name is known.
        const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
        if (!find(name) && !unknown.contains(quoted))
            unknown << quoted;
    }
    return unknown.join(QStringLiteral(", "));
}

QString TaskTable::name(TaskName task)
{
    return row(task).name();
}

QIcon TaskTable::icon(TaskName task)
{
    return resourceIcon(QLatin1String(row(task).icon));
}

QIcon TaskTable::icon(const QString &name)
{
    const TaskRow *found = find(name);
    // An unknown name gets a null icon.
    return found ? icon(found->task) : QIcon();
}

QStringList TaskTable::inputCatalogs(const ProjectParameters &project, TaskInputs inputs)
{
    return inputCatalogs(inputs, project.mergeAddInList->items, project.substituteAddInList->items,
                         project.compareReference->value);
}

QStringList TaskTable::inputCatalogs(TaskInputs inputs, const QStringList &mergeAddIns,
                                     const QStringList &substituteAddIns,
                                     const QString &compareReference)
{
    switch (inputs) {
    case TaskInputs::MergeAddIns:
        return mergeAddIns;
    case TaskInputs::SubstituteAddIns:
        return substituteAddIns;
    case TaskInputs::CompareReference:
        // One entry even when the reference is an empty string, unlike the add-in lists, which may
        // have none.
        return QStringList{compareReference};
    case TaskInputs::None:
        break;
    }
    return QStringList();
}
