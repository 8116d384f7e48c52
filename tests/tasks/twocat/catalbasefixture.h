#pragma once
// What the tests of the two-catalog dialogs share: a main window on an opened initial
// catalog, a folder for add-in and reference catalogs, the merge and compare dialog built
// in a mode and TaskMode on its own project (or the substitute dialog in a TaskMode), and
// readers of the protocol panes, the add-in list and the info panels.

#include "../select/taskwindow.h"

#include "appendimpl.h"
#include "catalbaseimpl.h"
#include "correctiontab.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"
#include "formatfixture.h"
#include "scriptedprompt.h"
#include "workfolder.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace CatalBaseFixture {

using Fixture::record;

// The limits and magnitude functions of a description on the default values, and the
// line end that closes a description.
const QString defaultLimitsAndFunctions = QStringLiteral(
    "\nProximity limits: Time: 60 ; Latitude: 0.01 ; Longitude: 0.01 ; Depth: 1 ;"
    "Magnitude function: 1.0 ,\nwhere\n"
    "Magnitude function to define Delta Magnitude equals to\n"
    " Priority Value {  f(m1), f(m2), f(m3), f(m4)  }\n"
    " f(m1) = 1.0 * m1 + 0.0 if m1 greater or equal to 0.0 else  f(m1) = 0.0\n"
    " f(m2) = 1.0 * m2 + 0.0 if m2 greater or equal to 0.0 else  f(m2) = 0.0\n"
    " f(m3) = 1.0 * m3 + 0.0 if m3 greater or equal to 0.0 else  f(m3) = 0.0\n"
    " f(m4) = 1.0 * m4 + 0.0 if m4 greater or equal to 0.0 else  f(m4) = 0.0\n"
    "\n");

// Three records a day apart from 2004-01-01 10:00.
inline QVector<CatalogRecord> initialRecords()
{
    return {record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400),
            record(2004, 1, 2, 11, 0, 0, 38100, 23100, 150, 450),
            record(2004, 1, 3, 12, 30, 4550, 38200, 23200, 200, 500)};
}

class Window
{
public:
    explicit Window(const QVector<CatalogRecord> &records = initialRecords())
        : task(records)
    {
        project = task.window->projectParameters;
    }

