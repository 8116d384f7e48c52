/*
 * Tests how SampleConditions judges a catalog record against limits, and greatCircleDistance,
 * which its circle test must match. A case sets limits on a conditions object, loads a record
 * through testRecord, calls one test method and reads the verdict from the field passed; run does
 * the last three steps. The across-180 flags have to be set before setRectangle and setPolygon,
 * which shift longitudes by them as they store. Records hold integers, in thousandths of a degree,
 * tenths of a kilometre and hundredths of a magnitude, while limits are given in whole units.
 */
#include "catalogio.h"
#include "csffixture.h"
#include "sampleconditions.h"
#include "testregistry.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

using Vertex = SampleConditions::Vertex;

// Threshold 0, factor 1 and intercept 0 leave a magnitude unchanged, so a stored 400 gives 4.0.
// The rows of functionTests_data show the order of the parts.
const QString identity = QStringLiteral("0@1@0@0");

// A record at a place (thousandths of a degree) with depth, magnitudes and intensity.
CatalogRecord recordAt(int latitude, int longitude, int depth10 = 100, int m1 = 0, int m2 = 0,
                       int m3 = 0, int m4 = 0, int intensity = 0)
{
    // The date and time are fixed, as none of the limits set in these tests depends on them.
    return Fixture::record(1994, 1, 17, 12, 30, 5521, latitude, longitude, depth10, m1, m2, m3,
                           m4, intensity);
}

// testRecord takes raw bytes, so the record goes in by address. The conditions keep their own
// copy, and a record changed afterwards has to be loaded again.
void load(SampleConditions &conditions, const CatalogRecord &record)
{
    conditions.testRecord(reinterpret_cast<const char *>(&record));
}

// Limits must be set before this call. The verdict is read from passed, which the next test on the
// same object sets anew.
bool run(SampleConditions &conditions, const CatalogRecord &record, SampleConditions::Test test)
{
    load(conditions, record);
    (conditions.*test)();
    return conditions.passed;
}

// The cosine sum of the distance as written, without keeping it within [-1, 1].
double rawCosineSum(double lat1, double lat2, double lon1, double lon2)
{
    // Degrees to radians, pi / 180.
    const double k = 0.017453292519943295;
    // Folds the difference to the shorter way round: 170 and -170 are 340 apart, which becomes 20.
    // Longitudes from -180 to 180 differ by 360 at most, so one fold is enough.
    double deltaLon = std::fabs(lon2 - lon1);
    if (deltaLon > 180.0)
        deltaLon = 360.0 - deltaLon;
    return std::cos(lat1 * k) * std::cos(lat2 * k) * std::cos(deltaLon * k)
        + std::sin(lat1 * k) * std::sin(lat2 * k);
}

// A stored 0 means that the magnitude is not given, so this is a record without any.
QVector<int> noMagnitudes{0, 0, 0, 0};

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. Slots
// that need a SampleConditions build their own, so no limits, flags or verdicts pass from one row
// or test to another.
class TestSampleConditions : public QObject
{
    Q_OBJECT

private slots:
    // The record is copied whole and decoded as every record pass decodes it.
    void testRecordDecodes()
    {
        // The values cover the scales and both signs: -33.457 and 179.999 degrees, -1.5 km, M1
        // 4.5, M2 -1.25, M3 not given, and the largest 16-bit value in M4, 327.67.
        const CatalogRecord record = recordAt(-33457, 179999, -15, 450, -125, 0, 32767, 7);
        SampleConditions conditions;
        load(conditions, record);
        QVERIFY(conditions.record == record);
        float lat, lon, depth, m1, m2, m3, m4;
        // The expected values come from CatalogIO, so a change of scale or rounding on one side
        // alone shows up here.
        CatalogIO().recordValues(record, lat, lon, depth, m1, m2, m3, m4);
        QCOMPARE(conditions.recordLatitude, lat);
        QCOMPARE(conditions.recordLongitude, lon);
        QCOMPARE(conditions.recordDepth, depth);
        QCOMPARE(conditions.recordM1, m1);
        QCOMPARE(conditions.recordM2, m2);
        QCOMPARE(conditions.recordM3, m3);
        QCOMPARE(conditions.recordM4, m4);
        // The row with the lower limit -4e-5 in functionTests_data counts on this value, as it
        // lies within 5e-5 of 0.
        QCOMPARE(conditions.tolerance, 5e-5f);
    }

