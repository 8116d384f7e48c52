#include "rangelimitimpl.h"
#include "rangethresholds.h"

#include "catalogviewmessages.h"
#include "dictionary.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "scriptedprompt.h"
#include "propertydelegate.h"
#include "propertymodel.h"
#include "tablelineeditor.h"
#include "taskwindow.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QAction>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>

namespace {

const QString header = QStringLiteral("*** Task: Check specified ranges ***\n\n");
const QString endLine = QStringLiteral("*** End of Task: Check specified ranges ***\n\n");

using RangeTexts::defaultThresholds;
using Findings = CatalogCheckState::Findings;

// Save, Save As, the exports and Save All are all on offer.
bool catalogActionsEnabled(const MainWindow &window)
{
    return std::all_of(window.catalogActions.begin(), window.catalogActions.end(),
                       [](const QAction *action) { return action->isEnabled(); });
}

// Three records within the field bounds: 45 N 10 E at 10 km, M1 4.5 and M2 to M4 not given.
QVector<CatalogRecord> threeRecords()
{
    return {Fixture::record(2001, 2, 3, 4, 5, 600, 45000, 10000, 100, 450),
            Fixture::record(2001, 2, 3, 5, 0, 0, 45000, 10000, 100, 450),
            Fixture::record(2002, 12, 31, 23, 59, 5999, 45000, 10000, 100, 450)};
}

const QString threeRecordsSpan =
    QStringLiteral("has 3 records from 2001/ 2/ 3  4: 5: 6.00 to 2002/12/31 23:59:59.99\n\n");

// The dialog's fields in the order of its values.
QList<QLineEdit *> fields(const RangeLimitImpl &dialog)
{
    return {dialog.lineEditLatMin, dialog.lineEditLatMax, dialog.lineEditLonMin,
            dialog.lineEditLonMax, dialog.lineEditDepMin, dialog.lineEditDepMax,
            dialog.lineEditMbMin,  dialog.lineEditMbMax,  dialog.lineEditMsMin,
            dialog.lineEditMsMax,  dialog.lineEditMlMin,  dialog.lineEditMlMax,
            dialog.lineEditMpMin,  dialog.lineEditMpMax};
}

// A Tools-menu dialog on the window's catalog table and current project.
struct ToolDialog {
    explicit ToolDialog(TaskWindow &tw)
        : dialog(tw.table(), tw.window->projectParameters, TaskMode::Tool)
    {
        dialog.show();
    }
    RangeLimitImpl dialog;
};

// Types a text into a cell of the catalog view as the user does, which marks the
// segment modified.
void editCell(CatTable *table, int row, int column, const QString &text)
{
    const QModelIndex index = table->model->index(row, column);
    table->setCurrentIndex(index);
    table->edit(index);
    TableLineEditor *editor = table->delegate->numericEditor;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// Texts for fields: index into fields(), text.
using FieldTexts = QList<QPair<int, QString>>;

// Puts texts into fields as the user types them.
void typeInto(RangeLimitImpl &dialog, const FieldTexts &texts)
{
    const QList<QLineEdit *> edits = fields(dialog);
    for (const auto &entry : texts)
        edits[entry.first]->setText(entry.second);
}

QStringList valueTexts(const ProjectParameters &project)
{
    QStringList texts;
    for (const PropertyFloatValue *value :
         {project.rangeLatMin, project.rangeLatMax, project.rangeLonMin, project.rangeLonMax,
          project.rangeDepthMin, project.rangeDepthMax, project.rangeM1Min, project.rangeM1Max,
          project.rangeM2Min, project.rangeM2Max, project.rangeM3Min, project.rangeM3Max,
          project.rangeM4Min, project.rangeM4Max})
        texts << value->value;
    return texts;
}

// Latitude up to 44.5 and depth up to 30 km: every record of threeRecords() is out of
// latitude, and the first one, made 40 km deep, out of depth as well.
const FieldTexts tightLimits = {{1, QStringLiteral("44.5")},
                                               {5, QStringLiteral("30")}};
QVector<CatalogRecord> threeRecordsOneDeep()
{
    QVector<CatalogRecord> records = threeRecords();
    records[0].depth = 400;
    return records;
}
const QString tightThresholds = QString(defaultThresholds)
                                    .replace(QStringLiteral("[ -90.000 ,  90.000 ]"),
                                             QStringLiteral("[ -90.000 ,  44.500 ]"))
                                    .replace(QStringLiteral("[  -10.0 , 9999.9 ]"),
                                             QStringLiteral("[  -10.0 ,   30.0 ]"));
const QString tightResult = QStringLiteral(
    "4 values of parameters out of range\n have been found in 3 records. \n"
    "In total 3 records have been checked.\n");

} // namespace

Q_DECLARE_METATYPE(FieldTexts)

// The range check dialog in its three modes: its description and protocol block, the
// validation of the thresholds, the run's counts, OK, Cancel and the range mode of the
// catalog table, and its launcher.
class TestRangeCheck : public QObject
{
    Q_OBJECT

private slots:
    void wizardBlock_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");    // the pair's line; empty: the defaults
        const auto row = [](const char *tag, int field, const char *text, const char *line) {
            QTest::newRow(tag) << field << QString::fromLatin1(text) << QString::fromLatin1(line);
        };
        row("defaults", 0, "-90.000", "");
        row("latitude 12.5", 0, "12.5", "[  12.500 ,  90.000 ] ...................  Latitude; ");
        row("longitude as 1e30 in a project file", 3, "1e30",
            "[ -180.000 , 1000.000 ] ...............  Longitude;");
        row("depth nan", 4, "nan", "[    0.0 , 9999.9 ] ......................  Depth;    ");
        row("M1 abc", 7, "abc", "[ 0.00 , 0.00 ] ............................  M1;       ");
        row("M2 wider than its column", 9, "123456",
            "[ 0.00 , 123456.00 ] ............................  M2;       ");
        row("M3 minus", 10, "-", "[ 0.00 , 9.00 ] ............................  M3;       ");
        row("M4 empty", 13, "", "[ 0.00 , 0.00 ] ............................  M4;       ");
    }

