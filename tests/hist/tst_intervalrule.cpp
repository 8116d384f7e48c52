#include "intervalrule.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr qint64 billion = 1000000000;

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
    }
};

TREMLIST_TEST(TestIntervalRule)
#include "tst_intervalrule.moc"
