#pragma once
// Seeded small catalogs for the duplicate and pair searches: events in clusters, with
// equal time keys, records on both sides of minute boundaries, and near copies moved in
// time, place, depth and magnitude by amounts around the default proximity limits (some
// exactly on them). The same seed gives the same records.

#include "catalogrecord.h"

#include <QVector>

namespace NearDuplicates {

struct Shape {
    int events = 40;         // distinct events
    int copyPercent = 50;    // share of events that get near copies
    int maxCopies = 3;       // copies per such event
    int shuffledPercent = 0; // share of records moved out of time order in the file
    // Every event a little before a minute boundary and near 180 degrees, its copies
    // after the boundary and on either side of 180 degrees.
    bool acrossBoundaries = false;
};

// One catalog: the events and their copies.
QVector<CatalogRecord> catalog(quint64 seed, const Shape &shape = Shape());

// A second catalog made from a first: records kept, moved near or beyond the limits,
// dropped, and new events added.
QVector<CatalogRecord> derived(const QVector<CatalogRecord> &first, quint64 seed);

// Longitudes beyond 180 degrees either way brought round to the other side.
void wrapLongitudes(QVector<CatalogRecord> &records);

// A record moved by the given amounts (hundredths of a second, thousandths of a degree,
// tenths of a km, hundredths of a magnitude), its time carried across minutes and days.
CatalogRecord moved(const CatalogRecord &r, qint64 hundredths, int latitude, int longitude,
                    int depth, int magnitude);

} // namespace NearDuplicates
