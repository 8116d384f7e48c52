/*
 * Looks up the main window through its static instance pointer on each call and keeps no state of
 * its own. The readers return values, so a caller's copy does not follow later changes in the
 * window. The protocol functions go one step further, to the bottom window, and test both pointers
 * first.
 */
#include "projectcontext.h"

#include "bottomwindow.h"
#include "keptprotocol.h"
#include "mainwindow.h"
#include "messagetab.h"

namespace ProjectContext {

QStringList missingInputs()
{
    return MainWindow::instance ? MainWindow::instance->missingInputs : QStringList();
}

QString openUserFileDirectory()
{
    return MainWindow::instance ? MainWindow::instance->openUserFileDirectory : QString();
}

QString catalogFilter()
{
    return MainWindow::instance ? MainWindow::instance->catalogFilter : QString();
}

void insertMessages(const QString &text)
{
    if (MainWindow::instance && MainWindow::instance->bottomWindow)
        MainWindow::instance->bottomWindow->messageTab->insertPlainText(text);
}

void clearProtocol()
{
    if (!MainWindow::instance || !MainWindow::instance->bottomWindow)
        return;
    MainWindow::instance->bottomWindow->clearAll();
    MainWindow::instance->bottomWindow->showMessages();
}

// Without a bottom window, kept stays as the caller passed it.
void keepProtocol(KeptProtocol &kept)
{
    if (MainWindow::instance && MainWindow::instance->bottomWindow)
        kept.keep(*MainWindow::instance->bottomWindow);
}

void restoreProtocol(const KeptProtocol &kept)
{
    if (MainWindow::instance && MainWindow::instance->bottomWindow)
        kept.restore(*MainWindow::instance->bottomWindow);
}

} // namespace ProjectContext
