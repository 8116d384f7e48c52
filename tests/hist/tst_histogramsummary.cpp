#include "catalogsummary.h"
#include "histfixture.h"
#include "propertyfloatvalue.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(CatalogRecord)

using HistFixture::at;
namespace P = HistogramParameter;

namespace {

// A record that holds `stored` in the field of `parameter` (1/1000 degree, 1/10 km or 1/100).
CatalogRecord withValue(int parameter, int stored)
{
    CatalogRecord r = at(10000, 20000, 100, 300, 310, 320, 330);
    switch (parameter) {
    case P::Latitude: r.latitude = stored; break;
    case P::Longitude: r.longitude = stored; break;
    case P::Depth: r.depth = qint16(stored); break;
    case P::M1: r.m1 = qint16(stored); break;
    case P::M2: r.m2 = qint16(stored); break;
    case P::M3: r.m3 = qint16(stored); break;
    case P::M4: r.m4 = qint16(stored); break;
    }
    return r;
}

struct Scanned {
    CatalogSummary summary;
    bool complete = false;
};

std::unique_ptr<Scanned> scan(const QVector<CatalogRecord> &records,
                              const Fixture::CsfOptions &options = Fixture::CsfOptions())
{
    HistFixture::Catalog catalog(records, options);
    auto scanned = std::make_unique<Scanned>();
    scanned->complete = scanned->summary.scan(&catalog.file, catalog.timeIndex);
    return scanned;
}

struct LimitValues {
    PropertyFloatValue *values[P::count][CatalogSummary::slotCount] = {};
    std::vector<PropertyValue *> owned;
    ~LimitValues()
    {
        for (PropertyValue *&value : owned)
            deleteValue(value);
    }
};

} // namespace

class TestHistogramSummary : public QObject
{
    Q_OBJECT

private slots:
    // The date span comes from the two ends of the time index: the first and last dates
    // with their decimal years, and the Years limits from the first year to the year after
    // the last.
    void dateSpan_data()
    {
        QTest::addColumn<CatalogRecord>("first");
        QTest::addColumn<CatalogRecord>("last");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<QString>("minValue");  // the limit values
        QTest::addColumn<QString>("maxValue");
        // The last decimal year, 2003.49315, shows as 2003.493; its limit value is the
        // thousandth above, which holds the last record.
        QTest::newRow("minutes shown without seconds")
            << Fixture::record(1995, 1, 5, 12, 3, 4567) << Fixture::record(2003, 6, 30, 0, 0, 0)
            << "1995/ 1/ 5 12: 3 (1995.012)" << "2003/ 6/30  0: 0 (2003.493)" << 1995.0f << 2004.0f
            << "1995.012" << "2003.494";
        // One decimal year for all records: the limits start at the bounds, so the axis has
        // a width (equal limits could not be drawn).
        QTest::newRow("late on 31 December reads as the next year")
            << Fixture::record(2000, 12, 31, 23, 59, 0) << Fixture::record(2000, 12, 31, 23, 59, 0)
            << "2000/12/31 23:59 (2001.000)" << "2000/12/31 23:59 (2001.000)" << 2000.0f << 2001.0f
            << "2000.000" << "2001.000";
    }
    void dateSpan()
    {
        QFETCH(CatalogRecord, first);
        QFETCH(CatalogRecord, last);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(QString, minValue);
        QFETCH(QString, maxValue);
        // The middle record is the latest in the file, but the index orders by time.
        CatalogRecord middle = first;
        middle.second = qint16(middle.second + 1);
        const auto scanned = scan({middle, last, first});
        const CatalogSummary &s = scanned->summary;
        QCOMPARE(s.minTexts[P::Years], minText);
        QCOMPARE(s.maxTexts[P::Years], maxText);
        QCOMPARE(s.lowerBounds[P::Years], lower);
        QCOMPARE(s.upperBounds[P::Years], upper);
        LimitValues limits;
        s.makeLimitValues(limits.values, limits.owned);
        QCOMPARE(limits.values[P::Years][CatalogSummary::MinX]->value, minValue);
        QCOMPARE(limits.values[P::Years][CatalogSummary::MaxZ]->value, maxValue);
        QCOMPARE(limits.values[P::Years][CatalogSummary::MinY]->minimum, lower);
        QCOMPARE(limits.values[P::Years][CatalogSummary::MaxY]->maximum, upper);
    }

