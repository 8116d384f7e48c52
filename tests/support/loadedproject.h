#pragma once
// A project as a project file gives it: the default project with some values set, saved to
// a file and loaded again, so that every value's saved copy is the file's own text.

#include "projectparameters.h"
#include "propertyvalue.h"

#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace LoadedProject {

// texts: value text by parameter id. Null when the file cannot be written.
inline std::unique_ptr<ProjectParameters> withValues(const QMap<int, QString> &texts)
{
    ProjectParameters written;
    for (PropertyValue *value : written.values) {
        if (texts.contains(value->id))
            value->setValue(texts.value(value->id));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("loaded.pro"));
    if (!dir.isValid() || !written.save(path))
        return nullptr;
    return std::make_unique<ProjectParameters>(path);
}

} // namespace LoadedProject