    // Inclusive limits without tolerance; a magnitude or intensity not given is tested as 0.
    void intervals_data()
    {
        QTest::addColumn<int>("field");   // FieldDepth, FieldM1..FieldM4, FieldIntensity
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<int>("stored");  // the record's stored value
        QTest::addColumn<bool>("passed");

        // 10.0 and 20.5 are exact as floats, and so are 100 / 10 and 205 / 10, so equality at the
        // limits holds without tolerance. 99 and 206 lie one stored step outside.
        QTest::newRow("depth on min") << int(FieldDepth) << 10.0f << 20.5f << 100 << true;
        QTest::newRow("depth on max") << int(FieldDepth) << 10.0f << 20.5f << 205 << true;
        QTest::newRow("depth under") << int(FieldDepth) << 10.0f << 20.5f << 99 << false;
        QTest::newRow("depth over") << int(FieldDepth) << 10.0f << 20.5f << 206 << false;
        QTest::newRow("negative depth") << int(FieldDepth) << -3.0f << 0.0f << -30 << true;
        // Relies on the four magnitude fields having consecutive numbers; field - FieldM1 + 1
        // gives the 1 to 4 of the row names.
        for (int field = FieldM1; field <= FieldM4; ++field) {
            QTest::addRow("M%d on min", field - FieldM1 + 1) << field << 4.5f << 6.0f << 450 << true;
            QTest::addRow("M%d on max", field - FieldM1 + 1) << field << 4.5f << 6.0f << 600 << true;
            QTest::addRow("M%d under", field - FieldM1 + 1) << field << 4.5f << 6.0f << 449 << false;
            QTest::addRow("M%d over", field - FieldM1 + 1) << field << 4.5f << 6.0f << 601 << false;
        }
        QTest::newRow("M3 not given, from 0") << int(FieldM3) << 0.0f << 1.0f << 0 << true;
        // The 0 of a missing magnitude is compared like any value and falls below 0.1, so the
        // record fails.
        QTest::newRow("M3 not given, from 0.1") << int(FieldM3) << 0.1f << 1.0f << 0 << false;
        QTest::newRow("intensity not given") << int(FieldIntensity) << 0.0f << 12.0f << 0 << true;
        QTest::newRow("intensity on max") << int(FieldIntensity) << 3.0f << 12.0f << 12 << true;
        QTest::newRow("intensity over") << int(FieldIntensity) << 3.0f << 12.0f << 13 << false;
        QTest::newRow("intensity under") << int(FieldIntensity) << 3.0f << 12.0f << 2 << false;
    }
    void intervals()
    {
        QFETCH(int, field);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(int, stored);
        QFETCH(bool, passed);

        SampleConditions conditions;
        QVector<int> m(4, 300);
        // The magnitudes not under test stay at 3.00, outside the 4.5 to 6.0 of the M1 to M4 rows,
        // so a test that read the wrong field would fail the rows that lie on a limit.
        CatalogRecord record = recordAt(0, 0, 150, m[0], m[1], m[2], m[3], 5);
        SampleConditions::Test test = nullptr;
        // Each case sets the range of its own field, stores the value there and picks the matching
        // test. The record must be complete before run loads it.
        switch (field) {
        case FieldDepth:
            conditions.setDepthRange(min, max);
            record.depth = qint16(stored);
            test = &SampleConditions::testDepth;
            break;
        case FieldM1:
            conditions.setM1Range(min, max);
            record.m1 = qint16(stored);
            test = &SampleConditions::testM1;
            break;
        case FieldM2:
            conditions.setM2Range(min, max);
            record.m2 = qint16(stored);
            test = &SampleConditions::testM2;
            break;
        case FieldM3:
            conditions.setM3Range(min, max);
            record.m3 = qint16(stored);
            test = &SampleConditions::testM3;
            break;
        case FieldM4:
            conditions.setM4Range(min, max);
            record.m4 = qint16(stored);
            test = &SampleConditions::testM4;
            break;
        default:
            // Intensity limits are integers, so the float columns are cut to int; the rows use
            // whole numbers and lose nothing.
            conditions.setIntensityRange(int(min), int(max));
            record.intensity = qint16(stored);
            test = &SampleConditions::testIntensity;
            break;
        }
        QCOMPARE(run(conditions, record, test), passed);
    }

