#pragma once
// File-name helpers that read no state: the main window and the catalog code share them.

#include <QString>

// The file-name part of a path: everything after its last folder separator.
QString strippedName(const QString &path);
