#include "catalbasefixture.h"

#include "dictionary.h"
#include "helpfixture.h"
#include <QPointer>
#include <QTextBrowser>
#include "helpwindow.h"
#include "loadedproject.h"
#include "settingsparameters.h"
#include "propertyintspinvalue.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

using namespace CatalBaseFixture;

namespace {

const QString taskHeaderMerge = QStringLiteral("*** Task: Merge catalogs ***\n\n");

QStringList coefficientTexts(const CatalBaseImpl &d)
{
    QStringList texts;
    for (QLineEdit *edit : {d.lineEditDeltaM1_D, d.lineEditDeltaM1_A, d.lineEditDeltaM1_B,
                            d.lineEditDeltaM1_C, d.lineEditDeltaM2_D, d.lineEditDeltaM2_A,
                            d.lineEditDeltaM2_B, d.lineEditDeltaM2_C})
        texts << edit->text();
    return texts;
}

} // namespace

// The merge and compare dialog: construction by task and TaskMode, the add-in list, the
// reference catalog, the info panels, the refills, help, Escape and Cancel.
class TestCatalBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("taskMode");
        for (int mode : {0, 1}) {
            for (int taskMode : {0, 1, 2}) {
                QTest::addRow("%s, %s", mode ? "compare" : "merge",
                              taskMode == 0 ? "Tool" : taskMode == 1 ? "Wizard" : "ProjectRun")
                    << mode << taskMode;
            }
        }
    }

    void construction()
    {
        QFETCH(int, mode);
        QFETCH(int, taskMode);
        Window w;
        w.main()->bottomWindow->showErrors();
        const auto d = w.dialog(mode, taskMode);
        const QString name = mode ? QStringLiteral("Compare catalogs") : QStringLiteral("Merge catalogs");
        QCOMPARE(d->windowTitle(), name);
        QCOMPARE(d->taskName(), name);
        QVERIFY(d->isModal());
        QVERIFY(!d->parentWidget());
        QCOMPARE(d->owner, taskMode == TaskMode::Wizard ? nullptr : w.table());
        QCOMPARE(d->mode, mode);
        QCOMPARE(d->taskMode, taskMode);
        QCOMPARE(d->compareMode, 0);
        QCOMPARE(d->pairsFound, 0);
        QVERIFY(d->notRun);
        QCOMPARE(d->stopLimit, 250);

        // The other task's catalog page is gone.
        QCOMPARE(d->tabWidget->count(), 2);
        QCOMPARE(d->tabWidget->widget(0), mode ? d->tabComp : d->tabMerge);
        QCOMPARE(d->tabWidget->widget(1), d->tabProperty);
        QCOMPARE(d->tabWidget->tabText(0), QStringLiteral("Catalogs"));
        QCOMPARE(d->tabWidget->tabText(1), QStringLiteral("Proximity limits"));
        QCOMPARE(d->tabWidget->currentIndex(), 0);

        const bool wizard = taskMode == TaskMode::Wizard;
        QCOMPARE(d->textLabel->isHidden(), wizard);
        QCOMPARE(d->groupBoxCatalogIns->isHidden(), wizard);
        QCOMPARE(d->groupBoxCatalogInsC->isHidden(), wizard);
        QCOMPARE(d->toolButtonProject->isHidden(), taskMode == TaskMode::Tool);
        QVERIFY(d->textLabel->text().isEmpty());
        QCOMPARE(d->progressBar->value(), 0);
        QVERIFY(!d->buttonOk->isEnabled());
        QCOMPARE(d->groupBoxCatalogAdd->title(), QStringLiteral("Add-in catalog:"));

        // Only the Tool mode opens the protocol block and shows the initial catalog.
        QCOMPARE(w.messages(), taskMode == TaskMode::Tool ? QStringLiteral("*** Task: %1 ***\n\n").arg(name)
                                                          : QString());
        QCOMPARE(w.task.currentTab(),
                 taskMode == TaskMode::Tool ? TaskWindow::messagesTab : TaskWindow::errorsTab);
        const QStringList initial = mode ? initialPanelC(*d) : initialPanel(*d);
        if (taskMode == TaskMode::Tool)
            QCOMPARE(initial, QStringList({"Catalog: \"catalog.csf\"", "First record: 2004/ 1/ 1 10: 0: 0.00",
                                           "Last  record: 2004/ 1/ 3 12:30:45.50", "Records: 3"}));
        else
            QCOMPARE(initial, QStringList({"Catalog: ", "First record: ", "Last  record: ", "Records: "}));

        // The combos hold the items the dialog gives them, the values their order.
        QCOMPARE(d->comboBoxDeltaFunction->count(), 4);
        QCOMPARE(d->comboBoxDeltaFunction->itemText(3), QStringLiteral("average"));
        for (QComboBox *combo : d->priorityCombos)
            QCOMPARE(combo->itemText(0) + combo->itemText(3), QStringLiteral("m1m4"));
        QList<int> ids;
        for (PropertyValue *value : d->values)
            ids << value->id;
        QList<int> expected{40, 148, 41, 42, 43, 44, 35, 36, 37, 38, 39};
        if (mode == 0)
            expected << 45 << 46 << 47 << 49 << 48;
        QCOMPARE(ids, expected);
        QCOMPARE(d->editBindings.size(), 21);
        QCOMPARE(d->coefficientValues.size(), 16);
        QCOMPARE(d->coefficientValues.first()->id, 101);
        QCOMPARE(d->coefficientValues.last()->id, 116);
        if (mode == 1) {
            QCOMPARE(d->labelSecond->text(), QStringLiteral("Browse catalog file name:>"));
            QVERIFY(d->labelSecond->font().bold());
            QCOMPARE(d->labelSecond->palette().color(QPalette::Inactive, QPalette::WindowText),
                     QColor(0, 0, 127));
        }
    }

    // A quarter of the corrections page size, whatever the text.
    void stopLimit_data()
    {
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<int>("limit");
        QTest::newRow("default") << "1000" << 250;
        QTest::newRow("1001") << "1001" << 250;
        QTest::newRow("smallest") << "500" << 125;
        QTest::newRow("largest") << "5000" << 1250;
        QTest::newRow("no number") << "many" << 0;
    }
    void stopLimit()
    {
        QFETCH(QString, pageSize);
        QFETCH(int, limit);
        Window w;
        w.main()->appSettings->correctionPageSize->value = pageSize;
        QCOMPARE(w.dialog(0)->stopLimit, limit);
    }

    // Row operations of the add-in list: the rows, the paths, the current row and the
    // add-in panel after each.
    void addInList_data() { addInListRows(); }
    void addInList()
    {
        Window w;
        checkAddInListRow(w, [&] { return w.dialog(0); });
    }

    // Browse keeps the standard catalogs (one message per other file) and shows the first;
    // with none of them it changes nothing. Insert appends whatever row is current.
    void browseAndInsert()
    {
        Window w;
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        const QString bad = w.file("bad.csf", QByteArray(40, 'x'));
        const QString c = w.catalog("c.csf", initialRecords());
        const QString missing = w.missing("gone.csf");
        const auto d = w.dialog(0);
        const QStringList emptyPanel = addInPanel(*d);
        ScriptedPrompt prompt;

        prompt.answerFiles({bad, missing});
        d->toolButtonBrowse->click();
        QCOMPARE(prompt.messages(),
                 QStringList({QStringLiteral("Opened file '%1' is not a standard binary catalog file. Bad Format. ").arg(bad),
                              "cannot open input file " + missing + "\nNo such file or directory"}));
        QVERIFY(d->addInFiles.isEmpty());
        QCOMPARE(d->listWidget->count(), 0);
        QCOMPARE(addInPanel(*d), emptyPanel);

        prompt.clear();
        prompt.answerFiles({c, bad, a});
        d->toolButtonBrowse->click();
        QCOMPARE(prompt.messages().size(), 1);
        const ScriptedPrompt::Shown &dialogShown = prompt.shown.first();
        QCOMPARE(dialogShown.kind, ScriptedPrompt::Shown::File);
        QCOMPARE(dialogShown.fileKind, Prompt::FileKind::OpenFiles);
        QCOMPARE(dialogShown.title, QStringLiteral("Select one or more add-in files."));
        QCOMPARE(dialogShown.filter, QStringLiteral("Catalog files (*.csf);;All Files (*)"));
        QCOMPARE(d->addInFiles, QStringList({c, a}));
        QCOMPARE(listRows(*d), QStringList({"c.csf", "a.csf"}));
        QCOMPARE(d->listWidget->currentRow(), 0);
        QCOMPARE(addInPanel(*d), QStringList({"Catalog: \"c.csf\"", "First record: 2004/ 1/ 1 10: 0: 0.00",
                                              "Last  record: 2004/ 1/ 3 12:30:45.50", "Records: 3"}));
        QCOMPARE(d->lastDirectory, w.folderPath());

        // Insert: a bad file and a cancelled dialog change nothing, a catalog goes last.
        d->listWidget->setCurrentRow(1);
        prompt.clear();
        prompt.answerFile(bad).answerFile(QString()).answerFile(a);
        d->toolButtonIns->click();
        d->toolButtonIns->click();
        QCOMPARE(d->addInFiles.size(), 2);
        d->toolButtonIns->click();
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Open an existing catalog file"));
        QCOMPARE(prompt.shown.first().dir, w.folderPath());
        QCOMPARE(d->addInFiles, QStringList({c, a, a}));
        QCOMPARE(listRows(*d), QStringList({"c.csf", "a.csf", "a.csf"}));
        QCOMPARE(d->listWidget->currentRow(), 1);
        QCOMPARE(addInPanel(*d).first(), QStringLiteral("Catalog: \"c.csf\""));

        // A click shows the clicked row's catalog.
        d->listWidget->setCurrentRow(2);
        emit d->listWidget->itemClicked(d->listWidget->item(2));
        QCOMPARE(addInPanel(*d).first(), QStringLiteral("Catalog: \"a.csf\""));
    }

    // The reference catalog: a cancelled or rejected choice changes nothing; a catalog
    // takes the label, in black, and its info panel.
    void referenceCatalog()
    {
        Window w;
        const QString reference = w.catalog("north ref.csf", {record(1999, 12, 31, 23, 59, 5999)});
        const QString bad = w.file("bad.csf", QByteArray(4, '\0'));
        const auto d = w.dialog(1);
        ScriptedPrompt prompt;
        prompt.answerFile(QString()).answerFile(bad);
        d->toolButtonFileName->click();
        d->toolButtonFileName->click();
        QCOMPARE(prompt.messages().size(), 1);
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Open Reference Catalog"));
        QCOMPARE(d->labelSecond->text(), QStringLiteral("Browse catalog file name:>"));
        QVERIFY(d->secondCatalogPath.isEmpty());

        prompt.answerFile(reference);
        d->toolButtonFileName->click();
        QCOMPARE(d->secondCatalogPath, reference);
        QCOMPARE(d->labelSecond->text(), QStringLiteral("\"north ref.csf\""));
        QVERIFY(!d->labelSecond->font().bold());
        QCOMPARE(d->labelSecond->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(referencePanel(*d),
                 QStringList({"Catalog: \"north ref.csf\"", "First record: 1999/12/31 23:59:59.99",
                              "Last  record: 1999/12/31 23:59:59.99", "Records: 1"}));
        QCOMPARE(d->lastDirectory, w.folderPath());
    }

    // The reference catalog kept from an earlier run: the compare dialog of the Tools menu
    // opens with its name and its info panel, as after a browse; the refills keep both.
    void keptReferenceCatalog()
    {
        Window w;
        const QString reference = w.catalog("kept ref.csf", {record(1999, 12, 31, 23, 59, 5999)});
        w.project->compareReference->setValue(reference);
        ScriptedPrompt prompt;
        const auto d = w.dialog(1);
        const QStringList shown{"Catalog: \"kept ref.csf\"", "First record: 1999/12/31 23:59:59.99",
                                "Last  record: 1999/12/31 23:59:59.99", "Records: 1"};
        QCOMPARE(d->labelSecond->text(), QStringLiteral("\"kept ref.csf\""));
        QCOMPARE(referencePanel(*d), shown);
        d->toolButtonReset->click();
        QCOMPARE(referencePanel(*d), shown);
        QCOMPARE(prompt.messages(), QStringList());
    }

    // Info panels: a catalog without records names no record; one that cannot be read
    // leaves the panel as it was; the working catalog is "unnamed".
    void infoPanel()
    {
        Window w;
        QLabel name, records, first, last;
        const auto show = [&](const QString &path) {
            CatalBaseImpl::showCatalogInfo(path, &name, &records, &first, &last);
            return QStringList{name.text(), records.text(), first.text(), last.text()};
        };
        Fixture::CsfOptions trailing;
        trailing.trailingBytes = 20;
        trailing.count = 7;
        QCOMPARE(show(w.catalog("empty.csf", {}, trailing)),
                 QStringList({"Catalog: \"empty.csf\"", "Records: 0", "First record: ", "Last  record: "}));
        ScriptedPrompt prompt;
        QCOMPARE(show(w.missing("gone.csf")),
                 QStringList({"Catalog: \"empty.csf\"", "Records: 0", "First record: ", "Last  record: "}));
        QCOMPARE(prompt.messages(),
                 QStringList{"cannot open input file " + w.missing("gone.csf") + "\nNo such file or directory"});
        QCOMPARE(show(QString()).mid(0, 2), QStringList({"Catalog: \"unnamed\"", "Records: 3"}));
    }

    // Default, Project and Reset refill every widget from their copies, the coefficient
    // edits included; the stored add-in list keeps only the catalogs that are there.
    // A function row that is off in a project file keeps the file's own magnitude and
    // coefficients: they are shown, and the Tools dialog's store (its OK) and the wizard's
    // Finish write them back unchanged (the former rule showed m2 with the defaults and
    // stored "0@1@0.0@1.0@0.0@0.0").
    void disabledRowFromProjectFile_data()
    {
        QTest::addColumn<int>("taskMode");
        QTest::newRow("Tools dialog") << int(TaskMode::Tool);
        QTest::newRow("wizard") << int(TaskMode::Wizard);
    }
    void disabledRowFromProjectFile()
    {
        QFETCH(int, taskMode);
        Window w;
        const QString stored = QStringLiteral("0@3@2.0@1.1@0.1@0.5");
        const auto project = LoadedProject::withValues(
            {{42, stored}, {49, w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)})}});
        QVERIFY(project);
        w.project = project.get();
        ScriptedPrompt prompt;
        const auto d = w.dialog(0, taskMode);
        QVERIFY(!d->checkBoxDeltaM2->isChecked());
        QCOMPARE(d->comboBoxDeltaM2->currentIndex(), 3);
        QCOMPARE(coefficientTexts(*d).mid(4), QStringList({"2.0", "1.1", "0.1", "0.5"}));
        if (taskMode == TaskMode::Wizard)
            d->storeToProject();
        else
            d->storeParameters();
        QCOMPARE(project->twoCatalogMagnitudeFunction2->value, stored);
        QVERIFY(prompt.shown.isEmpty());
    }

    void refills_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("function");   // id 42 after the refill
        QTest::addColumn<QString>("deltaTime");
        QTest::newRow("defaults") << "defaults" << "1@1@0.0@1.0@0.0@0.0" << "60";
        QTest::newRow("project") << "project" << "1@2@0.50@2.00@-1.00@3.00" << "120";
        QTest::newRow("reset") << "reset" << "0@3@1.00@1.50@0.00@0.00" << "30";
    }
    void refills()
    {
        QFETCH(QString, slot);
        QFETCH(QString, function);
        QFETCH(QString, deltaTime);
        Window w;
        ProjectParameters &p = *w.project;
        p.twoCatalogMagnitudeFunction2->savedValue = QStringLiteral("1@2@0.50@2.00@-1.00@3.00");
        p.twoCatalogMagnitudeFunction2->setValue(QStringLiteral("0@3@1.00@1.50@0.00@0.00"));
        p.twoCatalogMagnitudeFunction2->saveAsInitial();
        p.twoCatalogDeltaTime->savedValue = QStringLiteral("120");
        p.twoCatalogDeltaTime->value = p.twoCatalogDeltaTime->initialValue = QStringLiteral("30");
        const QString a = w.catalog("a.csf", {record(2005, 1, 1, 0, 0, 0)});
        p.mergeAddInList->setValue(a + QStringLiteral("*") + w.missing("gone.csf"));
        p.mergeAddInList->saveAsInitial();

        ScriptedPrompt prompt;
        const auto d = w.dialog(0);
        QCOMPARE(prompt.messages(),
                 QStringList{"cannot open input file " + w.missing("gone.csf") + "\nNo such file or directory"});
        QCOMPARE(d->addInFiles, QStringList{a});
        QVERIFY(!d->checkBoxDeltaM2->isChecked());
        // A cleared row shows the magnitude and coefficients of the saved copy, the text the
        // project was loaded with (the former rule showed the default's m2 and coefficients
        // and so lost a project file's own settings of a row that is off).
        const QStringList saved{"0.50", "2.00", "-1.00", "3.00"};
        QCOMPARE(d->comboBoxDeltaM2->currentIndex(), 2);
        QCOMPARE(coefficientTexts(*d).mid(4), saved);

        d->checkBoxDeltaM2->setChecked(true);
        d->lineEditDeltaM1_A->setText(QStringLiteral("9.99"));
        d->spinBoxDeltaTime->setValue(600);
        prompt.clear();
        QVERIFY(QMetaObject::invokeMethod(d.get(), qPrintable(slot)));
        QCOMPARE(p.twoCatalogMagnitudeFunction2->value, function);
        PropertyTransformFunction shown(42, function, QStringLiteral("1@1@0.0@1.0@0.0@0.0"), QString());
        QCOMPARE(d->checkBoxDeltaM2->isChecked(), shown.enabled);
        QCOMPARE(d->comboBoxDeltaM2->currentIndex(), shown.enabled ? shown.magnitudeIndex : 2);
        const QStringList row2 = shown.enabled
            ? QStringList{shown.threshold, shown.slope, shown.intercept, shown.below}
            : saved;
        QCOMPARE(coefficientTexts(*d).mid(4), row2);
        QCOMPARE(d->lineEditDeltaM1_A->text(), QStringLiteral("1.0"));
        QCOMPARE(d->spinBoxDeltaTime->value(), deltaTime.toInt());
        QCOMPARE(d->addInFiles, slot == "reset" ? QStringList{a} : QStringList());
    }

    // Stored choices outside their items show the value's default; magnitude indices are
    // clamped.
    void badStoredIndices_data()
    {
        QTest::addColumn<QString>("combination");
        QTest::addColumn<QString>("compareMode");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("shownCombination");
        QTest::addColumn<int>("shownMode");
        QTest::addColumn<int>("shownMagnitude");
        QTest::newRow("in range") << "3" << "2" << "1@2@0@1@0@0" << 3 << 2 << 2;
        QTest::newRow("too large") << "4" << "4" << "1@7@0@1@0@0" << 0 << 0 << 3;
        QTest::newRow("negative") << "-1" << "-2" << "1@-3@0@1@0@0" << 0 << 0 << 0;
        QTest::newRow("no number") << "max" << "" << "1@x@0@1@0@0" << 0 << 0 << 0;
    }
    void badStoredIndices()
    {
        QFETCH(QString, combination);
        QFETCH(QString, compareMode);
        QFETCH(QString, function);
        QFETCH(int, shownCombination);
        QFETCH(int, shownMode);
        QFETCH(int, shownMagnitude);
        Window w;
        w.project->twoCatalogDeltaMagnitudeFunction->value = combination;
        w.project->compareMode->value = compareMode;
        w.project->twoCatalogMagnitudeFunction1->setValue(function);
        const auto d = w.dialog(1);
        QCOMPARE(d->comboBoxDeltaFunction->currentIndex(), shownCombination);
        QCOMPARE(d->comboBoxMode->currentIndex(), shownMode);
        QCOMPARE(d->comboBoxDeltaM1->currentIndex(), shownMagnitude);
        // The run takes what is shown: a comparison, with a criterion.
        ScriptedPrompt prompt;
        prompt.answerFile(w.catalog("ref.csf", initialRecords()));
        d->toolButtonFileName->click();
        QVERIFY(d->describeParameters());
        QCOMPARE(d->compareMode, shownMode + 1);
        QVERIFY(d->criterion);
    }

    // Escape keeps the dialog open; Cancel closes it, writes both canceled lines and,
    // before any run, gives back no value.
    void escapeAndCancel()
    {
        Window w;
        ScriptedPrompt prompt;
        const auto d = w.dialog(0);
        w.main()->twoCatalogActionPos = QPoint(1, 1);
        w.project->twoCatalogDeltaTime->value = QStringLiteral("99");
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(d->isVisible());
        d->move(40, 50);
        d->buttonCancel->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(w.project->twoCatalogDeltaTime->value, QStringLiteral("99"));
        QCOMPARE(w.messages(), taskHeaderMerge + QStringLiteral("*** Canceled ***\n\n"));
        QCOMPARE(w.corrections(), QStringLiteral("\n*** Canceled ***\n\n"));
        QCOMPARE(w.main()->twoCatalogActionPos, d->pos());
        QCOMPARE(w.main()->twoCatalogActionSize, d->size());
        QCOMPARE(prompt.shown.size(), 0);
    }

    // Help opens the task's page; F1 presses Help, and Alt with an underlined letter
    // presses none of Help, OK and Cancel.
    void help()
    {
        Window w;
        Fixture::HelpPages pages;
        const QString merge = pages.add(QStringLiteral("qkled-tool-merge.html"), QStringLiteral("Merge"));
        const QString compare = pages.add(QStringLiteral("qkled-tool-compare.html"), QStringLiteral("Compare"));
        for (int mode : {0, 1}) {
            const auto d = w.dialog(mode);
            d->buttonHelp->click();
            QVERIFY(d->helpWindow);
            QCOMPARE(d->helpWindow->browser->source().toString(), mode ? compare : merge);
        }
        const auto d = w.dialog(0);
        QCOMPARE(d->buttonHelp->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(d->buttonOk->shortcut().isEmpty());
        QVERIFY(d->buttonCancel->shortcut().isEmpty());
    }
};

TREMLIST_TEST(TestCatalBaseDialog)
#include "tst_catalbasedialog.moc"
