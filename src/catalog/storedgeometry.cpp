#include "storedgeometry.h"

#include "dictionary.h"

#include <QByteArray>
#include <QDataStream>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const QString posKey = QStringLiteral("/geometry/pos");
const QString sizeKey = QStringLiteral("/geometry/size");

// The first values of every state a splitter saves (QSplitter::saveState): its marker and
// the version of the layout; version 0 lacks the last flag.
constexpr qint32 splitterMarker = 0xff;
constexpr qint32 newestSplitterVersion = 1;

// Where no screen tells the desktop, the area that no stored value may leave.
QRect boundingArea(const QRect &desktop)
{
    if (!desktop.isEmpty())
        return desktop;
    const int limit = storedExtentLimit();
    return QRect(QPoint(-limit, -limit), QPoint(limit, limit));
}

// value clamped to [low, high], or low when the range is empty; in 64 bits, so that no
// stored coordinate can overflow.
int clampedCoordinate(qint64 value, qint64 low, qint64 high)
{
    return int(std::clamp(value, low, std::max(low, high)));
}

// The position nearest to pos at which a window of this size lies on area (at its top-left
// corner where it is larger).
QPoint placedOn(const QRect &area, const QPoint &pos, const QSize &size)
{
    return QPoint(clampedCoordinate(pos.x(), area.left(), qint64(area.right()) + 1 - size.width()),
                  clampedCoordinate(pos.y(), area.top(), qint64(area.bottom()) + 1 - size.height()));
}

// A size of the right type with room in it; anything else is no stored size.
bool isUsableSize(const QVariant &size)
{
    if (size.userType() != QMetaType::QSize)
        return false;
    const QSize stored = size.toSize();
    return stored.width() > 0 && stored.height() > 0;
}

} // namespace

bool StoredGeometry::holdsSize(QSettings &store, const QString &group)
{
    store.beginGroup(group);
    const bool usable = isUsableSize(store.value(sizeKey));
    store.endGroup();
    return usable;
}

StoredGeometry StoredGeometry::read(QSettings &store, const QString &group,
                                    const StoredGeometry &fallback)
{
    store.beginGroup(group);
    const QVariant pos = store.value(posKey);
    const QVariant size = store.value(sizeKey);
    store.endGroup();
    return fromValues(pos, size, fallback, desktop());
}

StoredGeometry StoredGeometry::fromValues(const QVariant &pos, const QVariant &size,
                                          const StoredGeometry &fallback, const QRect &desktop)
{
    const QRect area = boundingArea(desktop);
    StoredGeometry geometry = fallback;
    if (isUsableSize(size))
        geometry.size = size.toSize().boundedTo(area.size());
    if (pos.userType() == QMetaType::QPoint) {
        const QPoint stored = pos.toPoint();
        geometry.pos = area.contains(stored) ? stored : placedOn(area, stored, geometry.size);
    }
    return geometry;
}

QRect StoredGeometry::desktop()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableVirtualGeometry() : QRect();
}

void StoredGeometry::write(QSettings &store, const QString &group, const QWidget &window)
{
    StoredGeometry{window.pos(), window.size()}.write(store, group);
}

void StoredGeometry::write(QSettings &store, const QString &group) const
{
    store.beginGroup(group);
    store.setValue(posKey, pos);
    store.setValue(sizeKey, size);
    store.endGroup();
}

void StoredGeometry::applyTo(QWidget &window) const
{
    window.resize(size);
    window.move(pos);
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