    // The wizard's store writes the whole block without a catalog summary; the thresholds
    // are the fields' texts as the one number reader reads them, and become initial.
    void wizardBlock()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, line);
        TaskWindow tw;
        ProjectParameters project;
        QList<PropertyFloatValue *> values;
        {
            RangeLimitImpl probe(nullptr, &project, TaskMode::Wizard);
            for (PropertyValue *value : probe.values)
                values << static_cast<PropertyFloatValue *>(value);
        }
        // As a project file gives it: the field shows what its binding lets through.
        values[field]->value = values[field]->initialValue = text;
        QWidget page;
        RangeLimitImpl dialog(&page, &project, TaskMode::Wizard);
        QVERIFY(!dialog.owner);
        QVERIFY(dialog.textLabel->isHidden());
        dialog.storeToProject();

        const QStringList defaultLines = defaultThresholds.split(QLatin1Char('\n'));
        const int pair = field / 2;
        QStringList lines = defaultLines;
        if (!line.isEmpty())
            lines[2 + pair] = line;
        QCOMPARE(tw.messages(), header + lines.join(QLatin1Char('\n')) + endLine);
        const QList<int> lengths{53, 51, 54, 56, 56, 56, 56};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(defaultLines[2 + i].size(), lengths[i]);
        for (int i = 0; i < values.size(); ++i) {
            QCOMPARE(values[i]->value, fields(dialog)[i]->text());
            QCOMPARE(values[i]->initialValue, values[i]->value);
        }
        QVERIFY(!tw.window->catalogModified);
    }

    // A run from the Tools menu: the header, the question, then the catalog's summary, the
    // thresholds, the counts and the end line; the counts also in the comment line.
    void toolRun()
    {
        TaskWindow tw(threeRecordsOneDeep());
        tw.window->bottomWindow->showErrors();
        ToolDialog tool(tw);
        RangeLimitImpl &dialog = tool.dialog;
        QCOMPARE(tw.currentTab(), TaskWindow::messagesTab);
        typeInto(dialog, tightLimits);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        dialog.pushButtonStart->click();

        const QString description =
            QStringLiteral("Initial catalog \"catalog.csf\" ") + threeRecordsSpan + tightThresholds;
        QCOMPARE(prompt.messages(),
                 QStringList{"Do you want to execute Check specified ranges?\n\n" + description});
        QCOMPARE(tw.messages(), header + description + tightResult + "\n" + endLine);
        QCOMPARE(dialog.textLabel->text(), tightResult);
        QCOMPARE(dialog.faultyRecords, 3);
        QVERIFY(dialog.okButton->isEnabled());
        QCOMPARE(dialog.progressBar->value(), 3);
        QCOMPARE(dialog.catalogFile, tw.table()->catalogStream);
        QCOMPARE(valueTexts(*tw.window->projectParameters).mid(0, 6),
                 QStringList({"-90.000", "44.5", "-180.000", "180.000", "-10.0", "30"}));

        // A second run appends a second block.
        prompt.answer(QMessageBox::Yes);
        dialog.pushButtonStart->click();
        QCOMPARE(tw.messages().count(header), 2);
        QVERIFY(tw.messages().endsWith(tightResult + "\n" + endLine));
    }

    void catalogsWithoutRecords_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("trailing");
        QTest::newRow("empty catalog") << 0 << 0;
        QTest::newRow("header count beyond the file") << 5 << 0;
        QTest::newRow("only a partial record") << -1 << 20;
    }

    // Nothing to check: the run still completes and says so.
    void catalogsWithoutRecords()
    {
        QFETCH(int, count);
        QFETCH(int, trailing);
        Fixture::CsfOptions options;
        options.count = count;
        options.trailingBytes = trailing;
        // A header that counts records the file does not hold is reported when it opens.
        ScriptedPrompt prompt;
        TaskWindow tw(QVector<CatalogRecord>(), options);
        QCOMPARE(prompt.messages().size(), count > 0 ? 1 : 0);
        ToolDialog tool(tw);
        prompt.clear();
        prompt.answer(QMessageBox::Yes);
        tool.dialog.pushButtonStart->click();
        const QString result = QStringLiteral(
            "Records out of range have not been found\nIn total 0 records have been checked.\n");
        QCOMPARE(tool.dialog.textLabel->text(), result);
        QVERIFY(tw.messages().endsWith(defaultThresholds + result + "\n" + endLine));
        QVERIFY(tool.dialog.okButton->isEnabled());
        QCOMPARE(tool.dialog.faultyRecords, 0);
    }

    void refusedThresholds_data()
    {
        QTest::addColumn<FieldTexts>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("marked");
        QTest::newRow("latitude above its maximum")
            << FieldTexts{{0, "10"}, {1, "5"}} << "Latitude: minimum value (10) >= maximum value (5) " << 0;
        QTest::newRow("M4 5000 and 5000")
            << FieldTexts{{12, "5000"}, {13, "5000"}}
            << "M4: minimum value (5000) >= maximum value (5000) " << 12;
        QTest::newRow("a text that is no number reads as 0")
            << FieldTexts{{2, "abc"}, {3, "-5"}}
            << "Longitude: minimum value (0) >= maximum value (-5) " << 2;
        QTest::newRow("the first refused pair wins")
            << FieldTexts{{6, "3"}, {7, "2"}, {0, "1"}, {1, "1"}}
            << "Latitude: minimum value (1) >= maximum value (1) " << 0;
        QTest::newRow("depth equal") << FieldTexts{{4, "10.0"}, {5, "10"}}
                                     << "Depth: minimum value (10) >= maximum value (10) " << 4;
    }

    // A refused pair ends the run before anything is written or asked: one message, the
    // minimum in bold, the values unchanged.
    void refusedThresholds()
    {
        QFETCH(FieldTexts, texts);
        QFETCH(QString, message);
        QFETCH(int, marked);
        TaskWindow tw(threeRecords());
        ToolDialog tool(tw);
        const QStringList before = valueTexts(*tw.window->projectParameters);
        typeInto(tool.dialog, texts);
        ScriptedPrompt prompt;
        QVERIFY(!tool.dialog.runTask());
        QCOMPARE(prompt.messages(), QStringList{message});
        QCOMPARE(prompt.shown[0].icon, QMessageBox::Critical);
        const QList<QLineEdit *> edits = fields(tool.dialog);
        for (int i = 0; i < edits.size(); ++i)
            QCOMPARE(edits[i]->font().bold(), i == marked);
        QVERIFY(tw.messages().isEmpty());
        QVERIFY(!tool.dialog.okButton->isEnabled());
        QCOMPARE(valueTexts(*tw.window->projectParameters), before);
        QVERIFY(tool.dialog.description.isEmpty());

        // The wizard's check refuses alike, and a corrected pair turns back to normal.
        QVERIFY(!tool.dialog.checkParameters());
        typeInto(tool.dialog, {{0, "-90"}, {1, "90"}, {2, "-180"}, {3, "180"}, {4, "-10"},
                               {5, "100"}, {6, "0"}, {7, "9"}, {12, "0"}, {13, "9"}});
        QVERIFY(tool.dialog.validateLimits());
        QVERIFY(!edits[marked]->font().bold());
    }

    // No to the question: the header stays alone, the values hold the fields' texts.
    void questionRefused()
    {
        TaskWindow tw(threeRecords());
        ToolDialog tool(tw);
        typeInto(tool.dialog, {{0, "12.5"}});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No);
        QVERIFY(!tool.dialog.runTask());
        QCOMPARE(tw.messages(), header);
        QCOMPARE(tw.window->projectParameters->rangeLatMin->value, QStringLiteral("12.5"));
        QVERIFY(!tool.dialog.okButton->isEnabled());
        QVERIFY(tool.dialog.textLabel->text().isEmpty());
    }

    void okReloadsTheTable_data()
    {
        QTest::addColumn<bool>("faults");
        QTest::newRow("faulty records found") << true;
        QTest::newRow("none found") << false;
    }

    // OK reloads the table; after a run with faulty records the reload lists the values out
    // of range in the Errors tab, brought to the front. The check changes no record: the
    // catalog does not count as modified.
    void okReloadsTheTable()
    {
        QFETCH(bool, faults);
        TaskWindow tw(threeRecordsOneDeep());
        tw.keepStatus({" Tools ", " Action: ", "Check specified ranges"});
        CatTable *table = tw.table();
        QCOMPARE(table->checkState.rangeFindings(), Findings::None);
        ToolDialog tool(tw);
        if (faults)
            typeInto(tool.dialog, tightLimits);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        tool.dialog.pushButtonStart->click();
        tool.dialog.okButton->click();

        QVERIFY(!tool.dialog.isVisible());
        QCOMPARE(tool.dialog.result(), 1);
        QCOMPARE(table->checkState.rangeFindings(), faults ? Findings::Found : Findings::None);
        QCOMPARE(table->checkErrors.size(), faults ? 4 : 0);
        if (faults) {
            QVERIFY(table->checkErrors[0].contains(QLatin1String("Latitude")));
            QCOMPARE(tw.currentTab(), TaskWindow::errorsTab);
        } else {
            QCOMPARE(tw.currentTab(), TaskWindow::messagesTab);
        }
        // Records outside the limits are no faults of the catalog: it may still be saved,
        // exported and handed to the tools.
        QVERIFY(catalogActionsEnabled(*tw.window));
        QVERIFY(!table->refuseIfUnsorted());
        QCOMPARE(tw.window->projectParameters->rangeLatMax->initialValue,
                 faults ? QStringLiteral("44.5") : QStringLiteral("90.000"));
        QVERIFY(!tw.window->catalogModified);
        QCOMPARE(tw.status(), QStringList({" Tools ", " Action: ", "Check specified ranges"}));
        QVERIFY(!tw.messages().contains(taskCanceledMarker()));
    }

    // A threshold typed after a run takes OK back until the next run.
    void okAfterAThresholdChange()
    {
        TaskWindow tw(threeRecordsOneDeep());
        ToolDialog tool(tw);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        tool.dialog.pushButtonStart->click();
        QVERIFY(tool.dialog.okButton->isEnabled());
        tool.dialog.lineEditLatMax->setText(QStringLiteral("44.5"));
        QVERIFY(!tool.dialog.okButton->isEnabled());
        tool.dialog.okButton->click();
        QVERIFY(tool.dialog.isVisible());
        tool.dialog.pushButtonStart->click();
        QVERIFY(tool.dialog.okButton->isEnabled());
    }

    // Cancel after a run: the block and the canceled line; the thresholds return to their
    // initial copies, and the table is not reloaded, so the Errors tab lists nothing new.
    void cancelAfterRun()
    {
        TaskWindow tw(threeRecordsOneDeep());
        ToolDialog tool(tw);
        typeInto(tool.dialog, tightLimits);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        tool.dialog.pushButtonStart->click();
        tool.dialog.cancelButton->click();
        QVERIFY(!tool.dialog.isVisible());
        QVERIFY(tw.messages().endsWith(endLine + "*** Canceled ***\n"));
        QCOMPARE(tw.window->projectParameters->rangeLatMax->value, QStringLiteral("90.000"));
        QVERIFY(tw.table()->checkErrors.isEmpty());
        QCOMPARE(tw.currentTab(), TaskWindow::messagesTab);
    }

    // The project run: no validation, no question and no header of its own; the working
    // catalog's summary without a name; the reload with the Errors tab when records fail.
    void projectRun()
    {
        TaskWindow tw(threeRecordsOneDeep());
        ProjectParameters &project = *tw.window->projectParameters;
        project.rangeLatMax->value = QStringLiteral("44.5");
        project.rangeDepthMax->value = QStringLiteral("30");
        // A pair the Tools menu would refuse is run as it stands.
        project.rangeM2Min->value = QStringLiteral("9");
        ScriptedPrompt prompt;
        RangeLimitImpl dialog(tw.table(), &project, TaskMode::ProjectRun);
        QVERIFY(tw.table()->useRangeLimits);
        QVERIFY(dialog.runInProject());
        QVERIFY(prompt.shown.isEmpty());
        const QString thresholds = QString(tightThresholds).replace(
            QStringLiteral("[ 0.00 , 9.00 ] ............................  M2;"),
            QStringLiteral("[ 9.00 , 9.00 ] ............................  M2;"));
        const QString result = QStringLiteral(
            "7 values of parameters out of range\n have been found in 3 records. \n"
            "In total 3 records have been checked.\n");
        QCOMPARE(tw.messages(), threeRecordsSpan + thresholds + result + "\n" + endLine);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(tw.table()->checkState.rangeFindings(), Findings::Found);
        QCOMPARE(tw.table()->checkErrors.size(), 7);
        QVERIFY(catalogActionsEnabled(*tw.window));
        QCOMPARE(tw.currentTab(), TaskWindow::errorsTab);
    }

    void checkParametersByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Wizard, Yes") << int(TaskMode::Wizard) << int(QMessageBox::Yes) << true;
        QTest::newRow("Wizard, No") << int(TaskMode::Wizard) << int(QMessageBox::No) << false;
        QTest::newRow("ProjectRun, no question")
            << int(TaskMode::ProjectRun) << int(QMessageBox::NoButton) << true;
    }

    // The wizard's check: the header and the description (a summary only where a catalog
    // is run on), then the question unless the mode is ProjectRun.
    void checkParametersByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, answer);
        QFETCH(bool, result);
        TaskWindow tw(threeRecords());
        ScriptedPrompt prompt;
        if (answer != QMessageBox::NoButton)
            prompt.answer(QMessageBox::StandardButton(answer));
        RangeLimitImpl dialog(tw.table(), tw.window->projectParameters, mode);
        QCOMPARE(dialog.checkParameters(), result);
        const QString summary = mode == TaskMode::ProjectRun ? threeRecordsSpan : QString();
        QCOMPARE(dialog.description, summary + defaultThresholds);
        QCOMPARE(tw.messages(), header);
        QCOMPARE(prompt.shown.size(), answer != QMessageBox::NoButton ? 1 : 0);
        QCOMPARE(tw.currentTab(), TaskWindow::messagesTab);
    }

    // The range mode of the table: switched on by a dialog on the table, kept after Cancel
    // and the dialog's deletion with the project's thresholds as they stand, and off when
    // another catalog is opened.
    void rangeModeLastsUntilTheNextCatalog()
    {
        TaskWindow tw(threeRecords());
        CatTable *table = tw.table();
        ProjectParameters &project = *tw.window->projectParameters;
        {
            RangeLimitImpl wizard(nullptr, &project, TaskMode::Wizard);
            QVERIFY(!table->useRangeLimits);
        }
        auto *dialog = new RangeLimitImpl(table, &project, TaskMode::Tool);
        QVERIFY(table->useRangeLimits);
        typeInto(*dialog, {{1, "44.5"}});
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(dialog->runTask());
        dialog->close();
        delete dialog;
        QVERIFY(table->useRangeLimits);

        // The thresholds are back at their initial copies: nothing is out of range.
        table->checkState.rangeCheckDue();
        table->reload();
        QVERIFY(table->checkErrors.isEmpty());
        // A later change of the project's thresholds reaches the table's next check.
        project.rangeM1Min->value = QStringLiteral("5");
        table->checkState.rangeCheckDue();
        table->reload();
        QCOMPARE(table->checkErrors.size(), 3);
        QVERIFY(table->checkErrors[0].contains(QLatin1String("M1")));

        tw.window->openFromCommandLine(tw.catalogPath);
        QVERIFY(!table->useRangeLimits);
    }

    // Tools > Check ranges: the status line, the dialog at the stored geometry, one dialog
    // at a time, released with the catalog.
    void launcher()
    {
        TaskWindow tw(threeRecords());
        MainWindow &window = *tw.window;
        window.checkRangeCatalogSize = QSize(520, 430);
        window.checkRangeCatalogPos = QPoint(70, 80);
        QVERIFY(window.checkRangesAct->isEnabled());
        window.checkRangesAct->trigger();
        QPointer<RangeLimitImpl> first = tw.table()->rangeDialog;
        QVERIFY(first);
        QVERIFY(first->isVisible());
        QVERIFY(first->isModal());
        QCOMPARE(first->mode, int(TaskMode::Tool));
        QCOMPARE(first->projectParameters, window.projectParameters);
        QCOMPARE(first->size(), QSize(520, 430));
        QCOMPARE(first->pos(), QPoint(70, 80));
        QCOMPARE(first->windowTitle(), QStringLiteral("Check specified ranges"));
        QCOMPARE(tw.status(), QStringList({" Tools ", " Action: ", "Check specified ranges"}));

        first->close();
        window.checkRangesAct->trigger();
        QVERIFY(!first);
        QPointer<RangeLimitImpl> second = tw.table()->rangeDialog;
        QVERIFY(second);
        QCOMPARE(second->pos(), window.checkRangeCatalogPos);

        // Help opens the range check's page.
        Fixture::HelpPages pages;
        const QString url = pages.add(QStringLiteral("qkled-tool-range.html"), QStringLiteral("Range"));
        second->helpButton->click();
        QCOMPARE(second->helpWindow->browser->source().toString(), url);

        window.openFromCommandLine(tw.catalogPath);
        QVERIFY(!second);
        QVERIFY(!tw.table()->rangeDialog);
    }

    void launcherRefuses_data()
    {
        QTest::addColumn<bool>("unsorted");
        QTest::addColumn<int>("segmentAnswer");   // NoButton: no edit in the segment
        QTest::addColumn<bool>("opens");
        QTest::newRow("catalog not in time order") << true << int(QMessageBox::NoButton) << false;
        QTest::newRow("segment edits kept: Cancel") << false << int(QMessageBox::Cancel) << false;
        QTest::newRow("segment edits saved: Yes") << false << int(QMessageBox::Yes) << true;
        QTest::newRow("segment edits dropped: No") << false << int(QMessageBox::No) << true;
    }

    // The launcher refuses an unsorted catalog and segment edits the user keeps; it never
    // writes the segment unasked.
    void launcherRefuses()
    {
        QFETCH(bool, unsorted);
        QFETCH(int, segmentAnswer);
        QFETCH(bool, opens);
        QVector<CatalogRecord> records = threeRecords();
        if (unsorted)
            std::swap(records[0], records[2]);
        TaskWindow tw(records);
        ScriptedPrompt prompt;
        if (segmentAnswer != QMessageBox::NoButton) {
            tw.window->show();
            QApplication::setActiveWindow(tw.window.get());
            QVERIFY(QTest::qWaitForWindowActive(tw.window.get()));
            editCell(tw.table(), 1, FieldDepth, QStringLiteral("12.5"));
            QVERIFY(tw.window->segmentModified);
            prompt.answer(QMessageBox::StandardButton(segmentAnswer));
        }
        const QByteArray before = Fixture::readBytes(WorkFolder::openBinPath());
        tw.window->checkerror();
        QCOMPARE(bool(tw.table()->rangeDialog), opens);
        if (unsorted)
            QCOMPARE(prompt.messages(), QStringList{CatalogViewMessage::catalogNotSorted() + " "});
        const QByteArray after = Fixture::readBytes(WorkFolder::openBinPath());
        QCOMPARE(after == before, segmentAnswer != QMessageBox::Yes);
        QCOMPARE(tw.window->segmentModified, segmentAnswer == QMessageBox::Cancel);
    }
};

TREMLIST_TEST(TestRangeCheck)
#include "tst_rangecheck.moc"
