/*
 * Drives the duplicates dialog through whole runs and compares its protocol text, the working
 * catalog on disk and the table's index with exact expectations. A test usually opens a window on
 * a small catalog, queues the answers to the message boxes, starts the run and then ends it with
 * OK or Cancel. A run only identifies the pairs; the file and the index change when OK is pressed,
 * or at the end of a project step. The expected texts are assembled from the constants and helpers
 * at the top, so one wording serves many tests. Answers must be queued before the call that asks,
 * because the question comes up inside that call.
 */
#include "doublebaseimpl.h"

#include "allocationcount.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "elidinglabel.h"
#include "duplicatesfixture.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertyintvalue.h"
#include "propertymodel.h"
#include "propertyvalue.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAction>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QToolTip>

#include <algorithm>
#include <cstring>

using namespace DuplicatesFixture;

namespace {

// The three spans follow the records of twoPairs() that are left. With all five the catalog starts
// at record 1, 4:05:06.00, and ends at record 5, 7:00:30.00.
const QString span5 =
    QStringLiteral("has 5 records from 2001/ 2/ 3  4: 5: 6.00 to 2001/ 2/ 3  7: 0:30.00\n\n");
// Only record 1 is gone, so the start moves to record 2 at 4:05:20.00.
const QString span4 =
    QStringLiteral("has 4 records from 2001/ 2/ 3  4: 5:20.00 to 2001/ 2/ 3  7: 0:30.00\n\n");
// Records 1 and 4 are gone. Record 4 lies inside the span, so only the count differs from the line
// above.
const QString span3 =
    QStringLiteral("has 3 records from 2001/ 2/ 3  4: 5:20.00 to 2001/ 2/ 3  7: 0:30.00\n\n");
// A run from the Tools menu names the catalog file in this line; a project step says "Current
// catalog" without a name.
const QString initial5 = QStringLiteral("Initial catalog \"catalog.csf\" ") + span5;

// The texts below are compared with the protocol character by character, so their spelling, blanks
// and line ends have to match what the dialog writes.
const QString automaticLine = QStringLiteral("Automatic duplicate removal:\n\n");
const QString interactiveLine = QStringLiteral("Interactive duplicate removal:\n\n");
const QString removeFirst = QStringLiteral("The first double in the pair wiil be remove.\n");
const QString selectFirst = QStringLiteral("The first in double the pair will be selected.\n");

// The limits of the default project. Tests that change only the time replace "Time: 60" in the
// finished text.
const QString proximity = QStringLiteral(
    "Proximity limits: Time: 60 ; Latitude: 0.01 ; Longitude: 0.01 ; Depth: 1 ;\n");
const QString magnitudePiece = QStringLiteral("Magnitude function: 1.0 ,\nwhere\n");

// The arguments come in the order slope, intercept, threshold, value below the threshold, while
// rowEdits() starts with the threshold. The row edited with {"1.5", "0.8", "0.2", "1"} on ms is
// thus expected as functionLine(2, "0.8", "0.2", "1.5", "1").
QString functionLine(int k, const char *slope = "1.0", const char *intercept = "0.0",
                     const char *threshold = "0.0", const char *below = "0.0")
{
    const QString m = QStringLiteral("m%1").arg(k);
    // The form of arg() with several strings fills all places in one pass, and every %1 gets the
    // magnitude name. The example above gives " f(m2) = 0.8 * m2 + 0.2 if m2 greater or equal to
    // 1.5 else  f(m2) = 1".
    return QStringLiteral(" f(%1) = %2 * %1 + %3 if %1 greater or equal to %4 else  f(%1) = %5\n")
        .arg(m, QLatin1String(slope), QLatin1String(intercept), QLatin1String(threshold),
             QLatin1String(below));
}

const QString functionHead =
    QStringLiteral("Magnitude function to define Delta Magnitude equals to\n");
// The line with the braces stands only when two or more function rows are ticked; with a single
// row the head is followed directly by that row's line.
const QString functions = functionHead
    + QStringLiteral(" Priority Value {  f(m1), f(m2), f(m3), f(m4)  }\n") + functionLine(1)
    + functionLine(2) + functionLine(3) + functionLine(4);

// There is no blank or line end after the colon, because the quoted name of the criterion follows
// on the same line.
const QString byMagnitude = QStringLiteral("Criterion for autoremoval:\nRemove by magnitude:");
const QString thenByOrder = QStringLiteral(
    "If creterion for autoremoval is the same for bouth double records then remove by order:\n");
const QString criterion = byMagnitude
    + QStringLiteral("\"value greater\".  Priority Value {  mb, ms, ml, mp  }\n") + thenByOrder;

// The parameters of the default project, after the catalog line.
QString parameters(const QString &modeLine, const QString &orderLine)
{
    // The added line end makes an empty line before the functions. It stays even when no function
    // row is ticked and the magnitude piece drops out, as the "no function row" case expects.
    return modeLine + proximity + magnitudePiece + QLatin1Char('\n') + functions + criterion
        + orderLine;
}

// A closing text stands between empty lines in the protocol; the status line shows the same text
// without them.
QString closing(const QString &text) { return QLatin1Char('\n') + text + QStringLiteral("\n\n"); }
const QString foundTwo = closing(QStringLiteral("Found 2 duplicates. Identification complited."));
// Stands before the list only when more than one duplicate was found.
const QString listHeading = QStringLiteral("List of duplicates:\n\n");

// The protocol lines of the two pairs of twoPairs(), found as pair n.
QString firstPair(int n)
{
    // One arg() call fills all three places of %1 with the pair's running number; the record
    // numbers are fixed. Under "value greater" the record with the lower value goes: 4.50 against
    // 4.60 removes record 1. The two records are 14 seconds apart at the same place, well within
    // the default limits.
    return QStringLiteral("Found so far: %1 Remove record <1> by magnitude: \"value greater\" >  "
                          "<1>:4.50; <2>:4.60\n"
                          "%1 :>     1 - 2001 2 3 4 5 6 45 10 10 4.5 4.6 0 0 0\n"
                          "%1 :>     2 - 2001 2 3 4 5 20 45 10 10 4.6 0 0 0 0\n")
        .arg(n);
}

QString secondPair(int n)
{
    // Records 4 and 5 are 30 seconds and 0.005 degrees of latitude apart, inside the default
    // limits of 60 and 0.01. Here 5.00 against 5.10 removes record 4.
    return QStringLiteral("Found so far: %1 Remove record <4> by magnitude: \"value greater\" >  "
                          "<4>:5.00; <5>:5.10\n"
                          "%1 :>     4 - 2001 2 3 7 0 0 30 20 20 5 0 0 0 0\n"
                          "%1 :>     5 - 2001 2 3 7 0 30 30.005 20 20 5.1 0 0 0 0\n")
        .arg(n);
}

QString removed(int number) { return QStringLiteral("      Removed record %1 \n").arg(number); }

QString corrections(const TaskWindow &tw)
{
    // The Corrections tab receives the list of pairs in addition to the blocks, while the Messages
    // tab gets the blocks without the list.
    return tw.window->bottomWindow->correctionTab->toPlainText();
}

// The numbers (from 1) of the records of twoPairs() that the working catalog holds.
QVector<int> workingRecords()
{
    // Reads the file on disk, not the table, so a test sees what was really written. The numbers
    // refer to the original five records: after records 1 and 4 are removed the result is {2, 3,
    // 5}.
    const QVector<CatalogRecord> all = twoPairs();
    QVector<int> numbers;
    for (const CatalogRecord &record : Fixture::readCsfRecords(WorkFolder::openBinPath())) {
        // Stays 0 when the record equals none of the originals byte for byte, so a changed record
        // shows up as 0 in the comparison.
        int number = 0;
        for (int i = 0; i < all.size() && !number; ++i) {
            if (std::memcmp(&record, &all[i], sizeof record) == 0)
                number = i + 1;
        }
        numbers << number;
    }
    return numbers;
}

// The record numbers in the catalog table's time index, in its order.
QVector<int> indexedRecords(const TaskWindow &tw)
{
    QVector<int> numbers;
    // The index counts records from 0. The numbers are positions in the present file, so after a
    // rewrite that keeps records 2, 3 and 5 this gives {1, 2, 3}.
    for (const auto &entry : tw.table()->timeIndex)
        numbers << int(entry.record) + 1;
    return numbers;
}

// A dialog of the Tools menu on the window's table and project, shown.
struct ToolDialog {
    // The project values are set before the dialog is built on them. The entry "24=1" selects
    // interactive removal and "24=0" automatic.
    explicit ToolDialog(TaskWindow &tw, const QStringList &project = QStringList())
    {
        setValues(*tw.window->projectParameters, project);
        dialog = new DoubleBaseImpl(tw.table(), tw.window->projectParameters, TaskMode::Tool);
        // The dialog is entered in the table, as one opened from the menu is. This struct only
        // holds the pointer and does not delete the dialog.
        tw.table()->duplicateDialog = dialog;
        dialog->show();
    }
    DoubleBaseImpl *operator->() const { return dialog; }
    DoubleBaseImpl *dialog;
};

// Start with the run question answered Yes.
bool start(DoubleBaseImpl *dialog, ScriptedPrompt &prompt)
{
    // The answer is queued first because runTask() asks its question before it returns. The result
    // is that of the run: false when the catalog could not be read to the end.
    prompt.answer(QMessageBox::Yes);
    return dialog->runTask();
}

// Events two minutes apart, every `every`th reported again a second later.
QVector<CatalogRecord> eventsWithCopies(int events, int every)
{
    // Makes a catalog whose result is known in advance. Neighbouring events are two minutes apart,
    // beyond the default time limit of 60 seconds, so only an event and its own copy can pair.
    // `every` must not be 0, as it divides.
    QVector<CatalogRecord> records;
    for (int e = 0; e < events; ++e) {
        const qint64 minutes = 2 * e;
        // The minutes are split into day, hour and minute: event 50 falls on minute 100, that is
        // 1:40 on the 1st, and event 720 on minute 1440, that is 0:00 on the 2nd. With 20000
        // events the last one is on the 28th, still inside March.
        const CatalogRecord r = Fixture::record(2001, 3, 1 + int(minutes / 1440),
                                                int(minutes / 60 % 24), int(minutes % 60), 0,
                                                45000, 10000, 100, 450);
        records << r;
        if (e % every == 0) {
            CatalogRecord copy = r;
            // Seconds are held in hundredths, so 100 is one second. Each copy is added right after
            // its event, which keeps the records in time order.
            copy.second = 100;
            records << copy;
        }
    }
    return records;
}

void clickCell(QTableView *table, int row, int column)
{
    // visualRect() gives coordinates of the viewport, so the click has to go to the viewport and
    // not to the table around it.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

bool rowSelected(const DoubleBaseImpl *dialog, int row)
{
    // True only when every column of the row is selected, so a single selected cell does not
    // count.
    return dialog->pairSelection->isRowSelected(row, QModelIndex());
}

} // namespace

// The duplicate removal run through its dialog: the description of the criteria, the
// automatic and interactive identification with OK, Cancel and their protocol blocks, the
// wizard's check and store, the project run's step, read and write failures, the pair
// table's clicks and the Tools command.
class TestDuplicatesRun : public QObject
{
    Q_OBJECT

private slots:
    // Each case gives the widget edits, the full expected text and the criteria behind it. The two
    // lists hold magnitude indexes, 0 for mb, 1 for ms, 2 for ml and 3 for mp, in the order of the
    // ticked rows.
    void description_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("removeCriterion");
        QTest::addColumn<QVector<int>>("removal");
        QTest::addColumn<QVector<int>>("match");
        const QString defaults = parameters(automaticLine, removeFirst);
        QTest::newRow("defaults") << QStringList() << defaults << 0 << QVector<int>{0, 1, 2, 3}
                                  << QVector<int>{0, 1, 2, 3};
        // With no magnitude ticked the order alone decides: the criterion is -1, its list is empty
        // and the text has no magnitude line.
        QTest::newRow("no priority slot")
            << QStringList({"checkBoxRemM1=0", "checkBoxRemM2=0", "checkBoxRemM3=0",
                            "checkBoxRemM4=0"})
            << automaticLine + proximity + magnitudePiece + "\n" + functions
                   + "Criterion for autoremoval:\nRemove by order:\n" + removeFirst
            << -1 << QVector<int>() << QVector<int>{0, 1, 2, 3};
        // A single magnitude is written as "F = ms" without braces. It comes from slot 1 set to
        // index 1, so the list is {1}, not {0}.
        QTest::newRow("one priority magnitude, ms")
            << QStringList({"comboBoxRemM1=1", "checkBoxRemM2=0", "checkBoxRemM3=0",
                            "checkBoxRemM4=0"})
            << automaticLine + proximity + magnitudePiece + "\n" + functions + byMagnitude
                   + "\"value greater\".  F = ms \n" + thenByOrder + removeFirst
            << 0 << QVector<int>{1} << QVector<int>{0, 1, 2, 3};
        // The criterion is the index in comboBoxRemFunction, counted from "value greater" as 0, so
        // "minimum less" is 5. Slot 1 stays on mb and slot 2 is set to ml, which gives {0, 2}.
        QTest::newRow("minimum less over mb and ml")
            << QStringList({"comboBoxRemFunction=5", "comboBoxRemM2=2", "checkBoxRemM3=0",
                            "checkBoxRemM4=0"})
            << automaticLine + proximity + magnitudePiece + "\n" + functions + byMagnitude
                   + "\"minimum less\".  Minimum {  mb, ml  }\n" + thenByOrder + removeFirst
            << 5 << QVector<int>{0, 2} << QVector<int>{0, 1, 2, 3};
        QTest::newRow("no function row")
            << QStringList({"checkBoxDeltaM1=0", "checkBoxDeltaM2=0", "checkBoxDeltaM3=0",
                            "checkBoxDeltaM4=0"})
            << automaticLine + proximity + "\n" + criterion + removeFirst << 0
            << QVector<int>{0, 1, 2, 3} << QVector<int>();
        // One ticked row needs no function over several values, so the line that lists f(m1) to
        // f(m4) is absent.
        QTest::newRow("one function row")
            << QStringList({"checkBoxDeltaM2=0", "checkBoxDeltaM3=0", "checkBoxDeltaM4=0"})
            << automaticLine + proximity + magnitudePiece + "\n" + functionHead + functionLine(1)
                   + criterion + removeFirst
            << 0 << QVector<int>{0, 1, 2, 3} << QVector<int>{0};
        // The row names the magnitude and applies its own coefficients, which the
        // description shows (the former rule took those of row 2, the row of ms).
        QTest::newRow("row 1 on ms takes its own coefficients")
            << QStringList({"comboBoxDeltaM1=1", "checkBoxDeltaM2=0", "checkBoxDeltaM3=0",
                            "checkBoxDeltaM4=0"})
                   + rowEdits(1, {"1.5", "0.8", "0.2", "1"})
                   + rowEdits(2, {"2.5", "0.9", "0.1", "3"})
            << automaticLine + proximity + magnitudePiece + "\n" + functionHead
                   + functionLine(2, "0.8", "0.2", "1.5", "1") + criterion + removeFirst
            << 0 << QVector<int>{0, 1, 2, 3} << QVector<int>{1};
        // Two settings change the wording here: the interactive mode changes both the first line
        // and the last, where the second record is now "selected" and not "removed".
        QTest::newRow("interactive, second, maximum of two rows")
            << QStringList({"radioDialog=1", "radioSecond=1", "comboBoxDeltaFunction=1",
                            "checkBoxDeltaM3=0", "checkBoxDeltaM4=0"})
            << interactiveLine + proximity + magnitudePiece + "\n" + functionHead
                   + " Maximum {  f(m1), f(m2)  }\n" + functionLine(1) + functionLine(2)
                   + criterion + "The second in double the pair will be selected.\n"
            << 0 << QVector<int>{0, 1, 2, 3} << QVector<int>{0, 1};
        // The description repeats what was typed, even "abc" for the latitude. The numbers used
        // for the comparison are checked separately in description().
        QTest::newRow("limits as typed")
            << QStringList({"spinBoxDeltaTime=120", "lineEditDeltaLatitude=abc",
                            "lineEditDeltaLongitude=0.25", "spinBoxDeltaDepth=7",
                            "lineEditDf=0.3"})
            << automaticLine
                   + "Proximity limits: Time: 120 ; Latitude: abc ; Longitude: 0.25 ; Depth: 7 ;\n"
                   + "Magnitude function: 0.3 ,\nwhere\n\n" + functions + criterion + removeFirst
            << 0 << QVector<int>{0, 1, 2, 3} << QVector<int>{0, 1, 2, 3};
    }

