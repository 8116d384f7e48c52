#pragma once
// What the tests of the merge and compare dialog share: a main window on an opened
// initial catalog, a folder for add-in and reference catalogs, the dialog built in a
// mode and TaskMode on its own project, and readers of the protocol panes and the info
// panels.

#include "../select/taskwindow.h"

#include "catalbaseimpl.h"
#include "correctiontab.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"
#include "scriptedprompt.h"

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
inline QStringList addInPanel(const CatalBaseImpl &d)
{
    return panel(d.labelNameAdd, d.labelDateAddStart, d.labelDateAddFinish, d.labelRecordAdd);
}
inline QStringList initialPanel(const CatalBaseImpl &d)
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
inline QStringList listRows(const CatalBaseImpl &d)
{
    QStringList rows;
    for (int i = 0; i < d.listWidget->count(); ++i)
        rows << d.listWidget->item(i)->text();
    return rows;
}

} // namespace CatalBaseFixture
