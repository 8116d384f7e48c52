#include "exactdecimal.h"
#include "testregistry.h"

#include <QTest>

using ExactDecimal::Exact;

namespace {

// The units of a number as a decimal text: whole part, a point and all 18 decimals.
QString unitsText(Exact value)
{
    const bool negative = value < 0;
    Exact size = negative ? -value : value;
    QString digits;
    for (int i = 0; i <= ExactDecimal::decimals || size > 0; ++i) {
        digits.prepend(QLatin1Char(char('0' + int(size % 10))));
        size /= 10;
    }
    digits.insert(digits.size() - ExactDecimal::decimals, QLatin1Char('.'));
    return negative ? QLatin1Char('-') + digits : digits;
}

} // namespace

// Coefficient texts held exactly: what the magnitude conversion computes with.
class TestExactDecimal : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");   // as unitsText writes it

        const auto row = [](const char *text, const char *value) {
            QTest::newRow(text) << QString::fromLatin1(text) << QString::fromLatin1(value);
        };
        row("0.85", "0.850000000000");
        row("-2.00", "-2.000000000000");
        row("1.03", "1.030000000000");
        row("+7", "7.000000000000");
        row(".5", "0.500000000000");
        row("5.", "5.000000000000");
        row("8.5e-1", "0.850000000000");
        row("-1.165E+1", "-11.650000000000");
        row(" 2.5 ", "2.500000000000");
        row("0.000000000001", "0.000000000001");
        // Beyond 12 decimals: the nearest unit, halves away from zero.
        row("1.0299999999999", "1.030000000000");
        row("1.0299999999994", "1.029999999999");
        row("-0.0000000000005", "-0.000000000001");
        row("0.0000000000004999", "0.000000000000");
        row("1e-30", "0.000000000000");
        // What reads as no number is 0, as every task reads it.
        row("", "0.000000000000");
        row("abc", "0.000000000000");
        row("1,5", "0.000000000000");
        row("nan", "0.000000000000");
        row("inf", "0.000000000000");
        row("1e400", "0.000000000000");
        // A size of a billion or more stops there.
        row("1e300", "1000000000.000000000000");
        row("-1e9", "-1000000000.000000000000");
        row("999999999.5", "999999999.500000000000");
    }
    void read()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QCOMPARE(unitsText(ExactDecimal::read(text)), value);
    }

    // The mean of `count` values in units, to the nearest whole number, halves away from
    // zero; past 64 bits of doubled size as well.
    void roundedMean_data()
    {
        QTest::addColumn<QString>("sum");   // units as a decimal text
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("mean");

        const auto row = [](const char *name, const char *sum, int count, const char *mean) {
            QTest::newRow(name) << QString::fromLatin1(sum) << count << QString::fromLatin1(mean);
        };
        row("whole", "12", 4, "3");
        row("below a half", "1.75", 1, "2");
        row("a half", "2.5", 1, "3");
        row("a negative half", "-2.5", 1, "-3");
        row("just under a half", "2.499999999999", 1, "2");
        row("a mean on a half", "915", 2, "458");
        row("a negative mean on a half", "-915", 2, "-458");
        row("a third", "-4", 3, "-1");
        row("zero", "0", 3, "0");
        row("large", "99999999.5", 1, "100000000");
        row("large, negative", "-99999999.5", 1, "-100000000");
        row("large mean", "999999999", 2, "500000000");
    }
    void roundedMean()
    {
        QFETCH(QString, sum);
        QFETCH(int, count);
        QFETCH(QString, mean);
        const Exact rounded = ExactDecimal::roundedMean(ExactDecimal::read(sum), count);
        QCOMPARE(unitsText(rounded * ExactDecimal::unit), unitsText(ExactDecimal::read(mean)));
    }
};

TREMLIST_TEST(TestExactDecimal)
#include "tst_exactdecimal.moc"