    // The description and the criteria a run gets from the widgets (Wizard mode: no
    // catalog line).
    void description()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, expected);
        QFETCH(int, removeCriterion);
        QFETCH(QVector<int>, removal);
        QFETCH(QVector<int>, match);
        TaskWindow tw;
        ProjectParameters project;
        DoubleBaseImpl dialog(nullptr, &project, TaskMode::Wizard);
        edit(dialog, edits);
        // The text set beforehand shows that describeParameters() appends to the description and
        // does not replace it. A caller that wants only the parameters has to empty it first.
        dialog.description = QStringLiteral("kept|");
        QVERIFY(dialog.describeParameters());
        QCOMPARE(dialog.description, "kept|" + expected);
        QCOMPARE(dialog.removeCriterion, removeCriterion);
        QVERIFY(dialog.removeDupFunc && dialog.findDupFunc);
        const auto &removalList = dialog.removeDupFunc->priority;
        QCOMPARE(QVector<int>(removalList.begin(), removalList.end()), removal);
        const auto &matchList = dialog.findDupFunc->priority;
        QCOMPARE(QVector<int>(matchList.begin(), matchList.end()), match);
        QCOMPARE(dialog.removeCriterionName,
                 '"' + dialog.comboBoxRemFunction->currentText() + '"');
        // Both pointers are the same in every case; what tells the criteria apart is the class of
        // the objects held in removeDupFunc and findDupFunc, which is checked next.
        QVERIFY(dialog.decideOperation == &RemoveDupFunc::decide);
        QVERIFY(dialog.matchOperation == &FindDupFunc::match);
        if (removal.isEmpty())
            QVERIFY(dynamic_cast<RemNoFunction *>(dialog.removeDupFunc.get()));
        if (removeCriterion == 5)
            QVERIFY(dynamic_cast<RemMinimumLess *>(dialog.removeDupFunc.get()));
        if (expected.contains(QLatin1String("Maximum {")))
            QVERIFY(dynamic_cast<FindMaximum *>(dialog.findDupFunc.get()));
        // The criterion holds one function per ticked row, each row's own.
        QCOMPARE(int(dialog.findDupFunc->slope.size()), match.size());
        // Row 1 is set to ms with slope 0.8 while the unticked row 2 has 0.9. The single slope
        // must be 0.8, which shows that the coefficients follow the row and not the magnitude.
        if (match == QVector<int>{1})
            QCOMPARE(dialog.findDupFunc->slope, std::vector<float>{0.8f});
        // Text that is not a number counts as 0, while the valid entries beside it keep their
        // values.
        if (expected.contains(QLatin1String("Latitude: abc"))) {
            QCOMPARE(dialog.deltaTime, 120);
            QCOMPARE(dialog.deltaLatitude, 0.0f);
            QCOMPARE(dialog.deltaLongitude, 0.25f);
            QCOMPARE(dialog.deltaDepth, 7);
            QCOMPARE(dialog.deltaMagnitude, 0.3f);
        }
    }

    // Tools menu, automatic removal, OK: both blocks, the kept records as the working
    // catalog and the table's index, the values saved as initial.
    void toolAutomatic()
    {
        TaskWindow tw(twoPairs());
        tw.keepStatus({" Tools ", " Action: ", "Remove duplicates"});
        ScriptedPrompt prompt;
        ToolDialog tool(tw);
        // A value other than the default 60 is needed to see at the end that the widgets' values
        // were saved. At 59 seconds both pairs, 14 and 30 seconds apart, are still found.
        tool->spinBoxDeltaTime->setValue(59);
        QVERIFY(start(tool.dialog, prompt));
        // value(0) gives an empty entry if nothing was asked, so the comparison below fails with a
        // message where direct indexing would stop the program.
        const QString question = prompt.shown.value(0).text;
        const QString description =
            initial5 + parameters(automaticLine, removeFirst).replace("Time: 60", "Time: 59");
        QCOMPARE(question, "Do you want to execute Remove duplicates?\n\n" + description);
        QCOMPARE(tool->textLabel->text(),
                 QStringLiteral("Found 2 duplicates. Identification complited."));
        // The bar ends at the number of records in the catalog.
        QCOMPARE(tool->progressBar->value(), 5);
        QVERIFY(tool->buttonOk->isEnabled());
        // The run leaves the catalog as it was.
        QCOMPARE(workingRecords(), QVector<int>({1, 2, 3, 4, 5}));
        // The list already says "Removed record" although the file still holds all five records;
        // the removal takes effect with OK.
        const QString list = firstPair(1) + removed(1) + secondPair(2) + removed(4) + "\n";
        QCOMPARE(tw.messages(), taskHeader + description + foundTwo);
        QCOMPARE(corrections(tw), taskHeader + description + foundTwo + listHeading + list);

        // The QPointer becomes null if OK deletes the dialog. The dialog must only hide, because
        // its result is read afterwards.
        QPointer<DoubleBaseImpl> dialog = tool.dialog;
        tool->buttonOk->click();
        QVERIFY(dialog && !dialog->isVisible());
        QCOMPARE(dialog->result(), 1);
        const QString close = "Output catalog " + span3 + taskEnd;
        QCOMPARE(tw.messages(), taskHeader + description + foundTwo + close);
        QCOMPARE(corrections(tw), taskHeader + description + foundTwo + listHeading + list + close);
        // The file keeps the original records 2, 3 and 5, and the index numbers them anew as 1 to
        // 3. Old record numbers are no longer valid after OK.
        QCOMPARE(workingRecords(), QVector<int>({2, 3, 5}));
        QCOMPARE(indexedRecords(tw), QVector<int>({1, 2, 3}));
        QCOMPARE(tw.window->projectParameters->duplicateDeltaTime->value, QStringLiteral("59"));
        QCOMPARE(tw.window->projectParameters->duplicateDeltaTime->initialValue,
                 QStringLiteral("59"));
        QVERIFY(tw.window->catalogModified);
        QCOMPARE(tw.status(), QStringList({" Tools ", " Action: ", "Remove duplicates"}));
        // A null override cursor means that each busy cursor set during the run and the rewrite
        // was taken back.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void pairListHeading_data()
    {
        QTest::addColumn<bool>("two");
        QTest::newRow("one pair: no heading") << false;
        QTest::newRow("two pairs: the heading") << true;
    }

    void pairListHeading()
    {
        QFETCH(bool, two);
        TaskWindow tw(two ? twoPairs() : onePair());
        ScriptedPrompt prompt;
        ToolDialog tool(tw);
        QVERIFY(start(tool.dialog, prompt));
        const QString list = two ? listHeading + firstPair(1) + removed(1) + secondPair(2) + removed(4)
                                 : firstPair(1) + removed(1);
        // The comparison starts at the end of the closing line, so with one pair nothing, not even
        // a heading, may stand between it and the list.
        QVERIFY2(corrections(tw).endsWith(QLatin1String("complited.\n\n") + list + "\n"),
                 qPrintable(corrections(tw)));
    }

    void interactiveOk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes: the rest automatically") << int(QMessageBox::Yes);
        QTest::newRow("No: stop here") << int(QMessageBox::No);
        QTest::newRow("Cancel, then Cancel the dialog") << int(QMessageBox::Cancel);
    }

    // Interactive removal: the first pair's proposal taken with Next, then OK at the
    // second pair, answered Yes, No or Cancel.
    void interactiveOk()
    {
        QFETCH(int, answer);
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {"24=1"});
        QVERIFY(start(tool.dialog, prompt));
        QVERIFY(tool->table->isVisible());
        // Rows 0 and 1 of the pair table are the two records of the pair. Row 2, used in
        // pairTableClicks(), leaves both in place.
        QCOMPARE(tool->pairModel->recordNumber(0), 1);
        QCOMPARE(tool->pairModel->recordNumber(1), 2);
        // Columns count from 0 through the six time fields, latitude, longitude and depth, so
        // column 9 is the first magnitude, 4.6 for record 2.
        QCOMPARE(tool->pairModel->data(tool->pairModel->index(1, 9)).toString(),
                 QStringLiteral("4.6"));
        // The row of the record that the criterion would remove is selected in advance, so
        // pressing Next at once accepts the proposal.
        QVERIFY(rowSelected(tool.dialog, 0));
        // The status line shows only the first line of the pair's protocol text, without the two
        // record lines.
        QCOMPARE(tool->textLabel->text(), firstPair(1).section('\n', 0, 0));
        tool->toolButtonSearch->click();
        QCOMPARE(tool->pairModel->recordNumber(0), 4);
        QCOMPARE(tool->pairModel->recordNumber(1), 5);
        QVERIFY(rowSelected(tool.dialog, 0));
        // Nothing is written while the identification goes on.
        QCOMPARE(tw.messages(), taskHeader);

        const QString description = initial5 + parameters(interactiveLine, selectFirst);
        // The first pair is decided and carries its choice; the second is listed because it is on
        // show, but has no decision line yet.
        QString list = firstPair(1) + "      Your choise: remove record 1 \n" + secondPair(2);
        QPointer<DoubleBaseImpl> dialog = tool.dialog;
        prompt.answer(QMessageBox::StandardButton(answer));
        tool->buttonOk->click();
        // The last question shown is the one from OK; the first was the run question answered in
        // start().
        const ScriptedPrompt::Shown asked = prompt.shown.last();
        QCOMPARE(asked.title, appTitle());
        QCOMPARE(asked.text, QStringLiteral("Do you want autoremoval of dublicates ?\n"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(asked.escapeButton, QMessageBox::Cancel);
        // None of the three answers closes the dialog by itself; it takes a further OK or Cancel.
        QVERIFY(dialog->isVisible());
        QCOMPARE(tw.messages(), taskHeader);

        // Cancel in the question returns to the open pair, with the table still shown. Cancel in
        // the dialog then writes the list to Corrections without the description, the description
        // to Messages without the list, and leaves all five records in the file.
        if (answer == QMessageBox::Cancel) {
            QVERIFY(tool->table->isVisible());
            tool->buttonCancel->click();
            QVERIFY(!dialog->isVisible());
            QCOMPARE(tw.messages(), taskHeader + description + canceledLine);
            QCOMPARE(corrections(tw), taskHeader + listHeading + list + "\n" + canceledLine);
            QCOMPARE(workingRecords(), QVector<int>({1, 2, 3, 4, 5}));
            return;
        }
        QVERIFY(!tool->table->isVisible());
        QVERIFY(!tool->toolButtonSearch->isVisible());
        QString closed;
        QString span;
        QVector<int> kept;
        if (answer == QMessageBox::Yes) {
            // The shown pair is listed again, now removed by the criterion.
            list += "\nContinue autoremoval of dublicates\n" + secondPair(2) + removed(4);
            // The criterion decides the second pair and removes record 4. Together with record 1
            // from the first step that makes two duplicates and leaves {2, 3, 5}.
            closed = foundTwo;
            span = span3;
            kept = {2, 3, 5};
        } else {
            // Only the pair decided with Next counts, hence "first 1". The second pair stays
            // whole, so records 4 and 5 are both kept and the catalog has four records.
            closed = closing(QStringLiteral("Found first 1 duplicates. Identification complited."));
            list += closed;
            span = span4;
            kept = {2, 3, 4, 5};
        }
        QCOMPARE(tool->textLabel->text(), closed.trimmed());
        // The next OK asks nothing more and finishes.
        tool->buttonOk->click();
        // The two questions are the one at the start and the one about autoremoval; the second OK
        // must not add a third.
        QCOMPARE(prompt.shown.size(), 2);
        QVERIFY(!dialog->isVisible());
        // Yes ends with two duplicates and so has the heading; No ends with one and has none. In
        // an interactive run the heading stands before the description, whereas an automatic run
        // puts it after the closing line.
        const QString heading = answer == QMessageBox::Yes ? listHeading : QString();
        const QString close = "Output catalog " + span + taskEnd;
        QCOMPARE(tw.messages(), taskHeader + description + closed + close);
        QCOMPARE(corrections(tw),
                 taskHeader + heading + description + closed + list + "\n" + close);
        QCOMPARE(workingRecords(), kept);
    }

    // Stepping through the pairs keeps the dialog's size, so Next stays under the pointer:
    // a pair's line wider than the dialog is cut with "..." and its tool tip gives it whole.
    void steppingKeepsTheSize()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {"24=1"});
        QVERIFY(start(tool.dialog, prompt));
        // The smallest size the dialog takes with its pair table shown.
        tool->resize(tool->minimumSizeHint());
        // Lets the layout settle, so that the size and position read next are the final ones.
        QCoreApplication::processEvents();
        const QSize size = tool->size();
        // The position is taken relative to the dialog, so it changes only if the layout moves the
        // button, not if the window itself moves.
        const QPoint next = tool->toolButtonSearch->mapTo(tool.dialog, QPoint());
        ElidingLabel *status = tool->textLabel;
        const QString firstLine = status->text();
        QVERIFY(firstLine.startsWith(QStringLiteral("Found so far: 1 ")));
        // At the smallest size the first line still fits whole. The shortening below is therefore
        // due to the longer text alone.
        QCOMPARE(status->shownText(), firstLine);

        // A line twice as long as a pair's, as large record numbers and magnitude
        // names make it.
        const QString wide = firstLine + QLatin1Char(' ') + firstLine;
        // Makes sure that the text really is wider than the dialog; otherwise the unchanged size
        // would prove nothing.
        QVERIFY(status->fontMetrics().horizontalAdvance(wide) > size.width());
        status->setText(wide);
        QCoreApplication::processEvents();
        QCOMPARE(tool->size(), size);
        // 0x2026 is the single ellipsis character. What is left without it must be the beginning
        // of the full text, so the line is cut at its end and not in the middle.
        QVERIFY(status->shownText().endsWith(QChar(0x2026)));
        QVERIFY(wide.startsWith(status->shownText().chopped(1)));
        // Sending the event directly shows the tool tip without waiting for the mouse to rest on
        // the label.
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), status->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(status, &tip);
        QCOMPARE(QToolTip::text(), wide);

        tool->toolButtonSearch->click();
        QCoreApplication::processEvents();
        QVERIFY(status->text().startsWith(QStringLiteral("Found so far: 2 ")));
        QCOMPARE(tool->size(), size);
        QCOMPARE(tool->toolButtonSearch->mapTo(tool.dialog, QPoint()), next);
        // A line that fits is shown whole and needs no tool tip.
        QCOMPARE(status->shownText(), status->text());
        QCoreApplication::sendEvent(status, &tip);
        // Qt hides a tool tip after a short delay, so the empty text is waited for.
        QTRY_VERIFY(QToolTip::text().isEmpty());
    }

    // A switch to Automatic after the first pair takes OK back until the next run. The
    // slot itself goes by the mode the run was made in: it still asks, and the decided
    // pairs reach the protocol.
    void okFollowsTheRunMode()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {"24=1"});
        QVERIFY(start(tool.dialog, prompt));
        // click() emits clicked just as a user's click does, which setChecked() would not.
        tool->radioAuto->click();
        QVERIFY(!tool->buttonOk->isEnabled());
        const int asked = prompt.shown.size();
        // A click on a disabled button has no effect, so the number of questions shown has to stay
        // the same.
        tool->buttonOk->click();
        QCOMPARE(prompt.shown.size(), asked);
        QVERIFY(tool->isVisible());
        prompt.answer(QMessageBox::No);
        // Calling the slot directly passes by the disabled button and shows what accept() does by
        // itself. It goes by the interactive run and asks, although the radio button now says
        // automatic.
        tool->accept();
        QCOMPARE(prompt.shown.last().text, QStringLiteral("Do you want autoremoval of dublicates ?\n"));
        // The first accept() ended the identification after the answer No; this second one
        // finishes and closes.
        tool->accept();
        QVERIFY(!tool->isVisible());
        QVERIFY(corrections(tw).contains(
            firstPair(1) + closing(QStringLiteral("Found first 0 duplicates. Identification complited."))));
        // The saved mode is the one the widgets show at the end, automatic, not the mode of the
        // run. No pair was decided, so all five records remain.
        QCOMPARE(tw.window->projectParameters->duplicateRemoveAction->value, QStringLiteral("0"));
        QCOMPARE(workingRecords(), QVector<int>({1, 2, 3, 4, 5}));
    }

    // Cancel after an automatic run: the run's block stays, the canceled lines end it, the
    // catalog and the values are as they were.
    void cancelAfterAutomaticRun()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw);
        tool->spinBoxDeltaTime->setValue(90);
        // Puts 90 into the project before the run. Cancel therefore has something to undo, and the
        // value 60 at the end shows that it does.
        tool->storeParameters();
        QVERIFY(start(tool.dialog, prompt));
        tool->buttonCancel->click();
        const QString description =
            initial5 + parameters(automaticLine, removeFirst).replace("Time: 60", "Time: 90");
        // The run's block has already been written when Cancel is pressed, so the canceled lines
        // are added behind it in both tabs.
        QCOMPARE(tw.messages(), taskHeader + description + foundTwo + canceledLine);
        QCOMPARE(corrections(tw), taskHeader + description + foundTwo + listHeading + firstPair(1)
                                      + removed(1) + secondPair(2) + removed(4) + "\n"
                                      + canceledLine);
        QCOMPARE(workingRecords(), QVector<int>({1, 2, 3, 4, 5}));
        QCOMPARE(indexedRecords(tw), QVector<int>({1, 2, 3, 4, 5}));
        QCOMPARE(tw.window->projectParameters->duplicateDeltaTime->value, QStringLiteral("60"));
    }

    // The wizard's store writes a whole block into the Messages tab and makes the values
    // initial; its check asks in every mode.
    void wizard()
    {
        TaskWindow tw;
        ProjectParameters project;
        // The page is declared before its child dialog, so the dialog is destroyed first and
        // leaves the parent's list of children. In the other order the page would try to delete an
        // object that lives on the stack.
        QWidget page;
        DoubleBaseImpl dialog(&page, &project, TaskMode::Wizard);
        dialog.radioDialog->setChecked(true);
        dialog.storeToProject();
        const QString description = parameters(interactiveLine, selectFirst);
        // The block goes to the Messages tab as a whole, from header to end line. The Corrections
        // tab gets the header alone.
        QCOMPARE(tw.messages(), taskHeader + description + "\n" + taskEnd);
        QCOMPARE(corrections(tw), taskHeader);
        QCOMPARE(project.duplicateRemoveAction->value, QStringLiteral("1"));
        QCOMPARE(project.duplicateRemoveAction->initialValue, QStringLiteral("1"));

        ScriptedPrompt prompt;
        // The answers are used in the order they were queued: No makes the first check return
        // false, Yes makes the second return true.
        prompt.answer(QMessageBox::No).answer(QMessageBox::Yes);
        QVERIFY(!dialog.checkParameters());
        QVERIFY(dialog.checkParameters());
        // After two checks the description still holds the parameters once. As
        // describeParameters() appends, the check has to begin with an empty description each
        // time.
        QCOMPARE(dialog.description, description);
        QCOMPARE(prompt.shown.size(), 2);
        QCOMPARE(prompt.shown[0].text,
                 "Do you accept your choice for Remove duplicates action?\n\n" + description);
        QCOMPARE(prompt.shown[0].title, QStringLiteral("Remove duplicates"));
        QCOMPARE(prompt.shown[0].defaultButton, QMessageBox::Yes);
    }

    void projectRun_data()
    {
        QTest::addColumn<bool>("two");
        QTest::newRow("two pairs") << true;
        QTest::newRow("exactly one pair reaches the catalog") << false;
    }

    // The project step asks nothing and removes automatically even when the project says
    // interactive; its description says so.
    void projectRun()
    {
        QFETCH(bool, two);
        TaskWindow tw(two ? twoPairs() : onePair());
        ProjectParameters &project = *tw.window->projectParameters;
        // Only the current value is set to interactive; the run below must still go through
        // without a question.
        project.duplicateRemoveAction->value = QStringLiteral("1");
        ScriptedPrompt prompt;
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::ProjectRun);
        QVERIFY(dialog.runInProject());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(dialog.result(), 1);
        // The radio button keeps showing the project's choice. The step uses automatic mode for
        // its run without changing the widget.
        QVERIFY(dialog.radioDialog->isChecked());
        // With one pair the catalog ends at record 3, 6:00:00.00, and after the removal of record
        // 1 it holds records 2 and 3.
        const QString span = two ? span5 : QStringLiteral("has 3 records from 2001/ 2/ 3  4: 5: "
                                                          "6.00 to 2001/ 2/ 3  6: 0: 0.00\n\n");
        const QString description =
            "Current catalog " + span + parameters(automaticLine, removeFirst);
        const QString closed =
            two ? foundTwo : closing(QStringLiteral("Found 1 duplicates. Identification complited."));
        const QString after = two ? span3
                                  : QStringLiteral("has 2 records from 2001/ 2/ 3  4: 5:20.00 to "
                                                   "2001/ 2/ 3  6: 0: 0.00\n\n");
        // The Messages tab gets no task header from the step itself and says "Out catalog", where
        // the Tools run says "Output catalog".
        QCOMPARE(tw.messages(), description + closed + "\nOut catalog " + after + taskEnd);
        const QString list = two ? listHeading + firstPair(1) + removed(1) + secondPair(2) + removed(4)
                                 : firstPair(1) + removed(1);
        // The Corrections tab has the header and the list, but not the line about the resulting
        // catalog.
        QCOMPARE(corrections(tw), taskHeader + description + closed + list + "\n" + taskEnd);
        QCOMPARE(workingRecords(), two ? QVector<int>({2, 3, 5}) : QVector<int>({2, 3}));
    }

    // Start twice: a run that removed records starts the next from the catalog's index
    // again, so the same pairs are found.
    void startTwice()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw);
        QVERIFY(start(tool.dialog, prompt));
        // Kept as a copy, since the second run builds the walk's text anew.
        const QString firstList = tool->walk.duplicatesText;
        QVERIFY(start(tool.dialog, prompt));
        // The count and the list start afresh: 2 pairs, not 4, and again all 5 index entries. A
        // walk that went on with the reduced copy would find no pairs the second time.
        QCOMPARE(tool->walk.foundCount, 2);
        QCOMPARE(tool->walk.duplicatesText, firstList);
        QCOMPARE(tool->walk.entryCount, 5);
        // Each run writes its own complete block, so the closing line and the heading appear twice
        // although the catalog has not changed.
        QCOMPARE(tw.messages().count(QLatin1String("Found 2 duplicates.")), 2);
        QCOMPARE(corrections(tw).count(listHeading), 2);
        QCOMPARE(workingRecords(), QVector<int>({1, 2, 3, 4, 5}));

        // Without pairs the copy is kept as it is.
        tool->spinBoxDeltaTime->setValue(10);
        // With 10 seconds as the limit neither pair matches, being 14 and 30 seconds apart.
        tool->lineEditDeltaLatitude->setText(QStringLiteral("0"));
        QVERIFY(start(tool.dialog, prompt));
        QVERIFY(start(tool.dialog, prompt));
        // The walk still holds all five entries after two runs without a find.
        QCOMPARE(tool->walk.size(), 5);
        QCOMPARE(tool->textLabel->text(),
                 QStringLiteral("Duplicates have not found.Identification complited"));
    }

    // Clicks on the pair table select whole rows; a record row moves the catalog view to
    // its record, "Leave" does not; Next applies the selected row, and asks for one when
    // none is selected.
    void pairTableClicks()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {"24=1"});
        QApplication::setActiveWindow(tool.dialog);
        QVERIFY(start(tool.dialog, prompt));
        CatTable *view = tw.table();
        // Gives the number of the record on which the catalog view's current row stands, which
        // shows whether a click has moved the view.
        const auto viewRecord = [view] { return view->recordNumberAt(view->currentIndex().row()); };

        clickCell(tool->table, 1, 3);
        QVERIFY(rowSelected(tool.dialog, 1) && !rowSelected(tool.dialog, 0));
        QCOMPARE(viewRecord(), 2);
        // Calls the slot for a click on a row's header; it has to select the row and move the view
        // just as a click in a cell does.
        tool->clickedVerticalHeader(0);
        QVERIFY(rowSelected(tool.dialog, 0) && !rowSelected(tool.dialog, 1));
        QCOMPARE(viewRecord(), 1);
        // Row 2 is the "Leave" row and has no record, so the view stays on record 1 from the click
        // before.
        tool->clickedVerticalHeader(2);
        QVERIFY(rowSelected(tool.dialog, 2) && !rowSelected(tool.dialog, 0));
        QCOMPARE(viewRecord(), 1);
        clickCell(tool->table, 2, 14);
        QVERIFY(rowSelected(tool.dialog, 2));
        QCOMPARE(viewRecord(), 1);

        // With no row selected Next only shows the message. The pair stays the same, as record 1
        // in row 0 confirms.
        tool->pairSelection->clearSelection();
        tool->toolButtonSearch->click();
        QCOMPARE(prompt.messages().last(),
                 QStringLiteral("Select row to continue identification doubles."));
        QCOMPARE(prompt.shown.last().title, appTitle());
        QCOMPARE(tool->pairModel->recordNumber(0), 1);

        // Leaving the pair whole is also a decision: the line is added to the list and the next
        // pair comes up.
        tool->clickedVerticalHeader(2);
        tool->toolButtonSearch->click();
        QVERIFY(tool->walk.duplicatesText.endsWith(
            QLatin1String("      Your choice: Leave intact \n") + secondPair(2)));
        QCOMPARE(tool->pairModel->recordNumber(0), 4);
        // Chooses the record in row 1 against the proposal in row 0, so record 5 is removed and
        // not 4.
        tool->clickedVerticalHeader(1);
        tool->toolButtonSearch->click();
        QVERIFY(tool->walk.duplicatesText.endsWith(
            QLatin1String("      Your choice: remove record 5 \n")));
        // The pair left intact counts as found too, hence 2 although only one record was chosen
        // for removal. After the last decision the table disappears.
        QCOMPARE(tool->textLabel->text(),
                 QStringLiteral("Found 2 duplicates. Identification complited."));
        QVERIFY(!tool->table->isVisible());
        // Over: Next does nothing.
        tool->toolButtonSearch->click();
        QCOMPARE(tool->walk.foundCount, 2);
    }

    void fileCutShort_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("automatic") << false;
        QTest::newRow("interactive, at the second step") << true;
    }

    // The working catalog loses its last two records after it was attached: the message
    // and the red status line, OK disabled, nothing written; Cancel ends the block.
    void fileCutShort()
    {
        QFETCH(bool, interactive);
        TaskWindow tw(twoPairs());
        {
            // Leaves the 32-byte header, three whole records and 10 bytes of the fourth, 138 bytes
            // in all. The first pair can still be read, the second cannot.
            QFile file(WorkFolder::openBinPath());
            QVERIFY(file.resize(32 + 3 * 32 + 10));
        }
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {interactive ? "24=1" : "24=0"});
        // An automatic run reads through the whole catalog and fails at once. An interactive one
        // stops at the first pair, so it starts well and meets the short file only on Next.
        const bool ran = start(tool.dialog, prompt);
        if (interactive) {
            QVERIFY(ran);
            tool->toolButtonSearch->click();
        } else {
            QVERIFY(!ran);
        }
        // The message box adds the path of the file; the status line gives the same text without
        // it.
        QCOMPARE(prompt.messages().last(),
                 QStringLiteral("An expected eof catalog has occurred ") + WorkFolder::openBinPath());
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QCOMPARE(tool->textLabel->text(), QStringLiteral("An expected eof catalog has occurred"));
        QCOMPARE(tool->textLabel->palette().color(QPalette::Active, QPalette::WindowText),
                 QColor(Qt::red));
        QVERIFY(!tool->buttonOk->isEnabled());
        QVERIFY(!tool->toolButtonSearch->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());
        // Both tabs hold nothing but the header: a run that failed while reading writes neither
        // its description nor the pairs it had found.
        QCOMPARE(tw.messages(), taskHeader);
        QCOMPARE(corrections(tw), taskHeader);
        QCOMPARE(indexedRecords(tw), QVector<int>({1, 2, 3, 4, 5}));

        tool->buttonCancel->click();
        QCOMPARE(tw.messages(), taskHeader + canceledLine);
        QCOMPARE(corrections(tw), taskHeader + canceledLine);
        // The file still has its 138 bytes, so neither the failed run nor Cancel has written to
        // it.
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()).size(), 32 + 3 * 32 + 10);
    }

    // A rewrite that fails (a full disk) leaves the working catalog and the table's index
    // as they were; OK writes no closing lines and the dialog stays open for another try
    // or another run.
    void rewriteFails()
    {
        TaskWindow tw(twoPairs());
        ScriptedPrompt prompt;
        ToolDialog tool(tw);
        QVERIFY(start(tool.dialog, prompt));
        const QString messagesBefore = tw.messages();
        const QByteArray before = Fixture::readBytes(WorkFolder::openBinPath());
        {
            // The block keeps the limit to this one click. The later OK has to write the catalog
            // again and would fail under it.
            FileSizeLimit full(40);
            tool->buttonOk->click();
        }
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QVERIFY(tool->isVisible());
        // The block of the run stays in the tab, but no line about an output catalog follows,
        // because none was written.
        QCOMPARE(tw.messages(), messagesBefore);
        QCOMPARE(Fixture::readBytes(WorkFolder::openBinPath()), before);
        QCOMPARE(indexedRecords(tw), QVector<int>({1, 2, 3, 4, 5}));
        QVERIFY(!QGuiApplication::overrideCursor());

        // The records the rewrite let go are read again by the next Start.
        QVERIFY(start(tool.dialog, prompt));
        QCOMPARE(tool->walk.foundCount, 2);
        // The same dialog now completes, which shows that the failed attempt left nothing behind
        // that blocks another one.
        tool->buttonOk->click();
        QVERIFY(!tool->isVisible());
        QCOMPARE(workingRecords(), QVector<int>({2, 3, 5}));
        QVERIFY(tw.messages().endsWith("Output catalog " + span3 + taskEnd));
    }

    // What a run needs beyond the open catalog, in both paths: the walk's copy of the
    // index and the records while it runs, then the rewrite's own copy of the records;
    // the table's index loses the removed entries in place, with no second index beside
    // it. Together at most twice the catalog file, with the rewrite's write buffer (4 MiB,
    // or the whole catalog when smaller) on top. Once the result is written the dialog
    // holds no copy.
    void memoryOfTheRun_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tools, Start and OK") << int(TaskMode::Tool);
        QTest::newRow("project step") << int(TaskMode::ProjectRun);
    }
    void memoryOfTheRun()
    {
        QFETCH(int, mode);
        // Every 50th of the 20000 events has a copy, which makes 400 copies and 20400 records.
        const QVector<CatalogRecord> records = eventsWithCopies(20000, 50);
        TaskWindow tw(records);
        ScriptedPrompt prompt;
        // The dialog is built before the counting starts, so its widgets do not count as memory of
        // the run.
        DoubleBaseImpl *dialog = new DoubleBaseImpl(tw.table(), tw.window->projectParameters, mode);
        tw.table()->duplicateDialog = dialog;
        // The file is the 32-byte header and 32 bytes for each record: 32 * 20401 = 652832 bytes.
        const long long file = 32LL * (records.size() + 1);
        // 131072 records of 32 bytes are the 4 MiB of a full buffer. With 20400 records the
        // smaller value applies, 652800 bytes.
        const long long writeBuffer = 32LL * std::min(records.size(), 131072);

        AllocationCount::start();
        if (mode == TaskMode::Tool) {
            QVERIFY(start(dialog, prompt));
            // accept() is called directly, since the dialog is never shown here.
            dialog->accept();
        } else {
            QVERIFY(dialog->runInProject());
        }
        // Both figures are read before any check, because the checks and their messages allocate
        // memory themselves.
        const long long peak = AllocationCount::peak();
        const long long held = AllocationCount::current();
        // Exactly the 400 copies are gone, one record from each pair.
        QCOMPARE(tw.table()->recordCount, 20000);
        // With these numbers the limit is 2 * 652832 + 652800 = 1958464 bytes, and the memory
        // still held afterwards may be at most 32641 bytes. A kept copy of the records or of the
        // index would exceed that.
        QVERIFY2(peak <= 2 * file + writeBuffer,
                 qPrintable(QStringLiteral("peak %1 bytes for a file of %2").arg(peak).arg(file)));
        QVERIFY2(held <= file / 20,
                 qPrintable(QStringLiteral("%1 bytes held after the run").arg(held)));
    }

    void projectRunFailures_data()
    {
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("file cut short") << true;
        QTest::newRow("rewrite fails") << false;
    }

    void projectRunFailures()
    {
        QFETCH(bool, cutShort);
        TaskWindow tw(twoPairs());
        // Here the cut falls between two records: four whole ones remain and the fifth is missing
        // entirely, 160 bytes in all.
        if (cutShort)
            QVERIFY(QFile(WorkFolder::openBinPath()).resize(32 + 4 * 32));
        ScriptedPrompt prompt;
        DoubleBaseImpl dialog(tw.table(), tw.window->projectParameters, TaskMode::ProjectRun);
        bool ok = true;
        {
            // The pointer is empty in the read case, so the size limit applies only to the rewrite
            // case. It ends with the block, before the checks.
            std::unique_ptr<FileSizeLimit> full(cutShort ? nullptr : new FileSizeLimit(40));
            ok = dialog.runInProject();
        }
        QVERIFY(!ok);
        // A project step that fails shows one message and returns false. The closing lines are
        // left out, so the protocol does not look like that of a finished task.
        QCOMPARE(prompt.shown.size(), 1);
        QVERIFY(!tw.messages().contains(QLatin1String("Out catalog")));
        QVERIFY(!tw.messages().contains(QLatin1String("End of Task")));
        QCOMPARE(indexedRecords(tw), QVector<int>({1, 2, 3, 4, 5}));
    }

    void singleRecord_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("text");
        // The two modes close with slightly different texts, and each has to match exactly.
        QTest::newRow("automatic")
            << false << QStringLiteral("Duplicates have not found.Identification complited");
        QTest::newRow("interactive")
            << true << QStringLiteral("Duplicates have not found. Identification complited.");
    }

    // One record is not walked: the identification closes at once.
    void singleRecord()
    {
        QFETCH(bool, interactive);
        QFETCH(QString, text);
        // Takes only the third record, the one at 6:00:00.00 that belongs to neither pair.
        TaskWindow tw(twoPairs().mid(2, 1));
        ScriptedPrompt prompt;
        ToolDialog tool(tw, {interactive ? "24=1" : "24=0"});
        QVERIFY(start(tool.dialog, prompt));
        QCOMPARE(tool->textLabel->text(), text);
        // The bar still ends at the number of records, here 1, although no pair was compared.
        QCOMPARE(tool->progressBar->value(), 1);
        QVERIFY(tool->description.endsWith(closing(text)));
        QVERIFY(!tool->table->isVisible());
        tool->buttonOk->click();
        QVERIFY(!tool->isVisible());
        // With one record the span begins and ends at the same time. OK writes the catalog and its
        // closing lines even though nothing was removed.
        QVERIFY(tw.messages().endsWith(closing(text) + "Output catalog has 1 records from "
                                       "2001/ 2/ 3  6: 0: 0.00 to 2001/ 2/ 3  6: 0: 0.00\n\n"
                                       + taskEnd));
    }

    // Tools > Remove duplicates: the status line, the dialog at the stored geometry, one
    // at a time, released with the catalog; an unsorted catalog is refused.
    void launcher()
    {
        TaskWindow tw(twoPairs());
        MainWindow &window = *tw.window;
        // Set to values of the test's own before the action is triggered, so the size and position
        // found later can only come from the window's stored geometry.
        window.doubleIdentificationSize = QSize(700, 500);
        window.doubleIdentificationPos = QPoint(30, 40);
        QVERIFY(!window.unbuiltActions().contains(window.removeDuplicatesAct));
        QVERIFY(window.removeDuplicatesAct->isEnabled());
        window.removeDuplicatesAct->trigger();
        // A QPointer follows the dialog without owning it and becomes null when the dialog is
        // deleted, which the later checks rely on.
        QPointer<DoubleBaseImpl> first = tw.table()->duplicateDialog;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->isModal());
        QCOMPARE(first->mode, int(TaskMode::Tool));
        QCOMPARE(first->projectParameters, window.projectParameters);
        QCOMPARE(first->size(), QSize(700, 500));
        QCOMPARE(first->pos(), QPoint(30, 40));
        QCOMPARE(tw.status(), QStringList({" Tools ", " Action: ", "Remove duplicates"}));

        first->close();
        // Closing writes the position back to the main window, ready for the next opening.
        QCOMPARE(window.doubleIdentificationPos, first->pos());
        // The closed dialog lives on until the command is used again; then it is deleted and a new
        // one takes its place in the table.
        window.removeDuplicatesAct->trigger();
        QVERIFY(!first);
        QPointer<DoubleBaseImpl> second = tw.table()->duplicateDialog;
        QVERIFY(second);

        // The help page has to exist before the button is clicked, as the help window opens it at
        // once.
        Fixture::HelpPages pages;
        const QString url =
            pages.add(QStringLiteral("qkled-tool-duplicates.html"), QStringLiteral("Duplicates"));
        second->buttonHelp->click();
        QCOMPARE(second->helpWindow->browser->source().toString(), url);

        // Opening a catalog, even the same one, deletes the dialog and clears the table's pointer,
        // so no dialog keeps working on the old records.
        window.openFromCommandLine(tw.catalogPath);
        QVERIFY(!second);
        QVERIFY(!tw.table()->duplicateDialog);
    }

    void launcherRefusesUnsorted()
    {
        QVector<CatalogRecord> records = twoPairs();
        // Puts the record of 7:00:30 first and that of 4:05:06 last, so the times no longer
        // ascend.
        std::swap(records[0], records[4]);
        TaskWindow tw(records);
        ScriptedPrompt prompt;
        tw.window->duplicate();
        QVERIFY(!tw.table()->duplicateDialog);
        // The refusal is a single message, and no dialog is created.
        QCOMPARE(prompt.messages().size(), 1);
    }
};

TREMLIST_TEST(TestDuplicatesRun)
#include "tst_duplicatesrun.moc"
