/*
 * Builds the three-page protocol panel and switches between its pages. The pages are addressed by
 * position, 0 for Errors, 1 for Messages and 2 for Corrections, so the icons, showErrors,
 * showMessages and clearAll depend on the order in which the constructor adds the tabs. The pages
 * are children of the panel or of its tab widget, and Qt deletes them with it.
 */
#include "bottomwindow.h"

#include "comtable.h"
#include "correctiontab.h"
#include "messagetab.h"

#include <QGridLayout>
#include <QIcon>
#include <QTabWidget>

BottomWindow::BottomWindow(QWidget *owner)
{
    setFont(owner->font());
    setWindowTitle(tr("Comments"));
    tabWidget = new QTabWidget(this);

    // One row, for the summary, and four columns, one for each title that ErrorModel sets.
    comTable = new ComTable(1, 4, this);
    tabWidget->addTab(comTable, tr("Errors"));
    tabWidget->setTabIcon(0, QIcon(QStringLiteral(":/images/errortab.png")));
    messageTab = new MessageTab(this);
    tabWidget->addTab(messageTab, tr("Messages"));
    tabWidget->setTabIcon(1, QIcon(QStringLiteral(":/images/exectab.png")));
    correctionTab = new CorrectionTab(this);
    tabWidget->addTab(correctionTab, tr("Corrections"));
    tabWidget->setTabIcon(2, QIcon(QStringLiteral(":/images/editproc.png")));
    tabWidget->setTabPosition(QTabWidget::South);

    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addWidget(tabWidget, 0, 0, 1, 1);
}

BottomWindow::~BottomWindow() = default;

void BottomWindow::showErrors()
{
    tabWidget->setCurrentIndex(0);
}

void BottomWindow::showMessages()
{
    tabWidget->setCurrentIndex(1);
}

void BottomWindow::clearAll()
{
    messageTab->clear();
    correctionTab->clear();
    tabWidget->setCurrentIndex(0);
    comTable->clearErrors();
}
