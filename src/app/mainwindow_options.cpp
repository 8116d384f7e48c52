// Main window: the Options commands, the settings dialog and the three page-size dialogs.

#include "mainwindow.h"

#include "bufsizebaseimpl.h"
#include "cattable.h"
#include "dictionary.h"
#include "prompt.h"
#include "propertyintspinvalue.h"
#include "settingimpl.h"
#include "settingsparameters.h"
#include "settingsstore.h"
#include "storedgeometry.h"
#include "viewcatalogimpl.h"

#include <QSettings>

// Runs the dialogs that change the settings in appSettings and brings a new segment size into
// effect in the catalog table. The three page-size commands share one dialog routine, which
// reports acceptance and change separately. Only the segment size leads to re-paging here, whether
// it came from its own command or from the full settings dialog.
void MainWindow::settingsParameters()
{
    SettingImpl dialog(appSettings, this);
    showActionStatus(tr("Settings of parameters"));
    // A copy taken before the dialog runs, so that re-paging happens only when this one setting
    // differs afterwards.
    const QString segmentSizeBefore = appSettings->segmentSize->value;
    const int result = Prompt::runDialog(&dialog);
    if (result == QDialog::Accepted && dialog.modified
        && appSettings->segmentSize->value != segmentSizeBefore)
        applySegmentSize();
    restoreStatus();
    QSettings store = SettingsStore::open(settingsApplicationName());
    StoredGeometry::write(store, settingsDialogGeometryGroup(), dialog);
}

void MainWindow::viewbuf()
{
    bool changed = false;
    if (changePageSize(appSettings->segmentSize, &changed) && changed) {
        appSettings->segmentSize->saveAsInitial();
        applySegmentSize();
    }
}

void MainWindow::errbuf()
{
    bool changed = false;
    if (changePageSize(appSettings->errorPageSize, &changed))
        appSettings->errorPageSize->saveAsInitial();
}

void MainWindow::correctline()
{
    bool changed = false;
    if (changePageSize(appSettings->correctionPageSize, &changed))
        appSettings->correctionPageSize->saveAsInitial();
}

// Returns whether the dialog was accepted; changed tells whether the number differs. Accepting 500
// over a stored "500" returns true with changed false, and setValue is not called.
bool MainWindow::changePageSize(PropertyIntSpinValue *setting, bool *changed)
{
    BufSizeBaseImpl dialog(this, setting->id, setting->value.toInt(nullptr, 10));
    *changed = false;
    if (Prompt::runDialog(&dialog) != QDialog::Accepted)
        return false;
    const QString text = QString::number(dialog.spinBoxNumber->value());
    if (text != setting->value) {
        setting->setValue(text);
        *changed = true;
    }
    return true;
}

void MainWindow::applySegmentSize()
{
    // Re-paging reloads the segment, which would drop edits not yet saved into the catalog.
    if (!catalogReadable() || !maybeSaveViewSegment())
        return;
    // Reached only with a readable catalog and after the segment question was not cancelled;
    // otherwise the setting keeps its new value while the table keeps its paging.
    viewCatalog->table->setSegmentSize(appSettings->segmentSize->value.toInt(nullptr, 10));
}
