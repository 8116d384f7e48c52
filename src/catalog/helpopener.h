#pragma once
// The one way every window opens the manual: the main window's help command and the help
// button of every dialog.

class HelpWindow;
class QSize;
class QString;
class QWidget;

// Opens the manual on page, a path under the help base URL such as "/qkled-contents.html":
// deletes the help window that opener opened before, makes a HelpWindow on docPath() + page
// owned by opener, and shows it. Returns the new window.
HelpWindow *openHelpWindow(QWidget *opener, const QString &page);

// Whether a help window opens maximized on a desktop whose available area has the given
// size: it does unless that area is wider than 400 and higher than 500 pixels.
bool helpWindowOpensMaximized(const QSize &availableDesktop);
