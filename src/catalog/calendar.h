#pragma once
// The calendar of catalog times: day 0 is 0001-01-01, every year divisible by 4 is a
// leap year (no century rule). Minute counts are computed in 64 bits, so keys stay
// exact and ordered for every storable year (0 to 8000 and beyond); the 32-bit
// interfaces give the same values wherever those fit (up to 4083-12-25 02:07).

#include "catalogrecord.h"

qint64 dateToMinutes64(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute);

// Saturates at the int32 limits for dates outside the 32-bit range.
qint32 dateToMinutes(qint16 year, qint16 month, qint16 day, qint16 hour, qint16 minute);

TimeKey recordTimeKey(const CatalogRecord &record);

void splitTimeKey(TimeKey key, qint64 &minutes, qint32 &hundredths);
void splitTimeKey(TimeKey key, qint32 &minutes, qint32 &hundredths);

void minutesToDate(qint64 minutes, qint16 &year, qint16 &month, qint16 &day, qint16 &hour,
                   qint16 &minute);
void minutesToDate(qint32 minutes, qint16 &year, qint16 &month, qint16 &day, qint16 &hour,
                   qint16 &minute);

// Writes the decimal year (single precision) and returns the year.
float decimalYear(TimeKey key, float &decimal);

// dayOfYear counts from 0 (1 January); no range check: 365 of a common year is 32 December.
void dayOfYearToDate(qint16 dayOfYear, qint16 year, qint16 &month, qint16 &day);

bool isLeapYear(qint64 year);
// Days before the first of month (1..12) in a common or a leap year.
int daysBeforeMonth(int month, bool leap);
