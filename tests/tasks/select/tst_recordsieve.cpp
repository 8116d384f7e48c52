#include "csffixture.h"
#include "recordsieve.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using C = SampleConditions;
using Tests = QVector<C::Test>;

// A limit near the decoded value of a stored integer near `around` (scale: stored units per
// unit), often exactly on one; when `wild`, now and then no number at all.
float limitNear(QRandomGenerator &random, double around, int scale, bool wild)
{
    const int kind = int(random.bounded(12));
    if (wild && kind == 0)
        return std::numeric_limits<float>::quiet_NaN();
    if (wild && kind == 1)
        return random.bounded(2) ? INFINITY : -INFINITY;
    const qint64 stored = qint64(std::llround(around * scale)) + random.bounded(-3, 4);
    if (kind < 7)
        return float(stored) / float(scale);
    return float(around + (random.generateDouble() - 0.5) * 4.0 / scale);
}

// Stored values near both limits, anywhere in their span, and at the ends of the type.
qint64 storedNear(QRandomGenerator &random, float min, float max, int scale, qint64 lowest,
                  qint64 highest)
{
    const int kind = int(random.bounded(20));
    if (kind == 0)
        return random.bounded(2) ? lowest : highest;
    // Mostly between the limits, so that records pass every test often enough.
    const double fraction = random.generateDouble();
    const double limit = kind < 4 ? min : kind < 7 ? max : min + fraction * (double(max) - min);
    const double centre = std::isfinite(limit) ? limit * scale : 0.0;
    const qint64 v = qint64(std::llround(qBound(double(lowest), centre, double(highest))))
        + random.bounded(-3, 4);
    return qBound(lowest, v, highest);
}

// Whether the record passes every listed test, as the record pass first judged it.
bool passesEveryTest(C &conditions, const Tests &tests, const CatalogRecord &record)
{
    conditions.testRecord(reinterpret_cast<const char *>(&record));
    for (const C::Test test : tests) {
        (conditions.*test)();
        if (!conditions.passed)
            return false;
    }
    return true;
}

} // namespace

// The first look at stored fields never refuses a record that passes the listed tests,
// and where it decides alone it admits only records that pass them: random limits (on
// stored values, between them, no number), records on both sides of every limit, the
// rectangle and the polygon across 180 or not, and tests it leaves to the record's values.
class TestRecordSieve : public QObject
{
    Q_OBJECT

private slots:
    void sameVerdictsAsTheTests_data()
    {
        QTest::addColumn<bool>("intervals");   // depth, M1 to M4, intensity
        QTest::addColumn<int>("area");         // 0 none, 1 rectangle, 2 polygon, 3 circle
        QTest::addColumn<bool>("function");    // a magnitude function test too
        QTest::addColumn<bool>("decisive");
        QTest::newRow("intervals") << true << 0 << false << true;
        QTest::newRow("rectangle") << false << 1 << false << true;
        QTest::newRow("intervals and rectangle") << true << 1 << false << true;
        QTest::newRow("polygon") << false << 2 << false << false;
        QTest::newRow("intervals and polygon") << true << 2 << false << false;
        QTest::newRow("circle and intervals") << true << 3 << false << false;
        QTest::newRow("function and rectangle") << false << 1 << true << false;
    }

