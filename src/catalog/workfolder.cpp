/*
 * Holds one folder string for the whole process and builds each path from it on request. setPath
 * has to run first: until then filePath and openBinPath give an empty string, not a path relative
 * to the current directory.
 */
#include "workfolder.h"

#include "dictionary.h"

#include <QDir>

namespace {
QString folderPath;
} // namespace

void WorkFolder::setPath(const QString &folder)
{
    folderPath = QDir::toNativeSeparators(folder);
}

QString WorkFolder::path()
{
    return folderPath;
}

QString WorkFolder::filePath(const QString &fileName)
{
    if (folderPath.isEmpty())
        return QString();
    return folderPath + QDir::separator() + fileName;
}

QString WorkFolder::openBinPath()
{
    return filePath(openBinFileName());
}

QString WorkFolder::unnamedCatalogName()
{
    return QStringLiteral("unnamed");
}

bool WorkFolder::namesWorkingCatalog(const QString &catalogName)
{
    return catalogName.isEmpty() || catalogName == unnamedCatalogName();
}

QString WorkFolder::catalogPath(const QString &catalogName)
{
    // An empty name and "unnamed" both lead to openBinPath(); "Unnamed" comes back unchanged.
    return namesWorkingCatalog(catalogName) ? openBinPath() : catalogName;
}
