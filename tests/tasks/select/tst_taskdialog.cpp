#include "taskdialog.h"

#include "dictionary.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "linedocproperty.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "scriptedprompt.h"
#include "taskwindow.h"
#include "testregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest task on the frame: two fields bound to the project's latitude limits and
// the frame's widgets, connected as every task dialog connects them.
class ProbeTask : public TaskDialog
{
public:
    ProbeTask(QWidget *owner, ProjectParameters *project, int mode)
        : TaskDialog(owner, project, mode, QStringLiteral("Probe task"),
                     &MainWindow::checkRangeCatalogPos, &MainWindow::checkRangeCatalogSize)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *widget : std::initializer_list<QWidget *>{
                 minEdit, maxEdit, textLabel, progressBar, okButton, cancelButton,
                 helpButton, toolButtonProject})
            layout->addWidget(widget);
        comboBox->addItems({QStringLiteral("one"), QStringLiteral("two")});
        firstChoice->setChecked(true);
        textLabel->setText(QStringLiteral("form text"));
        bindField(minEdit, project->rangeLatMin);
        bindField(maxEdit, project->rangeLatMax);
        showParameters();
        connect(okButton, &QPushButton::clicked, this, &ProbeTask::accept);
        connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
        connect(helpButton, &QPushButton::clicked, this,
                [this] { showHelp(QStringLiteral("/probe.html")); });
        setUpFrame(textLabel, progressBar, okButton, toolButtonProject);
        watchParameters();
    }

    bool checkParameters() override { return askToExecute(); }
    void storeToProject() override { }
    bool runInProject() override { return true; }
    void accept() override { finishAccept(changesRecords); }

    // What a run leaves behind: the fields' texts in the values, OK enabled.
    void run()
    {
        values[0]->setValue(minEdit->text());
        values[1]->setValue(maxEdit->text());
        okButton->setEnabled(true);
    }

    QLineEdit *minEdit = new QLineEdit(this);
    QLineEdit *maxEdit = new QLineEdit(this);
    // Widgets of the form that no value is bound to, outside the layout.
    QSpinBox *spinBox = new QSpinBox(this);
    QDateTimeEdit *dateEdit = new QDateTimeEdit(this);
    QCheckBox *checkBox = new QCheckBox(this);
    QRadioButton *firstChoice = new QRadioButton(this);
    QRadioButton *secondChoice = new QRadioButton(this);
    QComboBox *comboBox = new QComboBox(this);
    QListWidget *listWidget = new QListWidget(this);
    QLabel *textLabel = new QLabel(this);
    QProgressBar *progressBar = new QProgressBar(this);
    QPushButton *okButton = new QPushButton(QStringLiteral("OK"), this);
    QPushButton *cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    QPushButton *helpButton = new QPushButton(QStringLiteral("Help"), this);
    QToolButton *toolButtonProject = new QToolButton(this);
    // Whether OK's task changed records of the catalog.
    bool changesRecords = true;
};

// Distinct copies: value and initial "1", saved "2", default "3" (latitude minimum), and
// "11", "12", "13" for the maximum.
void giveCopies(ProjectParameters &project)
{
    const auto copies = [](PropertyValue *value, int base) {
        value->value = value->initialValue = QString::number(base + 1);
        value->savedValue = QString::number(base + 2);
        value->defaultValue = QString::number(base + 3);
    };
    copies(project.rangeLatMin, 0);
    copies(project.rangeLatMax, 10);
}

QStringList fieldTexts(const ProbeTask &task)
{
    return {task.minEdit->text(), task.maxEdit->text()};
}

QStringList valueTexts(const ProjectParameters &project)
{
    return {project.rangeLatMin->value, project.rangeLatMax->value};
}

using Change = std::function<void(ProbeTask &)>;

} // namespace

Q_DECLARE_METATYPE(Change)

// The frame of the task dialogs: construction by mode, the copy buttons, OK, Cancel and
// the close button, Escape, the question, the progress line and help.
class TestTaskDialog : public QObject
{
    Q_OBJECT

private slots:
    void constructionByMode_data() { addTaskModeRows(); }

