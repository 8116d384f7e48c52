#pragma once
// The program's settings stores (the main window's, the settings parameters' and the help
// window's), opened in one place. A store file is outside input: a hand-edited or damaged
// value can claim billions of elements, and then QSettings throws std::bad_alloc on every
// read of that store, so the program could not start. Such a file is set aside (kept
// under the same name with ".damaged" added) before the store is used, the user is told,
// and the store starts empty: every setting takes its default and is written anew.

#include <QSettings>
#include <QString>

namespace SettingsStore {

// The store of application under the program's organisation name, checked as above.
QSettings open(const QString &application);

} // namespace SettingsStore