    // The limits of a parameter: its extremes minus and plus 1, truncated toward zero,
    // latitudes within +-90 and longitudes within +-180; the texts carry the parameter's
    // decimals.
    void valueRanges_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<int>("smallest");   // stored values of two records
        QTest::addColumn<int>("largest");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::newRow("latitude near the poles") << int(P::Latitude) << -89500 << 89900 << -90.0f
                                                 << 90.0f << "Latitude min: -89.500"
                                                 << "Latitude max: 89.900";
        QTest::newRow("latitude -90 bounded") << int(P::Latitude) << -90000 << 35200 << -90.0f
                                              << 36.0f << "Latitude min: -90.000"
                                              << "Latitude max: 35.200";
        QTest::newRow("longitude 180 bounded") << int(P::Longitude) << -35200 << 180000 << -36.0f
                                               << 180.0f << "Longitude min: -35.200"
                                               << "Longitude max: 180.000";
        QTest::newRow("depth 0.0 and 33.7") << int(P::Depth) << 0 << 337 << -1.0f << 34.0f
                                            << "Depth min: 0.000" << "Depth max: 33.700";
        QTest::newRow("depth -0.5 and 33.0") << int(P::Depth) << -5 << 330 << -1.0f << 34.0f
                                             << "Depth min: -0.500" << "Depth max: 33.000";
        QTest::newRow("magnitude m2, one value") << int(P::M2) << 352 << 352 << 2.0f << 4.0f
                                                 << "Magnitude m2 min: 3.52"
                                                 << "Magnitude m2 max: 3.52";
        QTest::newRow("magnitude m3 missing in a record") << int(P::M3) << 0 << 415 << -1.0f
                                                          << 5.0f << "Magnitude m3 min: 0.00"
                                                          << "Magnitude m3 max: 4.15";
    }
    void valueRanges()
    {
        QFETCH(int, parameter);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        const auto scanned = scan({withValue(parameter, largest), withValue(parameter, smallest)});
        const CatalogSummary &s = scanned->summary;
        QVERIFY(scanned->complete);
        QCOMPARE(s.lowerBounds[parameter], lower);
        QCOMPARE(s.upperBounds[parameter], upper);
        QCOMPARE(s.minTexts[parameter], minText);
        QCOMPARE(s.maxTexts[parameter], maxText);
        QVERIFY(s.lowerBounds[parameter] < s.scanMin[parameter] || s.scanMin[parameter] == -90.0f);
    }

    // The 48 limit values: ids in the order they are made (three to a group, one left out),
    // the trimmed number text as value, empty names, the parameter's bounds and decimals,
    // and each one owned as soon as it is made.
    void limitValues()
    {
        const auto scanned = scan({at(35123, -118250, 123, 150, 0, 0, 600),
                                   at(42000, -116000, 50, 420, 0, 0, 610)});
        LimitValues limits;
        scanned->summary.makeLimitValues(limits.values, limits.owned);
        QCOMPARE(int(limits.owned.size()), 48);
        const int minimumIds[P::count] = {1, 9, 13, 17, 21, 25, 29, 33};
        const int maximumIds[P::count] = {5, 37, 41, 45, 49, 53, 57, 61};
        const int decimals[P::count] = {3, 3, 3, 1, 2, 2, 2, 2};
        for (int p = 0; p < P::count; ++p) {
            for (int axis = 0; axis < 3; ++axis) {
                PropertyFloatValue *low = limits.values[p][CatalogSummary::MinX + axis];
                PropertyFloatValue *high = limits.values[p][CatalogSummary::MaxX + axis];
                QCOMPARE(low->id, minimumIds[p] + axis);
                QCOMPARE(high->id, maximumIds[p] + axis);
                for (PropertyFloatValue *v : {low, high}) {
                    QCOMPARE(v->decimals, decimals[p]);
                    QCOMPARE(v->minimum, scanned->summary.lowerBounds[p]);
                    QCOMPARE(v->maximum, scanned->summary.upperBounds[p]);
                    QVERIFY(v->name.isEmpty());
                    QCOMPARE(v->type, int(PropertyValue::FloatType));
                }
            }
        }
        // Owned in the order they were made: ascending ids.
        for (std::size_t i = 1; i < limits.owned.size(); ++i)
            QVERIFY(limits.owned[i - 1]->id < limits.owned[i]->id);
        QCOMPARE(limits.values[P::Latitude][CatalogSummary::MinY]->value, QStringLiteral("35.123"));
        QCOMPARE(limits.values[P::Longitude][CatalogSummary::MaxZ]->value, QStringLiteral("-116.000"));
        QCOMPARE(limits.values[P::Depth][CatalogSummary::MaxX]->value, QStringLiteral("12.300"));
        QCOMPARE(limits.values[P::M1][CatalogSummary::MinX]->value, QStringLiteral("1.50"));
        // No record gives m2: its one value 0.00 lies between limits at its bounds.
        QCOMPARE(limits.values[P::M2][CatalogSummary::MaxX]->value, QStringLiteral("1.00"));
        QCOMPARE(limits.values[P::M2][CatalogSummary::MinY]->value, QStringLiteral("-1.00"));
        QCOMPARE(scanned->summary.maxTexts[P::M2], QStringLiteral("Magnitude m2 max: 0.00"));
        QCOMPARE(limits.values[P::Latitude][CatalogSummary::MinX]->minimum, 34.0f);
        QCOMPARE(limits.values[P::Latitude][CatalogSummary::MaxX]->maximum, 43.0f);
        QCOMPARE(limits.values[P::M4][CatalogSummary::MinZ]->defaultValue, QStringLiteral("6.00"));
    }

    // A catalog without records: every parameter reads minimum 0 and maximum 1 with bounds
    // -1 and 2, the Years texts carry no date, and all 48 values are still made. A trailing
    // partial record is never used, whatever the header count says.
    void emptyAndPartial()
    {
        Fixture::CsfOptions partial;
        partial.trailingBytes = 31;
        partial.count = 5;
        for (const auto &options : {Fixture::CsfOptions(), partial}) {
            ScriptedPrompt prompt;
            const auto scanned = scan({}, options);
            const CatalogSummary &s = scanned->summary;
            QVERIFY(scanned->complete);
            QCOMPARE(s.minTexts[P::Years], QStringLiteral("(0.000)"));
            QCOMPARE(s.maxTexts[P::Years], QStringLiteral("(1.000)"));
            QCOMPARE(s.minTexts[P::Latitude], QStringLiteral("Latitude min: 0.000"));
            QCOMPARE(s.maxTexts[P::M4], QStringLiteral("Magnitude m4 max: 1.00"));
            for (int p = 0; p < P::count; ++p) {
                QCOMPARE(s.scanMin[p], 0.0f);
                QCOMPARE(s.scanMax[p], 1.0f);
                QCOMPARE(s.lowerBounds[p], -1.0f);
                QCOMPARE(s.upperBounds[p], 2.0f);
            }
            LimitValues limits;
            s.makeLimitValues(limits.values, limits.owned);
            QCOMPARE(int(limits.owned.size()), 48);
            QCOMPARE(limits.values[P::Years][CatalogSummary::MaxX]->value, QStringLiteral("1.000"));
            QCOMPARE(prompt.messages(), QStringList());
        }
        const auto one = scan({at(12345, 500)}, partial);
        QCOMPARE(one->summary.maxTexts[P::Latitude], QStringLiteral("Latitude max: 12.345"));
    }

    // A read that fails before the end: the records read before count, the parameters no
    // record reached read 0 and 1, the user is told the record, and the scan gives false.
    void readFailure_data()
    {
        QTest::addColumn<int>("failingRecord");  // from 1
        QTest::addColumn<QString>("maxText");
        QTest::newRow("after a full block") << 32769 << "Latitude max: 10.000";
        QTest::newRow("at the first record") << 1 << "Latitude max: 1.000";
    }
    void readFailure()
    {
        QFETCH(int, failingRecord);
        QFETCH(QString, maxText);
        QVector<CatalogRecord> records(32768, at(10000, 500));
        records << QVector<CatalogRecord>(100, at(50000, 500));
        HistFixture::FailingCatalog catalog(records, 32 + qint64(failingRecord - 1) * 32);
        TimeIndex index;
        index.insert(recordTimeKey(records.first()), 0);
        ScriptedPrompt prompt;
        CatalogSummary summary;
        QVERIFY(!summary.scan(&catalog, index));
        QCOMPARE(summary.maxTexts[P::Latitude], maxText);
        QCOMPARE(summary.minTexts[P::Years], QStringLiteral("2000/ 1/ 1  0: 0 (2000.000)"));
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec %1) ")
                                 .arg(failingRecord)));
        LimitValues limits;
        summary.makeLimitValues(limits.values, limits.owned);
        QCOMPARE(int(limits.owned.size()), 48);
    }

    // The catalog view goes on reading where it stood.
    void streamPositionKept()
    {
        HistFixture::Catalog catalog({at(500, 500), at(600, 600)});
        QVERIFY(catalog.file.seek(40));
        CatalogSummary summary;
        QVERIFY(summary.scan(&catalog.file, catalog.timeIndex));
        QCOMPARE(catalog.file.pos(), qint64(40));
        QCOMPARE(summary.maxTexts[P::Latitude], QStringLiteral("Latitude max: 0.600"));
    }
};

TREMLIST_TEST(TestHistogramSummary)
#include "tst_histogramsummary.moc"
