#include "csffixture.h"
#include "magnitudetransform.h"
#include "testregistry.h"

#include <QTest>

namespace {

const QString identity = QStringLiteral("0@1@0@0");

// A record that gives only the four magnitudes (hundredths).
CatalogRecord withMagnitudes(const QVector<int> &m)
{
    return Fixture::record(2001, 6, 15, 12, 30, 4550, 45500, 12250, 100, m.value(0), m.value(1),
                           m.value(2), m.value(3), 5);
}

} // namespace

class TestMagnitudeTransform : public QObject
{
    Q_OBJECT

private slots:
    void combinations_data()
    {
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QVector<int>>("magnitudes");   // M1..M4 in hundredths
        QTest::addColumn<QStringList>("functions");     // by priority entry (row)
        QTest::addColumn<int>("combination");           // 0 value, 1 max, 2 min, 3 average
        QTest::addColumn<int>("output");

        const auto one = [](const char *function) {
            return QStringList{QString::fromLatin1(function)};
        };
        const QStringList identities{identity, identity, identity, identity};
        // Worked values.
        QTest::newRow("linear at 4.5") << QVector<int>{0} << QVector<int>{450, 0, 0, 0}
                                       << one("4.5@1.2@-0.5@0") << 0 << 490;
        QTest::newRow("under 4.5") << QVector<int>{0} << QVector<int>{449, 0, 0, 0}
                                   << one("4.5@1.2@-0.5@0") << 0 << 0;
        QTest::newRow("M2 linear") << QVector<int>{1} << QVector<int>{0, 520, 0, 0}
                                   << one("0@0.85@1.03@0") << 0 << 545;
        QTest::newRow("maximum") << QVector<int>{0, 1} << QVector<int>{450, 520, 0, 0}
                                 << identities << 1 << 520;
        QTest::newRow("minimum") << QVector<int>{0, 1} << QVector<int>{450, 520, 0, 0}
                                 << identities << 2 << 450;
        QTest::newRow("average goes up") << QVector<int>{0, 1} << QVector<int>{450, 451, 0, 0}
                                         << identities << 3 << 451;
        // A magnitude not given is no value: the mean is over the given sources only (the
        // former rule averaged f(0) in and gave 225).
        QTest::newRow("average skips a zero") << QVector<int>{0, 1} << QVector<int>{450, 0, 0, 0}
                                              << identities << 3 << 450;
        QTest::newRow("equal to threshold") << QVector<int>{0} << QVector<int>{300, 0, 0, 0}
                                            << one("3.0@1@0@0") << 0 << 300;
        // The threshold test compares the exact values: 4.50 is 4.9999e-5 under the
        // threshold, within the tolerance (as floats the two lay 5.007e-5 apart).
        QTest::newRow("within the tolerance of a threshold of nine decimals")
            << QVector<int>{0} << QVector<int>{450, 0, 0, 0} << one("4.500049999@1@0@0") << 0
            << 450;
        QTest::newRow("0.01 under threshold") << QVector<int>{0} << QVector<int>{299, 0, 0, 0}
                                              << one("3.0@1@0@0") << 0 << 0;
        // Priority Value. A single source that is not given writes 0, as several do (the
        // former rule converted it and wrote the intercept, 35).
        QTest::newRow("one source not given") << QVector<int>{1} << QVector<int>{450, 0, 0, 0}
                                              << one("0@1@0.35@0") << 0 << 0;
        QTest::newRow("skips sources not given") << QVector<int>{1, 0}
                                                 << QVector<int>{430, 0, 0, 0} << identities << 0
                                                 << 430;
        QTest::newRow("no source given") << QVector<int>{1, 2} << QVector<int>{430, 0, 0, 0}
                                         << identities << 0 << 0;
        // The minimum is over the given sources (the former rule took f(0) and gave 0).
        QTest::newRow("minimum skips a source not given")
            << QVector<int>{0, 1} << QVector<int>{430, 0, 0, 0} << identities << 2 << 430;
        // Rounding of negative results: every combination rounds halves away from zero (the
        // former priority value added the half hundredth whatever the sign: -122).
        for (int combination = 0; combination < 4; ++combination) {
            QTest::addRow("-1.234, combination %d", combination)
                << QVector<int>{0} << QVector<int>{100, 0, 0, 0} << one("0@0@-1.234@0")
                << combination << -123;
        }
        QTest::newRow("average counts a repeat") << QVector<int>{0, 0, 1}
                                                 << QVector<int>{450, 300, 0, 0} << identities
                                                 << 3 << 400;
        // The row that lists M3 applies its own coefficients (the former rule applied those
        // of the third row whichever row listed M3, and gave 500 here).
        QTest::newRow("M3 takes its row's function")
            << QVector<int>{2} << QVector<int>{0, 0, 400, 0} << one("0@2@0@0") << 0 << 800;
        // 0.01 * 0.50 - 10 is -9.995 exactly, which rounds away from zero (in float it lay
        // just above the tie and gave -999).
        QTest::newRow("-9.995") << QVector<int>{0} << QVector<int>{50, 0, 0, 0}
                                << one("0@0.01@-10@0") << 0 << -1000;
        // Results beyond int16 saturate.
        QTest::newRow("saturates up") << QVector<int>{0} << QVector<int>{3000, 0, 0, 0}
                                      << one("0@1e6@0@0") << 0 << 32767;
        QTest::newRow("saturates down") << QVector<int>{0, 1} << QVector<int>{3000, 10, 0, 0}
                                        << QStringList{"0@-1e6@0@0", identity} << 2 << -32768;
        QTest::newRow("float limit") << QVector<int>{0, 1} << QVector<int>{3000, 3000, 0, 0}
                                     << QStringList{"0@1e300@0@0", "0@1e300@0@0"} << 3 << 32767;
    }
    void combinations()
    {
        QFETCH(QVector<int>, priority);
        QFETCH(QVector<int>, magnitudes);
        QFETCH(QStringList, functions);
        QFETCH(int, combination);
        QFETCH(int, output);

        MagnitudeTransform transform(std::vector<int>(priority.begin(), priority.end()),
                                     std::vector<QString>(functions.begin(), functions.end()), 0);
        const CatalogRecord record = withMagnitudes(magnitudes);
        transform.setRecord(record);
        const MagnitudeTransform::Combination combine = MagnitudeTransform::combination(combination);
        (transform.*combine)();
        QCOMPARE(int(transform.outputValue), output);
        QVERIFY(transform.record == record);
    }

