#include "intervalrule.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <iterator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 billion = 1000000000;

// A limit setting of a rule: limits, interval count and top.
struct Limits {
    float lower;
    float upper;
    int count;
    IntervalRule::Top top;
};

QString describe(const Limits &l)
{
    return QStringLiteral("[%1, %2] in %3%4")
        .arg(double(l.lower), 0, 'g', 9)
        .arg(double(l.upper), 0, 'g', 9)
        .arg(l.count)
        .arg(l.top == IntervalRule::ClosedTop ? QStringLiteral(", closed") : QString());
}

// Limit settings within [first, last] stored units of 1/scale, a third of them anywhere in
// [fieldFirst, fieldLast]: typed decimals of the field's own places and of coarser ones,
// floats of no short decimal, widths down to one unit, counts from 1 to 2^20, both tops.
QVector<Limits> limitSettings(qint64 first, qint64 last, qint64 fieldFirst, qint64 fieldLast,
                              qint64 scale)
{
    QRandomGenerator random(quint32(scale + last));
    const int counts[] = {1, 2, 3, 7, 10, 67, 100, 150, 1000, 1 << 20};
    const auto stored = [&] { return first + qint64(random.bounded(int(last - first + 1))); };
    const auto typed = [&](qint64 units, qint64 places) {
        qint64 step = 1;
        for (qint64 i = 0; i < places; ++i)
            step *= 10;
        return float(double(units - units % step) / double(scale));
    };
    const auto anywhere = [&] {
        return float((double(fieldFirst) + random.generateDouble() * double(fieldLast - fieldFirst))
                     / double(scale));
    };
    QVector<Limits> settings;
    for (int i = 0; i < 30; ++i) {
        float lower = 0;
        float upper = 0;
        switch (i % 3) {
        case 0:  // decimals a user types, down to the field's own places
            lower = typed(stored(), random.bounded(4));
            upper = typed(stored(), random.bounded(4));
            break;
        case 1:  // floats of the whole field with no short decimal
            lower = anywhere();
            upper = anywhere();
            break;
        default: {  // narrow: a few units wide
            const qint64 at = stored();
            lower = float(double(at) / double(scale));
            upper = float(double(at + 1 + qint64(random.bounded(5))) / double(scale));
            break;
        }
        }
        if (lower > upper)
            std::swap(lower, upper);
        if (!(lower < upper))
            continue;
        const int count = i % 4 == 3 ? 1 + int(random.bounded(150))
                                     : counts[random.bounded(int(std::size(counts)))];
        settings.append({lower, upper, count,
                         random.bounded(2) ? IntervalRule::ClosedTop : IntervalRule::OpenTop});
    }
    return settings;
}

// Whether the rule places `value` as its exact decimals do, reported once.
template <class Value>
bool agrees(const IntervalRule &rule, Value value, IntervalRule::Billionths decimal,
            const Limits &limits)
{
    const int exact = rule.exactIndex(decimal);
    const int index = rule.index(value);
    const bool contained = rule.contains(decimal);
    // Outside the axis the rank tells below from above.
    const int rank = rule.ranked() ? rule.rank(decimal) : exact;
    const int rankOutside = decimal < IntervalRule::billionths(limits.lower) ? -1 : limits.count;
    if (index == exact && contained == (exact >= 0)
        && rank == (exact >= 0 ? exact : rankOutside))
        return true;
    qWarning("%s: value %.9g (%lld billionths) in %d, contained %d, rank %d; exactly in %d",
             qPrintable(describe(limits)), double(value), qint64(decimal), index, int(contained),
             rank, exact);
    return false;
}

// The shortest "%.*g" text that reads back as the float, in billionths.
qint64 shortestBillionths(float value)
{
    char text[40];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, double(value));
        if (std::strtof(text, nullptr) == value)
            break;
    }
    return std::llround(std::strtod(text, nullptr) * double(billion));
}

} // namespace

