#pragma once
// The dictionary: every named constant of the program, read through one accessor per
// constant. Integer and float constants are compile-time values; texts are shared
// string objects that live for the whole run, so no accessor allocates or searches.

#include <QString>

#include "dictionary_rows.h"

#define DICT_TEXT(name, text) QString name();
#define DICT_INT(name, value) \
    constexpr int name() { return value; }
#define DICT_FLOAT(name, value) \
    constexpr float name() { return value; }
#define DICT_TEXT_ALIAS(name, source) \
    inline QString name() { return source(); }
#include "dictionary_tables.def"
#undef DICT_TEXT
#undef DICT_INT
#undef DICT_FLOAT
#undef DICT_TEXT_ALIAS

// The open bounds of unbounded float parameters.
constexpr float openLowerBound() { return -unlimitedBound(); }
constexpr float openUpperBound() { return unlimitedBound(); }

// The five tasks of a list project, in the order of taskNames.
enum class ListTask {
    ConvertMagnitudes,
    RemoveDuplicates,
    SelectSubcatalog,
    MergeCatalogs,
    SubstituteCatalogs
};
// The name of a list task: its item of taskNames.
QString listTaskName(ListTask task);

// The application directory and the help base URL; empty until start-up stores them.
QString appPath();
QString docPath();
void setAppPaths(const QString &applicationPath, const QString &documentationPath);

// The user's home and the system temporary directory as they were at start, '/'-separated.
QString userHomePath();
QString tempPath();
// The temporary directory to work in: `preferred` (the one the environment names) when it
// is a folder in which this user may make folders, otherwise the system's own.
QString usableTempPath(const QString &preferred);
