/*
 * Follows the dialog's parameters from the widgets to the description, the criterion and the
 * project. ready() writes add-ins, reference and mode into the project before the Window builds
 * the dialog, which takes them from there; setRows() then sets the magnitude rows, and the tests
 * describe, check or store and compare the outcome. Expected texts are put together from the
 * constants here and functionPart(), with a few spelled out in full. A ScriptedPrompt supplies
 * answers and records what was shown. The rows of descriptionTable() share one Window, while the
 * other tests make their own.
 */
#include "catalbasefixture.h"

#include "testregistry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace CatalBaseFixture;

namespace {

// Heads the description in TaskMode::Tool; currentSummary does so in a project run, and the Wizard
// mode has no head. Months, days, hours and minutes are padded with a blank to two places.
const QString initialSummary = QStringLiteral(
    "Initial catalog \"catalog.csf\" has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n");
const QString currentSummary = QStringLiteral(
    "Current catalog has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n");
// The last argument of record() counts hundredths of a second: 607 for b.csf prints as " 6.07". A
// catalog with a single record shows the same time as start and end.
const QString addInsText = QStringLiteral(
    "List add-ins files:\n"
    "1: \"a.csf\"  has 1 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 1/ 1  0: 0: 0.00\n"
    "2: \"b.csf\"  has 2 records from 2006/ 2/ 3  4: 5: 6.07 to 2006/ 2/ 3  4:15: 6.07\n");
const QString referenceText = QStringLiteral(
    "Reference catalog \"ref Initial.csf\" has 1 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 1/ 1  0: 0: 0.00\n\n");
// Starts with a line break and ends without one. Hence functionLead follows the semicolon on the
// same line, and with no row checked the line end has to be added by the caller.
const QString limitsText = QStringLiteral(
    "\nProximity limits: Time: 60 ; Latitude: 0.01 ; Longitude: 0.01 ; Depth: 1 ;");
const QString functionLead = QStringLiteral(
    "Magnitude function: 1.0 ,\nwhere\nMagnitude function to define Delta Magnitude equals to\n");

// Rows checked in the cases of the description table.
enum Rows { NoRow, OneRow, TwoOnOneMagnitude, FirstOnThird, FirstAndThirdOnThird };

// Sets the rows: which are checked and which magnitude each picks; row M3 gets its own
// coefficients, so a line for m3 shows whose coefficients it took: those of the row that
// lists m3.
void setRows(CatalBaseImpl &d, Rows rows)
{
    // A row's position in this list is its number less one, so checks[3] is row M4. The rows are
    // cleared first because the dialog starts with the four of them checked.
    const QList<QCheckBox *> checks{d.checkBoxDeltaM1, d.checkBoxDeltaM2, d.checkBoxDeltaM3,
                                    d.checkBoxDeltaM4};
    for (QCheckBox *check : checks)
        check->setChecked(false);
    // Set in each case, even when row M3 stays unchecked. The edits D, A, B and C are the
    // threshold, factor, addend and else value: f(m3) = 1.25 * m3 + -0.5 from 2.5 up, otherwise 3.
    d.lineEditDeltaM3_D->setText(QStringLiteral("2.5"));
    d.lineEditDeltaM3_A->setText(QStringLiteral("1.25"));
    d.lineEditDeltaM3_B->setText(QStringLiteral("-0.5"));
    d.lineEditDeltaM3_C->setText(QStringLiteral("3"));
    switch (rows) {
    case NoRow: break;
    case OneRow: checks[1]->setChecked(true); break;
    // Index 1 is the second magnitude. Row M1 now lists m2, as row M2 does by default, which gives
    // two equal lines.
    case TwoOnOneMagnitude:
        checks[0]->setChecked(true);
        checks[1]->setChecked(true);
        d.comboBoxDeltaM1->setCurrentIndex(1);
        break;
    // Row M1 picks m3 while row M3 is unchecked and holds other coefficients. The expected line
    // has row M1's factor 1.0; a 1.25 would mean that the coefficients were looked up by
    // magnitude.
    case FirstOnThird:
        checks[0]->setChecked(true);
        checks[3]->setChecked(true);
        d.comboBoxDeltaM1->setCurrentIndex(2);
        break;
    case FirstAndThirdOnThird:
        checks[0]->setChecked(true);
        checks[2]->setChecked(true);
        d.comboBoxDeltaM1->setCurrentIndex(2);
        break;
    }
}

// Numbers appear as the edits hold them, without reformatting: the default factor is the text 1.0,
// while the else value in lineM3 is 3, not 3.0, and a negative addend reads "+ -0.5".
const QString lineM1 = QStringLiteral(" f(m1) = 1.0 * m1 + 0.0 if m1 greater or equal to 0.0 else  f(m1) = 0.0\n");
const QString lineM2 = QStringLiteral(" f(m2) = 1.0 * m2 + 0.0 if m2 greater or equal to 0.0 else  f(m2) = 0.0\n");
const QString lineM3 = QStringLiteral(" f(m3) = 1.25 * m3 + -0.5 if m3 greater or equal to 2.5 else  f(m3) = 3\n");
const QString lineM4 = QStringLiteral(" f(m4) = 1.0 * m4 + 0.0 if m4 greater or equal to 0.0 else  f(m4) = 0.0\n");
// m3 as row M1 lists it, with row M1's coefficients (the former rule took row M3's).
const QString lineM3OfRow1 = QStringLiteral(" f(m3) = 1.0 * m3 + 0.0 if m3 greater or equal to 0.0 else  f(m3) = 0.0\n");
// Indexed by the current index of comboBoxDeltaFunction, so the order must match the combo box;
// index 3 is Average. The leading blank is part of the text.
const QStringList words{" Priority Value", " Maximum", " Minimum", " Average"};

// The limits and function part of a description for a set of rows and a combination.
QString functionPart(Rows rows, int combination)
{
    // Without a checked row the whole function part is left out. With one row there is nothing to
    // combine, so the combination does not affect the text; with two, the word and the braced list
    // come before the lines.
    switch (rows) {
    case NoRow: return limitsText;
    case OneRow: return limitsText + functionLead + lineM2;
    case TwoOnOneMagnitude:
        return limitsText + functionLead + words[combination] + QStringLiteral(" {  f(m2), f(m2)  }\n")
            + lineM2 + lineM2;
    case FirstOnThird:
        return limitsText + functionLead + words[combination] + QStringLiteral(" {  f(m3), f(m4)  }\n")
            + lineM3OfRow1 + lineM4;
    default:
        // Two rows list m3, each with its own coefficients.
        return limitsText + functionLead + words[combination] + QStringLiteral(" {  f(m3), f(m3)  }\n")
            + lineM3OfRow1 + lineM3;
    }
}

} // namespace

