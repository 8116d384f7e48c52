/*
 * Pushes and pops Qt's stack of override cursors; active makes a WaitCursor pop at most the one
 * entry it pushed, even when restore() is called before the destructor calls it again.
 */
#include "overridecursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace {

bool guiRunning()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}

} // namespace

WaitCursor::WaitCursor()
{
    if (guiRunning()) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        active = true;
    }
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (active)
        QGuiApplication::restoreOverrideCursor();
    active = false;
}

void restoreOverrideCursor()
{
    if (guiRunning() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
