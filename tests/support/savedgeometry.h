#pragma once
// The bytes of a window's saved geometry (as QWidget::saveGeometry writes them), with every
// field chosen, so that a test can hand a settings store a good or a damaged geometry.

#include <QByteArray>
#include <QDataStream>
#include <QRect>

namespace Fixture {

struct SavedGeometry {
    quint32 marker = 0x1D9D0CB;
    quint16 majorVersion = 3;
    quint16 minorVersion = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    bool maximized = false;
    bool fullScreen = false;
    qint32 screenWidth = 800;
    // The window without its frame (version 3); an invalid one stands for normal.
    QRect geometry;

    // A window of this size whose frame a window manager put at frameCorner, with a title
    // bar and borders of the given margins.
    static SavedGeometry framed(const QPoint &frameCorner, const QSize &size,
                                const QMargins &margins)
    {
        SavedGeometry saved;
        saved.normal = QRect(frameCorner + QPoint(margins.left(), margins.top()), size);
        saved.frame = saved.normal.marginsAdded(margins);
        return saved;
    }

    QByteArray bytes() const
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        out << marker << majorVersion << minorVersion << frame << normal << screen
            << quint8(maximized) << quint8(fullScreen);
        if (majorVersion >= 2)
            out << screenWidth;
        if (majorVersion >= 3)
            out << (geometry.isValid() ? geometry : normal);
        return bytes;
    }
};

} // namespace Fixture
