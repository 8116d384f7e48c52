// Main window: actions, What's This texts, menus, toolbars and the status line.

#include "mainwindow.h"

#include "dictionary.h"
#include "formattitles.h"
#include "prompt.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

namespace {
// Builds the main window's commands and shows them in menus, toolbars and What's This help, and
// writes the three status labels. createActions must run first, because the other builders use the
// action members it fills. createMenus must run before createToolBars, since it creates
// whatsThisAct and gives exportUserAct the menu that its toolbar button opens. createWhatsThis can
// run at any time after createActions. Enabling goes through setActionEnabled, which records the
// wanted state instead of applying it while a project runs. The status methods need the labels
// from createStatusBar.
QIcon resourceIcon(const QString &name)
{
    // The images are compiled into the program's resources, so the name is a bare file name such
    // as open.png and becomes :/images/open.png.
    return QIcon(QStringLiteral(":/images/") + name);
}

// A window text that is kept in the dictionary, passed through the window's translation.
QString translated(const QString &text)
{
    // tr is meant for literals, so a text known only at run time is looked up here under the
    // context "MainWindow". The UTF-8 buffer is a temporary that lives until the end of this
    // statement, long enough for the lookup. When there is no translation, the text comes back as
    // it was.
    return QCoreApplication::translate("MainWindow", text.toUtf8().constData());
}
} // namespace

// Creates an action without connecting it to anything. Commands that need a receiver other than a
// plain slot of this window start here, such as Exit, which goes to the application, and About Qt,
// which runs a lambda.
QAction *MainWindow::makeAction(const QString &text, const QKeySequence &shortcut,
                                const QString &icon, const QString &statusTip)
{
    // The window is the parent and deletes the action with itself. Menus and toolbars only refer
    // to it, so one action can stand in several of them and share its enabled state, text and
    // shortcut.
    auto *action = new QAction(text, this);
    // An empty name means a command without an icon, such as Select All. The test keeps
    // resourceIcon from building a path that names only the image folder.
    if (!icon.isEmpty())
        action->setIcon(resourceIcon(icon));
    action->setShortcut(shortcut);
    // The tip appears in the status bar while the pointer is over the menu entry or button.
    action->setStatusTip(statusTip);
    return action;
}

