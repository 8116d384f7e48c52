/*
 * Drives a real ProWizard through a Run fixture and compares it with written-out expectations
 * after each press of a button. Pages 1 to 7 carry the seven tasks on the current project, pages 8
 * to 14 the same tasks on the default parameters, so the id on screen tells which set is in use.
 * Answers are queued in a ScriptedPrompt before the press that raises the questions, and the
 * titles it recorded are compared afterwards. The flow test is a table of Step values played by
 * one loop, while the other tests script a single situation by hand. The session's main window is
 * shared by the whole class, so the protocol panes are refilled before each test and each data
 * row.
 */
#include "bottomwindow.h"
#include "catalbaseimpl.h"
#include "checkrangepage.h"
#include "comparepage.h"
#include "comtable.h"
#include "convertmagnitudespage.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "errormodel.h"
#include "helpfixture.h"
#include "helpwindow.h"
#include "mergecatalogspage.h"
#include "messagetab.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertystringlistvalue.h"
#include "rangelimitimpl.h"
#include "removeduplicatepage.h"
#include "scriptedprompt.h"
#include "selectsubcatalogpage.h"
#include "substitutecatalogspage.h"
#include "testregistry.h"
#include "wizardfixture.h"
#include "wizardpage.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>

using namespace ProjectFixture;
using namespace ProjectFixture::TaskNames;
using namespace WizardFixture;

namespace {
// Title of the box shown when page 0 refuses to move on. The questions asked at Finish carry the
// task's name as their title instead, so the titles alone tell the two apart.
const QString wizardTitle = QStringLiteral("Project Wizard");

// One press of a button of the wizard and where it leaves the wizard.
struct Step {
    QString press;                      // "next", "back", "cancel", "close" or "escape"
    // Values of QMessageBox::StandardButton, given in the order of the questions. All of them must
    // be used up by the press, since flow() checks that none is left pending.
    QList<int> answers;                 // the answers queued for the press's questions
    // Compared only while the wizard stays open. Steps that end it carry -1 here.
    int page = 0;                       // the current page afterwards
    // The wizard's own counter: 0 when it opens, 1 on the first task page, and -1 after Back has
    // returned to page 0. The following Next gives 1 again, so -1 and 0 both lead to the same
    // first step.
    int wizardStep = 0;
    QString nextText;                   // "" for the framework's own text
    // Compared as a whole list, order included, so an empty list demands that the press showed
    // nothing.
    QStringList prompts;                // the titles of what the press showed
    QString state = QStringLiteral("open");  // "open", "accepted" or "rejected"
};
using Steps = QList<Step>;

// A press that leaves the wizard open. The state is left out of the braces and keeps its default
// "open", and a refused press is written by repeating the page, step and text of the press before
// it.
Step next(int page, int step, const QString &text, const QStringList &prompts = {},
          const QList<int> &answers = {})
{
    return {QStringLiteral("next"), answers, page, step, text, prompts};
}

// Takes no prompts, so a Back that asked anything would fail the row.
Step back(int page, int step, const QString &text)
{
    return {QStringLiteral("back"), {}, page, step, text, {}};
}

// The press of Next on the last page that closes the wizard. The page, step and text are fillers,
// because flow() skips them for an accepted wizard.
Step finishing(const QStringList &prompts, const QList<int> &answers)
{
    Step step{QStringLiteral("next"), answers, -1, 0, QString(), prompts};
    step.state = QStringLiteral("accepted");
    return step;
}

// Ends the wizard without Finish by "cancel", "close" or "escape". Both lists stay empty, so
// leaving must not ask for confirmation.
Step closing(const QString &press)
{
    Step step{press, {}, -1, 0, QString(), {}};
    step.state = QStringLiteral("rejected");
    return step;
}

// The Next button's text before the wizard relabels it.
QString frameworkNextText()
{
    // The text is read from a plain QWizard instead of being written down, because it depends on
    // the platform and translation. The style must be the one the Project Wizard uses, since Qt's
    // default text for this button can differ between styles.
    QWizard probe;
    probe.setWizardStyle(QWizard::ModernStyle);
    return probe.buttonText(QWizard::NextButton);
}

// Collects the framework's diagnostics of refused moves ("QWizard::next: Page %d already
// met") while it lives; every other message goes on to the test's handler.
class WizardDiagnostics
{
public:
    // The handler is a plain function pointer, so its state has to be static. Only one object may
    // live at a time: a second would store record() itself as the previous handler, and the next
    // foreign message would then call itself without end.
    WizardDiagnostics() { previous = qInstallMessageHandler(&WizardDiagnostics::record); }
    // Hands messages back to the handler found at construction. The collected texts outlive the
    // object, which is why flow() clears them before use.
    ~WizardDiagnostics() { qInstallMessageHandler(previous); }
    static QStringList seen;

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Matches by prefix only, so any warning that Qt starts with the class name is collected,
        // not just the one about a page already met.
        if (text.startsWith(QLatin1String("QWizard")))
            seen << text;
        else if (previous)
            previous(type, context, text);
    }
    static QtMessageHandler previous;
};
// Static members need a definition outside the class. The list is shared by all rows of a run.
QStringList WizardDiagnostics::seen;
QtMessageHandler WizardDiagnostics::previous = nullptr;

} // namespace

