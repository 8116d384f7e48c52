// Main window: the catalog file commands, the window title, the save questions and the
// close handling.

#include "mainwindow.h"

#include "bottomwindow.h"
#include "catalogcheckstate.h"
#include "catalogio.h"
#include "cattable.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "importformatsetdialogs.h"
#include "overridecursor.h"
#include "projectparameters.h"
#include "prompt.h"
#include "savename.h"
#include "storedgeometry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QSplitter>
#include <QStatusBar>

void MainWindow::newFile()
{
    // The new catalog replaces the view: unsaved segment edits are asked about first.
    if (!maybeSaveCatalogWork())
        return;
    ImportFormatSetDialogs dialog(this);
    placeImportDialog(dialog);
    importUserDirectory = QDir::toNativeSeparators(importUserDirectory);
    const int result = Prompt::runDialog(&dialog);
    // The geometry is kept however the dialog ended; the splitter keeps what the store gave.
    openFileDialogPos = dialog.pos();
    openFileDialogSize = dialog.size();
    if (result != QDialog::Accepted)
        return;
    setCurrentFile(QString());
    replaceProjectParameters(new ProjectParameters);
    clearProjectPanel();
    setProjectActionsEnabled(false);
    if (resetCatalogView(0))
        showToolsStatus();
}

void MainWindow::placeImportDialog(ImportFormatSetDialogs &dialog) const
{
    StoredGeometry{openFileDialogPos, openFileDialogSize}.applyTo(dialog);
    // A missing or damaged state leaves the form's split.
    StoredGeometry::restoreSplitter(*dialog.splitter, splitterImportFileState);
}

void MainWindow::open()
{
    if (!maybeSaveCatalogWork())
        return;
    const QString name = Prompt::openFileName(this, tr("Open an existing catalog file"),
                                              openUserFileDirectory, catalogFilter);
    if (name.isEmpty())
        return;
    resetProject();
    clearProjectPanel();
    if (loadCatalogFile(name))
        openUserFileDirectory = QDir::toNativeSeparators(directoryOf(name));
}

void MainWindow::openRecentFile()
{
    if (!maybeSaveCatalogWork())
        return;
    const QString name = recentActionFile();
    if (name.isEmpty())
        return;
    replaceProjectParameters(new ProjectParameters);
    clearProjectPanel();
    if (!loadCatalogFile(name))
        return;
    clearTaskState();
}

bool MainWindow::closeFile()
{
    if (!maybeSaveProject())
        return true;
    if (catalogOpen()) {
        if (!maybeSaveCatalogWork())
            return true;
        bottomWindow->clearAll();
        viewCatalog->table->closeCatalog();
        showStartStatus();
        setCurrentFile(QString());
        setCurrentProjectFile(QString());
        setCurrentProtocol(QString());
        setCatalogActionsEnabled(false);
    }
    clearProjectPanel();
    setProjectActionsEnabled(false);
    return true;
}

bool MainWindow::save()
{
    if (curFile.isEmpty())
        return saveAs();
    return saveCatalogFile(curFile);
}

bool MainWindow::saveAs()
{
    return saveUnderNewName(tr("Save the catalog under a new name"), saveUserFileDirectory,
                            catalogFilter, catalogFileExtension(), &MainWindow::saveCatalogFile);
}

bool MainWindow::saveAll()
{
    const bool modified = catalogModified || segmentModified || protocolModified || projectModified;
    QStringList saved;
    savedFiles = &saved;
    maybeSaveWork();
    savedFiles = nullptr;
    // The last word of the command, after those of the saves it ran.
    const QString message = !saved.isEmpty()
        ? savedFilesMessage().arg(saved.join(QStringLiteral(", ")))
        : modified ? nothingSavedMessage() : nothingToSaveMessage();
    statusBar()->showMessage(message, statusMessageTimeout);
    return true;
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    curFile = fileName;
    catalogModified = false;
    segmentModified = false;
    // "[*]" after the name: Qt shows '*' there while the catalog is modified.
    if (fileName.isEmpty()) {
        setWindowTitle(tr("%1[*] - %2").arg(tr("unnamed "), appTitle()));
        return;
    }
    setWindowTitle(tr("%1[*] - %2").arg(strippedName(curFile), appTitle()));
    addRecentFile(fileName);
}

void MainWindow::showModified()
{
    setWindowModified(catalogModified || segmentModified);
}

