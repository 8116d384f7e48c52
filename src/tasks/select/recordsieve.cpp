#include "recordsieve.h"

#include "recordvalues.h"

#include <limits>

namespace {

// Stored values from low to high, both included; none when low > high.
struct Range {
    qint64 low;
    qint64 high;
    void narrow(const Range &other)
    {
        low = qMax(low, other.low);
        high = qMin(high, other.high);
    }
};

constexpr Range int16Values{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
constexpr Range int32Values{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
constexpr Range easternValues{1, int32Values.high};
constexpr Range westernValues{int32Values.low, 0};

// The values of `values` from the first at which `from` holds to the last at which `upTo`
// holds. `from` must hold on a tail of the values and `upTo` on a head: the tests compare
// a decoded value, which rises with the stored integer, with a limit.
template <class From, class UpTo>
Range between(Range values, From from, UpTo upTo)
{
    qint64 first = values.low;
    qint64 beyond = values.high + 1;
    while (first < beyond) {
        const qint64 middle = first + (beyond - first) / 2;
        if (from(middle))
            beyond = middle;
        else
            first = middle + 1;
    }
    qint64 before = values.low - 1;
    qint64 last = values.high;
    while (before < last) {
        const qint64 middle = last - (last - before) / 2;
        if (upTo(middle))
            before = middle;
        else
            last = middle - 1;
    }
    return {first, last};
}

// The stored values whose decoded value lies within [min, max], both included, as
// passInterval takes them.
template <class Decode>
Range interval(Range values, Decode decode, float min, float max)
{
    return between(
        values, [&](qint64 v) { return min <= decode(v); },
        [&](qint64 v) { return decode(v) <= max; });
}

float magnitudeOf(qint64 v) { return RecordValues::magnitude(qint16(v)); }

float depthOf(qint64 v)
{
    CatalogRecord record;
    record.depth = qint16(v);
    return RecordValues::depth(record);
}

float latitudeOf(qint64 v)
{
    CatalogRecord record;
    record.latitude = qint32(v);
    return RecordValues::latitude(record);
}

float longitudeOf(qint64 v)
{
    CatalogRecord record;
    record.longitude = qint32(v);
    return RecordValues::longitude(record);
}

// What the listed tests accept, field by field.
struct Ranges {
    Range latitude = int32Values;
    Range eastern = easternValues;
    Range western = westernValues;
    Range depth = int16Values;
    Range m1 = int16Values;
    Range m2 = int16Values;
    Range m3 = int16Values;
    Range m4 = int16Values;
    Range intensity = int16Values;

    // The longitudes whose decoded value, shifted across 180 as the test shifts it, `from`
    // and `upTo` take: east of 0 and the rest apart, as the shift moves each half on its own.
    template <class From, class UpTo>
    void narrowLongitude(bool across180, From from, UpTo upTo)
    {
        const auto shown = [across180](qint64 v) {
            const float lon = longitudeOf(v);
            return across180 ? SampleConditions::shiftAcross180(lon) : lon;
        };
        const auto fromShown = [&](qint64 v) { return from(shown(v)); };
        const auto upToShown = [&](qint64 v) { return upTo(shown(v)); };
        eastern.narrow(between(easternValues, fromShown, upToShown));
        western.narrow(between(westernValues, fromShown, upToShown));
    }

    void addRectangle(const SampleConditions &c)
    {
        latitude.narrow(between(
            int32Values, [&](qint64 v) { return !(latitudeOf(v) < c.latitudeMin); },
            [&](qint64 v) { return !(latitudeOf(v) > c.latitudeMax); }));
        narrowLongitude(
            c.rectangleAcross180, [&](float lon) { return c.longitudeMin <= lon; },
            [&](float lon) { return lon <= c.longitudeMax; });
    }

    // Only the box: the polygon test itself judges every record in it.
    void addPolygon(const SampleConditions &c)
    {
        const PolygonEdges &polygon = c.polygon();
        if (polygon.shape() == PolygonEdges::Shape::EveryEdge)
            return;
        if (polygon.shape() == PolygonEdges::Shape::NoPoint) {
            latitude.narrow({1, 0});
            return;
        }
        const PolygonEdges::Box &box = polygon.box();
        latitude.narrow(between(
            int32Values, [&](qint64 v) { return box.notSouth(double(latitudeOf(v))); },
            [&](qint64 v) { return box.notNorth(double(latitudeOf(v))); }));
        narrowLongitude(
            c.polygonAcross180, [&](float lon) { return box.notWest(double(lon)); },
            [&](float lon) { return box.notEast(double(lon)); });
    }
};

} // namespace

RecordSieve::RecordSieve(const SampleConditions &c, const QVector<SampleConditions::Test> &tests)
{
    using C = SampleConditions;
    Ranges r;
    for (const C::Test test : tests) {
        if (test == &C::testDepth)
            r.depth.narrow(interval(int16Values, depthOf, c.depthMin, c.depthMax));
        else if (test == &C::testM1)
            r.m1.narrow(interval(int16Values, magnitudeOf, c.m1Min, c.m1Max));
        else if (test == &C::testM2)
            r.m2.narrow(interval(int16Values, magnitudeOf, c.m2Min, c.m2Max));
        else if (test == &C::testM3)
            r.m3.narrow(interval(int16Values, magnitudeOf, c.m3Min, c.m3Max));
        else if (test == &C::testM4)
            r.m4.narrow(interval(int16Values, magnitudeOf, c.m4Min, c.m4Max));
        else if (test == &C::testIntensity)
            r.intensity.narrow({c.intensityMin, c.intensityMax});
        else if (test == &C::testRectangle)
            r.addRectangle(c);
        else
            decisive = false;
        if (test == &C::testPolygon)
            r.addPolygon(c);
    }
    // An empty range becomes a window no stored value (at most 32 bits) reaches.
    const auto window = [](const Range &range) {
        return range.low > range.high ? Window{qint64(1) << 40, 0}
                                       : Window{range.low, quint64(range.high - range.low)};
    };
    latitude = window(r.latitude);
    eastern = window(r.eastern);
    western = window(r.western);
    depth = window(r.depth);
    m1 = window(r.m1);
    m2 = window(r.m2);
    m3 = window(r.m3);
    m4 = window(r.m4);
    intensity = window(r.intensity);
}