    void constructionByMode()
    {
        QFETCH(int, mode);
        TaskWindow tw;
        CatTable *table = tw.table();
        QFont font = table->font();
        font.setPointSize(23);
        table->setFont(font);
        tw.window->bottomWindow->showErrors();
        ProjectParameters project;
        ProbeTask task(table, &project, mode);

        QVERIFY(!task.parentWidget());
        QVERIFY(task.isModal());
        QCOMPARE(task.windowTitle(), QStringLiteral("Probe task"));
        QCOMPARE(task.taskName(), QStringLiteral("Probe task"));
        QCOMPARE(task.font().pointSize(), 23);
        QCOMPARE(task.owner, mode == TaskMode::Wizard ? nullptr : table);
        QCOMPARE(task.mode, mode);
        QCOMPARE(task.projectParameters, &project);
        QCOMPARE(task.messages, tw.window->bottomWindow->messageTab);
        QVERIFY(!task.catalogFile);
        QVERIFY(!task.helpWindow);
        QVERIFY(task.description.isEmpty());
        QCOMPARE(task.values.size(), 2);
        QCOMPARE(task.editBindings.size(), 2);
        QCOMPARE(fieldTexts(task), QStringList({"-90.000", "90.000"}));
        QVERIFY(task.textLabel->text().isEmpty());
        QCOMPARE(task.textLabel->isHidden(), mode == TaskMode::Wizard);
        QCOMPARE(task.progressBar->value(), 0);
        QVERIFY(!task.okButton->isEnabled());
        QCOMPARE(task.toolButtonProject->isHidden(), mode == TaskMode::Tool);
        QCOMPARE(tw.currentTab(), mode == TaskMode::Tool ? TaskWindow::messagesTab
                                                         : TaskWindow::errorsTab);
        QVERIFY(tw.messages().isEmpty());
    }

    // An owner that is no catalog table is not taken as one.
    void ownerThatIsNoTable()
    {
        TaskWindow tw;
        ProjectParameters project;
        QWidget page;
        ProbeTask task(&page, &project, TaskMode::Tool);
        QVERIFY(!task.owner);
    }