void MainWindow::noteSaved(const QString &fileName)
{
    if (savedFiles)
        *savedFiles << strippedName(fileName);
}

bool MainWindow::maybeSaveCatalog()
{
    if (!catalogModified)
        return true;
    return askToSave(tr("The catalog has been modified.\nDo you want to save your changes?"),
                     &MainWindow::save);
}

bool MainWindow::loadCatalogFile(const QString &fileName)
{
    return loadCatalogFile(fileName, [] {});
}

bool MainWindow::loadCatalogFile(const QString &fileName,
                                 const std::function<void()> &beforeShowing)
{
    WaitCursor waitCursor;
    // On failure the copy has taken the wait cursor back and shown its message; the
    // working catalog is replaced only by a complete copy.
    if (!CatalogIO().openCatalogFile(fileName))
        return false;
    beforeShowing();
    // A catalog that cannot be read whole is not named as open (the table has said why).
    if (!resetCatalogView(1))
        return false;
    setCurrentFile(fileName);
    return true;
}

bool MainWindow::saveCatalogFile(const QString &fileName)
{
    if (!catalogOpen() || !maybeSaveViewSegment())
        return false;
    WaitCursor waitCursor;
    if (!viewCatalog->table->saveCatalogAs(fileName)) {
        waitCursor.restore();
        statusBar()->showMessage(tr("Saving canceled"), statusMessageTimeout);
        return false;
    }
    setCurrentFile(fileName);
    noteSaved(fileName);
    statusBar()->showMessage(tr("File saved"), statusMessageTimeout);
    return true;
}

bool MainWindow::resetCatalogView(int mode)
{
    const bool attached = viewCatalog->table->setCatalog(projectParameters, appSettings, mode);
    bottomWindow->correctionTab->clear();
    return attached;
}

void MainWindow::forgetLostCatalog()
{
    if (projectRunning)
        return;
    setCurrentFile(QString());
    showStartStatus();
}

void MainWindow::setCatalogActionsEnabled(bool enabled)
{
    for (QAction *action : qAsConst(catalogActions))
        setActionEnabled(action, enabled);
}

void MainWindow::followCheckState(const CatalogCheckState &state)
{
    for (QAction *action : qAsConst(catalogActions)) {
        const bool exports = action == exportUserAct || exportFormatActs.contains(action);
        setActionEnabled(action, exports ? state.canExport() : state.canSave());
    }
}

void MainWindow::openFromCommandLine(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    resetProject();
    // The recent list and the title name the file as the file dialogs do: absolutely, so
    // that the entry still finds it from another working directory.
    loadCatalogFile(QFileInfo(fileName).absoluteFilePath());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (projectRunning || !maybeSaveWork()) {
        event->ignore();
        return;
    }
    writeSettings();
    removeTempDir();
    if (timerId) {
        killTimer(timerId);
        timerId = 0;
    }
    event->accept();
}

bool MainWindow::maybeSaveViewSegment()
{
    return !catalogOpen() || viewCatalog->table->maybeSaveSegment();
}

bool MainWindow::maybeSaveWork()
{
    return maybeSaveCatalogWork() && maybeSaveProject();
}

bool MainWindow::maybeSaveCatalogWork()
{
    // Each question comes only when its part is modified; the first Cancel ends the run.
    return maybeSaveViewSegment() && maybeSaveCatalog() && maybeSaveProtocol();
}

QString MainWindow::recentActionFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return QString();
    const QString name = action->data().toString();
    if (!QFileInfo::exists(name)) {
        showCriticalError(tr("File '%1' does not exist").arg(name), QString());
        return QString();
    }
    return name;
}

// ---- Questions and names shared by the catalog, project and protocol commands.

bool MainWindow::askToSave(const QString &question, bool (MainWindow::*saveCommand)())
{
    const QMessageBox::StandardButton answer = Prompt::warning(
        this, appTitle(), question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes, QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return (this->*saveCommand)();
    return answer == QMessageBox::No;
}

bool MainWindow::saveUnderNewName(const QString &caption, QString &folder,
                                  const QString &filter, const QString &extension,
                                  bool (MainWindow::*saveFile)(const QString &))
{
    const QString name = chooseSaveName(this, caption, folder, filter, extension);
    // No name means nothing was saved, so the caller must not go on as if it had.
    return !name.isEmpty() && (this->*saveFile)(name);
}