// The parameter side of the merge and compare dialog: the description and its refusals,
// storing the widgets (a cleared row keeps its saved function), the wizard's check and
// store.
class TestCatalBaseParameters : public QObject
{
    Q_OBJECT

    // A merge dialog with the add-ins a.csf and b.csf, or a compare dialog with the
    // reference "ref Initial.csf" and the mode Difference.
    std::unique_ptr<CatalBaseImpl> ready(Window &w, int mode, int taskMode)
    {
        // Both kinds of catalog are set up whatever the mode, so a dialog that described the other
        // task's catalogs would be noticed. The add-in paths are joined with an asterisk, the form
        // in which the project keeps the list.
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString b = w.catalog("b.csf", {record(2006, 2, 3, 4, 5, 607), record(2006, 2, 3, 4, 15, 607)});
        const QString reference = w.catalog("ref Initial.csf", {record(2005, 1, 1, 0, 0, 0)});
        w.project->mergeAddInList->setValue(a + QLatin1Char('*') + b);
        w.project->compareReference->setValue(reference);
        // An index into the mode box, counted from zero: 1 is Difference. The dialog's compareMode
        // is one higher, so it becomes 2, and it is 0 for a merge.
        w.project->compareMode->setValue(QStringLiteral("1"));
        return w.dialog(mode, taskMode);
    }

