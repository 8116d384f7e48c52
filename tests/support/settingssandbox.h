#pragma once
// Points the user settings store at an empty folder of its own while it lives, so a test
// that writes settings neither meets what other tests stored nor leaves anything behind.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

class SettingsSandbox
{
public:
    SettingsSandbox() { point(folder.path()); }
    ~SettingsSandbox()
    {
        point(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    SettingsSandbox(const SettingsSandbox &) = delete;
    SettingsSandbox &operator=(const SettingsSandbox &) = delete;

    QString path() const { return folder.path(); }

private:
    static void point(const QString &path)
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

    QTemporaryDir folder;
};