// Adds the connection to the overload above. Slot is deduced from the member pointer, so the
// compiler checks that the slot exists and fits the signal. The template body stands in this
// source file, so the calls that instantiate it belong here too.
template <typename Slot>
QAction *MainWindow::makeAction(const QString &text, const QKeySequence &shortcut,
                                const QString &icon, const QString &statusTip, Slot slot)
{
    QAction *action = makeAction(text, shortcut, icon, statusTip);
    // triggered carries a checked flag. A slot without parameters can still be connected, because
    // Qt drops arguments the slot does not take.
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Creates the actions and sorts them into groups that can be switched together: catalogActions for
// saving and exporting, projectActions for commands on an opened project, openCatalogActions for
// commands that work on catalog contents. The first two are appended to, so a second call would
// add entries twice. Keep shortcuts distinct when adding a command: if two enabled actions in the
// window share one, Qt reports an ambiguity and triggers neither.
void MainWindow::createActions()
{
    // An empty key sequence stands for no shortcut. createWhatsThis tests for it and then leaves
    // out the sentence about the keyboard.
    const QKeySequence none;

    // Catalog and project files.
    importAct
        = makeAction(tr("&Import"), QKeySequence(tr("Ctrl+M")), QStringLiteral("fileimport.png"),
                     tr("Import a  catalog file"), &MainWindow::newFile);
    // Shortcuts pass through tr like the texts, so a translation can choose other keys. Open,
    // Import and Close are not added to catalogActions; Close goes into openCatalogActions at the
    // end.
    openAct = makeAction(tr("&Open"), QKeySequence(tr("Ctrl+O")), QStringLiteral("open.png"),
                         tr("Open an existing catalog file"), &MainWindow::open);
    closeAct = makeAction(tr("C&lose"), QKeySequence(tr("Ctrl+L")), QStringLiteral("fileclose.png"),
                          tr("Close an catalog file"), &MainWindow::closeFile);
    saveAct = makeAction(tr("&Save"), QKeySequence(tr("Ctrl+S")), QStringLiteral("save.png"),
                         tr("Save the catalog to disk"), &MainWindow::save);
    // Save joins catalogActions and not openCatalogActions. The two groups have no action in
    // common, so switching one does not undo the state set through the other.
    catalogActions << saveAct;
    saveAsAct = makeAction(tr("Save &As..."), none, QStringLiteral("saveas.png"),
                           tr("Save the catalog under a new name"), &MainWindow::saveAs);
    catalogActions << saveAsAct;
    // Only creates the hidden entries. createMenus later places them in the File and Project
    // menus.
    createRecentFileActions();
    // New project and Open project stay out of projectActions because they must be usable while no
    // project is open.
    newProjectAct = makeAction(tr("&New project"), QKeySequence(tr("Shift+N")),
                               QStringLiteral("project_new.png"), tr("Generate a new project"),
                               &MainWindow::newProfile);
    openProjectAct = makeAction(tr("&Open project"), QKeySequence(tr("Shift+O")),
                                QStringLiteral("project_open.png"), tr("Open an existing project"),
                                &MainWindow::openProfile);
    editProjectAct = makeAction(tr("&Edit project"), QKeySequence(tr("Shift+E")),
                                QStringLiteral("project_edit.png"), tr("Edit an opened project"),
                                &MainWindow::editProfile);
    // From here the group takes the commands that need an opened project: edit, execute, close,
    // save and save under a new name.
    projectActions << editProjectAct;
    executeProjectAct = makeAction(tr("Execute &project"), QKeySequence(tr("Shift+P")),
                                   QStringLiteral("exec.png"), tr("Execute project task list"),
                                   &MainWindow::buildProfile);
    projectActions << executeProjectAct;
    closeProjectAct = makeAction(tr("C&lose project"), QKeySequence(tr("Shift+L")),
                                 QStringLiteral("project_close.png"), tr("Close an project"),
                                 &MainWindow::closeProfile);
    projectActions << closeProjectAct;
    saveProjectAct = makeAction(tr("&Save project"), QKeySequence(tr("Shift+S")),
                                QStringLiteral("project_save.png"), tr("Save the project to disk"),
                                &MainWindow::saveProfile);
    projectActions << saveProjectAct;
    saveProjectAsAct
        = makeAction(tr("Save project &As..."), none, QStringLiteral("project_saveas.png"),
                     tr("Save the project under a new name"), &MainWindow::saveAsProfile);
    projectActions << saveProjectAsAct;
    // Fills exportFormatActs, which createMenus copies into the export menu, so this must have run
    // before the menus are built.
    createExportActions();
    // Export has no command of its own: its menu offers the export actions.
    exportUserAct = makeAction(tr("Export ..."), none, QStringLiteral("fileexport.png"),
                               tr("Export a  catalog file "));
    catalogActions << exportUserAct;
    saveAllAct
        = makeAction(tr("Save All..."), none, QStringLiteral("saveall.png"),
                     tr("Save catalog project and protocol files to disk "), &MainWindow::saveAll);
    catalogActions << saveAllAct;
    exitAct = makeAction(tr("E&xit"), QKeySequence(tr("Ctrl+Q")), QStringLiteral("exit.png"),
                         tr("Exit the application"));
    // The receiver is the application and not this window. closeAllWindows sends each window a
    // close event, and a window can refuse it, so Exit can still be cancelled.
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    contentAct = makeAction(tr("&Content"), QKeySequence(tr("F1")), QStringLiteral("helpt.png"),
                            tr("Show the content of manual"), &MainWindow::mainHelpSlot);
    drawHistAct
        = makeAction(tr("Draw histo&grams"), QKeySequence(tr("Alt+G")), QStringLiteral("hist.png"),
                     tr("Draw histograms"), &MainWindow::drawHist);

    // Edit and view.
    cutAct
        = makeAction(tr("Cu&t"), QKeySequence(tr("Ctrl+X")), QStringLiteral("cut.png"),
                     tr("Cut the current selection's contents to the clipboard"), &MainWindow::cut);
    copyAct = makeAction(tr("&Copy"), QKeySequence(tr("Ctrl+C")), QStringLiteral("copy.png"),
                         tr("Copy the current selection's contents to the clipboard"),
                         &MainWindow::copy);
    pasteAct = makeAction(tr("&Paste"), QKeySequence(tr("Ctrl+V")), QStringLiteral("paste.png"),
                          tr("Paste the clipboard's contents into the current selection"),
                          &MainWindow::paste);
    undoAct = makeAction(tr("&Undo"), QKeySequence(tr("Ctrl+Z")), QStringLiteral("undo.png"),
                         tr("Undo edit action"), &MainWindow::undo);
    redoAct = makeAction(tr("&Redo"), QKeySequence(tr("Ctrl+Y")), QStringLiteral("redo.png"),
                         tr("Redo edit action"), &MainWindow::redo);
    zoomInAct = makeAction(tr("Zoom &In"), QKeySequence(tr("Ctrl++")),
                           QStringLiteral("viewmag+.png"), tr("Zoom in"), &MainWindow::zoomin);
    zoomOutAct = makeAction(tr("Zoom &Out"), QKeySequence(tr("Ctrl+-")),
                            QStringLiteral("viewmag-.png"), tr("Zoom out"), &MainWindow::zoomout);
    // Uses Qt's standard Delete key, which follows the platform and, unlike the shortcuts given as
    // texts, does not depend on a translation.
    deleteAct = makeAction(tr("&Delete"), QKeySequence(QKeySequence::Delete),
                           QStringLiteral("delete.png"),
                           tr("Delete the current selection's contents"), &MainWindow::del);
    insertRowAct = makeAction(tr("&Insert row"), QKeySequence(tr("Ctrl+I")),
                              QStringLiteral("insert_table_row.png"),
                              tr("Insert row before the selected row"), &MainWindow::insert);
    selectAllAct
        = makeAction(tr("Select &All"), none, QString(),
                     tr("Select all the cells in the View Buffer"), &MainWindow::selectAll);
    // Made with the overload that connects nothing. The same holds for saving and cancelling the
    // segment changes below.
    findRecordAct = makeAction(tr("&Find record"), QKeySequence(tr("Shift+F")),
                               QStringLiteral("view-segment-find.png"),
                               tr("Find catalog record by date or by number"));
    catalogInfoAct = makeAction(tr("&Info on catalog"), QKeySequence(tr("Shift+I")),
                                QStringLiteral("view-segment-info.png"),
                                tr("The information on the catalog and the view segment"),
                                &MainWindow::viewinfo);
    saveSegmentAct = makeAction(tr("Save &view segment changes"), QKeySequence(tr("Shift+V")),
                                QStringLiteral("view-segment-save.png"),
                                tr("Save view catalog segment changes"));
    cancelSegmentAct = makeAction(tr("&Cancel view segment changes"), QKeySequence(tr("Shift+C")),
                                  QStringLiteral("view-segment-rem.png"),
                                  tr("Cancel view catalog segment changes"));
    // Comes after the find, save segment and cancel segment actions, which were made above without
    // a slot, so that they exist when it runs.
    connectCatalogTableActions();

    // Tools, options, help and protocol.
    checkRangesAct
        = makeAction(tr("&Check ranges"), QKeySequence(tr("Alt+C")), QStringLiteral("error.png"),
                     tr("Check specified ranges "), &MainWindow::checkerror);
    removeDuplicatesAct = makeAction(
        tr("Remove &duplicates"), QKeySequence(tr("Alt+D")), QStringLiteral("duplicate.png"),
        tr("Check and remove duplicate records "), &MainWindow::duplicate);
    convertMagnitudesAct = makeAction(
        tr("Co&nvert magnitudes"), QKeySequence(tr("Alt+N")), QStringLiteral("magnitude.png"),
        tr("Convert magnitudes to common type"), &MainWindow::magnitude);
    selectSubcatalogAct
        = makeAction(tr("&Select"), QKeySequence(tr("Alt+S")), QStringLiteral("sample.png"),
                     tr("Select subcatalog"), &MainWindow::sample);
    mergeAct = makeAction(tr("&Merge"), QKeySequence(tr("Alt+M")), QStringLiteral("mergecell.png"),
                          tr("Merge catalogs"), &MainWindow::merge);
    substituteAct
        = makeAction(tr("S&ubstitute"), QKeySequence(tr("Alt+U")), QStringLiteral("append.png"),
                     tr("Substitute parts of the initial catalog"), &MainWindow::add);
    compareAct
        = makeAction(tr("Compare cata&logs"), QKeySequence(tr("Alt+L")), QStringLiteral("comp.png"),
                     tr("Compare two catalogs"), &MainWindow::comp);
    checkOrderAct
        = makeAction(tr("Chec&k order"), QKeySequence(tr("Alt+K")), QStringLiteral("checksort.png"),
                     tr("Check time order"), &MainWindow::checksort);
    sortAct = makeAction(tr("Sort by t&ime"), QKeySequence(tr("Alt+I")), QStringLiteral("sort.png"),
                         tr("Sort catalog records by ascending time"), &MainWindow::sort);
    // This label and the two below come from functions and not from literals, so they pass through
    // translated instead of tr. The same text serves as menu entry and status tip, which keeps
    // both in step with the label.
    viewBufAct = makeAction(translated(settingSegmentSizeLabel()), none, QString(),
                            translated(settingSegmentSizeLabel()), &MainWindow::viewbuf);
    errBufAct = makeAction(translated(settingErrorPageSizeLabel()), none, QString(),
                           translated(settingErrorPageSizeLabel()), &MainWindow::errbuf);
    correctLineAct
        = makeAction(translated(settingCorrectionPageSizeLabel()), none, QString(),
                     translated(settingCorrectionPageSizeLabel()), &MainWindow::correctline);
    // The settings dialog has no shortcut: Shift+T saves the protocol.
    settingsAct = makeAction(tr("Se&ttings..."), none, QStringLiteral("settings.png"),
                             tr("Configuration of  parameters "), &MainWindow::settingsParameters);
    aboutAct = makeAction(tr("&About"), none, QString(), tr("Show the application's About box"),
                          &MainWindow::about);
    aboutQwtAct = makeAction(tr("&About Q&wt"), none, QString(),
                             tr("Show the Qwt library's About box"), &MainWindow::aboutQwt);
    aboutQtAct
        = makeAction(tr("About &Qt"), none, QString(), tr("Show the Qt library's About box"));
    // The toolkit's own box, through the prompt like every other message box.
    connect(aboutQtAct, &QAction::triggered, this,
            [this] { Prompt::current().aboutQt(this, QString()); });
    saveProtocolAct = makeAction(tr("Save pro&tocol"), QKeySequence(tr("Shift+T")),
                                 QStringLiteral("savecom.png"), tr("Save the protocol to disk"),
                                 &MainWindow::saveComment);
    saveProtocolAsAct
        = makeAction(tr("Save protocol As ..."), none, QStringLiteral("saveascom.png"),
                     tr("Save the protocol under a new name"), &MainWindow::saveAsComment);
    previewProtocolAct = makeAction(tr("P&review protocol"), QKeySequence(tr("Shift+R")),
                                    QStringLiteral("preview.png"), tr("Preview protocol"),
                                    &MainWindow::previewProtocol);

    // Without a catalog these commands would have nothing to work on. Close is among them:
    // with no catalog it would only close the project, which Close project offers.
    openCatalogActions = {closeAct, cutAct, copyAct, pasteAct, deleteAct, insertRowAct,
                          selectAllAct, findRecordAct, catalogInfoAct, saveSegmentAct,
                          cancelSegmentAct, checkOrderAct, sortAct, convertMagnitudesAct,
                          removeDuplicatesAct, selectSubcatalogAct, mergeAct, substituteAct,
                          checkRangesAct, compareAct, drawHistAct};
}

// Lists the commands that must stay disabled whatever state is asked for. setActionEnabled
// consults it on each call, so an action returned here could not be enabled through that method.
QList<QAction *> MainWindow::unbuiltActions() const
{
    // Every command is built.
    return {};
}

// Switches the group of commands that need an open catalog. It goes through setActionEnabled for
// each action, so a call made during a project run is held back like a single change.
void MainWindow::setOpenCatalogActionsEnabled(bool enabled)
{
    // qAsConst makes the loop read the shared list without detaching it, which would copy it for
    // nothing.
    for (QAction *action : qAsConst(openCatalogActions))
        setActionEnabled(action, enabled);
}

// The one place that decides whether a new state takes effect now or is kept for later. Calling
// setEnabled directly would bypass both the unbuilt list and the hold during a project run.
void MainWindow::setActionEnabled(QAction *action, bool enabled)
{
    // The list can only turn a request to enable into a disable. A request to disable passes
    // unchanged.
    enabled = enabled && !unbuiltActions().contains(action);
    // Outside a project run the state is applied at once and nothing is recorded.
    if (!projectRunning) {
        action->setEnabled(enabled);
        return;
    }
    // During a run each action has at most one entry, and the last request wins. If sortAct is
    // first asked to be disabled and then enabled, its entry changes from false to true and the
    // list keeps its length. The loop takes a reference because the entry is changed in place.
    for (HeldAction &held : heldActions) {
        if (held.action == action) {
            held.enabled = enabled;
            return;
        }
    }
    // First request for this action during the run. The action itself keeps its present state.
    heldActions.append({action, enabled});
}

// Fills the fixed places for recent catalogs and recent projects. The entries are made once and
// then reused, so updating the lists needs no new actions and no new connections.
void MainWindow::createRecentFileActions()
{
    // The loop variable is a reference to the stored pointer. With a plain pointer the new action
    // would be assigned to a copy and the member would stay unset.
    for (QAction *&action : recentFileActs) {
        action = new QAction(this);
        // An entry has no text yet, so it stays hidden and leaves no blank line in the menu.
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
    for (QAction *&action : recentProjectFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentProjectFile);
    }
}

// Makes one action per export format, plus the user-defined export at the end. The order of
// creation is the order in the export menu.
void MainWindow::createExportActions()
{
    // All export actions share one slot, and triggered does not say which format was chosen. The
    // title stored as the action's data tells them apart. Each action joins exportFormatActs for
    // the menu and catalogActions for switching.
    const auto addExport = [this](const QString &text, const QString &title) {
        auto *action = new QAction(text, this);
        action->setData(title);
        connect(action, &QAction::triggered, this, &MainWindow::exportSlot);
        exportFormatActs << action;
        catalogActions << action;
    };
    // The menu shows the title in capitals while the data keeps it as given: a title "Abc" is
    // shown as "ABC" and stored as "Abc". Trimming is only used for the test, so spaces around a
    // title stay in both.
    for (const QString &title : exportFormats()) {
        if (!title.trimmed().isEmpty()) // a section without a title offers no export
            addExport(title.toUpper(), title);
    }
    // The user export comes after the formats, and its title is shown without being put in
    // capitals.
    addExport(userExportTitle(), userExportTitle());
}

namespace {

// One toolbar button's What's This help: what a click does and where else the command
// stands. The shortcut is the action's own.
struct WhatsThisRow {
    // A pointer to a member and not to an action, so the table can be constant and exist before
    // any window. createWhatsThis applies it to the window being set up.
    QAction *MainWindow::*action;
    // File name within the image resources. It repeats the name given in createActions, because
    // the help text needs a path and cannot use the action's QIcon. Change both together.
    const char *icon;
    // Start of the phrase after "Click this button to", in normal type. It ends with a space
    // because object follows directly; it is empty when the whole phrase is emphasised, as for
    // Exit.
    const char *lead;
    // The rest of the phrase, shown emphasised. For Save, "save a " and "catalog to disk" give
    // "save a catalog to disk".
    const char *object;
    const char *command; // null for a command in no menu
    // Decides whether the sentence about the menu is written, so it must be null exactly when
    // command is null.
    const char *menu;
};

// Has a row for each toolbar command except whatsThisAct, which gets its text in createMenus. A
// new toolbar button needs a row here to have help. QT_TR_NOOP leaves the literals as they are; tr
// translates them when the help is built. Command and menu names are written out here, so renaming
// or moving a menu entry means changing its row as well.
const WhatsThisRow whatsThisRows[] = {
    {&MainWindow::openAct, "open.png", QT_TR_NOOP("open a "),
     QT_TR_NOOP(" existing standard format catalog file"), QT_TR_NOOP("Open"), QT_TR_NOOP("File")},
    {&MainWindow::importAct, "fileimport.png", QT_TR_NOOP("import a "), QT_TR_NOOP(" catalog file"),
     QT_TR_NOOP("Import"), QT_TR_NOOP("File")},
    {&MainWindow::saveAct, "save.png", QT_TR_NOOP("save a "), QT_TR_NOOP("catalog to disk"),
     QT_TR_NOOP("Save "), QT_TR_NOOP("File")},
    {&MainWindow::saveAsAct, "saveas.png", QT_TR_NOOP("save a "),
     QT_TR_NOOP("currently catalog to disk under a new name"), QT_TR_NOOP("Save as ... "),
     QT_TR_NOOP("File")},
    {&MainWindow::saveAllAct, "saveall.png", QT_TR_NOOP("save "),
     QT_TR_NOOP("catalog, project and protocol files to disk"), QT_TR_NOOP("Save All ..."),
     QT_TR_NOOP("File")},
    {&MainWindow::exportUserAct, "fileexport.png", QT_TR_NOOP("export a "),
     QT_TR_NOOP("catalog file to disk"), QT_TR_NOOP("Export..."), QT_TR_NOOP("File")},
    {&MainWindow::newProjectAct, "project_new.png", QT_TR_NOOP("generate a "),
     QT_TR_NOOP("new project"), QT_TR_NOOP("New project"), QT_TR_NOOP("Project")},
    {&MainWindow::openProjectAct, "project_open.png", QT_TR_NOOP("open an "),
     QT_TR_NOOP("existing project"), QT_TR_NOOP("Open project"), QT_TR_NOOP("Project")},
    {&MainWindow::editProjectAct, "project_edit.png", QT_TR_NOOP("edit an "),
     QT_TR_NOOP("opened project"), QT_TR_NOOP("Edit project"), QT_TR_NOOP("Project")},
    {&MainWindow::executeProjectAct, "exec.png", QT_TR_NOOP("execute an "),
     QT_TR_NOOP("opened project task list"), QT_TR_NOOP("Execute project"), QT_TR_NOOP("Project")},
    {&MainWindow::saveProjectAct, "project_save.png", QT_TR_NOOP("save a "),
     QT_TR_NOOP("project to disk"), QT_TR_NOOP("Save project"), QT_TR_NOOP("Project")},
    {&MainWindow::saveProjectAsAct, "project_saveas.png", QT_TR_NOOP("save a "),
     QT_TR_NOOP("project to disk under a new name"), QT_TR_NOOP("Save project As ..."),
     QT_TR_NOOP("Project")},
    {&MainWindow::exitAct, "exit.png", "", QT_TR_NOOP("exit the application"), QT_TR_NOOP("Exit"),
     QT_TR_NOOP("File")},
    {&MainWindow::zoomInAct, "viewmag+.png", QT_TR_NOOP("increase the "),
     QT_TR_NOOP("display font size"), QT_TR_NOOP("Zoom In"), QT_TR_NOOP("View")},
    {&MainWindow::zoomOutAct, "viewmag-.png", QT_TR_NOOP("decrease the "),
     QT_TR_NOOP("display font size"), QT_TR_NOOP("Zoom Out"), QT_TR_NOOP("View")},
    {&MainWindow::undoAct, "undo.png", QT_TR_NOOP("revert the "),
     QT_TR_NOOP("most recent editing actions"), QT_TR_NOOP("Undo"), QT_TR_NOOP("Edit")},
    {&MainWindow::redoAct, "redo.png", QT_TR_NOOP("revert the "),
     QT_TR_NOOP("most recent undo operation"), QT_TR_NOOP("Redo"), QT_TR_NOOP("Edit")},
    {&MainWindow::cutAct, "cut.png", QT_TR_NOOP("cut the "),
     QT_TR_NOOP("current selection's contents to the clipboard"), QT_TR_NOOP("Cut"),
     QT_TR_NOOP("Edit")},
    {&MainWindow::copyAct, "copy.png", QT_TR_NOOP("copy the "),
     QT_TR_NOOP("current selection's contents to the clipboard"), QT_TR_NOOP("Copy"),
     QT_TR_NOOP("Edit")},
    {&MainWindow::pasteAct, "paste.png", QT_TR_NOOP("paste the "),
     QT_TR_NOOP("clipboard's contents into the current selection"), QT_TR_NOOP("Paste"),
     QT_TR_NOOP("Edit")},
    {&MainWindow::deleteAct, "delete.png", QT_TR_NOOP("delete the "),
     QT_TR_NOOP("current selections"), QT_TR_NOOP("Delete"), QT_TR_NOOP("Edit")},
    {&MainWindow::insertRowAct, "insert_table_row.png", QT_TR_NOOP("insert the "),
     QT_TR_NOOP("row before the selected row"), QT_TR_NOOP("Insert"), QT_TR_NOOP("Edit")},
    {&MainWindow::checkOrderAct, "checksort.png", QT_TR_NOOP("check the "), QT_TR_NOOP("time oder"),
     QT_TR_NOOP("Check order"), QT_TR_NOOP("Tools")},
    {&MainWindow::sortAct, "sort.png", "", QT_TR_NOOP("sort by time"), QT_TR_NOOP("Sort by time"),
     QT_TR_NOOP("Tools")},
    {&MainWindow::convertMagnitudesAct, "magnitude.png", QT_TR_NOOP("comvert the "),
     QT_TR_NOOP("magnitudes to common type"), QT_TR_NOOP("Convert magnitudes"), QT_TR_NOOP("Tools")},
    {&MainWindow::removeDuplicatesAct, "duplicate.png", QT_TR_NOOP("check and remove the "),
     QT_TR_NOOP("duplicate record"), QT_TR_NOOP("Remove duplicates"), QT_TR_NOOP("Tools")},
    {&MainWindow::selectSubcatalogAct, "sample.png", QT_TR_NOOP("select the "),
     QT_TR_NOOP("subcatalog"), QT_TR_NOOP("Select"), QT_TR_NOOP("Tools")},
    {&MainWindow::mergeAct, "mergecell.png", QT_TR_NOOP("merge the "), QT_TR_NOOP("catalogs"),
     QT_TR_NOOP("Merge"), QT_TR_NOOP("Tools")},
    {&MainWindow::substituteAct, "append.png", QT_TR_NOOP("substitute the "),
     QT_TR_NOOP("parts of the initial catalog"), QT_TR_NOOP("Substitute"), QT_TR_NOOP("Tools")},
    {&MainWindow::compareAct, "comp.png", QT_TR_NOOP("compare "), QT_TR_NOOP("two catalogs"),
     QT_TR_NOOP("Compare"), QT_TR_NOOP("Tools")},
    {&MainWindow::checkRangesAct, "error.png", QT_TR_NOOP("check the "),
     QT_TR_NOOP("specified ranges"), QT_TR_NOOP("Check range"), QT_TR_NOOP("Tools")},
    {&MainWindow::saveProtocolAct, "savecom.png", QT_TR_NOOP("save the "),
     QT_TR_NOOP("protocol to disk"), QT_TR_NOOP("Save Protocol"), QT_TR_NOOP("Protocol")},
    {&MainWindow::saveProtocolAsAct, "saveascom.png", QT_TR_NOOP("save the "),
     QT_TR_NOOP("protocol under a new name"), QT_TR_NOOP("Save protocol As..."),
     QT_TR_NOOP("Protocol")},
    {&MainWindow::previewProtocolAct, "preview.png", QT_TR_NOOP("preview the "),
     QT_TR_NOOP("protocol"), QT_TR_NOOP("Preview protocol"), QT_TR_NOOP("Protocol")},
    {&MainWindow::drawHistAct, "hist.png", QT_TR_NOOP("draw the "), QT_TR_NOOP("histograms"),
     QT_TR_NOOP("Draw histograms"), QT_TR_NOOP("Tools")},
    {&MainWindow::findRecordAct, "view-segment-find.png", QT_TR_NOOP("find the catalog record by "),
     QT_TR_NOOP("date or by number"), QT_TR_NOOP("Find record"), QT_TR_NOOP("View")},
    {&MainWindow::catalogInfoAct, "view-segment-info.png",
     QT_TR_NOOP("get the information on the "), QT_TR_NOOP("catalog and the view segment"), nullptr,
     nullptr},
    {&MainWindow::saveSegmentAct, "view-segment-save.png", QT_TR_NOOP("save the "),
     QT_TR_NOOP("view segment changes"), QT_TR_NOOP("Save view segment changes"),
     QT_TR_NOOP("View")},
    {&MainWindow::cancelSegmentAct, "view-segment-rem.png", QT_TR_NOOP("cancel the "),
     QT_TR_NOOP("view segment changes"), QT_TR_NOOP("Cancel view segment changes"),
     QT_TR_NOOP("View")},
};

} // namespace

// Puts each row together into one rich-text paragraph and stores it in the action, where its
// buttons find it. The actions must exist, because each one is dereferenced without a test.
void MainWindow::createWhatsThis()
{
    for (const WhatsThisRow &row : whatsThisRows) {
        QAction *action = this->*row.action;
        // The three values are given in a single arg call, which replaces them in one pass.
        // Chained calls would also replace a %1 or %2 that happened to stand in an inserted text.
        QString text = tr("<p><img source=\"%1\"> Click this button to %2<em>%3</em>.")
                           .arg(QStringLiteral(":/images/") + QLatin1String(row.icon), tr(row.lead),
                                tr(row.object));
        // Catalog info is the row without a menu, so its help goes straight from the phrase to the
        // shortcut.
        if (row.menu) {
            text += tr("You can also select the <b>%1</b> command from the <b>%2</b> menu.")
                        .arg(tr(row.command), tr(row.menu));
        }
        // The keys are read from the action, so the help follows a changed or translated shortcut
        // as long as this runs after it is set. Save gives (Ctrl+S), while Save As has no shortcut
        // and gets no such sentence.
        if (!action->shortcut().isEmpty())
            text += tr(" Keyboard shortcut is <b>(%1)</b>").arg(action->shortcut().toString());
        text += QStringLiteral("</p>");
        // Replaces any earlier text, so running the method again does not pile up sentences.
        action->setWhatsThis(text);
    }
}

// Builds the menu bar from left to right in the order of the addMenu calls. The underlined letters
// of the top menus differ from each other and from the Alt shortcuts in createActions, as both use
// the Alt key; keep this so when adding either.
void MainWindow::createMenus()
{
    // Built before the File menu because it is used twice: as a submenu there and as the drop-down
    // of the toolbar's export button.
    exportMenu = new QMenu(tr("Export ..."), this);
    // Copies the list as it stands now. An export action added to exportFormatActs afterwards
    // would not appear in the menu.
    exportMenu->addActions(exportFormatActs);
    exportMenu->setIcon(resourceIcon(QStringLiteral("fileexport.png")));
    // Ties the menu to the action, so that the tool button createToolBars makes for it has
    // something to open.
    exportUserAct->setMenu(exportMenu);

    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(openAct);
    fileMenu->addAction(importAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addAction(saveAllAct);
    fileMenu->addMenu(exportMenu);
    // Kept in a member, as the separator belongs to the recent entries below it and not to the
    // fixed part of the menu.
    recentFilesSeparatorAct = fileMenu->addSeparator();
    // All places are added now, hidden ones too. Later only their texts and visibility need to
    // change, and their position between the separators stays.
    for (QAction *action : recentFileActs)
        fileMenu->addAction(action);
    fileMenu->addSeparator();
    fileMenu->addAction(closeAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);
    // Comes after the separator and the entries have been created and added, so the update finds
    // them all in place.
    updateRecentFileActions();

    editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->addAction(undoAct);
    editMenu->addAction(redoAct);
    editMenu->addAction(cutAct);
    editMenu->addAction(copyAct);
    editMenu->addAction(pasteAct);
    editMenu->addAction(deleteAct);
    editMenu->addAction(insertRowAct);
    editMenu->addSeparator();
    editMenu->addAction(selectAllAct);

    viewMenu = menuBar()->addMenu(tr("&View"));
    // Catalog info is left out of this menu and stands only in the view toolbar. Its shortcut
    // works from there, since a shortcut needs its action to be on some widget of the window.
    viewMenu->addAction(findRecordAct);
    viewMenu->addAction(saveSegmentAct);
    viewMenu->addAction(cancelSegmentAct);
    viewMenu->addSeparator();
    viewMenu->addAction(zoomInAct);
    viewMenu->addAction(zoomOutAct);

    projectMenu = menuBar()->addMenu(tr("&Project"));
    projectMenu->addAction(newProjectAct);
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(editProjectAct);
    projectMenu->addAction(executeProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    // The recent projects follow the same pattern as the recent catalogs: separator, hidden
    // entries, then the update.
    recentProjectsSeparatorAct = projectMenu->addSeparator();
    for (QAction *action : recentProjectFileActs)
        projectMenu->addAction(action);
    updateRecentProjectFileActions();
    projectMenu->addSeparator();
    projectMenu->addAction(closeProjectAct);

    // The underlined letter is the r, because Project already uses the P.
    protocolMenu = menuBar()->addMenu(tr("P&rotocol"));
    protocolMenu->addAction(previewProtocolAct);
    protocolMenu->addAction(saveProtocolAct);
    protocolMenu->addAction(saveProtocolAsAct);

    toolsMenu = menuBar()->addMenu(tr("&Tools"));
    toolsMenu->addAction(checkOrderAct);
    toolsMenu->addAction(sortAct);
    toolsMenu->addSeparator();
    toolsMenu->addAction(convertMagnitudesAct);
    toolsMenu->addAction(removeDuplicatesAct);
    toolsMenu->addAction(selectSubcatalogAct);
    toolsMenu->addAction(mergeAct);
    toolsMenu->addAction(substituteAct);
    toolsMenu->addSeparator();
    toolsMenu->addAction(checkRangesAct);
    toolsMenu->addAction(compareAct);
    toolsMenu->addSeparator();
    toolsMenu->addAction(drawHistAct);

    optionsMenu = menuBar()->addMenu(tr("&Options"));
    optionsMenu->addAction(viewBufAct);
    optionsMenu->addAction(errBufAct);
    optionsMenu->addAction(correctLineAct);
    optionsMenu->addSeparator();
    optionsMenu->addAction(settingsAct);

    helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(contentAct);
    // The only command created here and not in createActions. The Help menu is its parent, and
    // createToolBars adds it to the edit toolbar, so that method must run later.
    whatsThisAct
        = new QAction(resourceIcon(QStringLiteral("help.png")), tr("&What's This?"), helpMenu);
    connect(whatsThisAct, &QAction::triggered, this, &MainWindow::onWhatsThis);
    whatsThisAct->setShortcut(QKeySequence(tr("Shift+F1")));
    // Set by hand because whatsThisRows has no row for this action, and createWhatsThis therefore
    // does not overwrite it.
    whatsThisAct->setWhatsThis(tr("Enter What's This? mode."));
    helpMenu->addAction(whatsThisAct);
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(aboutQwtAct);
    helpMenu->addAction(aboutQtAct);
}

// Creates the toolbars from the existing actions. Bars in the same area line up in the order they
// are added, so the file bar comes before the edit bar at the top.
void MainWindow::createToolBars()
{
    const QSize iconSize(22, 22);
    const auto makeToolBar
        = [this, iconSize](const QString &title, const char *name, Qt::ToolBarArea area) {
              auto *toolBar = new QToolBar(title, this);
              // QMainWindow recognises its toolbars by object name when it saves or restores their
              // layout. The name must therefore be unique, stay the same between releases and not
              // be translated, unlike the title.
              toolBar->setObjectName(QLatin1String(name));
              toolBar->setIconSize(iconSize);
              addToolBar(area, toolBar);
              return toolBar;
          };

    fileToolBar = makeToolBar(tr("File"), "fileToolBar", Qt::TopToolBarArea);
    // Limits docking to the top, for this bar and the edit bar. The view, tool and protocol bars
    // get only a starting area and can be docked at any side.
    fileToolBar->setAllowedAreas(Qt::TopToolBarArea);
    // Must come before the export button is looked up, because the toolbar creates a button only
    // when its action is added. Before that, widgetForAction returns null and the cast below would
    // skip the popup mode.
    fileToolBar->addActions({openAct, importAct, saveAct, saveAsAct, saveAllAct, exportUserAct});
    // Export has no command of its own, so its button opens the export menu at once.
    if (auto *exportButton
        = qobject_cast<QToolButton *>(fileToolBar->widgetForAction(exportUserAct)))
        exportButton->setPopupMode(QToolButton::InstantPopup);
    fileToolBar->addSeparator();
    fileToolBar->addActions({newProjectAct, openProjectAct, editProjectAct, executeProjectAct,
                             saveProjectAct, saveProjectAsAct});

    editToolBar = makeToolBar(tr("Edit"), "editToolBar", Qt::TopToolBarArea);
    editToolBar->setAllowedAreas(Qt::TopToolBarArea);
    // Uses whatsThisAct, which is set only once createMenus has run.
    editToolBar->addActions({undoAct, redoAct, cutAct, copyAct, pasteAct, deleteAct, insertRowAct,
                             zoomInAct, zoomOutAct, whatsThisAct});
    editToolBar->addSeparator();
    editToolBar->addAction(exitAct);

    viewToolBar = makeToolBar(tr("View"), "viewToolBar", Qt::RightToolBarArea);
    viewToolBar->addActions({catalogInfoAct, findRecordAct, saveSegmentAct, cancelSegmentAct});

    toolToolBar = makeToolBar(tr("Tool"), "toolToolBar", Qt::LeftToolBarArea);
    toolToolBar->addActions({checkOrderAct, sortAct});
    toolToolBar->addSeparator();
    toolToolBar->addActions(
        {convertMagnitudesAct, removeDuplicatesAct, selectSubcatalogAct, mergeAct, substituteAct});
    toolToolBar->addSeparator();
    toolToolBar->addActions({checkRangesAct, compareAct});
    toolToolBar->addSeparator();
    toolToolBar->addAction(drawHistAct);

    protocolToolBar = makeToolBar(tr("Protocol"), "protocolToolBar", Qt::BottomToolBarArea);
    protocolToolBar->addActions({previewProtocolAct, saveProtocolAct, saveProtocolAsAct});
    protocolToolBar->addSeparator();
    // Shows the protocol's name, starting as unnamed. The member is kept so that the text can
    // change later; the toolbar owns the label.
    protocolLabel = new QLabel(tr("Protocol: unnamed"), protocolToolBar);
    protocolToolBar->addWidget(protocolLabel);
}

// Creates the three labels and lays them out as state, operation and, at the right end, mode.
void MainWindow::createStatusBar()
{
    modeLabel = new QLabel(this);
    stateLabel = new QLabel(this);
    operationLabel = new QLabel(this);
    // Can only be called once all three labels exist, because it writes to each of them.
    showStartStatus();
    statusBar()->addWidget(stateLabel, 0);
    // The stretch of 200 against 0 gives the spare width to this label, while the state label
    // takes only the room its text needs.
    statusBar()->addWidget(operationLabel, 200);
    // A permanent widget stays visible while a temporary message is shown. The status tips of the
    // actions are such messages: they cover the state and operation labels for a moment but not
    // the mode.
    statusBar()->addPermanentWidget(modeLabel);
}

void MainWindow::showStartStatus()
{
    modeLabel->setText(tr(" Start "));
    stateLabel->setText(tr(" Action: "));
    operationLabel->setText(tr(" Open catalog or project; Create new project; Import catalog"));
}

// Leaves the operation label as it is, so its last text stays on view, whereas showProjectStatus
// clears it.
void MainWindow::showToolsStatus()
{
    modeLabel->setText(tr(" Tools "));
    stateLabel->setText(tr(" Ready "));
}

void MainWindow::showProjectStatus()
{
    modeLabel->setText(tr(" Project "));
    stateLabel->setText(tr(" Ready "));
    operationLabel->clear();
}

// Keeps one set of texts. A second call before restoreStatus overwrites the first, so saved states
// do not nest.
void MainWindow::saveStatus()
{
    // The order mode, state, operation is the one restoreStatus reads back by index; change both
    // together.
    savedStatusTexts = QStringList{modeLabel->text(), stateLabel->text(), operationLabel->text()};
}

// Writes the saved texts back and keeps them, so it can be called again with the same result.
void MainWindow::restoreStatus()
{
    // value returns an empty string for an index that is out of range. Without an earlier
    // saveStatus the labels are therefore cleared, where operator[] would read outside the list.
    modeLabel->setText(savedStatusTexts.value(0));
    stateLabel->setText(savedStatusTexts.value(1));
    operationLabel->setText(savedStatusTexts.value(2));
}

void MainWindow::onWhatsThis()
{
    // Returns at once. The next click then shows the help text of the item under the pointer
    // instead of running its command, and Esc leaves the mode.
    QWhatsThis::enterWhatsThisMode();
}
