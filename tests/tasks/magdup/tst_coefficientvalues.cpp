#include "coefficientvalues.h"
#include "propertyfloatvalue.h"
#include "testregistry.h"

#include <QTest>

#include <algorithm>

class TestCoefficientValues : public QObject
{
    Q_OBJECT

private slots:
    // Row by row, threshold, slope, intercept and below: ids 101 to 116, the texts of the
    // row's function as they stand, the limits of the coefficient's editor.
    void make()
    {
        const QList<PropertyFloatValue *> values = CoefficientValues::make(
            {QStringLiteral("0.0@1.0@0.0@0.0"), QStringLiteral("4.50@1.2@-0.5@x"),
             QStringLiteral("1@@3"), QString()});
        QCOMPARE(values.size(), 16);
        const QStringList texts{"0.0", "1.0", "0.0", "0.0", "4.50", "1.2", "-0.5", "x",
                                "1", "",    "3",   "",    "",     "",    "",     ""};
        // The threshold reaches down to the lowest magnitude a record may hold (-10.00), so
        // that the conversion's default rows, whose threshold it is, keep negative magnitudes.
        const float lower[4] = {-10, 0, -10, -10};
        for (int i = 0; i < values.size(); ++i) {
            const PropertyFloatValue *value = values.at(i);
            QCOMPARE(value->id, 101 + i);
            QCOMPARE(value->value, texts.at(i));
            QCOMPARE(value->defaultValue, texts.at(i));
            QVERIFY(value->name.isEmpty());
            QCOMPARE(value->type, int(PropertyValue::FloatType));
            QCOMPARE(value->minimum, lower[i % 4]);
            QCOMPARE(value->maximum, 10.0f);
            QCOMPARE(value->decimals, 2);
        }
        std::for_each(values.begin(), values.end(), [](PropertyFloatValue *v) { delete v; });
    }

    void idsAndLimits()
    {
        QCOMPARE(CoefficientValues::id(0, MagnitudeFunction::Threshold), 101);
        QCOMPARE(CoefficientValues::id(3, MagnitudeFunction::Below), 116);
        QCOMPARE(CoefficientValues::id(2, MagnitudeFunction::Slope), 110);
        QCOMPARE(CoefficientValues::limits(MagnitudeFunction::Slope).lower, 0.0f);
        QCOMPARE(CoefficientValues::limits(MagnitudeFunction::Below).lower, -10.0f);
        QCOMPARE(CoefficientValues::limits(MagnitudeFunction::Threshold).lower, -10.0f);
    }
};

TREMLIST_TEST(TestCoefficientValues)
#include "tst_coefficientvalues.moc"
