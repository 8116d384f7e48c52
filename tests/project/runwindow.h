#pragma once
// The main window for the tests of the project run: emptied settings stores, an
// application folder, a catalog file and a project on it loaded as Open project loads one
// (catalog open, project start catalog written, project shown in the panel). Also readers
// of what a run leaves and a hook that acts from inside a task step.

#include "bottomwindow.h"
#include "cattable.h"
#include "correctiontab.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "freshsettings.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "propertymodel.h"
#include "projectparameters.h"
#include "taskdialog.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertytransformfunction.h"
#include "treeprofiledelegate.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <memory>

class RunWindow
{
public:
    using Setup = std::function<void(ProjectParameters &)>;

    // Opens the catalog of these records through a project whose task list is tasks, with
    // setup's further values, saved as "project.pro".
    explicit RunWindow(const QStringList &tasks, const Setup &setup = nullptr,
                       const QVector<CatalogRecord> &records = fourRecords())
    {
        window = std::make_unique<MainWindow>();
        catalogPath = app.file(QStringLiteral("catalog.csf"));
        projectPath = app.file(QStringLiteral("project.pro"));
        Fixture::writeCsf(catalogPath, records);
        ProjectParameters project;
        project.projectCatalog->setValue(catalogPath);
        project.projectAction->setList(tasks);
        if (setup)
            setup(project);
        if (!project.save(projectPath) || !window->loadProject(projectPath))
            QTest::qFail("the project was not loaded", __FILE__, __LINE__);
    }
    ~RunWindow()
    {
        window.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    RunWindow(const RunWindow &) = delete;
    RunWindow &operator=(const RunWindow &) = delete;

    // Four records of one day with M1 4.5, 3.0, 0 (not given) and 2.2.
    static QVector<CatalogRecord> fourRecords()
    {
        return {Fixture::record(2001, 6, 15, 12, 30, 4550, 40000, 20000, 100, 450),
                Fixture::record(2001, 6, 15, 12, 31, 0, 40100, 20100, 150, 300),
                Fixture::record(2001, 6, 15, 12, 32, 0, 40200, 20200, 200, 0),
                Fixture::record(2001, 6, 15, 14, 0, 1250, 40300, 20300, 250, 220)};
    }

    // Output M1 of the conversion as m1 + 1 where m1 is given, the other outputs as they
    // are; or, with nothing, no output converted.
    static void convertM1(ProjectParameters &project)
    {
        project.convertFunctions[0][0]->setValue(QStringLiteral("1@0@0.0@1.0@1.0@0.0"));
        for (size_t output = 1; output < 4; ++output)
            project.convertFunctions[output][0]->setValue(
                QStringLiteral("0@%1@0.0@1.0@0.0@0.0").arg(output));
    }
    static void convertNothing(ProjectParameters &project)
    {
        for (size_t output = 0; output < 4; ++output) {
            for (int row = 0; row < 4; ++row)
                project.convertFunctions[output][row]->setValue(
                    QStringLiteral("0@%1@0.0@1.0@0.0@0.0").arg(row));
        }
    }

    // A file in the folder of the project's catalog.
    static QString besideCatalog(const ProjectParameters &project, const QString &name)
    {
        return QFileInfo(project.projectCatalog->value).dir().filePath(name);
    }

    // The subcatalog selects the records of depth min to max.
    static void selectDepth(ProjectParameters &project, const QString &min, const QString &max)
    {
        project.subcatalogDepth->setValue(QStringLiteral("1"));
        project.subcatalogDepthMin->setValue(min);
        project.subcatalogDepthMax->setValue(max);
    }

    // Runs action once from inside the task step whose end line is the count-th written
    // into the Messages pane, right after that line (the task has not returned yet).
    void duringTask(int count, const std::function<void()> &action)
    {
        hook = std::make_unique<QObject>();
        auto fired = std::make_shared<bool>(false);
        QObject::connect(messageTab(), &QTextEdit::textChanged, hook.get(), [=] {
            // Once only: the action may write into the pane itself.
            if (*fired || messages().count(QStringLiteral("*** End of Task: ")) < count)
                return;
            *fired = true;
            action();
        });
    }

    MainWindow *operator->() const { return window.get(); }
    CatTable *table() const { return window->viewCatalog->table; }
    MessageTab *messageTab() const { return window->bottomWindow->messageTab; }
    QString messages() const { return messageTab()->toPlainText(); }
    QString corrections() const { return window->bottomWindow->correctionTab->toPlainText(); }
    QProgressDialog *progress() const { return table()->progressDialog; }
    bool tasksBlue() const { return window->profileList->view->delegate->executed; }
    QString statusMessage() const { return window->statusBar()->currentMessage(); }
    QStringList status() const
    {
        return {window->modeLabel->text(), window->stateLabel->text(),
                window->operationLabel->text()};
    }
    // The progress dialog of the last run as a line: "none", "hidden", or "shown", its range,
    // value and label.
    QString progressState() const
    {
        const QProgressDialog *dialog = progress();
        if (!dialog)
            return QStringLiteral("none");
        if (!dialog->isVisible())
            return QStringLiteral("hidden");
        return QStringLiteral("shown %1..%2 at %3: %4")
            .arg(dialog->minimum())
            .arg(dialog->maximum())
            .arg(dialog->value())
            .arg(dialog->labelText());
    }
    // Every task dialog that exists.
    static QList<TaskDialog *> taskDialogs()
    {
        QList<TaskDialog *> dialogs;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<TaskDialog *>(widget))
                dialogs << dialog;
        }
        return dialogs;
    }
    static QByteArray workingBytes() { return Fixture::readBytes(WorkFolder::openBinPath()); }
    QByteArray startBytes() const { return Fixture::readBytes(window->projectBinPath); }
    // The summary line of the project catalog in the run's header.
    QString catalogSummary(int count, const QString &from, const QString &to) const
    {
        return QStringLiteral("Initial catalog \"catalog.csf\" has %1 records from %2 to %3\n\n")
            .arg(count)
            .arg(from, to);
    }
    // The run's header: as it stands in the Messages and in the Corrections pane.
    QString runHeader() const
    {
        return QStringLiteral("Build Project Messages:\n\nProject File: ") + projectPath
            + QStringLiteral("\n\n")
            + catalogSummary(4, QStringLiteral("2001/ 6/15 12:30:45.50"),
                             QStringLiteral("2001/ 6/15 14: 0:12.50"));
    }

    std::unique_ptr<MainWindow> window;
    QString catalogPath;
    QString projectPath;

private:
    FreshSettings settings;
    Fixture::AppFolder app{Fixture::formatList({"TITLE bin - binary\n"})};
    std::unique_ptr<QObject> hook;
};
