#include "samplecut.h"

#include "calendar.h"

#include <QString>

namespace {

// Advances from the first entry by steps (none when steps is not positive), stopping at
// the end.
TimeIndex::iterator walk(TimeIndex &index, int steps)
{
    auto position = index.begin();
    for (int i = 0; i < steps && position != index.end(); ++i)
        ++position;
    return position;
}

// Erases what lies outside [first, last); nothing when the range is empty.
int keep(TimeIndex &index, TimeIndex::iterator first, TimeIndex::iterator last)
{
    if (first == last)
        return 0;
    index.erase(last, index.end());
    index.erase(index.begin(), first);
    return int(index.size());
}

} // namespace

namespace SampleCut {

TimeKey keyOf(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    CatalogRecord record;
    record.year = qint16(date.year());
    record.month = qint16(date.month());
    record.day = qint16(date.day());
    record.hour = qint16(time.hour());
    record.minute = qint16(time.minute());
    record.second = qint16(time.second() * 100);
    return recordTimeKey(record);
}

int byTime(TimeIndex &index, TimeKey minKey, TimeKey maxKey, float tolerance, bool toEnd)
{
    const auto first = index.lower_bound(minKey);
    const auto last = toEnd ? index.end() : index.lower_bound(maxKey + double(tolerance));
    return keep(index, first, last);
}

int byNumber(TimeIndex &index, int first, int last)
{
    return keep(index, walk(index, first - 1), walk(index, last));
}

QString resultText(int kept)
{
    return QStringLiteral("Process completed: %1 records selected.").arg(kept);
}

} // namespace SampleCut
