#pragma once
// What the tests of the main window's file commands share: a main window on emptied
// settings stores, in an application folder whose format list reads textCatalog(), the
// texts of the save questions, and readers of the window's state.

#include "csffixture.h"
#include "dictionary.h"
#include "formatfixture.h"
#include "formatlist.h"
#include "formattitles.h"
#include "freshsettings.h"
#include "importformat.h"
#include "importformatsetdialogs.h"
#include "mainwindow.h"
#include "myopenfiledialog.h"
#include "profilelist.h"
#include "profiletreeview.h"
#include "projectparameters.h"
#include "propertystringvalue.h"
#include "scriptedprompt.h"
#include "treedump.h"
#include "treeprofilemodel.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QTest>

#include <memory>

namespace CommandFixture {

const QString catalogQuestion
    = QStringLiteral("The catalog has been modified.\nDo you want to save your changes?");
const QString projectQuestion
    = QStringLiteral("The project has been modified.\nDo you want to save your changes?");
const QString protocolQuestion
    = QStringLiteral("The protocol has been modified.\nDo you want to save your changes?");

inline QString overwriteQuestion(const QString &name)
{
    return QStringLiteral("File %1 already exists.\n Do you want to overwrite it?")
        .arg(QDir::toNativeSeparators(name));
}

// The save question of a modified part (question is its text): a warning titled with the
// application title, Yes (default), No and Cancel (Escape).
inline void verifySaveQuestion(const ScriptedPrompt::Shown &shown, const QString &question)
{
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, QStringLiteral("Zemlar Panel"));
    QCOMPARE(shown.text, question);
    QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(shown.defaultButton, QMessageBox::Yes);
    QCOMPARE(shown.escapeButton, QMessageBox::Cancel);
}

// The question before a Save As overwrites name, a name it completed itself: a warning
// titled with the application title, Yes (default) and No (Escape).
inline void verifyOverwriteQuestion(const ScriptedPrompt::Shown &shown, const QString &name)
{
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, QStringLiteral("Zemlar Panel"));
    QCOMPARE(shown.text, overwriteQuestion(name));
    QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(shown.defaultButton, QMessageBox::Yes);
    QCOMPARE(shown.escapeButton, QMessageBox::No);
}

// The rows of a Save As table for a file kind with extension (".csf"), names made from
// stem: the extension is appended unless it ends the chosen name, in lower or upper case,
// or stands one character before its end; the overwrite question comes only for a name
// that was appended and exists. Columns: chosen (empty: the file dialog is cancelled),
// existing (a file there before), overwrite (the answer, when the question comes) and
// written (the file saved; empty when nothing is).
inline void saveAsRows(const QString &stem, const QString &extension)
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<QString>("written");
    const QString mixedCase = extension.left(2).toUpper() + extension.mid(2);
    const QString completed = stem + extension;
    const auto row = [](const QString &chosen, const QString &existing, int overwrite,
                        const QString &written, const char *tag = nullptr) {
        QTest::newRow(tag ? tag : qPrintable(chosen)) << chosen << existing << overwrite << written;
    };
    row(stem, QString(), 0, completed);
    row(completed, QString(), 0, completed);
    row(completed.toUpper(), QString(), 0, completed.toUpper());
    row(stem + mixedCase, QString(), 0, stem + mixedCase + extension);
    row(completed + QLatin1Char('1'), QString(), 0, completed + QLatin1Char('1'));
    row(stem, completed, QMessageBox::Yes, completed, "appended name exists, Yes");
    row(stem, completed, QMessageBox::No, QString(), "appended name exists, No");
    row(completed, completed, 0, completed, "chosen name exists: the file dialog asked");
    row(QString(), QString(), 0, QString(), "cancelled");
}

// One row of a saveAsRows table in the running test function: the user's answers and
// what the user is shown. Names are files of folder.
class SaveAsRow
{
public:
    QString chosen;
    QString existing;
    int overwrite = 0;
    QString written;

    // Reads the row, puts "old" into the existing file and queues the answers of the
    // file dialog and of the overwrite question.
    SaveAsRow(const QString &folder, ScriptedPrompt &prompt) : dir(folder)
    {
        chosen = fetch("chosen");
        existing = fetch("existing");
        written = fetch("written");
        overwrite = *static_cast<int *>(QTest::qData("overwrite", qMetaTypeId<int>()));
        if (!existing.isEmpty() && !Fixture::writeBytes(path(existing), "old"))
            QTest::qFail("cannot write the existing file", __FILE__, __LINE__);
        prompt.answerFile(chosen.isEmpty() ? QString() : path(chosen));
        if (overwrite)
            prompt.answer(QMessageBox::StandardButton(overwrite));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Every answer was used; the save-file dialog came first, the overwrite question
    // after it only where the row asks for it.
    void verifyShown(const ScriptedPrompt &prompt, const QString &caption,
                     const QString &startFolder, const QString &filter) const
    {
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.unanswered(), 0);
        QCOMPARE(prompt.shown[0].title, caption);
        QCOMPARE(prompt.shown[0].fileKind, Prompt::FileKind::SaveFile);
        QCOMPARE(prompt.shown[0].dir, startFolder);
        QCOMPARE(prompt.shown[0].filter, filter);
        QCOMPARE(prompt.messages().size(), overwrite ? 1 : 0);
        if (overwrite)
            verifyOverwriteQuestion(prompt.shown[1], path(existing));
    }

