#include "catalbasefixture.h"

#include "filesizelimit.h"
#include "propertymodel.h"
#include "settingsparameters.h"
#include "testregistry.h"
#include "dictionary.h"
#include "workfolder.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>

using namespace CatalBaseFixture;

namespace {

// A near copy of initial record 0 (5 s later) and an event of its own.
QVector<CatalogRecord> addInA()
{
    return {record(2004, 1, 1, 10, 0, 500, 38000, 23000, 100, 400),
            record(2004, 1, 5, 0, 0, 0, 1000, 2000, 50, 300)};
}
// A copy of initial record 1.
QVector<CatalogRecord> addInB()
{
    return {record(2004, 1, 2, 11, 0, 0, 38100, 23100, 150, 450)};
}
// A copy of A's own event and one far from everything.
QVector<CatalogRecord> addInC()
{
    return {record(2004, 1, 5, 0, 0, 3000, 1000, 2000, 50, 300),
            record(2010, 6, 1, 0, 0, 0, -5000, 120000, 300, 600)};
}

const QString initialSummary = QStringLiteral(
    "Initial catalog \"catalog.csf\" has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n");
const QString canceled = QStringLiteral("\nAction canceled\n");

// The records of a result, as their time texts "yyyy-m-d h:m:s100 intensity".
QStringList recordTimes(const QString &path)
{
    QStringList times;
    for (const CatalogRecord &r : Fixture::readCsfRecords(path))
        times << QStringLiteral("%1-%2-%3 %4:%5:%6 i%7")
                     .arg(r.year).arg(r.month).arg(r.day).arg(r.hour).arg(r.minute).arg(r.second)
                     .arg(r.intensity);
    return times;
}

} // namespace

// The run of the merge and compare dialog, OK, the project run's install and the Tools
// launchers, on a real catalog table.
class TestCatalBaseRun : public QObject
{
    Q_OBJECT

    // A merge dialog over the add-ins given, or a compare dialog on the reference in a
    // mode (1 Intersection .. 4 Nonequivalence).
    std::unique_ptr<CatalBaseImpl> merge(Window &w, const QStringList &addIns,
                                         int taskMode = TaskMode::Tool)
    {
        w.project->mergeAddInList->setValue(addIns.join(QLatin1Char('*')));
        return w.dialog(0, taskMode);
    }
    std::unique_ptr<CatalBaseImpl> compare(Window &w, const QString &reference, int compareMode,
                                           int taskMode = TaskMode::Tool)
    {
        w.project->compareReference->setValue(reference);
        w.project->compareMode->setValue(QString::number(compareMode - 1));
        return w.dialog(1, taskMode);
    }

private slots:
    // No, or a refused parameter set, changes no file, pane or notRun.
    void noOrRefusedChangesNothing()
    {
        Window w;
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto refused = merge(w, {});
        const auto asked = compare(w, w.catalog("a.csf", addInA()), 1);
        const QString before = w.messages();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        QVERIFY(!refused->runTask());
        QVERIFY(!asked->runTask());
        QCOMPARE(prompt.messages().size(), 2);  // the refusal and the question
        QCOMPARE(prompt.shown.last().title, QStringLiteral("Compare catalogs"));
        QVERIFY(refused->notRun && asked->notRun);
        QCOMPARE(w.messages(), before);
        QVERIFY(w.corrections().isEmpty());
        QVERIFY(!QFile::exists(workFile("secondbin")) && !QFile::exists(workFile("tempmergebin")));
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QVERIFY(!asked->buttonOk->isEnabled());
        QCOMPARE(cursorDepth(), 0);
    }

