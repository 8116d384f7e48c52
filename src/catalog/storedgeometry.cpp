#include "storedgeometry.h"

#include "dictionary.h"

#include <QApplication>
#include <QByteArray>
#include <QDataStream>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

const QString posKey = QStringLiteral("/geometry/pos");
const QString sizeKey = QStringLiteral("/geometry/size");
const QString savedKey = QStringLiteral("/geometry/window");

// The first values of every state a splitter saves (QSplitter::saveState): its marker and
// the version of the layout; version 0 lacks the last flag.
constexpr qint32 splitterMarker = 0xff;
constexpr qint32 newestSplitterVersion = 1;

// The first values of what QWidget::saveGeometry writes: its marker and the version of the
// layout (1 from Qt 4.2, 2 adds the screen's width, 3 from Qt 5.12 the window's geometry).
constexpr quint32 savedGeometryMarker = 0x1D9D0CB;
constexpr quint16 newestSavedGeometryVersion = 3;

// value clamped to [low, high], or low when the range is empty; in 64 bits, so that no
// stored coordinate can overflow.
int clampedCoordinate(qint64 value, qint64 low, qint64 high)
{
    return int(std::clamp(value, low, std::max(low, high)));
}

// A size of the right type with room in it; anything else is no stored size.
bool isUsableSize(const QVariant &size)
{
    if (size.userType() != QMetaType::QSize)
        return false;
    const QSize stored = size.toSize();
    return stored.width() > 0 && stored.height() > 0;
}

// A rectangle with room in it whose every edge lies within storedExtentLimit of the
// origin; its edges are tested before anything is computed from them.
bool isWithinLimit(const QRect &rect)
{
    const int limit = storedExtentLimit();
    for (int edge : {rect.left(), rect.top(), rect.right(), rect.bottom()}) {
        if (edge < -limit || edge > limit)
            return false;
    }
    return rect.right() >= rect.left() && rect.bottom() >= rect.top();
}

// The window as QWidget::saveGeometry kept it: its frame, where it goes when it is neither
// maximized nor full screen, where it was without its frame, and whether it was maximized
// or full screen.
struct SavedWindow {
    QRect frame;
    QRect normal;
    QRect geometry;
    Qt::WindowStates states;
};

std::optional<SavedWindow> savedWindow(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 marker = 0;
    quint16 major = 0;
    quint16 minor = 0;
    in >> marker >> major >> minor;
    if (in.status() != QDataStream::Ok || marker != savedGeometryMarker || major < 1
        || major > newestSavedGeometryVersion)
        return std::nullopt;
    SavedWindow window;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    in >> window.frame >> window.normal >> screen >> maximized >> fullScreen;
    if (major >= 2) {
        qint32 screenWidth = 0;
        in >> screenWidth;
    }
    window.geometry = window.normal;
    if (major >= 3)
        in >> window.geometry;
    if (in.status() != QDataStream::Ok || !isWithinLimit(window.frame)
        || !isWithinLimit(window.normal) || !isWithinLimit(window.geometry))
        return std::nullopt;
    window.states.setFlag(Qt::WindowMaximized, maximized != 0);
    window.states.setFlag(Qt::WindowFullScreen, fullScreen != 0);
    return window;
}

// What lies between a frame and the window inside it; none where the window is not inside.
QMargins marginsBetween(const QRect &frame, const QRect &window)
{
    if (!frame.contains(window))
        return QMargins();
    return QMargins(window.left() - frame.left(), window.top() - frame.top(),
                    frame.right() - window.right(), frame.bottom() - window.bottom());
}

// The size a window takes at the least.
QSize leastSize(QWidget &window)
{
    window.ensurePolished();
    return window.minimumSize().expandedTo(window.minimumSizeHint());
}

