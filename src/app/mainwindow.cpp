#include "mainwindow.h"

#include "bottomwindow.h"
#include "cattable.h"
#include "dictionary.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "projectparameters.h"
#include "propertyintspinvalue.h"
#include "settingsparameters.h"
#include "treeprofilemodel.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QIcon>
#include <QSplitter>

MainWindow *MainWindow::instance = nullptr;

MainWindow::MainWindow() : QMainWindow(nullptr)
{
    timerId = startTimer(500);
    createTempDir(tempPath());
    instance = this;
    createParameterSets();
    createCentralWidget();

    createActions();
    createWhatsThis();
    createMenus();
    createToolBars();
    createStatusBar();
    undoAct->setEnabled(false);
    redoAct->setEnabled(false);

    readSettings();
    setWindowTitle(appTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    catalogFilter = tr("Catalog files (*%1);;All Files (*)").arg(catalogFileExtension());
    projectFilter = tr("Project files (*%1);;All Files (*)").arg(projectFileExtension());
    protocolFilter = tr("Protocol files (*%1);;All Files (*)").arg(protocolFileExtension());

    setCurrentFile(QString());
    setCurrentProjectFile(QString());
    setCurrentProtocol(QString());
    setCatalogActionsEnabled(false);
    setOpenCatalogActionsEnabled(false);
    setProjectActionsEnabled(false);
}

MainWindow::~MainWindow()
{
    // Normally the close handling has removed the work folder already; a run that ends
    // without it must not leave its folder behind.
    removeTempDir();
    deleteCatalogView();
    delete bottomWindow;
    bottomWindow = nullptr;
    deleteParameterSets();
    // The help window and the project panel are children of the window and go with it.
    exportFormatActs.clear();
    catalogActions.clear();
    openCatalogActions.clear();
    projectActions.clear();
    // Drop what this program put on the clipboard, never what another program put there.
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    if (instance == this)
        instance = nullptr;
}

void MainWindow::createTempDir(const QString &baseDir)
{
    tempDir = QDir(baseDir);
    // A folder that cannot be made still gives the work files whole names, in a folder
    // that does not exist: every write of one fails with a message that names it, and none
    // lands anywhere else (an empty folder path would put them in the current directory).
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    sessionDirPath = sessionFolder.create(baseDir, start)
        ? sessionFolder.path()
        : SessionFolder::missingFolderPath(baseDir, start);
    WorkFolder::setPath(sessionDirPath);
    sessionDir = QDir(sessionDirPath);
    openBinPath = WorkFolder::openBinPath();
    projectBinPath = WorkFolder::filePath(projectBinFileName());
}

void MainWindow::removeTempDir()
{
    if (sessionDirPath.isNull())
        return;
    deleteCatalogView();
    // Only a folder that this run made holds its work files.
    if (!sessionFolder.path().isEmpty()) {
        // The work files are named in the folder itself, so that a folder path that
        // happens to contain a work file's name cannot lead elsewhere.
        for (const QString &name : {openBinFileName(), tempBinFileName(), secondBinFileName(),
                                    tempMergeBinFileName(), projectBinFileName()}) {
            if (sessionDir.exists(name))
                sessionDir.remove(name);
        }
    }
    sessionFolder.release();
    sessionDirPath = QString();
    WorkFolder::setPath(QString());
}

void MainWindow::createCentralWidget()
{
    splitterVert = new QSplitter(Qt::Vertical, this);
    splitter = new QSplitter(Qt::Horizontal, splitterVert);
    QWidget *projectPanel = createProjectPanel();
    QWidget *catalogView = createCatalogView();
    splitter->addWidget(projectPanel);
    splitter->addWidget(catalogView);
    bottomWindow = new BottomWindow(this);
    splitterVert->addWidget(bottomWindow);
    setCentralWidget(splitterVert);
}

// ---- The parameter sets, the catalog view and the project panel: each is made, tested and
// released only here.

void MainWindow::createParameterSets()
{
    appSettings = new SettingsParameters;
    projectParameters = new ProjectParameters;
}

void MainWindow::deleteParameterSets()
{
    if (profileList)
        profileList->project = nullptr;
    delete projectParameters;
    projectParameters = nullptr;
    delete appSettings;
    appSettings = nullptr;
}

QWidget *MainWindow::createProjectPanel()
{
    profileList = new ProfileList(projectParameters, TreeProfileModel::noProjectTitle(), this, 0);
    return profileList;
}

QWidget *MainWindow::createCatalogView()
{
    viewCatalog = new ViewCatalogImpl(this, appSettings->segmentSize->value.toInt(nullptr, 10));
    return viewCatalog;
}

void MainWindow::deleteCatalogView()
{
    // The table closes the working catalog, so the view goes before the work files.
    delete viewCatalog;
    viewCatalog = nullptr;
}

bool MainWindow::catalogOpen() const
{
    return viewCatalog && viewCatalog->catalogOpen;
}

bool MainWindow::catalogReadable()
{
    return catalogOpen() && viewCatalog->table->readAgainIfUnread();
}

void MainWindow::showProjectTitle(const QString &title)
{
    profileList->setProjectTitle(title);
}

void MainWindow::clearProjectPanel()
{
    profileList->clearProject();
}

void MainWindow::replaceProjectParameters(ProjectParameters *next)
{
    delete exchangeProjectParameters(next);
}

ProjectParameters *MainWindow::exchangeProjectParameters(ProjectParameters *next)
{
    ProjectParameters *previous = projectParameters;
    projectParameters = next;
    // The task dialogs edit the project they were opened on: they go before it does, and
    // the table takes the new one.
    if (viewCatalog) {
        viewCatalog->table->releaseDialogs();
        viewCatalog->table->project = next;
    }
    if (profileList)
        profileList->project = next;
    return previous;
}

QString MainWindow::shownProjectTitle() const
{
    return profileList->view->model->itemText(TreeProfileModel::ProjectRow, 0);
}
