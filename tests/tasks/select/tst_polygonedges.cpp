/*
 * Checks PolygonEdges and SampleConditions against everyEdge, a plain loop over the edges kept
 * here as the reference. Polygons come from random makers, and pointsFor picks the query points
 * from each polygon so that many land exactly on the limit of a comparison. The second test goes
 * through the selection's own calls with whole records instead of points. Vertices hold latitude
 * first and longitude second, and agreement has to be exact: no answer near an edge is excused.
 */
#include "csffixture.h"
#include "polygonedges.h"
#include "sampleconditions.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using Vertex = PolygonEdges::Vertex;
using Polygon = QVector<Vertex>;
using PolygonMaker = std::function<Polygon(QRandomGenerator &)>;

// The crossing-number test as first described: every edge, in order, the count's parity.
bool everyEdge(double latitude, double longitude, const Polygon &vertices)
{
    if (vertices.isEmpty())
        return false;
    int count = 0;
    // Starting from the last vertex makes the first round test the closing edge.
    Vertex previous = vertices.last();
    for (const Vertex &current : vertices) {
        // A vertex exactly on the longitude counts as not beyond it, so a corner shared by two
        // edges counts once: for longitudes 1, 2, 3 and a point at 2, only the edge from 2 to 3 is
        // crossed. An edge of constant longitude is never crossed, which also keeps the division
        // below away from zero.
        if ((previous.second > longitude) != (current.second > longitude)) {
            // Rounding t and then x to float is part of the answer: for a point within a rounding
            // step of an edge it decides the side, so another implementation has to round in the
            // same places.
            const float t =
                float((longitude - previous.second) / (current.second - previous.second));
            const float x = float(previous.first + t * (current.first - previous.first));
            // Counts crossings north of the point; a point lying exactly on x does not count that
            // edge.
            if (x > latitude)
                ++count;
        }
        previous = current;
    }
    return count % 2 == 1;
}

// A number at float precision, as the selection keeps vertices and records.
double atFloat(double value) { return double(float(value)); }

// The limits may come in either order, which pointsFor relies on for edges running west: from 5 to
// 2 it draws downwards from 5.
double uniform(QRandomGenerator &random, double low, double high)
{
    return low + random.generateDouble() * (high - low);
}

// n vertices drawn by `draw`, each at float precision.
Polygon drawn(int n, const std::function<Vertex()> &draw)
{
    Polygon polygon;
    for (int i = 0; i < n; ++i) {
        const Vertex v = draw();
        polygon.append({atFloat(v.first), atFloat(v.second)});
    }
    return polygon;
}

// A star around a centre: vertices in angular order at random radii.
Polygon star(QRandomGenerator &random, int n, double lat, double lon, double size)
{
    Polygon polygon;
    for (int i = 0; i < n; ++i) {
        // The random part stays below 0.9 of a step, so the angles keep rising: with n = 4, vertex
        // 1 lies between 90 and 171 degrees.
        const double angle = 2.0 * M_PI * (i + random.generateDouble() * 0.9) / n;
        const double r = size * uniform(random, 0.2, 1.0);
        polygon.append({atFloat(lat + r * std::sin(angle)), atFloat(lon + r * std::cos(angle))});
    }
    return polygon;
}

// Thousandths of a degree, as a catalog gives them.
double thousandths(QRandomGenerator &random, int low, int high)
{
    return atFloat(float(random.bounded(low, high + 1)) / 1000.0f);
}

// Vertices repeated, and neighbours sharing a longitude or a latitude: edges of no length,
// edges of constant longitude and of constant latitude.
Polygon degenerate(QRandomGenerator &random)
{
    Polygon polygon = star(random, int(random.bounded(3, 30)), 34.0, -118.0, 5.0);
    for (int i = 0; i < polygon.size(); ++i) {
        // Kind 3 leaves the pair as it is. The modulus lets the closing edge degenerate too, and
        // since each step copies from a vertex that may itself just have been changed, runs of
        // equal vertices can arise.
        const int kind = int(random.bounded(4));
        const int next = (i + 1) % polygon.size();
        if (kind == 0)
            polygon[next] = polygon[i];
        else if (kind == 1)
            polygon[next].second = polygon[i].second;
        else if (kind == 2)
            polygon[next].first = polygon[i].first;
    }
    return polygon;
}