// The available area of the screen under the frame's middle, or of the primary screen.
QRect availableUnder(const QRect &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The frame at corner around a window of this size, fitted with fittedFrame.
QRect fittedAt(const QPoint &corner, const QSize &size, const QSize &least,
               const QMargins &margins)
{
    const QRect frame(corner, size.expandedTo(least).grownBy(margins));
    return StoredGeometry::fittedFrame(frame, availableUnder(frame), least.grownBy(margins));
}

// Gives the window the frame: its size without the margins, and the frame's corner.
void placeFrame(QWidget &window, const QRect &frame, const QMargins &margins)
{
    window.resize(frame.size().shrunkBy(margins));
    window.move(frame.topLeft());
}

// Places the window once more as it is about to show, where it has grown to its least size
// on the way: only then is it laid out for showing (a wizard takes its first page then),
// and so its least size known for sure. The window is not on the screen yet, so the window
// manager still frames it where it is put. A window that was placed otherwise meanwhile is
// left as it is.
class FitOnShow : public QObject
{
public:
    // Replaces the one of an earlier placing of the same window.
    static void watch(QWidget &window, const QMargins &margins)
    {
        delete window.findChild<QObject *>(name(), Qt::FindDirectChildrenOnly);
        new FitOnShow(window, margins);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &window || event->type() != QEvent::Show)
            return false;
        const QSize least = leastSize(window);
        if (window.pos() == placedAt && window.size() != placedSize
            && window.size() == placedSize.expandedTo(least)
            && !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            placeFrame(window, fittedAt(placedAt, window.size(), least, margins), margins);
        }
        window.removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    FitOnShow(QWidget &window, const QMargins &margins)
        : QObject(&window), window(window), placedAt(window.pos()), placedSize(window.size()),
          margins(margins)
    {
        setObjectName(name());
        window.installEventFilter(this);
    }
    static QString name() { return QStringLiteral("fitOnShow"); }

    QWidget &window;
    const QPoint placedAt;
    const QSize placedSize;
    const QMargins margins;
};

// The saved geometry a stored value holds; none where it is not one.
QByteArray savedGeometryOf(const QVariant &value)
{
    if (value.userType() != QMetaType::QByteArray || !savedWindow(value.toByteArray()))
        return QByteArray();
    return value.toByteArray();
}

} // namespace

bool StoredGeometry::isSavedGeometry(const QByteArray &bytes)
{
    return savedWindow(bytes).has_value();
}

bool StoredGeometry::holdsGeometry(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    const bool usable
        = !savedGeometryOf(store.value(savedKey)).isEmpty() || isUsableSize(store.value(sizeKey));
    store.endGroup();
    return usable;
}

StoredGeometry StoredGeometry::read(QSettings &store, const QString &group,
                                    const StoredGeometry &fallback)
{
    store.beginGroup(group);
    const QVariant pos = store.value(posKey);
    const QVariant size = store.value(sizeKey);
    const QVariant saved = store.value(savedKey);
    store.endGroup();
    StoredGeometry geometry = fromValues(pos, size, fallback);
    geometry.saved = savedGeometryOf(saved);
    return geometry;
}

StoredGeometry StoredGeometry::fromValues(const QVariant &pos, const QVariant &size,
                                          const StoredGeometry &fallback)
{
    const int limit = storedExtentLimit();
    StoredGeometry geometry = fallback;
    if (isUsableSize(size))
        geometry.size = size.toSize().boundedTo(QSize(2 * limit + 1, 2 * limit + 1));
    if (pos.userType() == QMetaType::QPoint) {
        const QPoint stored = pos.toPoint();
        geometry.pos = QPoint(clampedCoordinate(stored.x(), -limit, limit),
                              clampedCoordinate(stored.y(), -limit, limit));
    }
    return geometry;
}

QRect StoredGeometry::desktop()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

StoredGeometry StoredGeometry::of(const QWidget &window)
{
    return {window.pos(), window.size(), window.saveGeometry()};
}

void StoredGeometry::write(QSettings &store, const QString &group, const QWidget &window)
{
    of(window).write(store, group);
}

void StoredGeometry::write(QSettings &store, const QString &group) const
{
    store.beginGroup(group);
    store.setValue(posKey, pos);
    store.setValue(sizeKey, size);
    if (isSavedGeometry(saved))
        store.setValue(savedKey, saved);
    else
        store.remove(savedKey);
    store.endGroup();
}

