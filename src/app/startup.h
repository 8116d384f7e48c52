#pragma once
// What start-up does before the main window exists: the application directory and the
// help base URL, the style, the removal of work folders that earlier runs left behind,
// and the format titles of the format description file.

#include <QString>

class QApplication;

// The application directory of an executable in executableDir ('/'-separated): the
// directory itself, or its parent when its last component is "bin".
QString appPathOf(const QString &executableDir);
// The base URL of the help pages: the file URL of "<applicationPath>/doc".
QString docPathOf(const QString &applicationPath);

// The look of the program: the "plastique" style with its standard palette, or "Fusion"
// with its own where plastique is not installed.
void applyAppStyle(QApplication &application);

// A write beyond the process's file size limit then fails (and is reported, the old file
// kept) instead of ending the program.
void ignoreFileSizeSignal();

// Removes the stale work folders of earlier runs from the temporary directory.
void cleanStaleTempDirs();

// Reads the format titles of "<appPath>/ref/standardformat.list" into the format lists.
// When the file cannot be read it says so and returns false.
bool loadStandardFormatList();
