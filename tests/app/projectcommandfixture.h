#pragma once
// What the tests of the project commands share: project files made from the few values
// the commands look at, and the window's state that a project command may change, with
// the checks that a command which did not go through left it as it was.

#include "bottomwindow.h"
#include "cattable.h"
#include "commandfixture.h"
#include "correctiontab.h"
#include "messagetab.h"
#include "propertystringlistvalue.h"
#include "viewcatalogimpl.h"

#include <QTabWidget>
#include <QTextCursor>

namespace ProjectCommandFixture {

using namespace CommandFixture;

// The project values that the load looks at.
struct ProjectValues {
    QString catalog;
    QStringList tasks = {};
    QStringList mergeAddIns = {};
    QStringList substituteAddIns = {};
    QString reference = {};
};

inline void setValues(ProjectParameters &project, const ProjectValues &values)
{
    project.projectCatalog->setValue(values.catalog);
    project.projectAction->setList(values.tasks);
    project.mergeAddInList->setList(values.mergeAddIns);
    project.substituteAddInList->setList(values.substituteAddIns);
    project.compareReference->setValue(values.reference);
}

inline bool writeProject(const QString &path, const ProjectValues &values)
{
    ProjectParameters project;
    setValues(project, values);
    return project.save(path);
}

inline QStringList storedRecentProjects()
{
    return panelStore().value(QStringLiteral("recentProjectFileList")).toStringList();
}

// Everything of the window that a project command may change.
struct WindowState {
    ProjectParameters *project = nullptr;
    ProjectParameters *tableProject = nullptr;
    ProjectParameters *panelProject = nullptr;
    QString projectFile;
    bool projectModified = false;
    QStringList panel;
    QStringList missingInputs;
    QString messages;
    QString corrections;
    int messagesCursor = 0;
    int page = 0;
    bool protocolModified = false;
    QString protocolFile;
    QStringList status;
    bool projectActions = false;
    QString catalogFile;
    bool catalogModified = false;
    QByteArray workingCatalog;
    QByteArray projectBin;
    QStringList recentProjects;

    static WindowState of(const Window &fixture)
    {
        const MainWindow *window = fixture.get();
        WindowState state;
        state.project = window->projectParameters;
        state.tableProject = window->viewCatalog->table->project;
        state.panelProject = window->profileList->project;
        state.projectFile = window->curProjectFile;
        state.projectModified = window->projectModified;
        state.panel = dump(window->profileList);
        state.missingInputs = window->missingInputs;
        state.messages = window->bottomWindow->messageTab->toPlainText();
        state.corrections = window->bottomWindow->correctionTab->toPlainText();
        state.messagesCursor = window->bottomWindow->messageTab->textCursor().position();
        state.page = window->bottomWindow->tabWidget->currentIndex();
        state.protocolModified = window->protocolModified;
        state.protocolFile = window->curProtocolFile;
        state.status = fixture.statusTexts();
        state.projectActions = window->saveProjectAct->isEnabled();
        state.catalogFile = window->curFile;
        state.catalogModified = window->catalogModified;
        state.workingCatalog = Fixture::readBytes(window->openBinPath);
        state.projectBin = Fixture::readBytes(window->projectBinPath);
        state.recentProjects = storedRecentProjects();
        return state;
    }
};

// The project, its name, flag, panel and protocol are those of before.
inline void verifyProjectUnchanged(const WindowState &now, const WindowState &before)
{
    QCOMPARE(now.project, before.project);
    QCOMPARE(now.tableProject, before.project);
    QCOMPARE(now.panelProject, before.project);
    QCOMPARE(now.projectFile, before.projectFile);
    QCOMPARE(now.projectModified, before.projectModified);
    QCOMPARE(now.panel, before.panel);
    QCOMPARE(now.missingInputs, before.missingInputs);
    QCOMPARE(now.messages, before.messages);
    QCOMPARE(now.corrections, before.corrections);
    QCOMPARE(now.messagesCursor, before.messagesCursor);
    QCOMPARE(now.page, before.page);
    QCOMPARE(now.protocolModified, before.protocolModified);
    QCOMPARE(now.protocolFile, before.protocolFile);
    QCOMPARE(now.status.mid(0, 2), before.status.mid(0, 2));
    QCOMPARE(now.projectActions, before.projectActions);
    QCOMPARE(now.projectBin, before.projectBin);
}

inline void verifyCatalogUnchanged(const WindowState &now, const WindowState &before)
{
    QCOMPARE(now.catalogFile, before.catalogFile);
    QCOMPARE(now.catalogModified, before.catalogModified);
    QCOMPARE(now.workingCatalog, before.workingCatalog);
    // The operation label tells the result of the catalog's check.
    QCOMPARE(now.status, before.status);
}

} // namespace ProjectCommandFixture