    // A catalog file of the folder; also damaged ones through options.
    QString catalog(const QString &name, const QVector<CatalogRecord> &records,
                    const Fixture::CsfOptions &options = Fixture::CsfOptions()) const
    {
        const QString path = folder.filePath(name);
        if (!Fixture::writeCsf(path, records, options))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString file(const QString &name, const QByteArray &bytes) const
    {
        const QString path = folder.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString missing(const QString &name) const { return folder.filePath(name); }
    QString folderPath() const { return folder.path(); }

    // The dialog in a mode on the table (the wizard's page in the Wizard mode).
    std::unique_ptr<CatalBaseImpl> dialog(int mode, int taskMode = TaskMode::Tool)
    {
        QWidget *owner = taskMode == TaskMode::Wizard ? &page : static_cast<QWidget *>(table());
        return std::make_unique<CatalBaseImpl>(owner, project, mode, taskMode);
    }
    // The substitute dialog in a TaskMode, on the table or the wizard's page.
    std::unique_ptr<AppendImpl> substitute(int taskMode = TaskMode::Tool)
    {
        QWidget *owner = taskMode == TaskMode::Wizard ? &page : static_cast<QWidget *>(table());
        return std::make_unique<AppendImpl>(owner, project, taskMode);
    }

    CatTable *table() const { return task.table(); }
    MainWindow *main() const { return task.window.get(); }
    QString messages() const { return task.messages(); }
    QString corrections() const { return main()->bottomWindow->correctionTab->toPlainText(); }
    void clearPanes() const
    {
        main()->bottomWindow->messageTab->clear();
        main()->bottomWindow->correctionTab->clear();
    }

    TaskWindow task;
    ProjectParameters *project = nullptr;
    QWidget page;

private:
    QTemporaryDir folder;
};

// The four labels of an info panel, top to bottom as they read.
inline QStringList panel(QLabel *name, QLabel *first, QLabel *last, QLabel *records)
{
    return {name->text(), first->text(), last->text(), records->text()};
}
template <class Dialog>
QStringList addInPanel(const Dialog &d)
{
    return panel(d.labelNameAdd, d.labelDateAddStart, d.labelDateAddFinish, d.labelRecordAdd);
}
template <class Dialog>
QStringList initialPanel(const Dialog &d)
{
    return panel(d.labelNameIn, d.labelDateInStart, d.labelDateInFinish, d.labelRecordIn);
}
inline QStringList referencePanel(const CatalBaseImpl &d)
{
    return panel(d.labelNameAddC, d.labelDateAddStartC, d.labelDateAddFinishC, d.labelRecordAddC);
}
inline QStringList initialPanelC(const CatalBaseImpl &d)
{
    return panel(d.labelNameInC, d.labelDateInStartC, d.labelDateInFinishC, d.labelRecordInC);
}

// The rows of the add-in list as shown.
template <class Dialog>
QStringList listRows(const Dialog &d)
{
    QStringList rows;
    for (int i = 0; i < d.listWidget->count(); ++i)
        rows << d.listWidget->item(i)->text();
    return rows;
}

// The row operations of the add-in list, one per row: the list of `files` catalogs
// browsed, the row `currentRow` made current, then the steps (d Delete, u Up, n Down);
// afterwards the rows, the current row and the add-in the panel shows ("" for the first;
// with no row left, the form's captions).
inline void addInListRows()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("rowAfter");
    QTest::addColumn<QString>("panelName");
    QTest::newRow("del the last") << 3 << "d" << 2 << QStringList{"a.csf", "b.csf"} << 1 << "b.csf";
    QTest::newRow("del the middle") << 3 << "d" << 1 << QStringList{"a.csf", "c.csf"} << 1 << "c.csf";
    QTest::newRow("del the first") << 3 << "d" << 0 << QStringList{"b.csf", "c.csf"} << 0 << "b.csf";
    QTest::newRow("del the only: the panel's captions") << 1 << "d" << 0 << QStringList{} << -1 << "";
    QTest::newRow("del twice") << 3 << "dd" << 1 << QStringList{"a.csf"} << 0 << "a.csf";
    QTest::newRow("del without a current row") << 3 << "d" << -1 << QStringList{"a.csf", "b.csf", "c.csf"} << -1 << "";
    QTest::newRow("up on the first, twice") << 3 << "uu" << 0 << QStringList{"a.csf", "b.csf", "c.csf"} << -1 << "";
    QTest::newRow("up on the last") << 3 << "u" << 2 << QStringList{"a.csf", "c.csf", "b.csf"} << 1 << "";
    QTest::newRow("down on the first") << 3 << "n" << 0 << QStringList{"b.csf", "a.csf", "c.csf"} << 1 << "";
    QTest::newRow("down on the last, twice") << 3 << "nn" << 2 << QStringList{"a.csf", "b.csf", "c.csf"} << -1 << "";
    QTest::newRow("down on the only") << 1 << "n" << 0 << QStringList{"a.csf"} << 0 << "";
}

// One row of addInListRows on the dialog that make() builds in w.
template <class Make>
void checkAddInListRow(Window &w, Make make)
{
    QFETCH(int, files);
    QFETCH(QString, steps);
    QFETCH(int, currentRow);
    QFETCH(QStringList, rows);
    QFETCH(int, rowAfter);
    QFETCH(QString, panelName);
    QStringList paths;
    const QStringList names{"a.csf", "b.csf", "c.csf"};
    for (int i = 0; i < files; ++i)
        paths << w.catalog(names[i], {record(2005 + i, 1, 1, 0, 0, 0)});
    const auto d = make();
    const QStringList captions = addInPanel(*d);
    ScriptedPrompt prompt;
    prompt.answerFiles(paths);
    d->toolButtonBrowse->click();
    QCOMPARE(addInPanel(*d).first(), QStringLiteral("Catalog: \"a.csf\""));
    d->listWidget->setCurrentRow(currentRow);
    for (QChar step : steps) {
        QToolButton *button = step == 'd' ? d->toolButtonDel : step == 'u' ? d->toolButtonUp
                                                                           : d->toolButtonDown;
        button->click();
    }
    QCOMPARE(listRows(*d), rows);
    QStringList expectedPaths;
    for (const QString &row : rows)
        expectedPaths << w.missing(row);
    QCOMPARE(d->addInFiles, expectedPaths);
    QCOMPARE(d->listWidget->currentRow(), rowAfter);
    // An empty list names no catalog: the panel shows the form's captions.
    if (rows.isEmpty())
        QCOMPARE(addInPanel(*d), captions);
    else
        QCOMPARE(addInPanel(*d).first(),
                 QStringLiteral("Catalog: \"%1\"").arg(panelName.isEmpty() ? "a.csf" : panelName));
    QVERIFY(prompt.messages().isEmpty());
}

// The bytes of a file, and the path of a work file.
inline QByteArray bytes(const QString &path)
{
    return Fixture::readBytes(path);
}
inline QString workFile(const QString &name)
{
    return WorkFolder::filePath(name);
}

// Depth of the override cursor stack.
inline int cursorDepth()
{
    int depth = 0;
    QList<QCursor> kept;
    while (QGuiApplication::overrideCursor()) {
        kept.prepend(*QGuiApplication::overrideCursor());
        QGuiApplication::restoreOverrideCursor();
        ++depth;
    }
    for (const QCursor &cursor : kept)
        QGuiApplication::setOverrideCursor(cursor);
    return depth;
}

} // namespace CatalBaseFixture
