/*
 * Keeps three lists derived from one set of titles and hands them out by reference.
 * setFormatTitles replaces all three together, so callers see its latest result through references
 * they already hold.
 */
#include "formattitles.h"

namespace {
QStringList titleList;
QStringList filterList;
QStringList exportList;
} // namespace

const QStringList &formatTitles()
{
    return titleList;
}
const QStringList &formatFilters()
{
    return filterList;
}
const QStringList &exportFormats()
{
    return exportList;
}

QString formatFilterOf(const QString &title)
{
    const int firstDash = title.indexOf(QLatin1Char('-'));
    if (firstDash < 0)
        return QString();
    const QString description = title.mid(title.lastIndexOf(QLatin1Char('-')) + 1);
    QString extension = title.left(firstDash);
    extension.remove(QLatin1Char(' '));
    // Both texts go in with one arg call, so a "%2" inside the description is not replaced. "abc -
    // Some - text" gives " text (*.abc)".
    return QStringLiteral("%1 (*.%2)").arg(description, extension);
}

void setFormatTitles(const QStringList &titles)
{
    titleList = titles;
    filterList = QStringList{QStringLiteral(" Any files (*)")};
    for (const QString &title : titles) {
        const QString filter = formatFilterOf(title);
        if (!filter.isEmpty())
            filterList << filter;
    }
    // Fewer than three titles offer only the export formats that exist.
    exportList = titles.mid(0, 3);
}