    std::unique_ptr<Window> tableWindow;

private slots:
    // QTest calls this once, after the last test function. Resetting an empty pointer does
    // nothing, so it also works when the table did not run and no window was made.
    void cleanupTestCase() { tableWindow.reset(); }

    // Literal descriptions of four typical cases.
    void goldenDescriptions()
    {
        Window w;
        ScriptedPrompt prompt;
        {
            // Each case has its own block, so its dialog is gone before the next one is built on
            // the same project.
            const auto d = ready(w, 0, TaskMode::Tool);
            QVERIFY(d->describeParameters());
            QCOMPARE(d->description, QStringLiteral(
                "Initial catalog \"catalog.csf\" has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
                "List add-ins files:\n"
                "1: \"a.csf\"  has 1 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 1/ 1  0: 0: 0.00\n"
                "2: \"b.csf\"  has 2 records from 2006/ 2/ 3  4: 5: 6.07 to 2006/ 2/ 3  4:15: 6.07\n")
                + defaultLimitsAndFunctions + QStringLiteral("\n"));
            QCOMPARE(d->compareMode, 0);
            QCOMPARE(d->deltaTime, 60);
            QCOMPARE(d->deltaDepth, 1);
            QCOMPARE(d->deltaLatitude, 0.01f);
            QCOMPARE(d->deltaMagnitude, 1.0f);
            QCOMPARE(d->criterion->priority, std::vector<int>({0, 1, 2, 3}));
            QVERIFY(d->matchFunction == &FindDupFunc::match);
        }
        {
            const auto d = ready(w, 1, TaskMode::ProjectRun);
            setRows(*d, FirstOnThird);
            d->spinBoxDeltaTime->setValue(30);
            d->lineEditDeltaLongitude->setText(QStringLiteral("2"));
            d->comboBoxDeltaFunction->setCurrentIndex(3);
            QVERIFY(d->describeParameters());
            QCOMPARE(d->description, QStringLiteral(
                "Current catalog has 3 records from 2004/ 1/ 1 10: 0: 0.00 to 2004/ 1/ 3 12:30:45.50\n\n"
                "Reference catalog \"ref Initial.csf\" has 1 records from 2005/ 1/ 1  0: 0: 0.00 to 2005/ 1/ 1  0: 0: 0.00\n\n"
                "The mode is \"Difference\"\n\n"
                "\nProximity limits: Time: 30 ; Latitude: 0.01 ; Longitude: 2 ; Depth: 1 ;"
                "Magnitude function: 1.0 ,\nwhere\n"
                "Magnitude function to define Delta Magnitude equals to\n"
                " Average {  f(m3), f(m4)  }\n"
                " f(m3) = 1.0 * m3 + 0.0 if m3 greater or equal to 0.0 else  f(m3) = 0.0\n"
                " f(m4) = 1.0 * m4 + 0.0 if m4 greater or equal to 0.0 else  f(m4) = 0.0\n"
                "\n"));
            QCOMPARE(d->compareMode, 2);
            QCOMPARE(d->deltaLongitude, 2.0f);
            // The list holds the picked magnitudes, counted from zero: row M1 picks index 2 and
            // row M4 keeps index 3. The numbers of the checked rows would give {0, 3} instead.
            QCOMPARE(d->criterion->priority, std::vector<int>({2, 3}));
            QVERIFY(dynamic_cast<FindAverage *>(d->criterion.get()));
        }
        {
            const auto d = ready(w, 0, TaskMode::Wizard);
            setRows(*d, NoRow);
            QVERIFY(d->describeParameters());
            // Two line ends follow the limits: one closes the parameters, the second is added for
            // a merge. The compare case above ends with one.
            QCOMPARE(d->description, addInsText + limitsText + QStringLiteral("\n\n"));
            // No row: a criterion all the same, with an empty list.
            QVERIFY(d->criterion && d->criterion->priority.empty());
        }
        QVERIFY(prompt.shown.isEmpty());
    }

