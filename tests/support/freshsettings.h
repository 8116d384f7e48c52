#pragma once
// Empties the program's settings stores when it begins and again when it ends, so a test
// starts as a first run would and leaves nothing for the next test of its process (the test
// main gives every test process a store of its own).

#include "dictionary.h"

#include <QSettings>

class FreshSettings
{
public:
    FreshSettings() { clear(); }
    ~FreshSettings() { clear(); }
    FreshSettings(const FreshSettings &) = delete;
    FreshSettings &operator=(const FreshSettings &) = delete;

private:
    static void clear()
    {
        for (const QString &application :
             {panelApplicationName(), settingsApplicationName(), helpApplicationName()}) {
            QSettings store(appOrganizationName(), application);
            store.clear();
            store.sync();
        }
    }
};
