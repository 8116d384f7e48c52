/*
 * Builds catalogs in two stages: events in plain units are drawn at random, then turned into
 * records with scaled integer fields. One generator is passed by reference through a whole build,
 * so adding, dropping or reordering a single draw changes everything after it for the same seed. A
 * derived catalog skips the event stage and moves finished records instead. Both paths end in the
 * same sort, because neither produces its records in time order.
 */
#include "synthcatalog.h"

#include "calendar.h"

#include <algorithm>
#include <cmath>

namespace {

// SplitMix64: the state advances by a fixed odd step and each output is a mix of it, so a seed of
// zero works too.
class Random
{
public:
    explicit Random(quint64 seed) : state(seed) {}
    quint64 next()
    {
        quint64 z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The shift leaves 53 bits and the factor is 2 to the power -53, so the result can be 0 but
    // never 1.
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double gauss()
    {
        // Box-Muller, two draws per value. uniform() can return 0, whose logarithm is infinite,
        // hence the floor.
        const double u = std::max(uniform(), 1e-300);
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
    }
    double exponential(double mean) { return -mean * std::log(std::max(uniform(), 1e-300)); }

private:
    quint64 state;
};

struct Event {
    double seconds;  // since the start of the span
    double latitude;
    double longitude;
    double depth;
    double magnitude;
};

// 2240589600 seconds, which end at 18:00 on 31 December 2020, so a time clamped to the span stays
// within that year.
const double spanSeconds = 71.0 * 365.25 * 86400.0;  // 1950 to 2020

// Hundredths of a unit: 4.56 becomes 456, and the limits give -999 to 999.
qint16 magnitudeField(double m)
{
    return qint16(std::lround(std::min(std::max(m, -9.99), 9.99) * 100.0));
}

CatalogRecord toRecord(const Event &e, Random &random)
{
    static const qint64 startMinute = dateToMinutes64(1950, 1, 1, 0, 0);
    // Aftershocks and near-duplicates can fall outside the span. Holding them at its ends also
    // keeps the remainder below from going negative.
    const double clamped = std::min(std::max(e.seconds, 0.0), spanSeconds);
    // Up to about 2.2e11, too large for 32 bits. 125.5 s gives 12550, which is 2 minutes and a
    // second field of 550.
    const qint64 hundredths = qint64(clamped * 100.0);
    const qint64 minutes = startMinute + hundredths / 6000;
    CatalogRecord r;
    minutesToDate(minutes, r.year, r.month, r.day, r.hour, r.minute);
    r.second = qint16(hundredths % 6000);
    double lon = e.longitude;
    // Scatter around a main shock can cross the date line: 180.3 becomes -179.7.
    while (lon > 180.0)
        lon -= 360.0;
    while (lon < -180.0)
        lon += 360.0;
    r.latitude = qint32(std::lround(std::min(std::max(e.latitude, -89.999), 89.999) * 1000.0));
    r.longitude = qint32(std::lround(lon * 1000.0));
    r.depth = qint16(std::lround(std::min(std::max(e.depth, 0.0), 700.0) * 10.0));
    r.m1 = magnitudeField(e.magnitude);
    // Several magnitude types for a share of the records.
    if (random.uniform() < 0.35)
        r.m2 = magnitudeField(e.magnitude + 0.2 + 0.2 * random.gauss());
    if (random.uniform() < 0.25)
        r.m3 = magnitudeField(e.magnitude - 0.1 + 0.15 * random.gauss());
    if (random.uniform() < 0.05)
        r.m4 = magnitudeField(e.magnitude + 0.3 * random.gauss());
    // At 4.5 or below the test stops before its draw. Magnitude 6.0 gives intensity 7.
    if (e.magnitude > 4.5 && random.uniform() < 0.3)
        r.intensity = qint16(std::min(12.0, std::max(1.0, std::round(1.5 * e.magnitude - 2.0))));
    return r;
}

std::vector<CatalogRecord> sortedByTime(const std::vector<CatalogRecord> &records)
{
    // Sorts small key and index pairs and copies each record once afterwards. The stable sort
    // keeps records of equal time in their incoming order.
    std::vector<std::pair<TimeKey, std::size_t>> order(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        order[i] = {recordTimeKey(records[i]), i};
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<CatalogRecord> sorted;
    sorted.reserve(records.size());
    for (const auto &o : order)
        sorted.push_back(records[o.second]);
    return sorted;
}

// A record moved by seconds, degrees, km and magnitude units.
CatalogRecord moved(const CatalogRecord &r, double seconds, double latitude, double longitude,
                    double depth, double magnitude)
{
    CatalogRecord m = r;
    // Going through total hundredths carries into minutes, hours and dates: a second field of 5990
    // moved by 0.5 s becomes 40 in the next minute.
    const qint64 hundredths = dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute) * 6000
        + r.second + qint64(std::lround(seconds * 100.0));
    minutesToDate(qint64(hundredths / 6000), m.year, m.month, m.day, m.hour, m.minute);
    m.second = qint16(hundredths % 6000);
    m.latitude = qint32(std::lround(std::min(89999.0, std::max(-89999.0, r.latitude + latitude * 1000.0))));
    // Longitude stops at 180 degrees here, whereas toRecord wraps it.
    m.longitude = qint32(std::lround(std::min(180000.0, std::max(-180000.0, r.longitude + longitude * 1000.0))));
    m.depth = qint16(std::lround(std::min(7000.0, std::max(0.0, r.depth + depth * 10.0))));
    const qint16 shift = qint16(std::lround(magnitude * 100.0));
    // Zero counts as no magnitude and stays zero. A present one is kept at 1 or more, so 20
    // shifted by -40 becomes 1 and does not vanish.
    for (qint16 *field : {&m.m1, &m.m2, &m.m3, &m.m4}) {
        if (*field != 0)
            *field = qint16(std::max(1, *field + shift));
    }
    return m;
}

} // namespace

std::vector<CatalogRecord> makeSyntheticCatalog(std::size_t count, quint64 seed)
{
    Random random(seed);
    std::vector<Event> events;
    events.reserve(count);
    const double b = std::log(10.0);  // Gutenberg-Richter b-value 1
    auto magnitude = [&](double minimum) {
        // The mean excess is 1/ln 10, about 0.43, so each further unit of magnitude is ten times
        // rarer.
        return std::min(9.5, minimum + random.exponential(1.0 / b));
    };

    while (events.size() < count) {
        // This is a share of rounds, not of events: a sequence adds about 40 events, so background
        // makes up roughly one in a hundred.
        if (random.uniform() < 0.3) {
            // Background event anywhere.
            events.push_back({random.uniform(0.0, spanSeconds), random.uniform(-60.0, 70.0),
                              random.uniform(-180.0, 180.0), random.exponential(25.0),
                              magnitude(2.0)});
            continue;
        }
        // A sequence: a main shock and aftershocks close in space, decaying in time.
        const Event main{random.uniform(0.0, spanSeconds), random.uniform(-55.0, 65.0),
                         random.uniform(-180.0, 180.0), random.exponential(30.0),
                         magnitude(4.0)};
        events.push_back(main);
        const std::size_t aftershocks = std::size_t(random.exponential(40.0));
        // In degrees: 0.05 for a main shock of 4.0, 0.15 for one of 6.0.
        const double spread = 0.05 + 0.05 * (main.magnitude - 4.0);
        for (std::size_t i = 0; i < aftershocks && events.size() < count; ++i) {
            // Uniform in the logarithm from one second to 365 days, which puts nearly half the
            // aftershocks in the first hour.
            const double delay = std::exp(random.uniform(0.0, std::log(365.0 * 86400.0)));
            events.push_back({main.seconds + delay, main.latitude + spread * random.gauss(),
                              main.longitude + spread * random.gauss(),
                              main.depth + 5.0 * random.gauss(),
                              std::min(main.magnitude - 0.3, magnitude(2.0))});
        }
    }
    events.resize(count);

    std::vector<CatalogRecord> records;
    records.reserve(count);
    for (const Event &e : events) {
        // Near-duplicates take places within count, so the last events generated may be left out.
        if (records.size() == count)
            break;
        records.push_back(toRecord(e, random));
        // Near-duplicates: the same event reported again, a little apart in time and
        // place, with its magnitude in another column.
        if (records.size() < count && random.uniform() < 0.02) {
            Event copy = e;
            copy.seconds += random.uniform(-20.0, 20.0);
            copy.latitude += 0.01 * random.gauss();
            copy.longitude += 0.01 * random.gauss();
            CatalogRecord d = toRecord(copy, random);
            std::swap(d.m1, d.m2);
            records.push_back(d);
        }
    }

    return sortedByTime(records);
}

std::vector<CatalogRecord> makeDerivedCatalog(const std::vector<CatalogRecord> &first,
                                              quint64 seed)
{
    Random random(seed);
    std::vector<CatalogRecord> second;
    second.reserve(first.size() + first.size() / 16);
    for (const CatalogRecord &r : first) {
        // One draw picks the fate: below 0.10 missing, to 0.45 unchanged, to 0.80 moved slightly,
        // the rest moved far.
        const double u = random.uniform();
        if (u < 0.45) {
            if (u >= 0.10)  // a tenth of the events are missing
                second.push_back(r);
        } else if (u < 0.80) {
            // Reported again within the default limits.
            second.push_back(moved(r, random.uniform(-40.0, 40.0), random.uniform(-0.008, 0.008),
                                   random.uniform(-0.008, 0.008), random.uniform(-0.8, 0.8),
                                   random.uniform(-0.4, 0.4)));
        } else {
            // Moved beyond them, in time or in place.
            const bool later = random.uniform() < 0.5;
            // Only time or only latitude changes, so a single limit separates the pair.
            second.push_back(moved(r, later ? random.uniform(70.0, 300.0) : 0.0,
                                   later ? 0.0 : random.uniform(0.02, 0.1), 0.0, 0.0, 0.0));
        }
        // Drawn independently of the fate above, so even a missing record can give rise to an
        // added one.
        if (random.uniform() < 0.05)  // an event the first catalog does not have
            second.push_back(moved(r, random.uniform(-3600.0, 3600.0), random.uniform(1.0, 5.0),
                                   random.uniform(-5.0, 5.0), 0.0, 0.0));
    }
    return sortedByTime(second);
}