// Lets a list of steps travel through QTest::addColumn and QFETCH, which store values in the
// meta-type system. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Steps)

// The Project Wizard: its pages and ids, the flow of Next and Back through the page
// sequence with the Next button's texts, finishing with the checks of the sequence and the
// rewritten protocol, the parameter set chosen on page 0, Cancel, and help.
class TestProWizard : public SessionTest
{
    Q_OBJECT


    // Text in every pane of the protocol, as an earlier task leaves it.
    void fillProtocol()
    {
        // Clears first, so nothing a former test left in the other panes survives, then writes two
        // known texts. Tests recognise an untouched protocol by exactly these strings.
        window->bottomWindow->clearAll();
        window->bottomWindow->messageTab->setPlainText(QStringLiteral("earlier messages\n"));
        window->bottomWindow->correctionTab->setPlainText(QStringLiteral("earlier corrections\n"));
    }

private slots:
    void initTestCase()
    {
        // QVERIFY returns from the function on failure, so the window is not touched unless the
        // session started.
        QVERIFY(startSession());
        QFont font = window->font();
        // construction() expects the wizard to have the same point size, so the two numbers have
        // to change together.
        font.setPointSize(13);
        window->setFont(font);
    }

    void cleanupTestCase() { endSession(); }

    // QTest calls this before each data row as well, so a row that finished the wizard and rewrote
    // the protocol does not affect the next.
    void init() { fillProtocol(); }

    void construction_data()
    {
        // Mode 0 is a new project and mode 1 an existing one. Only the second shows the catalog's
        // file name in the title.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::newRow("new project") << 0 << "Project Wizard - New Project";
        QTest::newRow("edit project") << 1 << "Project Wizard - Edit Project: first.csf";
    }

    // The pages under their ids, both projects and the mode, the style and the title.
    void construction()
    {
        QFETCH(int, mode);
        // The Run owns both parameter sets and the wizard built on them. The third argument
        // becomes the task list of the project.
        Run run(window, catalog, {range}, mode);
        ProWizard &wizard = *run.wizard;
        // QTEST fetches the expected value from the column of that name, so "title" needs no
        // QFETCH of its own.
        QTEST(wizard.windowTitle(), "title");
        QCOMPARE(wizard.parentWidget(), window);
        QCOMPARE(wizard.font().pointSize(), 13);
        QVERIFY(wizard.isModal());
        QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
        QVERIFY(wizard.testOption(QWizard::HaveHelpButton));
        QCOMPARE(wizard.startId(), 0);
        QCOMPARE(wizard.defaultProject, run.defaults.get());
        QCOMPARE(wizard.currentProject, run.current.get());
        QCOMPARE(wizard.mode, mode);
        // The help window does not exist until Help is pressed; help() covers its creation.
        QVERIFY(!wizard.helpWindow);
        QCOMPARE(wizard.wizardStep, 0);

        QList<int> ids;
        for (int id = 0; id <= 15; ++id)
            ids << id;
        // QWizard returns its ids in ascending order, so comparing whole lists proves that exactly
        // the sixteen ids 0 to 15 are in use.
        QCOMPARE(wizard.pageIds(), ids);
        QCOMPARE(wizard.page(0), wizard.actionPage);
        // Each task's pages, on the current project and then on the default parameters.
        const QList<QPair<WizardPage *, WizardPage *>> pairs{
            {wizard.convertPage, wizard.convertPageDefault},
            {wizard.duplicatePage, wizard.duplicatePageDefault},
            {wizard.subcatalogPage, wizard.subcatalogPageDefault},
            {wizard.mergePage, wizard.mergePageDefault},
            {wizard.substitutePage, wizard.substitutePageDefault},
            {wizard.comparePage, wizard.comparePageDefault},
            {wizard.rangePage, wizard.rangePageDefault}};
        // The default page of a task lies seven ids above its current one. For task 3 this
        // compares page 3 and page 10 with the two members of pairs[2], and then checks that their
        // dialogs point at the current and the default project. A new task would shift this
        // distance and each id written in the tests below.
        for (int task = 1; task <= 7; ++task) {
            QCOMPARE(wizard.page(task), pairs[task - 1].first);
            QCOMPARE(wizard.page(task + 7), pairs[task - 1].second);
            QCOMPARE(run.dialog(task)->projectParameters, run.current.get());
            QCOMPARE(run.dialog(task + 7)->projectParameters, run.defaults.get());
        }
        // Merging and comparing use the same dialog class and differ only in its mode, so the page
        // type alone would not reveal a mix-up.
        QCOMPARE(wizard.mergePage->dialog->mode, int(CatalBaseImpl::Merge));
        QCOMPARE(wizard.comparePageDefault->dialog->mode, int(CatalBaseImpl::Compare));
        // The last page is empty and no task page.
        QCOMPARE(wizard.page(15)->metaObject(), &QWizardPage::staticMetaObject);
        // Together with the exact class checked above, this shows that the page is a bare
        // placeholder with nothing laid out on it.
        QVERIFY(!wizard.page(15)->layout());
        // Building it asked nothing and wrote nothing.
        QCOMPARE(messages(), QStringLiteral("earlier messages\n"));
    }

