#pragma once
// The settings dialog: the three page sizes in a two-column tree with Reset (the texts last
// applied), Initial (the texts read at start-up) and Default. OK stores the cells into the
// settings, records whether a change needs the catalog view re-paged (`modified`), makes the
// new texts the ones last applied and writes the settings store.

#include "ui_settingbase.h"

#include <QDialog>

class HelpWindow;
class SettingProperty;
class SettingsParameters;

class SettingImpl : public QDialog, public Ui::SettingBase
{
    Q_OBJECT

public:
    SettingImpl(SettingsParameters *settings, QWidget *parent);
    ~SettingImpl() override;

    SettingProperty *settingProperty = nullptr;
    // Set by a successful OK: a setting other than the corrections page size changed.
    bool modified = false;
    SettingsParameters *settings;
    HelpWindow *helpWindow = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void accept() override;
    void reject() override;
    void Help();
};
