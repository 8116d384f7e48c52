// Main window: actions, What's This texts, menus, toolbars and the status line.

#include "mainwindow.h"

#include "dictionary.h"
#include "formattitles.h"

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
QIcon resourceIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/images/") + name);
}

// A window text that is kept in the dictionary, passed through the window's translation.
QString translated(const QString &text)
{
    return QCoreApplication::translate("MainWindow", text.toUtf8().constData());
}
} // namespace

QAction *MainWindow::makeAction(const QString &text, const QKeySequence &shortcut,
                                const QString &icon, const QString &statusTip)
{
    auto *action = new QAction(text, this);
    if (!icon.isEmpty())
        action->setIcon(resourceIcon(icon));
    action->setShortcut(shortcut);
    action->setStatusTip(statusTip);
    return action;
}

void MainWindow::createActions()
{
    const QKeySequence none;

    // Catalog and project files.
    importAct = makeAction(tr("&Import"), QKeySequence(tr("Ctrl+M")), QStringLiteral("fileimport.png"),
                           tr("Import a  catalog file"));
    connect(importAct, &QAction::triggered, this, &MainWindow::newFile);
    openAct = makeAction(tr("&Open"), QKeySequence(tr("Ctrl+O")), QStringLiteral("open.png"),
                         tr("Open an existing catalog file"));
    connect(openAct, &QAction::triggered, this, &MainWindow::open);
    closeAct = makeAction(tr("C&lose"), QKeySequence(tr("Ctrl+L")), QStringLiteral("fileclose.png"),
                          tr("Close an catalog file"));
    connect(closeAct, &QAction::triggered, this, &MainWindow::closeFile);
    saveAct = makeAction(tr("&Save"), QKeySequence(tr("Ctrl+S")), QStringLiteral("save.png"),
                         tr("Save the catalog to disk"));
    connect(saveAct, &QAction::triggered, this, &MainWindow::save);
    catalogActions << saveAct;
    saveAsAct = makeAction(tr("Save &As..."), none, QStringLiteral("saveas.png"),
                           tr("Save the catalog under a new name"));
    connect(saveAsAct, &QAction::triggered, this, &MainWindow::saveAs);
    catalogActions << saveAsAct;
    createRecentFileActions();
    newProjectAct = makeAction(tr("&New project"), QKeySequence(tr("Shift+N")),
                               QStringLiteral("project_new.png"), tr("Generate a new project"));
    connect(newProjectAct, &QAction::triggered, this, &MainWindow::newProfile);
    openProjectAct = makeAction(tr("&Open project"), QKeySequence(tr("Shift+O")),
                                QStringLiteral("project_open.png"), tr("Open an existing project"));
    connect(openProjectAct, &QAction::triggered, this, &MainWindow::openProfile);
    editProjectAct = makeAction(tr("&Edit project"), QKeySequence(tr("Shift+E")),
                                QStringLiteral("project_edit.png"), tr("Edit an opened project"));
    connect(editProjectAct, &QAction::triggered, this, &MainWindow::editProfile);
    projectActions << editProjectAct;
    executeProjectAct = makeAction(tr("Execute &project"), QKeySequence(tr("Shift+P")),
                                   QStringLiteral("exec.png"), tr("Execute project task list"));
    connect(executeProjectAct, &QAction::triggered, this, &MainWindow::buildProfile);
    projectActions << executeProjectAct;
    closeProjectAct = makeAction(tr("C&lose project"), QKeySequence(tr("Shift+L")),
                                 QStringLiteral("project_close.png"), tr("Close an project"));
    connect(closeProjectAct, &QAction::triggered, this, &MainWindow::closeProfile);
    projectActions << closeProjectAct;
    saveProjectAct = makeAction(tr("&Save project"), QKeySequence(tr("Shift+S")),
                                QStringLiteral("project_save.png"), tr("Save the project to disk"));
    connect(saveProjectAct, &QAction::triggered, this, &MainWindow::saveProfile);
    projectActions << saveProjectAct;
    saveProjectAsAct = makeAction(tr("Save project &As..."), none, QStringLiteral("project_saveas.png"),
                                  tr("Save the project under a new name"));
    connect(saveProjectAsAct, &QAction::triggered, this, &MainWindow::saveAsProfile);
    projectActions << saveProjectAsAct;
    createExportActions();
    // Export has no command of its own: its menu offers the export actions.
    exportUserAct = makeAction(tr("Export ..."), none, QStringLiteral("fileexport.png"),
                               tr("Export a  catalog file "));
    catalogActions << exportUserAct;
    saveAllAct = makeAction(tr("Save All..."), none, QStringLiteral("saveall.png"),
                            tr("Save catalog project and protocol files to disk "));
    connect(saveAllAct, &QAction::triggered, this, &MainWindow::saveAll);
    catalogActions << saveAllAct;
    exitAct = makeAction(tr("E&xit"), QKeySequence(tr("Ctrl+Q")), QStringLiteral("exit.png"),
                         tr("Exit the application"));
    connect(exitAct, &QAction::triggered, qApp, &QApplication::closeAllWindows);
    contentAct = makeAction(tr("&Content"), QKeySequence(tr("F1")), QStringLiteral("helpt.png"),
                            tr("Show the content of manual"));
    connect(contentAct, &QAction::triggered, this, &MainWindow::mainHelpSlot);
    drawHistAct = makeAction(tr("Draw histo&grams"), QKeySequence(tr("Alt+G")), QStringLiteral("hist.png"),
                             tr("Draw histograms"));
    connect(drawHistAct, &QAction::triggered, this, &MainWindow::drawHist);

    // Edit and view.
    cutAct = makeAction(tr("Cu&t"), QKeySequence(tr("Ctrl+X")), QStringLiteral("cut.png"),
                        tr("Cut the current selection's contents to the clipboard"));
    connect(cutAct, &QAction::triggered, this, &MainWindow::cut);
    copyAct = makeAction(tr("&Copy"), QKeySequence(tr("Ctrl+C")), QStringLiteral("copy.png"),
                         tr("Copy the current selection's contents to the clipboard"));
    connect(copyAct, &QAction::triggered, this, &MainWindow::copy);
    pasteAct = makeAction(tr("&Paste"), QKeySequence(tr("Ctrl+V")), QStringLiteral("paste.png"),
                          tr("Paste the clipboard's contents into the current selection"));
    connect(pasteAct, &QAction::triggered, this, &MainWindow::paste);
    undoAct = makeAction(tr("&Undo"), QKeySequence(tr("Ctrl+Z")), QStringLiteral("undo.png"),
                         tr("Undo edit action"));
    connect(undoAct, &QAction::triggered, this, &MainWindow::undo);
    redoAct = makeAction(tr("&Redo"), QKeySequence(tr("Ctrl+Y")), QStringLiteral("redo.png"),
                         tr("Redo edit action"));
    connect(redoAct, &QAction::triggered, this, &MainWindow::redo);
    zoomInAct = makeAction(tr("Zoom &In"), QKeySequence(tr("Ctrl++")), QStringLiteral("viewmag+.png"),
                           tr("Zoom in"));
    connect(zoomInAct, &QAction::triggered, this, &MainWindow::zoomin);
    zoomOutAct = makeAction(tr("Zoom &Out"), QKeySequence(tr("Ctrl+-")), QStringLiteral("viewmag-.png"),
                            tr("Zoom out"));
    connect(zoomOutAct, &QAction::triggered, this, &MainWindow::zoomout);
    deleteAct = makeAction(tr("&Delete"), QKeySequence(QKeySequence::Delete), QStringLiteral("delete.png"),
                           tr("Delete the current selection's contents"));
    connect(deleteAct, &QAction::triggered, this, &MainWindow::del);
    insertRowAct = makeAction(tr("&Insert row"), QKeySequence(tr("Ctrl+I")),
                              QStringLiteral("insert_table_row.png"),
                              tr("Insert row before the selected row"));
    connect(insertRowAct, &QAction::triggered, this, &MainWindow::insert);
    selectAllAct = makeAction(tr("Select &All"), none, QString(),
                              tr("Select all the cells in the View Buffer"));
    connect(selectAllAct, &QAction::triggered, this, &MainWindow::selectAll);
    findRecordAct = makeAction(tr("&Find record"), QKeySequence(tr("Shift+F")),
                               QStringLiteral("view-segment-find.png"),
                               tr("Find catalog record by date or by number"));
    catalogInfoAct = makeAction(tr("&Info on catalog"), QKeySequence(tr("Shift+I")),
                                QStringLiteral("view-segment-info.png"),
                                tr("The information on the catalog and the view segment"));
    connect(catalogInfoAct, &QAction::triggered, this, &MainWindow::viewinfo);
    saveSegmentAct = makeAction(tr("Save &view segment changes"), QKeySequence(tr("Shift+V")),
                                QStringLiteral("view-segment-save.png"),
                                tr("Save view catalog segment changes"));
    cancelSegmentAct = makeAction(tr("&Cancel view segment changes"), QKeySequence(tr("Shift+C")),
                                  QStringLiteral("view-segment-rem.png"),
                                  tr("Cancel view catalog segment changes"));
    connectCatalogTableActions();

    // Tools, options, help and protocol.
    checkRangesAct = makeAction(tr("&Check ranges"), QKeySequence(tr("Alt+C")), QStringLiteral("error.png"),
                                tr("Check specified ranges "));
    connect(checkRangesAct, &QAction::triggered, this, &MainWindow::checkerror);
    removeDuplicatesAct = makeAction(tr("Remove &duplicates"), QKeySequence(tr("Alt+D")),
                                     QStringLiteral("duplicate.png"),
                                     tr("Check and remove duplicate records "));
    connect(removeDuplicatesAct, &QAction::triggered, this, &MainWindow::duplicate);
    convertMagnitudesAct = makeAction(tr("Co&nvert magnitudes"), QKeySequence(tr("Alt+N")),
                                      QStringLiteral("magnitude.png"),
                                      tr("Convert magnitudes to common type"));
    connect(convertMagnitudesAct, &QAction::triggered, this, &MainWindow::magnitude);
    selectSubcatalogAct = makeAction(tr("&Select"), QKeySequence(tr("Alt+S")), QStringLiteral("sample.png"),
                                     tr("Select subcatalog"));
    connect(selectSubcatalogAct, &QAction::triggered, this, &MainWindow::sample);
    mergeAct = makeAction(tr("&Merge"), QKeySequence(tr("Alt+M")), QStringLiteral("mergecell.png"),
                          tr("Merge catalogs"));
    connect(mergeAct, &QAction::triggered, this, &MainWindow::merge);
    substituteAct = makeAction(tr("S&ubstitute"), QKeySequence(tr("Alt+U")), QStringLiteral("append.png"),
                               tr("Substitute parts of the initial catalog"));
    connect(substituteAct, &QAction::triggered, this, &MainWindow::add);
    compareAct = makeAction(tr("Compare cata&logs"), QKeySequence(tr("Alt+L")), QStringLiteral("comp.png"),
                            tr("Compare two catalogs"));
    connect(compareAct, &QAction::triggered, this, &MainWindow::comp);
    checkOrderAct = makeAction(tr("Chec&k order"), QKeySequence(tr("Alt+K")),
                               QStringLiteral("checksort.png"), tr("Check time order"));
    connect(checkOrderAct, &QAction::triggered, this, &MainWindow::checksort);
    sortAct = makeAction(tr("Sort by t&ime"), QKeySequence(tr("Alt+I")), QStringLiteral("sort.png"),
                         tr("Sort catalog records by ascending time"));
    connect(sortAct, &QAction::triggered, this, &MainWindow::sort);
    viewBufAct = makeAction(translated(settingSegmentSizeLabel()), none, QString(),
                            translated(settingSegmentSizeLabel()));
    connect(viewBufAct, &QAction::triggered, this, &MainWindow::viewbuf);
    errBufAct = makeAction(translated(settingErrorPageSizeLabel()), none, QString(),
                           translated(settingErrorPageSizeLabel()));
    connect(errBufAct, &QAction::triggered, this, &MainWindow::errbuf);
    correctLineAct = makeAction(translated(settingCorrectionPageSizeLabel()), none, QString(),
                                translated(settingCorrectionPageSizeLabel()));
    connect(correctLineAct, &QAction::triggered, this, &MainWindow::correctline);
    // The settings dialog has no shortcut: Shift+T saves the protocol.
    settingsAct = makeAction(tr("Se&ttings..."), none, QStringLiteral("settings.png"),
                             tr("Configuration of  parameters "));
    connect(settingsAct, &QAction::triggered, this, &MainWindow::settingsParameters);
    aboutAct = makeAction(tr("&About"), none, QString(), tr("Show the application's About box"));
    connect(aboutAct, &QAction::triggered, this, &MainWindow::about);
    aboutQwtAct = makeAction(tr("&About Q&wt"), none, QString(), tr("Show the Qwt library's About box"));
    connect(aboutQwtAct, &QAction::triggered, this, &MainWindow::aboutQwt);
    aboutQtAct = makeAction(tr("About &Qt"), none, QString(), tr("Show the Qt library's About box"));
    connect(aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);
    saveProtocolAct = makeAction(tr("Save pro&tocol"), QKeySequence(tr("Shift+T")),
                                 QStringLiteral("savecom.png"), tr("Save the protocol to disk"));
    connect(saveProtocolAct, &QAction::triggered, this, &MainWindow::saveComment);
    saveProtocolAsAct = makeAction(tr("Save protocol As ..."), none, QStringLiteral("saveascom.png"),
                                   tr("Save the protocol under a new name"));
    connect(saveProtocolAsAct, &QAction::triggered, this, &MainWindow::saveAsComment);
    previewProtocolAct = makeAction(tr("P&review protocol"), QKeySequence(tr("Shift+R")),
                                    QStringLiteral("preview.png"), tr("Preview protocol"));
    connect(previewProtocolAct, &QAction::triggered, this, &MainWindow::previewProtocol);
}

