#pragma once
// Where a window was and how large, and the states of splitters, as a settings store keeps
// them: the keys "/geometry/pos" and "/geometry/size" under a group, and the bytes of a
// splitter's saved state. What the store holds is outside input: every value is checked
// before a window or a splitter takes it, and a value that fails the check gives the
// fallback, so a damaged store never keeps the program from starting.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QByteArray;
class QSettings;
class QSplitter;
class QVariant;
class QWidget;

struct StoredGeometry {
    QPoint pos;
    QSize size;

    // The stored position and size under group, checked by fromValues on the desktop.
    static StoredGeometry read(QSettings &store, const QString &group,
                               const StoredGeometry &fallback);
    // A stored position and size on a desktop (the available area of the screens; an empty
    // one where there is no screen). A value of another type or an empty size gives the
    // fallback's value, which is taken as it is. A stored size is bounded to the desktop;
    // a window whose top-left corner would lie off the desktop is moved so that it lies on
    // the desktop as far as its size allows.
    static StoredGeometry fromValues(const QVariant &pos, const QVariant &size,
                                     const StoredGeometry &fallback, const QRect &desktop);
    // Whether group holds a size that fromValues takes (not the fallback's).
    static bool holdsSize(QSettings &store, const QString &group);
    // The available area of all screens together; empty when there is no screen.
    static QRect desktop();

    // Writes the window's position and size (of its geometry) into group.
    static void write(QSettings &store, const QString &group, const QWidget &window);
    // Writes this position and size into group.
    void write(QSettings &store, const QString &group) const;
    // Resizes the window, then moves it.
    void applyTo(QWidget &window) const;

    // Whether state is one that this splitter can have saved: the splitter's marker and a
    // known version, one pane size for each of its widgets (none negative or beyond
    // storedExtentLimit, one at least shown), a handle width up to storedHandleWidthLimit
    // and the splitter's own orientation, and nothing after them.
    static bool isSplitterState(const QSplitter &splitter, const QByteArray &state);
    // Restores the splitter from state when isSplitterState; otherwise leaves it as it is
    // and returns false. An empty state (none stored) is no state either.
    static bool restoreSplitter(QSplitter &splitter, const QByteArray &state);
};
