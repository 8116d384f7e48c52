// One-line catalog summaries for the task protocols: the whole records the file holds and
// the times of its first and last records, without scanning the catalog.

#include "catalogio.h"

#include "filenames.h"
#include "workfolder.h"

namespace {

// The name a summary shows: "unnamed" for the working catalog, else the file name part.
QString shownName(const QString &fileName)
{
    if (WorkFolder::namesWorkingCatalog(fileName))
        return WorkFolder::unnamedCatalogName();
    return strippedName(fileName);
}

// "has N records from <first> to <last>" and the line end, or the failure text: a file
// whose end records could not be read gives no times.
QString summaryOf(const CatalogIO &io, const QString &fileName, const QString &lead,
                  const char *lineEnd)
{
    CatalogIO::CatalogEnds ends;
    if (!io.readCatalogEnds(fileName, ends)) {
        return ends.unreadRecord > 0 ? QStringLiteral("cannot read input catalog file")
                                     : QStringLiteral("cannot open input catalog file");
    }
    return lead + QStringLiteral("has %1 records ").arg(ends.records) + QLatin1String("from ")
        + io.recordTimeText(ends.first) + QLatin1String(" to ") + io.recordTimeText(ends.last)
        + QLatin1String(lineEnd);
}

} // namespace

QString CatalogIO::catalogSummary(const QString &fileName) const
{
    return summaryOf(*this, fileName, QStringLiteral("\"%1\"  ").arg(shownName(fileName)), "\n");
}

QString CatalogIO::catalogSummaryShort(const QString &fileName) const
{
    return summaryOf(*this, fileName, QString(), "\n\n");
}

QString CatalogIO::initialCatalogSummary(const QString &fileName) const
{
    return initialCatalogSummary(fileName, fileName);
}

QString CatalogIO::initialCatalogSummary(const QString &shownFile,
                                         const QString &catalogFile) const
{
    return summaryOf(*this, catalogFile,
                     QStringLiteral("Initial catalog \"%1\" ").arg(shownName(shownFile)), "\n\n");
}