    // Intensity limits keep their low 16 bits, as the record's own field.
    void intensityLimitsTruncated()
    {
        SampleConditions conditions;
        // 65538 is 0x10002, of which the low 16 bits are 2; 65540 leaves 4 in the same way.
        conditions.setIntensityRange(65536 + 2, 65536 + 4);
        QCOMPARE(conditions.intensityMin, qint16(2));
        QCOMPARE(conditions.intensityMax, qint16(4));
    }

    void rectangle_data()
    {
        QTest::addColumn<bool>("across180");
        QTest::addColumn<QVector<float>>("limits");   // lat min, lat max, lon min, lon max
        QTest::addColumn<int>("latitude");            // thousandths
        QTest::addColumn<int>("longitude");
        QTest::addColumn<bool>("passed");

        // The rows outside this box miss an edge by 0.001 degree, the smallest step a record can
        // store.
        const QVector<float> box{30.0f, 40.0f, -120.0f, -110.0f};
        QTest::newRow("inside") << false << box << 35000 << -115000 << true;
        QTest::newRow("on the south edge") << false << box << 30000 << -115000 << true;
        QTest::newRow("on the north-east corner") << false << box << 40000 << -110000 << true;
        QTest::newRow("on the west edge") << false << box << 35000 << -120000 << true;
        QTest::newRow("south of it") << false << box << 29999 << -115000 << false;
        QTest::newRow("north of it") << false << box << 40001 << -115000 << false;
        QTest::newRow("east of it") << false << box << 35000 << -109999 << false;
        QTest::newRow("west of it") << false << box << 35000 << -120001 << false;

        // The box runs from 170 over 180 to -170, so its minimum is the larger number. On the
        // shifted scale it is -10 to 10: 175 becomes -5, -175 becomes 5, 180 and -180 both become
        // 0, and 169.9 becomes -10.1, which is outside.
        const QVector<float> across{-20.0f, 20.0f, 170.0f, -170.0f};
        QTest::newRow("across: 175") << true << across << 0 << 175000 << true;
        QTest::newRow("across: -175") << true << across << 0 << -175000 << true;
        QTest::newRow("across: 180") << true << across << 0 << 180000 << true;
        QTest::newRow("across: -180") << true << across << 0 << -180000 << true;
        QTest::newRow("across: 170, its limit") << true << across << 0 << 170000 << true;
        QTest::newRow("across: 0") << true << across << 0 << 0 << false;
        QTest::newRow("across: 169.9") << true << across << 0 << 169900 << false;
        QTest::newRow("across: -169.9") << true << across << 0 << -169900 << false;
        QTest::newRow("across: latitude outside") << true << across << 20001 << 180000 << false;
    }
    void rectangle()
    {
        QFETCH(bool, across180);
        QFETCH(QVector<float>, limits);
        QFETCH(int, latitude);
        QFETCH(int, longitude);
        QFETCH(bool, passed);

        SampleConditions conditions;
        // The flag goes first, since setRectangle shifts the limits by its value at the time of
        // the call.
        conditions.rectangleAcross180 = across180;
        conditions.setRectangle(limits[0], limits[1], limits[2], limits[3]);
        QCOMPARE(run(conditions, recordAt(latitude, longitude), &SampleConditions::testRectangle),
                 passed);
    }

