#pragma once
// Records of the decimal-year tests: in time order at a fixed step, some of them with an
// hour, minute or seconds beyond their day; with any stored date and time in random order;
// and every stored second around a new year.

#include "calendar.h"
#include "csffixture.h"

#include <QRandomGenerator>
#include <QString>
#include <QVector>

#include <limits>

namespace TimeRecords {

using Records = QVector<CatalogRecord>;

// Records in time order from 1 January 1995 (a year before a leap year) on, `step`
// minutes apart with seconds that vary, over a few years.
inline Records inTimeOrder(qint64 step, int count)
{
    Records records;
    qint64 minutes = dateToMinutes64(1995, 1, 1, 0, 0);
    QRandomGenerator random{quint32(step)};
    for (int i = 0; i < count; ++i, minutes += step) {
        qint16 year, month, day, hour, minute;
        minutesToDate(minutes, year, month, day, hour, minute);
        records << Fixture::record(year, month, day, hour, minute, int(random.bounded(6000)),
                                   0, 0);
    }
    return records;
}

// The records in time order `step` minutes apart, every fifth one moved out of its day by
// its hour, its minute or its seconds while it keeps its date.
inline Records beyondTheirDays(qint64 step, int count)
{
    Records records = inTimeOrder(step, count);
    for (int i = 4; i < records.size(); i += 5) {
        CatalogRecord &r = records[i];
        switch (i % 3) {
        case 0: r.hour = qint16(r.hour + 24); break;
        case 1: r.minute = qint16(r.minute - 1440); break;
        default: r.second = qint16(i % 2 ? 30000 : -20000); break;
        }
    }
    return records;
}

// Three records on each day of 1995: at noon, at 23:59 and at 24:00 of the same date.
inline Records aroundMidnights()
{
    Records records;
    for (int day = 0; day < 365; ++day) {
        qint16 year, month, dayOfMonth, hour, minute;
        minutesToDate(dateToMinutes64(1995, 1, 1, 0, 0) + day * 1440, year, month, dayOfMonth,
                      hour, minute);
        for (const int time : {12 * 60, 23 * 60 + 59, 24 * 60})
            records << Fixture::record(year, month, dayOfMonth, time / 60, time % 60, 0, 0, 0);
    }
    return records;
}

// Records with any stored date and time: months, days, hours, minutes and seconds out of
// range or negative, years up to the ends of 16 bits; their order is random.
inline Records anyStoredTime(int count)
{
    Records records;
    QRandomGenerator random(1994);
    const auto any = [&] { return qint16(random.generate()); };
    const auto near = [&](int low, int high) { return qint16(random.bounded(low, high + 1)); };
    for (int i = 0; i < count; ++i) {
        CatalogRecord r = Fixture::record(2000, 1, 1, 0, 0, 0, 0, 0);
        const bool wild = i % 2;
        r.year = wild ? any() : near(-3, 9999);
        r.month = wild ? any() : near(-2, 14);
        r.day = wild ? any() : near(-2, 33);
        r.hour = wild ? any() : near(-2, 25);
        r.minute = wild ? any() : near(-2, 61);
        r.second = i % 3 ? any() : near(-1, 10000);
        records << r;
    }
    return records;
}

// Every stored second on the last minute of a year and the first of the next.
inline Records everySecondAtNewYear()
{
    Records records;
    for (int second = std::numeric_limits<qint16>::min();
         second <= std::numeric_limits<qint16>::max(); second += 1) {
        records << Fixture::record(1999, 12, 31, 23, 59, second, 0, 0);
        records << Fixture::record(2000, 1, 1, 0, 0, second, 0, 0);
    }
    return records;
}


// The record's stored date and time, for a failure message.
inline QString timeText(const CatalogRecord &r)
{
    return QStringLiteral("%1-%2-%3 %4:%5 second %6")
        .arg(r.year)
        .arg(r.month)
        .arg(r.day)
        .arg(r.hour)
        .arg(r.minute)
        .arg(r.second);
}

} // namespace TimeRecords
