#pragma once
// What the project trees and their editors read of the main window, the program's shared
// context. Each gives an empty value while there is no main window.

#include <QString>
#include <QStringList>

namespace ProjectContext {

// The loaded project's input catalogs that did not exist when it was loaded.
QStringList missingInputs();
// The folder where catalog file dialogs start.
QString openUserFileDirectory();
// The file dialog filter of catalog files.
QString catalogFilter();

} // namespace ProjectContext