    // File names are inserted as they are: a percent sign or the word Initial in a name
    // stays.
    void fileNamesAsTheyAre()
    {
        Window w;
        // In a chain of QString::arg() calls, a %1 that came in with a name inserted earlier is
        // filled by the next call. A name like this one would then show a later value in place of
        // its own characters.
        const QString addIn = w.catalog("a%1%2.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString reference = w.catalog("Initial %1.csf", {record(2005, 1, 1, 0, 0, 0)});
        w.project->mergeAddInList->setValue(addIn);
        w.project->compareReference->setValue(reference);
        const auto merging = w.dialog(0, TaskMode::Wizard);
        QVERIFY(merging->describeParameters());
        QVERIFY(merging->description.startsWith(QStringLiteral("List add-ins files:\n1: \"a%1%2.csf\"  has 1 records")));
        const auto comparing = w.dialog(1, TaskMode::Wizard);
        QVERIFY(comparing->describeParameters());
        QVERIFY(comparing->description.startsWith(QStringLiteral("Reference catalog \"Initial %1.csf\" has 1 records")));
    }

    // Every task, TaskMode, set of rows and combination: the description's parts.
    void descriptionTable_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("taskMode");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("combination");
        // 2 tasks, 3 modes, 5 sets of rows and 4 combinations make 120 rows. The loop variables
        // are int even for the enum, since the columns are declared as int and QTest compares the
        // types.
        for (int mode : {0, 1})
            for (int taskMode : {0, 1, 2})
                for (int rows : {NoRow, OneRow, TwoOnOneMagnitude, FirstOnThird,
                                 FirstAndThirdOnThird})
                    for (int combination = 0; combination < 4; ++combination)
                        QTest::addRow("%s %d rows %d combination %d", mode ? "compare" : "merge",
                                      taskMode, rows, combination)
                            << mode << taskMode << rows << combination;
    }
    void descriptionTable()
    {
        QFETCH(int, mode);
        QFETCH(int, taskMode);
        QFETCH(int, rows);
        QFETCH(int, combination);
        // One window serves the whole table: each row has its own dialog.
        if (!tableWindow)
            tableWindow = std::make_unique<Window>();
        const auto d = ready(*tableWindow, mode, taskMode);
        setRows(*d, Rows(rows));
        d->comboBoxDeltaFunction->setCurrentIndex(combination);
        // describeParameters() appends to the description instead of replacing it, so text put in
        // beforehand has to survive at the front.
        d->description = QStringLiteral("kept ");
        QVERIFY(d->describeParameters());
        const QString head = taskMode == TaskMode::Tool ? initialSummary
            : taskMode == TaskMode::ProjectRun        ? currentSummary
                                                      : QString();
        const QString catalogs = mode ? referenceText + QStringLiteral("The mode is \"Difference\"\n\n")
                                      : addInsText;
        QCOMPARE(d->description, QStringLiteral("kept ") + head + catalogs
                                     + functionPart(Rows(rows), combination) + QLatin1Char('\n')
                                     + (mode ? QString() : QStringLiteral("\n")));
        // The criterion applies what the description shows: each row's own function.
        if (rows == FirstAndThirdOnThird) {
            // Entry i of these vectors belongs to the i-th checked row, not to magnitude i: row M1
            // gives slope 1.0 and threshold 0.0, row M3 gives 1.25 and 2.5. These values are exact
            // in binary, so comparing the floats for equality is reliable.
            QCOMPARE(d->criterion->priority, std::vector<int>({2, 2}));
            QCOMPARE(d->criterion->slope, std::vector<float>({1.0f, 1.25f}));
            QCOMPARE(d->criterion->threshold, std::vector<float>({0.0f, 2.5f}));
        }
    }

