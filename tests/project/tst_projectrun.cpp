#include "runwindow.h"

#include "../tasks/select/rangethresholds.h"

#include "appendimpl.h"
#include "catalbaseimpl.h"
#include "catalogviewmessages.h"
#include "dictionary.h"
#include "doublebaseimpl.h"
#include "failingreads.h"
#include "findrecord.h"
#include "rangelimitimpl.h"
#include "scriptedprompt.h"
#include "subcatalogimpl.h"
#include "showntitle.h"
#include "testregistry.h"
#include "tasktable.h"
#include "transfmagnimpl.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>

#include <map>

namespace {

const QString convert = QStringLiteral("Convert magnitudes");
const QString range = QStringLiteral("Check specified ranges");
const QString selectTask = QStringLiteral("Select subcatalog");
const QString merge = QStringLiteral("Merge catalogs");
const QString compare = QStringLiteral("Compare catalogs");
const QString substitute = QStringLiteral("Substitute catalogs");

const QString done = QStringLiteral("Execute project done");
const QString stopped = QStringLiteral("Execute project stopped");
// A run that is not undone leaves an unnamed catalog, modified.
const QString unnamedTitle = QStringLiteral("unnamed * - Zemlar Panel");
const QString namedTitle = QStringLiteral("catalog.csf - Zemlar Panel");
const QString cancelLine = QStringLiteral("Canceled by user.\n");
const QString catalogQuestion
    = QStringLiteral("The catalog has been modified.\nDo you want to save your changes?");
const QString protocolQuestion
    = QStringLiteral("The protocol has been modified.\nDo you want to save your changes?");
const QString nothingToDo =
    QStringLiteral("Nothing to do! Even one transform function for magnitude must be define. ");

// What a missing input file shows.
QString missingInput(const QString &path)
{
    return QStringLiteral("cannot open input file ") + path
        + QStringLiteral("\nNo such file or directory");
}

QString opening(const QString &task)
{
    return QStringLiteral("*** Task: ") + task + QStringLiteral(" ***\n\n");
}

QString failedLine(const QString &task)
{
    return QStringLiteral("Task \"%1\" failed; the project run stopped and the catalog is the "
                          "project start catalog again.\n")
        .arg(task);
}

const QString span = QStringLiteral("4 records from 2001/ 6/15 12:30:45.50 to 2001/ 6/15 14: 0:12.50");

// The identity of a default conversion row, from the lowest magnitude a record may hold.
QString identityLine(int m)
{
    return QStringLiteral("f(m%1) = 1.0 * m%1 + 0.0 if m%1 greater or equal to -10.0 else f(m%1) = 0.0\n")
        .arg(m);
}

// The conversion's block after its opening line, with M1 as m1 + 1.
const QString convertBlock = QStringLiteral("Current catalog has ") + span
    + QStringLiteral("\n\nMagnitude M1 equals to  f(m1)  \n"
                     "f(m1) = 1.0 * m1 + 1.0 if m1 greater or equal to 0.0 else f(m1) = 0.0\n"
                     "\nMagnitude M2 equals to  f(m2)  \n")
    + identityLine(2) + QStringLiteral("\nMagnitude M3 equals to  f(m3)  \n") + identityLine(3)
    + QStringLiteral("\nMagnitude M4 equals to  f(m4)  \n") + identityLine(4)
    + QStringLiteral("\n*** End of Task: Convert magnitudes ***\n\n");

// The range check's block after its opening line, on the default thresholds.
const QString rangeBlock = QStringLiteral("has ") + span
    + QStringLiteral("\n\n") + RangeTexts::defaultThresholds
    + QStringLiteral("Records out of range have not been found\n"
                     "In total 4 records have been checked.\n\n"
                     "*** End of Task: Check specified ranges ***\n\n");

// The subcatalog's block after its opening line, for a selection of nothing from the
// converted catalog.
const QString selectNothingBlock = QStringLiteral("Current catalog has ") + span
    + QStringLiteral("\n\nSample conditions:\nHypocenter: Depth  [ -5 , -1 ]\n\n"
                     "Selected 0 records.Process of subcatalog creation is completed.\n"
                     "No record meets the sample conditions; the catalog is left unchanged.\n"
                     "\nOutput catalog: has ")
    + span + QStringLiteral("\n\n*** End of Task: Select subcatalog ***\n");

QString convertStep()
{
    return opening(convert) + convertBlock;
}

QString rangeStep()
{
    return opening(range) + rangeBlock;
}

QString progressShown(int count, int value, const QString &task)
{
    return QStringLiteral("shown 0..%1 at %2: Project execution in progress ...\n%3")
        .arg(count)
        .arg(value)
        .arg(task);
}

// A run's progress dialog, closed at its end, stays closed: no timer of its own is left to
// show it again once its minimum duration has passed.
void verifyProgressStaysClosed(const RunWindow &rw)
{
    const QProgressDialog *dialog = rw.progress();
    if (!dialog)
        return;
    QVERIFY(!dialog->isVisible());
    for (const QTimer *timer : dialog->findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
}

// The M1 values of the working catalog.
QList<int> workingM1()
{
    QList<int> values;
    for (const CatalogRecord &record : Fixture::readCsfRecords(WorkFolder::openBinPath()))
        values << record.m1;
    return values;
}

const QList<int> startM1{450, 300, 0, 220};
// The third record gives no M1 and keeps it so (a missing magnitude is never converted).
const QList<int> convertedM1{550, 400, 0, 320};

enum Setup { ConvertM1, ConvertNothing, SelectNothing };

RunWindow::Setup setupOf(int setup)
{
    switch (setup) {
    case ConvertNothing:
        return RunWindow::convertNothing;
    case SelectNothing:
        return [](ProjectParameters &project) {
            RunWindow::convertM1(project);
            RunWindow::selectDepth(project, QStringLiteral("-5"), QStringLiteral("-1"));
        };
    default:
        return RunWindow::convertM1;
    }
}

// The main window's actions but those of its central widgets.
QList<QAction *> windowActions(const MainWindow &window)
{
    QList<QAction *> actions;
    for (QAction *action : window.findChildren<QAction *>()) {
        const auto *owner = qobject_cast<const QWidget *>(action->parent());
        if (!owner || !window.centralWidget()->isAncestorOf(owner))
            actions << action;
    }
    return actions;
}

QSet<QAction *> enabledActions(const MainWindow &window)
{
    QSet<QAction *> enabled;
    for (QAction *action : windowActions(window)) {
        if (action->isEnabled())
            enabled << action;
    }
    return enabled;
}

} // namespace

Q_DECLARE_METATYPE(TaskName)

class ProjectRunTest : public QObject
{
    Q_OBJECT

private slots:
    // The task table's column for the run: each task's dialog in the ProjectRun mode on the
    // table and its project, never shown, and the member that keeps it (merge and compare
    // share one; the conversion has none).
    void runDialogColumn_data()
    {
        QTest::addColumn<TaskName>("task");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<QString>("member");
        QTest::newRow("convert") << TaskName::ConvertMagnitudes << "TransfMagnImpl" << "";
        QTest::newRow("duplicates") << TaskName::RemoveDuplicates << "DoubleBaseImpl"
                                    << "duplicateDialog";
        QTest::newRow("subcatalog") << TaskName::SelectSubcatalog << "SubCatalogImpl"
                                    << "subcatalogDialog";
        QTest::newRow("merge") << TaskName::MergeCatalogs << "CatalBaseImpl"
                               << "twoCatalogDialog";
        QTest::newRow("substitute") << TaskName::SubstituteCatalogs << "AppendImpl"
                                    << "substituteDialog";
        QTest::newRow("compare") << TaskName::CompareCatalogs << "CatalBaseImpl"
                                 << "twoCatalogDialog";
        QTest::newRow("range") << TaskName::CheckRanges << "RangeLimitImpl" << "rangeDialog";
    }