    // Where nothing was written, a file that was there still holds what it held.
    bool existingKept() const
    {
        return existing.isEmpty() || Fixture::readBytes(path(existing)) == "old";
    }

private:
    QDir dir;
    static QString fetch(const char *column)
    {
        return *static_cast<QString *>(QTest::qData(column, qMetaTypeId<QString>()));
    }
};

// Section 1 the binary catalog, section 2 a text format that reads textCatalog().
inline QByteArray formatList()
{
    return Fixture::formatList(
        {"TITLE bin - binary\n",
         "TITLE txt - plain\nTIME(1,YYYY MM DD HH mm SS);\nLAT(21,DD.dd);\nLON(27,DDD.dd);\n"});
}

inline QVector<CatalogRecord> sampleRecords(int count)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i)
        records << Fixture::record(2001, 2, 1 + i, 12, 30, 500, 12500, 100250, 100, 450);
    return records;
}

inline QByteArray textCatalog(int count)
{
    QByteArray text;
    for (int day = 1; day <= count; ++day)
        text += "2001 02 " + QByteArray::number(day).rightJustified(2, '0')
            + " 12 30 05 12.50 100.25\n";
    return text;
}

// What the user does in the import dialog: selects path in its file chooser, chooses the
// format and presses Open, or Cancel when format is negative.
inline ScriptedPrompt::DialogScript importScript(const QString &path, int format,
                                                 QByteArray *splitterState = nullptr,
                                                 QRect *geometry = nullptr)
{
    return [=](QDialog &shown) {
        auto &dialog = static_cast<ImportFormatSetDialogs &>(shown);
        if (splitterState)
            *splitterState = dialog.splitter->saveState();
        if (geometry)
            *geometry = QRect(dialog.pos(), dialog.size());
        if (format < 0) {
            QMetaObject::invokeMethod(dialog.fileDialog, "reject");
            return dialog.result();
        }
        dialog.fileDialog->setDirectory(QFileInfo(path).absolutePath());
        dialog.fileDialog->selectFile(QFileInfo(path).fileName());
        if (!QTest::qWaitFor([&] { return dialog.fileDialog->selectedFile() == path; }, 10000))
            return int(QDialog::Rejected);
        dialog.importFormat->comboBox->setCurrentIndex(format);
        QMetaObject::invokeMethod(dialog.fileDialog, "accept");
        return dialog.result();
    };
}

// The project line of the project panel: the name of the shown project, or the single row
// the panel holds without one.
inline QString projectLine(const MainWindow *window)
{
    const TreeProfileModel *model = window->profileList->view->model;
    return model->rowCount() > 1 ? model->itemText(0, 0) : model->itemText(0);
}

// The panel's rows as lines.
inline QStringList dump(const ProfileList *panel)
{
    return TreeDump::dump(panel->view->model);
}

// Shows the window's current project in its panel, as loading or defining a project does.
inline void showProject(MainWindow *window, const QString &title)
{
    window->profileList->showProject(window->projectParameters, title);
}

inline QSettings panelStore()
{
    return QSettings(appOrganizationName(), panelApplicationName());
}

inline QStringList storedRecentFiles()
{
    return panelStore().value(QStringLiteral("recentFileList")).toStringList();
}

// Whether the window wrote its settings (it does so only when it closes).
inline bool settingsWritten()
{
    return panelStore().contains(QStringLiteral("Quakeledger/geometry/size"));
}

// The main window of one test, built after the format list is in place.
class Window
{
public:
    // The format description file holds list; the first three titles are the exports.
    explicit Window(const QByteArray &list = formatList())
        : app(list)
    {
        QStringList titles;
        readFormatTitles(app.formatListPath(), titles);
        setFormatTitles(titles);
        window = std::make_unique<MainWindow>();
    }
    ~Window()
    {
        window.reset();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    Window(const Window &) = delete;
    Window &operator=(const Window &) = delete;

    MainWindow *operator->() const { return window.get(); }
    MainWindow *get() const { return window.get(); }
    QString file(const QString &name) const { return app.file(name); }
    QString folder() const { return app.path(); }

    QString projectPanelText() const { return projectLine(window.get()); }

    // Opens a catalog file of `records` sample records, called name in the folder, as the
    // command line does; true when the view shows it.
    bool openSample(int records, const QString &name = QStringLiteral("opened.csf")) const
    {
        const QString path = file(name);
        if (!Fixture::writeCsf(path, sampleRecords(records)))
            return false;
        window->openFromCommandLine(path);
        return window->viewCatalog->catalogOpen;
    }

    // Marks the current project, so that a new default project is told from it.
    void markProject() const
    {
        window->projectParameters->projectCatalog->setValue(QStringLiteral("/old.csf"));
    }
    bool projectIsNew() const { return window->projectParameters->projectCatalog->value.isEmpty(); }

    QStringList statusTexts() const
    {
        return {window->modeLabel->text(), window->stateLabel->text(),
                window->operationLabel->text()};
    }

    // Whether every action of the list is enabled, those whose command is not built yet
    // aside (they stay disabled).
    static bool allEnabled(const MainWindow &window, const QList<QAction *> &actions)
    {
        const QList<QAction *> unbuilt = window.unbuiltActions();
        for (QAction *action : actions) {
            if (!action->isEnabled() && !unbuilt.contains(action))
                return false;
        }
        return true;
    }

private:
    FreshSettings settings;
    Fixture::AppFolder app;
    std::unique_ptr<MainWindow> window;
};

} // namespace CommandFixture