void StoredGeometry::applyTo(QWidget &window) const
{
    const std::optional<SavedWindow> kept = savedWindow(saved);
    const QMargins keptMargins = kept ? marginsBetween(kept->frame, kept->geometry) : QMargins();
    // A window saved before a window manager framed it knew no frame: its corner is the
    // frame's, as a kept position is.
    const bool framed = !keptMargins.isNull();
    const QMargins margins = framed ? keptMargins : expectedFrameMargins(window);
    const QRect client
        = kept ? kept->normal : QRect(pos, size.isEmpty() ? window.size() : size);
    const QPoint corner
        = framed ? client.topLeft() - QPoint(margins.left(), margins.top()) : client.topLeft();
    const QSize least = leastSize(window);
    const QRect fitted = fittedAt(corner, client.size(), least, margins);
    // Qt's own restoring moves a window only where it lies wholly off its screen or its
    // frame's top above it, and by a title bar of its own guess: it is taken where it
    // gives the window just what was saved.
    if (framed && fitted == QRect(corner, client.size().expandedTo(least).grownBy(margins))
        && window.restoreGeometry(saved) && window.geometry() == kept->normal)
        return;
    placeFrame(window, fitted, margins);
    if (kept) {
        window.setWindowState((window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen))
                              | kept->states);
    }
    FitOnShow::watch(window, margins);
}

QRect StoredGeometry::fittedFrame(const QRect &frame, const QRect &available,
                                  const QSize &minimum)
{
    if (available.isEmpty())
        return frame;
    const QSize size = frame.size().boundedTo(available.size()).expandedTo(minimum);
    // The lower bound wins where the frame is larger than the area: the top-left corner.
    return QRect(QPoint(clampedCoordinate(frame.left(), available.left(),
                                          qint64(available.right()) + 1 - size.width()),
                        clampedCoordinate(frame.top(), available.top(),
                                          qint64(available.bottom()) + 1 - size.height())),
                 size);
}

void StoredGeometry::keepOnScreen(QWidget &window)
{
    // The layout grows the window to its new least size now, not when the events come.
    if (QLayout *layout = window.layout())
        layout->activate();
    QMargins margins = marginsBetween(window.frameGeometry(), window.geometry());
    if (margins.isNull())
        margins = expectedFrameMargins(window);
    const QRect fitted = fittedAt(window.pos(), window.size(), leastSize(window), margins);
    placeFrame(window, fitted, margins);
}

QMargins StoredGeometry::expectedFrameMargins(const QWidget &window)
{
    for (const QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown == &window || !shown->isVisible())
            continue;
        const QMargins margins = marginsBetween(shown->frameGeometry(), shown->geometry());
        if (!margins.isNull())
            return margins;
    }
    const QStyle *style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QMargins(border, title + border, border, border);
}

bool StoredGeometry::isSplitterState(const QSplitter &splitter, const QByteArray &state)
{
    // Read field by field as the splitter would, but the pane count is checked before any
    // pane is read: the splitter itself reserves room for as many as the bytes claim.
    QDataStream in(state);
    qint32 marker = 0;
    qint32 version = -1;
    quint32 panes = 0;
    in >> marker >> version >> panes;
    if (in.status() != QDataStream::Ok || marker != splitterMarker || version < 0
        || version > newestSplitterVersion || panes != quint32(splitter.count()))
        return false;
    bool shown = false;
    for (quint32 i = 0; i < panes; ++i) {
        qint32 extent = -1;
        in >> extent;
        if (extent < 0 || extent > storedExtentLimit())
            return false;
        shown = shown || extent > 0;
    }
    qint8 collapsible = 0;
    qint32 handleWidth = 0;
    qint8 opaque = 0;
    qint32 orientation = 0;
    in >> collapsible >> handleWidth >> opaque >> orientation;
    // A handle width of -1 stands for the style's own.
    if (!shown || handleWidth < -1 || handleWidth > storedHandleWidthLimit()
        || orientation != qint32(splitter.orientation()))
        return false;
    if (version >= 1) {
        qint8 opaqueSet = 0;
        in >> opaqueSet;
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

bool StoredGeometry::restoreSplitter(QSplitter &splitter, const QByteArray &state)
{
    return isSplitterState(splitter, state) && splitter.restoreState(state);
}