    // A merge of three add-ins: each numbered, each merged into the result of those
    // before it, the sum of their pairs in the result line; the protocol block golden.
    void mergeOfThreeAddIns()
    {
        Window w;
        const auto d = merge(w, {w.catalog("a.csf", addInA()), w.catalog("b.csf", addInB()),
                                 w.catalog("c.csf", addInC())});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        QCOMPARE(prompt.shown.size(), 1);
        QCOMPARE(prompt.shown.first().text,
                 QStringLiteral("Do you want to execute Merge catalogs?\n\n") + d->description);
        QVERIFY(!d->notRun);
        QVERIFY(d->buttonOk->isEnabled());
        QCOMPARE(d->pairsFound, 1);  // the third add-in's
        QCOMPARE(d->textLabel->text(), QStringLiteral("Found 3 duplicates. Identification complited."));
        // C's first record pairs with A's own event, merged in before it.
        QCOMPARE(recordTimes(d->firstCatalogPath),
                 QStringList({"2004-1-1 10:0:0 i0", "2004-1-2 11:0:0 i0", "2004-1-3 12:30:4550 i0",
                              "2004-1-5 0:0:0 i0", "2010-6-1 0:0:0 i0"}));
        QCOMPARE(d->firstCatalogPath, workFile("secondbin"));
        QCOMPARE(bytes(workFile("tempmergebin")), bytes(WorkFolder::openBinPath()));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);

