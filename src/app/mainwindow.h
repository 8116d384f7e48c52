#pragma once
// The program's one top-level window and its application context: every part of the
// program reaches the catalog view, the protocol panel, the status labels, the modified
// flags, the remembered dialog geometries and folders, the file filters, the work folder
// with the paths of the work files, and the two parameter sets through
// MainWindow::instance.
//
// The implementation is split by concern: start-up and context (mainwindow.cpp), actions
// and menus (mainwindow_actions.cpp), settings and recent files (mainwindow_settings.cpp),
// catalog commands (mainwindow_catalog.cpp), project commands (mainwindow_project.cpp),
// protocol (mainwindow_protocol.cpp), view, edit and tool commands
// (mainwindow_commands.cpp), the settings and page-size commands (mainwindow_options.cpp),
// exports (mainwindow_export.cpp) and the Execute project command
// (mainwindow_projectrun.cpp).

#include "modifiedflag.h"
#include "sessionfolder.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class BottomWindow;
class CatalogCheckState;
class CatTable;
class HelpWindow;
class HistogramSettings;
class ImportFormatSetDialogs;
class ProfileList;
class ProjectParameters;
class PropertyIntSpinValue;
class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
class SettingsParameters;
class ViewCatalogImpl;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The one main window; null until its constructor has made the work folder.
    static MainWindow *instance;

    // Work folder.
    void createTempDir(const QString &baseDir);
    void removeTempDir();

    // Status line: keep and give back the three label texts around a task.
    void saveStatus();
    void restoreStatus();

    // Settings store and recent files.
    void readSettings();
    void writeSettings();
    // A first start, with no size kept: the window as large as its contents want, every
    // column of the catalog table in view, centred on the screen, or maximized when the
    // screen is too small for that.
    void fitFirstStart();
    // The window's size that shows every column of the catalog table.
    QSize firstStartSize() const;
    // Where a window of size `wanted` goes on a screen of `available` room, `frame` the
    // room its decorations take around it: centred, or a null rect when it does not fit.
    static QRect firstStartGeometry(const QSize &wanted, const QRect &available,
                                    const QMargins &frame);
    void updateRecentFileActions();
    void updateRecentProjectFileActions();
    QString directoryOf(const QString &path) const;
    QString strippedName(const QString &path) const;
    // The kept position and size of the histogram window and of the import dialog, and
    // their splitter states; a damaged state leaves the dialog's own split.
    void placeHistogramWindow(HistogramSettings &dialog) const;
    void placeImportDialog(ImportFormatSetDialogs &dialog) const;

    // Catalog files.
    void setCurrentFile(const QString &fileName);
    // The title's mark of unsaved catalog changes ("[*]"), from the two modified flags.
    void showModified();
    // A save wrote fileName: Save All, when it runs, names it.
    void noteSaved(const QString &fileName);
    bool maybeSaveCatalog();
    bool loadCatalogFile(const QString &fileName);
    // False when nothing was written (no catalog open, a cancelled question, a failure).
    bool saveCatalogFile(const QString &fileName);
    // False when the working catalog could not be read whole (the table has said so and
    // closed).
    bool resetCatalogView(int mode);
    // The catalog table could not attach the working catalog for a read error: the window
    // holds no catalog any more. During a project run the run's end sees to it.
    void forgetLostCatalog();
    void setCatalogActionsEnabled(bool enabled);
    // The catalog actions as the checks of the catalog table allow: Save, Save As and Save
    // All while it may be saved, the exports while it may be exported.
    void followCheckState(const CatalogCheckState &state);
    // The commands that work on the open catalog follow the catalog view: on offer while it
    // holds a catalog, off at start-up and once it is closed.
    void setOpenCatalogActionsEnabled(bool enabled);
    // The actions whose command is not built yet. They stay disabled whatever the catalog
    // and the project would allow; each command takes its actions off once it is built.
    QList<QAction *> unbuiltActions() const;
    // Enables or disables an action; an action whose command is not built is never
    // enabled, and while a project runs the state is kept for the run's end and the action
    // stays disabled.
    void setActionEnabled(QAction *action, bool enabled);
    void openFromCommandLine(const QString &fileName);

    // Project files.
    void setCurrentProjectFile(const QString &fileName);
    // False when the project file was not written.
    bool saveProjectFile(const QString &fileName);
    bool maybeSaveProject();
    void setProjectActionsEnabled(bool enabled);
    void resetProject();
    // Makes the project of fileName current with its catalog open and copied to the project
    // start catalog; true when it did. Otherwise (reported, refused or cancelled) the
    // previous project is current again as it was.
    bool loadProject(const QString &fileName);
    // Fills missingInputs with the current project's input catalogs that do not exist;
    // true when there are none.
    bool collectMissingProjectInputs();

    // Protocol. Writes the protocol as it stands now to name and names the protocol after
    // it; false (reported, the protocol's name and flag unchanged) when it was not written.
    bool saveProtocolFile(const QString &name);
    void setCurrentProtocol(const QString &name);
    bool maybeSaveProtocol();

    // Exports: each returns false when nothing was written or the writer failed.
    bool exportStandardFormat(const QByteArray &formatTitle);
    bool exportUserDefined();

    // The status line of a Tools command while a catalog is open: keeps the label texts
    // and shows " Tools ", " Action: " and taskName; the task's dialog gives the texts back
    // when it closes. False, changing nothing, while no catalog is open.
    bool startToolCommand(const QString &taskName);
    // Keeps the label texts and shows " Tools ", " Action: " and operation.
    void showActionStatus(const QString &operation);
    // The same in another mode than " Tools ".
    void showActionStatus(const QString &mode, const QString &operation);

    // How long the status bar shows the result of a save.
    static constexpr int statusMessageTimeout = 2000;
    // The window's font sizes: what the store may hold, and where zooming stops.
    static constexpr int smallestFontPointSize = 1;
    static constexpr int largestFontPointSize = 200;
    static constexpr int smallestZoomPointSize = 6;

    // Parts the window owns.
    ViewCatalogImpl *viewCatalog = nullptr;
    BottomWindow *bottomWindow = nullptr;
    ProfileList *profileList = nullptr;
    HelpWindow *helpWindow = nullptr;
    SettingsParameters *appSettings = nullptr;
    ProjectParameters *projectParameters = nullptr;
    QSplitter *splitter = nullptr;
    QSplitter *splitterVert = nullptr;

    // Work folder and work files.
    QDir tempDir;
    QDir sessionDir;
    QString sessionDirPath;
    QString openBinPath;
    QString projectBinPath;

    // Catalog, project and protocol state.
    QString curFile;
    QString curProjectFile;
    QString curProtocolFile;
    QString catalogFilter;
    QString projectFilter;
    QString protocolFilter;
    // The catalog has changes not saved to its file; the view segment has edits not yet
    // in the working catalog. The title marks either (showModified).
    ModifiedFlag catalogModified{[this] { showModified(); }};
    ModifiedFlag segmentModified{[this] { showModified(); }};
    bool projectModified = false;
    bool protocolModified = false;
    QStringList missingInputs;
    // While Save All runs: the names of the files its saves write, for its status message.
    QStringList *savedFiles = nullptr;
    // The project start catalog does not hold the current project's catalog: the project
    // was defined, but its catalog could not be opened or copied. The project cannot be
    // executed until its catalog is copied there.
    bool projectStartCatalogStale = false;
    int timerId = 0;
    // A project run is in progress: every action and the central widgets are disabled and
    // the window does not close.
    bool projectRunning = false;

    // Status line.
    QLabel *modeLabel = nullptr;
    QLabel *stateLabel = nullptr;
    QLabel *operationLabel = nullptr;
    QStringList savedStatusTexts;

    // Actions.
    QAction *importAct = nullptr;
    QAction *openAct = nullptr;
    QAction *closeAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *saveAsAct = nullptr;
    static constexpr int maxRecentFiles = 5;
    QAction *recentFileActs[maxRecentFiles] = {};
    QAction *recentProjectFileActs[maxRecentFiles] = {};
    QAction *recentFilesSeparatorAct = nullptr;
    QAction *recentProjectsSeparatorAct = nullptr;
    QAction *newProjectAct = nullptr;
    QAction *openProjectAct = nullptr;
    QAction *editProjectAct = nullptr;
    QAction *executeProjectAct = nullptr;
    QAction *closeProjectAct = nullptr;
    QAction *saveProjectAct = nullptr;
    QAction *saveProjectAsAct = nullptr;
    QAction *exportUserAct = nullptr;
    QAction *saveAllAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *contentAct = nullptr;
    QAction *drawHistAct = nullptr;
    QAction *cutAct = nullptr;
    QAction *copyAct = nullptr;
    QAction *pasteAct = nullptr;
    QAction *undoAct = nullptr;
    QAction *redoAct = nullptr;
    QAction *zoomInAct = nullptr;
    QAction *zoomOutAct = nullptr;
    QAction *deleteAct = nullptr;
    QAction *insertRowAct = nullptr;
    QAction *selectAllAct = nullptr;
    QAction *findRecordAct = nullptr;
    QAction *catalogInfoAct = nullptr;
    QAction *saveSegmentAct = nullptr;
    QAction *cancelSegmentAct = nullptr;
    QAction *checkRangesAct = nullptr;
    QAction *removeDuplicatesAct = nullptr;
    QAction *convertMagnitudesAct = nullptr;
    QAction *selectSubcatalogAct = nullptr;
    QAction *mergeAct = nullptr;
    QAction *substituteAct = nullptr;
    QAction *compareAct = nullptr;
    QAction *checkOrderAct = nullptr;
    QAction *sortAct = nullptr;
    QAction *viewBufAct = nullptr;
    QAction *errBufAct = nullptr;
    QAction *correctLineAct = nullptr;
    QAction *settingsAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *aboutQwtAct = nullptr;
    QAction *aboutQtAct = nullptr;
    QAction *whatsThisAct = nullptr;
    QAction *saveProtocolAct = nullptr;
    QAction *saveProtocolAsAct = nullptr;
    QAction *previewProtocolAct = nullptr;

    // Action lists (they do not own their actions).
    QList<QAction *> exportFormatActs;
    QList<QAction *> catalogActions;
    // The commands that need an open catalog but not a usable one: a catalog whose records
    // failed the check after an import can still be checked and edited (the table refuses
    // a task on an unsorted catalog itself).
    QList<QAction *> openCatalogActions;
    QList<QAction *> projectActions;

    // Menus and toolbars.
    QMenu *exportMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *projectMenu = nullptr;
    QMenu *protocolMenu = nullptr;
    QMenu *toolsMenu = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QToolBar *fileToolBar = nullptr;
    QToolBar *editToolBar = nullptr;
    QToolBar *viewToolBar = nullptr;
    QToolBar *toolToolBar = nullptr;
    QToolBar *protocolToolBar = nullptr;
    QLabel *protocolLabel = nullptr;

    // Positions and sizes of the dialogs, kept in the settings store.
    QPoint doubleIdentificationPos;
    QSize doubleIdentificationSize;
    QPoint twoCatalogActionPos;
    QSize twoCatalogActionSize;
    QPoint transfMagnitudePos;
    QSize transfMagnitudeSize;
    QPoint subCatalogPos;
    QSize subCatalogSize;
    QPoint projectWizardPos;
    QSize projectWizardSize;
    QPoint openFileDialogPos;
    QSize openFileDialogSize;
    QPoint protocolViewPos;
    QSize protocolViewSize;
    QPoint viewSegmentCatalogPos;
    QSize viewSegmentCatalogSize;
    QPoint repairProjectPos;
    QSize repairProjectSize;
    QPoint drawHistogramPos;
    QSize drawHistogramSize;
    QPoint substituteCatalogPos;
    QSize substituteCatalogSize;
    QPoint checkRangeCatalogPos;
    QSize checkRangeCatalogSize;
    QPoint exportUserPos;
    QSize exportUserSize;
    QByteArray splitterPlotState;
    QByteArray splitterImportFileState;
    // The histogram panel's width in its window while no splitter state is stored.
    static constexpr int histogramPanelWidth = 340;

    // The folders last chosen in each kind of file dialog.
    QString importUserDirectory;
    QString exportUserDirectory;
    QString openUserFileDirectory;
    QString saveUserFileDirectory;
    QString exportUserFileDirectory;
    QString poligonOpenFileDirectory;
    QString openUserProjectDirectory;
    QString saveUserProjectDirectory;
    QString saveUserProtocolDirectory;

