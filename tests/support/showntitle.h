#pragma once
// The title a window shows, as its native window carries it: the "[*]" placeholder of
// its title becomes '*' while the window is modified and goes otherwise.

#include <QString>
#include <QWidget>
#include <QWindow>

inline QString shownTitle(QWidget *window)
{
    window->winId();
    return window->windowHandle()->title();
}
