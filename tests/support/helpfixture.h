#pragma once
// A manual of small HTML pages for the tests of the help browser and of the help buttons:
// a temporary folder that is the help base URL (docPath) while the object lives.

#include "freshsettings.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace Fixture {

class HelpPages
{
public:
    HelpPages();
    ~HelpPages();
    HelpPages(const HelpPages &) = delete;
    HelpPages &operator=(const HelpPages &) = delete;

    // Writes the page name with the given document title (none when title is empty) and
    // returns its URL as the browser shows it.
    QString add(const QString &name, const QString &title, const QString &body = QString());
    // The URL of a page of the folder, written or not.
    QString url(const QString &name) const;
    QString path(const QString &name) const { return dir.filePath(name); }
    QString folder() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QString savedAppPath;
    QString savedDocPath;
};

// The settings store of the help browser (bookmarks, window geometry).
QSettings helpStore();

// What each test of the help browser starts from: emptied settings stores and a manual.
struct HelpSandbox {
    FreshSettings settings;
    HelpPages pages;
};

} // namespace Fixture
