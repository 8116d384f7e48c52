/*
 * Checks the one-pass search for a time span's place in a catalog against a slow but plain model,
 * and then the plan built from that search. Random keys go both to scan(), which feeds them to
 * SpanPositions in file order, and to fromTimeMap(), which sorts them in a multimap; the two
 * answers must agree. A second, table-driven test feeds scan()'s result to SubstitutePlan with
 * spans that leave a position unfound. Times are written as small whole hundredths of a second and
 * turned into keys by key().
 */
#include "spanpositions.h"
#include "substituteplan.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <map>

Q_DECLARE_METATYPE(SubstituteMode)
Q_DECLARE_METATYPE(SubstitutePlan::Failure)

namespace {

// The positions as the time map of the catalog gives them: one entry per record, equal
// times in file order.
struct MapPositions {
    // Positions are zero-based indexes in file order, and -1 means no such record. The time
    // `before` counts only if hasBefore is set, and timeOfTo only if `to` is not -1.
    qint64 from = -1;
    qint64 to = -1;
    bool hasBefore = false;
    TimeKey before = 0;
    TimeKey timeOfTo = 0;
};

// With records at 300, 100, 200 and the span 100 to 200, `from` is 1 (the record at 100), `to` is
// 0 (the one at 300), and nothing lies before the span.
MapPositions fromTimeMap(const QVector<TimeKey> &keys, TimeKey start, TimeKey end)
{
    std::multimap<double, int> map;
    for (int i = 0; i < keys.size(); ++i)
        map.insert({keys.at(i), i});
    // A twentieth of the 0.0001 between neighbouring hundredths: it absorbs rounding in the keys
    // without merging two distinct times.
    const double epsilon = double(5e-6f);
    MapPositions positions;
    const auto from = map.lower_bound(start - epsilon);
    if (from != map.end())
        positions.from = from->second;
    // If no record reaches the start, `from` is the map's end and the step back gives the latest
    // record; at the map's beginning there is nothing to step back to.
    if (from != map.begin()) {
        positions.hasBefore = true;
        positions.before = std::prev(from)->first;
    }
    const auto to = map.upper_bound(end + epsilon);
    if (to != map.end()) {
        positions.to = to->second;
        positions.timeOfTo = to->first;
    }
    return positions;
}

// Time keys of whole hundredths of a second: minute + hundredths / 10000.
TimeKey key(qint64 hundredths)
{
    // 6100 becomes one minute and 0.01. A negative value such as -50 keeps its sign in the
    // remainder, so it still sorts before 0.
    return double(1051897 * 1440 + hundredths / 6000) + double(hundredths % 6000) / 10000.0;
}

SpanPositions scan(const QVector<TimeKey> &keys, TimeKey start, TimeKey end)
{
    SpanPositions positions(start, end);
    for (const TimeKey k : keys)
        positions.add(k);
    return positions;
}

} // namespace

class TestSpanPositions : public QObject
{
    Q_OBJECT

private slots:
    // Random catalogs over a few times, so equal times are common, sorted and unsorted,
    // against a literal time map.
    void matchesTheTimeMap_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::newRow("in time order") << true;
        QTest::newRow("out of time order") << false;
    }

    void matchesTheTimeMap()
    {
        QFETCH(bool, sorted);
        QRandomGenerator random(sorted ? 17 : 23);
        for (int round = 0; round < 2000; ++round) {
            QVector<qint64> times(1 + random.bounded(12));
            // Values run from 0 to 701, in pairs one hundredth apart, which the tolerance must
            // keep separate.
            for (qint64 &t : times)
                t = random.bounded(8) * 100 + random.bounded(2);
            if (sorted)
                std::sort(times.begin(), times.end());
            QVector<TimeKey> keys;
            bool outside = false;
            for (const qint64 t : times)
                keys << key(t);
            // Starts run from -50 to 850, so a span can begin before, on, between or after the
            // records' times.
            const qint64 a = random.bounded(9) * 100 - 50 + random.bounded(3) * 50;
            const qint64 b = a + random.bounded(4) * 100 + random.bounded(2);
            const MapPositions expected = fromTimeMap(keys, key(a), key(b));
            const SpanPositions found = scan(keys, key(a), key(b));
            QCOMPARE(found.records(), qint64(keys.size()));
            QCOMPARE(found.hasFrom() ? found.from() : -1, expected.from);
            QCOMPARE(found.hasTo() ? found.to() : -1, expected.to);
            QCOMPARE(found.hasTimeBefore(), expected.hasBefore);
            if (expected.hasBefore)
                QCOMPARE(found.timeBefore(), expected.before);
            if (expected.to >= 0)
                QCOMPARE(found.timeOfTo(), expected.timeOfTo);
            // This is the neighbour in the file, not in time, so out of order it can differ from
            // timeBefore().
            if (expected.from > 0)
                QCOMPARE(found.timeAheadOfFrom(), keys.at(int(expected.from) - 1));
            for (const qint64 t : times)
                outside = outside || t < a || t > b;
            QCOMPARE(found.outsideSpan(), outside);
        }
    }

    // Where the classification and the positions disagree (the files changed between the
    // two reads), the arrangements that need a position fail rather than guess.
    void planWithoutPosition_data()
    {
        QTest::addColumn<SubstituteMode>("spansMode");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<SubstitutePlan::Failure>("failure");
        QTest::addColumn<SubstituteMode>("mode");
        using F = SubstitutePlan::Failure;
        using M = SubstituteMode;
        // The catalog in progress holds records at 100 and 200.
        QTest::newRow("inside, nothing from the start on") << M::ReplaceInside << 300ll << 400ll << F::NoStart << M::Undefined;
        // The record at 200 is the first from 150 on, but the end is inclusive, so none follows
        // it.
        QTest::newRow("inside, nothing after the end") << M::ReplaceInside << 150ll << 200ll << F::NoEnd << M::Undefined;
        QTest::newRow("first, nothing after the end") << M::ReplaceFirst << 0ll << 200ll << F::NoEnd << M::Undefined;
        QTest::newRow("last, nothing from the start on: by span") << M::ReplaceLast << 300ll << 400ll << F::None << M::Append;
    }

    void planWithoutPosition()
    {
        QFETCH(SubstituteMode, spansMode);
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(SubstitutePlan::Failure, failure);
        QFETCH(SubstituteMode, mode);
        const SpanPositions positions = scan({key(100), key(200)}, key(start), key(end));
        QVERIFY(SubstitutePlan::needsPositions(spansMode, 2, 5));
        const SubstitutePlan plan = SubstitutePlan::make(spansMode, 2, 5, positions);
        QCOMPARE(plan.failure, failure);
        QCOMPARE(plan.mode, mode);
    }
};

TREMLIST_TEST(TestSpanPositions)
#include "tst_spanpositions.moc"
