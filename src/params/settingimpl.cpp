/*
 * Runs the settings dialog around a SettingProperty tree, which takes the place of the form's list
 * widget. Edits stay in the tree's model until accept has committed the open editor and validated
 * the cells; only then do they reach the settings object and the store. Cancelling therefore
 * leaves the settings as they were.
 */
#include "settingimpl.h"

#include "dictionary.h"
#include "helpopener.h"
#include "helpwindow.h"
#include "prompt.h"
#include "settingproperty.h"
#include "settingsparameters.h"
#include "settingsstore.h"
#include "storedgeometry.h"
#include "treepropertymodel.h"

#include <QCloseEvent>
#include <QSettings>

namespace {
// Position and size passed along as the fallback when the stored geometry is read.
const StoredGeometry defaultGeometry{QPoint(200, 200), QSize(400, 300)};
} // namespace

SettingImpl::SettingImpl(SettingsParameters *settings, QWidget *parent)
    : QDialog(parent), settings(settings)
{
    setupUi(this);
    if (parent)
        setFont(parent->font());

    gridLayout->removeWidget(listWidget);
    listWidget->hide();
    settingProperty = new SettingProperty(settings, 2, this);
    // The tree is created without a parent widget; adding it to the layout gives it one inside the
    // dialog.
    gridLayout->addWidget(settingProperty, 0, 0, 1, 1);
    modified = false;

    connect(buttonOk, &QPushButton::clicked, this, &SettingImpl::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &SettingImpl::reject);
    connect(buttonHelp, &QPushButton::clicked, this, &SettingImpl::Help);

    QSettings store = SettingsStore::open(settingsApplicationName());
    StoredGeometry::read(store, settingsDialogGeometryGroup(), defaultGeometry).applyTo(*this);
}

SettingImpl::~SettingImpl()
{
    delete helpWindow;
    // Deleting the tree here also takes it off its parent's list of children, so Qt does not
    // delete it again.
    delete settingProperty;
}

void SettingImpl::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void SettingImpl::accept()
{
    // Enter in the editor commits only after this has run (through a queued call), so the
    // open editor is read back here first.
    settingProperty->commitEditor();
    settingProperty->setCurrentIndex(QModelIndex());
    QModelIndex firstInvalid;
    if (!settingProperty->validate(&firstInvalid)) {
        Prompt::Message message;
        message.icon = QMessageBox::Critical;
        message.title = tr("Setting parameters");
        message.text = tr("Numbers must be sorted in ascending order");
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.defaultButton = QMessageBox::Yes;
        message.escapeButton = QMessageBox::No;
        // The answer is not used: either button leads back to the dialog, which stays open because
        // done is not reached.
        Prompt::current().message(message);
        settingProperty->moveEditorTo(firstInvalid);
        return;
    }
    settingProperty->model->storeValues();
    // This must stand between the two model calls. It compares each current text with its initial
    // copy, so before storeValues it would miss the edits, and after saveValuesAsInitial it would
    // find no difference. With "40" applied last and "50" entered, it sees "50" against "40" and
    // reports a change.
    modified = settings->updateModified();
    settingProperty->model->saveValuesAsInitial();
    settings->writeSettings();
    done(QDialog::Accepted);
}

void SettingImpl::reject()
{
    done(QDialog::Rejected);
}

void SettingImpl::Help()
{
    helpWindow = openHelpWindow(this, helpSettingsPage());
}