void MainWindow::createRecentFileActions()
{
    for (QAction *&action : recentFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
    for (QAction *&action : recentProjectFileActs) {
        action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentProjectFile);
    }
}

void MainWindow::createExportActions()
{
    const auto addExport = [this](const QString &text, const QString &title) {
        auto *action = new QAction(text, this);
        action->setData(title);
        connect(action, &QAction::triggered, this, &MainWindow::exportSlot);
        exportFormatActs << action;
        catalogActions << action;
    };
    for (const QString &title : exportFormats()) {
        if (!title.trimmed().isEmpty())  // a section without a title offers no export
            addExport(title.toUpper(), title);
    }
    addExport(userExportTitle(), userExportTitle());
}

namespace {

// One toolbar button's What's This help: what a click does, where else the command
// stands and its shortcut.
struct WhatsThisRow {
    QAction *MainWindow::*action;
    const char *icon;
    const char *lead;
    const char *object;
    const char *command;   // null for a command in no menu
    const char *menu;
    const char *shortcut;  // null for a command without shortcut
};

const WhatsThisRow whatsThisRows[] = {
    {&MainWindow::openAct, "open.png", QT_TRANSLATE_NOOP("MainWindow", "open a "),
     QT_TRANSLATE_NOOP("MainWindow", " existing standard format catalog file"),
     QT_TRANSLATE_NOOP("MainWindow", "Open"), QT_TRANSLATE_NOOP("MainWindow", "File"), "Ctrl+O"},
    {&MainWindow::importAct, "fileimport.png", QT_TRANSLATE_NOOP("MainWindow", "import a "),
     QT_TRANSLATE_NOOP("MainWindow", " catalog file"), QT_TRANSLATE_NOOP("MainWindow", "Import"),
     QT_TRANSLATE_NOOP("MainWindow", "File"), "Ctrl+M"},
    {&MainWindow::saveAct, "save.png", QT_TRANSLATE_NOOP("MainWindow", "save a "),
     QT_TRANSLATE_NOOP("MainWindow", "catalog to disk"), QT_TRANSLATE_NOOP("MainWindow", "Save "),
     QT_TRANSLATE_NOOP("MainWindow", "File"), "Ctrl+S"},
    {&MainWindow::saveAsAct, "saveas.png", QT_TRANSLATE_NOOP("MainWindow", "save a "),
     QT_TRANSLATE_NOOP("MainWindow", "currently catalog to disk under a new name"),
     QT_TRANSLATE_NOOP("MainWindow", "Save as ... "), QT_TRANSLATE_NOOP("MainWindow", "File"), nullptr},
    {&MainWindow::saveAllAct, "saveall.png", QT_TRANSLATE_NOOP("MainWindow", "save "),
     QT_TRANSLATE_NOOP("MainWindow", "catalog, project and protocol files to disk"),
     QT_TRANSLATE_NOOP("MainWindow", "Save All ..."), QT_TRANSLATE_NOOP("MainWindow", "File"), nullptr},
    {&MainWindow::exportUserAct, "fileexport.png", QT_TRANSLATE_NOOP("MainWindow", "export a "),
     QT_TRANSLATE_NOOP("MainWindow", "catalog file to disk"), QT_TRANSLATE_NOOP("MainWindow", "Export..."),
     QT_TRANSLATE_NOOP("MainWindow", "File"), nullptr},
    {&MainWindow::newProjectAct, "project_new.png", QT_TRANSLATE_NOOP("MainWindow", "generate a "),
     QT_TRANSLATE_NOOP("MainWindow", "new project"), QT_TRANSLATE_NOOP("MainWindow", "New project"),
     QT_TRANSLATE_NOOP("MainWindow", "Project"), "Shift+N"},
    {&MainWindow::openProjectAct, "project_open.png", QT_TRANSLATE_NOOP("MainWindow", "open an "),
     QT_TRANSLATE_NOOP("MainWindow", "existing project"), QT_TRANSLATE_NOOP("MainWindow", "Open project"),
     QT_TRANSLATE_NOOP("MainWindow", "Project"), "Shift+O"},
    {&MainWindow::editProjectAct, "project_edit.png", QT_TRANSLATE_NOOP("MainWindow", "edit an "),
     QT_TRANSLATE_NOOP("MainWindow", "opened project"), QT_TRANSLATE_NOOP("MainWindow", "Edit project"),
     QT_TRANSLATE_NOOP("MainWindow", "Project"), "Shift+E"},
    {&MainWindow::executeProjectAct, "exec.png", QT_TRANSLATE_NOOP("MainWindow", "execute an "),
     QT_TRANSLATE_NOOP("MainWindow", "opened project task list"),
     QT_TRANSLATE_NOOP("MainWindow", "Execute project"), QT_TRANSLATE_NOOP("MainWindow", "Project"),
     "Shift+P"},
    {&MainWindow::saveProjectAct, "project_save.png", QT_TRANSLATE_NOOP("MainWindow", "save a "),
     QT_TRANSLATE_NOOP("MainWindow", "project to disk"), QT_TRANSLATE_NOOP("MainWindow", "Save project"),
     QT_TRANSLATE_NOOP("MainWindow", "Project"), "Shift+S"},
    {&MainWindow::saveProjectAsAct, "project_saveas.png", QT_TRANSLATE_NOOP("MainWindow", "save a "),
     QT_TRANSLATE_NOOP("MainWindow", "project to disk under a new name"),
     QT_TRANSLATE_NOOP("MainWindow", "Save project As ..."), QT_TRANSLATE_NOOP("MainWindow", "Project"),
     nullptr},
    {&MainWindow::exitAct, "exit.png", "", QT_TRANSLATE_NOOP("MainWindow", "exit the application"),
     QT_TRANSLATE_NOOP("MainWindow", "Exit"), QT_TRANSLATE_NOOP("MainWindow", "File"), "Ctrl+Q"},
    {&MainWindow::zoomInAct, "viewmag+.png", QT_TRANSLATE_NOOP("MainWindow", "increase the "),
     QT_TRANSLATE_NOOP("MainWindow", "display font size"), QT_TRANSLATE_NOOP("MainWindow", "Zoom In"),
     QT_TRANSLATE_NOOP("MainWindow", "View"), "Ctrl++"},
    {&MainWindow::zoomOutAct, "viewmag-.png", QT_TRANSLATE_NOOP("MainWindow", "decrease the "),
     QT_TRANSLATE_NOOP("MainWindow", "display font size"), QT_TRANSLATE_NOOP("MainWindow", "Zoom Out"),
     QT_TRANSLATE_NOOP("MainWindow", "View"), "Ctrl+-"},
    {&MainWindow::undoAct, "undo.png", QT_TRANSLATE_NOOP("MainWindow", "revert the "),
     QT_TRANSLATE_NOOP("MainWindow", "most recent editing actions"), QT_TRANSLATE_NOOP("MainWindow", "Undo"),
     QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+Z"},
    {&MainWindow::redoAct, "redo.png", QT_TRANSLATE_NOOP("MainWindow", "revert the "),
     QT_TRANSLATE_NOOP("MainWindow", "most recent undo operation"), QT_TRANSLATE_NOOP("MainWindow", "Redo"),
     QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+Y"},
    {&MainWindow::cutAct, "cut.png", QT_TRANSLATE_NOOP("MainWindow", "cut the "),
     QT_TRANSLATE_NOOP("MainWindow", "current selection's contents to the clipboard"),
     QT_TRANSLATE_NOOP("MainWindow", "Cut"), QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+X"},
    {&MainWindow::copyAct, "copy.png", QT_TRANSLATE_NOOP("MainWindow", "copy the "),
     QT_TRANSLATE_NOOP("MainWindow", "current selection's contents to the clipboard"),
     QT_TRANSLATE_NOOP("MainWindow", "Copy"), QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+C"},
    {&MainWindow::pasteAct, "paste.png", QT_TRANSLATE_NOOP("MainWindow", "paste the "),
     QT_TRANSLATE_NOOP("MainWindow", "clipboard's contents into the current selection"),
     QT_TRANSLATE_NOOP("MainWindow", "Paste"), QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+V"},
    {&MainWindow::deleteAct, "delete.png", QT_TRANSLATE_NOOP("MainWindow", "delete the "),
     QT_TRANSLATE_NOOP("MainWindow", "current selections"), QT_TRANSLATE_NOOP("MainWindow", "Delete"),
     QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Del"},
    {&MainWindow::insertRowAct, "insert_table_row.png", QT_TRANSLATE_NOOP("MainWindow", "insert the "),
     QT_TRANSLATE_NOOP("MainWindow", "row before the selected row"), QT_TRANSLATE_NOOP("MainWindow", "Insert"),
     QT_TRANSLATE_NOOP("MainWindow", "Edit"), "Ctrl+I"},
    {&MainWindow::checkOrderAct, "checksort.png", QT_TRANSLATE_NOOP("MainWindow", "check the "),
     QT_TRANSLATE_NOOP("MainWindow", "time oder"), QT_TRANSLATE_NOOP("MainWindow", "Check order"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+K"},
    {&MainWindow::sortAct, "sort.png", "", QT_TRANSLATE_NOOP("MainWindow", "sort by time"),
     QT_TRANSLATE_NOOP("MainWindow", "Sort by time"), QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+I"},
    {&MainWindow::convertMagnitudesAct, "magnitude.png", QT_TRANSLATE_NOOP("MainWindow", "comvert the "),
     QT_TRANSLATE_NOOP("MainWindow", "magnitudes to common type"),
     QT_TRANSLATE_NOOP("MainWindow", "Convert magnitudes"), QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+N"},
    {&MainWindow::removeDuplicatesAct, "duplicate.png",
     QT_TRANSLATE_NOOP("MainWindow", "check and remove the "),
     QT_TRANSLATE_NOOP("MainWindow", "duplicate record"), QT_TRANSLATE_NOOP("MainWindow", "Remove duplicates"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+D"},
    {&MainWindow::selectSubcatalogAct, "sample.png", QT_TRANSLATE_NOOP("MainWindow", "select the "),
     QT_TRANSLATE_NOOP("MainWindow", "subcatalog"), QT_TRANSLATE_NOOP("MainWindow", "Select"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+S"},
    {&MainWindow::mergeAct, "mergecell.png", QT_TRANSLATE_NOOP("MainWindow", "merge the "),
     QT_TRANSLATE_NOOP("MainWindow", "catalogs"), QT_TRANSLATE_NOOP("MainWindow", "Merge"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+M"},
    {&MainWindow::substituteAct, "append.png", QT_TRANSLATE_NOOP("MainWindow", "substitute the "),
     QT_TRANSLATE_NOOP("MainWindow", "parts of the initial catalog"), QT_TRANSLATE_NOOP("MainWindow", "Substitute"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+U"},
    {&MainWindow::compareAct, "comp.png", QT_TRANSLATE_NOOP("MainWindow", "compare "),
     QT_TRANSLATE_NOOP("MainWindow", "two catalogs"), QT_TRANSLATE_NOOP("MainWindow", "Compare"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+L"},
    {&MainWindow::checkRangesAct, "error.png", QT_TRANSLATE_NOOP("MainWindow", "check the "),
     QT_TRANSLATE_NOOP("MainWindow", "specified ranges"), QT_TRANSLATE_NOOP("MainWindow", "Check range"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+C"},
    {&MainWindow::saveProtocolAct, "savecom.png", QT_TRANSLATE_NOOP("MainWindow", "save the "),
     QT_TRANSLATE_NOOP("MainWindow", "protocol to disk"), QT_TRANSLATE_NOOP("MainWindow", "Save Protocol"),
     QT_TRANSLATE_NOOP("MainWindow", "Protocol"), "Shift+T"},
    {&MainWindow::saveProtocolAsAct, "saveascom.png", QT_TRANSLATE_NOOP("MainWindow", "save the "),
     QT_TRANSLATE_NOOP("MainWindow", "protocol under a new name"),
     QT_TRANSLATE_NOOP("MainWindow", "Save protocol As..."), QT_TRANSLATE_NOOP("MainWindow", "Protocol"),
     nullptr},
    {&MainWindow::previewProtocolAct, "preview.png", QT_TRANSLATE_NOOP("MainWindow", "preview the "),
     QT_TRANSLATE_NOOP("MainWindow", "protocol"), QT_TRANSLATE_NOOP("MainWindow", "Preview protocol"),
     QT_TRANSLATE_NOOP("MainWindow", "Protocol"), "Shift+R"},
    {&MainWindow::drawHistAct, "hist.png", QT_TRANSLATE_NOOP("MainWindow", "draw the "),
     QT_TRANSLATE_NOOP("MainWindow", "histograms"), QT_TRANSLATE_NOOP("MainWindow", "Draw histograms"),
     QT_TRANSLATE_NOOP("MainWindow", "Tools"), "Alt+G"},
    {&MainWindow::findRecordAct, "view-segment-find.png",
     QT_TRANSLATE_NOOP("MainWindow", "find the catalog record by "),
     QT_TRANSLATE_NOOP("MainWindow", "date or by number"), QT_TRANSLATE_NOOP("MainWindow", "Find record"),
     QT_TRANSLATE_NOOP("MainWindow", "View"), "Shift+F"},
    {&MainWindow::catalogInfoAct, "view-segment-info.png",
     QT_TRANSLATE_NOOP("MainWindow", "get the information on the "),
     QT_TRANSLATE_NOOP("MainWindow", "catalog and the view segment"), nullptr, nullptr, "Shift+I"},
    {&MainWindow::saveSegmentAct, "view-segment-save.png", QT_TRANSLATE_NOOP("MainWindow", "save the "),
     QT_TRANSLATE_NOOP("MainWindow", "view segment changes"),
     QT_TRANSLATE_NOOP("MainWindow", "Save view segment changes"), QT_TRANSLATE_NOOP("MainWindow", "View"),
     "Shift+V"},
    {&MainWindow::cancelSegmentAct, "view-segment-rem.png", QT_TRANSLATE_NOOP("MainWindow", "cancel the "),
     QT_TRANSLATE_NOOP("MainWindow", "view segment changes"),
     QT_TRANSLATE_NOOP("MainWindow", "Cancel view segment changes"), QT_TRANSLATE_NOOP("MainWindow", "View"),
     "Shift+C"},
};

} // namespace

void MainWindow::createWhatsThis()
{
    for (const WhatsThisRow &row : whatsThisRows) {
        QString text = tr("<p><img source=\"%1\"> Click this button to %2<em>%3</em>.")
                           .arg(QStringLiteral(":/images/") + QLatin1String(row.icon), tr(row.lead),
                                tr(row.object));
        if (row.menu) {
            text += tr("You can also select the <b>%1</b> command from the <b>%2</b> menu.")
                        .arg(tr(row.command), tr(row.menu));
        }
        if (row.shortcut)
            text += tr(" Keyboard shortcut is <b>(%1)</b>").arg(QLatin1String(row.shortcut));
        text += QStringLiteral("</p>");
        (this->*row.action)->setWhatsThis(text);
    }
}

void MainWindow::createMenus()
{
    exportMenu = new QMenu(tr("Export ..."), this);
    exportMenu->addActions(exportFormatActs);
    exportMenu->setIcon(resourceIcon(QStringLiteral("fileexport.png")));
    exportUserAct->setMenu(exportMenu);

    fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->addAction(openAct);
    fileMenu->addAction(importAct);
    fileMenu->addAction(saveAct);
    fileMenu->addAction(saveAsAct);
    fileMenu->addAction(saveAllAct);
    fileMenu->addMenu(exportMenu);
    recentFilesSeparatorAct = fileMenu->addSeparator();
    for (QAction *action : recentFileActs)
        fileMenu->addAction(action);
    fileMenu->addSeparator();
    fileMenu->addAction(closeAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);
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
    recentProjectsSeparatorAct = projectMenu->addSeparator();
    for (QAction *action : recentProjectFileActs)
        projectMenu->addAction(action);
    updateRecentProjectFileActions();
    projectMenu->addSeparator();
    projectMenu->addAction(closeProjectAct);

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
    whatsThisAct = new QAction(resourceIcon(QStringLiteral("help.png")), tr("&What's This?"), helpMenu);
    connect(whatsThisAct, &QAction::triggered, this, &MainWindow::onWhatsThis);
    whatsThisAct->setShortcut(QKeySequence(tr("Shift+F1")));
    whatsThisAct->setWhatsThis(tr("Enter What's This? mode."));
    helpMenu->addAction(whatsThisAct);
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(aboutQwtAct);
    helpMenu->addAction(aboutQtAct);
}

void MainWindow::createToolBars()
{
    const QSize iconSize(22, 22);
    const auto makeToolBar = [this, iconSize](const QString &title, const char *name,
                                              Qt::ToolBarArea area) {
        auto *toolBar = new QToolBar(title, this);
        toolBar->setObjectName(QLatin1String(name));
        toolBar->setIconSize(iconSize);
        addToolBar(area, toolBar);
        return toolBar;
    };

    fileToolBar = makeToolBar(tr("File"), "fileToolBar", Qt::TopToolBarArea);
    fileToolBar->setAllowedAreas(Qt::TopToolBarArea);
    fileToolBar->addActions({openAct, importAct, saveAct, saveAsAct, saveAllAct, exportUserAct});
    // Export has no command of its own, so its button opens the export menu at once.
    if (auto *exportButton = qobject_cast<QToolButton *>(fileToolBar->widgetForAction(exportUserAct)))
        exportButton->setPopupMode(QToolButton::InstantPopup);
    fileToolBar->addSeparator();
    fileToolBar->addActions({newProjectAct, openProjectAct, editProjectAct, executeProjectAct,
                             saveProjectAct, saveProjectAsAct});

    editToolBar = makeToolBar(tr("Edit"), "editToolBar", Qt::TopToolBarArea);
    editToolBar->setAllowedAreas(Qt::TopToolBarArea);
    editToolBar->addActions({undoAct, redoAct, cutAct, copyAct, pasteAct, deleteAct, insertRowAct,
                             zoomInAct, zoomOutAct, whatsThisAct});
    editToolBar->addSeparator();
    editToolBar->addAction(exitAct);

    viewToolBar = makeToolBar(tr("View"), "viewToolBar", Qt::RightToolBarArea);
    viewToolBar->addActions({catalogInfoAct, findRecordAct, saveSegmentAct, cancelSegmentAct});

    toolToolBar = makeToolBar(tr("Tool"), "toolToolBar", Qt::LeftToolBarArea);
    toolToolBar->addActions({checkOrderAct, sortAct});
    toolToolBar->addSeparator();
    toolToolBar->addActions({convertMagnitudesAct, removeDuplicatesAct, selectSubcatalogAct, mergeAct,
                             substituteAct});
    toolToolBar->addSeparator();
    toolToolBar->addActions({checkRangesAct, compareAct});
    toolToolBar->addSeparator();
    toolToolBar->addAction(drawHistAct);

    protocolToolBar = makeToolBar(tr("Protocol"), "protocolToolBar", Qt::BottomToolBarArea);
    protocolToolBar->addActions({previewProtocolAct, saveProtocolAct, saveProtocolAsAct});
    protocolToolBar->addSeparator();
    protocolLabel = new QLabel(tr("Protocol: unnamed"), protocolToolBar);
    protocolToolBar->addWidget(protocolLabel);
}

void MainWindow::createStatusBar()
{
    modeLabel = new QLabel(tr(" Start "), this);
    stateLabel = new QLabel(tr(" Action: "), this);
    operationLabel = new QLabel(tr(" Open catalog or project; Create new project; Import catalog"), this);
    statusBar()->addWidget(stateLabel, 0);
    statusBar()->addWidget(operationLabel, 200);
    statusBar()->addPermanentWidget(modeLabel);
}

void MainWindow::saveStatus()
{
    savedStatusTexts = QStringList{modeLabel->text(), stateLabel->text(), operationLabel->text()};
}

void MainWindow::restoreStatus()
{
    modeLabel->setText(savedStatusTexts.value(0));
    stateLabel->setText(savedStatusTexts.value(1));
    operationLabel->setText(savedStatusTexts.value(2));
}

void MainWindow::onWhatsThis()
{
    QWhatsThis::enterWhatsThisMode();
}
