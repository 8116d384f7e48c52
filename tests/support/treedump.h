#pragma once
// A project tree written out as lines, so that a test compares a whole tree at once: one
// line per item, depth first, with its icon told by the image it shows.

#include "treeprofilemodel.h"

#include <QIcon>
#include <QPixmap>
#include <QStringList>

namespace TreeDump {

// The name of the image an icon shows, told by its cached pixmap; "" for no icon.
inline QString iconName(const QIcon &icon)
{
    if (icon.isNull())
        return QString();
    for (const char *name : {"catalog.png", "notexists.png", "magnitude.png", "duplicate.png",
                             "sample.png", "mergecell.png", "append.png", "comp.png",
                             "error.png", "open.png"}) {
        const QPixmap image(QStringLiteral(":/images/") + QLatin1String(name));
        if (icon.pixmap(image.size()).cacheKey() == image.cacheKey())
            return QLatin1String(name);
    }
    return QStringLiteral("?");
}

inline QString iconName(const QModelIndex &index)
{
    return iconName(index.data(Qt::DecorationRole).value<QIcon>());
}

// One line per item, depth first: two blanks per level, the text, the icon in brackets
// and a '!' for an item in missingItems.
inline void dumpRows(const TreeProfileModel *model, const QModelIndex &parent, int depth,
                     QStringList &lines)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QString line = QString(2 * depth, QLatin1Char(' '))
            + index.data(Qt::DisplayRole).toString();
        const QString icon = iconName(index);
        if (!icon.isEmpty())
            line += QStringLiteral(" [") + icon + QLatin1Char(']');
        if (model->isMissingItem(index))
            line += QLatin1Char('!');
        lines << line;
        dumpRows(model, index, depth + 1, lines);
    }
}

inline QStringList dump(const TreeProfileModel *model)
{
    QStringList lines;
    dumpRows(model, QModelIndex(), 0, lines);
    return lines;
}

} // namespace TreeDump
