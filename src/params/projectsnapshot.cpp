/*
 * Copies the texts of a project's values by position and puts them back into the same value
 * objects, so the two passes match only while project.values keeps its order.
 */
#include "projectsnapshot.h"

#include "projectparameters.h"
#include "propertyvalue.h"

#include <algorithm>

ProjectSnapshot::ProjectSnapshot(const ProjectParameters &project)
{
    kept.reserve(project.values.size());
    for (const PropertyValue *value : project.values) {
        kept.push_back({value->value, value->savedValue, value->initialValue, value->defaultValue,
                        value->isModified()});
    }
}

void ProjectSnapshot::restore(ProjectParameters &project) const
{
    // With 3 kept entries and 5 values, the first 3 are restored and the last 2 stay as they are.
    const std::size_t count = std::min(kept.size(), project.values.size());
    for (std::size_t i = 0; i < count; ++i) {
        PropertyValue *value = project.values[i];
        const Kept &was = kept[i];
        value->setValue(was.value);
        // setValue may normalise the text (an empty list becomes a null text); the kept
        // text stands as it was.
        value->value = was.value;
        value->savedValue = was.savedValue;
        value->initialValue = was.initialValue;
        value->defaultValue = was.defaultValue;
        // The flag is put back, not derived from the texts, since it can lag behind them until
        // updateModified() runs.
        value->setModified(was.modified);
    }
}
