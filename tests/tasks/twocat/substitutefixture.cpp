#include "substitutefixture.h"

#include "csffixture.h"

namespace SubstituteFixture {

CatalogRecord recordAt(const QString &time, int mark)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    const int hour = parts.value(0).toInt();
    const int minute = parts.value(1).toInt();
    const int second100 = qRound(parts.value(2, QStringLiteral("0")).toDouble() * 100);
    return Fixture::record(2001, 3, 1, hour, minute, second100, mark, 15000);
}

QVector<CatalogRecord> catalogAt(const QString &times, int mark)
{
    QVector<CatalogRecord> records;
    for (const QString &time : times.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        records << recordAt(time, mark + records.size());
    return records;
}

QString tokens(const QVector<CatalogRecord> &records)
{
    QStringList list;
    for (const CatalogRecord &record : records) {
        const bool addIn = record.latitude >= addInMark;
        list << QStringLiteral("%1%2").arg(addIn ? QLatin1Char('A') : QLatin1Char('P'))
                    .arg(record.latitude - (addIn ? addInMark : progressMark));
    }
    return list.join(QLatin1Char(' '));
}

} // namespace SubstituteFixture