    // Without add-ins or a reference catalog the description is refused with a message,
    // and the wizard's check asks nothing.
    void refusals_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("merge") << 0 << "Files to merge section:\nPush button \"Browse\" to browse catalogs for merge action ";
        QTest::newRow("compare") << 1 << "Two catalog actions section:\nPush button \"...\" to browse Reference Catalog Name ";
    }
    void refusals()
    {
        QFETCH(int, mode);
        QFETCH(QString, message);
        Window w;
        // Opened without ready(), so the project has been given neither add-ins nor a reference.
        const auto d = w.dialog(mode, TaskMode::Wizard);
        ScriptedPrompt prompt;
        QVERIFY(!d->checkParameters());
        QCOMPARE(prompt.messages(), QStringList{message});
        // The refusal comes before text is added or a criterion is built, so after a false result
        // on a new dialog the criterion is null and must not be used.
        QVERIFY(d->description.isEmpty());
        QVERIFY(!d->criterion);
        // The wizard's store carries on: the two marker lines with nothing between.
        d->storeToProject();
        // arg() replaces each occurrence of %1, so the one call puts the task name into both
        // marker lines.
        QCOMPARE(w.messages(), QStringLiteral("*** Task: %1 ***\n\n*** End of Task: %1 ***\n\n")
                                   .arg(d->taskName()));
    }

    // The wizard's check asks in the Wizard mode too, never in a project run.
    void checkParameters_data()
    {
        QTest::addColumn<int>("taskMode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Wizard, Yes") << int(TaskMode::Wizard) << int(QMessageBox::Yes) << true;
        QTest::newRow("Wizard, No") << int(TaskMode::Wizard) << int(QMessageBox::No) << false;
        QTest::newRow("Tool, No") << int(TaskMode::Tool) << int(QMessageBox::No) << false;
        // An answer of 0 means that no question is expected: the test then scripts none and wants
        // the list of prompts to be empty.
        QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun) << 0 << true;
    }
    void checkParameters()
    {
        QFETCH(int, taskMode);
        QFETCH(int, answer);
        QFETCH(bool, result);
        Window w;
        const auto d = ready(w, 1, taskMode);
        ScriptedPrompt prompt;
        if (answer)
            prompt.answer(QMessageBox::StandardButton(answer));
        QCOMPARE(d->checkParameters(), result);
        QCOMPARE(prompt.shown.size(), answer ? 1 : 0);
        if (answer) {
            const ScriptedPrompt::Shown &question = prompt.shown.first();
            QCOMPARE(question.icon, QMessageBox::Warning);
            QCOMPARE(question.title, QStringLiteral("Compare catalogs"));
            QCOMPARE(question.text, QStringLiteral("Do you want to execute Compare catalogs?\n\n") + d->description);
            QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
            // Yes is the default and No the escape button, so Enter starts the task while Escape
            // refuses it.
            QCOMPARE(question.defaultButton, QMessageBox::Yes);
            QCOMPARE(question.escapeButton, QMessageBox::No);
        }
    }

    // Storing: the limits, the lists, the choices and the rows; a cleared row stores
    // "0@" with its saved magnitude and coefficients and shows them next time.
    void storeParameters()
    {
        Window w;
        ProjectParameters &p = *w.project;
        {
            // The dialog is gone at the end of this block, so the values compared below have
            // reached the project and are not just held in widgets.
            const auto d = ready(w, 0, TaskMode::Tool);
            d->spinBoxDeltaTime->setValue(45);
            d->spinBoxDeltaDepth->setValue(7);
            d->lineEditDeltaLatitude->setText(QStringLiteral("0.5"));
            d->lineEditDeltaLongitude->setText(QStringLiteral("0.25"));
            d->lineEditDf->setText(QStringLiteral("0.3"));
            d->comboBoxDeltaFunction->setCurrentIndex(2);
            d->comboBoxMode->setCurrentIndex(3);
            d->comboBoxDeltaM1->setCurrentIndex(3);
            d->lineEditDeltaM1_C->setText(QStringLiteral("-2"));
            // The row is cleared and then edited, and those edits are dropped: it is stored with
            // its earlier magnitude index 1 and factor 1.0, not with 3 and 5.
            d->checkBoxDeltaM2->setChecked(false);
            d->comboBoxDeltaM2->setCurrentIndex(3);
            d->lineEditDeltaM2_A->setText(QStringLiteral("5"));
            // The delete button acts on the current row, so a.csf is selected first and b.csf
            // remains.
            d->listWidget->setCurrentRow(0);
            d->toolButtonDel->click();
            d->storeParameters();
        }
        QCOMPARE(p.twoCatalogDeltaTime->value, QStringLiteral("45"));
        QCOMPARE(p.twoCatalogDeltaDepth->value, QStringLiteral("7"));
        QCOMPARE(p.twoCatalogDeltaLatitude->value, QStringLiteral("0.5"));
        QCOMPARE(p.twoCatalogDeltaLongitude->value, QStringLiteral("0.25"));
        QCOMPARE(p.twoCatalogDeltaMagnitude->value, QStringLiteral("0.3"));
        QCOMPARE(p.twoCatalogDeltaMagnitudeFunction->value, QStringLiteral("2"));
        QCOMPARE(p.compareMode->value, QStringLiteral("3"));
        // The string holds the check mark, the magnitude index and four coefficients. The factor
        // of edit A is the fourth part, and the -2 typed into edit C is the last.
        QCOMPARE(p.twoCatalogMagnitudeFunction1->value, QStringLiteral("1@3@0.0@1.0@0.0@-2"));
        QCOMPARE(p.twoCatalogMagnitudeFunction2->value, QStringLiteral("0@1@0.0@1.0@0.0@0.0"));
        QCOMPARE(p.mergeAddInList->value, w.missing("b.csf"));
        QCOMPARE(p.mergeAddInList->items, QStringList{w.missing("b.csf")});

        // Built with w.dialog(), since ready() would write the add-in list and the mode again over
        // what was just stored.
        const auto again = w.dialog(0);
        QVERIFY(!again->checkBoxDeltaM2->isChecked());
        QCOMPARE(again->comboBoxDeltaM2->currentIndex(), 1);
        QCOMPARE(again->lineEditDeltaM2_A->text(), QStringLiteral("1.0"));
        QCOMPARE(again->comboBoxDeltaM1->currentIndex(), 3);
        QCOMPARE(again->lineEditDeltaM1_C->text(), QStringLiteral("-2"));
        QCOMPARE(again->spinBoxDeltaTime->value(), 45);
    }

    // The wizard's store: the block with one colon in its end line, the widgets in the
    // project and every value's initial copy its value.
    void storeToProject()
    {
        Window w;
        const auto d = ready(w, 1, TaskMode::Wizard);
        d->comboBoxMode->setCurrentIndex(2);
        d->spinBoxDeltaTime->setValue(20);
        d->storeToProject();
        // Index 2 plus one. storeToProject() works this out by itself, as the test has not called
        // describeParameters() or checkParameters() before it.
        QCOMPARE(d->compareMode, 3);
        // The time is changed on a copy of limitsText, because replace() works in place and the
        // constant serves the other tests too.
        QCOMPARE(w.messages(),
                 QStringLiteral("*** Task: Compare catalogs ***\n\n") + referenceText
                     + QStringLiteral("The mode is \"Equivalence\"\n\n")
                     + QString(limitsText).replace(QStringLiteral("Time: 60"), QStringLiteral("Time: 20"))
                     + functionLead
                     + QStringLiteral(" Priority Value {  f(m1), f(m2), f(m3), f(m4)  }\n")
                     + lineM1 + lineM2
                     + QStringLiteral(" f(m3) = 1.0 * m3 + 0.0 if m3 greater or equal to 0.0 else  f(m3) = 0.0\n")
                     + lineM4 + QStringLiteral("\n*** End of Task: Compare catalogs ***\n\n"));
        QCOMPARE(w.project->compareMode->value, QStringLiteral("2"));
        QCOMPARE(w.project->twoCatalogDeltaTime->initialValue, QStringLiteral("20"));
        for (PropertyValue *value : d->values)
            QCOMPARE(value->initialValue, value->value);
    }
};

TREMLIST_TEST(TestCatalBaseParameters)
#include "tst_catalbaseparameters.moc"