    // With the across-180 flag the longitude limits are stored shifted.
    void rectangleStoredShifted()
    {
        SampleConditions conditions;
        conditions.rectangleAcross180 = true;
        conditions.setRectangle(-5.0f, 5.0f, 170.0f, -170.0f);
        QCOMPARE(conditions.latitudeMin, -5.0f);
        QCOMPARE(conditions.latitudeMax, 5.0f);
        // 170 - 180 = -10 and -170 + 180 = 10: the positive limit loses 180 and the negative one
        // gains it, which puts the pair in ascending order.
        QCOMPARE(conditions.longitudeMin, -10.0f);
        QCOMPARE(conditions.longitudeMax, 10.0f);
        conditions.setRectangle(0.0f, 0.0f, 0.0f, 180.0f);
        // 0 is treated like a negative longitude and becomes 180, not -180.
        QCOMPARE(conditions.longitudeMin, 180.0f);
        QCOMPARE(conditions.longitudeMax, 0.0f);
        conditions.setRectangle(0.0f, 0.0f, -180.0f, 1.0f);
        // -180 ends at 0 just as 180 did above, so both names of that meridian are one place on
        // the shifted scale.
        QCOMPARE(conditions.longitudeMin, 0.0f);
        conditions.rectangleAcross180 = false;
        conditions.setRectangle(0.0f, 0.0f, 170.0f, -170.0f);
        // With the flag cleared, a new call stores the limit as given, even though it is larger
        // than the maximum.
        QCOMPARE(conditions.longitudeMin, 170.0f);
    }

    void greatCircle_data()
    {
        QTest::addColumn<QVector<double>>("points");   // lat1, lat2, lon1, lon2
        QTest::addColumn<double>("km");

        // acos(0) is a right angle, so this is a quarter of a great circle on a sphere of radius
        // 6378.16 km, about 10018.79 km. The other distances that are not 0 derive from it.
        const double quarter = std::acos(0.0) * 6378.16;
        QTest::newRow("same point") << QVector<double>{34.2, 34.2, -118.5, -118.5} << 0.0;
        QTest::newRow("a quarter of the equator") << QVector<double>{0, 0, 0, 90} << quarter;
        QTest::newRow("pole to equator") << QVector<double>{90, 0, 0, 45} << quarter;
        // Plain subtraction gives 340 degrees; the shorter way is 20, about 2226.4 km.
        QTest::newRow("the shorter way round") << QVector<double>{0, 0, 170, -170}
                                               << quarter * 20.0 / 90.0;
        QTest::newRow("antipodes") << QVector<double>{0, 0, 0, 180} << 2 * quarter;
    }
    void greatCircle()
    {
        QFETCH(QVector<double>, points);
        QFETCH(double, km);
        const double d = greatCircleDistance(points[0], points[1], points[2], points[3]);
        // An absolute bound of one millimetre. A relative comparison with the expected 0.0 of the
        // first row would accept nothing but exactly 0. Seventeen digits identify the double in a
        // failure message.
        QVERIFY2(std::fabs(d - km) < 1e-6, qPrintable(QString::number(d, 'g', 17)));
    }

    // A record exactly on the circle passes, one a rounding step inside the distance does
    // not; the circle test agrees bit for bit with greatCircleDistance also when the centre
    // moves between records.
    void circleBoundary()
    {
        SampleConditions conditions;
        // Consecutive records get different centres, so a value kept from the previous centre
        // would give a wrong distance. The second centre lies next to 180, where longitude
        // differences above 180 have to be folded.
        const double centres[3][2] = {{34.213, -118.537}, {-12.5, 179.9}, {34.213, 5.0}};
        int records = 0;
        for (int step = 0; step < 60; ++step) {
            const double *centre = centres[step % 3];
            conditions.circleLatitude = centre[0];
            conditions.circleLongitude = centre[1];
            // Steps of 2.711 and 5.939 degrees spread the records over latitudes -80 to 79.949 and
            // longitudes -179 to 171.401.
            const CatalogRecord record = recordAt(-80000 + step * 2711, -179000 + step * 5939);
            load(conditions, record);
            // Computed from the decoded values in the conditions, not from the stored integers, so
            // that both distances start from the same bits.
            const double d = greatCircleDistance(centre[0], conditions.recordLatitude, centre[1],
                                                 conditions.recordLongitude);
            conditions.circleRadius = d;
            conditions.testCircle();
            QVERIFY(conditions.passed);
            // The next smaller double. If testCircle came out one step above d the check before
            // this would fail, and one step below d the check after it would. The record stays
            // loaded, as only the radius changes.
            conditions.circleRadius = std::nextafter(d, 0.0);
            conditions.testCircle();
            QVERIFY(!conditions.passed);
            ++records;
        }
        QCOMPARE(records, 60);
    }

