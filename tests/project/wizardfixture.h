#pragma once
// What the tests of the Project Wizard share: a wizard on two projects of its own, shown
// and worked through its own buttons, and the values of a project as text.

#include "profileimpl.h"
#include "projectactionpage.h"
#include "projectfixture.h"
#include "prowizard.h"
#include "taskdialog.h"

#include <QAbstractButton>
#include <QStringList>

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

// A wizard as the New and Edit project commands run it: the default-parameters project
// and the current project, both defined by the same catalog and task list.
struct Run {
    Run(QWidget *parent, const QString &catalog, const QStringList &tasks, int mode = 0)
        : defaults(ProjectFixture::makeProject({catalog, tasks})),
          current(ProjectFixture::makeProject({catalog, tasks}))
    {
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
