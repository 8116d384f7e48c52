#pragma once
// File-name helpers that read no state: the main window and the catalog code share them.

#include <QString>

// The file-name part of a path: everything after its last folder separator.
QString strippedName(const QString &path);

// The name that a Save As writes for a chosen name: the name as chosen when the extension,
// in its lower-case or upper-case form, starts within the name's last extension length + 1
// characters ("abc.csf", "ABC.CSF", "abc.csfx"), otherwise the name with the extension
// appended ("abc.Csf" becomes "abc.Csf.csf").
QString withFileExtension(const QString &name, const QString &extension);
