/*
 * Feeds long sequences of records to DecimalYears and checks each answer against decimalYear. The
 * rows range from steady time order to random and out-of-range times, so consecutive records lie
 * both close together and far apart.
 */
#include "decimalyears.h"
#include "testregistry.h"
#include "timerecords.h"

#include <QTest>

#include <cstring>

// The test's data column holds a vector of records, and Qt can store that only once the element
// type is declared.
Q_DECLARE_METATYPE(CatalogRecord)

using TimeRecords::Records;

class TestDecimalYears : public QObject
{
    Q_OBJECT

private slots:
    // Each record's decimal year is the one decimalYear gives of its time key, bit for bit,
    // whatever came before it.
    void sameAsTheCalendar_data()
    {
        QTest::addColumn<Records>("records");
        QTest::newRow("time order, a minute apart") << TimeRecords::inTimeOrder(1, 200000);
        QTest::newRow("time order, 37 minutes apart") << TimeRecords::inTimeOrder(37, 200000);
        QTest::newRow("time order, 3 days apart") << TimeRecords::inTimeOrder(3 * 1440 + 7, 5000);
        QTest::newRow("any stored time, random order") << TimeRecords::anyStoredTime(200000);
        QTest::newRow("every second at a new year") << TimeRecords::everySecondAtNewYear();
    }
    void sameAsTheCalendar()
    {
        // One DecimalYears object serves the whole row, so an effect of earlier records on later
        // ones would show.
        QFETCH(Records, records);
        DecimalYears years;
        for (const CatalogRecord &record : records) {
            float expected = 0;
            decimalYear(recordTimeKey(record), expected);
            // Comparing bytes tells even 0 from -0.
            const float decimal = years.of(record);
            if (std::memcmp(&decimal, &expected, sizeof decimal) != 0)
                QFAIL(qPrintable(QStringLiteral("%1: %2, not %3")
                                     .arg(TimeRecords::timeText(record))
                                     .arg(double(decimal), 0, 'g', 9)
                                     .arg(double(expected), 0, 'g', 9)));
        }
    }
};

TREMLIST_TEST(TestDecimalYears)
#include "tst_decimalyears.moc"
