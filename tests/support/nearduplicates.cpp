/*
 * Draws catalogs of events from a seeded generator, walking a clock from event to event and adding
 * shifted copies of some of them. Time arithmetic is done in whole hundredths of a second:
 * hundredthsOf folds a record's date and time into one number and setTime spreads it out again. A
 * finished catalog can then be turned into a second one by keeping, shifting, doubling or dropping
 * its records. Each draw advances the generator's state, so adding or reordering a draw changes
 * what is generated after it.
 */
#include "nearduplicates.h"

#include "calendar.h"

#include <algorithm>

namespace {

class Random
{
public:
    explicit Random(quint64 seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    quint64 next()
    {
        // A SplitMix64 step: the state moves by a fixed amount and only a copy of it is mixed, so
        // even neighbouring seeds give unlike sequences.
        quint64 z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % quint64(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int p) { return below(100) < p; }
    template <class T>
    T pick(std::initializer_list<T> items) { return *(items.begin() + below(int(items.size()))); }

private:
    quint64 state;
};

qint64 hundredthsOf(const CatalogRecord &r)
{
    // The field second holds hundredths of a second, so 12.34 s is 1234 and a whole minute is
    // 6000.
    return dateToMinutes64(r.year, r.month, r.day, r.hour, r.minute) * 6000 + r.second;
}

void setTime(CatalogRecord &r, qint64 hundredths)
{
    // Needs hundredths of zero or more, since a negative value would leave a negative remainder in
    // second. 12034 gives minute count 2 and a second field of 34.
    minutesToDate(qint32(hundredths / 6000), r.year, r.month, r.day, r.hour, r.minute);
    r.second = qint16(hundredths % 6000);
}

qint16 magnitudeMoved(qint16 m, int by)
{
    // A magnitude of 0 means the record has none and stays 0; a present one is held at 1 or more,
    // so that a downward move cannot make it look absent.
    return m == 0 ? qint16(0) : qint16(std::max(1, m + by));
}

// An offset near a limit of `limit` units: none, inside, exactly on it, just beyond.
int nearLimit(Random &random, int limit)
{
    // For a limit of 10 the sizes are 0, 5, 10, 10, 11 and 20; listing the limit twice makes an
    // exact hit come up one time in three.
    const int size = random.pick({0, limit / 2, limit, limit, limit + 1, 2 * limit});
    return random.percent(50) ? size : -size;
}

CatalogRecord event(Random &random, qint64 hundredths)
{
    static const int centres[3][2] = {{38123, 23456}, {-12500, 179990}, {42000, -179995}};
    const int *centre = centres[random.below(3)];
    CatalogRecord r;
    setTime(r, hundredths);
    r.latitude = centre[0] + random.between(-40, 40);
    r.longitude = std::max(-180000, std::min(180000, centre[1] + random.between(-40, 40)));
    r.depth = qint16(random.between(0, 300));
    r.m1 = qint16(random.between(250, 550));
    r.m2 = random.percent(40) ? qint16(random.between(250, 550)) : qint16(0);
    r.m3 = random.percent(25) ? qint16(random.between(250, 550)) : qint16(0);
    r.m4 = random.percent(10) ? qint16(random.between(250, 550)) : qint16(0);
    r.intensity = qint16(random.between(0, 9));
    return r;
}

} // namespace

namespace NearDuplicates {

void wrapLongitudes(QVector<CatalogRecord> &records)
{
    for (CatalogRecord &r : records) {
        // 180030 becomes -179970, while exactly 180000 or -180000 stays as it is.
        if (r.longitude > 180000)
            r.longitude -= 360000;
        else if (r.longitude < -180000)
            r.longitude += 360000;
    }
}

namespace {

// An event 0.01 to 3 s before a minute boundary at 180 degrees give or take 0.03, and its
// copies 0.01 s to a minute later, moved around the limits in place.
void acrossBoundaries(Random &random, qint64 &t, const Shape &shape, QVector<CatalogRecord> &records)
{
    // Going at least two minute boundaries on before stepping back keeps time moving forward: from
    // t = 1234 the nearest choice is 12000, giving 11700 to 11999. t is the caller's clock, so the
    // next event starts from here.
    t = (t / 6000 + 2 + random.below(3)) * 6000 - random.between(1, 300);
    CatalogRecord r = event(random, t);
    // Left unwrapped, up to 180030, so that moved can add its offsets to plain numbers; catalog
    // wraps the longitudes once all records exist.
    r.longitude = 180000 + random.between(-30, 30);
    records.append(r);
    if (!random.percent(shape.copyPercent))
        return;
    const int copies = random.between(1, shape.maxCopies);
    for (int c = 0; c < copies; ++c)
        records.append(moved(r, random.pick<qint64>({1, 50, 300, 600, 5999, 6001}),
                             nearLimit(random, 10), nearLimit(random, 10), nearLimit(random, 10),
                             random.between(-60, 60)));
}

} // namespace

CatalogRecord moved(const CatalogRecord &r, qint64 hundredths, int latitude, int longitude,
                    int depth, int magnitude)
{
    CatalogRecord m = r;
    setTime(m, hundredthsOf(r) + hundredths);
    m.latitude += latitude;
    m.longitude += longitude;
    m.depth = qint16(std::max(0, m.depth + depth));
    m.m1 = magnitudeMoved(m.m1, magnitude);
    m.m2 = magnitudeMoved(m.m2, magnitude);
    // This one moves against the others: with a magnitude of 40, m1 goes from 300 to 340 while m3
    // goes from 300 to 260.
    m.m3 = magnitudeMoved(m.m3, -magnitude);
    m.m4 = magnitudeMoved(m.m4, magnitude);
    return m;
}

QVector<CatalogRecord> catalog(quint64 seed, const Shape &shape)
{
    Random random(seed);
    QVector<CatalogRecord> records;
    qint64 t = dateToMinutes64(2003, 12, 31, 23, 50) * 6000;
    for (int e = 0; e < shape.events; ++e) {
        if (shape.acrossBoundaries) {
            acrossBoundaries(random, t, shape, records);
            continue;
        }
        // Gaps: none (an equal key), a few seconds, onto a minute boundary, or long.
        switch (random.below(5)) {
        case 0: break;
        case 1: t += random.between(1, 3000); break;
        // With t % 6000 at 4500 and a pick of -1, t gains 1499 and ends just short of the
        // boundary. From 5999 a pick of -101 moves t back by 100, so events are not strictly in
        // time order before the sort.
        case 2: t += 6000 - t % 6000 + random.pick({-101, -1, 0, 1, 100}); break;
        case 3: t += random.between(3000, 9000); break;
        default: t += random.between(10000, 200000); break;
        }
        const CatalogRecord r = event(random, t);
        records.append(r);
        if (!random.percent(shape.copyPercent))
            continue;
        const int copies = random.between(1, shape.maxCopies);
        for (int c = 0; c < copies; ++c) {
            if (random.percent(15)) {
                records.append(r);  // the same record again: an equal key
                continue;
            }
            records.append(moved(r, random.pick<qint64>({0, 1, 200, 5999, 6000, 6001, -6000, 12000}),
                                 nearLimit(random, 10), nearLimit(random, 10),
                                 nearLimit(random, 10), random.between(-120, 120)));
        }
    }
    if (shape.acrossBoundaries)
        wrapLongitudes(records);
    std::sort(records.begin(), records.end(), [](const CatalogRecord &a, const CatalogRecord &b) {
        return hundredthsOf(a) < hundredthsOf(b);
    });
    // Some records out of place in the file: the index still visits them in time order.
    for (int i = 0; i < records.size(); ++i) {
        if (random.percent(shape.shuffledPercent))
            std::swap(records[i], records[random.below(records.size())]);
    }
    return records;
}

QVector<CatalogRecord> derived(const QVector<CatalogRecord> &first, quint64 seed)
{
    Random random(seed);
    QVector<CatalogRecord> second;
    for (const CatalogRecord &r : first) {
        switch (random.below(6)) {
        case 0: break;  // missing from the second catalog
        case 1: second.append(r); break;
        case 2:
            second.append(moved(r, random.between(-7000, 7000), nearLimit(random, 10),
                                nearLimit(random, 10), nearLimit(random, 10),
                                random.between(-150, 150)));
            break;
        // A kept record with a second report within 30 s of it gives the pair search two rivals
        // for one partner.
        case 3:
            second.append(r);
            second.append(moved(r, random.between(-3000, 3000), 0, 0, 0, 0));
            break;
        default:
            second.append(moved(r, random.pick<qint64>({0, 100, 6000, -6000}), 0, 0, 0,
                                random.between(-50, 50)));
            break;
        }
        // This also runs for records that were dropped, so a new event can appear within 200 s of
        // a missing one.
        if (random.percent(10))
            second.append(event(random, hundredthsOf(r) + random.between(-20000, 20000)));
    }
    std::stable_sort(second.begin(), second.end(),
                     [](const CatalogRecord &a, const CatalogRecord &b) {
                         return hundredthsOf(a) < hundredthsOf(b);
                     });
    return second;
}

} // namespace NearDuplicates
