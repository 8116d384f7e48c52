#include "dictionary.h"

#include <QDir>

#define DICT_TEXT(name, text)                                  \
    static const QString dict_##name = QStringLiteral(text);  \
    QString name() { return dict_##name; }
#define DICT_INT(name, value)
#define DICT_FLOAT(name, value)
#include "dictionary_tables.def"
#undef DICT_TEXT
#undef DICT_INT
#undef DICT_FLOAT

namespace {
QString storedAppPath;
QString storedDocPath;
const QString startHomePath = QDir::homePath();
const QString startTempPath = QDir(QDir::tempPath()).absolutePath();
} // namespace

QString appPath() { return storedAppPath; }
QString docPath() { return storedDocPath; }

void setAppPaths(const QString &applicationPath, const QString &documentationPath)
{
    storedAppPath = applicationPath;
    storedDocPath = documentationPath;
}

QString userHomePath() { return startHomePath; }
QString tempPath() { return startTempPath; }