    // The cosine sum can round past 1 at the centre and past -1 at the antipode: the
    // centre passes a radius of 0, the antipode fails any radius the dialog accepts.
    void circleRoundingEnds()
    {
        SampleConditions conditions;
        // The division is done in float to match the decoded latitude of a stored 1004; 1.004
        // written as a double has other bits.
        conditions.circleLatitude = double(1004.0f / 1000.0f);
        conditions.circleLongitude = 10.0;
        conditions.circleRadius = 0.0;
        const CatalogRecord centre = recordAt(1004, 10000);
        load(conditions, centre);
        // Makes sure that the case still reaches the rounding it is about. acos of a sum above 1
        // is not a number, so the distance 0 depends on the sum being held at 1.
        QVERIFY(rawCosineSum(conditions.circleLatitude, conditions.recordLatitude, 10.0,
                             conditions.recordLongitude) > 1.0);
        conditions.testCircle();
        QVERIFY(conditions.passed);

        conditions.circleLatitude = 1.025;
        conditions.circleRadius = 8500.0;
        const CatalogRecord antipode = recordAt(-1025, -170000);
        load(conditions, antipode);
        // Here the sum goes past -1. Held at -1, it gives half the circumference, about 20037.6
        // km, which is far beyond the radius of 8500.
        QVERIFY(rawCosineSum(1.025, conditions.recordLatitude, 10.0, conditions.recordLongitude)
                < -1.0);
        conditions.testCircle();
        QVERIFY(!conditions.passed);
        QCOMPARE(greatCircleDistance(1.025, conditions.recordLatitude, 10.0,
                                     conditions.recordLongitude),
                 2 * std::acos(0.0) * 6378.16);
    }

    // The square (0, 0), (0, 10), (10, 10), (10, 0), and points on its edges and vertices:
    // an edge counts only where the point lies strictly south of it, and a vertex at the
    // point's longitude lies west of the point.
    void pointInPolygon_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<bool>("inside");

