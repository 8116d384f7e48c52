/*
 * Turns short lists of times into catalogs and an output back into short tokens, so a test can
 * state both as strings. A time becomes hundredths of a second, then a calendar date in a record
 * whose latitude holds the mark, which tokens() reads back. SubstituteFolders points the shared
 * work folder setting at its own scratch folder and clears it at the end, so two objects alive at
 * once would disturb each other.
 */
#include "substitutefixture.h"

#include "calendar.h"
#include "csffixture.h"
#include "formatfixture.h"
#include "workfolder.h"

#include <QDir>

namespace SubstituteFixture {

CatalogRecord recordAt(qint64 hundredths, int mark)
{
    // 6000 hundredths make a minute: 360250 gives 60 minutes, so 01:00, and leaves 250, which is
    // 2.50 seconds.
    const qint64 minutes = dateToMinutes64(2001, 3, 1, 0, 0) + hundredths / 6000;
    qint16 year, month, day, hour, minute;
    minutesToDate(minutes, year, month, day, hour, minute);
    return Fixture::record(year, month, day, hour, minute, int(hundredths % 6000), mark, 15000);
}

CatalogRecord recordAt(const QString &time, int mark)
{
    const QStringList parts = time.split(QLatin1Char(':'));
    const qint64 minutes = parts.value(0).toInt() * 60 + parts.value(1).toInt();
    return recordAt(minutes * 6000 + qRound(parts.value(2, QStringLiteral("0")).toDouble() * 100),
                    mark);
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
        // Latitude 2001 reads as A1 and 1002 as P2; a progress catalog of more than 1000 records
        // would run into the add-in marks.
        const bool addIn = record.latitude >= addInMark;
        list << QStringLiteral("%1%2").arg(addIn ? QLatin1Char('A') : QLatin1Char('P'))
                    .arg(record.latitude - (addIn ? addInMark : progressMark));
    }
    return list.join(QLatin1Char(' '));
}

// workDir is declared before the two paths built from it, so it is ready when they are
// initialised.
SubstituteFolders::SubstituteFolders()
    : workDir(scratch.filePath(QStringLiteral("work"))),
      progressPath(workDir + QStringLiteral("/secondbin")),
      addInPath(scratch.filePath(QStringLiteral("addin.csf"))),
      workingPath(workDir + QStringLiteral("/openbin"))
{
    WorkFolder::setPath(workDir);
    valid = scratch.isValid() && QDir().mkpath(workDir)
        && Fixture::writeCsf(workingPath, catalogAt(QStringLiteral("01:00 02:00"), 0));
    workingBytes = Fixture::readBytes(workingPath);
}

SubstituteFolders::~SubstituteFolders()
{
    WorkFolder::setPath(QString());
}

QStringList SubstituteFolders::workFiles() const
{
    return QDir(workDir).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace SubstituteFixture