class TestIntervalRule : public QObject
{
    Q_OBJECT

private slots:
    // A float reads as the decimal typed or stored; what no nine places hold is rounded to
    // nine, and sizes beyond 10^9 are held there.
    void floatDecimals_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<qint64>("billionths");
        QTest::newRow("6.70") << 6.7f << 6700000000LL;
        QTest::newRow("-118.300") << -118.3f << -118300000000LL;
        QTest::newRow("a typed year, 1994.125") << 1994.125f << 1994125000000LL;
        QTest::newRow("a decimal year, 1994.1") << float(1994.0 + 52560.0 / 525600.0)
                                                << 1994100000000LL;
        QTest::newRow("zero") << 0.0f << 0LL;
        QTest::newRow("2.5e-10, below nine places") << 2.5e-10f << 0LL;
        QTest::newRow("1.5e-9, rounded to nine places") << 1.5e-9f << 2LL;
        QTest::newRow("3e9, held at 10^9") << 3e9f << billion * billion;
        QTest::newRow("-inf, held at -10^9") << -std::numeric_limits<float>::infinity()
                                             << -billion * billion;
    }
    void floatDecimals()
    {
        QFETCH(float, value);
        QFETCH(qint64, billionths);
        QCOMPARE(IntervalRule::billionths(value), billionths);
    }

    // Floats of decimal years, longitudes, magnitudes and fractions read as their shortest
    // decimals; one that needs nine places or more, as the float rounded to nine.
    void floatsReadAsShortestDecimals()
    {
        QRandomGenerator random(20240611);
        const double ranges[][2] = {{1000, 3000}, {-180, 180}, {-1, 10}, {0, 1}};
        int finest = 0;
        for (const auto &range : ranges) {
            for (int i = 0; i < 20000; ++i) {
                const float value = float(range[0] + random.generateDouble() * (range[1] - range[0]));
                qint64 expected = shortestBillionths(value);
                if (expected % 10 != 0) {
                    expected = std::llround(double(value) * double(billion));
                    ++finest;
                }
                QCOMPARE(IntervalRule::billionths(value), expected);
            }
        }
        QVERIFY(finest > 0);
    }

    // The interval of a value by the exact decimals, at the limits, beyond 64 bits and,
    // for limits no catalog value comes near, by the quotient of doubles.
    void index_data()
    {
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("closedTop");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("index");
        const qint64 m130 = 1300000000;
        QTest::newRow("on an edge") << 0.0f << 6.7f << 67 << true << m130 << 13;
        QTest::newRow("a billionth below an edge") << 0.0f << 6.7f << 67 << true << m130 - 1
                                                   << 12;
        QTest::newRow("lower limit") << -119.0f << -117.0f << 20 << false << -119 * billion << 0;
        QTest::newRow("a billionth below the lower limit")
            << -119.0f << -117.0f << 20 << true << -119 * billion - 1 << -1;
        QTest::newRow("upper limit, open") << 0.0f << 6.7f << 67 << false << 67 * billion / 10
                                           << -1;
        QTest::newRow("upper limit, closed") << 0.0f << 6.7f << 67 << true << 67 * billion / 10
                                             << 66;
        QTest::newRow("4e-5 above, closed") << 0.0f << 6.7f << 67 << true
                                            << 67 * billion / 10 + 40000 << 66;
        QTest::newRow("1e-4 above, closed") << 0.0f << 6.7f << 67 << true
                                            << 67 * billion / 10 + 100000 << -1;
        // (9e8 billionths) times 2^30 intervals is beyond 64 bits.
        QTest::newRow("on an edge, beyond 64 bits") << -9e8f << 9e8f << (1 << 30) << false
                                                    << 0LL << (1 << 29);
        QTest::newRow("a billionth below it") << -9e8f << 9e8f << (1 << 30) << false << -1LL
                                              << (1 << 29) - 1;
        QTest::newRow("limits beyond 10^9") << -1e10f << 1e10f << 4 << false << billion / 2 << 2;
        QTest::newRow("below zero on limits beyond 10^9") << -1e10f << 1e10f << 4 << false
                                                          << -billion / 2 << 1;
    }
    void index()
    {
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, count);
        QFETCH(bool, closedTop);
        QFETCH(qint64, value);
        QFETCH(int, index);
        const IntervalRule rule(lower, upper, count,
                                closedTop ? IntervalRule::ClosedTop : IntervalRule::OpenTop);
        QCOMPARE(rule.index(value), index);
        QCOMPARE(rule.exactIndex(value), index);
        QCOMPARE(rule.contains(value), index >= 0);
    }

    // The shortcut (one multiplication, the exact decimals only near an edge) places every
    // stored value of a fixed-point field as the exact decimals do: every 16-bit value at
    // the scales of depths (1/10 km) and magnitudes (1/100); for latitudes and longitudes
    // (1/1000 degree) every value around the limits and every 97th value of the globe and
    // beyond; random 32-bit values; on limit settings from the field's range.
    void shortcutPlacesStoredValuesExactly_data()
    {
        QTest::addColumn<qint64>("scale");
        QTest::addColumn<qint64>("first");  // the values, all checked within the limits
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("limitsFirst");  // the range most limits are drawn from
        QTest::addColumn<qint64>("limitsLast");
        QTest::newRow("depths, 1/10 km") << 10LL << -32768LL << 32767LL << -100LL << 7000LL;
        QTest::newRow("magnitudes, 1/100") << 100LL << -32768LL << 32767LL << -100LL << 1000LL;
        QTest::newRow("latitudes, 1/1000 degree") << 1000LL << -200000LL << 200000LL << -90000LL
                                                  << 90000LL;
        QTest::newRow("longitudes, 1/1000 degree") << 1000LL << -200000LL << 200000LL
                                                   << -180000LL << 180000LL;
    }
    void shortcutPlacesStoredValuesExactly()
    {
        QFETCH(qint64, scale);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        QFETCH(qint64, limitsFirst);
        QFETCH(qint64, limitsLast);
        QRandomGenerator random(quint32(scale + limitsLast));
        for (const Limits &limits : limitSettings(limitsFirst, limitsLast, first, last, scale)) {
            const IntervalRule rule(limits.lower, limits.upper, limits.count, limits.top);
            const auto check = [&](qint64 units) {
                const IntervalRule::Billionths decimal = IntervalRule::billionths(units, scale);
                return agrees(rule, decimal, decimal, limits);
            };
            const bool every = last - first < 65536;
            for (qint64 units = first; units <= last; units += every ? 1 : 97)
                QVERIFY(check(units));
            // Else every value around the limits, a tenth of their width and two units beyond.
            const double low = double(limits.lower) * double(scale);
            const double width = double(limits.upper) * double(scale) - low;
            const qint64 from = qMax(first, qint64(std::floor(low - width / 10)) - 2);
            const qint64 to = qMin(last, qint64(std::ceil(low + width * 1.1)) + 2);
            for (qint64 units = from; !every && units <= to; ++units)
                QVERIFY(check(units));
            for (int i = 0; i < 2000; ++i)
                QVERIFY(check(qint64(qint32(random.generate()))));
        }
    }

    // The same for float values, read as their shortest decimals (decimal years): every
    // float in and around the limits of axes over years, and random floats of every size,
    // infinities and NaN included, on limits of every size.
    void shortcutPlacesFloatsExactly_data()
    {
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("count");
        QTest::newRow("1900 to 2030 in 100") << 1900.0f << 2030.0f << 100;
        QTest::newRow("1950 to 2020 by a quarter") << 1950.0f << 2020.0f << 280;
        QTest::newRow("1994.0 to 1994.1 in 100") << 1994.0f << 1994.1f << 100;
        QTest::newRow("1993.9 to 1994.9 in 10") << 1993.9f << 1994.9f << 10;
        QTest::newRow("a year of hours") << 2001.0f << 2002.0f << 8760;
        QTest::newRow("narrower than the float gap") << 2000.0f << 2000.0005f << 150;
        QTest::newRow("no short decimals") << 1987.3456789f << 2011.87654321f << 37;
        QTest::newRow("around zero") << -3.0f << 4.0f << 7;
        QTest::newRow("large") << -8.5e8f << 9.9e8f << 150;
    }
    void shortcutPlacesFloatsExactly()
    {
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, count);
        for (IntervalRule::Top top : {IntervalRule::OpenTop, IntervalRule::ClosedTop}) {
            const Limits limits{lower, upper, count, top};
            const IntervalRule rule(lower, upper, count, top);
            const auto check = [&](float value) {
                return agrees(rule, value, IntervalRule::billionths(value), limits);
            };
            // Every float from a tenth of the width below the limits to a tenth above, or
            // the first 2^20 of them and 2^18 on either side of the upper limit.
            const auto sweep = [&](float from, float to, int most) {
                float v = from;
                for (int steps = 0; steps < most; ++steps, v = std::nextafter(v, to)) {
                    if (!check(v))
                        return false;
                    if (v >= to)
                        break;
                }
                return true;
            };
            const float margin = (upper - lower) / 10;
            QVERIFY(sweep(lower - margin, upper + margin, 1 << 20));
            float belowUpper = upper;
            for (int i = 0; i < (1 << 18) && belowUpper > lower; ++i)
                belowUpper = std::nextafter(belowUpper, lower);
            QVERIFY(sweep(belowUpper, upper + margin, 1 << 19));
            QRandomGenerator random{quint32(count)};
            for (int i = 0; i < 100000; ++i) {
                const double size = std::pow(10.0, 24.0 * random.generateDouble() - 12.0);
                const double value = lower + (upper - lower) * (2.0 * random.generateDouble() - 0.5);
                QVERIFY(check(float(i % 2 ? value : (random.bounded(2) ? size : -size))));
            }
            for (const float special : {0.0f, -0.0f, std::numeric_limits<float>::infinity(),
                                        -std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::denorm_min(),
                                        std::numeric_limits<float>::max()})
                QVERIFY(check(special));
        }
    }
};

TREMLIST_TEST(TestIntervalRule)
#include "tst_intervalrule.moc"
