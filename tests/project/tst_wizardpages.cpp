#include "appendimpl.h"
#include "bottomwindow.h"
#include "catalbaseimpl.h"
#include "checkrangepage.h"
#include "doublebaseimpl.h"
#include "subcatalogimpl.h"
#include "transfmagnimpl.h"
#include "dictionary.h"
#include "messagetab.h"
#include "rangelimitimpl.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "wizardfixture.h"
#include "wizardpage.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <map>

using namespace ProjectFixture;
using namespace ProjectFixture::TaskNames;
using namespace WizardFixture;

namespace {


// The task pages whose dialog checks and stores its values, by the id of the page on the
// current project.
const QList<QPair<const char *, int>> storingTasks{
    {"conversion", 1}, {"duplicates", 2}, {"subcatalog", 3},
    {"merge", 4},      {"compare", 6},    {"range check", 7}};

// How a test readies a task for its question (the project's values before the wizard is
// built on them, then the dialog), and a field of the dialog that holds a number of the
// task's parameters.
struct TaskSetup {
    QString field = {};
    std::function<void(TaskDialog *)> prepare = nullptr;
    std::function<void(ProjectParameters &, const QString &catalog)> prepareProject = nullptr;
};

const std::map<QString, TaskSetup> &taskSetups()
{
    static const std::map<QString, TaskSetup> setups{
        {QStringLiteral("ConvertMagnitudesPage"),
         {QStringLiteral("lineEditM1_A"),
          [](TaskDialog *dialog) {
              // A conversion of the shown output, without which there is nothing to ask.
              static_cast<TransfMagnImpl *>(dialog)->checkBoxM1->setChecked(true);
          }}},
        {QStringLiteral("RemoveDuplicatePage"), {QStringLiteral("lineEditDeltaLatitude"), nullptr}},
        {QStringLiteral("SelectSubcatalogPage"),
         {QStringLiteral("lineEditDepthMax"),
          [](TaskDialog *dialog) {
              // A condition to select by, without which there is nothing to ask.
              static_cast<SubCatalogImpl *>(dialog)->checkBoxDepth->setChecked(true);
          }}},
        {QStringLiteral("MergeCatalogsPage"),
         {QStringLiteral("lineEditDeltaLatitude"), nullptr,
          [](ProjectParameters &project, const QString &catalog) {
              project.mergeAddInList->setList({catalog});
          }}},
        {QStringLiteral("ComparePage"),
         {QStringLiteral("lineEditDeltaLatitude"), nullptr,
          [](ProjectParameters &project, const QString &catalog) {
              project.compareReference->setValue(catalog);
          }}},
        {QStringLiteral("CheckRangePage"), {QStringLiteral("lineEditLatMin"), nullptr}},
    };
    return setups;
}

// Each task's dialog as the wizard builds it, but on its own: what it shows there is what
// its page shows, less what the page hides.
using DialogMaker = TaskDialog *(*)(ProjectParameters *);

template <class Dialog>
TaskDialog *alone(ProjectParameters *project)
{
    return new Dialog(nullptr, project, TaskMode::Wizard);
}

const std::map<QString, DialogMaker> &standaloneDialogs()
{
    static const std::map<QString, DialogMaker> makers{
        {QStringLiteral("ConvertMagnitudesPage"), alone<TransfMagnImpl>},
        {QStringLiteral("MergeCatalogsPage"),
         [](ProjectParameters *project) -> TaskDialog * {
             return new CatalBaseImpl(nullptr, project, CatalBaseImpl::Merge, TaskMode::Wizard);
         }},
        {QStringLiteral("ComparePage"),
         [](ProjectParameters *project) -> TaskDialog * {
             return new CatalBaseImpl(nullptr, project, CatalBaseImpl::Compare, TaskMode::Wizard);
         }},
        {QStringLiteral("SubstituteCatalogsPage"), alone<AppendImpl>},
        {QStringLiteral("RemoveDuplicatePage"), alone<DoubleBaseImpl>},
        {QStringLiteral("SelectSubcatalogPage"), alone<SubCatalogImpl>},
        {QStringLiteral("CheckRangePage"), alone<RangeLimitImpl>},
    };
    return makers;
}

// The named widgets of a dialog's form that are not hidden themselves, with the kind of
// each. (Whether they show also depends on their parents, a tab page among them.) A tab
// bar's scroll buttons come and go with the space it has.
QStringList shownWidgets(const QWidget *dialog)
{
    QStringList names;
    for (const QWidget *widget : dialog->findChildren<QWidget *>()) {
        const bool hidden = widget->testAttribute(Qt::WA_WState_ExplicitShowHide)
            && widget->testAttribute(Qt::WA_WState_Hidden);
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")
            && !qobject_cast<const QTabBar *>(widget->parentWidget()) && !hidden)
            names << QString::fromLatin1(widget->metaObject()->className()) + ' '
                + widget->objectName();
    }
    names.sort();
    return names;
}

