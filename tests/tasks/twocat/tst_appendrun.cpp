#include "catalbasefixture.h"

#include "formatfixture.h"
#include "propertymodel.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>

using namespace CatalBaseFixture;

namespace {

// Inside the open catalog's span, in place of its second record.
QVector<CatalogRecord> addInA()
{
    return {record(2004, 1, 2, 0, 0, 0, 1000), record(2004, 1, 2, 12, 0, 0, 1001)};
}
// After its end.
QVector<CatalogRecord> addInB()
{
    return {record(2004, 1, 4, 0, 0, 0, 2000), record(2004, 1, 5, 6, 30, 1250, 2001)};
}

// The latitudes of a catalog's records: the add-ins mark theirs.
QList<int> latitudes(const QString &path)
{
    QList<int> marks;
    for (const CatalogRecord &r : Fixture::readCsfRecords(path))
        marks << r.latitude;
    return marks;
}

// The records of the open catalog after A and B: its first, A, its third, B.
const QList<int> resultAB{38000, 1000, 1001, 38200, 2000, 2001};

const QString taskHeader = QStringLiteral("*** Task: Substitute catalogs ***\n");
const QString taskEnd = QStringLiteral("*** End of Task: : Substitute catalogs ***\n");
const QString description = QStringLiteral(
    "Initial catalog \"catalog.csf\" has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
    "List of add-in catalogs:\n"
    "1: \"a.csf\"  has 2 records from 2004/ 1/ 2  0: 0: 0.00 to 2004/ 1/ 2 12: 0: 0.00\n"
    "2: \"b.csf\"  has 2 records from 2004/ 1/ 4  0: 0: 0.00 to 2004/ 1/ 5  6:30:12.50\n");
// What one run with A and B writes into the Corrections, from the task line on.
const QString correctionsAB = QStringLiteral(
    "*** Task: Substitute catalogs ***\n"
    "\nCatalog in process Catalog in process has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
    "\"a.csf\"  has 2 records from 2004/ 1/ 2  0: 0: 0.00 to 2004/ 1/ 2 12: 0: 0.00\n"
    "                 replaces 1  records of the catalog in progress after 2004/ 1/ 1 10: 0: 0.00\n"
    "\nCatalog in process Catalog in process has 4 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
    "\"b.csf\"  has 2 records from 2004/ 1/ 4  0: 0: 0.00 to 2004/ 1/ 5  6:30:12.50\n"
    "              and appends the catalog in progress.\n");
const QString outputAB = QStringLiteral(
    "\nOutput catalog has 6 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 5  6:30:12.50\n\n");

} // namespace

// The substitute dialog's run, OK, Cancel after a run, the project run and the Tools
// launcher, on a real catalog table.
class TestAppendRun : public QObject
{
    Q_OBJECT

