#pragma once
// Where this run keeps its work files. The main window makes the work folder at start
// and sets its path here; the catalog file operations and the tasks find the working
// catalog ("openbin") and the other work files through it. Empty until it is set.

#include <QString>

class WorkFolder
{
public:
    static void setPath(const QString &folder);
    // The work folder in native separator form; empty while none is set.
    static QString path();
    // The folder, the native separator and `fileName`; empty while no folder is set.
    static QString filePath(const QString &fileName);
    // The working catalog, the catalog that is open.
    static QString openBinPath();

    // The name that stands for the working catalog where a catalog name is expected.
    static QString unnamedCatalogName();
    // True for the names that stand for the working catalog: "unnamed" (exactly) and an
    // empty name.
    static bool namesWorkingCatalog(const QString &catalogName);
    // The file a catalog name stands for: the working catalog for those names, else the
    // name itself.
    static QString catalogPath(const QString &catalogName);
};