        const QString corrections = w.corrections();
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(corrections.count(QStringLiteral("%1. Merging current and add-in catalogs.\n\n"
                                                      "Current catalog has ").arg(k)),
                     1);
        QVERIFY(corrections.contains(QStringLiteral(
            "3. Merging current and add-in catalogs.\n\n"
            "Current catalog has 4 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
            "Add-in catalog \"c.csf\" has 2 records from 2004/ 1/ 5  0: 0:30.00 to 2010/ 6/ 1  0: 0: 0.00\n\n"
            "Found 1 duplicates. Identification complited.\n"
            "1 :>  1:  4 -  2004 1 5 0 0 0 1 2 5 3 0 0 0 0\n"
            "1 :>  2:  1 -  2004 1 5 0 0 30 1 2 5 3 0 0 0 0\n\n")));
        QVERIFY(w.messages().endsWith(QStringLiteral(
            "Found 3 duplicates. Identification complited.\n"
            "\nOutput catalog has 5 records from 2004/ 1/ 1 10: 0: 0.00 to 2010/ 6/ 1  0: 0: 0.00\n\n"
            "*** End of Task: : Merge catalogs ***\n\n")));
    }

    // The whole protocol of a merge of two add-ins and of an Equivalence comparison.
    void goldenProtocols()
    {
        Window w;
        const QString a = w.catalog("a.csf", addInA());
        const QString b = w.catalog("b.csf", addInB());
        const QString description = initialSummary
            + QStringLiteral(
                  "List add-ins files:\n"
                  "1: \"a.csf\"  has 2 records from 2004/ 1/ 1 10: 0: 5.00 to 2004/ 1/ 5  0: 0: 0.00\n"
                  "2: \"b.csf\"  has 1 records from 2004/ 1/ 2 11: 0: 0.00 to 2004/ 1/ 2 11: 0: 0.00\n")
            + defaultLimitsAndFunctions + QStringLiteral("\n");
        {
            const auto d = merge(w, {a, b});
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::Yes);
            d->pushButtonStart->click();
        }
        const QString output = QStringLiteral(
            "\nOutput catalog has 4 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
            "*** End of Task: : Merge catalogs ***\n\n");
        QCOMPARE(w.messages(), QStringLiteral("*** Task: Merge catalogs ***\n\n") + description
                                   + QStringLiteral("Found 2 duplicates. Identification complited.\n")
                                   + output);
        QCOMPARE(w.corrections(),
                 QStringLiteral("*** Task: Merge catalogs ***\n\n") + description
                     + QStringLiteral(
                         "1. Merging current and add-in catalogs.\n\n"
                         "Current catalog has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
                         "Add-in catalog \"a.csf\" has 2 records from 2004/ 1/ 1 10: 0: 5.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
                         "Found 1 duplicates. Identification complited.\n"
                         "1 :>  1:  1 -  2004 1 1 10 0 0 38 23 10 4 0 0 0 0\n"
                         "1 :>  2:  1 -  2004 1 1 10 0 5 38 23 10 4 0 0 0 0\n\n"
                         "2. Merging current and add-in catalogs.\n\n"
                         "Current catalog has 4 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
                         "Add-in catalog \"b.csf\" has 1 records from 2004/ 1/ 2 11: 0: 0.00 to 2004/ 1/ 2 11: 0: 0.00\n\n"
                         "Found 1 duplicates. Identification complited.\n"
                         "1 :>  1:  2 -  2004 1 2 11 0 0 38.1 23.1 15 4.5 0 0 0 0\n"
                         "1 :>  2:  1 -  2004 1 2 11 0 0 38.1 23.1 15 4.5 0 0 0 0\n\n")
                     + output);

        w.clearPanes();
        {
            const auto d = compare(w, a, 3);
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::Yes);
            d->pushButtonStart->click();
            QCOMPARE(recordTimes(d->firstCatalogPath),
                     QStringList({"2004-1-1 10:0:0 i1", "2004-1-1 10:0:500 i2"}));
        }
        const QString compareDescription = initialSummary
            + QStringLiteral(
                  "Reference catalog \"a.csf\" has 2 records from 2004/ 1/ 1 10: 0: 5.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
                  "The mode is \"Equivalence\"\n\n")
            + defaultLimitsAndFunctions;
        const QString compareOutput = QStringLiteral(
            "\nOutput catalog has 2 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 1 10: 0: 5.00\n\n"
            "*** End of Task: : Compare catalogs ***\n\n");
        QCOMPARE(w.messages(), QStringLiteral("*** Task: Compare catalogs ***\n\n") + compareDescription
                                   + QStringLiteral("Found 1 duplicates. Identification complited.\n")
                                   + compareOutput);
        QCOMPARE(w.corrections(),
                 QStringLiteral("*** Task: Compare catalogs ***\n\n") + compareDescription
                     + QStringLiteral(
                         "Initial catalog info:\n"
                         "has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
                         "Comparing mode: \"Equivalence \"\n"
                         "Reference catalog \"a.csf\" has 2 records from 2004/ 1/ 1 10: 0: 5.00 to 2004/ 1/ 5  0: 0: 0.00\n\n"
                         "Found 1 duplicates. Identification complited.\n"
                         "1 :>  1:  1 -  2004 1 1 10 0 0 38 23 10 4 0 0 0 0\n"
                         "1 :>  2:  1 -  2004 1 1 10 0 5 38 23 10 4 0 0 0 0\n\n")
                     + compareOutput);
    }

    // Apply twice: the second run starts again from the initial copy, not from the first
    // result nor from a working catalog changed since.
    void startTwice()
    {
        Window w;
        const auto d = merge(w, {w.catalog("a.csf", addInA())});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        const QByteArray first = bytes(d->firstCatalogPath);
        QVERIFY(Fixture::writeCsf(WorkFolder::openBinPath(), initialRecords().mid(0, 1)));
        QVERIFY(d->runTask());
        QCOMPARE(bytes(d->firstCatalogPath), first);
        QCOMPARE(w.corrections().count(QStringLiteral("*** Task: Merge catalogs ***")), 2);
        QCOMPARE(w.messages().count(QStringLiteral("*** End of Task: : Merge catalogs ***")), 2);
    }

    // A failure after the question ends on the canceled lines, false and OK disabled:
    // the second add-in missing, a full disk at the writer, a work copy that cannot be
    // written (notRun stays).
    void failuresCancel_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("second add-in gone") << "identification";
        QTest::newRow("writer") << "writer";
        QTest::newRow("work copy") << "copy";
    }
    void failuresCancel()
    {
        QFETCH(QString, failure);
        Window w;
        const QString b = w.catalog("b.csf", addInB());
        const auto d = merge(w, {w.catalog("a.csf", addInA()), b});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        QVERIFY(d->runTask());  // a complete run first: OK is on
        QVERIFY(d->buttonOk->isEnabled());
        w.clearPanes();
        QGuiApplication::setOverrideCursor(Qt::CrossCursor);  // an outer cursor stays
        bool result = true;
        if (failure == QLatin1String("identification")) {
            QVERIFY(QFile::remove(b));
            // The description cannot summarise it either.
            prompt.clear();
            prompt.answer(QMessageBox::Ok).answer(QMessageBox::Yes);
            prompt.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
            result = d->runTask();
        } else {
            // The copy is 128 bytes, the first merge 160.
            FileSizeLimit limit(failure == QLatin1String("writer") ? 150 : 100);
            result = d->runTask();
        }
        QVERIFY(!result);
        QCOMPARE(cursorDepth(), 1);
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!d->buttonOk->isEnabled());
        QVERIFY(w.messages().endsWith(canceled));
        QVERIFY(!w.messages().contains(QStringLiteral("End of Task")));
        QVERIFY(w.corrections().endsWith(canceled));
        if (failure == QLatin1String("identification")) {
            // The description's summary, the question, the protocol's summary, the
            // identification.
            QCOMPARE(prompt.messages().size(), 4);
            QCOMPARE(prompt.messages().last(),
                     QStringLiteral("cannot open input file ") + b + QStringLiteral("\nNo such file or directory"));
            // The first add-in stays merged.
            QCOMPARE(Fixture::readCsfRecords(d->firstCatalogPath).size(), 4);
        }
        else
            QCOMPARE(prompt.messages().size(), 3);  // two questions and the failure
        // The fourth record of the first merge would pass the limit.
        if (failure == QLatin1String("writer"))
            QCOMPARE(prompt.messages().last(),
                     QStringLiteral("An writing error has occurred (rec 4) ")
                         + WorkFolder::filePath(tempBinFileName())
                         + QStringLiteral("\nFile too large"));
    }

    void firstCopyFailureKeepsNotRun()
    {
        Window w;
        const auto d = merge(w, {w.catalog("a.csf", addInA())});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        {
            FileSizeLimit limit(100);
            QVERIFY(!d->runTask());
        }
        QVERIFY(d->notRun);
        QCOMPARE(w.corrections(), canceled);
        QCOMPARE(cursorDepth(), 0);
    }

    // Each comparison's empty result, in the Tool mode (No keeps the dialog, Yes closes it
    // as Cancel does) and in a project run (OK alone, the run goes on); the working
    // catalog and the modified flag stay as they were.
    void emptyResults_data()
    {
        QTest::addColumn<int>("compareMode");
        QTest::addColumn<bool>("project");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        const QString intersection = QStringLiteral(
            "Intersection mode: Initial catalog  have no  equivalent records in Reference catalog.\nResult is empty. ");
        const QString difference = QStringLiteral(
            "Difference mode: All records of Initial catalog have equivalent record in Reference catalog.\n"
            "Result is empty. Do you want to canceled task?");
        const QString equivalence = QStringLiteral(
            "Equivalence mode:  The catalog of groups of equivalent events from Initial catalog and Reference "
            "catalog is empty!\n Do you want to canceled task?");
        const QString nonequivalence = QStringLiteral(
            "Nonequivalence mode: All records of Initial catalog have equivalent record in Reference catalog.\n"
            "Result is empty.  Do you want to canceled task?");
        for (int answer : {int(QMessageBox::Yes), int(QMessageBox::No)}) {
            const char *a = answer == QMessageBox::Yes ? "Yes" : "No";
            QTest::addRow("intersection, %s", a) << 1 << false << answer
                                                 << intersection + "Do you want to canceled task?";
            QTest::addRow("difference, %s", a) << 2 << false << answer << difference;
            QTest::addRow("equivalence, %s", a) << 3 << false << answer << equivalence;
            QTest::addRow("nonequivalence, %s", a) << 4 << false << answer << nonequivalence;
        }
        QTest::newRow("intersection, project run") << 1 << true << 0 << intersection + "Task will be canceled.";
        QTest::newRow("difference, project run") << 2 << true << 0 << difference;
        QTest::newRow("equivalence, project run") << 3 << true << 0 << equivalence;
        QTest::newRow("nonequivalence, project run") << 4 << true << 0 << nonequivalence;
    }
    void emptyResults()
    {
        QFETCH(int, compareMode);
        QFETCH(bool, project);
        QFETCH(int, answer);
        QFETCH(QString, text);
        Window w;
        // Intersection and Equivalence: a reference far from everything; Difference and
        // Nonequivalence: the initial catalog itself, every record paired.
        const bool none = compareMode == 1 || compareMode == 3;
        const QString reference = w.catalog("ref.csf", none ? QVector<CatalogRecord>{addInC().last()}
                                                            : initialRecords());
        const QByteArray working = bytes(WorkFolder::openBinPath());
        w.main()->catalogModified = true;
        const auto d = compare(w, reference, compareMode, project ? TaskMode::ProjectRun : TaskMode::Tool);
        ScriptedPrompt prompt;
        if (project) {
            QVERIFY(d->runInProject());
            QCOMPARE(prompt.shown.size(), 1);
            QCOMPARE(prompt.shown.first().buttons, QMessageBox::Ok);
            QCOMPARE(prompt.shown.first().defaultButton, QMessageBox::NoButton);
        } else {
            prompt.answer(QMessageBox::Yes).answer(QMessageBox::StandardButton(answer));
            d->show();
            QVERIFY(d->runTask());
            d->buttonOk->click();
            QCOMPARE(prompt.shown.size(), 2);
            const ScriptedPrompt::Shown &warning = prompt.shown.last();
            QCOMPARE(warning.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(warning.defaultButton, QMessageBox::Yes);
            QCOMPARE(warning.escapeButton, QMessageBox::No);
            QCOMPARE(d->isVisible(), answer == QMessageBox::No);
            QCOMPARE(w.messages().endsWith(QStringLiteral("*** Canceled ***\n\n")),
                     answer == QMessageBox::Yes);
        }
        const ScriptedPrompt::Shown &warning = prompt.shown.last();
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.title, QStringLiteral("Task: Compare Catalogs"));
        QCOMPARE(warning.text, text);
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QVERIFY(w.main()->catalogModified);
        // No writer ran: the first catalog is the initial copy.
        QCOMPARE(bytes(d->firstCatalogPath), working);
    }

    // An initial record near two reference records pairs with its copy alone: the other
    // reference record stays in Nonequivalence, and the result is not empty while an
    // initial record has no equivalent.
    void emptinessByRecords()
    {
        Window w;
        const QVector<CatalogRecord> initial = initialRecords();
        const QString reference = w.catalog("ref.csf", {initial[0], record(2004, 1, 1, 10, 0, 1000, 38000, 23000, 100, 400), initial[1]});
        for (int mode : {2, 4}) {
            const auto d = compare(w, reference, mode);
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::Yes);
            QVERIFY(d->runTask());
            QCOMPARE(d->pairsFound, 2);
            QVERIFY(d->emptyResultText(true).isEmpty());
            QCOMPARE(recordTimes(d->firstCatalogPath),
                     mode == 2 ? QStringList{QStringLiteral("2004-1-3 12:30:4550 i0")}
                               : QStringList({QStringLiteral("2004-1-1 10:0:1000 i2"),
                                              QStringLiteral("2004-1-3 12:30:4550 i1")}));
        }
    }

    // OK after a completed comparison: the working catalog holds the result, the table
    // shows it, both flags are set, the values become initial and the dialog is done.
    void completedComparisonInstalled()
    {
        Window w;
        w.main()->catalogModified = false;
        w.main()->protocolModified = false;
        const auto d = compare(w, w.catalog("a.csf", addInA()), 3);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->show();
        d->spinBoxDeltaTime->setValue(77);
        QVERIFY(d->runTask());
        const QByteArray result = bytes(d->firstCatalogPath);
        d->move(30, 40);
        d->buttonOk->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(bytes(WorkFolder::openBinPath()), result);
        QVERIFY(!QFile::exists(d->firstCatalogPath));
        QCOMPARE(w.table()->recordCount, 2);
        QCOMPARE(w.table()->model->rowCount(), 2);
        QVERIFY(w.main()->catalogModified && w.main()->protocolModified);
        QCOMPARE(w.project->twoCatalogDeltaTime->value, QStringLiteral("77"));
        QCOMPARE(w.project->twoCatalogDeltaTime->initialValue, QStringLiteral("77"));
        QCOMPARE(w.main()->twoCatalogActionPos, d->pos());
        QCOMPARE(prompt.shown.size(), 1);
    }

    // OK installs the result of the parameters the last run had: after a switch from
    // Intersection to Difference it waits for the next run, which it then installs.
    void okAfterAModeSwitch()
    {
        Window w;
        const QVector<CatalogRecord> initial = initialRecords();
        const QString reference = w.catalog("ref.csf", {initial[0]});
        const QByteArray working = bytes(WorkFolder::openBinPath());
        const auto d = compare(w, reference, 1);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        d->show();
        QVERIFY(d->runTask());
        QCOMPARE(Fixture::readCsfRecords(d->firstCatalogPath).size(), 1);
        d->comboBoxMode->setCurrentIndex(1);
        QVERIFY(!d->buttonOk->isEnabled());
        d->buttonOk->click();
        QVERIFY(d->isVisible());
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);

        d->pushButtonStart->click();
        QVERIFY(d->buttonOk->isEnabled());
        d->buttonOk->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), initial.size() - 1);
        QCOMPARE(w.project->compareMode->initialValue, QStringLiteral("1"));
    }

    // A rename that fails (the result is gone when it is to be put in place): the
    // message, the working catalog as it was and read again, the dialog open; the project
    // run returns false.
    void failingRename()
    {
        Window w;
        const QString a = w.catalog("a.csf", addInA());
        const QByteArray working = bytes(WorkFolder::openBinPath());
        for (int taskMode : {int(TaskMode::Tool), int(TaskMode::ProjectRun)}) {
            const auto d = merge(w, {a}, taskMode);
            ScriptedPrompt prompt;
            prompt.answer(QMessageBox::Yes);
            d->show();
            if (taskMode == TaskMode::Tool) {
                QVERIFY(d->runTask());
                QVERIFY(QFile::remove(d->firstCatalogPath));
                d->buttonOk->click();
                QVERIFY(d->isVisible());
            } else {
                // The end line of the run is the last thing before the install.
                const QMetaObject::Connection hook = connect(
                    w.main()->bottomWindow->messageTab, &QTextEdit::textChanged, d.get(), [&] {
                        if (w.messages().endsWith(QStringLiteral("*** End of Task: : Merge catalogs ***\n\n")))
                            QFile::remove(d->firstCatalogPath);
                    });
                QVERIFY(!d->runInProject());
                disconnect(hook);
                QCOMPARE(d->result(), int(QDialog::Rejected));
            }
            QCOMPARE(prompt.messages().last(),
                     QStringLiteral("An writing error has occurred ") + WorkFolder::openBinPath()
                         + QStringLiteral("\nNo such file or directory"));
            QCOMPARE(bytes(WorkFolder::openBinPath()), working);
            QCOMPARE(w.table()->recordCount, 3);
            QVERIFY(w.table()->catalogStream && w.table()->catalogStream->isOpen());
            QCOMPARE(w.table()->model->rowCount(), 3);
        }
    }

    // The project run: no question, the result installed, the dialog done; a run that
    // fails changes nothing and ends the project run.
    void projectRun()
    {
        Window w;
        const QString a = w.catalog("a.csf", addInA());
        const QByteArray working = bytes(WorkFolder::openBinPath());
        ScriptedPrompt prompt;
        {
            const auto failing = compare(w, w.missing("gone.csf"), 2, TaskMode::ProjectRun);
            QVERIFY(!failing->runInProject());
            // The reference is checked when the dialog takes it, as the merge's add-ins are;
            // then the run has none.
            const QString gone = QStringLiteral("cannot open input file ") + w.missing("gone.csf")
                + QStringLiteral("\nNo such file or directory");
            QCOMPARE(prompt.messages(),
                     QStringList({gone, QStringLiteral("Two catalog actions section:\nPush "
                                                       "button \"...\" to browse Reference "
                                                       "Catalog Name ")}));
            QCOMPARE(bytes(WorkFolder::openBinPath()), working);
            QVERIFY(!failing->buttonOk->isEnabled());
        }
        w.main()->catalogModified = false;
        prompt.clear();
        const auto d = merge(w, {a}, TaskMode::ProjectRun);
        QVERIFY(d->runInProject());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(Fixture::readCsfRecords(WorkFolder::openBinPath()).size(), 4);
        QCOMPARE(w.table()->recordCount, 4);
        // The project run keeps its own flags.
        QVERIFY(!w.main()->catalogModified);
        QVERIFY(d->description.startsWith(QStringLiteral("Current catalog has 3 records")));
    }

    // Cancel after a run gives every value its initial copy back and closes the pair list.
    void cancelAfterRun()
    {
        Window w;
        const auto d = merge(w, {w.catalog("a.csf", addInA())});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        d->show();
        QVERIFY(d->runTask());
        w.project->twoCatalogDeltaTime->value = QStringLiteral("99");
        w.clearPanes();
        d->buttonCancel->click();
        QCOMPARE(w.project->twoCatalogDeltaTime->value, QStringLiteral("60"));
        QCOMPARE(w.messages(), QStringLiteral("*** Canceled ***\n\n"));
        QCOMPARE(w.corrections(), d->duplicatesText + QStringLiteral("\n*** Canceled ***\n\n"));
        QVERIFY(d->duplicatesText.startsWith(QStringLiteral("1 :>  1:  1 -")));
    }

    // OK in the Wizard mode has no catalog to put a result in.
    void acceptWithoutOwner()
    {
        Window w;
        const auto d = merge(w, {w.catalog("a.csf", addInA())}, TaskMode::Wizard);
        const QByteArray working = bytes(WorkFolder::openBinPath());
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(d->runTask());
        d->buttonOk->click();
        QCOMPARE(bytes(WorkFolder::openBinPath()), working);
        QVERIFY(QFile::exists(d->firstCatalogPath));
    }

    // The launchers: merge replaces an open compare dialog at the kept geometry; an
    // unsorted catalog is refused and the dialog before stays; the Tools actions follow
    // the open catalog.
    void launchers()
    {
        Window w;
        QVERIFY(w.main()->mergeAct->isEnabled() && w.main()->compareAct->isEnabled());
        w.main()->twoCatalogActionPos = QPoint(33, 44);
        w.main()->twoCatalogActionSize = QSize(700, 500);
        ScriptedPrompt prompt;
        w.main()->compareAct->trigger();
        QPointer<CatalBaseImpl> compareDialog = w.table()->twoCatalogDialog;
        QVERIFY(compareDialog);
        QCOMPARE(compareDialog->mode, 1);
        QCOMPARE(compareDialog->taskMode, int(TaskMode::Tool));
        QVERIFY(compareDialog->isVisible());
        QCOMPARE(w.task.status(), QStringList({" Tools ", " Action: ", "Compare catalogs"}));
        w.main()->mergeAct->trigger();
        QVERIFY(!compareDialog);
        CatalBaseImpl *mergeDialog = w.table()->twoCatalogDialog;
        QCOMPARE(mergeDialog->mode, 0);
        QCOMPARE(mergeDialog->size(), QSize(700, 500));
        QCOMPARE(mergeDialog->pos(), QPoint(33, 44));
        QVERIFY(prompt.shown.isEmpty());

        w.table()->checkState.judgeOrder(false);
        w.main()->compareAct->trigger();
        QCOMPARE(prompt.messages(), QStringList{"Catalog is not sorted "});
        QCOMPARE(w.table()->twoCatalogDialog, mergeDialog);

        QPointer<CatalBaseImpl> kept = mergeDialog;
        w.table()->releaseDialogs();
        QVERIFY(!kept && !w.table()->twoCatalogDialog);

        w.main()->closeFile();
        QVERIFY(!w.main()->mergeAct->isEnabled() && !w.main()->compareAct->isEnabled());
    }
};

TREMLIST_TEST(TestCatalBaseRun)
#include "tst_catalbaserun.moc"
