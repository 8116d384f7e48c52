#pragma once
// The main window for the tests of the task dialogs: emptied settings stores, an
// application folder, and optionally a catalog opened from the records given, so the
// catalog table, the protocol tabs and the status line take part.

#include "bottomwindow.h"
#include "cattable.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "freshsettings.h"
#include "mainwindow.h"
#include "messagetab.h"
#include "taskmode.h"
#include "viewcatalogimpl.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

// The rows of a test that runs once in each of the three modes: column "mode".
inline void addTaskModeRows()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Tool") << int(TaskMode::Tool);
    QTest::newRow("Wizard") << int(TaskMode::Wizard);
    QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun);
}

class TaskWindow
{
public:
    TaskWindow() { window = std::make_unique<MainWindow>(); }
    // The window with a catalog of these records opened, as from the command line.
    explicit TaskWindow(const QVector<CatalogRecord> &records,
                        const Fixture::CsfOptions &options = Fixture::CsfOptions())
        : TaskWindow()
    {
        catalogPath = app.file(QStringLiteral("catalog.csf"));
        Fixture::writeCsf(catalogPath, records, options);
        window->openFromCommandLine(catalogPath);
    }
    ~TaskWindow()
    {
        window.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    TaskWindow(const TaskWindow &) = delete;
    TaskWindow &operator=(const TaskWindow &) = delete;

    CatTable *table() const { return window->viewCatalog->table; }
    QString messages() const { return window->bottomWindow->messageTab->toPlainText(); }
    int currentTab() const { return window->bottomWindow->tabWidget->currentIndex(); }
    // The three texts of the status line.
    QStringList status() const
    {
        return {window->modeLabel->text(), window->stateLabel->text(),
                window->operationLabel->text()};
    }
    // Shows these status texts and keeps them, as a Tools command does before its dialog.
    void keepStatus(const QStringList &texts) const
    {
        window->modeLabel->setText(texts.value(0));
        window->stateLabel->setText(texts.value(1));
        window->operationLabel->setText(texts.value(2));
        window->saveStatus();
        window->modeLabel->setText(QStringLiteral("changed"));
    }

    static constexpr int errorsTab = 0;
    static constexpr int messagesTab = 1;

    std::unique_ptr<MainWindow> window;
    QString catalogPath;

private:
    FreshSettings settings;
    Fixture::AppFolder app{Fixture::formatList({"TITLE bin - binary\n"})};
};
