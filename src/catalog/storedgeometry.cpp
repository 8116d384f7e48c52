#include "storedgeometry.h"

#include <QSettings>
#include <QVariant>
#include <QWidget>

namespace {
const QString posKey = QStringLiteral("/geometry/pos");
const QString sizeKey = QStringLiteral("/geometry/size");
} // namespace

StoredGeometry StoredGeometry::read(QSettings &store, const QString &group,
                                    const StoredGeometry &fallback)
{
    store.beginGroup(group);
    const QVariant pos = store.value(posKey);
    const QVariant size = store.value(sizeKey);
    store.endGroup();
    StoredGeometry geometry = fallback;
    if (pos.userType() == QMetaType::QPoint)
        geometry.pos = pos.toPoint();
    if (size.userType() == QMetaType::QSize && size.toSize().width() > 0
        && size.toSize().height() > 0)
        geometry.size = size.toSize();
    return geometry;
}

void StoredGeometry::write(QSettings &store, const QString &group, const QWidget &window)
{
    store.beginGroup(group);
    store.setValue(posKey, window.pos());
    store.setValue(sizeKey, window.size());
    store.endGroup();
}

void StoredGeometry::applyTo(QWidget &window) const
{
    window.resize(size);
    window.move(pos);
}
