#include "csffixture.h"
#include "finddupfunc.h"
#include "magnitudefunction.h"
#include "magnitudetransform.h"
#include "projectparameters.h"
#include "propertytransformfunction.h"
#include "testregistry.h"

#include <QTest>

// What the four combinations of the conversion and the four magnitude matches of a
// duplicate pair make of the same rows and records: a magnitude of 0 is not given and is
// never a value, each row applies its own coefficients, and every combination rounds to
// hundredths halves away from zero.
namespace {

using Hundredths = QVector<int>;  // M1..M4
using PerCombination = QVector<int>;  // value, maximum, minimum, average

const QString identity = QStringLiteral("0@1@0@0");
const QString fromMinus10 = QStringLiteral("-10@1@0@0");

CatalogRecord withMagnitudes(const Hundredths &m)
{
    return Fixture::record(2001, 6, 15, 12, 30, 4550, 45500, 12250, 100, m[0], m[1], m[2], m[3]);
}

float units(int hundredths)
{
    return float(hundredths) / 100.0f;
}

std::vector<int> list(const QVector<int> &v)
{
    return std::vector<int>(v.begin(), v.end());
}

// The task form of the conversion's default row of output M1.
QString defaultRow()
{
    const ProjectParameters project;
    return MagnitudeFunction::taskForm(*project.convertFunctions[0][0]);
}

} // namespace

class TestMagnitudeSources : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<QVector<int>>("priority");      // the magnitude each ticked row lists
        QTest::addColumn<QStringList>("functions");      // each ticked row's own function
        QTest::addColumn<Hundredths>("first");
        QTest::addColumn<PerCombination>("converted");   // the first record's new magnitude
        QTest::addColumn<Hundredths>("second");
        QTest::addColumn<float>("delta");
        QTest::addColumn<PerCombination>("matched");     // 1 when the pair matches

        const QStringList identities{identity, identity, identity, identity};
        const PerCombination all{1, 1, 1, 1};
        const PerCombination none{0, 0, 0, 0};
        const auto same = [](int v) { return PerCombination{v, v, v, v}; };

        QTest::newRow("a missing source is skipped")
            << QVector<int>{0, 1} << identities << Hundredths{450, 0, 0, 0} << same(450)
            << Hundredths{470, 0, 0, 0} << 0.3f << all;
        QTest::newRow("a single source not given")
            << QVector<int>{0} << QStringList{"0@0.85@1.03@0"} << Hundredths{0, 450, 0, 0}
            << same(0) << Hundredths{450, 0, 0, 0} << 0.5f << all;
        QTest::newRow("no source given")
            << QVector<int>{0, 1, 2} << identities << Hundredths{0, 0, 0, 400} << same(0)
            << Hundredths{450, 0, 0, 0} << 0.5f << all;
        // Two reports of one event, one with M1 only, one with M3 only.
        QTest::newRow("no common magnitude")
            << QVector<int>{0, 2} << identities << Hundredths{400, 0, 0, 0} << same(400)
            << Hundredths{0, 0, 410, 0} << 0.5f << all;
        QTest::newRow("only the common magnitude is compared")
            << QVector<int>{0, 2} << identities << Hundredths{400, 0, 450, 0}
            << PerCombination{400, 450, 400, 425} << Hundredths{0, 0, 410, 0} << 0.3f << none;
        QTest::newRow("negative magnitudes")
            << QVector<int>{0, 1} << QStringList{fromMinus10, fromMinus10}
            << Hundredths{-50, -120, 0, 0} << PerCombination{-50, -50, -120, -85}
            << Hundredths{-40, -110, 0, 0} << 0.2f << all;
        QTest::newRow("negative tie")
            << QVector<int>{0, 1} << QStringList{fromMinus10, fromMinus10}
            << Hundredths{-450, -451, 0, 0} << PerCombination{-450, -450, -451, -451}
            << Hundredths{-450, -451, 0, 0} << 0.0f << all;
        QTest::newRow("positive tie")
            << QVector<int>{0, 1} << identities << Hundredths{450, 451, 0, 0}
            << PerCombination{450, 451, 450, 451} << Hundredths{450, 451, 0, 0} << 0.0f << all;
        QTest::newRow("value below of -1.00")
            << QVector<int>{0} << QStringList{"5@1@0@-1"} << Hundredths{400, 0, 0, 0} << same(-100)
            << Hundredths{300, 0, 0, 0} << 0.0f << all;
        QTest::newRow("-1.234") << QVector<int>{0} << QStringList{"0@0@-1.234@0"}
                                << Hundredths{100, 0, 0, 0} << same(-123)
                                << Hundredths{200, 0, 0, 0} << 0.0f << all;
        // Row 1 lists M3 with its own slope 0.9: 3.60 against 4.05.
        QTest::newRow("a row listing another magnitude")
            << QVector<int>{2} << QStringList{"0@0.9@0@0"} << Hundredths{0, 0, 400, 0} << same(360)
            << Hundredths{0, 0, 450, 0} << 0.4f << none;
        QTest::newRow("two rows listing one magnitude")
            << QVector<int>{0, 0} << QStringList{identity, "0@1@1@0"} << Hundredths{400, 0, 0, 0}
            << PerCombination{400, 500, 400, 450} << Hundredths{430, 0, 0, 0} << 0.5f << all;
        for (int m : {-1000, -999, -50, -1, 0, 1, 450, 1000}) {
            QTest::addRow("default row on %d", m)
                << QVector<int>{0} << QStringList{defaultRow()} << Hundredths{m, 0, 0, 0} << same(m)
                << Hundredths{m, 0, 0, 0} << 0.0f << all;
        }
    }

    void table()
    {
        QFETCH(QVector<int>, priority);
        QFETCH(QStringList, functions);
        QFETCH(Hundredths, first);
        QFETCH(PerCombination, converted);
        QFETCH(Hundredths, second);
        QFETCH(float, delta);
        QFETCH(PerCombination, matched);
        const std::vector<QString> texts(functions.begin(), functions.end());

        PerCombination outputs;
        PerCombination matches;
        for (int combination = 0; combination < 4; ++combination) {
            MagnitudeTransform transform(list(priority), texts, 0);
            transform.setRecord(withMagnitudes(first));
            (transform.*MagnitudeTransform::combination(combination))();
            outputs << transform.outputValue;

            const auto criterion = FindDupFunc::create(combination, list(priority), texts, delta);
            criterion->setRecords(units(first[0]), units(first[1]), units(first[2]),
                                  units(first[3]), units(second[0]), units(second[1]),
                                  units(second[2]), units(second[3]));
            criterion->match();
            matches << int(criterion->matched);
        }
        QCOMPARE(outputs, converted);
        QCOMPARE(matches, matched);
    }

    // The default rows are the identity from the lowest magnitude a record may hold.
    void defaultRowText()
    {
        QCOMPARE(defaultRow(), QStringLiteral("-10.0@1.0@0.0@0.0"));
    }
};

TREMLIST_TEST(TestMagnitudeSources)
#include "tst_magnitudesources.moc"
