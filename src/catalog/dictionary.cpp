/*
 * Expands the tables into one static string and one accessor per text, and keeps the program's
 * paths. The number and alias macros are empty here because the header already defines those
 * accessors inline.
 */
#include "dictionary.h"

#include <QDir>
#include <QFileInfo>

// An empty text ("") is the null string, as QString() gives it: the project file
// writes a null default differently from an empty one.
#define DICT_TEXT(name, text)                                                              \
    static const QString dict_##name = sizeof(text) > 1 ? QStringLiteral(text) : QString(); \
    QString name() { return dict_##name; }
#define DICT_INT(name, value)
#define DICT_FLOAT(name, value)
#define DICT_TEXT_ALIAS(name, source)
#include "dictionary_tables.def"
#undef DICT_TEXT
#undef DICT_INT
#undef DICT_FLOAT
#undef DICT_TEXT_ALIAS

namespace {
QString storedAppPath;
QString storedDocPath;
const QString startHomePath = QDir::homePath();
const QString startTempPath = usableTempPath(QDir::tempPath());
} // namespace

QString listTaskName(ListTask task)
{
    // Empty items are kept so that positions match the enum values: in "a@@c", task 2 is still
    // "c". An index past the end gives a null string.
    return taskNames().split(QLatin1Char('@'), Qt::KeepEmptyParts).value(int(task));
}

QString appPath() { return storedAppPath; }
QString docPath() { return storedDocPath; }

void setAppPaths(const QString &applicationPath, const QString &documentationPath)
{
    storedAppPath = applicationPath;
    storedDocPath = documentationPath;
}

QString userHomePath() { return startHomePath; }
QString tempPath() { return startTempPath; }

QString usableTempPath(const QString &preferred)
{
    const QFileInfo folder(preferred);
    // On Unix, making an entry in a folder takes search (execute) permission as well as write
    // permission.
    if (!preferred.isEmpty() && folder.isDir() && folder.isWritable() && folder.isExecutable())
        return QDir(preferred).absolutePath();
#ifdef Q_OS_UNIX
    return QStringLiteral("/tmp");
#else
    return QDir(QDir::tempPath()).absolutePath();
#endif
}
