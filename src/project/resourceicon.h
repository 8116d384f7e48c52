#pragma once
// Icons of the compiled-in images for item views. Built from the image's pixmap, so every
// icon of one image hands out the same cached pixmap at the image's own size.

#include <QIcon>
#include <QPixmap>
#include <QString>

inline QIcon resourceIcon(const QString &path)
{
    return QIcon(QPixmap(path));
}