public slots:
    // Catalog files.
    void newFile();
    void open();
    void openRecentFile();
    bool closeFile();
    bool save();
    bool saveAs();
    bool saveAll();
    bool exportSlot();

    // Projects.
    void newProfile();
    void openProfile();
    void openRecentProjectFile();
    void editProfile();
    void buildProfile();
    bool closeProfile();
    bool saveProfile();
    bool saveAsProfile();

    // Protocol.
    bool saveComment();
    bool saveAsComment();
    void previewProtocol();

    // Edit and view.
    void cut();
    void copy();
    void paste();
    void del();
    void insert();
    void undo();
    void redo();
    void selectAll();
    void zoomin();
    void zoomout();
    void viewinfo();
    void viewfind();
    void viewsave();
    void viewcancel();

    // Tools and options.
    void checkerror();
    void duplicate();
    void magnitude();
    void sample();
    void merge();
    void add();
    void comp();
    void checksort();
    void sort();
    void drawHist();
    void viewbuf();
    void errbuf();
    void correctline();
    void settingsParameters();

    // Help.
    void mainHelpSlot();
    void about();
    void aboutQwt();
    void onWhatsThis();

protected:
    void timerEvent(QTimerEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createCentralWidget();
    void createActions();
    void createExportActions();
    void createRecentFileActions();
    void createWhatsThis();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    QAction *makeAction(const QString &text, const QKeySequence &shortcut, const QString &icon,
                        const QString &statusTip);
    // The same, with the slot that the action triggers.
    template <typename Slot>
    QAction *makeAction(const QString &text, const QKeySequence &shortcut, const QString &icon,
                        const QString &statusTip, Slot slot);
    void connectCatalogTableActions();

    // Recent-file lists: the name goes to the top of the stored list, and every main
    // window shows the list again.
    void addRecentFile(const QString &fileName);
    void addRecentProjectFile(const QString &fileName);
    void updateRecentActions(const QString &key, QAction *const (&actions)[maxRecentFiles],
                             QAction *separator);

    // The save question of a modified part: Yes runs saveCommand and gives its result, No
    // gives true, Cancel false.
    bool askToSave(const QString &question, bool (MainWindow::*saveCommand)());
    // Save As of a part: the save-file dialog starting in folder, the extension appended
    // where the name lacks it, for an appended name that exists the overwrite question, then
    // saveFile, and folder := the name's folder. False when nothing was saved (no name,
    // overwriting declined, a failed save).
    bool saveUnderNewName(const QString &caption, QString &folder, const QString &filter,
                          const QString &extension, bool (MainWindow::*saveFile)(const QString &));
    // The status line with no catalog: " Start ", " Action: " and what the user may do.
    void showStartStatus();
    // The mode and state of a catalog that the tools may work on: " Tools ", " Ready ".
    void showToolsStatus();
    // A project that is current and ready: " Project ", " Ready " and no operation.
    void showProjectStatus();
    // Makes next the current project. Whatever refers to the project is pointed at next
    // before the old set is deleted.
    void replaceProjectParameters(ProjectParameters *next);
    // The same, but the old set is handed back to the caller instead of deleted.
    ProjectParameters *exchangeProjectParameters(ProjectParameters *next);

    // The project that a project command puts aside while it makes another one current,
    // with everything that goes back with it when the command does not go through.
    struct KeptProject {
        ProjectParameters *project = nullptr;
        QString fileName;
        bool modified = false;
        QString panelTitle;
        QStringList missingInputs;
    };
    // Makes next current and keeps the project it replaces.
    KeptProject keepProjectFor(ProjectParameters *next);
    // Makes the kept project current again as it was; the set that replaced it is deleted.
    void returnToProject(const KeptProject &kept);
    // Repairs the current, just loaded project of fileName whose inputs are missing, as the
    // user agrees: the question, the repair dialog, then the offer to save the repaired
    // file. False when the user declined or cancelled the repair; otherwise name is the
    // file the repaired project was saved to, or empty when it was not saved.
    bool repairLoadedProject(const QString &fileName, QString &name);
    // Tells the user of the entries of the just loaded project's task list (from fileName)
    // that name no task: the project loads, but cannot run until they are corrected.
    void reportUnknownTasks(const QString &fileName);
    // Opens the current project's catalog into the working catalog and copies it to the
    // project start catalog; the protocol is cleared once the catalog is open. False
    // (reported) when either failed; a protocol that was cleared is given back.
    bool openProjectCatalog();
    // Copies the working catalog to the project start catalog; false (reported) when it
    // was not written.
    bool copyToProjectStartCatalog();
    // New project (mode 0) and Edit project (mode 1), once their questions are answered:
    // the wizard on a new default project and the current one. Accepted, the project chosen
    // on its first page becomes the current, unnamed project with its catalog open;
    // cancelled, the current project is as it was.
    void defineProject(int mode);
    // Runs the wizard at its kept geometry on the two projects, with the status line of
    // the command; true when it was accepted, and *defaultChosen tells whether the
    // default-parameters project was chosen.
    bool runProjectWizard(ProjectParameters *defaultProject, int mode, bool *defaultChosen);
    // Makes the project just defined current and unnamed, and opens its catalog.
    void takeDefinedProject();
    // A catalog without its former project's protocol: the Errors tab, empty Messages and
    // Corrections, the project actions off, the Tools status with no operation.
    void clearTaskState();
    // The question about unsaved edits of the view segment, asked while a catalog is open;
    // true when the caller may go on.
    bool maybeSaveViewSegment();
    // The save questions of everything a new catalog and project would discard, in the
    // order segment, catalog, protocol, project, each only for a modified part; false
    // as soon as one is cancelled.
    bool maybeSaveWork();
    // The same without the project: what reopening the project's catalog and rewriting
    // the protocol would discard.
    bool maybeSaveCatalogWork();
    // The file of the recent-file action that sent the signal. Empty when there is none or
    // the file is gone; a missing file has been reported.
    QString recentActionFile();
    // loadCatalogFile, with beforeShowing run once the working catalog holds the new
    // catalog and before the view shows it; a failed copy runs nothing.
    bool loadCatalogFile(const QString &fileName, const std::function<void()> &beforeShowing);
    // Runs the page-size dialog of one setting; true when it was accepted. After OK the
    // setting holds the number chosen, and *changed says whether that differs from before.
    bool changePageSize(PropertyIntSpinValue *setting, bool *changed);
    // Pages the open catalog anew with the segment size setting, once unsaved edits of the
    // view segment are saved or given up; nothing when no catalog is open.
    void applySegmentSize();
    // The window's font at pointSize, taken on by the catalog view.
    void setFontPointSize(int pointSize);
    // Undo and Redo as the catalog table's edit history allows.
    void updateUndoRedoActions();

    // A project run must not be re-entered while it processes events, and nothing may
    // change the catalog, the project or the window under it: every action is disabled,
    // with the state it is to take afterwards kept, and so are the central widgets and the
    // program's other windows.
    void holdForProjectRun();
    void releaseAfterProjectRun();
    struct HeldAction {
        QPointer<QAction> action;
        bool enabled = false;
    };
    QVector<HeldAction> heldActions;
    QVector<QPointer<QWidget>> heldWindows;

    // The settings, the default project, the catalog view and the project panel.
    void createParameterSets();
    void deleteParameterSets();
    QWidget *createProjectPanel();
    QWidget *createCatalogView();
    void deleteCatalogView();
    bool catalogOpen() const;
    // A catalog is open and read: one that a read error left unread is read again first
    // (false, reported, when it still cannot be).
    bool catalogReadable();
    // Runs a command of the catalog table while a catalog is open and read: the table's
    // commands do nothing without a catalog.
    void runTableCommand(void (CatTable::*command)());
    // A Tools command: the status line of taskName, then the table's launcher of the task;
    // nothing while no catalog is open.
    void launchTool(const QString &taskName, void (CatTable::*launch)());
    // A Tools command that the catalog table refused: the status line it set gives way to
    // the one before, and the status bar says why (the refusal's reason, or that the
    // command was canceled).
    void showToolRefusal(const QString &reason);
    void showProjectTitle(const QString &title);
    // The name on the panel's project line; empty while the panel shows no project.
    QString shownProjectTitle() const;
    void clearProjectPanel();

    SessionFolder sessionFolder;
};
