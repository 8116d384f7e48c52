#pragma once
// What the tests of the Project Wizard share: a wizard on two projects of its own, shown
// and worked through its own buttons, and the values of a project as text.

#include "bottomwindow.h"
#include "csffixture.h"
#include "messagetab.h"
#include "profileimpl.h"
#include "propertytransformfunction.h"
#include "projectactionpage.h"
#include "projectfixture.h"
#include "prowizard.h"
#include "taskdialog.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace WizardFixture {

// Every value of a project as "id=text", in the project's order.
inline QStringList valueTexts(const ProjectParameters &project)
{
    QStringList texts;
    for (const PropertyValue *value : project.values)
        texts << QString::number(value->id) + QLatin1Char('=') + value->value;
    return texts;
}

// The task dialog a page embeds; null for a page without one.
inline TaskDialog *embeddedDialog(QWizardPage *page)
{
    return page ? page->findChild<TaskDialog *>(QString(), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// What the wizard's tests share for their whole run: a main window, whose protocol the
// wizard writes, and a catalog of one record to define projects on.
struct Session {
    Session()
    {
        catalog = folder.filePath(QStringLiteral("first.csf"));
        valid = folder.isValid()
            && Fixture::writeCsf(catalog, {Fixture::record(1994, 1, 2, 3, 4, 506)});
    }
    MainWindow *window() const { return context.get(); }
    QString messages() const { return window()->bottomWindow->messageTab->toPlainText(); }

    ProjectFixture::Context context;
    QTemporaryDir folder;
    QString catalog;
    bool valid = false;
};

// The base of the wizard's test classes: the session, started by the class's
// initTestCase and ended by its cleanupTestCase.
class SessionTest : public QObject
{
protected:
    bool startSession()
    {
        session = std::make_unique<Session>();
        window = session->window();
        catalog = session->catalog;
        return session->valid;
    }
    void endSession() { session.reset(); }
    QString messages() const { return session->messages(); }

    std::unique_ptr<Session> session;
    MainWindow *window = nullptr;
    QString catalog;
};

// The ids of a task's two pages, one row each, in the column "id", with the class of the
// task's page in the column "pageClass".
inline void addTaskPageRows(const QList<QPair<const char *, int>> &tasks)
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("pageClass");
    const char *const classes[] = {"ConvertMagnitudesPage", "RemoveDuplicatePage",
                                   "SelectSubcatalogPage",  "MergeCatalogsPage",
                                   "SubstituteCatalogsPage", "ComparePage",
                                   "CheckRangePage"};
    for (const auto &task : tasks) {
        const char *pageClass = classes[task.second - 1];
        QTest::addRow("%s, current project", task.first) << task.second << pageClass;
        QTest::addRow("%s, default parameters", task.first) << task.second + 7 << pageClass;
    }
}

// Both projects convert M1 by one function, so that the conversion has something to ask.
inline void convertM1(ProjectParameters &project)
{
    PropertyTransformFunction *row = project.convertFunctions[0][0];
    row->setValue(QStringLiteral("1@0@0.0@1.0@0.0@0.0"));
    row->saveAsInitial();
}

// A wizard as the New and Edit project commands run it: the default-parameters project
// and the current project, both defined by the same catalog and task list.
struct Run {
    // prepare, when given, sets further values of both projects before the wizard is built.
    Run(QWidget *parent, const QString &catalog, const QStringList &tasks, int mode = 0,
        const std::function<void(ProjectParameters &)> &prepare = nullptr)
        : defaults(ProjectFixture::makeProject({catalog, tasks})),
          current(ProjectFixture::makeProject({catalog, tasks}))
    {
        if (prepare) {
            prepare(*defaults);
            prepare(*current);
        }
        wizard = std::make_unique<ProWizard>(parent, defaults.get(), current.get(), mode);
    }

    void show() { wizard->show(); }
    void next() { wizard->button(QWizard::NextButton)->click(); }
    void back() { wizard->button(QWizard::BackButton)->click(); }
    QString nextText() const { return wizard->button(QWizard::NextButton)->text(); }
    ProfileImpl *profile() const { return wizard->actionPage->profile; }
    TaskDialog *dialog(int pageId) const { return embeddedDialog(wizard->page(pageId)); }
    // Whether the wizard has closed, and how.
    bool accepted() const { return !wizard->isVisible() && wizard->result() == QDialog::Accepted; }
    bool rejected() const { return !wizard->isVisible() && wizard->result() == QDialog::Rejected; }

    std::unique_ptr<ProjectParameters> defaults;
    std::unique_ptr<ProjectParameters> current;
    std::unique_ptr<ProWizard> wizard;
};

} // namespace WizardFixture