    // A result that lies exactly on a half hundredth is stored rounded away from zero, by
    // every combination: the value is computed exactly from the stored hundredths and the
    // coefficients as typed (a float computation put such ties on either side).
    void ties_data()
    {
        QTest::addColumn<QVector<int>>("priority");
        QTest::addColumn<QVector<int>>("magnitudes");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<int>("combination");
        QTest::addColumn<int>("output");

        const QString from = QStringLiteral("-10@1@0@0");   // identity on every magnitude
        struct Case {
            const char *name;
            const char *function;   // applied to M1
            int m1;
            int stored;
        };
        const Case cases[] = {
            {"0.85 * 6.90 + 1.03 = 6.895", "0@0.85@1.03@0", 690, 690},
            {"1.05 * 6.70 + 0.10 = 7.135", "0@1.05@0.10@0", 670, 714},
            {"0.50 * 1.67 - 2.00 = -1.165", "0@0.50@-2.00@0", 167, -117},
            // Near a tie the value keeps its side.
            {"6.8949", "0@0.85@1.0299@0", 690, 689},
            {"6.8951", "0@0.85@1.0301@0", 690, 690},
            {"-1.1649", "0@0.50@-1.9999@0", 167, -116},
        };
        for (const Case &c : cases) {
            const QString f = QString::fromLatin1(c.function);
            // Priority Value with M2 given after it; the maximum over a lower and the minimum
            // over a higher M2; the mean of the value with itself.
            QTest::addRow("%s, value", c.name) << QVector<int>{0, 1}
                                               << QVector<int>{c.m1, c.stored + 100, 0, 0}
                                               << QStringList{f, from} << 0 << c.stored;
            QTest::addRow("%s, maximum", c.name) << QVector<int>{0, 1}
                                                 << QVector<int>{c.m1, c.stored - 100, 0, 0}
                                                 << QStringList{f, from} << 1 << c.stored;
            QTest::addRow("%s, minimum", c.name) << QVector<int>{1, 0}
                                                 << QVector<int>{c.m1, c.stored + 100, 0, 0}
                                                 << QStringList{from, f} << 2 << c.stored;
            QTest::addRow("%s, average", c.name) << QVector<int>{0, 0}
                                                 << QVector<int>{c.m1, 0, 0, 0}
                                                 << QStringList{f, f} << 3 << c.stored;
        }
        // The exact mean of two given sources on a tie, and a mean of three beside one.
        QTest::newRow("mean of 4.55 and 4.60") << QVector<int>{0, 1} << QVector<int>{455, 460, 0, 0}
                                               << QStringList{from, from} << 3 << 458;
        QTest::newRow("mean of -4.55 and -4.60")
            << QVector<int>{0, 1} << QVector<int>{-455, -460, 0, 0} << QStringList{from, from}
            << 3 << -458;
        QTest::newRow("mean of 4.55, 4.60 and 4.60")
            << QVector<int>{0, 1, 1} << QVector<int>{455, 460, 0, 0}
            << QStringList{from, from, from} << 3 << 458;
        QTest::newRow("mean of 4.55, 4.55 and 4.60")
            << QVector<int>{0, 0, 1} << QVector<int>{455, 460, 0, 0}
            << QStringList{from, from, from} << 3 << 457;
        // A coefficient with more decimals than a billionth is rounded to one, and the
        // result stays on the side of the typed value: 6.895 + 5e-10 * 6.90.
        QTest::newRow("ten decimals") << QVector<int>{0} << QVector<int>{690, 0, 0, 0}
                                      << QStringList{"0@0.8500000005@1.03@0"} << 0 << 690;
        QTest::newRow("ten decimals under")
            << QVector<int>{0} << QVector<int>{690, 0, 0, 0}
            << QStringList{"0@0.85@1.0299999999@0"} << 0 << 689;
    }
    void ties() { combinations(); }

