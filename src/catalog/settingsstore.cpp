#include "settingsstore.h"

#include "dictionary.h"
#include "prompt.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <exception>

namespace {

// Whether QSettings can read the store's file; reading every key parses the whole file.
bool readable(QSettings &store)
{
    try {
        store.allKeys();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

// Keeps the unreadable file under the name with ".damaged" added (replacing an earlier one
// of that name) and tells the user; false when the file could not be moved.
bool setAside(const QString &fileName)
{
    const QString kept = fileName + QStringLiteral(".damaged");
    QFile::remove(kept);
    if (QFile::rename(fileName, kept)) {
        Prompt::warning(nullptr, appTitle(),
                        QStringLiteral("The settings in %1 could not be read. They were set "
                                       "aside as %2, and the defaults are used.")
                            .arg(fileName, kept));
        return true;
    }
    Prompt::warning(nullptr, appTitle(),
                    QStringLiteral("The settings in %1 could not be read, and the file could "
                                   "not be set aside. The defaults are used, and nothing is "
                                   "kept for the next start until the file is deleted.")
                        .arg(fileName));
    return false;
}

// Where a store that cannot be read or set aside lives for the rest of the run: a file of
// its own in a folder that the run removes when it ends.
QString scratchStorePath(const QString &application)
{
    static QTemporaryDir folder;
    return folder.filePath(application + QStringLiteral(".conf"));
}

} // namespace

namespace SettingsStore {

QSettings open(const QString &application)
{
    static QSet<QString> stuck;
    if (!stuck.contains(application)) {
        QSettings store(appOrganizationName(), application);
        if (!readable(store) && !setAside(store.fileName()))
            stuck.insert(application);
    }
    if (stuck.contains(application))
        return QSettings(scratchStorePath(application), QSettings::IniFormat);
    return QSettings(appOrganizationName(), application);
}

} // namespace SettingsStore
