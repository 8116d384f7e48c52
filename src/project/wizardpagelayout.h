#pragma once
// How every page of the Project Wizard is built: its header (title, subtitle and the logo
// of a new or an edited project) and the dialog it embeds as its only content.

class QDialog;
class QString;
class QWizardPage;

namespace WizardPageLayout {

// The wizard's mode chooses the logo: 1 edits a project, anything else defines a new one.
void setHeader(QWizardPage *page, const QString &title, const QString &subtitle,
               int wizardMode);
// The dialog becomes an ordinary child that fills the page: no window of its own, no size
// grip, not modal. Giving it new window flags hides it, so it is shown again and appears
// whenever its page does.
void embed(QWizardPage *page, QDialog *dialog);

} // namespace WizardPageLayout
