/*
 * Cuts a path to its file name and completes a name's extension.
 */
#include "filenames.h"

#include <QFileInfo>

#include <algorithm>

QString strippedName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString withFileExtension(const QString &name, const QString &extension)
{
    // Stays at 0 for short names, as indexOf counts a negative start from the end.
    const int from = std::max(0, name.size() - (extension.size() + 1));
    if (name.indexOf(extension, from, Qt::CaseSensitive) >= 0
        || name.indexOf(extension.toUpper(), from, Qt::CaseSensitive) >= 0)
        return name;
    return name + extension;
}
