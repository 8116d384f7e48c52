// Main window: the Execute project command and the hold on the window while a project runs.

#include "mainwindow.h"

#include "cattable.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStatusBar>

namespace {

// How long the status bar shows how the run ended.
constexpr int runEndMessageTimeout = 1000;

} // namespace

void MainWindow::buildProfile()
{
    if (projectRunning || !catalogReadable())
        return;
    // The run overwrites the working catalog and the protocol: nothing unsaved goes unasked.
    // Segment edits the user gives up are dropped with their history here.
    if (!maybeSaveCatalogWork())
        return;
    statusBar()->clearMessage();
    modeLabel->setText(tr(" Project "));
    statusBar()->showMessage(tr("Execute project"));
    holdForProjectRun();
    const bool complete = viewCatalog->table->buildProject();
    releaseAfterProjectRun();
    statusBar()->showMessage(complete ? tr("Execute project done") : tr("Execute project stopped"),
                             runEndMessageTimeout);
    showProjectStatus();
    // The run asks nothing: a catalog it left unread is offered for reading again now.
    viewCatalog->table->offerToReadAgain();
}

void MainWindow::holdForProjectRun()
{
    heldActions.clear();
    QWidget *central = centralWidget();
    for (QAction *action : findChildren<QAction *>()) {
        // The actions of the central widgets go with their widgets.
        const auto *owner = qobject_cast<const QWidget *>(action->parent());
        if (owner && central->isAncestorOf(owner))
            continue;
        // A hidden action counts as disabled, and one disabled while hidden stays so when
        // it is shown (a recent-file entry filled later): hidden actions keep their state.
        // They cannot be triggered anyway.
        if (!action->isVisible())
            continue;
        heldActions.append({action, action->isEnabled()});
        action->setEnabled(false);
    }
    central->setEnabled(false);
    // The other windows, such as the find dialog, are not disabled with this one.
    heldWindows.clear();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isEnabled()) {
            heldWindows.append(widget);
            widget->setEnabled(false);
        }
    }
    projectRunning = true;
}

void MainWindow::releaseAfterProjectRun()
{
    projectRunning = false;
    centralWidget()->setEnabled(true);
    for (const QPointer<QWidget> &widget : qAsConst(heldWindows)) {
        if (widget)
            widget->setEnabled(true);
    }
    heldWindows.clear();
    for (const HeldAction &held : qAsConst(heldActions)) {
        if (held.action)
            held.action->setEnabled(held.enabled);
    }
    heldActions.clear();
    updateUndoRedoActions();
}
