/*
 * Replaces the opener's help window by a new one and picks its first size from the screen the
 * opener is on, or from the primary screen when there is no opener. The old window is deleted
 * before the new one is built, so the settings it stores while being destroyed are already there
 * for the new one to read.
 */
#include "helpopener.h"

#include "dictionary.h"
#include "helpwindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int smallestNormalWidth = 401;
constexpr int smallestNormalHeight = 501;
} // namespace

bool helpWindowOpensMaximized(const QSize &availableDesktop)
{
    return availableDesktop.width() < smallestNormalWidth
        || availableDesktop.height() < smallestNormalHeight;
}

HelpWindow *openHelpWindow(QWidget *opener, const QString &page)
{
    // An opener keeps one help window: its children of that kind are the ones it opened.
    if (opener)
        qDeleteAll(opener->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly));
    auto *window = new HelpWindow(docPath() + page, opener);
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    if (screen && helpWindowOpensMaximized(screen->availableGeometry().size()))
        window->showMaximized();
    else
        window->show();
    return window;
}
