#include "magnitudefunction.h"
#include "propertytransformfunction.h"
#include "testregistry.h"

#include <QTest>

#include <limits>

using MagnitudeFunction::value;

class TestMagnitudeFunction : public QObject
{
    Q_OBJECT

private slots:
    // The threshold test takes the linear branch at the threshold and up to the tolerance
    // short of it, in both precisions the tasks use.
    void thresholdTest_data()
    {
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("threshold");
        QTest::addColumn<bool>("linear");

        QTest::newRow("at the threshold") << 4.0f << 4.0f << true;
        QTest::newRow("0.01 under") << 3.99f << 4.0f << false;
        QTest::newRow("above") << 5.0f << 4.0f << true;
        QTest::newRow("4e-5 under") << 2.99996f << 3.0f << true;
        QTest::newRow("1e-4 under") << 2.9999f << 3.0f << false;
        QTest::newRow("negative threshold") << -0.5f << -1.0f << true;
    }
    void thresholdTest()
    {
        QFETCH(float, m);
        QFETCH(float, threshold);
        QFETCH(bool, linear);
        // slope 1, intercept 0.5, below 0
        const float expected = linear ? m + 0.5f : 0.0f;
        const float tolerance = 5e-5f;
        QCOMPARE(value<float>(m, threshold, 1.0f, 0.5f, 0.0f, tolerance), expected);
        QCOMPARE(float(value<long double>(m, threshold, 1.0f, 0.5f, 0.0f, tolerance)), expected);
    }

    // The conversion's threshold test on the exact values: the magnitude's hundredths
    // against the threshold as typed, with the tolerance of 5e-5 held exactly too.
    void exactThresholdTest_data()
    {
        QTest::addColumn<int>("m");   // hundredths
        QTest::addColumn<QString>("threshold");
        QTest::addColumn<bool>("linear");

        QTest::newRow("at the threshold") << 400 << "4.0" << true;
        QTest::newRow("0.01 under") << 399 << "4.00" << false;
        QTest::newRow("above") << 500 << "4" << true;
        QTest::newRow("4e-5 under") << 450 << "4.50004" << true;
        QTest::newRow("5e-5 under") << 450 << "4.50005" << false;
        // In float the threshold lies 5.007e-5 above 4.5 and the test failed.
        QTest::newRow("4.9999e-5 under") << 450 << "4.500049999" << true;
        QTest::newRow("negative threshold") << -50 << "-1.0" << true;
        QTest::newRow("under a negative threshold") << -101 << "-1.0" << false;
    }
    void exactThresholdTest()
    {
        QFETCH(int, m);
        QFETCH(QString, threshold);
        QFETCH(bool, linear);
        // slope 1, intercept 0.5, below -2, in hundredths of a unit
        const auto read = ExactDecimal::read;
        const MagnitudeFunction::Exact f = MagnitudeFunction::exactValue(
            m, read(threshold), read(QStringLiteral("1")), read(QStringLiteral("0.5")),
            read(QStringLiteral("-2")), read(QStringLiteral("5e-5")));
        const MagnitudeFunction::Exact hundredth = ExactDecimal::unit;
        QVERIFY(f % hundredth == 0);
        QCOMPARE(int(f / hundredth), linear ? m + 50 : -200);
    }

    // The linear branch is exact: 0.85 * 6.90 + 1.03 is 6.895, not a float next to it.
    void exactValueOfATie()
    {
        const auto read = ExactDecimal::read;
        const MagnitudeFunction::Exact f = MagnitudeFunction::exactValue(
            690, 0, read(QStringLiteral("0.85")), read(QStringLiteral("1.03")), 0, 0);
        QVERIFY(2 * f == 1379 * ExactDecimal::unit);
    }

    // The long double branch keeps what the float branch rounds away: 0.01 * 0.5 - 10 is
    // just below -9.995 in long double and just above it in float.
    void precision()
    {
        const long double wide = value<long double>(0.5f, 0.0f, 0.01f, -10.0f, 0.0f, 5e-5f);
        const float narrow = value<float>(0.5f, 0.0f, 0.01f, -10.0f, 0.0f, 5e-5f);
        QVERIFY(wide < -9.995L);
        QVERIFY(double(narrow) > -9.995);
    }

    // Every task reads its four coefficients from the task form by position: missing texts
    // and parts give 0, and so does a part that is no finite number; huge numbers stop at
    // the float limit.
    void readEntries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<float>>("coefficients");   // threshold, slope, intercept, below

