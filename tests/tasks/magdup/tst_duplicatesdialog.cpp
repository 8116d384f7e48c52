/*
 * Drives DoubleBaseImpl through its widgets and compares the result with short texts: "id=text"
 * stands for a project value, "widget=value" for what the dialog shows. A typical test puts values
 * into a project, constructs the dialog, which reads them, edits widgets and calls a store method,
 * then looks at the project again. Each test builds its own TaskWindow and project before the
 * dialog, so the dialog is destroyed first and its pointers to them stay valid. The remaining
 * tests cover the radio and copy buttons, the window position and the help page.
 */
#include "doublebaseimpl.h"

#include "correctiontab.h"
#include "dictionary.h"
#include "duplicatesfixture.h"
#include "formlayout.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "linedocproperty.h"
#include "loadedproject.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "propertyenumvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertymodel.h"
#include "propertytransformfunction.h"
#include "settingsparameters.h"
#include "testregistry.h"

#include <QHeaderView>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

using namespace DuplicatesFixture;
using FormLayout::comboItems;

// The duplicates dialog: construction in its three modes, the values shown in the
// widgets and stored back, the copy buttons and the radio buttons.
class TestDuplicatesDialog : public QObject
{
    Q_OBJECT

private slots:
    // The page is the tab that is in front after construction: a project run starts on page 1, the
    // other two modes on page 0.
    void constructionByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("page");
        QTest::newRow("Tool") << int(TaskMode::Tool) << 0;
        QTest::newRow("Wizard") << int(TaskMode::Wizard) << 0;
        QTest::newRow("ProjectRun") << int(TaskMode::ProjectRun) << 1;
    }

    void constructionByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, page);
        TaskWindow tw;
        // Brings the errors tab to the front first, so that the check of the current tab below can
        // tell whether the dialog switched to the messages or left the tab alone.
        tw.window->bottomWindow->showErrors();
        CatTable *table = tw.table();
        QWidget wizardPage;
        ProjectParameters project;
        const bool wizard = mode == TaskMode::Wizard;
        // The wizard passes a plain page widget instead of a catalog table, and so owner must be
        // null in that mode.
        DoubleBaseImpl dialog(wizard ? &wizardPage : table, &project, mode);

        QCOMPARE(dialog.windowTitle(), QStringLiteral("Remove duplicates"));
        QVERIFY(dialog.isModal());
        // The parent argument only tells the dialog whom it works for; it must not become the Qt
        // parent, which would also delete the dialog.
        QVERIFY(!dialog.parentWidget());
        QCOMPARE(dialog.owner, wizard ? nullptr : table);
        QCOMPARE(dialog.tabWidget->currentIndex(), page);
        // Two different rules: the Project button is missing only in the Tool mode, the text label
        // only in the wizard.
        QCOMPARE(dialog.toolButtonProject->isHidden(), mode == TaskMode::Tool);
        QCOMPARE(dialog.textLabel->isHidden(), wizard);
        QVERIFY(dialog.textLabel->text().isEmpty());
        QVERIFY(!dialog.buttonOk->isEnabled());
        QVERIFY(!dialog.toolButtonSearch->isEnabled());
        QCOMPARE(dialog.progressBar->minimum(), 1);
        QCOMPARE(dialog.progressBar->maximum(), 10);
        // A value below the minimum is how QProgressBar represents the state in which no progress
        // has been made yet.
        QVERIFY(dialog.progressBar->value() < 1);
        QCOMPARE(dialog.stopLimit, 250);
        QVERIFY(dialog.firstRun);
        // The criteria and the operations chosen from them stay unset after construction, whatever
        // the mode.
        QVERIFY(!dialog.findDupFunc && !dialog.removeDupFunc);
        QVERIFY(!dialog.matchOperation && !dialog.decideOperation);

        // The header opens the Corrections block in every mode, the Messages block only
        // in the Tool mode, which brings the Messages tab to the front.
        BottomWindow *bottom = tw.window->bottomWindow;
        QCOMPARE(bottom->correctionTab->toPlainText(), taskHeader);
        QCOMPARE(dialog.correctionTab, bottom->correctionTab);
        QCOMPARE(tw.messages(), mode == TaskMode::Tool ? taskHeader : QString());
        QCOMPARE(tw.currentTab(), mode == TaskMode::Tool ? TaskWindow::messagesTab
                                                         : TaskWindow::errorsTab);

        // The pair table: two empty record rows and "Leave", catalog columns, one whole
        // row at a time; its column widths are the catalog table's outside the wizard.
        PropertyModel *model = dialog.pairModel;
        QCOMPARE(dialog.table->model(), model);
        QCOMPARE(model->parent(), &dialog);
        // Rows 0 and 1 take the two records of a pair and row 2 is the "Leave" choice. With 15
        // columns the last index is 14, the "#" column, which holds the text of that choice.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 15);
        QCOMPARE(model->headerData(14, Qt::Horizontal).toString(), QStringLiteral("#"));
        QCOMPARE(model->headerData(2, Qt::Vertical).toString(), QStringLiteral("Leave"));
        QCOMPARE(model->data(model->index(2, 14)).toString(), QStringLiteral("Leave intact"));
        QVERIFY(model->data(model->index(0, 0)).toString().isEmpty());
        QCOMPARE(dialog.pairSelection, dialog.table->selectionModel());
        QCOMPARE(dialog.table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(dialog.table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(dialog.table->alternatingRowColors());
        QHeaderView *columns = dialog.table->horizontalHeader();
        // Without a catalog table there are no widths to copy, so the header must keep its default
        // section size.
        if (wizard) {
            QCOMPARE(columns->sectionSize(0), columns->defaultSectionSize());
            QVERIFY(!columns->stretchLastSection());
        } else {
            QCOMPARE(columns->sectionSize(0), table->horizontalHeader()->sectionSize(0));
            QCOMPARE(columns->sectionSize(6), table->horizontalHeader()->sectionSize(6));
            QVERIFY(columns->stretchLastSection());
        }

        const QStringList names{"m1", "m2", "m3", "m4"};
        // Four combo boxes of the removal priority followed by four of the delta functions; the
        // checks of the first and last element pin that order.
        QCOMPARE(dialog.magnitudeCombos.size(), 8);
        for (QComboBox *combo : qAsConst(dialog.magnitudeCombos))
            QCOMPARE(comboItems(combo), names);
        QCOMPARE(dialog.magnitudeCombos.first(), dialog.comboBoxRemM1);
        QCOMPARE(dialog.magnitudeCombos.last(), dialog.comboBoxDeltaM4);
        // The position in this list is what the project stores as value 25: 5 means "minimum
        // less". Reordering the items would change the meaning of saved projects.
        QCOMPARE(comboItems(dialog.comboBoxRemFunction),
                 QStringList({"value greater", "value less", "maximum greater", "maximum less",
                              "minimum greater", "minimum less", "average greater",
                              "average less"}));
        // Likewise stored by position, as value 34, and in a different order from the removal
        // criteria: here 1 is "maximum" and 2 is "minimum".
        QCOMPARE(comboItems(dialog.comboBoxDeltaFunction),
                 QStringList({"value", "maximum", "minimum", "average"}));

        // The task's 21 values in their order; 21 bindings, the last 16 to coefficient
        // values 101 to 116 that belong to the dialog.
        QVector<int> ids;
        for (const PropertyValue *value : qAsConst(dialog.values))
            ids << value->id;
        // The order is not numeric: depth, 20, comes after latitude and longitude, 21 and 22, and
        // 124 directly follows 24. Code that walks the list by position depends on it.
        QCOMPARE(ids, QVector<int>({24, 124, 34, 25, 15, 16, 17, 18, 19, 21, 22, 20, 23, 26, 27,
                                    28, 29, 30, 31, 32, 33}));
        QCOMPARE(dialog.magnitudeFunctions[2], project.duplicateMagnitudeFunction3);
        // Five limits come first, then four coefficients for each of the four function rows: 5 + 4
        // * 4 = 21.
        QCOMPARE(dialog.editBindings.size(), 21);
        QCOMPARE(dialog.coefficientValues.size(), std::size_t(16));
        // Coefficient i has the id 101 + i and the binding 5 + i, so the last one, i = 15, is
        // value 116 at binding 20. The empty names mark them as values that exist only for the
        // dialog.
        for (std::size_t i = 0; i < 16; ++i) {
            QCOMPARE(dialog.coefficientValues[i]->id, int(101 + i));
            QVERIFY(dialog.coefficientValues[i]->name.isEmpty());
            QCOMPARE(dialog.editBindings[int(5 + i)]->value, dialog.coefficientValues[i]);
        }
        QCOMPARE(dialog.editBindings[0]->editor, dialog.spinBoxDeltaTime);
        QCOMPARE(dialog.editBindings[3]->editor, dialog.spinBoxDeltaDepth);
        // Within a row the coefficients run from the D edit to the C edit, so binding 5 is the
        // first edit of row M1 and binding 20 the last of row M4.
        QCOMPARE(dialog.editBindings[5]->editor, dialog.lineEditDeltaM1_D);
        QCOMPARE(dialog.editBindings[20]->editor, dialog.lineEditDeltaM4_C);
        // The ranges come from the values.
        QCOMPARE(dialog.spinBoxDeltaTime->minimum(), 10);
        QCOMPARE(dialog.spinBoxDeltaTime->maximum(), 600);
        QCOMPARE(dialog.spinBoxDeltaDepth->maximum(), 999);
        QVERIFY(dialog.lineEditDeltaM1_B->validator());
    }

    void stopLimit_data()
    {
        // The quarter is rounded down: 1003 / 4 gives 250 and 999 / 4 gives 249. A text that is no
        // number and a negative size both give 0, never a negative limit.
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("stopLimit");
        QTest::newRow("1000") << "1000" << 250;
        QTest::newRow("1003") << "1003" << 250;
        QTest::newRow("999") << "999" << 249;
        QTest::newRow("no number") << "many" << 0;
        QTest::newRow("negative") << "-400" << 0;
    }

    // A quarter of the corrections page size, read once when the dialog is built.
    void stopLimit()
    {
        QFETCH(QString, pageSize);
        QFETCH(int, stopLimit);
        TaskWindow tw;
        // Has to be set before the dialog is constructed, because that is when the limit is read.
        tw.window->appSettings->correctionPageSize->value = pageSize;
        ProjectParameters project;
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::Tool);
        QCOMPARE(dialog.stopLimit, stopLimit);
        // A limit that followed the setting would now be 500.
        tw.window->appSettings->correctionPageSize->value = QStringLiteral("2000");
        QCOMPARE(dialog.stopLimit, stopLimit);
    }

    void showParameters_data()
    {
        QTest::addColumn<QStringList>("project");
        QTest::addColumn<QStringList>("shown");
        // An empty project list leaves the parameters at their defaults. The four texts of
        // rowEdits() are in the order of the coefficients in the function text.
        QTest::newRow("defaults")
            << QStringList()
            << QStringList({"spinBoxDeltaTime=60", "lineEditDeltaLatitude=0.01",
                            "lineEditDeltaLongitude=0.01", "spinBoxDeltaDepth=1", "lineEditDf=1.0",
                            "radioAuto=1", "radioDialog=0", "radioFirst=1", "radioSecond=0",
                            "interactive=0", "removeFirstOnTie=1", "removeSecondOnTie=0",
                            "table.visible=0", "toolButtonSearch.visible=0", "checkBoxRemM1=1",
                            "checkBoxRemM4=1", "comboBoxRemM1=0", "comboBoxRemM2=1",
                            "comboBoxRemM3=2", "comboBoxRemM4=3", "comboBoxRemFunction=0",
                            "checkBoxDeltaM1=1", "checkBoxDeltaM4=1", "comboBoxDeltaM2=1",
                            "comboBoxDeltaM4=3", "comboBoxDeltaFunction=0"})
                   + rowEdits(1, {"0.0", "1.0", "0.0", "0.0"})
                   + rowEdits(4, {"0.0", "1.0", "0.0", "0.0"});
        // Value 24 selects the interactive removal and 124 the second record on a tie. The paired
        // radio buttons are both checked, since each must show the opposite of the other.
        QTest::newRow("interactive, second, criteria")
            << QStringList({"24=1", "124=1", "25=5", "34=2"})
            << QStringList({"radioDialog=1", "radioAuto=0", "radioSecond=1", "radioFirst=0",
                            "interactive=1", "removeFirstOnTie=0", "removeSecondOnTie=1",
                            "table.visible=1", "toolButtonSearch.visible=1",
                            "comboBoxRemFunction=5", "comboBoxDeltaFunction=2"});
        // Slot 2 is off (27=0), so its stored index 3 is ignored and the combo box shows 1, which
        // is m2. Slot 3 is on (28=1) and shows its stored index 0.
        QTest::newRow("unused priority slot shows its default magnitude")
            << QStringList({"27=0", "31=3", "28=1", "32=0"})
            << QStringList({"checkBoxRemM2=0", "comboBoxRemM2=1", "checkBoxRemM3=1",
                            "comboBoxRemM3=0"});
        // A cleared row shows what OK stores for it: the saved copy's magnitude and
        // coefficients (here the defaults), not the text it was set to.
        QTest::newRow("disabled function row shows its saved copy")
            << QStringList({"17=0@0@2.5@1.5@0.5@0.1"})
            << QStringList({"checkBoxDeltaM3=0", "comboBoxDeltaM3=2"})
                   + rowEdits(3, {"0.0", "1.0", "0.0", "0.0"});
        // The parts are the on flag, the magnitude index and four coefficients: 1 ticks the row, 3
        // selects m4 and 1.25, 2.0, -0.5 and 0.2 fill the edits.
        QTest::newRow("enabled function row")
            << QStringList({"16=1@3@1.25@2.0@-0.5@0.2"})
            << QStringList({"checkBoxDeltaM2=1", "comboBoxDeltaM2=3"})
                   + rowEdits(2, {"1.25", "2.0", "-0.5", "0.2"});
        // A defined state for values that a project file may hold.
        QTest::newRow("removal mode and order neither 0 nor 1")
            << QStringList({"24=2", "124="})
            << QStringList({"radioAuto=1", "radioFirst=1", "interactive=0", "removeFirstOnTie=1",
                            "removeSecondOnTie=0", "table.visible=0"});
        // The removal function has indices 0 to 7 and the delta function 0 to 3, so 8 and 4 are
        // each one too many. Slots 1 and 4 fall back to their own magnitudes, 0 and 3, and not to
        // a common one.
        QTest::newRow("indices outside the items show the default index")
            << QStringList({"25=8", "34=4", "26=1", "30=-1", "29=1", "33=7"})
            << QStringList({"comboBoxRemFunction=0", "comboBoxDeltaFunction=0",
                            "comboBoxRemM1=0", "comboBoxRemM4=3"});
        // A spin box can show only numbers in its range, so the time "abc" ends at its minimum,
        // 10. A line edit shows the text as it is, because a validator restricts typing and not
        // text set by the program.
        QTest::newRow("texts that are no numbers")
            << QStringList({"19=abc", "20=", "21=north", "25=value", "30=x", "15=1@z@a@b@c@d"})
            << QStringList({"spinBoxDeltaTime=10", "spinBoxDeltaDepth=0",
                            "lineEditDeltaLatitude=north", "comboBoxRemFunction=0",
                            "comboBoxRemM1=0", "checkBoxDeltaM1=1", "comboBoxDeltaM1=0"})
                   + rowEdits(1, {"a", "b", "c", "d"});
    }

    // The project's values as the widgets show them after construction.
    void showParameters()
    {
        QFETCH(QStringList, project);
        QFETCH(QStringList, shown);
        TaskWindow tw;
        ProjectParameters parameters;
        // Must come before the dialog is constructed; the widgets are filled from the project at
        // that point.
        setValues(parameters, project);
        DoubleBaseImpl dialog(tw.table(), &parameters, TaskMode::Tool);
        QCOMPARE(mismatches(dialog, shown), QString());
        // An index of -1 would leave a combo box blank and give the store a choice that does not
        // exist, so this must hold even for the rows with unusable values.
        for (QComboBox *combo : dialog.findChildren<QComboBox *>())
            QVERIFY2(combo->currentIndex() >= 0, qPrintable(combo->objectName()));
    }

    void storeParameters_data()
    {
        QTest::addColumn<QStringList>("project");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("stored");
        // What the user entered in a row that is then off is discarded: neither m1 nor 3, 4, 5 and
        // 6 arrive in the project, only the flag 0 with magnitude 2 and the coefficients 0.0, 1.0,
        // 0.0 and 0.0.
        QTest::newRow("row M3 unchecked takes the function's default parts")
            << QStringList({"17=1@2@1.5@2.0@0.5@0.1"})
            << QStringList({"checkBoxDeltaM3=0", "comboBoxDeltaM3=0"})
                   + rowEdits(3, {"3", "4", "5", "6"})
            << QStringList({"17=0@2@0.0@1.0@0.0@0.0"});
        // The coefficients are stored as text, so -1 stays "-1" and is not rewritten as "-1.0".
        QTest::newRow("row M1 with another source and coefficients as typed")
            << QStringList()
            << QStringList({"comboBoxDeltaM1=2"}) + rowEdits(1, {"1.5", "0.9", "0.3", "-1"})
            << QStringList({"15=1@2@1.5@0.9@0.3@-1"});
        QTest::newRow("row M4 ticked")
            << QStringList({"18=0@3@0.0@1.0@0.0@0.0"})
            << QStringList({"checkBoxDeltaM4=1", "comboBoxDeltaM4=1"})
            << QStringList({"18=1@1@0.0@1.0@0.0@0.0"});
        // Neither the project's 3 nor the 3 selected in the combo box survives in an unused slot;
        // its own default index, 1, is stored.
        QTest::newRow("priority slot 2 unchecked")
            << QStringList({"31=3"})
            << QStringList({"checkBoxRemM2=0", "comboBoxRemM2=3"})
            << QStringList({"27=0", "31=1"});
        QTest::newRow("priority slot 3 with m4")
            << QStringList() << QStringList({"comboBoxRemM3=3"})
            << QStringList({"28=1", "32=3"});
        QTest::newRow("interactive, second, criteria")
            << QStringList()
            << QStringList({"radioDialog=1", "radioSecond=1", "comboBoxRemFunction=7",
                            "comboBoxDeltaFunction=3"})
            << QStringList({"24=1", "124=1", "25=7", "34=3"});
        // 600 and 999 are the upper ends of the two spin boxes and must still be accepted
        // unchanged.
        QTest::newRow("limits as the widgets show them")
            << QStringList()
            << QStringList({"spinBoxDeltaTime=600", "lineEditDeltaLatitude=0.5",
                            "lineEditDeltaLongitude=2", "spinBoxDeltaDepth=999",
                            "lineEditDf=0.25"})
            << QStringList({"19=600", "21=0.5", "22=2", "20=999", "23=0.25"});
        // No edits here: storing alone replaces what the widgets could not show. The time 5000 was
        // already cut to 600 when it was shown, and unknown choices become 0.
        QTest::newRow("values outside the choices stored as shown")
            << QStringList({"24=5", "124=9", "25=8", "34=x", "19=5000"}) << QStringList()
            << QStringList({"24=0", "124=0", "25=0", "34=0", "19=600"});
    }

    // The widgets written back into the values, as OK and the wizard's store do it.
    void storeParameters()
    {
        QFETCH(QStringList, project);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, stored);
        TaskWindow tw;
        ProjectParameters parameters;
        setValues(parameters, project);
        DoubleBaseImpl dialog(tw.table(), &parameters, TaskMode::Tool);
        // The edits go through the widgets and not the values, so that storeParameters() has to
        // collect them itself.
        edit(dialog, edits);
        dialog.storeParameters();
        QCOMPARE(valueMismatches(parameters, stored), QString());
    }

    // What the dialog shows of a valid project, stored back unchanged, gives every text
    // of the task as it was.
    void storeKeepsShownProject_data()
    {
        QTest::addColumn<QStringList>("project");
        QTest::newRow("defaults") << QStringList();
        // The parts that are off carry their defaults on purpose, since storing would replace
        // anything else: slot 2 (27=0) has index 1, slot 4 (29=0) has index 3, and the functions
        // 15 and 18 have magnitudes 0 and 3 with the coefficients 0.0, 1.0, 0.0 and 0.0.
        QTest::newRow("every value changed")
            << QStringList({"24=1", "124=1", "34=3", "25=6", "15=0@0@0.0@1.0@0.0@0.0",
                            "16=1@0@1.5@0.5@0.25@-2", "17=1@3@0.1@2@3@4", "18=0@3@0.0@1.0@0.0@0.0",
                            "19=120", "21=0.05", "22=0.5", "20=10", "23=0.3", "26=1", "27=0",
                            "28=1", "29=0", "30=3", "31=1", "32=0", "33=3"});
    }

    void storeKeepsShownProject()
    {
        QFETCH(QStringList, project);
        TaskWindow tw;
        ProjectParameters parameters;
        setValues(parameters, project);
        DoubleBaseImpl dialog(tw.table(), &parameters, TaskMode::Wizard);
        // Taken as texts and not as numbers, so that a mere change of format, such as 0.50 for
        // 0.5, would count as a difference.
        QStringList before;
        for (const PropertyValue *value : qAsConst(dialog.values))
            before << QStringLiteral("%1=%2").arg(value->id).arg(value->value);
        dialog.storeParameters();
        QCOMPARE(valueMismatches(parameters, before), QString());
    }

    // A function row that is off in a project file keeps the file's own magnitude and
    // coefficients: they are shown, and the Tools dialog's store (its OK) and the wizard's
    // Finish write them back unchanged (the former rule showed m2 with the defaults and
    // stored "0@1@0.0@1.0@0.0@0.0").
    void disabledRowFromProjectFile_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tools dialog") << int(TaskMode::Tool);
        QTest::newRow("wizard") << int(TaskMode::Wizard);
    }
    void disabledRowFromProjectFile()
    {
        QFETCH(int, mode);
        const QString stored = QStringLiteral("0@3@2.0@1.1@0.1@0.5");
        // Goes through the loading of a project, because a row that is off takes its parts from
        // the saved copy; setting only the current value would not fill that copy.
        const auto project = LoadedProject::withValues({{16, stored}});
        QVERIFY(project);
        TaskWindow tw;
        // The wizard case has no parent at all, so the dialog must also cope with a null pointer
        // there.
        DoubleBaseImpl dialog(mode == TaskMode::Wizard ? nullptr : tw.table(), project.get(), mode);
        QCOMPARE(mismatches(dialog, QStringList({"checkBoxDeltaM2=0", "comboBoxDeltaM2=3"})
                                        + rowEdits(2, {"2.0", "1.1", "0.1", "0.5"})),
                 QString());
        // The two modes store through different methods, and both must leave the row that is off
        // as it was in the file.
        if (mode == TaskMode::Wizard)
            dialog.storeToProject();
        else
            dialog.storeParameters();
        QCOMPARE(project->duplicateMagnitudeFunction2->value, stored);
    }

    void copyButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        // Expects the initial copies set in copyButtons(): removal action 1 shows the pair table,
        // the time is 100 and the function has magnitude 1 with 1.0 to 4.0.
        QTest::newRow("Reset: initial copies")
            << "toolButtonReset"
            << QStringList({"radioDialog=1", "table.visible=1", "spinBoxDeltaTime=100",
                            "comboBoxRemM1=3", "checkBoxDeltaM1=1", "comboBoxDeltaM1=1"})
                   + rowEdits(1, {"1.0", "2.0", "3.0", "4.0"});
        // The cleared row shows the magnitude of its saved copy, m3 (the former rule showed
        // the default's m1 and stored the default's coefficients).
        QTest::newRow("Project: saved copies")
            << "toolButtonProject"
            << QStringList({"radioAuto=1", "table.visible=0", "spinBoxDeltaTime=200",
                            "comboBoxRemM1=2", "checkBoxDeltaM1=0", "comboBoxDeltaM1=2"})
                   + rowEdits(1, {"0.5", "1.5", "-1.0", "-2.0"});
        // copyButtons() leaves the default copies alone, so these are the same values as in the
        // defaults row of showParameters_data().
        QTest::newRow("Default: default copies")
            << "toolButtonDefault"
            << QStringList({"radioAuto=1", "table.visible=0", "spinBoxDeltaTime=60",
                            "comboBoxRemM1=0", "checkBoxDeltaM1=1", "comboBoxDeltaM1=0"})
                   + rowEdits(1, {"0.0", "1.0", "0.0", "0.0"});
    }

    // After the user changed the widgets, each copy button restores its copy of every value
    // and shows it on the criterion page; the coefficient edits follow the restored
    // function, not the texts of construction time or what was typed.
    void copyButtons()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        TaskWindow tw;
        ProjectParameters project;
        // Gives a value two distinguishable copies; the current value starts equal to the initial
        // one, as it would before any change.
        const auto copies = [](PropertyValue *value, const char *initial, const char *saved) {
            value->value = value->initialValue = QString::fromLatin1(initial);
            value->savedValue = QString::fromLatin1(saved);
        };
        copies(project.duplicateRemoveAction, "1", "0");
        copies(project.duplicateDeltaTime, "100", "200");
        copies(project.duplicatePriorityMagnitude1, "3", "2");
        copies(project.duplicateMagnitudeFunction1, "1@1@1.0@2.0@3.0@4.0", "0@2@0.5@1.5@-1.0@-2.0");
        // In this mode the Project button is available, which the Tool mode hides. The dialog
        // opens on page 1, so page 0 is selected next to make the return to page 1 visible.
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::ProjectRun);
        dialog.tabWidget->setCurrentIndex(0);
        // The time 300, the magnitude index 1 and the coefficients 9 occur in none of the three
        // copies, so an edit that the button failed to replace shows up in each row.
        edit(dialog, QStringList({"spinBoxDeltaTime=300", "comboBoxRemM1=1", "checkBoxDeltaM1=0"})
                         + rowEdits(1, {"9", "9", "9", "9"}));
        dialog.findChild<QToolButton *>(button)->click();
        QCOMPARE(mismatches(dialog, shown), QString());
        QCOMPARE(dialog.tabWidget->currentIndex(), 1);
        // Storing now keeps what the button restored.
        dialog.storeParameters();
        const QString function = project.duplicateMagnitudeFunction1->value;
        // The function text shows whether the hidden state was restored along with the widgets: a
        // stale coefficient value would be written back here even if the edits looked right.
        QCOMPARE(function, button == QLatin1String("toolButtonReset")
                               ? QStringLiteral("1@1@1.0@2.0@3.0@4.0")
                               : button == QLatin1String("toolButtonProject")
                               ? QStringLiteral("0@2@0.5@1.5@-1.0@-2.0")
                               : QStringLiteral("1@0@0.0@1.0@0.0@0.0"));
    }

    // The radio buttons keep the removal mode and the order rule in step with what they
    // show; the pair table and Next go with the interactive removal.
    void radioButtons()
    {
        TaskWindow tw;
        ProjectParameters project;
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::Tool);
        // click() is used instead of setting the state, because it emits the signals that a user's
        // click would emit.
        dialog.radioDialog->click();
        QCOMPARE(mismatches(dialog, {"interactive=1", "table.visible=1",
                                     "toolButtonSearch.visible=1", "radioAuto=0"}), QString());
        // Showing the button is separate from enabling it: choosing the interactive removal alone
        // does not yet allow going to the next pair.
        QVERIFY(!dialog.toolButtonSearch->isEnabled());
        dialog.radioSecond->click();
        // The two tie flags must change together; both set or both clear would leave no definite
        // order rule.
        QCOMPARE(mismatches(dialog, {"removeFirstOnTie=0", "removeSecondOnTie=1", "radioFirst=0"}), QString());
        dialog.radioAuto->click();
        QCOMPARE(mismatches(dialog, {"interactive=0", "table.visible=0",
                                     "toolButtonSearch.visible=0"}), QString());
        dialog.radioFirst->click();
        QCOMPARE(mismatches(dialog, {"removeFirstOnTie=1", "removeSecondOnTie=0"}), QString());
        // A second click on a checked button changes nothing.
        dialog.radioFirst->click();
        QCOMPARE(mismatches(dialog, {"removeFirstOnTie=1", "radioFirst=1"}), QString());
        // Nothing reaches the project before OK.
        QCOMPARE(project.duplicateRemoveEqual->value, QStringLiteral("0"));
        QCOMPARE(project.duplicateRemoveAction->value, QStringLiteral("0"));
    }

    // The interactive removal shows the pair table, and the dialog grows by it: a dialog
    // near the bottom of the screen moves up, so that its buttons stay on the screen.
    void pairTableKeepsTheButtonsOnScreen()
    {
        TaskWindow tw;
        ProjectParameters project;
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::Tool);
        // The window has to be on the screen before it is placed, because the height of its frame
        // is known only once the window system has added it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QRect available = dialog.screen()->availableGeometry();
        // Starts as small as the layout allows, so that showing the table has to enlarge the
        // dialog.
        dialog.resize(dialog.minimumSizeHint());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. With rows 0 to 999
        // available and a frame 300 high, the dialog goes to 700 and fills rows 700 to 999,
        // leaving no room below.
        dialog.move(available.left() + 20, available.bottom() + 1 - dialog.frameGeometry().height());
        const int heightBefore = dialog.height();
        dialog.radioDialog->click();
        const QRect frame = dialog.frameGeometry();
        // Without growth the position check below would hold trivially and prove nothing.
        QVERIFY(dialog.height() > heightBefore);
        // A dialog higher than the available area cannot fit; then it has to start at the top
        // edge, which is the second alternative.
        QVERIFY2(frame.bottom() <= available.bottom() || frame.top() == available.top(),
                 qPrintable(QStringLiteral("%1..%2").arg(frame.top()).arg(frame.bottom())));
        // Only the vertical position may be corrected.
        QCOMPARE(frame.left(), available.left() + 20);
    }

    void help()
    {
        // Declared before the dialog, so that the pages exist until the dialog and its help window
        // are gone.
        Fixture::HelpSandbox sandbox;
        sandbox.pages.add(QStringLiteral("qkled-tool-duplicates.html"), QStringLiteral("Duplicates"));
        TaskWindow tw;
        ProjectParameters project;
        DoubleBaseImpl dialog(tw.table(), &project, TaskMode::Tool);
        dialog.buttonHelp->click();
        // The window is created by the click, so the pointer is checked before the browser's
        // address is read through it.
        QVERIFY(dialog.helpWindow);
        QCOMPARE(dialog.helpWindow->browser->source().toString(),
                 sandbox.pages.url(QStringLiteral("qkled-tool-duplicates.html")));
    }
};

TREMLIST_TEST(TestDuplicatesDialog)
#include "tst_duplicatesdialog.moc"