QStringList hiddenByPage(const QWidget *dialog, const QStringList &extra)
{
    QStringList names;
    for (const QWidget *widget : dialog->findChildren<QPushButton *>())
        names << QStringLiteral("QPushButton ") + widget->objectName();
    if (const QProgressBar *bar = dialog->findChild<QProgressBar *>())
        names << QStringLiteral("QProgressBar ") + bar->objectName();
    return names + extra;
}

// Whether a value of the project has changed to text since the values were taken.
bool hasNewValue(const QStringList &before, const ProjectParameters &project, const QString &text)
{
    const QStringList after = valueTexts(project);
    return std::any_of(after.begin(), after.end(), [&](const QString &entry) {
        return !before.contains(entry) && entry.contains(text);
    });
}

bool sameImage(const QPixmap &shown, const QString &resource)
{
    return !shown.isNull() && shown.toImage() == QImage(resource).convertToFormat(shown.toImage().format());
}

} // namespace

// The pages of the Project Wizard: the definition page and the task pages, each task on
// the current and on the default-parameters project, with their titles, logos and
// embedded dialogs, and what the wizard's two requests reach.
class TestWizardPages : public SessionTest
{
    Q_OBJECT


private slots:
    void initTestCase()
    {
        QVERIFY(startSession());
    }

    void cleanupTestCase() { endSession(); }

    void init() { window->bottomWindow->messageTab->clear(); }