// The points where the strict comparisons decide: every vertex, points on every edge (its
// own latitude at a longitude it spans, and the floats either side), on the meridians and
// parallels of the vertices, and around the polygon's northern and other ends.
QVector<Vertex> pointsFor(const Polygon &polygon, QRandomGenerator &random)
{
    QVector<Vertex> points;
    if (polygon.isEmpty())
        return {{0.0, 0.0}};
    double south = polygon.first().first, north = south;
    double west = polygon.first().second, east = west;
    for (const Vertex &v : polygon) {
        south = std::min(south, v.first);
        north = std::max(north, v.first);
        west = std::min(west, v.second);
        east = std::max(east, v.second);
    }
    // The float of a value, its neighbours, and the doubles halfway to them.
    const auto around = [](double value) {
        // The halfway values exist only as doubles, so they catch an implementation that rounds
        // the point to float before comparing.
        const double f = atFloat(value);
        const double below = double(std::nextafter(float(f), -INFINITY));
        const double above = double(std::nextafter(float(f), INFINITY));
        return QVector<double>{below, (below + f) / 2, f, (f + above) / 2, above};
    };
    Vertex previous = polygon.last();
    for (const Vertex &current : polygon) {
        for (double lat : around(current.first))
            for (double lon : around(current.second))
                points.append({lat, lon});
        if (previous.second != current.second) {
            for (int k = 0; k < 4; ++k) {
                // Two rounds take the ends of the edge and two take random longitudes between
                // them; with five latitudes each that makes 20 points an edge.
                const double lon = k == 0 ? previous.second
                    : k == 1            ? current.second
                                        : atFloat(uniform(random, previous.second, current.second));
                // Rounded exactly as in everyEdge, so x is the very value its strict comparison
                // uses.
                const float t =
                    float((lon - previous.second) / (current.second - previous.second));
                const float x = float(previous.first + t * (current.first - previous.first));
                for (double lat : around(x))
                    points.append({lat, lon});
            }
        }
        points.append({atFloat(uniform(random, south, north)), current.second});
        points.append({current.first, atFloat(uniform(random, west, east))});
        previous = current;
    }
    for (double lat : around(north))
        points.append({lat, atFloat(uniform(random, west, east))});
    for (double lat : around(south))
        points.append({lat, atFloat(uniform(random, west, east))});
    for (double lon : around(west) + around(east))
        points.append({atFloat(uniform(random, south, north)), lon});
    // The added thousandth keeps the margin above zero for polygons without width or height, so
    // that points outside the box can still be drawn. An extent of 10 degrees gives 2.001 on
    // either side.
    const double latMargin = (north - south) * 0.2 + 1e-3;
    const double lonMargin = (east - west) * 0.2 + 1e-3;
    for (int k = 0; k < 50; ++k)
        points.append({atFloat(uniform(random, south - latMargin, north + latMargin)),
                       atFloat(uniform(random, west - lonMargin, east + lonMargin))});
    return points;
}

} // namespace

Q_DECLARE_METATYPE(PolygonMaker)

// The polygon test over edges in longitude buckets behind a box answers every point as the
// test over every edge does: many polygons, with the points where the strict comparisons
// decide, across 180, with degenerate edges, and at the ends of the float range.
class TestPolygonEdges : public QObject
{
    Q_OBJECT

private slots:
    void sameAsEveryEdge_data()
    {
        QTest::addColumn<PolygonMaker>("make");
        QTest::newRow("stars of thousandths") << PolygonMaker([](QRandomGenerator &random) {
            const int n = int(random.bounded(3, 51));
            return drawn(n, [&] {
                return Vertex{thousandths(random, 30000, 40000), thousandths(random, -125000, -110000)};
            });
        });
        QTest::newRow("stars") << PolygonMaker([](QRandomGenerator &random) {
            return star(random, int(random.bounded(3, 60)), uniform(random, -80, 80),
                        uniform(random, -170, 170), uniform(random, 0.01, 20));
        });
        QTest::newRow("self-crossing") << PolygonMaker([](QRandomGenerator &random) {
            return drawn(int(random.bounded(3, 40)),
                         [&] { return Vertex{uniform(random, -90, 90), uniform(random, -180, 180)}; });
        });
        QTest::newRow("degenerate edges") << PolygonMaker(degenerate);
        // One vertex makes an edge of no length, which is never crossed. Two make the same edge
        // there and back, whose crossings are rounded from opposite ends and so may differ by a
        // rounding step.
        QTest::newRow("one or two vertices") << PolygonMaker([](QRandomGenerator &random) {
            return drawn(int(random.bounded(1, 3)),
                         [&] { return Vertex{uniform(random, -9, 9), uniform(random, -9, 9)}; });
        });
        // The longitude is drawn once and shared, so no edge can be crossed and every point is
        // outside.
        QTest::newRow("a single meridian") << PolygonMaker([](QRandomGenerator &random) {
            const double lon = uniform(random, -180, 180);
            return drawn(int(random.bounded(2, 8)),
                         [&] { return Vertex{uniform(random, -90, 90), lon}; });
        });
        // Scales go down to 2^-139, below the smallest normal float of 2^-126, where precision
        // fades and very small values can round to zero.
        QTest::newRow("tiny coordinates") << PolygonMaker([](QRandomGenerator &random) {
            return drawn(int(random.bounded(3, 20)), [&] {
                const double scale = std::ldexp(1.0, -int(random.bounded(1, 140)));
                return Vertex{uniform(random, -1, 1) * scale, uniform(random, -1, 1) * scale};
            });
        });
        QTest::newRow("mixed magnitudes") << PolygonMaker([](QRandomGenerator &random) {
            return drawn(int(random.bounded(3, 20)), [&] {
                const double lat = std::ldexp(uniform(random, -1, 1), int(random.bounded(-60, 60)));
                return Vertex{lat, uniform(random, -1, 1) * 100};
            });
        });
        QTest::newRow("huge coordinates") << PolygonMaker([](QRandomGenerator &random) {
            return drawn(int(random.bounded(3, 20)),
                         [&] { return Vertex{uniform(random, -3e38, 3e38), uniform(random, -1e30, 1e30)}; });
        });
        // One coordinate of one vertex is replaced. Comparisons with NaN are false, so the
        // reference still returns an answer, and the others have to return the same one.
        QTest::newRow("a vertex that is no number") << PolygonMaker([](QRandomGenerator &random) {
            Polygon polygon = star(random, int(random.bounded(3, 12)), 0, 0, 10);
            const double bad[] = {std::numeric_limits<double>::quiet_NaN(), INFINITY, -INFINITY};
            Vertex &v = polygon[int(random.bounded(polygon.size()))];
            (random.bounded(2) ? v.first : v.second) = bad[random.bounded(3)];
            return polygon;
        });
    }

