/*
 * Turns a date-time or number interval into a half-open range of time index entries and cuts the
 * index to it. byTime and byNumber only compute the range; keep is the step that changes the
 * index.
 */
#include "samplecut.h"

#include "calendar.h"

#include <QString>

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
    // Seconds are held in hundredths: 59 becomes 5900.
    record.second = qint16(time.second() * 100);
    return recordTimeKey(record);
}

TimeIndex::Range byTime(const TimeIndex &index, TimeKey minKey, TimeKey maxKey, float tolerance,
                        bool toEnd)
{
    // The tolerance keeps an entry whose key equals maxKey, which lowerBound(maxKey) alone would
    // leave out.
    return {index.lowerBound(minKey),
            toEnd ? index.size() : index.lowerBound(maxKey + double(tolerance))};
}

TimeIndex::Range byNumber(const TimeIndex &index, int first, int last)
{
    // Counts that are not positive stand before the first entry.
    const auto position = [&index](int count) {
        return qMin(std::size_t(qMax(0, count)), index.size());
    };
    // Numbers 3 to 5 become positions 2 up to, not including, 5.
    return {position(first - 1), position(last)};
}

int keep(TimeIndex &index, TimeIndex::Range range)
{
    if (range.size() == 0)
        return 0;
    index.keep(range);
    return int(index.size());
}

QString resultText(int kept)
{
    return QStringLiteral("Process completed: %1 records selected.").arg(kept);
}

} // namespace SampleCut
