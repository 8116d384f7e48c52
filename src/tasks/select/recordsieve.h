#pragma once
// A first look at the stored fields of a record in the record pass of the subcatalog
// selection. The listed interval tests (depth, M1 to M4, intensity, the rectangle) and the
// box around the polygon become ranges of the stored integers, found once from the limits
// with the tests' own arithmetic: each test compares a value that rises with the stored
// integer, so the integers it accepts form a range. A record outside a range fails that
// test and is not decoded; where every listed test is such an interval test, a record
// inside all ranges passes them all.

#include "sampleconditions.h"

#include <QVector>

class RecordSieve
{
public:
    RecordSieve(const SampleConditions &conditions, const QVector<SampleConditions::Test> &tests);

    // False when the record fails one of the tests; true when it passes every range, which
    // means it passes the tests when decides() is true, and that the tests must judge it
    // otherwise.
    bool admits(const CatalogRecord &record) const
    {
        // A field no test limits always passes, a branch the processor learns at once; the
        // place comes first, as it refuses most records of a catalog in most selections.
        return latitude.holds(record.latitude)
            && (record.longitude > 0 ? eastern : western).holds(record.longitude)
            && depth.holds(record.depth) && m1.holds(record.m1) && m2.holds(record.m2)
            && m3.holds(record.m3) && m4.holds(record.m4) && intensity.holds(record.intensity);
    }
    bool decides() const { return decisive; }

private:
    // Stored values from low to low + span.
    struct Window {
        qint64 low;
        quint64 span;
        bool holds(qint64 value) const { return quint64(value - low) <= span; }
    };

    Window latitude;
    Window eastern;   // longitudes above 0
    Window western;   // longitudes at or below 0
    Window depth;
    Window m1;
    Window m2;
    Window m3;
    Window m4;
    Window intensity;
    bool decisive = true;
};