    // The flow of the wizard, press by press.
    void flow_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<Steps>("steps");
        const QString framework;  // the framework's own text
        const int yes = QMessageBox::Yes;
        const int no = QMessageBox::No;

        // Without steps the loop does not run, and only the checks made right after opening apply.
        QTest::newRow("opening") << QStringList{range} << true << Steps{};
        // The missing catalog is the only difference from the row above. Each press shows one box
        // and leaves page, step and button text as they were, so a refusal must not advance the
        // counter.
        QTest::newRow("page 0 refused on every press")
            << QStringList{range} << false
            << Steps{next(0, 0, framework, {wizardTitle}), next(0, 0, framework, {wizardTitle}),
                     next(0, 0, framework, {wizardTitle})};
        // The run uses mode 0, which starts on the default set, so the range check (task 7)
        // appears as page 14. It is the only task and hence the last page, which makes the button
        // read "Finish" at once.
        QTest::newRow("one task: Finish at once")
            << QStringList{range} << true
            << Steps{next(14, 1, "Finish"), finishing({range}, {yes})};
        // A No keeps the wizard on the page with "Finish" still on the button, however often it is
        // repeated. The same question comes back on each press.
        QTest::newRow("one task: Finish refused, then passing")
            << QStringList{range} << true
            << Steps{next(14, 1, "Finish"), next(14, 1, "Finish", {range}, {no}),
                     next(14, 1, "Finish", {range}, {no}), finishing({range}, {yes})};
        // Leaving the last page changes the text to "Next>", not back to the framework's own.
        // Arriving there again restores "Finish".
        QTest::newRow("one task: back to page 0 and on again")
            << QStringList{range} << true
            << Steps{next(14, 1, "Finish"), back(0, -1, "Next>"), next(14, 1, "Finish"),
                     finishing({range}, {yes})};
        QTest::newRow("Cancel on a task page")
            << QStringList{range} << true << Steps{next(14, 1, "Finish"), closing("cancel")};
        QTest::newRow("close button after a refused Finish")
            << QStringList{range} << true
            << Steps{next(14, 1, "Finish"), next(14, 1, "Finish", {range}, {no}),
                     closing("close")};
        QTest::newRow("Escape on page 0") << QStringList{range} << true
                                          << Steps{closing("escape")};
        const QStringList three{convert, duplicates, range};
        // Tasks 1, 2 and 7 on the default set give pages 8, 9 and 14. The wizard does not touch
        // the button before the last page, so the framework's text is expected until then and
        // "Next>" after going back.
        QTest::newRow("three tasks: forward, back from the last page and on again")
            << three << true
            << Steps{next(8, 1, framework), next(9, 2, framework), next(14, 3, "Finish"),
                     back(9, 2, "Next>"), next(14, 3, "Finish"),
                     finishing({convert, duplicates, range}, {yes, yes, yes})};
        // Going back from page 9 to 8 leaves the framework's text alone, while returning to page 0
        // sets "Next>". From then on "Next>" stays on the middle pages. The repeated visits also
        // show that a page can be entered again after Back.
        QTest::newRow("three tasks: back to page 0 and on again")
            << three << true
            << Steps{next(8, 1, framework), next(9, 2, framework), back(8, 1, framework),
                     back(0, -1, "Next>"), next(8, 1, "Next>"), next(9, 2, "Next>"),
                     next(14, 3, "Finish"), back(9, 2, "Next>"), back(8, 1, "Next>"),
                     back(0, -1, "Next>"), next(8, 1, "Next>")};
        // Questions follow the task order and stop at the first No: duplicates is refused, so
        // range is not asked. The next press starts over with convert instead of resuming at
        // duplicates, and the last one needs three Yes answers in a single press.
        QTest::newRow("three tasks: Finish refused by page 2, asked again")
            << three << true
            << Steps{next(8, 1, framework), next(9, 2, framework), next(14, 3, "Finish"),
                     next(14, 3, "Finish", {convert, duplicates}, {yes, no}),
                     next(14, 3, "Finish", {convert}, {no}),
                     finishing({convert, duplicates, range}, {yes, yes, yes})};
        // Convert had already passed its check when the wizard was cancelled, so this row proves
        // that a passed check alone stores nothing for good.
        QTest::newRow("three tasks: Cancel after a refused Finish")
            << three << true
            << Steps{next(8, 1, framework), next(9, 2, framework), next(14, 3, "Finish"),
                     next(14, 3, "Finish", {convert, duplicates}, {yes, no}),
                     closing("cancel")};
    }

    void flow()
    {
        QFETCH(QStringList, tasks);
        QFETCH(bool, withCatalog);
        QFETCH(Steps, steps);
        const QString framework = frameworkNextText();
        // Remembered before the wizard exists, because a rejected wizard must leave the same pane
        // in front.
        const int protocolPage = window->bottomWindow->tabWidget->currentIndex();
        // Mode 0 works on the default parameters, so the row's edits are expected in run.defaults
        // while run.current must stay the same throughout.
        Run run(window, withCatalog ? catalog : QString(), tasks, 0, convertM1);
        // Snapshots of all values as text, taken before the wizard is shown and any field is
        // edited.
        const QStringList currentBefore = valueTexts(*run.current);
        const QStringList defaultsBefore = valueTexts(*run.defaults);
        ScriptedPrompt prompt;
        WizardDiagnostics diagnostics;
        // The list is static and would otherwise still hold what a former row collected.
        WizardDiagnostics::seen.clear();
        run.show();
        QCOMPARE(run.wizard->currentId(), 0);
        QCOMPARE(run.nextText(), framework);
        QVERIFY(prompt.shown.isEmpty());

        QString protocol = messages();
        for (int i = 0; i < steps.size(); ++i) {
            const Step &step = steps[i];
            const QString where = QString::number(i) + ": " + step.press;
            // Drops the titles recorded for the previous press, so each step is compared with its
            // own prompts only.
            prompt.clear();
            for (const int answer : step.answers)
                prompt.answer(QMessageBox::StandardButton(answer));
            // Typed on the page the press leaves: kept only by an accepted Finish.
            if (auto *field = run.dialog(run.wizard->currentId())
                                  ? run.dialog(run.wizard->currentId())->findChild<QLineEdit *>()
                                  : nullptr)
                field->setText(QStringLiteral("-5"));
            // Read after the typing and right before the press, so that only what the press itself
            // writes can make a difference.
            protocol = messages();
            // The names map to the wizard's real buttons or events. Escape is sent to a list on
            // page 0 and has to travel up to the wizard from there, so that press fits only a step
            // taken on page 0.
            if (step.press == "next")
                run.next();
            else if (step.press == "back")
                run.back();
            else if (step.press == "cancel")
                run.wizard->button(QWizard::CancelButton)->click();
            else if (step.press == "close")
                run.wizard->close();
            else if (step.press == "escape")
                QTest::keyClick(run.profile()->listWidgetOut, Qt::Key_Escape);
            QVERIFY2(prompt.titles() == step.prompts,
                     qPrintable(where + ": " + prompt.titles().join(", ")));
            // An answer left over means the press asked fewer questions than the row expects.
            QCOMPARE(prompt.pending(), 0);
            if (step.state == "accepted") {
                QVERIFY2(run.accepted(), qPrintable(where));
                // Only the heading is checked here; protocolAfterFinish() compares the full text.
                // That it stands at the very start shows that the earlier messages were replaced,
                // not appended to.
                QVERIFY(messages().startsWith(
                    "\n*** The definition of  parametres of the project by Project Wizard. ***"));
                QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());
                QCOMPARE(valueTexts(*run.current), currentBefore);
                // Inequality is enough here, because the stored values differ from row to row. It
                // shows that Finish wrote to the default set.
                QVERIFY(valueTexts(*run.defaults) != defaultsBefore);
            } else if (step.state == "rejected") {
                QVERIFY2(run.rejected(), qPrintable(where));
                // Nothing stored: the values the pages took go back, and the protocol is as
                // it was before the wizard.
                QCOMPARE(messages(), QStringLiteral("earlier messages\n"));
                QCOMPARE(window->bottomWindow->correctionTab->toPlainText(),
                         QStringLiteral("earlier corrections\n"));
                // The front pane counts as part of the protocol's former state.
                QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), protocolPage);
                QCOMPARE(valueTexts(*run.current), currentBefore);
                QCOMPARE(valueTexts(*run.defaults), defaultsBefore);
            } else {
                QVERIFY2(run.wizard->isVisible(), qPrintable(where));
                QCOMPARE(run.wizard->currentId(), step.page);
                QCOMPARE(run.wizard->wizardStep, step.wizardStep);
                // An empty expected text is replaced by the framework's text here, so the table
                // itself need not know it.
                QCOMPARE(run.nextText(), step.nextText.isEmpty() ? framework : step.nextText);
                // A press that showed a prompt may also have written messages, so the protocol is
                // compared only for silent presses.
                if (step.prompts.isEmpty())
                    QCOMPARE(messages(), protocol);
            }
        }
        // Qt reports a refused move only as a warning and then stays on the page, so this catches
        // a sequence that tries to enter a page still in its history.
        QCOMPARE(WizardDiagnostics::seen, QStringList());
    }

    // Back on page 0 after visiting the pages of the current project, the user picks
    // "Default": the sequence moves to the default-parameters pages, which show that
    // project's values, and only they are checked and stored.
    void switchingToDefault()
    {
        Run run(window, catalog, {range}, 1);
        // The value and its saved initial value are both set to -45, so giving back the former
        // state means -45, not the fixture's default.
        run.current->rangeLatMin->setValue(QStringLiteral("-45"));
        run.current->rangeLatMin->saveAsInitial();
        ProWizard &wizard = *run.wizard;
        // Built after the values changed: the pages show the projects as they are now.
        wizard.rangePage->dialog->reset();
        // Taken after the change to -45 and before any page is visited, so it is the state the
        // current project must end with.
        const QStringList currentBefore = valueTexts(*run.current);
        ScriptedPrompt prompt;
        run.show();
        QVERIFY(run.profile()->radioButtonCurrent->isChecked());
        run.next();
        QCOMPARE(wizard.currentId(), 7);
        QCOMPARE(wizard.rangePage->dialog->lineEditLatMin->text(), QStringLiteral("-45"));
        // This edit is abandoned: the page is left by Back and the other set is chosen. Below,
        // neither project may contain -30.
        wizard.rangePage->dialog->lineEditLatMin->setText(QStringLiteral("-30"));
        run.back();
        run.profile()->radioButtonDefault->click();
        run.next();
        QCOMPARE(wizard.currentId(), 14);
        // Read while the default page is showing and compared with its field, which must show
        // neither the -45 nor the -30 of the other project.
        const QString defaultLatMin = run.defaults->rangeLatMin->value;
        QCOMPARE(wizard.rangePageDefault->dialog->lineEditLatMin->text(), defaultLatMin);
        QCOMPARE(run.nextText(), QStringLiteral("Finish"));
        QVERIFY(prompt.shown.isEmpty());

        // One answer suffices, because only page 14 is checked. A question for the visited page 7
        // would show up as a second title.
        prompt.answer(QMessageBox::Yes);
        run.next();
        QVERIFY(run.accepted());
        QCOMPARE(prompt.titles(), QStringList({range}));
        QVERIFY(run.profile()->radioButtonDefault->isChecked());
        // The page left gave back its values (its fields close with the wizard).
        QCOMPARE(valueTexts(*run.current), currentBefore);
        QCOMPARE(run.current->rangeLatMin->value, QStringLiteral("-45"));
        QCOMPARE(run.defaults->projectAction->items, QStringList({range}));
        // Finish also saves the stored value as the initial one, and since nothing was typed on
        // page 14 it is still the default.
        QCOMPARE(run.defaults->rangeLatMin->initialValue, defaultLatMin);
        QVERIFY(messages().contains("Initially \"Default Parameters of Tasks\" was used.\n"));
        // Counts headings of task blocks. The lines that end a block contain "End of Task" and do
        // not match.
        QCOMPARE(messages().count("*** Task: "), 1);
    }

    // A task removed on page 0 after its page was visited (and even checked by a refused
    // Finish) is neither checked nor stored, and its page gives back what it took.
    void removedTask()
    {
        // With mode 1 the two tasks are pages 1 and 7, so two presses of Next reach the last page.
        Run run(window, catalog, {convert, range}, 1, convertM1);
        const QStringList currentBefore = valueTexts(*run.current);
        // Kept on its own as well, since this field must return both as the value and as the saved
        // initial value.
        const QString latMin = run.current->rangeLatMin->value;
        ScriptedPrompt prompt;
        run.show();
        run.next();
        run.next();
        QCOMPARE(run.wizard->currentId(), 7);
        run.wizard->rangePage->dialog->lineEditLatMin->setText(QStringLiteral("-30"));
        // Convert passes and range is refused, so Finish fails only after the range page has
        // handed its values over.
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::No);
        run.next();
        QCOMPARE(prompt.titles(), QStringList({convert, range}));
        // The typed value is already in the project although Finish was refused. Removing the task
        // must therefore undo something real.
        QCOMPARE(run.current->rangeLatMin->value, QStringLiteral("-30"));

        run.back();
        run.back();
        // Row 1 is the second entry of the task list, the range check. Two presses of Back, from 7
        // to 1 and from 1 to 0, were needed to get here.
        run.profile()->listWidgetOut->setCurrentRow(1);
        run.profile()->pushButtonRemove->click();
        run.next();
        QCOMPARE(run.wizard->currentId(), 1);
        // Page 1 was a middle page before and is now the last one, so the button text has to
        // follow the shortened list.
        QCOMPARE(run.nextText(), QStringLiteral("Finish"));
        prompt.clear();
        prompt.answer(QMessageBox::Yes);
        run.next();
        QVERIFY(run.accepted());
        QCOMPARE(prompt.titles(), QStringList({convert}));
        QCOMPARE(run.current->projectAction->items, QStringList({convert}));
        QCOMPARE(messages().count("*** Task: "), 1);
        QVERIFY(!messages().contains(range));
        // The refused -30 is gone from the value and did not reach the initial value either.
        QCOMPARE(run.current->rangeLatMin->value, latMin);
        QCOMPARE(run.current->rangeLatMin->initialValue, latMin);
        // The definition and the conversion are what changed.
        QStringList changed = valueTexts(*run.current);
        // Removes each entry whose text is the same as before, which leaves only the changed ones.
        // An entry has the form id=value, so the equals sign in the check below keeps id 1 from
        // matching id 12.
        for (const QString &entry : currentBefore)
            changed.removeAll(entry);
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.first().startsWith(QString::number(run.current->projectAction->id) + '='));
    }

    // The reference catalog chosen on the comparison's page is what Finish stores, in either
    // project: the merge page, left unvisited, shares the project's values and gives back
    // only what was its own before the visited pages store theirs.
    void comparisonKeepsItsReference_data()
    {
        QTest::addColumn<bool>("defaultParameters");
        QTest::newRow("current project") << false;
        QTest::newRow("default parameters") << true;
    }

    void comparisonKeepsItsReference()
    {
        QFETCH(bool, defaultParameters);
        const QString reference = session->folder.filePath(QStringLiteral("reference.csf"));
        // The file holds a single record, which is where "has 1 records" in the protocol check
        // below comes from.
        QVERIFY(Fixture::writeCsf(reference, {Fixture::record(1994, 1, 2, 3, 4, 600)}));
        Run run(window, catalog, {compare}, 1);
        // Read from the current project in both rows. The default row compares the default
        // project's list with it, so it relies on both projects starting with equal add-in lists.
        const QStringList addIns = run.current->mergeAddInList->items;
        ScriptedPrompt prompt;
        run.show();
        if (defaultParameters)
            run.profile()->radioButtonDefault->click();
        run.next();
        // The comparison is task 6, and 6 + 7 = 13 on the default set.
        QCOMPARE(run.wizard->currentId(), defaultParameters ? 13 : 6);
        // The cast is valid because the id was just checked to be a comparison page, whose dialog
        // is a CatalBaseImpl.
        auto *dialog = static_cast<CatalBaseImpl *>(run.dialog(run.wizard->currentId()));
        // The queue follows the order of use: the file name answers the dialog opened by the tool
        // button, and Yes answers the question at Finish.
        prompt.answerFile(reference).answer(QMessageBox::Yes);
        dialog->toolButtonFileName->click();
        run.next();
        QVERIFY(run.accepted());
        QCOMPARE(prompt.titles(), QStringList({QStringLiteral("Open Reference Catalog"), compare}));
        const ProjectParameters &project = defaultParameters ? *run.defaults : *run.current;
        // The unvisited merge page works on the same values. If it gave back its old state after
        // the comparison had stored, the reference chosen here would be lost.
        QCOMPARE(project.compareReference->value, reference);
        QCOMPARE(project.mergeAddInList->items, addIns);
        QVERIFY(messages().contains("Reference catalog \"reference.csf\" has 1 records"));
    }

    // Lists as a project file may hold them: a task listed twice gets one page, a name of
    // no task none, the comparison among list tasks its page; an unknown kind is kept. The
    // task list is stored as listed.
    void listsFromAProjectFile_data()
    {
        QTest::addColumn<QStringList>("tasks");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<QStringList>("questions");
        // Four entries lead to two pages: the unknown name is skipped and the second convert adds
        // nothing, which leaves tasks 1 and 7.
        QTest::newRow("a task twice, an unknown name, kind 7")
            << QStringList{convert, "Draw histograms", range, convert} << "7"
            << QList<int>{1, 7} << QStringList{convert, range};
        QTest::newRow("merge and compare together")
            << QStringList{merge, compare} << "0" << QList<int>{4, 6}
            << QStringList{merge, compare};
    }

    void listsFromAProjectFile()
    {
        QFETCH(QStringList, tasks);
        QFETCH(QString, kind);
        QFETCH(QList<int>, pages);
        QFETCH(QStringList, questions);
        // The callback edits the parameters before the wizard is built, as loading a project file
        // would. It names the same catalog as the merge's add-in and as the comparison's
        // reference.
        Run run(window, catalog, tasks, 1, [&](ProjectParameters &project) {
            convertM1(project);
            project.mergeAddInList->setList({catalog});
            project.compareReference->setValue(catalog);
            project.projectKind->setValue(kind);
        });
        ScriptedPrompt prompt;
        run.show();
        QList<int> shown;
        // One press per expected page, so the last press lands on the last page without finishing.
        // A list giving more pages than expected would then fail the check for "Finish".
        for (int page = 0; page < pages.size(); ++page) {
            run.next();
            shown << run.wizard->currentId();
        }
        QCOMPARE(shown, pages);
        QCOMPARE(run.nextText(), QStringLiteral("Finish"));
        for (int question = 0; question < questions.size(); ++question)
            prompt.answer(QMessageBox::Yes);
        run.next();
        QVERIFY(run.accepted());
        QCOMPARE(prompt.titles(), questions);
        // The stored list keeps duplicates and unknown names, although the pages and protocol
        // blocks were reduced. In the first row that is four entries against two blocks.
        QCOMPARE(run.current->projectAction->items, tasks);
        QCOMPARE(run.current->projectKind->value, kind);
        QCOMPARE(messages().count("*** Task: "), questions.size());
    }

    // A project whose add-in catalogs are gone: each page that lists them reports them once,
    // when the wizard is built; neither Cancel nor Finish reports them again.
    void missingAddInsReportedOnce_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Finish") << true;
    }

    void missingAddInsReportedOnce()
    {
        QFETCH(bool, finish);
        const QString gone = session->folder.filePath(QStringLiteral("gone.csf"));
        // Has to exist before the Run, because the missing files are reported while the wizard is
        // being built. A prompt created later would miss those boxes.
        ScriptedPrompt prompt;
        Run run(window, catalog, {convert}, 1, [&](ProjectParameters &project) {
            convertM1(project);
            for (PropertyStringListValue *list :
                 {project.mergeAddInList, project.substituteAddInList}) {
                // Set as the value and as the initial value, so the missing name is also what the
                // pages go back to when they restore their state.
                list->setList({gone});
                list->saveAsInitial();
            }
        });
        const QString box = QStringLiteral("cannot open input file ") + gone + QStringLiteral("\nNo such file or directory");
        // The merge and the substitution page of each of the two projects.
        QCOMPARE(prompt.messages(), QStringList({box, box, box, box}));
        // Forgets the four boxes from building, so that the checks below see only what is shown
        // from here on.
        prompt.clear();
        run.show();
        if (finish) {
            run.next();
            prompt.answer(QMessageBox::Yes);
            run.next();
            QVERIFY(run.accepted());
            // The question for convert is the only title, so neither visiting nor storing looked
            // for the missing files again.
            QCOMPARE(prompt.titles(), QStringList{convert});
        } else {
            run.wizard->button(QWizard::CancelButton)->click();
            QVERIFY(run.rejected());
            QCOMPARE(prompt.shown.size(), 0);
        }
        // The project keeps them.
        QCOMPARE(run.current->mergeAddInList->items, QStringList{gone});
        QCOMPARE(run.current->substituteAddInList->items, QStringList{gone});
    }

    // After Finish the Messages pane holds the definition block, then one block per task in
    // the order of the list, each with the values of its page; the Corrections and the
    // Errors are cleared.
    void protocolAfterFinish()
    {
        Run run(window, catalog, {duplicates, range, convert}, 1, convertM1);
        // Typed into the page before the wizard is shown. The expected text below has them
        // formatted as 700.0 for the depth and 8.00 for M2, which proves that the protocol reports
        // the page's values.
        run.wizard->rangePage->dialog->lineEditDepMax->setText(QStringLiteral("700"));
        run.wizard->rangePage->dialog->lineEditMsMax->setText(QStringLiteral("8"));
        const QVector<QString> errors{QStringLiteral("  Date is invalid: value 1990/2/30@17@0")};
        // Puts an error row into the Errors table first, so that its clearing by Finish can be
        // seen: two rows here, one afterwards.
        window->bottomWindow->comTable->showCheckResult(&errors, CheckResultKind::RangeCheck);
        QCOMPARE(window->bottomWindow->comTable->model->rowCount(), 2);
        ScriptedPrompt prompt;
        // All three answers may be queued early, because nothing takes one before the final press.
        prompt.answer(QMessageBox::Yes).answer(QMessageBox::Yes).answer(QMessageBox::Yes);
        run.show();
        // Three presses reach the third task page and the fourth is Finish.
        for (int press = 0; press < 4; ++press)
            run.next();
        QVERIFY(run.accepted());
        QCOMPARE(prompt.titles(), QStringList({duplicates, range, convert}));

        // QString::arg replaces every occurrence of the lowest marker at once, so a single call
        // fills in the output number throughout the line.
        const QString magnitudeFunction = QStringLiteral(
            " f(m%1) = 1.0 * m%1 + 0.0 if m%1 greater or equal to 0.0 else  f(m%1) = 0.0\n");
        // M1's row as the fixture set it; the default rows of the other outputs start at the
        // lowest magnitude a record may hold.
        const QString conversion = QStringLiteral(
            "Magnitude M%1 equals to  f(m%1)  \n"
            "f(m%1) = 1.0 * m%1 + 0.0 if m%1 greater or equal to %2 else f(m%1) = 0.0\n\n");
        // The blocks follow the task list (duplicates, range, convert), not the page ids 2, 7 and
        // 1. Spaces and line ends count, because the whole pane is compared as one string.
        const QString expected = QStringLiteral(
            "\n*** The definition of  parametres of the project by Project Wizard. ***\n\n"
            "Initial catalogs Initial catalog \"first.csf\" has 1 records from "
            "1994/ 1/ 2  3: 4: 5.06 to 1994/ 1/ 2  3: 4: 5.06\n\n"
            "Initially \"Currently Defined Parameters of Tasks\" was used.\n"
            "List of Tasks:\n"
            "Remove duplicates\n"
            "Check specified ranges\n"
            "Convert magnitudes\n\n"
            "*** Task: Remove duplicates ***\n\n"
            "Automatic duplicate removal:\n\n"
            "Proximity limits: Time: 60 ; Latitude: 0.01 ; Longitude: 0.01 ; Depth: 1 ;\n"
            "Magnitude function: 1.0 ,\n"
            "where\n\n"
            "Magnitude function to define Delta Magnitude equals to\n"
            " Priority Value {  f(m1), f(m2), f(m3), f(m4)  }\n")
            + magnitudeFunction.arg(1) + magnitudeFunction.arg(2) + magnitudeFunction.arg(3)
            + magnitudeFunction.arg(4)
            + QStringLiteral(
                "Criterion for autoremoval:\n"
                "Remove by magnitude:\"value greater\".  Priority Value {  mb, ms, ml, mp  }\n"
                "If creterion for autoremoval is the same for bouth double records then remove "
                "by order:\n"
                "The first double in the pair wiil be remove.\n\n"
                "*** End of Task: Remove duplicates ***\n\n"
                "*** Task: Check specified ranges ***\n\n"
                "Range thresholds:\n\n"
                "[ -90.000 ,  90.000 ] ...................  Latitude; \n"
                "[ -180.000 ,  180.000 ] ...............  Longitude;\n"
                "[  -10.0 ,  700.0 ] ......................  Depth;    \n"
                "[ 0.00 , 9.00 ] ............................  M1;       \n"
                "[ 0.00 , 8.00 ] ............................  M2;       \n"
                "[ 0.00 , 9.00 ] ............................  M3;       \n"
                "[ 0.00 , 9.00 ] ............................  M4;       \n"
                "*** End of Task: Check specified ranges ***\n\n"
                "*** Task: Convert magnitudes ***\n\n")
            + conversion.arg(1).arg("0.0") + conversion.arg(2).arg("-10.0")
            + conversion.arg(3).arg("-10.0") + conversion.arg(4).arg("-10.0")
            + QStringLiteral("*** End of Task: Convert magnitudes ***\n\n");
        QCOMPARE(messages(), expected);
        QVERIFY(window->bottomWindow->correctionTab->toPlainText().isEmpty());
        const ErrorModel *errorRows = window->bottomWindow->comTable->model;
        // A cleared table still has one row, which says that there is no input catalog.
        QCOMPARE(errorRows->rowCount(), 1);
        QCOMPARE(errorRows->index(0, 2).data().toString(), QStringLiteral("No input catalog"));
        // A finished wizard brings the pane with index 1 to the front, unlike a rejected one,
        // which leaves the front pane as it was.
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 1);
    }

    // Help opens the manual on the page of the current page's task, one window at a time.
    void help_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<bool>("defaultSet");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("helpPage");
        // An empty task means staying on page 0. For the others both sets share a manual page, as
        // the two range rows with pages 7 and 14 show.
        QTest::newRow("definition") << QString() << false << 0 << "qkled-project-wizard.html";
        QTest::newRow("conversion") << convert << false << 1 << "qkled-tool-transform.html";
        QTest::newRow("duplicates, default set")
            << duplicates << true << 9 << "qkled-tool-duplicates.html";
        QTest::newRow("subcatalog") << subcatalog << false << 3 << "qkled-tool-subcatalog.html";
        QTest::newRow("merge") << merge << false << 4 << "qkled-tool-merge.html";
        QTest::newRow("substitute") << substitute << false << 5 << "qkled-tool-substitute.html";
        QTest::newRow("compare, default set") << compare << true << 13 << "qkled-tool-compare.html";
        QTest::newRow("range check") << range << false << 7 << "qkled-tool-range.html";
        QTest::newRow("range check, default set") << range << true << 14 << "qkled-tool-range.html";
    }

    void help()
    {
        QFETCH(QString, task);
        QFETCH(bool, defaultSet);
        QFETCH(int, page);
        QFETCH(QString, helpPage);
        Fixture::HelpPages pages;
        // The page is registered before Help is pressed, and the returned address is what the
        // browser must show. The fixture object stays alive until the test ends.
        const QString url = pages.add(helpPage, QStringLiteral("Help"));
        // Even the row for page 0 gets a task in its list; it is simply not visited.
        Run run(window, catalog, {task.isEmpty() ? range : task}, 1);
        run.show();
        if (!task.isEmpty()) {
            if (defaultSet)
                run.profile()->radioButtonDefault->click();
            run.next();
        }
        QCOMPARE(run.wizard->currentId(), page);
        QAbstractButton *help = run.wizard->button(QWizard::HelpButton);
        QVERIFY(help->isVisible());
        help->click();
        // The second click must reuse the window opened by the first, which is why exactly one is
        // counted below.
        help->click();
        // Looks only at the wizard's direct children, so the wizard must be the window's parent
        // and will delete it along with itself.
        const auto windows =
            run.wizard->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(windows.size(), 1);
        QCOMPARE(run.wizard->helpWindow, windows.first());
        QVERIFY(windows.first()->isVisible());
        QCOMPARE(windows.first()->browser->source().toString(), url);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; otherwise its meta-object would have no definition at link time.
TREMLIST_TEST(TestProWizard)
#include "tst_prowizard.moc"