    void sameAsEveryEdge()
    {
        QFETCH(PolygonMaker, make);
        QRandomGenerator random(quint32(qHash(QTest::currentDataTag())));
        int points = 0;
        for (int p = 0; p < 300; ++p) {
            const Polygon polygon = make(random);
            PolygonEdges edges;
            edges.build(polygon);
            for (const Vertex &point : pointsFor(polygon, random)) {
                const bool expected = everyEdge(point.first, point.second, polygon);
                if (edges.contains(point.first, point.second) != expected
                    || SampleConditions::pointInPolygon(point.first, point.second, polygon)
                        != expected) {
                    // Seventeen digits reproduce a double exactly. The warning comes first because
                    // QFAIL leaves the function.
                    qWarning("polygon %d, point (%.17g, %.17g)", p, point.first, point.second);
                    QFAIL("not the answer of the test over every edge");
                }
                ++points;
            }
        }
        // Guards against loops that compare nothing: even a one-vertex polygon yields 97 points,
        // so 300 polygons stay well above the limit.
        QVERIFY(points > 10000);
    }

    // The selection's test of records, across 180 or not: the same records as every edge.
    void recordsAcross180_data()
    {
        QTest::addColumn<bool>("across180");
        QTest::newRow("across 180") << true;
        QTest::newRow("not across") << false;
    }

    void recordsAcross180()
    {
        QFETCH(bool, across180);
        QRandomGenerator random(across180 ? 180u : 181u);
        int inside = 0;
        for (int p = 0; p < 200; ++p) {
            const int n = int(random.bounded(3, 51));
            const Polygon vertices = drawn(n, [&] {
                const double lon = uniform(random, 160, 200);
                // 190 is stored as -170. With the flag off the same kind of list is taken as it
                // stands, so its edges can span most of the globe.
                return Vertex{uniform(random, -20, 20), lon > 180 ? lon - 360 : lon};
            });
            SampleConditions conditions;
            conditions.polygonAcross180 = across180;
            conditions.setPolygon(vertices);
            for (int k = 0; k < 500; ++k) {
                // Records on the vertices' own thousandths, and anywhere.
                const Vertex &near = vertices[int(random.bounded(n))];
                const bool onVertex = random.bounded(4) == 0;
                // A record holds whole thousandths of a degree, so 12.3456 is given as 12346, at
                // most half a thousandth away from the vertex.
                const int lat = onVertex ? int(std::lround(near.first * 1000))
                                         : int(random.bounded(-25000, 25001));
                const int lon = onVertex ? int(std::lround(near.second * 1000))
                                         : int(random.bounded(-180000, 180001));
                const CatalogRecord record = Fixture::record(2000, 1, 1, 0, 0, 0, lat, lon);
                conditions.testRecord(reinterpret_cast<const char *>(&record));
                conditions.testPolygon();
                const float pointLon = across180
                    ? SampleConditions::shiftAcross180(conditions.recordLongitude)
                    : conditions.recordLongitude;
                // The reference gets conditions.polygonVertices, the list as setPolygon left it,
                // and not the local one; the record's longitude is shifted for it in the same case
                // in which the flag is set.
                QCOMPARE(conditions.passed, everyEdge(conditions.recordLatitude, pointLon,
                                                      conditions.polygonVertices));
                inside += conditions.passed;
            }
        }
        // More than 1000 of the 100000 records have to lie inside, or the agreement could rest on
        // misses alone.
        QVERIFY(inside > 1000);
    }
};

TREMLIST_TEST(TestPolygonEdges)
#include "tst_polygonedges.moc"
