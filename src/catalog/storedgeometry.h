#pragma once
// Where a window was and how large, as a settings store keeps it: the keys "/geometry/pos"
// and "/geometry/size" under a group. What the store holds is outside input: a value of
// another type or an empty size gives the fallback.

#include <QPoint>
#include <QSize>
#include <QString>

class QSettings;
class QWidget;

struct StoredGeometry {
    QPoint pos;
    QSize size;

    static StoredGeometry read(QSettings &store, const QString &group,
                               const StoredGeometry &fallback);
    // Writes the window's position and size (of its geometry) into group.
    static void write(QSettings &store, const QString &group, const QWidget &window);
    // Resizes the window, then moves it.
    void applyTo(QWidget &window) const;
};