    void taskPages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QStringList>("alsoHidden");
        const auto task = [](int id, const char *pageClass, const QString &title,
                             const char *subtitle, const QStringList &alsoHidden = {}) {
            for (const int page : {id, id + 7}) {
                QTest::addRow("%s on page %d", pageClass, page)
                    << page << pageClass << title << subtitle << alsoHidden;
            }
        };
        task(1, "ConvertMagnitudesPage", convert,
             "Define output magnitude(s) conversion(s)");
        task(2, "RemoveDuplicatePage", duplicates,
             "Define Proximity limits and Criterion for autoremoval of duplicates",
             {"QRadioButton radioDialog", "QTableView table", "QToolButton toolButtonSearch"});
        task(3, "SelectSubcatalogPage", subcatalog, "Define search parameters");
        task(4, "MergeCatalogsPage", merge,
             "Define the list of Catalog add-ins and Proximity limits for autoremoval of "
             "duplicates");
        task(5, "SubstituteCatalogsPage", substitute, "Define the list of Catalog add-ins");
        task(6, "ComparePage", compare,
             "Define Reference catalog along with the method of comparison and Proximity limits "
             "for autoremoval of duplicates");
        task(7, "CheckRangePage", range,
             "Define parameters to search the records outside Range limits");
    }

    // Each task page in both modes: its header, the dialog embedded in the Wizard mode
    // on the page's project, an ordinary child that fills the page, and the controls the
    // wizard's buttons replace hidden.
    void taskPages()
    {
        QFETCH(int, id);
        QFETCH(QString, pageClass);
        QFETCH(QStringList, alsoHidden);
        for (const int mode : {0, 1}) {
            Run run(window, catalog, {}, mode);
            auto *page = qobject_cast<WizardPage *>(run.wizard->page(id));
            QVERIFY(page);
            QCOMPARE(page->metaObject()->className(), pageClass);
            QCOMPARE(page->parentWidget()->window(), run.wizard.get());
            QTEST(page->title(), "title");
            QTEST(page->subTitle(), "subtitle");
            QVERIFY(sameImage(page->pixmap(QWizard::LogoPixmap),
                              mode == 0 ? ":/images/wizardnew.png" : ":/images/wizardedit.png"));

            TaskDialog *dialog = embeddedDialog(page);
            QVERIFY(dialog);
            QCOMPARE(dialog->parentWidget(), page);
            QCOMPARE(dialog->mode, int(TaskMode::Wizard));
            QCOMPARE(dialog->projectParameters,
                     id <= 7 ? run.current.get() : run.defaults.get());
            QCOMPARE(dialog->windowType(), Qt::SubWindow);
            QVERIFY(!dialog->isWindow());
            QVERIFY(!dialog->isModal());
            QVERIFY(!dialog->isSizeGripEnabled());
            auto *grid = qobject_cast<QGridLayout *>(page->layout());
            QVERIFY(grid);
            QCOMPARE(grid->count(), 1);
            QCOMPARE(grid->itemAtPosition(0, 0)->widget(), dialog);
            QVERIFY(dialog->isVisibleTo(page));

            // What the dialog shows on its own, less its push buttons, its progress bar and
            // the page's own omissions.
            std::unique_ptr<TaskDialog> alone(
                standaloneDialogs().at(pageClass)(run.current.get()));
            alone->show();
            QStringList expected = shownWidgets(alone.get());
            const QStringList hidden = hiddenByPage(alone.get(), alsoHidden);
            QVERIFY(!hidden.isEmpty());
            for (const QString &name : hidden)
                expected.removeAll(name);
            const QStringList shown = shownWidgets(dialog);
            QCOMPARE(shown, expected);
            for (const QPushButton *button : dialog->findChildren<QPushButton *>())
                QVERIFY(!button->isVisibleTo(page));
            for (const QProgressBar *bar : dialog->findChildren<QProgressBar *>())
                QVERIFY(!bar->isVisibleTo(page));
        }
    }

    // The definition page in both modes: its header, and the definition dialog on both
    // projects, embedded as the task dialogs are, with nothing hidden.
    void definitionPage()
    {
        for (const int mode : {0, 1}) {
            Run run(window, catalog, {range}, mode);
            ProjectActionPage *page = run.wizard->actionPage;
            QCOMPARE(run.wizard->page(0), page);
            QCOMPARE(page->title(), QStringLiteral("Project Info"));
            QCOMPARE(page->subTitle(),
                     QStringLiteral("Define a sequence of operations on catalog(s)."));
            QVERIFY(sameImage(page->pixmap(QWizard::LogoPixmap),
                              mode == 0 ? ":/images/wizardnew.png" : ":/images/wizardedit.png"));
            ProfileImpl *profile = page->profile;
            QCOMPARE(profile->parentWidget(), page);
            QCOMPARE(profile->mode, mode);
            QCOMPARE(profile->defaultProject, run.defaults.get());
            QCOMPARE(profile->currentProject, run.current.get());
            QCOMPARE(profile->windowType(), Qt::SubWindow);
            QVERIFY(!profile->isModal());
            QVERIFY(!profile->isSizeGripEnabled());
            QCOMPARE(page->layout()->count(), 1);
            QCOMPARE(static_cast<QGridLayout *>(page->layout())->itemAtPosition(0, 0)->widget(),
                     profile);

            // Shown with the wizard; the definition form keeps all it shows on its own.
            run.show();
            QVERIFY(profile->isVisible());
            QVERIFY(profile->toolButtonBrowse->isVisible());
            QVERIFY(profile->pushButtonAdd->isVisible());
            QVERIFY(!profile->labelNoText->isVisible());
        }
    }

    // A task page's dialog appears with its page, and Escape inside it does nothing: the
    // wizard stays open on the page and the dialog keeps what it shows.
    void shownPageIgnoresEscape()
    {
        Run run(window, catalog, {range});
        run.show();
        run.next();
        QCOMPARE(run.wizard->currentId(), 14);
        TaskDialog *dialog = run.dialog(14);
        QVERIFY(dialog->isVisible());
        QVERIFY(!run.dialog(7)->isVisible());
        auto *field = dialog->findChild<QLineEdit *>();
        field->setFocus();
        for (QWidget *target : {static_cast<QWidget *>(dialog), static_cast<QWidget *>(field)}) {
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(run.wizard->isVisible());
            QCOMPARE(run.wizard->currentId(), 14);
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->result(), 0);
        }
        QVERIFY(messages().isEmpty());
    }

    // The wizard's check and store reach the page's own dialog, and each task's two pages
    // are independent: the check asks the dialog's question; what is typed on one page is
    // not on its twin; the store writes the task's block and puts the typed value into the
    // page's project alone, as its initial value.
    void checkAndStore_data() { addTaskPageRows(storingTasks); }

    void checkAndStore()
    {
        QFETCH(int, id);
        QFETCH(QString, pageClass);
        const int twinId = id <= 7 ? id + 7 : id - 7;
        const TaskSetup &setup = taskSetups().at(pageClass);
        Run run(window, catalog, {}, 0, [&](ProjectParameters &project) {
            if (setup.prepareProject)
                setup.prepareProject(project, catalog);
        });
        ProjectParameters &project = id <= 7 ? *run.current : *run.defaults;
        ProjectParameters &other = id <= 7 ? *run.defaults : *run.current;
        auto *page = qobject_cast<WizardPage *>(run.wizard->page(id));
        QCOMPARE(page->metaObject()->className(), pageClass);
        if (setup.prepare)
            setup.prepare(run.dialog(id));
        const QString task = page->title();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No).answer(QMessageBox::Yes);
        QVERIFY(!page->checkParameters());
        QVERIFY(page->checkParameters());
        QCOMPARE(prompt.titles(), QStringList({task, task}));

        window->bottomWindow->messageTab->clear();
        const QStringList projectBefore = valueTexts(project);
        const QStringList otherBefore = valueTexts(other);
        auto *typed = run.dialog(id)->findChild<QLineEdit *>(setup.field);
        auto *twin = run.dialog(twinId)->findChild<QLineEdit *>(setup.field);
        QVERIFY(typed && twin);
        const QString twinText = twin->text();
        typed->selectAll();
        QTest::keyClicks(typed, "3.5");
        QCOMPARE(typed->text(), QStringLiteral("3.5"));
        QCOMPARE(twin->text(), twinText);
        page->storeToProject();
        QVERIFY(messages().startsWith("*** Task: " + task + " ***\n"));
        QVERIFY(messages().endsWith("*** End of Task: " + task + " ***\n\n"));
        QVERIFY(hasNewValue(projectBefore, project, "3.5"));
        QCOMPARE(valueTexts(other), otherBefore);
        for (const PropertyValue *value : run.dialog(id)->values)
            QCOMPARE(value->initialValue, value->value);
        QCOMPARE(twin->text(), twinText);
    }

    // The substitute pages check and store their add-in list in the same way: the check
    // asks, a list browsed on one page is not on its twin, and the store writes the task's
    // block and puts the list into the page's project alone, as its initial value.
    void substituteCheckAndStore_data() { addTaskPageRows({{"substitute", 5}}); }

    void substituteCheckAndStore()
    {
        QFETCH(int, id);
        const int twinId = id <= 7 ? id + 7 : id - 7;
        Run run(window, catalog, {}, 0, [&](ProjectParameters &project) {
            project.substituteAddInList->setList({catalog});
        });
        ProjectParameters &project = id <= 7 ? *run.current : *run.defaults;
        ProjectParameters &other = id <= 7 ? *run.defaults : *run.current;
        auto *page = qobject_cast<WizardPage *>(run.wizard->page(id));
        auto *dialog = static_cast<AppendImpl *>(run.dialog(id));
        auto *twin = static_cast<AppendImpl *>(run.dialog(twinId));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::No).answer(QMessageBox::Yes);
        QVERIFY(!page->checkParameters());
        QVERIFY(page->checkParameters());
        QCOMPARE(prompt.titles(), QStringList({substitute, substitute}));

        const QString second = session->folder.filePath(QStringLiteral("second.csf"));
        QVERIFY(Fixture::writeCsf(second, {Fixture::record(1995, 1, 2, 3, 4, 506)}));
        window->bottomWindow->messageTab->clear();
        const QStringList otherBefore = valueTexts(other);
        prompt.answerFiles({second, catalog});
        dialog->toolButtonBrowse->click();
        QCOMPARE(dialog->addInFiles, QStringList({second, catalog}));
        QCOMPARE(twin->addInFiles, QStringList{catalog});
        page->storeToProject();
        QVERIFY(messages().startsWith("*** Task: " + substitute + " ***\n\n"));
        QVERIFY(messages().endsWith("*** End of Task: : " + substitute + " ***\n\n"));
        QCOMPARE(project.substituteAddInList->value, second + '*' + catalog);
        QCOMPARE(project.substituteAddInList->initialValue, project.substituteAddInList->value);
        QCOMPARE(valueTexts(other), otherBefore);
        QCOMPARE(twin->addInFiles, QStringList{catalog});
    }
};

TREMLIST_TEST(TestWizardPages)
#include "tst_wizardpages.moc"