        // At longitude 5 the centre has one edge to its north, the one at latitude 10, and an odd
        // count means inside. A point at latitude -5 has two edges to its north and is outside.
        QTest::newRow("centre") << 5.0 << 5.0 << true;
        QTest::newRow("east of it") << 5.0 << 15.0 << false;
        QTest::newRow("north of it") << 15.0 << 5.0 << false;
        QTest::newRow("south of it") << -5.0 << 5.0 << false;
        // Latitude 0 is not strictly south of the edge at 0, so the north edge alone counts and
        // the point is inside. On the north edge, no edge counts. South and west edges thus belong
        // to the square, north and east edges do not.
        QTest::newRow("on the south edge") << 0.0 << 5.0 << true;
        QTest::newRow("on the north edge") << 10.0 << 5.0 << false;
        QTest::newRow("on the west edge") << 5.0 << 0.0 << true;
        // All four vertices count as west of a point at longitude 10, so no edge spans it. At
        // longitude 0 the south and north edges both do.
        QTest::newRow("on the east edge") << 5.0 << 10.0 << false;
        QTest::newRow("south-west vertex") << 0.0 << 0.0 << true;
        QTest::newRow("north-west vertex") << 10.0 << 0.0 << false;
        QTest::newRow("south-east vertex") << 0.0 << 10.0 << false;
        QTest::newRow("north-east vertex") << 10.0 << 10.0 << false;
    }
    void pointInPolygon()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(bool, inside);
        // Vertices are given as latitude, then longitude, and the first one is not repeated at the
        // end.
        const QVector<Vertex> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
        QCOMPARE(SampleConditions::pointInPolygon(latitude, longitude, square), inside);
        // The direction of the walk does not matter.
        QVector<Vertex> reversed(square.rbegin(), square.rend());
        QCOMPARE(SampleConditions::pointInPolygon(latitude, longitude, reversed), inside);
    }

    // A triangle with a slanted edge: the edge's latitude at the point's longitude is
    // rounded to float before the strict comparison.
    void slantedEdge()
    {
        const QVector<Vertex> triangle{{0, 0}, {10, 10}, {0, 10}};
        // Latitude equals longitude along the slanted edge, so at longitude 5 it lies at 5. From
        // latitude 2 that edge is to the north and the base to the south, one edge in all, hence
        // inside; 5 is not strictly south of 5, and 6 has no edge above it.
        QVERIFY(SampleConditions::pointInPolygon(2.0, 5.0, triangle));
        QVERIFY(!SampleConditions::pointInPolygon(5.0, 5.0, triangle));    // on the edge
        QVERIFY(!SampleConditions::pointInPolygon(6.0, 5.0, triangle));
    }

    void polygonTest_data()
    {
        QTest::addColumn<bool>("across180");
        QTest::addColumn<QVector<Vertex>>("vertices");
        QTest::addColumn<int>("latitude");
        QTest::addColumn<int>("longitude");
        QTest::addColumn<bool>("passed");

        // With the flag the vertices move to longitudes -10 and 10, a band round the 180 meridian.
        // 179 becomes -1, -179 becomes 1 and 180 becomes 0, all inside, while 0 becomes 180.
        const QVector<Vertex> across{{10, 170}, {10, -170}, {-10, -170}, {-10, 170}};
        QTest::newRow("across: 179") << true << across << 0 << 179000 << true;
        QTest::newRow("across: -179") << true << across << 0 << -179000 << true;
        QTest::newRow("across: 180") << true << across << 5000 << 180000 << true;
        QTest::newRow("across: 0") << true << across << 0 << 0 << false;
        QTest::newRow("across: north of it") << true << across << 10001 << 179000 << false;
        // The same vertices without the flag enclose the rest of the band.
        QTest::newRow("not across: 179") << false << across << 0 << 179000 << false;
        QTest::newRow("not across: 0") << false << across << 0 << 0 << true;
        // Too few vertices to enclose anything. An empty list offers no vertex to start from, and
        // an edge from a single vertex to itself spans no longitude, so the record fails even when
        // it lies on that vertex.
        QTest::newRow("no vertex") << false << QVector<Vertex>{} << 0 << 0 << false;
        QTest::newRow("one vertex") << false << QVector<Vertex>{{0, 0}} << 0 << 0 << false;
        QTest::newRow("one vertex, across") << true << QVector<Vertex>{{0, 0}} << 0 << 0 << false;
    }
    void polygonTest()
    {
        QFETCH(bool, across180);
        QFETCH(QVector<Vertex>, vertices);
        QFETCH(int, latitude);
        QFETCH(int, longitude);
        QFETCH(bool, passed);

        SampleConditions conditions;
        // The flag has to be set before setPolygon, which shifts the vertices while storing them.
        conditions.polygonAcross180 = across180;
        conditions.setPolygon(vertices);
        QCOMPARE(run(conditions, recordAt(latitude, longitude), &SampleConditions::testPolygon),
                 passed);
    }

    // Vertices are kept at float precision, longitudes shifted when the flag is set, and a
    // new polygon replaces the old one.
    void polygonStored()
    {
        SampleConditions conditions;
        conditions.polygonAcross180 = true;
        conditions.setPolygon({{10.1, 170.3}, {-10.1, -170.3}, {0.0, 0.0}});
        // The shift is done in float and widened afterwards: 170.3f - 180.0f is about -9.699997,
        // not the -9.7 that double arithmetic would give. Longitude 0 goes to 180, as it does for
        // the rectangle.
        const QVector<Vertex> expected{{double(10.1f), double(170.3f - 180.0f)},
                                       {double(-10.1f), double(-170.3f + 180.0f)},
                                       {0.0, 180.0}};
        QCOMPARE(conditions.polygonVertices, expected);
        conditions.polygonAcross180 = false;
        // One vertex after three shows that none of the old ones stay behind. 1.0 and 2.0 are
        // exact in float and, without the flag, unshifted.
        conditions.setPolygon({{1.0, 2.0}});
        QCOMPARE(conditions.polygonVertices, (QVector<Vertex>{{1.0, 2.0}}));
    }

    void functionTests_data()
    {
        QTest::addColumn<int>("combination");   // 0 value, 1 maximum, 2 minimum, 3 average
        // Entries name magnitudes counted from 0, so 0 is M1, 1 is M2 and 2 is M3. Entry i goes
        // with functions[i], and the order of entries is the order of preference.
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QStringList>("functions");     // by priority entry (row)
        QTest::addColumn<QVector<int>>("magnitudes");   // hundredths
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<bool>("passed");

        const QStringList identities{identity, identity, identity, identity};
        const QStringList threshold4{"4.0@1.0@0.5@0.0"};
        // 4.00 reaches the threshold and gives 4.00 * 1.0 + 0.5 = 4.5. Equal limits pin the result
        // to that one value, as in many rows below.
        QTest::newRow("at the threshold") << 0 << QVector<int>{0} << threshold4
                                          << QVector<int>{400, 0, 0, 0} << 4.5f << 4.5f << true;
        // 3.99 is below the threshold and gives plain 0, without the 0.5 added.
        QTest::newRow("under the threshold") << 0 << QVector<int>{0} << threshold4
                                             << QVector<int>{399, 0, 0, 0} << 0.0f << 0.0f << true;
        // With no magnitude listed there is nothing to judge, so the record passes although its
        // 7.00 lies far above the limit 2.
        for (int c = 0; c < 4; ++c) {
            QTest::addRow("empty list, combination %d", c)
                << c << QVector<int>{} << identities << QVector<int>{700, 0, 0, 0} << 1.0f
                << 2.0f << true;
        }
        // The row of M2 adds 2, the row of M1 adds 1.
        const QStringList plusOne{"0@1@2@0", "0@1@1@0"};
        // M2 is first in the list but not given, so M1 is taken with its own row: 5.00 + 1 = 6.
        // Using the first row for M1 would give the 7 that the next case rules out.
        QTest::newRow("value: first given magnitude") << 0 << QVector<int>{1, 0} << plusOne
                                                      << QVector<int>{500, 0, 0, 0} << 6.0f
                                                      << 6.0f << true;
        QTest::newRow("value: not the function of M2") << 0 << QVector<int>{1, 0} << plusOne
                                                       << QVector<int>{500, 0, 0, 0} << 7.0f
                                                       << 7.0f << false;
        // A record without any listed magnitude passes where the lower limit is 0 within the
        // tolerance of 5e-5, so -4e-5 still counts as 0 and 1 does not.
        QTest::newRow("value: none given, lower limit 0")
            << 0 << QVector<int>{1, 0} << plusOne << noMagnitudes << 0.0f << 0.5f << true;
        QTest::newRow("value: none given, lower limit near 0")
            << 0 << QVector<int>{1, 0} << plusOne << noMagnitudes << -4e-5f << 0.5f << true;
        QTest::newRow("value: none given, lower limit 1")
            << 0 << QVector<int>{1, 0} << plusOne << noMagnitudes << 1.0f << 9.0f << false;
        // One entry whose magnitude the record lacks is a record without any: the former
        // rule tested f(0), the intercept 2, and let the record pass.
        QTest::newRow("value: one entry not given") << 0 << QVector<int>{1} << plusOne
                                                    << noMagnitudes << 2.0f << 2.0f << false;
        QTest::newRow("value: one entry not given, lower limit 0")
            << 0 << QVector<int>{1} << plusOne << noMagnitudes << 0.0f << 2.0f << true;
        QTest::newRow("maximum") << 1 << QVector<int>{0, 1} << identities
                                 << QVector<int>{400, 0, 0, 0} << 4.0f << 4.0f << true;
        // A listed magnitude the record lacks takes no part (the former rule took f(0) = 0).
        QTest::newRow("minimum skips a magnitude not given")
            << 2 << QVector<int>{0, 1} << identities << QVector<int>{400, 0, 0, 0} << 4.0f
            << 4.0f << true;
        // -0.50 has to come out as the maximum. Starting from 0, or taking the missing M2 as 0,
        // would give 0 and exceed the limit -0.1. The threshold -10 keeps the function itself from
        // returning 0.
        QTest::newRow("maximum of a negative magnitude")
            << 1 << QVector<int>{0, 1} << QStringList{"-10@1@0@0", "-10@1@0@0"}
            << QVector<int>{-50, 0, 0, 0} << -1.0f << -0.1f << true;
        for (int c = 1; c < 4; ++c) {
            QTest::addRow("none given, lower limit 0, combination %d", c)
                << c << QVector<int>{0, 1} << identities << noMagnitudes << 0.0f << 1.0f << true;
            // 0 lies between -1 and 1, yet the record fails: without magnitudes it is the lower
            // limit that must be 0, and a range that merely contains 0 is not enough.
            QTest::addRow("none given, lower limit -1, combination %d", c)
                << c << QVector<int>{0, 1} << identities << noMagnitudes << -1.0f << 1.0f
                << false;
        }
        // The sum 4.0 is divided by the one magnitude given; counting M2 as well would give 2.0.
        QTest::newRow("average of given values") << 3 << QVector<int>{0, 1} << identities
                                                 << QVector<int>{400, 0, 0, 0} << 4.0f << 4.0f
                                                 << true;
        // Each given magnitude counts, also one whose function is 0 (M2 is under the
        // threshold of its row).
        QTest::newRow("average counts a given zero value")
            << 3 << QVector<int>{0, 1} << QStringList{identity, "3@1@0@0"}
            << QVector<int>{400, 200, 0, 0} << 2.0f << 2.0f << true;
        // (4.00 + 5.00) / 2 = 4.5, just above the limit 4.4.
        QTest::newRow("average over the limit") << 3 << QVector<int>{0, 1} << identities
                                                << QVector<int>{400, 500, 0, 0} << 0.0f << 4.4f
                                                << false;
        // The row that lists M3 applies its own coefficients (the former rule applied the
        // third row's, here none, whichever row listed M3).
        QTest::newRow("row listing another magnitude")
            << 0 << QVector<int>{2} << QStringList{"0@2@0@0"} << QVector<int>{0, 0, 400, 0}
            << 8.0f << 8.0f << true;
    }
    void functionTests()
    {
        QFETCH(int, combination);
        QFETCH(QVector<int>, priority);
        QFETCH(QStringList, functions);
        QFETCH(QVector<int>, magnitudes);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(bool, passed);

        SampleConditions conditions;
        conditions.setMagnitudeFunctions(std::vector<int>(priority.begin(), priority.end()),
                                         std::vector<QString>(functions.begin(), functions.end()));
        conditions.setFunctionRange(min, max);
        const CatalogRecord record =
            recordAt(0, 0, 100, magnitudes[0], magnitudes[1], magnitudes[2], magnitudes[3]);
        // The column goes through functionTest to get its method, so these rows depend on that
        // mapping as well as on the tests themselves.
        QCOMPARE(run(conditions, record, SampleConditions::functionTest(combination)), passed);
    }

    void functionTestIndex()
    {
        QVERIFY(SampleConditions::functionTest(0) == &SampleConditions::testFunctionValue);
        QVERIFY(SampleConditions::functionTest(1) == &SampleConditions::testFunctionMaximum);
        QVERIFY(SampleConditions::functionTest(2) == &SampleConditions::testFunctionMinimum);
        QVERIFY(SampleConditions::functionTest(3) == &SampleConditions::testFunctionAverage);
        // A number with no combination of its own falls back to the test of the first given value
        // instead of a null pointer.
        QVERIFY(SampleConditions::functionTest(9) == &SampleConditions::testFunctionValue);
    }
};

TREMLIST_TEST(TestSampleConditions)
#include "tst_sampleconditions.moc"
