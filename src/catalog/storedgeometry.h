#pragma once
// Where a window was and how large, and the states of splitters, as a settings store keeps
// them: the keys "/geometry/pos" and "/geometry/size" under a group (the frame's top-left
// corner and the window's own size, as QWidget::pos and QWidget::size give them), with the
// window's QWidget::saveGeometry under "/geometry/window" for the windows that keep their
// own, and the bytes of a splitter's saved state. What the store holds is outside input:
// every value is checked before a window or a splitter takes it, and a value that fails the
// check gives the fallback, so a damaged store never keeps the program from starting.
// Wherever a window was kept, it opens with its whole frame, title bar first, on a screen.

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QSettings;
class QSplitter;
class QVariant;
class QWidget;

struct StoredGeometry {
    QPoint pos;
    QSize size;
    // The window's QWidget::saveGeometry when it last closed; empty where none is kept.
    // Where it holds a geometry, it is the one that counts, and pos and size stand behind
    // it (a store that earlier versions of the program wrote holds only them).
    QByteArray saved = {};

    // The stored geometry under group, checked by fromValues and isSavedGeometry.
    static StoredGeometry read(QSettings &store, const QString &group,
                               const StoredGeometry &fallback);
    // A stored position and size. A value of another type or an empty size gives the
    // fallback's value, which is taken as it is; a coordinate or an extent beyond
    // storedExtentLimit is brought back to it. Whether the window fits on a screen is
    // settled where it opens (applyTo).
    static StoredGeometry fromValues(const QVariant &pos, const QVariant &size,
                                     const StoredGeometry &fallback);
    // Whether bytes are a geometry that QWidget::saveGeometry wrote, with every rectangle
    // within storedExtentLimit.
    static bool isSavedGeometry(const QByteArray &bytes);
    // Whether group holds a geometry that read takes (not the fallback's size).
    static bool holdsGeometry(QSettings &store, const QString &group);
    // The available area of all screens together; empty when there is no screen.
    static QRect desktop();

    // The window's position, size and saveGeometry.
    static StoredGeometry of(const QWidget &window);
    // Writes the window's geometry (of) into group.
    static void write(QSettings &store, const QString &group, const QWidget &window);
    // Writes this geometry into group; the saved bytes only where they are a saved geometry
    // (a window never shown saves none), otherwise an earlier one is taken away, so that
    // the position and size count.
    void write(QSettings &store, const QString &group) const;
    // Places a window that is not shown yet: where a window manager frames a window, one
    // that is already shown would be moved by its frame. The saved geometry is restored
    // as Qt restores it where its frame lies wholly on the screen; otherwise, and without
    // one, the window gets the size and its frame the position, first moved and shrunk
    // with fittedFrame onto the screen under the frame's middle. A window that grows to
    // its least size as it is laid out for showing is fitted once more before it shows.
    void applyTo(QWidget &window) const;

    // The frame moved, and shrunk where it is larger, so that it lies on available, but
    // no smaller than minimum; a frame that is larger than available even so keeps its
    // top-left corner on it, where the title bar and the menu begin.
    static QRect fittedFrame(const QRect &frame, const QRect &available,
                             const QSize &minimum = QSize());
    // A shown window that has grown as it shows more, moved and shrunk with fittedFrame so
    // that its whole frame stays on the screen under it: a dialog that grows downwards keeps
    // its buttons on the screen.
    static void keepOnScreen(QWidget &window);
    // What the window manager puts around the window: what it put around a shown window
    // of the program, or before any shows, a title bar and a border as the style draws them.
    static QMargins expectedFrameMargins(const QWidget &window);

    // Whether state is one that this splitter can have saved: the splitter's marker and a
    // known version, one pane size for each of its widgets (none negative or beyond
    // storedExtentLimit, one at least shown), a handle width up to storedHandleWidthLimit
    // and the splitter's own orientation, and nothing after them.
    static bool isSplitterState(const QSplitter &splitter, const QByteArray &state);
    // Restores the splitter from state when isSplitterState; otherwise leaves it as it is
    // and returns false. An empty state (none stored) is no state either.
    static bool restoreSplitter(QSplitter &splitter, const QByteArray &state);
};