    void combinationIndex()
    {
        QVERIFY(MagnitudeTransform::combination(0) == &MagnitudeTransform::combinePriority);
        QVERIFY(MagnitudeTransform::combination(1) == &MagnitudeTransform::combineMaximum);
        QVERIFY(MagnitudeTransform::combination(2) == &MagnitudeTransform::combineMinimum);
        QVERIFY(MagnitudeTransform::combination(3) == &MagnitudeTransform::combineAverage);
        QVERIFY(MagnitudeTransform::combination(-1) == &MagnitudeTransform::combinePriority);
        QVERIFY(MagnitudeTransform::combination(4) == &MagnitudeTransform::combinePriority);
    }

    // One object converts record after record: each combination sees only the magnitudes
    // of the record set last.
    void recordAfterRecord()
    {
        MagnitudeTransform transform({0, 1}, {QStringLiteral("-10@1@0@0"), identity}, 3);
        QCOMPARE(transform.outputIndex, 3);
        transform.setRecord(withMagnitudes({450, 520, 0, 0}));
        transform.combineMaximum();
        QCOMPARE(int(transform.outputValue), 520);
        transform.setRecord(withMagnitudes({-150, 0, 0, 0}));
        QCOMPARE(transform.magnitudes, (std::vector<int>{-150, 0, 0, 0}));
        // M2 is not given: the maximum is M1's -1.50, which both combinations round alike.
        transform.combineMaximum();
        QCOMPARE(int(transform.outputValue), -150);
        transform.combinePriority();
        QCOMPARE(int(transform.outputValue), -150);
    }
};

TREMLIST_TEST(TestMagnitudeTransform)
#include "tst_magnitudetransform.moc"