    void copyButtons_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("reset: the initial copies") << "reset" << QStringList({"1", "11"});
        QTest::newRow("project: the saved copies") << "project" << QStringList({"2", "12"});
        QTest::newRow("defaults: the default copies") << "defaults" << QStringList({"3", "13"});
    }

    // After a run with other texts each copy button puts its copy into the values and the
    // fields.
    void copyButtons()
    {
        QFETCH(QString, slot);
        QFETCH(QStringList, expected);
        TaskWindow tw;
        ProjectParameters project;
        giveCopies(project);
        ProbeTask task(tw.table(), &project, TaskMode::Wizard);
        QCOMPARE(fieldTexts(task), QStringList({"1", "11"}));
        task.minEdit->setText(QStringLiteral("5"));
        task.maxEdit->setText(QStringLiteral("6"));
        task.run();
        QVERIFY(QMetaObject::invokeMethod(&task, qPrintable(slot)));
        QCOMPARE(valueTexts(project), expected);
        QCOMPARE(fieldTexts(task), expected);
        // Only OK and the wizard's store change the initial copies.
        QCOMPARE(project.rangeLatMin->initialValue, QStringLiteral("1"));
    }

    // Cancel and the window's close button end alike: the values go back to their initial
    // copies (the fields keep their texts), the block gets the canceled line, the
    // geometry and the status line go back to the main window.
    void cancelAndClose_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Cancel button") << true;
        QTest::newRow("window close") << false;
    }

    void cancelAndClose()
    {
        QFETCH(bool, button);
        TaskWindow tw;
        tw.keepStatus({" Tools ", " Action: ", "Probe task"});
        ProjectParameters project;
        giveCopies(project);
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.show();
        task.resize(321, 234);
        task.move(45, 67);
        tw.window->bottomWindow->messageTab->setPlainText(QStringLiteral("block\n"));
        tw.window->bottomWindow->messageTab->moveCursor(QTextCursor::End);
        task.minEdit->setText(QStringLiteral("5"));
        task.run();

        if (button)
            task.cancelButton->click();
        else
            QVERIFY(task.close());
        QVERIFY(!task.isVisible());
        QCOMPARE(valueTexts(project), QStringList({"1", "11"}));
        QCOMPARE(task.minEdit->text(), QStringLiteral("5"));
        QCOMPARE(tw.messages(), QStringLiteral("block\n*** Canceled ***\n"));
        QCOMPARE(tw.window->checkRangeCatalogSize, QSize(321, 234));
        QCOMPARE(tw.window->checkRangeCatalogPos, task.pos());
        QCOMPARE(tw.status(), QStringList({" Tools ", " Action: ", "Probe task"}));
    }

    // OK keeps the run's parameters as the new initial values and ends the dialog with 1,
    // without a canceled line. The catalog counts as modified when the task changed records;
    // otherwise its flag stays as it was.
    void okKeepsTheRun_data()
    {
        QTest::addColumn<bool>("changesRecords");
        QTest::addColumn<bool>("modifiedBefore");
        QTest::newRow("records changed") << true << false;
        QTest::newRow("no record changed") << false << false;
        QTest::newRow("no record changed, modified before") << false << true;
    }

    void okKeepsTheRun()
    {
        QFETCH(bool, changesRecords);
        QFETCH(bool, modifiedBefore);
        TaskWindow tw;
        tw.window->catalogModified = modifiedBefore;
        tw.keepStatus({"a", "b", "c"});
        ProjectParameters project;
        giveCopies(project);
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.show();
        task.resize(400, 300);
        task.minEdit->setText(QStringLiteral("5"));
        task.run();
        task.changesRecords = changesRecords;
        task.okButton->click();
        QVERIFY(!task.isVisible());
        QCOMPARE(task.result(), 1);
        QCOMPARE(project.rangeLatMin->initialValue, QStringLiteral("5"));
        QCOMPARE(project.rangeLatMax->initialValue, QStringLiteral("11"));
        QCOMPARE(tw.window->catalogModified, changesRecords || modifiedBefore);
        QVERIFY(tw.window->protocolModified);
        QCOMPARE(tw.window->checkRangeCatalogSize, QSize(400, 300));
        QCOMPARE(tw.status(), QStringList({"a", "b", "c"}));
        QVERIFY(tw.messages().isEmpty());
        task.reset();
        QCOMPARE(fieldTexts(task), QStringList({"5", "11"}));
    }

    // OK installs what the last run made of its parameters: a change of them after the run
    // takes OK back until the next run; what changes no parameter leaves it.
    void changeAfterARunTakesOkBack_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("okStays");
        const auto row = [](const char *name, const Change &change, bool okStays = false) {
            QTest::newRow(name) << change << okStays;
        };
        row("a bound field typed", [](ProbeTask &t) { t.minEdit->setText(QStringLiteral("7")); });
        row("a spin box", [](ProbeTask &t) { t.spinBox->setValue(3); });
        row("a date", [](ProbeTask &t) { t.dateEdit->setDate(QDate(2021, 3, 1)); });
        row("a switch", [](ProbeTask &t) { t.checkBox->click(); });
        row("a choice of buttons", [](ProbeTask &t) { t.secondChoice->click(); });
        row("a choice of a list", [](ProbeTask &t) { t.comboBox->setCurrentIndex(1); });
        row("an entry of a list", [](ProbeTask &t) { t.listWidget->addItem(QStringLiteral("a")); });
        row("Default puts other values", [](ProbeTask &t) { t.defaults(); });
        row("Reset puts the values shown", [](ProbeTask &t) { t.reset(); }, true);
        row("the comment line", [](ProbeTask &t) { t.textLabel->setText(QStringLiteral("x")); },
            true);
    }

    void changeAfterARunTakesOkBack()
    {
        QFETCH(Change, change);
        QFETCH(bool, okStays);
        TaskWindow tw;
        ProjectParameters project;
        giveCopies(project);
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.run();
        QVERIFY(task.okButton->isEnabled());
        change(task);
        QCOMPARE(task.okButton->isEnabled(), okStays);
        // The next run gives it back.
        task.run();
        QVERIFY(task.okButton->isEnabled());
    }

    // Escape reaches the empty reject: a shown dialog stays open, and a dialog embedded in
    // a wizard page keeps the page's window open, too.
    void escapeDoesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tool") << int(TaskMode::Tool);
        QTest::newRow("Wizard page") << int(TaskMode::Wizard);
    }

    void escapeDoesNothing()
    {
        QFETCH(int, mode);
        TaskWindow tw;
        ProjectParameters project;
        giveCopies(project);
        QDialog page;
        auto *task = new ProbeTask(&page, &project, mode);
        QWidget *window = task;
        if (mode == TaskMode::Wizard) {
            // As a wizard page embeds it: a plain child widget.
            task->setParent(&page, Qt::Widget);
            task->setModal(false);
            (new QVBoxLayout(&page))->addWidget(task);
            window = &page;
        }
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        task->minEdit->setFocus();
        task->minEdit->setText(QStringLiteral("5"));
        QTest::keyClick(task->minEdit, Qt::Key_Escape);
        QTest::keyClick(task, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(task->isVisible());
        QCOMPARE(task->minEdit->text(), QStringLiteral("5"));
        QCOMPARE(valueTexts(project), QStringList({"1", "11"}));
        QVERIFY(tw.messages().isEmpty());
        if (mode != TaskMode::Wizard)
            delete task;
    }

    void question_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Escape") << int(QMessageBox::NoButton) << false;
    }

    // The question before a run: the task's name and the description; only No refuses.
    void question()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        TaskWindow tw;
        ProjectParameters project;
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.description = QStringLiteral("Range thresholds:\n\n");
        ScriptedPrompt prompt;
        if (answer != QMessageBox::NoButton)
            prompt.answer(QMessageBox::StandardButton(answer));
        QCOMPARE(task.checkParameters(), result);
        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &shown = prompt.shown[0];
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, QStringLiteral("Probe task"));
        QCOMPARE(shown.text,
                 QStringLiteral("Do you want to execute Probe task?\n\nRange thresholds:\n\n"));
        QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(shown.defaultButton, QMessageBox::Yes);
        QCOMPARE(shown.escapeButton, QMessageBox::No);
    }

    void progressLine_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("0") << 0 << "before";
        QTest::newRow("1") << 1 << "before";
        QTest::newRow("2") << 2 << "Record: 2";
        QTest::newRow("2500000") << 2500000 << "Record: 2500000";
    }

    void progressLine()
    {
        QFETCH(int, value);
        QFETCH(QString, line);
        TaskWindow tw;
        ProjectParameters project;
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.progressBar->setRange(0, 2500000);
        task.progressBar->setValue(7);
        task.textLabel->setText(QStringLiteral("before"));
        task.progressBar->setValue(value);
        QCOMPARE(task.textLabel->text(), line);
    }

    // A second Help press replaces the help window; the dialog keeps one, on its page.
    void helpReplacesItsWindow()
    {
        TaskWindow tw;
        Fixture::HelpPages pages;
        const QString url = pages.add(QStringLiteral("probe.html"), QStringLiteral("Probe"));
        ProjectParameters project;
        ProbeTask task(tw.table(), &project, TaskMode::Tool);
        task.helpButton->click();
        const QPointer<HelpWindow> first = task.helpWindow;
        task.helpButton->click();
        QVERIFY(!first);
        QVERIFY(task.helpWindow);
        QCOMPARE(task.findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly),
                 QList<HelpWindow *>{task.helpWindow});
        QVERIFY(task.helpWindow->isVisible());
        QCOMPARE(task.helpWindow->browser->source().toString(), url);
    }

    // The bindings are the dialog's; the values stay the project's.
    void destructionKeepsTheValues()
    {
        TaskWindow tw;
        ProjectParameters project;
        QPointer<LineDocProperty> binding;
        {
            ProbeTask task(tw.table(), &project, TaskMode::Tool);
            binding = task.editBindings.first();
        }
        QVERIFY(!binding);
        QCOMPARE(project.rangeLatMin->value, QStringLiteral("-90.000"));
    }
};

TREMLIST_TEST(TestTaskDialog)
#include "tst_taskdialog.moc"