    void runDialogColumn()
    {
        QFETCH(TaskName, task);
        QFETCH(QString, dialogClass);
        QFETCH(QString, member);
        RunWindow rw({});
        CatTable *table = rw.table();
        const auto memberValue = [&]() -> TaskDialog * {
            const std::map<QString, TaskDialog *> members{
                {"duplicateDialog", table->duplicateDialog},
                {"subcatalogDialog", table->subcatalogDialog},
                {"twoCatalogDialog", table->twoCatalogDialog},
                {"substituteDialog", table->substituteDialog},
                {"rangeDialog", table->rangeDialog}};
            return members.at(member);
        };
        const RunDialog &kind = TaskTable::row(task).runDialog;
        ScriptedPrompt prompt;
        std::unique_ptr<TaskDialog> dialog(kind.create(table));
        QCOMPARE(QString::fromLatin1(dialog->metaObject()->className()), dialogClass);
        QCOMPARE(dialog->mode, int(TaskMode::ProjectRun));
        QCOMPARE(dialog->owner, table);
        QCOMPARE(dialog->projectParameters, rw->projectParameters);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->taskName(), TaskTable::name(task));
        if (auto *twoCatalogs = qobject_cast<CatalBaseImpl *>(dialog.get()))
            QCOMPARE(twoCatalogs->mode, task == TaskName::CompareCatalogs ? 1 : 0);
        QCOMPARE(prompt.shown.size(), 0);
        if (member.isEmpty()) {
            QVERIFY(!kind.held && !kind.keep);
            return;
        }
        QVERIFY(!kind.held(*table));
        kind.keep(*table, dialog.get());
        QCOMPARE(kind.held(*table), dialog.get());
        QCOMPARE(memberValue(), dialog.get());
        kind.keep(*table, nullptr);
        QVERIFY(!memberValue());
    }

    // Each way a run can end, through the Execute project command: the protocol panes, the
    // panel's colour, the window title and flags, the status line, the progress dialog (it
    // closes, however the run ends) and the working catalog.
    void ends_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("cancelInTask");  // 0: no cancel
        QTest::addColumn<bool>("startCatalogGone");
        QTest::addColumn<QString>("messages");  // after the run's header
        QTest::addColumn<QString>("corrections");
        QTest::addColumn<QString>("progress");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QList<int>>("m1");