    void sameVerdictsAsTheTests()
    {
        QFETCH(bool, intervals);
        QFETCH(int, area);
        QFETCH(bool, function);
        QFETCH(bool, decisive);
        QRandomGenerator random(quint32(qHash(QTest::currentDataTag())));
        int passing = 0;
        int refused = 0;
        for (int round = 0; round < 300; ++round) {
            C c;
            Tests tests;
            const bool wild = round % 4 == 0;
            const auto limit = [&](double around, int scale) {
                return limitNear(random, around, scale, wild);
            };
            if (intervals) {
                c.setDepthRange(limit(10, 10), limit(30, 10));
                c.setM1Range(limit(2, 100), limit(5, 100));
                c.setM2Range(limit(-1, 100), limit(3, 100));
                c.setM3Range(limit(0, 100), limit(0.02, 100));
                c.setM4Range(limit(1, 100), limit(7, 100));
                c.setIntensityRange(int(random.bounded(-3, 6)), int(random.bounded(0, 13)));
                tests << &C::testDepth << &C::testM1 << &C::testM2 << &C::testM3 << &C::testM4
                      << &C::testIntensity;
            }
            const bool across = random.bounded(2) == 1;
            if (area == 1) {
                c.rectangleAcross180 = across;
                c.setRectangle(limit(-10, 1000), limit(10, 1000), limit(across ? 170 : -20, 1000),
                               limit(across ? -170 : 20, 1000));
                tests << &C::testRectangle;
            }
            QVector<C::Vertex> vertices;
            if (area == 2) {
                c.polygonAcross180 = across;
                for (int i = 0, n = int(random.bounded(1, 9)); i < n; ++i) {
                    const double lon = (across ? 180.0 : 0.0) + random.generateDouble() * 40 - 20;
                    vertices.append({random.generateDouble() * 40 - 20, lon > 180 ? lon - 360 : lon});
                }
                c.setPolygon(vertices);
                tests << &C::testPolygon;
            } else if (area == 3) {
                c.circleLatitude = 0.0;
                c.circleLongitude = 0.0;
                c.circleRadius = 1500.0;
                tests << &C::testCircle;
            }
            if (function) {
                c.setMagnitudeFunctions({0, 1}, {QStringLiteral("0@1@0@0"), QStringLiteral("0@1@0@0")});
                c.setFunctionRange(2.0f, 6.0f);
                tests << &C::testFunctionMaximum;
            }
            // Where the records' magnitudes lie when no interval is listed.
            const float mMin = intervals ? c.m1Min : 1.0f;
            const float mMax = intervals ? c.m1Max : 7.0f;
            // The order of the list does not change a verdict.
            std::shuffle(tests.begin(), tests.end(), std::mt19937(round));

            const RecordSieve sieve(c, tests);
            QCOMPARE(sieve.decides(), decisive);
            for (int k = 0; k < 300; ++k) {
                CatalogRecord r = Fixture::record(2000, 1, 1, 0, 0, 0);
                const float latMin = area == 1 ? c.latitudeMin : -20.0f;
                const float latMax = area == 1 ? c.latitudeMax : 20.0f;
                r.latitude = qint32(storedNear(random, latMin, latMax, 1000, INT32_MIN, INT32_MAX));
                const float lonAround = random.bounded(2) ? 179.999f : (area == 1 ? c.longitudeMin : 0.0f);
                r.longitude = qint32(storedNear(random, lonAround, -lonAround, 1000, INT32_MIN, INT32_MAX));
                // Around the polygon's own vertices, where its box ends.
                if (!vertices.isEmpty() && random.bounded(3) == 0) {
                    const C::Vertex &v = vertices[int(random.bounded(vertices.size()))];
                    r.latitude = qint32(std::lround(v.first * 1000)) + qint32(random.bounded(-3, 4));
                    r.longitude = qint32(std::lround(v.second * 1000)) + qint32(random.bounded(-3, 4));
                }
                r.depth = qint16(storedNear(random, c.depthMin, c.depthMax, 10, INT16_MIN, INT16_MAX));
                r.m1 = qint16(storedNear(random, mMin, mMax, 100, INT16_MIN, INT16_MAX));
                r.m2 = qint16(storedNear(random, intervals ? c.m2Min : mMin,
                                         intervals ? c.m2Max : mMax, 100, INT16_MIN, INT16_MAX));
                r.m3 = qint16(storedNear(random, c.m3Min, c.m3Max, 100, INT16_MIN, INT16_MAX));
                r.m4 = qint16(storedNear(random, c.m4Min, c.m4Max, 100, INT16_MIN, INT16_MAX));
                r.intensity = qint16(storedNear(random, c.intensityMin, c.intensityMax, 1, INT16_MIN, INT16_MAX));
                const bool verdict = passesEveryTest(c, tests, r);
                const bool admitted = sieve.admits(r);
                if ((verdict && !admitted) || (decisive && admitted && !verdict)) {
                    qWarning("round %d: lat %d lon %d depth %d m %d %d %d %d int %d", round,
                             r.latitude, r.longitude, r.depth, r.m1, r.m2, r.m3, r.m4, r.intensity);
                    QFAIL(verdict ? "a passing record refused" : "a failing record admitted");
                }
                passing += verdict;
                refused += !admitted;
            }
        }
        // Both kinds of record came up often.
        QVERIFY(passing > 100);
        QVERIFY(refused > 500);
    }
};

TREMLIST_TEST(TestRecordSieve)
#include "tst_recordsieve.moc"
