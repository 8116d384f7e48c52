#include "tasktable.h"

#include "dictionary.h"
#include "projectparameters.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "resourceicon.h"

namespace {

// The list tasks share one dictionary text; a task's position in it is its name.
template <int position>
QString listTaskName()
{
    return taskNames().split(QLatin1Char('@')).value(position);
}

constexpr TaskTable::Rows table{{
    {TaskName::ConvertMagnitudes, listTaskName<0>, ":/images/magnitude.png", TaskInputs::None,
     1, helpMagnitudeConversionPage},
    {TaskName::RemoveDuplicates, listTaskName<1>, ":/images/duplicate.png", TaskInputs::None,
     2, helpDuplicatesPage},
    {TaskName::SelectSubcatalog, listTaskName<2>, ":/images/sample.png", TaskInputs::None, 3,
     helpSubcatalogPage},
    {TaskName::MergeCatalogs, listTaskName<3>, ":/images/mergecell.png",
     TaskInputs::MergeAddIns, 4, helpMergePage},
    {TaskName::SubstituteCatalogs, listTaskName<4>, ":/images/append.png",
     TaskInputs::SubstituteAddIns, 5, helpSubstitutePage},
    {TaskName::CompareCatalogs, taskNameCompare, ":/images/comp.png",
     TaskInputs::CompareReference, 6, helpComparePage},
    {TaskName::CheckRanges, taskNameRange, ":/images/error.png", TaskInputs::None, 7,
     helpRangeCheckPage},
}};

constexpr bool rowsInTaskOrder()
{
    for (int i = 0; i < TaskTable::count; ++i) {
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

const TaskRow *TaskTable::find(const QString &name)
{
    for (const TaskRow &row : table) {
        if (row.name() == name)
            return &row;
    }
    return nullptr;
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
    return found ? icon(found->task) : QIcon();
}

QStringList TaskTable::inputCatalogs(const ProjectParameters &project, TaskInputs inputs)
{
    switch (inputs) {
    case TaskInputs::MergeAddIns:
        return project.mergeAddInList->items;
    case TaskInputs::SubstituteAddIns:
        return project.substituteAddInList->items;
    case TaskInputs::CompareReference:
        return QStringList{project.compareReference->value};
    case TaskInputs::None:
        break;
    }
    return QStringList();
}