        const QStringList two{convert, range};
        QTest::newRow("complete") << two << int(ConvertM1) << 0 << false
                                  << convertStep() + rangeStep() << QString()
                                  << QStringLiteral("hidden") << true << convertedM1;
        QTest::newRow("failed at step 2 of 3: a subcatalog that selects nothing")
            << QStringList{convert, selectTask, range} << int(SelectNothing) << 0 << false
            << convertStep() + QStringLiteral("\n") + opening(selectTask) + selectNothingBlock
                + failedLine(selectTask)
            << failedLine(selectTask) << QStringLiteral("hidden") << false << startM1;
        QTest::newRow("cancelled between tasks")
            << two << int(ConvertM1) << 1 << false << convertStep() + cancelLine << cancelLine
            << QStringLiteral("hidden") << false << startM1;
        QTest::newRow("cancelled during the last task: not seen")
            << two << int(ConvertM1) << 2 << false << convertStep() + rangeStep() << QString()
            << QStringLiteral("hidden") << true << convertedM1;
        QTest::newRow("aborted at the start")
            << two << int(ConvertM1) << 0 << true << QString() << QString()
            << QStringLiteral("none") << false << startM1;
        QTest::newRow("empty task list")
            << QStringList() << int(ConvertM1) << 0 << false << QString() << QString()
            << QStringLiteral("hidden") << true << startM1;
    }

    void ends()
    {
        QFETCH(QStringList, tasks);
        QFETCH(int, setup);
        QFETCH(int, cancelInTask);
        QFETCH(bool, startCatalogGone);
        QFETCH(QString, messages);
        QFETCH(QString, corrections);
        QFETCH(QString, progress);
        QFETCH(bool, complete);
        QFETCH(QList<int>, m1);

        RunWindow rw(tasks, setupOf(setup));
        const QByteArray start = rw.startBytes();
        QCOMPARE(shownTitle(rw.operator->()), namedTitle);
        QString shownDuringRun;
        if (cancelInTask > 0) {
            rw.duringTask(cancelInTask, [&] {
                shownDuringRun = rw.progressState();
                rw.progress()->cancel();
            });
        }
        ScriptedPrompt prompt;
        if (startCatalogGone) {
            QVERIFY(QFile::remove(rw->projectBinPath));
            prompt.answer(QMessageBox::Ok);
        } else if (setup == ConvertNothing) {
            prompt.answer(QMessageBox::Ok);
        }
        rw->buildProfile();

        QCOMPARE(prompt.pending(), 0);
        if (startCatalogGone)
            QCOMPARE(prompt.messages(),
                     QStringList{missingInput(rw->projectBinPath)});
        else if (setup == ConvertNothing)
            QCOMPARE(prompt.messages(), QStringList{nothingToDo});
        else
            QCOMPARE(prompt.messages(), QStringList());
        if (cancelInTask > 0)
            QCOMPARE(shownDuringRun, progressShown(2, cancelInTask - 1,
                                                   cancelInTask == 1 ? convert : range));

        const bool aborted = startCatalogGone;
        QCOMPARE(rw.messages(), aborted ? QString() : rw.runHeader() + messages);
        QCOMPARE(rw.corrections(), aborted ? QString() : rw.runHeader() + corrections);
        QCOMPARE(rw.progressState(), progress);
        QCOMPARE(rw.tasksBlue(), complete);
        QCOMPARE(shownTitle(rw.operator->()), complete ? unnamedTitle : namedTitle);
        QCOMPARE(rw->curFile.isEmpty(), complete);
        QCOMPARE(rw->catalogModified, complete);
        QCOMPARE(rw->protocolModified, !aborted);
        QCOMPARE(rw.statusMessage(), complete ? done : stopped);
        QCOMPARE(rw.status(), QStringList({" Project ", " Ready ", ""}));
        // The table shows the working catalog as it is now.
        QCOMPARE(workingM1(), m1);
        QCOMPARE(rw.table()->recordCount, 4);
        QCOMPARE(rw.table()->model->index(0, 9).data().toString(),
                 QString::number(m1.first() / 100.0));
        if (!aborted)
            QCOMPARE(rw.startBytes(), start);
        QVERIFY(!rw->projectRunning && !rw.table()->projectRunning);

        verifyProgressStaysClosed(rw);
    }

    // A run that stops cannot copy the project start catalog back: the copy's message, and
    // the working catalog keeps what the finished tasks left, unnamed and modified.
    void copyBackFails_data()
    {
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("cancelInTask");
        QTest::newRow("cancelled") << int(ConvertM1) << 1;
        QTest::newRow("failed") << int(ConvertNothing) << 0;
    }

    void copyBackFails()
    {
        QFETCH(int, setup);
        QFETCH(int, cancelInTask);
        const QStringList tasks = setup == ConvertNothing ? QStringList{range, convert}
                                                          : QStringList{convert, range};
        RunWindow rw(tasks, setupOf(setup));
        rw.duringTask(1, [&] {
            QFile::remove(rw->projectBinPath);
            if (cancelInTask)
                rw.progress()->cancel();
        });
        ScriptedPrompt prompt;
        if (setup == ConvertNothing)
            prompt.answer(QMessageBox::Ok);
        prompt.answer(QMessageBox::Ok);
        rw->buildProfile();

        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages().last(), missingInput(rw->projectBinPath));
        const QString finished = setup == ConvertNothing ? rangeStep() + opening(convert)
                                                         : convertStep();
        QCOMPARE(rw.messages(), rw.runHeader() + finished);
        QCOMPARE(rw.corrections(), rw.runHeader());
        QCOMPARE(workingM1(), setup == ConvertNothing ? startM1 : convertedM1);
        QCOMPARE(rw.table()->model->index(0, 9).data().toString(),
                 setup == ConvertNothing ? QStringLiteral("4.5") : QStringLiteral("5.5"));
        QVERIFY(!rw.tasksBlue());
        QCOMPARE(shownTitle(rw.operator->()), unnamedTitle);
        QVERIFY(rw->curFile.isEmpty());
        QVERIFY(rw->catalogModified);
        QVERIFY(rw->protocolModified);
        QCOMPARE(rw.statusMessage(), stopped);
    }

    // The catalog a step left cannot be read back: the read error is shown, the step counts
    // as failed and the run returns to the project start catalog, which the view shows
    // again. Where even the start catalog cannot be read back, the window keeps it unread,
    // under its name, and once the run has ended offers to read it again.
    void readErrorEndsTheRun_data()
    {
        // The failing openings of the working catalog, counted from the run's start: 1 the
        // start catalog, 2 and 3 the reloads after the steps, then the way back.
        QTest::addColumn<int>("firstFailing");
        QTest::addColumn<int>("lastFailing");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("readAgain");   // the answer to the offer after the run
        QTest::newRow("the reload after the first step") << 2 << 2 << true << false;
        QTest::newRow("the reload after the last step") << 3 << 3 << true << false;
        QTest::newRow("the start catalog, kept unread") << 1 << 1 << false << false;
        QTest::newRow("the first step's catalog, then the start catalog, read again")
            << 2 << 3 << false << true;
    }

    void readErrorEndsTheRun()
    {
        QFETCH(int, firstFailing);
        QFETCH(int, lastFailing);
        QFETCH(bool, restored);
        QFETCH(bool, readAgain);
        RunWindow rw({convert, range}, RunWindow::convertM1);
        ScriptedPrompt prompt;
        for (int opening = firstFailing; opening <= lastFailing; ++opening)
            prompt.answer(QMessageBox::Ok);
        if (readAgain)
            prompt.answer(QMessageBox::Yes);
        {
            FailingReads reads(32 + 5, firstFailing, lastFailing);
            rw->buildProfile();
        }
        const QString readError
            = QStringLiteral("An reading error has occurred (rec 1) ") + WorkFolder::openBinPath();
        QStringList shown;
        for (int opening = firstFailing; opening <= lastFailing; ++opening)
            shown << readError;
        if (!restored)
            shown << CatalogViewMessage::readAgainQuestion();
        QCOMPARE(prompt.messages(), shown);
        QCOMPARE(prompt.pending(), 0);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(rw.statusMessage(), stopped);
        QVERIFY(!rw.tasksBlue());
        QVERIFY(!rw->projectRunning);
        // The start catalog's failure stops the run before it has a progress dialog.
        QCOMPARE(rw.progressState(),
                 firstFailing == 1 ? QStringLiteral("none") : QStringLiteral("hidden"));
        verifyProgressStaysClosed(rw);
        const QString failed = firstFailing == 2 ? convert : range;
        const QString steps = firstFailing == 2 ? convertStep() : convertStep() + rangeStep();
        if (!restored && !readAgain) {
            // The run stopped before it began; the window keeps the start catalog, unread,
            // under its name, with Save on offer.
            QCOMPARE(rw.messages(), QString());
            QCOMPARE(workingM1(), startM1);
            QVERIFY(rw->viewCatalog->catalogOpen);
            QVERIFY(rw.table()->catalogUnread);
            QVERIFY(!rw.table()->catalogStream);
            QCOMPARE(shownTitle(rw.operator->()), namedTitle);
            QVERIFY(!rw->catalogModified);
            QVERIFY(rw->saveAct->isEnabled());
            return;
        }
        QCOMPARE(rw.messages(), rw.runHeader() + steps + failedLine(failed));
        QCOMPARE(rw.corrections(), rw.runHeader() + failedLine(failed));
        // The view shows the project start catalog again, whole, and the tools work on it.
        QCOMPARE(workingM1(), startM1);
        QVERIFY(rw->viewCatalog->catalogOpen);
        QVERIFY(!rw.table()->catalogUnread);
        QCOMPARE(int(rw.table()->timeIndex.size()), 4);
        QCOMPARE(rw.table()->model->index(0, 9).data().toString(), QStringLiteral("4.5"));
        QCOMPARE(shownTitle(rw.operator->()), namedTitle);
        QVERIFY(!rw->catalogModified);
        QCOMPARE(rw.status(), QStringList({" Project ", " Ready ", ""}));
        QVERIFY(rw->saveAct->isEnabled());
        QVERIFY(rw->sortAct->isEnabled());
    }

    // The run's dialogs: none is deleted while the run goes on; a task listed twice runs
    // twice; the member keeps the last dialog of its kind; the dialog it held before the run
    // goes; the conversion dialog lives only while its run does, and exists only for a
    // conversion task.
    void runDialogs_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<bool>("toolDialogBefore");
        QTest::newRow("conversion and range check") << QStringList{convert, range} << false;
        QTest::newRow("no conversion") << QStringList{range} << false;
        QTest::newRow("range check twice, a Tools dialog before")
            << QStringList{range, convert, range} << true;
        QTest::newRow("a Tools dialog of a kind the run has not") << QStringList{convert} << true;
        QTest::newRow("merge with compare") << QStringList{merge, compare} << false;
        QTest::newRow("compare twice, merge between")
            << QStringList{compare, merge, compare} << false;
        QTest::newRow("substitute and range check") << QStringList{substitute, range} << false;
    }

    void runDialogs()
    {
        QFETCH(QStringList, tasks);
        QFETCH(bool, toolDialogBefore);
        RunWindow rw(tasks, [](ProjectParameters &project) {
            RunWindow::convertM1(project);
            // Add-in and reference: the catalog with one record moved and one new.
            QVector<CatalogRecord> other = RunWindow::fourRecords();
            other[1].latitude += 5;
            other << Fixture::record(2001, 6, 16, 1, 0, 0, 41000, 21000, 100, 380);
            const QString path = RunWindow::besideCatalog(project, QStringLiteral("other.csf"));
            QVERIFY(Fixture::writeCsf(path, other));
            project.mergeAddInList->setList({path});
            project.substituteAddInList->setList({path});
            project.compareReference->setValue(path);
        });
        QPointer<RangeLimitImpl> tool;
        if (toolDialogBefore) {
            rw->checkerror();
            tool = rw.table()->rangeDialog;
            QVERIFY(tool && tool->isVisible());
            tool->close();
        }
        // What exists in each step, once its task has written its end line.
        QList<QList<QPointer<TaskDialog>>> live;
        QList<bool> toolAlive;
        QList<int> conversions;
        QPointer<TaskDialog> lastRunning;
        QObject::connect(rw.messageTab(), &QTextEdit::textChanged, rw.messageTab(), [&] {
            if (rw.messages().count(QStringLiteral("*** End of Task: ")) != live.size() + 1)
                return;
            QList<QPointer<TaskDialog>> dialogs;
            for (TaskDialog *dialog : RunWindow::taskDialogs())
                dialogs << dialog;
            live << dialogs;
            toolAlive << !tool.isNull();
            conversions << int(std::count_if(dialogs.begin(), dialogs.end(), [](TaskDialog *d) {
                return qobject_cast<TransfMagnImpl *>(d) != nullptr;
            }));
            // In the last step every other dialog of the run has finished with 1; the
            // running one has not yet.
            for (TaskDialog *dialog : dialogs) {
                if (dialog->result() == 0 && dialog != tool)
                    lastRunning = dialog;
            }
        });
        ScriptedPrompt prompt;
        QVERIFY(rw.table()->buildProject());
        QCOMPARE(prompt.messages(), QStringList());

        // Every dialog of the run lived through the whole run, the conversion's too; the
        // Tools dialog before went where the run made one of its kind.
        const bool toolReplaced = tasks.contains(range);
        const int runCount = tasks.size() + (toolDialogBefore && !toolReplaced ? 1 : 0);
        QCOMPARE(live.size(), tasks.size());
        for (int step = 0; step < tasks.size(); ++step) {
            QCOMPARE(live[step].size(), runCount);
            for (const QPointer<TaskDialog> &dialog : live[step])
                QVERIFY(live.first().contains(dialog));
            QCOMPARE(toolAlive[step], toolDialogBefore && !toolReplaced);
        }
        QCOMPARE(conversions, QVector<int>(tasks.size(), tasks.count(convert)).toList());
        for (const QString &task : {range, merge, compare, substitute})
            QCOMPARE(rw.messages().count(opening(task)), tasks.count(task));

        // Afterwards the members keep one hidden dialog of each kind, the last of the run;
        // nothing else is left.
        const QList<TaskDialog *> left = RunWindow::taskDialogs();
        const QList<TaskDialog *> members{rw.table()->rangeDialog, rw.table()->twoCatalogDialog,
                                          rw.table()->substituteDialog};
        for (TaskDialog *dialog : left)
            QVERIFY(members.contains(dialog));
        const bool twoCatalogs = tasks.contains(merge) || tasks.contains(compare);
        QCOMPARE(left.size(), int(toolDialogBefore || tasks.contains(range)) + int(twoCatalogs)
                                  + int(tasks.contains(substitute)));
        if (tasks.last() == convert)
            QVERIFY(lastRunning.isNull());
        else
            QVERIFY(left.contains(lastRunning.data()));
        for (TaskDialog *dialog : left) {
            QVERIFY(!dialog->isVisible());
            if (dialog != tool)
                QCOMPARE(dialog->mode, int(TaskMode::ProjectRun));
        }
        if (twoCatalogs)
            QCOMPARE(rw.table()->twoCatalogDialog->mode, int(tasks.last() == compare));
    }

    // The Tools launcher of a kind replaces the dialog a run left in its member, and the
    // next run replaces the launcher's.
    void toolsLauncherAndRunReplaceEachOther()
    {
        RunWindow rw({range});
        ScriptedPrompt prompt;
        QVERIFY(rw.table()->buildProject());
        QPointer<RangeLimitImpl> fromRun = rw.table()->rangeDialog;
        QVERIFY(fromRun);
        rw->checkerror();
        QVERIFY(fromRun.isNull());
        QPointer<RangeLimitImpl> fromTool = rw.table()->rangeDialog;
        QVERIFY(fromTool && fromTool->isVisible());
        QCOMPARE(int(fromTool->mode), int(TaskMode::Tool));
        fromTool->close();
        QVERIFY(rw.table()->buildProject());
        QVERIFY(fromTool.isNull());
        QCOMPARE(int(rw.table()->rangeDialog->mode), int(TaskMode::ProjectRun));
        QCOMPARE(prompt.messages(), QStringList());
    }

    // While a step runs nothing may start a run, work on the catalog or the project, or
    // close the window; Cancel stays live. Afterwards the actions are as the window's state
    // says.
    void reentryFromInsideAStep()
    {
        RunWindow rw({convert, range}, RunWindow::convertM1);
        const QSet<QAction *> enabledBefore = enabledActions(*rw.window);
        QVERIFY(enabledBefore.contains(rw->saveAllAct));
        QVERIFY(enabledBefore.contains(rw->openAct));
        QVERIFY(enabledBefore.contains(rw->convertMagnitudesAct));
        bool checked = false;
        // A window of the catalog view that a disabled view would not disable.
        rw.table()->viewfind();
        QVERIFY(rw.table()->findDialog->isVisible());
        // In the second step: the first step's reload has asked for the catalog actions.
        rw.duringTask(2, [&] {
            checked = true;
            QVERIFY(!rw.table()->findDialog->isEnabled());
            QCOMPARE(enabledActions(*rw.window), QSet<QAction *>());
            QVERIFY(!rw->centralWidget()->isEnabled());
            QVERIFY(rw.progress()->isEnabled());
            QVERIFY(rw.progress()->isVisible());
            const QString messages = rw.messages();
            QVERIFY(!rw.table()->buildProject());
            rw->buildProfile();
            QVERIFY(!rw->close());
            QVERIFY(!rw->isHidden() || !rw->testAttribute(Qt::WA_WState_ExplicitShowHide));
            // The Undo and Redo rule waits for the run's end.
            rw.table()->historyPosition = 0;
            QTimerEvent tick(rw->timerId);
            QCoreApplication::sendEvent(rw.window.get(), &tick);
            QVERIFY(!rw->undoAct->isEnabled() && !rw->redoAct->isEnabled());
            rw.table()->historyPosition = -1;
            QCOMPARE(rw.messages(), messages);
        });
        ScriptedPrompt prompt;
        rw->buildProfile();
        QVERIFY(checked);
        QCOMPARE(prompt.shown.size(), 0);
        QCOMPARE(rw.messages(), rw.runHeader() + convertStep() + rangeStep());
        QVERIFY(rw->centralWidget()->isEnabled());
        QVERIFY(rw.table()->findDialog->isEnabled());
        QCOMPARE(enabledActions(*rw.window), enabledBefore);
        QVERIFY(!rw->undoAct->isEnabled());
        // The work folder is still there: the close was ignored, not done.
        QVERIFY(QFile::exists(rw->openBinPath));
    }

    // Recent-file and recent-project entries hidden during a run are enabled once they are
    // filled afterwards, as they would be without the run.
    void recentEntriesAfterARun()
    {
        RunWindow rw({range});
        ScriptedPrompt prompt;
        rw->buildProfile();
        QSettings store(appOrganizationName(), panelApplicationName());
        QStringList names;
        for (int i = 0; i < MainWindow::maxRecentFiles; ++i)
            names << QStringLiteral("/nowhere/recent%1.csf").arg(i);
        store.setValue(QStringLiteral("recentFileList"), names);
        store.setValue(QStringLiteral("recentProjectFileList"), names);
        rw->updateRecentFileActions();
        rw->updateRecentProjectFileActions();
        for (int i = 0; i < MainWindow::maxRecentFiles; ++i) {
            for (QAction *action : {rw->recentFileActs[i], rw->recentProjectFileActs[i]}) {
                QVERIFY(action->isVisible());
                QVERIFY2(action->isEnabled(), qPrintable(action->text()));
            }
        }
    }

    // Execute project asks first about what it would discard, each question only for a
    // modified part; Cancel runs nothing. Segment edits given up go before the run.
    void questions_data()
    {
        QTest::addColumn<QStringList>("modified");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("runs");
        const int no = QMessageBox::No;
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("nothing modified") << QStringList() << QList<int>() << true;
        QTest::newRow("segment No") << QStringList{"segment"} << QList<int>{no} << true;
        QTest::newRow("segment Cancel") << QStringList{"segment"} << QList<int>{cancel} << false;
        QTest::newRow("catalog No") << QStringList{"catalog"} << QList<int>{no} << true;
        QTest::newRow("catalog Cancel") << QStringList{"catalog"} << QList<int>{cancel} << false;
        QTest::newRow("protocol No") << QStringList{"protocol"} << QList<int>{no} << true;
        QTest::newRow("protocol Cancel")
            << QStringList{"protocol"} << QList<int>{cancel} << false;
        QTest::newRow("all three No") << QStringList{"segment", "catalog", "protocol"}
                                      << QList<int>{no, no, no} << true;
        QTest::newRow("all three, Cancel at protocol")
            << QStringList{"segment", "catalog", "protocol"} << QList<int>{no, no, cancel}
            << false;
    }

    void questions()
    {
        QFETCH(QStringList, modified);
        QFETCH(QList<int>, answers);
        QFETCH(bool, runs);
        RunWindow rw({convert}, RunWindow::convertM1);
        if (modified.contains(QStringLiteral("segment"))) {
            // A row of the segment deleted.
            CatTable *table = rw.table();
            table->selection->select(QItemSelection(table->model->index(1, 0),
                                                    table->model->index(1, table->columnCount - 1)),
                                     QItemSelectionModel::Select);
            rw->del();
            QVERIFY(rw->segmentModified);
            QCOMPARE(table->editHistory.size(), 1);
        }
        rw->catalogModified = modified.contains(QStringLiteral("catalog"));
        rw->protocolModified = modified.contains(QStringLiteral("protocol"));
        rw->bottomWindow->messageTab->setPlainText(QStringLiteral("kept"));
        const int rowsBefore = rw.table()->model->rowCount();

        ScriptedPrompt prompt;
        for (int answer : answers)
            prompt.answer(QMessageBox::StandardButton(answer));
        rw->buildProfile();

        QCOMPARE(prompt.pending(), 0);
        QStringList questions;
        if (modified.contains(QStringLiteral("segment")))
            questions << CatalogViewMessage::saveSegmentQuestion();
        if (modified.contains(QStringLiteral("catalog")))
            questions << catalogQuestion;
        if (modified.contains(QStringLiteral("protocol")))
            questions << protocolQuestion;
        QCOMPARE(prompt.messages(), questions.mid(0, answers.size()));
        if (!runs) {
            QCOMPARE(rw.messages(), QStringLiteral("kept"));
            QCOMPARE(rw.progressState(), QStringLiteral("none"));
            QCOMPARE(workingM1(), startM1);
            // Edits are dropped only when the user gave them up.
            const bool keptEdits = modified.contains(QStringLiteral("segment"))
                && answers.first() == QMessageBox::Cancel;
            QCOMPARE(rw->segmentModified, keptEdits);
            QCOMPARE(rw.table()->editHistory.size(), keptEdits ? 1 : 0);
            QCOMPARE(rw.table()->model->rowCount(), keptEdits ? rowsBefore : 4);
            return;
        }
        QCOMPARE(rw.messages(), rw.runHeader() + convertStep());
        QCOMPARE(workingM1(), convertedM1);
        QCOMPARE(rw.table()->model->rowCount(), 4);
        QVERIFY(rw.table()->editHistory.isEmpty());
        QVERIFY(!rw->segmentModified);
    }

    // A merge whose add-in is gone fails: the run stops after it and the working catalog
    // is the project start catalog again.
    void missingAddIn()
    {
        QString missing;
        RunWindow rw({convert, merge}, [&missing](ProjectParameters &project) {
            RunWindow::convertM1(project);
            missing = RunWindow::besideCatalog(project, QStringLiteral("gone.csf"));
            QVERIFY(Fixture::writeCsf(missing, RunWindow::fourRecords()));
            project.mergeAddInList->setList({missing});
        });
        // Gone since the project was loaded.
        QVERIFY(QFile::remove(missing));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
        rw->buildProfile();
        QCOMPARE(prompt.pending(), 0);

        // The dialog drops the add-in when the run makes it, and the step has none to merge.
        QCOMPARE(prompt.messages(),
                 QStringList({missingInput(missing),
                              QStringLiteral("Files to merge section:\nPush button \"Browse\" to "
                                             "browse catalogs for merge action ")}));
        QCOMPARE(rw.messages(),
                 rw.runHeader() + convertStep() + opening(merge) + failedLine(merge));
        QCOMPARE(rw.corrections(), rw.runHeader() + failedLine(merge));
        QCOMPARE(workingM1(), startM1);
        QCOMPARE(rw.progressState(), QStringLiteral("hidden"));
        verifyProgressStaysClosed(rw);
        QVERIFY(!rw.tasksBlue());
        QCOMPARE(shownTitle(rw.operator->()), namedTitle);
        QCOMPARE(rw.statusMessage(), stopped);
    }

    // Task list entries that name no task (only an edited file holds them): the load says
    // so, and the run refuses to start, naming them, and changes nothing. Such a run
    // skipped them and reported success.
    void unknownTaskNames_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("named");
        QTest::newRow("misspelt") << QStringList{convert, QStringLiteral("Select subcatalg")}
                                  << QStringLiteral("\"Select subcatalg\"");
        QTest::newRow("only unknown names, one twice")
            << QStringList{QStringLiteral("convert magnitudes"), QStringLiteral("Sort"), QString(),
                           QStringLiteral("Sort")}
            << QStringLiteral("\"convert magnitudes\", \"Sort\", \"\"");
    }

    void unknownTaskNames()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QString, named);
        const QString loaded = QStringLiteral("Project 'project.pro': the task list holds unknown "
                                              "task names: %1.\nThe project cannot run until the "
                                              "task list is corrected (Project, Edit project).")
                                   .arg(named);
        const QString refused = QStringLiteral("The project cannot run: its task list holds "
                                               "unknown task names: %1.\nCorrect the task list "
                                               "with Project, Edit project.")
                                    .arg(named);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        RunWindow rw(tasks, RunWindow::convertM1);
        QCOMPARE(prompt.messages(), QStringList{loaded});
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Warning);
        const QString messages = rw.messages();
        const QString corrections = rw.corrections();

        prompt.clear();
        prompt.answer(QMessageBox::Ok);
        rw->buildProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList{refused});
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QCOMPARE(rw.messages(), messages);
        QCOMPARE(rw.corrections(), corrections);
        QCOMPARE(rw.progressState(), QStringLiteral("none"));
        QCOMPARE(workingM1(), startM1);
        QVERIFY(!rw.tasksBlue());
        QCOMPARE(shownTitle(rw.operator->()), namedTitle);
        QVERIFY(!rw->catalogModified && !rw->protocolModified);
        QCOMPARE(rw.statusMessage(), stopped);
        QVERIFY(RunWindow::taskDialogs().isEmpty());
    }

    // A compare reference that is no standard binary catalog stops the run, as a merge
    // add-in does: the check's message, then the missing reference's, and the working
    // catalog is the project start catalog again. Compared with such a file the run
    // reported success.
    void unusableReference_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text file") << QByteArray("root:x:0:0:root:/root:/bin/bash\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("header only") << QByteArray(16, '\0');
    }

    void unusableReference()
    {
        QFETCH(QByteArray, bytes);
        QString reference;
        RunWindow rw({compare}, [&](ProjectParameters &project) {
            reference = RunWindow::besideCatalog(project, QStringLiteral("passwd"));
            QVERIFY(Fixture::writeBytes(reference, bytes));
            project.compareReference->setValue(reference);
        });
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
        rw->buildProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(),
                 QStringList({QStringLiteral("Opened file '%1' is not a standard binary catalog "
                                             "file. Bad Format. ")
                                  .arg(reference),
                              QStringLiteral("Two catalog actions section:\nPush button \"...\" to "
                                             "browse Reference Catalog Name ")}));
        QCOMPARE(rw.messages(), rw.runHeader() + opening(compare) + failedLine(compare));
        QCOMPARE(rw.corrections(), rw.runHeader() + failedLine(compare));
        QCOMPARE(rw.progressState(), QStringLiteral("hidden"));
        verifyProgressStaysClosed(rw);
        QCOMPARE(workingM1(), startM1);
        QVERIFY(!rw.tasksBlue());
        QCOMPARE(shownTitle(rw.operator->()), namedTitle);
        QCOMPARE(rw.statusMessage(), stopped);
    }

    // Catalogs named in the project whose headers count other than the records they hold:
    // the run asks nothing. Its header counts the project catalog's records; each task that
    // reads such an add-in says so once at the head of its block and reads all of it.
    void catalogsCountedOtherwise_data()
    {
        QTest::addColumn<int>("headerCount");
        QTest::newRow("none") << 0;
        QTest::newRow("fewer") << 1;
        QTest::newRow("more") << 600;
    }

    void catalogsCountedOtherwise()
    {
        QFETCH(int, headerCount);
        Fixture::CsfOptions counted;
        counted.count = headerCount;
        // Two events the next day: the merge adds both, the substitution puts them in
        // place of themselves.
        const QVector<CatalogRecord> events{
            Fixture::record(2001, 6, 16, 1, 0, 0, 41000, 21000, 100, 380),
            Fixture::record(2001, 6, 16, 2, 0, 0, 41100, 21100, 100, 390)};
        QString addIn;
        RunWindow rw({merge, substitute}, [&](ProjectParameters &project) {
            addIn = RunWindow::besideCatalog(project, QStringLiteral("addin.csf"));
            QVERIFY(Fixture::writeCsf(addIn, events, counted));
            project.mergeAddInList->setList({addIn});
            project.substituteAddInList->setList({addIn});
        });
        // The project catalog's header has come to count otherwise since the project was
        // opened.
        QVERIFY(Fixture::writeCsf(rw.catalogPath, RunWindow::fourRecords(), counted));
        ScriptedPrompt prompt;
        QVERIFY(rw.table()->buildProject());
        QVERIFY(prompt.shown.isEmpty());
        const QString line = QStringLiteral("Catalog file '%1' holds 2 records, not the %2 its "
                                            "header counts; all of them are read, and the file "
                                            "is left as it is.\n")
                                 .arg(addIn)
                                 .arg(headerCount);
        QVERIFY(rw.messages().startsWith(rw.runHeader() + opening(merge) + line
                                         + QStringLiteral("Current catalog has ") + span));
        QVERIFY(rw.messages().contains(opening(substitute) + line
                                       + QStringLiteral("Current catalog has 6 records")));
        QCOMPARE(rw.messages().count(line), 2);
        QVERIFY(!rw.corrections().contains(line));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).mid(4), events);
        QCOMPARE(rw.table()->recordCount, 6);
    }

    // The project catalog was deleted after the project was loaded: the header says so
    // and the run goes on from the project start catalog.
    void projectCatalogDeleted()
    {
        RunWindow rw({range});
        QVERIFY(QFile::remove(rw.catalogPath));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        QVERIFY(rw.table()->buildProject());
        QCOMPARE(prompt.messages(),
                 QStringList{missingInput(rw.catalogPath)});
        const QString header = QStringLiteral("Build Project Messages:\n\nProject File: ")
            + rw.projectPath + QStringLiteral("\n\ncannot open input catalog file");
        QCOMPARE(rw.messages(), header + rangeStep());
        QCOMPARE(rw.corrections(), header);
    }

    // Every run starts from the project start catalog: a second run gives the same bytes
    // and texts; an unsaved project's file reads "unnamed".
    void secondRunSameResult()
    {
        RunWindow rw({convert, range}, RunWindow::convertM1);
        ScriptedPrompt prompt;
        rw->buildProfile();
        const QByteArray result = RunWindow::workingBytes();
        const QString messages = rw.messages();
        prompt.answer(QMessageBox::No).answer(QMessageBox::No);
        rw->buildProfile();
        QCOMPARE(prompt.pending(), 0);
        QCOMPARE(prompt.messages(), QStringList({catalogQuestion,
                                                 protocolQuestion}));
        QCOMPARE(RunWindow::workingBytes(), result);
        QCOMPARE(rw.messages(), messages);

        rw->curProjectFile.clear();
        rw->catalogModified = rw->protocolModified = false;
        QVERIFY(rw.table()->buildProject());
        QCOMPARE(rw.messages(), QString(messages).replace(rw.projectPath,
                                                          QStringLiteral("unnamed")));
    }
};

TREMLIST_TEST(ProjectRunTest)
#include "tst_projectrun.moc"