        const float big = std::numeric_limits<float>::max();
        QTest::newRow("identity") << "0.0@1.0@0.0@0.0" << QVector<float>{0, 1, 0, 0};
        QTest::newRow("signed") << "4.5@1.2@-0.5@-1" << QVector<float>{4.5f, 1.2f, -0.5f, -1};
        QTest::newRow("blanks around") << " 2.5@1 @0@0" << QVector<float>{2.5f, 1, 0, 0};
        QTest::newRow("one part") << "3" << QVector<float>{3, 0, 0, 0};
        QTest::newRow("empty") << "" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("empty parts") << "@@@" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("middle part empty") << "1@@2@3" << QVector<float>{1, 0, 2, 3};
        QTest::newRow("no numbers") << "abc@1x@,5@-" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("comma decimal") << "1,5@1@0@0" << QVector<float>{0, 1, 0, 0};
        QTest::newRow("not finite") << "nan@inf@-inf@NaN" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("huge") << "1e300@-1e300@1e39@2" << QVector<float>{big, -big, big, 2};
        QTest::newRow("parts beyond four") << "1@2@3@4@5@6" << QVector<float>{1, 2, 3, 4};
    }
    void readEntries()
    {
        QFETCH(QString, text);
        QFETCH(QVector<float>, coefficients);
        // Text i is the function of entry i, whatever magnitude the entry names; the other
        // entries keep their identity texts. The list names M3 twice, so entries 1 and 3 are
        // one magnitude with two functions.
        const std::vector<int> priority{0, 2, 1, 2};
        for (std::size_t i = 0; i < priority.size(); ++i) {
            std::vector<QString> functions(4, QStringLiteral("0@1@0@0"));
            functions[i] = text;
            std::vector<int> entries;
            std::vector<float> threshold, slope, intercept, below;
            MagnitudeFunction::readEntries(priority, functions, entries, threshold, slope,
                                           intercept, below);
            QCOMPARE(entries, priority);
            QCOMPARE(int(threshold.size()), 4);
            QCOMPARE(threshold[i], coefficients[0]);
            QCOMPARE(slope[i], coefficients[1]);
            QCOMPARE(intercept[i], coefficients[2]);
            QCOMPARE(below[i], coefficients[3]);
            const std::size_t other = (i + 1) % 4;
            QCOMPARE(slope[other], 1.0f);
        }
    }

    // Entries without a text take the function 0; texts beyond the entries are ignored;
    // an entry that names no magnitude is dropped with its own text.
    void readEntriesCount()
    {
        std::vector<int> entries;
        std::vector<float> threshold, slope, intercept, below;
        MagnitudeFunction::readEntries({0, 1, 2, 3}, {QStringLiteral("1@2@3@4")}, entries,
                                       threshold, slope, intercept, below);
        QCOMPARE(slope, (std::vector<float>{2, 0, 0, 0}));
        const std::vector<QString> six(6, QStringLiteral("1@2@3@4"));
        MagnitudeFunction::readEntries({1, 1}, six, entries, threshold, slope, intercept, below);
        QCOMPARE(entries, (std::vector<int>{1, 1}));
        QCOMPARE(below, (std::vector<float>{4, 4}));
        MagnitudeFunction::readEntries(
            {3, -1, 4, 0}, {QStringLiteral("0@3@0@0"), QStringLiteral("0@9@0@0"),
                            QStringLiteral("0@8@0@0"), QStringLiteral("0@5@0@0")},
            entries, threshold, slope, intercept, below);
        QCOMPARE(entries, (std::vector<int>{3, 0}));
        QCOMPARE(slope, (std::vector<float>{3, 5}));
    }

    // The conversion reads the same entries, each part exactly.
    void readEntriesExact()
    {
        std::vector<int> entries;
        std::vector<MagnitudeFunction::Exact> threshold, slope, intercept, below;
        MagnitudeFunction::readEntries({2, 5, 0}, {QStringLiteral("4.5@0.85@-1.03@1e-1"),
                                                   QStringLiteral("1@1@1@1"),
                                                   QStringLiteral("x@@0.005")},
                                       entries, threshold, slope, intercept, below);
        QCOMPARE(entries, (std::vector<int>{2, 0}));
        const auto read = ExactDecimal::read;
        const std::vector<MagnitudeFunction::Exact> thresholds{read("4.5"), 0};
        const std::vector<MagnitudeFunction::Exact> slopes{read("0.85"), 0};
        const std::vector<MagnitudeFunction::Exact> intercepts{read("-1.03"), read("0.005")};
        const std::vector<MagnitudeFunction::Exact> belows{read("0.1"), 0};
        QVERIFY(threshold == thresholds);
        QVERIFY(slope == slopes);
        QVERIFY(intercept == intercepts);
        QVERIFY(below == belows);
        QVERIFY(slope[0] == 85 * ExactDecimal::unit / 100);
    }

    // The task form of a project function is its last four parts as written.
    void taskFormOfProjectFunction()
    {
        PropertyTransformFunction function(1005, QStringLiteral("1@2@4.50@1.2@-0.5@0"), QString());
        QCOMPARE(MagnitudeFunction::taskForm(function), QStringLiteral("4.50@1.2@-0.5@0"));
        QCOMPARE(MagnitudeFunction::taskForm(QStringLiteral("%1"), QStringLiteral("a"),
                                             QString(), QStringLiteral("%2")),
                 QStringLiteral("%1@a@@%2"));
        const auto parts = MagnitudeFunction::taskFormParts(QStringLiteral("1@@3"));
        QCOMPARE(parts[0], QStringLiteral("1"));
        QVERIFY(parts[1].isEmpty());
        QCOMPARE(parts[2], QStringLiteral("3"));
        QVERIFY(parts[3].isEmpty());
    }

    void validPriority()
    {
        QCOMPARE(MagnitudeFunction::validPriority({-1, 0, 4, 3, 3, 100, 1}),
                 (std::vector<int>{0, 3, 3, 1}));
        QVERIFY(MagnitudeFunction::validPriority({}).empty());
    }
};

TREMLIST_TEST(TestMagnitudeFunction)
#include "tst_magnitudefunction.moc"