    // A dialog on the add-ins A and B of the folder.
    std::unique_ptr<AppendImpl> dialogAB(Window &w, int taskMode = TaskMode::Tool)
    {
        w.project->substituteAddInList->setList(
            {w.catalog("a.csf", addInA()), w.catalog("b.csf", addInB())});
        return w.substitute(taskMode);
    }

private slots:
    // A run with A and B: the question, both panes golden, the result in the catalog in
    // progress alone, OK enabled, the list in the project but not yet initial.
    void runWithTwoAddIns()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto d = dialogAB(w);
        w.project->substituteAddInList->saveAsInitial();
        const QString stored = w.project->substituteAddInList->value;
        d->toolButtonUp->click();  // no row moves: the list is stored as shown
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->pushButtonStart->click();
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().text, "Do you want to execute Substitute catalogs?\n\n" + description);
        QCOMPARE(w.corrections(), correctionsAB + outputAB + taskEnd);
        QCOMPARE(w.messages(), taskHeader + description + outputAB + taskEnd);
        QCOMPARE(d->textLabel->text(),
                 QStringLiteral("Result: Time: ( 2004/ 1/ 1 10: 0: 0.00 ) - ( 2004/ 1/ 5  6:30:12.50 ) Records: 6"));
        QVERIFY(d->buttonOk->isEnabled());
        QVERIFY(!d->notRun);
        QCOMPARE(d->progressCatalogPath, workFile("secondbin"));
        QCOMPARE(d->initialCopyPath, workFile("tempmergebin"));
        QCOMPARE(latitudes(d->progressCatalogPath), resultAB);
        QCOMPARE(bytes(d->initialCopyPath), working);
        // The working catalog and the table are as they were.
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QCOMPARE(w.table()->recordCount, 3);
        QCOMPARE(w.project->substituteAddInList->value, stored);
        QCOMPARE(cursorDepth(), 0);
    }

    // A second Apply starts again from the open catalog as it was at the first: the
    // add-ins come in once, and each run writes its own section.
    void secondApplyStartsAgain()
    {
        Window w;
        const auto d = dialogAB(w);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        const QByteArray first = bytes(d->progressCatalogPath);
        QVERIFY(d->runTask());
        QCOMPARE(bytes(d->progressCatalogPath), first);
        QCOMPARE(latitudes(d->progressCatalogPath), resultAB);
        const QString run = correctionsAB + outputAB + taskEnd;
        QCOMPARE(w.corrections(), run + run);
        QCOMPARE(w.messages(), taskHeader + description + outputAB + taskEnd + description + outputAB + taskEnd);
    }

    // A change of the add-in list after a run takes OK back until the next run.
    void okAfterAnAddInChange()
    {
        Window w;
        const auto d = dialogAB(w);
        const QByteArray working = bytes(WorkFolder::openBinPath());
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        d->show();
        QVERIFY(d->runTask());
        d->listWidget->setCurrentRow(1);
        d->toolButtonDel->click();
        QCOMPARE(d->addInFiles.size(), 1);
        QVERIFY(!d->buttonOk->isEnabled());
        d->buttonOk->click();
        QVERIFY(d->isVisible());
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QVERIFY(d->runTask());
        QVERIFY(d->buttonOk->isEnabled());
    }

    // A failing add-in ends the run where it fails: its message, no result, description,
    // output or end line, and OK disabled although the first run completed; OK then does
    // nothing. The working catalog is never touched.
    void failingSecondRun()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto d = dialogAB(w);
        ScriptedPrompt prompt;
        // The first run's question; the description's message on the missing add-in and
        // the second question.
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Ok).answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        QVERIFY(d->buttonOk->isEnabled());
        const QString b = d->addInFiles.at(1);
        QVERIFY(QFile::remove(b));
        w.clearPanes();
        d->textLabel->clear();
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.messages().last(), "cannot open input file " + b + "\nNo such file or directory");
        QVERIFY(!d->buttonOk->isEnabled());
        QCOMPARE(w.corrections(), correctionsAB.left(correctionsAB.indexOf("\"b.csf\"")));
        QVERIFY(w.messages().isEmpty());
        QVERIFY(d->textLabel->text().isEmpty());
        QVERIFY(d->substituteText.isEmpty());
        // The catalog in progress holds the add-ins before the failed one.
        QCOMPARE(latitudes(d->progressCatalogPath), QList<int>({38000, 1000, 1001, 38200}));
        d->show();
        d->accept();
        QVERIFY(d->isVisible());
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QCOMPARE(cursorDepth(), 0);
    }

    // Apply with an empty list, No, or a first copy that cannot be written changes nothing
    // that OK could take: no work file, notRun kept after the failed copy.
    void runRefused()
    {
        Window w;
        const auto empty = w.substitute();
        const auto d = dialogAB(w);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        QVERIFY(!empty->runTask());
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.messages().size(), 2);  // the refusal and the question
        QVERIFY(empty->notRun && d->notRun);
        QVERIFY(!QFile::exists(workFile("secondbin")) && !QFile::exists(workFile("tempmergebin")));
        QCOMPARE(w.messages(), taskHeader + taskHeader);

        // The initial copy's name is taken by a folder: the copy fails, with its message.
        QVERIFY(QDir().mkdir(workFile("tempmergebin")));
        prompt.clear();
        prompt.answer(QMessageBox::Yes);
        QVERIFY(!d->runTask());
        QCOMPARE(prompt.messages().size(), 2);
        QVERIFY(d->notRun);
        QVERIFY(!d->buttonOk->isEnabled());
        QVERIFY(w.corrections().isEmpty());
        QCOMPARE(cursorDepth(), 0);
    }

    // OK puts the result in place of the working catalog and reloads the table; the list
    // becomes initial, the flags are set, the geometry kept, the dialog done. Project then
    // shows the value's saved copy again, Reset the list that OK stored.
    void okInstallsResult()
    {
        Window w;
        const QString saved = w.catalog("saved.csf", addInB());
        const auto d = dialogAB(w);
        PropertyStringListValue &list = *w.project->substituteAddInList;
        list.savedValue = saved;
        w.task.keepStatus({" Tools ", " Action: ", "Substitute catalogs"});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->show();
        QVERIFY(d->runTask());
        const QByteArray result = bytes(d->progressCatalogPath);
        w.main()->catalogModified = w.main()->protocolModified = false;
        const QString protocol = w.messages();
        d->move(30, 40);
        d->buttonOk->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(bytes(WorkFolder::openBinPath()), result);
        QVERIFY(!QFile::exists(d->progressCatalogPath));
        QVERIFY(!d->buttonOk->isEnabled());
        QCOMPARE(w.table()->recordCount, 6);
        QCOMPARE(w.table()->model->rowCount(), 6);
        QVERIFY(w.main()->catalogModified && w.main()->protocolModified);
        QCOMPARE(list.initialValue, list.value);
        QCOMPARE(list.items, d->addInFiles);
        QCOMPARE(w.main()->substituteCatalogPos, d->pos());
        QCOMPARE(w.task.status(), QStringList({" Tools ", " Action: ", "Substitute catalogs"}));
        QCOMPARE(w.messages(), protocol);
        QCOMPARE(prompt.shown.size(), 1);

        d->project();
        QCOMPARE(listRows(*d), QStringList{"saved.csf"});
        d->reset();
        QCOMPARE(listRows(*d), QStringList({"a.csf", "b.csf"}));
    }

    // A result that cannot be put in place: the message, the working catalog as it was and
    // read again, the dialog open and OK off while no result is left to install.
    void failingInstall()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto d = dialogAB(w);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->show();
        QVERIFY(d->runTask());
        QVERIFY(QFile::remove(d->progressCatalogPath));
        d->buttonOk->click();
        QVERIFY(d->isVisible());
        QCOMPARE(prompt.messages().last(), "An writing error has occurred "
                                               + WorkFolder::openBinPath()
                                               + "\nNo such file or directory");
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QCOMPARE(w.table()->recordCount, 3);
        QVERIFY(!d->buttonOk->isEnabled());
    }

    // Cancel after a run gives the list back its initial copy and writes the last
    // add-in's text again before the canceled lines; the working catalog and the table
    // were never touched.
    void cancelAfterRun()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto d = dialogAB(w);
        PropertyStringListValue &list = *w.project->substituteAddInList;
        list.saveAsInitial();
        const QString initial = list.value;
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->show();
        d->listWidget->setCurrentRow(1);
        d->toolButtonDel->click();
        QVERIFY(d->runTask());
        QCOMPARE(list.items, QStringList{d->addInFiles});
        w.clearPanes();
        d->buttonCancel->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(list.value, initial);
        QCOMPARE(w.messages(), QStringLiteral("*** Canceled ***\n"));
        QCOMPARE(w.corrections(),
                 QStringLiteral("\"a.csf\"  has 2 records from 2004/ 1/ 2  0: 0: 0.00 to 2004/ 1/ 2 12: 0: 0.00\n"
                                "                 replaces 1  records of the catalog in progress after "
                                "2004/ 1/ 1 10: 0: 0.00\n*** Canceled ***\n"));
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QCOMPARE(w.table()->recordCount, 3);
    }

    // The project run: no question, the result installed and the dialog done; with an
    // empty list or a failing add-in it changes nothing and ends the project run.
    void projectRun()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        ScriptedPrompt prompt;
        const auto empty = w.substitute(TaskMode::ProjectRun);
        QVERIFY(!empty->runInProject());
        QCOMPARE(prompt.messages(),
                 QStringList{"Files to add section:\nPush button \"Browse\" to browse catalogs for add action "});
        QCOMPARE(empty->result(), int(QDialog::Rejected));
        QVERIFY(!QFile::exists(workFile("secondbin")) && !QFile::exists(workFile("tempmergebin")));
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);

        const auto failing = dialogAB(w, TaskMode::ProjectRun);
        QVERIFY(QFile::remove(failing->addInFiles.at(1)));
        QVERIFY(!failing->runInProject());
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QCOMPARE(w.table()->recordCount, 3);
        QVERIFY(w.messages().isEmpty());

        const auto d = dialogAB(w, TaskMode::ProjectRun);
        prompt.clear();
        QVERIFY(d->runInProject());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(latitudes(WorkFolder::openBinPath()), resultAB);
        QCOMPARE(w.table()->recordCount, 6);
        QVERIFY(w.messages().startsWith(QStringLiteral("Current catalog has 3 records")));
        QVERIFY(w.messages().endsWith(outputAB + taskEnd));
        QVERIFY(!w.main()->catalogModified);
    }

    // Catalogs without records: the add-in leaves the catalog in progress as it is; the
    // result reads a count of 0 and no times.
    void emptyCatalogs()
    {
        Window w(QVector<CatalogRecord>{});
        w.project->substituteAddInList->setList({w.catalog("empty.csf", {})});
        const auto d = w.substitute();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        QCOMPARE(d->textLabel->text(), QStringLiteral("Result: Time: (  ) - (  ) Records: 0"));
        QVERIFY(d->buttonOk->isEnabled());
        QCOMPARE(addInPanel(*d),
                 QStringList({"Catalog: \"empty.csf\"", "First record: ", "Last  record: ", "Records: 0"}));
    }

    // Tools > Substitute: on offer with an open catalog only; the status line, the dialog at
    // the stored geometry, one at a time, released with the catalog; an unsorted catalog is
    // refused and the previous dialog stays.
    void launcher()
    {
        TaskWindow empty;
        QVERIFY(!empty.window->unbuiltActions().contains(empty.window->substituteAct));
        QVERIFY(!empty.window->substituteAct->isEnabled());

        Window w;
        MainWindow &window = *w.main();
        QVERIFY(window.substituteAct->isEnabled());
        window.substituteCatalogSize = QSize(620, 480);
        window.substituteCatalogPos = QPoint(30, 40);
        window.substituteAct->trigger();
        QPointer<AppendImpl> first = w.table()->substituteDialog;
        QVERIFY(first);
        QVERIFY(first->isVisible() && first->isModal());
        QCOMPARE(first->taskMode, int(TaskMode::Tool));
        QCOMPARE(first->projectParameters, window.projectParameters);
        QCOMPARE(first->size(), QSize(620, 480));
        QCOMPARE(first->pos(), QPoint(30, 40));
        QCOMPARE(w.task.status(), QStringList({" Tools ", " Action: ", "Substitute catalogs"}));

        first->move(50, 60);
        first->close();
        window.substituteAct->trigger();
        QVERIFY(!first);
        QPointer<AppendImpl> second = w.table()->substituteDialog;
        QVERIFY(second);
        QCOMPARE(second->pos(), QPoint(50, 60));

        // Out of time order: refused, the dialog of before kept.
        ScriptedPrompt prompt;
        w.table()->checkState.judgeOrder(false);
        window.substituteAct->trigger();
        QCOMPARE(prompt.messages(), QStringList{"Catalog is not sorted "});
        QCOMPARE(w.table()->substituteDialog, second.data());

        window.openFromCommandLine(w.task.catalogPath);
        QVERIFY(!second);
        QVERIFY(!w.table()->substituteDialog);
    }
};

TREMLIST_TEST(TestAppendRun)
#include "tst_appendrun.moc"
