/*
 * Sets a wizard page's title, subtitle and logo, and turns a separate dialog into the page's
 * content, which from then on is shown, resized and deleted with the page.
 */
#include "wizardpagelayout.h"

#include <QDialog>
#include <QGridLayout>
#include <QPixmap>
#include <QWizard>
#include <QWizardPage>

namespace WizardPageLayout {

void setHeader(QWizardPage *page, const QString &title, const QString &subtitle,
               int wizardMode)
{
    page->setTitle(title);
    page->setSubTitle(subtitle);
    page->setPixmap(QWizard::LogoPixmap,
                    QPixmap(wizardMode == 1 ? QStringLiteral(":/images/wizardedit.png")
                                            : QStringLiteral(":/images/wizardnew.png")));
}

void embed(QWizardPage *page, QDialog *dialog)
{
    dialog->setSizeGripEnabled(false);
    dialog->setParent(page, Qt::SubWindow);
    // The task dialogs make themselves modal; inside the wizard only the wizard is.
    dialog->setModal(false);
    auto *layout = new QGridLayout;
    layout->addWidget(dialog, 0, 0);
    // The page takes over the layout. A widget accepts just one, so a page can embed a single
    // dialog.
    page->setLayout(layout);
    dialog->show();
}

} // namespace WizardPageLayout
