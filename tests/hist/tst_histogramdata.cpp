#include "catalogheader.h"
#include "histfixture.h"
#include "histogramdata.h"
#include "histogramparameter.h"
#include "referencebinning.h"
#include "scriptedprompt.h"
#include "synthcatalog.h"
#include "testregistry.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

Q_DECLARE_METATYPE(CatalogRecord)

using HistFixture::at;
namespace P = HistogramParameter;
namespace I = HistogramIntensity;

namespace {

struct Build {
    int intensity = I::Frequencies;
    QString a = QStringLiteral("1");
    QString b = QStringLiteral("1");
    QString magnitude = QStringLiteral("m1");
};

std::unique_ptr<HistogramData> bin(QIODevice *catalog, HistogramGrid *grid, int x, int y, int z,
                                   int minMax, const Build &build = Build(),
                                   HistogramData::Scope scope = HistogramData::Grid)
{
    HistogramData::Inputs inputs;
    inputs.intensity = build.intensity;
    inputs.coefficientA = build.a;
    inputs.coefficientB = build.b;
    inputs.weightMagnitude = build.magnitude;
    inputs.catalogStream = catalog;
    return std::make_unique<HistogramData>(inputs, grid, x, y, z, minMax, scope);
}

// The cells of one item, row after row.
QVector<float> itemCells(const HistogramData &data, int item)
{
    QVector<float> values;
    for (int j = 0; j < data.grid->intervalsY; ++j)
        for (int k = 0; k < data.grid->intervalsX; ++k)
            values << data.cells[item][j][k];
    return values;
}

QVector<float> row(const float *values, int count)
{
    return QVector<float>(values, values + count);
}

float total(const HistogramData &data)
{
    float sum = 0;
    for (int i = 0; i < data.grid->intervalsZ; ++i)
        for (float c : itemCells(data, i))
            sum += c;
    return sum;
}

bool sameBits(const float *a, const float *b, std::size_t count)
{
    return std::memcmp(a, b, count * sizeof(float)) == 0;
}

// Everything the binning computes equals the record-by-record reference, bit for bit.
void compareWithReference(const HistogramData &data, const ReferenceHistogram &ref)
{
    const HistogramGrid &g = *data.grid;
    const std::size_t nx = std::size_t(g.intervalsX), ny = std::size_t(g.intervalsY);
    for (int i = 0; i < g.intervalsZ; ++i) {
        for (int j = 0; j < g.intervalsY; ++j)
            QVERIFY2(sameBits(data.cells[i][j], &ref.cells[(std::size_t(i) * ny + std::size_t(j)) * nx], nx),
                     qPrintable(QStringLiteral("cells of item %1, row %2").arg(i).arg(j)));
        QVERIFY2(sameBits(data.marginX[i], &ref.marginX[std::size_t(i) * nx], nx),
                 qPrintable(QStringLiteral("marginX of item %1").arg(i)));
        QVERIFY2(sameBits(data.marginY[i], &ref.marginY[std::size_t(i) * ny], ny),
                 qPrintable(QStringLiteral("marginY of item %1").arg(i)));
    }
    const std::size_t nz = std::size_t(g.intervalsZ);
    QVERIFY(sameBits(data.itemCellMin.data(), ref.itemCellMin.data(), nz));
    QVERIFY(sameBits(data.itemCellMax.data(), ref.itemCellMax.data(), nz));
    QVERIFY(sameBits(data.itemMarginXMax.data(), ref.itemMarginXMax.data(), nz));
    QVERIFY(sameBits(data.itemMarginYMax.data(), ref.itemMarginYMax.data(), nz));
    QVERIFY(data.itemEmpty == ref.itemEmpty);
    const float mine[4] = {data.cellMin, data.cellMax, data.marginXMax, data.marginYMax};
    const float theirs[4] = {ref.cellMin, ref.cellMax, ref.marginXMax, ref.marginYMax};
    QVERIFY(sameBits(mine, theirs, 4));
}

// The 1-D histogram of a build along X or Y, its maxima and the empty flags equal the
// reference's, bit for bit.
void compareAlongWithReference(const HistogramData &data, HistogramData::Scope along,
                               const ReferenceHistogram &ref)
{
    const HistogramGrid &g = *data.grid;
    const bool alongX = along == HistogramData::AlongX;
    const std::size_t n = std::size_t(alongX ? g.intervalsX : g.intervalsY);
    const std::vector<float> &refMargins = alongX ? ref.marginX : ref.marginY;
    for (int i = 0; i < g.intervalsZ; ++i)
        QVERIFY2(sameBits(alongX ? data.marginX[i] : data.marginY[i], &refMargins[std::size_t(i) * n], n),
                 qPrintable(QStringLiteral("1-D values of item %1").arg(i)));
    const std::size_t nz = std::size_t(g.intervalsZ);
    QVERIFY(sameBits(alongX ? data.itemMarginXMax.data() : data.itemMarginYMax.data(),
                     alongX ? ref.itemMarginXMax.data() : ref.itemMarginYMax.data(), nz));
    QVERIFY(data.itemEmpty == ref.itemEmpty);
    const float mine = alongX ? data.marginXMax : data.marginYMax;
    const float theirs = alongX ? ref.marginXMax : ref.marginYMax;
    QVERIFY(sameBits(&mine, &theirs, 1));
}

// A catalog that reports a size of 2^24 records and more, and holds a few.
class LargeLookingCatalog : public HistFixture::FailingCatalog
{
public:
    explicit LargeLookingCatalog(const QVector<CatalogRecord> &records)
        : FailingCatalog(records, std::numeric_limits<qint64>::max())
    {
    }
    qint64 size() const override
    {
        return qint64(sizeof(CatalogHeader)) + (qint64(1) << 24) * qint64(sizeof(CatalogRecord));
    }
};

// A random record: dates over two decades, coordinates partly beyond the grids, depths and
// magnitudes partly negative or missing.
CatalogRecord randomRecord(QRandomGenerator &random)
{
    const auto pick = [&](int low, int high) { return int(random.bounded(low, high + 1)); };
    const auto magnitude = [&] { return pick(0, 9) < 3 ? 0 : pick(-50, 799); };
    return Fixture::record(pick(1990, 2010), pick(1, 12), pick(1, 28), pick(0, 23), pick(0, 59),
                           pick(0, 5999), pick(-95000, 95000), pick(-185000, 185000),
                           pick(-100, 7000), magnitude(), magnitude(), magnitude(), magnitude());
}

// The catalogs the edge rule is checked over: the sample catalog and a synthetic one.
const QVector<CatalogRecord> &edgeCatalog(const QString &name)
{
    static const QVector<CatalogRecord> sample = Fixture::readCsfRecords(
        Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
    static const QVector<CatalogRecord> synthetic = [] {
        const std::vector<CatalogRecord> records = makeSyntheticCatalog(30000);
        return QVector<CatalogRecord>(records.begin(), records.end());
    }();
    return name == QLatin1String("sample") ? sample : synthetic;
}

// The intervals of a histogram that hold anything: along X, along Y or the list items.
enum Role { AlongX, AlongY, ListItems };
QVector<int> heldIntervals(const HistogramData &data, Role role)
{
    const HistogramGrid &g = *data.grid;
    QVector<int> held;
    const int n = role == AlongX ? g.intervalsX : role == AlongY ? g.intervalsY : g.intervalsZ;
    for (int k = 0; k < n; ++k) {
        const float value = role == AlongX ? data.marginX[0][k]
            : role == AlongY               ? data.marginY[0][k]
                                           : data.cells[k][0][0];
        if (value != 0)
            held << k;
    }
    return held;
}

} // namespace

class TestHistogramData : public QObject
{
    Q_OBJECT

private slots:
    // The interval rule: the lower limit belongs to interval 0, the upper limit to the last
    // interval (within the tolerance: the former rule counted it nowhere, so the largest
    // value fell out of every histogram on the data's own limits), and a value below the
    // lower limit, however close, is never counted.
    void intervalBoundaries_data()
    {
        QTest::addColumn<float>("minimum");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<int>("latitude1000");
        QTest::addColumn<int>("column");  // -1: not counted
        QTest::newRow("lower limit") << 10.0f << 20.0f << 10 << 10000 << 0;
        QTest::newRow("just below the lower limit") << 10.0f << 20.0f << 10 << 9999 << -1;
        QTest::newRow("inside") << 10.0f << 20.0f << 10 << 15500 << 5;
        QTest::newRow("just below the upper limit") << 10.0f << 20.0f << 10 << 19999 << 9;
        QTest::newRow("upper limit") << 10.0f << 20.0f << 10 << 20000 << 9;
        QTest::newRow("4e-5 above the upper limit") << 10.0f << 19.99996f << 10 << 20000 << 9;
        QTest::newRow("1e-4 above the upper limit") << 10.0f << 19.9999f << 10 << 20000 << -1;
        QTest::newRow("negative upper limit") << -3.0f << -1.0f << 2 << -1000 << 1;
        QTest::newRow("above") << 10.0f << 20.0f << 10 << 25000 << -1;
        QTest::newRow("just below a negative lower limit") << -1.0f << 1.0f << 2 << -1001 << -1;
        QTest::newRow("just below zero on [-1, 1)") << -1.0f << 1.0f << 2 << -1 << 0;
        QTest::newRow("zero on [-1, 1)") << -1.0f << 1.0f << 2 << 0 << 1;
        QTest::newRow("inner edge of a float limit") << 0.1f << 0.7f << 3 << 300 << 1;
    }
    void intervalBoundaries()
    {
        QFETCH(float, minimum);
        QFETCH(float, maximum);
        QFETCH(int, intervals);
        QFETCH(int, latitude1000);
        QFETCH(int, column);
        HistFixture::Catalog catalog({at(latitude1000, 500)});
        HistogramGrid grid(intervals, minimum, maximum, 1, 0.0f, 1.0f, 1, 0.0f, 0.0f);
        const auto data = bin(&catalog.file, &grid, P::Latitude, P::Longitude, P::Depth, P::Depth);
        for (int k = 0; k < intervals; ++k)
            QCOMPARE(data->cells[0][0][k], k == column ? 1.0f : 0.0f);
        QCOMPARE(data->marginY[0][0], column < 0 ? 0.0f : 1.0f);
    }

    // A value on an interval edge, as a user reads the record and the limits, counts in the
    // interval above the edge, on X, on Y and in the "by List" items, counted and weighed
    // alike; a value a hair below an edge stays below it. The floor of the quotient of the
    // float values counted each edge value here one interval low.
    void valueOnAnEdge_data()
    {
        QTest::addColumn<int>("parameter");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<CatalogRecord>("record");
        QTest::addColumn<int>("interval");
        const auto magnitude3 = [](int m3) { return at(34000, -118000, 100, 0, 0, m3); };
        const auto place = [](int latitude, int longitude, int depth) {
            return at(latitude, longitude, depth);
        };
        const auto time = [](int month, int day, int hour) {
            return Fixture::record(1994, qint16(month), qint16(day), qint16(hour), 0, 0, 34000,
                                   -118000, 100, 250);
        };
        QTest::newRow("M 1.30 on 0 to 6.70 by 0.1") << int(P::M3) << 0.0f << 6.7f << 67
                                                  << magnitude3(130) << 13;
        QTest::newRow("M 5.20 on 0 to 6.70 by 0.1") << int(P::M3) << 0.0f << 6.7f << 67
                                                  << magnitude3(520) << 52;
        QTest::newRow("M 1.29 a hair below") << int(P::M3) << 0.0f << 6.7f << 67
                                            << magnitude3(129) << 12;
        QTest::newRow("longitude -118.300 by 0.1") << int(P::Longitude) << -119.0f << -117.0f
                                                   << 20 << place(34000, -118300, 0) << 7;
        QTest::newRow("longitude -118.980 by 0.01") << int(P::Longitude) << -119.0f << -118.0f
                                                    << 100 << place(34000, -118980, 0) << 2;
        QTest::newRow("longitude -118.301 a hair below") << int(P::Longitude) << -119.0f
                                                         << -117.0f << 20
                                                         << place(34000, -118301, 0) << 6;
        QTest::newRow("latitude 34.300 by 0.1") << int(P::Latitude) << 33.0f << 35.0f << 20
                                                << place(34300, -118000, 0) << 13;
        QTest::newRow("latitude -34.900 by 0.1") << int(P::Latitude) << -35.0f << -33.0f << 20
                                                 << place(-34900, -118000, 0) << 1;
        QTest::newRow("depth 23.5 km by 0.5") << int(P::Depth) << 0.0f << 70.0f << 140
                                              << place(34000, -118000, 235) << 47;
        QTest::newRow("depth -0.8 km by 0.2") << int(P::Depth) << -1.0f << 24.0f << 125
                                              << place(34000, -118000, -8) << 1;
        QTest::newRow("depth 23.4 km a hair below") << int(P::Depth) << 0.0f << 70.0f << 140
                                                    << place(34000, -118000, 234) << 46;
        // 1994.0 itself, on edges a tenth of a year from 1993.9.
        QTest::newRow("year 1994 by 0.1 from 1993.9") << int(P::Years) << 1993.9f << 1994.9f
                                                     << 10 << time(1, 1, 0) << 1;
        // 36.5 days into 1994: the decimal year 1994.1.
        QTest::newRow("year 1994.1 by 0.1") << int(P::Years) << 1994.0f << 1995.0f << 10
                                           << time(2, 6, 12) << 1;
        QTest::newRow("an hour before 1994.1") << int(P::Years) << 1994.0f << 1995.0f << 10
                                              << time(2, 6, 11) << 0;
    }
    void valueOnAnEdge()
    {
        QFETCH(int, parameter);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, intervals);
        QFETCH(CatalogRecord, record);
        QFETCH(int, interval);
        HistFixture::Catalog catalog({record});
        // The other axes hold every value in one interval.
        const float wide = 10000.0f;
        const int other = parameter == P::Latitude ? P::Depth : P::Latitude;
        const int third = parameter == P::M1 ? P::M2 : P::M1;
        for (Role role : {AlongX, AlongY, ListItems}) {
            HistogramGrid grid = role == AlongX
                ? HistogramGrid(intervals, lower, upper, 1, -wide, wide, 1, 0.0f, 0.0f)
                : role == AlongY
                ? HistogramGrid(1, -wide, wide, intervals, lower, upper, 1, 0.0f, 0.0f)
                : HistogramGrid(1, -wide, wide, 1, -wide, wide, intervals, lower, upper);
            const int x = role == AlongX ? parameter : other;
            const int y = role == AlongY ? parameter : role == AlongX ? other : third;
            for (int intensity : {I::Frequencies, I::WeightedSum}) {
                Build build;
                build.intensity = intensity;
                const auto data = bin(&catalog.file, &grid, x, y, parameter, P::Depth, build);
                QCOMPARE(heldIntervals(*data, role), QVector<int>{interval});
            }
        }
    }

    // Over the sample catalog and a synthetic one, on every parameter: the binning equals
    // the reference, and against the former rule (the floor of the quotient of the float
    // values) the only records that move are values on an edge, each one interval up.
    void onlyValuesOnEdgesMove_data()
    {
        QTest::addColumn<QString>("catalogName");
        QTest::addColumn<int>("parameter");
        QTest::addColumn<float>("lower");
        QTest::addColumn<float>("upper");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<bool>("edgesReached");  // some records lie on inner edges
        // Whether records of the sample and of the synthetic catalog lie on inner edges.
        const struct {
            const char *name;
            int parameter;
            float lower, upper;
            int intervals;
            bool edgesInSample, edgesInSynthetic;
        } grids[] = {
            {"m3 by 0.1", P::M3, 0.0f, 6.7f, 67, true, true},
            {"m1 by 0.05", P::M1, 1.0f, 8.5f, 150, false, true},
            {"m2 by 0.9", P::M2, 0.3f, 6.6f, 7, false, true},
            {"m4 by a third", P::M4, 0.0f, 1.0f, 3, false, false},
            {"latitude by 0.1", P::Latitude, 32.0f, 37.0f, 50, true, true},
            {"latitude by 1", P::Latitude, -60.0f, 70.0f, 130, true, true},
            {"longitude by 0.1", P::Longitude, -121.0f, -114.0f, 70, true, true},
            {"longitude by 2.4", P::Longitude, -180.0f, 180.0f, 150, false, true},
            {"depth by 0.2", P::Depth, -1.0f, 24.0f, 125, true, true},
            {"depth by 5.5", P::Depth, 0.5f, 550.5f, 100, true, true},
            {"years by 0.001", P::Years, 1994.0f, 1994.1f, 100, true, true},
            {"years by a quarter", P::Years, 1950.0f, 2020.0f, 280, true, true},
        };
        for (const char *catalogName : {"sample", "synthetic"}) {
            const bool sample = catalogName == QLatin1String("sample");
            for (const auto &g : grids) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(catalogName, g.name)))
                    << QString::fromLatin1(catalogName) << g.parameter << g.lower << g.upper
                    << g.intervals << (sample ? g.edgesInSample : g.edgesInSynthetic);
            }
        }
    }
    void onlyValuesOnEdgesMove()
    {
        QFETCH(QString, catalogName);
        QFETCH(int, parameter);
        QFETCH(float, lower);
        QFETCH(float, upper);
        QFETCH(int, intervals);
        QFETCH(bool, edgesReached);
        const QVector<CatalogRecord> &records = edgeCatalog(catalogName);
        QVERIFY(!records.isEmpty());
        const ReferenceAxis axis(lower, upper, intervals);
        int moved = 0;
        int onInnerEdges = 0;
        for (const CatalogRecord &record : records) {
            const ReferenceInterval now = axis.decimalInterval(record, parameter);
            const long long before = axis.quotientInterval(record, parameter);
            // Far outside the limits the two rules part further, which counts nowhere.
            const auto beyond = [&](long long index) { return index < 0 || index > intervals; };
            if (beyond(now.index) && beyond(before))
                continue;
            if (now.onEdge && now.index > 0 && now.index < intervals)
                ++onInnerEdges;
            if (now.index == before)
                continue;
            ++moved;
            QVERIFY2(now.onEdge && now.index == before + 1,
                     qPrintable(QStringLiteral("interval %1, formerly %2").arg(now.index).arg(before)));
        }
        QCOMPARE(onInnerEdges > 0, edgesReached);
        qInfo("%d of %d records on inner edges, %d moved", onInnerEdges, int(records.size()), moved);

        HistFixture::Catalog catalog(records);
        const int other = parameter == P::Latitude ? P::Depth : P::Latitude;
        HistogramGrid grid(intervals, lower, upper, 1, -10000.0f, 10000.0f, 1, 0.0f, 0.0f);
        const auto data = bin(&catalog.file, &grid, parameter, other, P::Depth, P::Depth);
        const ReferenceHistogram ref = referenceBinning(catalog.path, grid, parameter, other,
                                                        P::Depth, P::Depth, I::Frequencies, 1,
                                                        1, QStringLiteral("m1"));
        compareWithReference(*data, ref);
        const auto alongX = bin(&catalog.file, &grid, parameter, other, P::Depth, P::Depth,
                                Build(), HistogramData::AlongX);
        compareAlongWithReference(*alongX, HistogramData::AlongX, ref);
    }

    // The sample catalog on M3 from 0 to 6.70 in intervals of 0.1: the magnitudes 1.30,
    // 2.10, 2.60, 3.10, 4.20 and 5.20, which the former rule counted one interval low, count
    // in the interval they open; every record counts once, M 6.70 in the last interval.
    void sampleMagnitudesOnEdges()
    {
        HistFixture::Catalog catalog(edgeCatalog(QStringLiteral("sample")));
        HistogramGrid grid(67, 0.0f, 6.7f, 1, -10000.0f, 10000.0f, 1, 0.0f, 0.0f);
        const auto data = bin(&catalog.file, &grid, P::M3, P::Depth, P::Depth, P::Depth);
        QCOMPARE(data->marginX[0][12], 175.0f);
        QCOMPARE(data->marginX[0][13], 205.0f);
        QCOMPARE(total(*data), 5246.0f);
        QVERIFY(data->marginX[0][66] > 0);
    }

    // Each intensity with its marginal rule, on a 3 x 2 grid of Longitude and Latitude with
    // Depth as the min/max parameter. Two records lie outside the grid (Y beyond, X just
    // beyond the upper limit) and count nowhere, not in the marginals either.
    void intensities_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<QVector<float>>("cells");    // row y0, then row y1
        QTest::addColumn<QVector<float>>("marginX");
        QTest::addColumn<QVector<float>>("marginY");
        QTest::addColumn<QVector<float>>("extremes"); // cell min, cell max, margin X max, Y max

        QTest::newRow("frequencies: counts and their sums")
            << int(I::Frequencies) << QVector<float>{2, 0, 1, 0, 1, 1}
            << QVector<float>{2, 1, 2} << QVector<float>{3, 2} << QVector<float>{0, 2, 2, 3};
        // Depths 10 and 5 share a cell; the cell of depth 0 and that of depth -3 hold 0 and
        // take no part in the marginals; a column without a positive cell has 0.
        QTest::newRow("minimum: smallest positive cell")
            << int(I::Minimum) << QVector<float>{5, 0, 0, 0, 7, 0}
            << QVector<float>{5, 7, 0} << QVector<float>{5, 7} << QVector<float>{0, 7, 7, 7};
        QTest::newRow("maximum: largest cell")
            << int(I::Maximum) << QVector<float>{10, 0, 0, 0, 7, 0}
            << QVector<float>{10, 7, 0} << QVector<float>{10, 7} << QVector<float>{0, 10, 10, 10};
        // Weights 10^(1 + m1): m1 2.0, missing (10^a), 1.0, 0.5 and 3.0.
        const float root = float(std::pow(10.0, 1.5));
        QTest::newRow("weighted sum: a missing magnitude adds 10^a")
            << int(I::WeightedSum) << QVector<float>{1010, 0, 100, 0, 10000, root}
            << QVector<float>{1010, 10000, 100 + root} << QVector<float>{1110, 10000 + root}
            << QVector<float>{0, 10000, 10000, 10000 + root};
    }
    void intensities()
    {
        QFETCH(int, intensity);
        QFETCH(QVector<float>, cells);
        QFETCH(QVector<float>, marginX);
        QFETCH(QVector<float>, marginY);
        QFETCH(QVector<float>, extremes);
        HistFixture::Catalog catalog({
            at(500, 500, 100, 200),    // cell (0, 0)
            at(500, 500, 50, 0),       // cell (0, 0), m1 missing
            at(500, 2500, 0, 100),     // cell (0, 2), depth 0
            at(1500, 2500, -30, 50),   // cell (1, 2), negative depth
            at(1500, 1500, 70, 300),   // cell (1, 1)
            at(2500, 1500, 90, 500),   // latitude beyond the grid
            at(1500, 3001, 90, 500),   // longitude just beyond the upper limit
        });
        HistogramGrid grid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
        Build build;
        build.intensity = intensity;
        const auto data = bin(&catalog.file, &grid, P::Longitude, P::Latitude, P::M4, P::Depth, build);
        QCOMPARE(itemCells(*data, 0), cells);
        QCOMPARE(row(data->marginX[0], 3), marginX);
        QCOMPARE(row(data->marginY[0], 2), marginY);
        QCOMPARE((QVector<float>{data->itemCellMin[0], data->itemCellMax[0],
                                 data->itemMarginXMax[0], data->itemMarginYMax[0]}),
                 extremes);
        QCOMPARE((QVector<float>{data->cellMin, data->cellMax, data->marginXMax, data->marginYMax}),
                 extremes);
        QVERIFY(!data->itemEmpty[0]);
    }

    // "by List": one pass fills every item; items that no record reached are flagged empty,
    // and the extremes run over all items. Without "by List" every counted record lands in
    // item 0 whatever its list value, and the list title is still set.
    void byList()
    {
        HistFixture::Catalog catalog({
            at(500, 500, 50), at(500, 500, 99), at(1500, 2500, 350),
            at(1500, 2500, 1000), at(1500, 2500, -10),
        });
        HistogramGrid listGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 10, 0.0f, 100.0f);
        const auto data = bin(&catalog.file, &listGrid, P::Longitude, P::Latitude, P::Depth, P::Depth);
        QCOMPARE(itemCells(*data, 0), (QVector<float>{2, 0, 0, 0, 0, 0}));
        QCOMPARE(itemCells(*data, 3), (QVector<float>{0, 0, 0, 0, 0, 1}));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(bool(data->itemEmpty[std::size_t(i)]), i != 0 && i != 3);
        QCOMPARE(data->itemCellMax[3], 1.0f);
        QCOMPARE(data->itemMarginXMax[3], 1.0f);
        QCOMPARE(data->cellMax, 2.0f);
        QCOMPARE(data->marginYMax, 2.0f);
        QCOMPARE(data->cellMin, 0.0f);
        QCOMPARE(data->xTitle, QStringLiteral("Longitude"));
        QCOMPARE(data->yTitle, QStringLiteral("Latitude"));
        QCOMPARE(data->zTitle, QStringLiteral("Depth"));

        HistogramGrid single(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
        const auto whole = bin(&catalog.file, &single, P::M1, P::Years, P::M4, P::Depth);
        QCOMPARE(whole->zTitle, QStringLiteral("Magnitude m4"));
        QCOMPARE(whole->xTitle, QStringLiteral("Magnitude m1"));
        QCOMPARE(whole->yTitle, QStringLiteral("Years"));
        const auto lonLat = bin(&catalog.file, &single, P::Longitude, P::Latitude, P::Longitude, P::Depth);
        QCOMPARE(total(*lonLat), 5.0f);
        QVERIFY(!lonLat->itemEmpty[0]);
    }

    // Catalogs that are broken or hold extreme values: the binning reads every whole record
    // behind the header, whatever the header says, and never crashes. Each build equals the
    // reference for every intensity.
    void badInput_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("records");
        QTest::addColumn<qint64>("headerCount");   // -1: the true count
        QTest::addColumn<int>("trailingBytes");
        QTest::addColumn<int>("xParam");
        QTest::addColumn<int>("yParam");
        QTest::addColumn<float>("counted");        // frequencies over the grid
        const QVector<CatalogRecord> three{at(500, 500, 10, 100), at(600, 600, 20, 0),
                                           at(700, 700, 30, 350)};
        QTest::newRow("header only") << QVector<CatalogRecord>() << qint64(-1) << 0
                                     << int(P::Longitude) << int(P::Latitude) << 0.0f;
        QTest::newRow("trailing partial record") << three << qint64(-1) << 20
                                                 << int(P::Longitude) << int(P::Latitude) << 3.0f;
        QTest::newRow("header count above the file") << three << qint64(10) << 0
                                                     << int(P::Longitude) << int(P::Latitude) << 3.0f;
        QTest::newRow("header count below the file") << three << qint64(1) << 0
                                                     << int(P::Longitude) << int(P::Latitude) << 3.0f;
        QVector<CatalogRecord> extreme{at(95000, 500), at(-95000, 500),
                                       at(std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min(),
                                          32767, -32768, 32767, -32768, 32767)};
        CatalogRecord far = at(500, 500);
        far.year = 30000;
        extreme << far;
        CatalogRecord low = at(500, 500);
        low.year = -32768;
        low.month = -32768;
        low.day = 32767;
        low.second = -32768;
        extreme << low;
        QTest::newRow("values outside every grid") << extreme << qint64(-1) << 0
                                                   << int(P::Years) << int(P::Latitude) << 0.0f;
        // A missing magnitude on an axis is binned at the value 0.
        QTest::newRow("missing magnitudes") << three << qint64(-1) << 0 << int(P::M1)
                                            << int(P::Latitude) << 3.0f;
    }
    void badInput()
    {
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(qint64, headerCount);
        QFETCH(int, trailingBytes);
        QFETCH(int, xParam);
        QFETCH(int, yParam);
        QFETCH(float, counted);
        Fixture::CsfOptions options;
        options.count = headerCount;
        options.trailingBytes = trailingBytes;
        HistFixture::Catalog catalog(records, options);
        ScriptedPrompt prompt;
        // X takes [0, 4) in four intervals (decimal years there are far below), Y [0, 1).
        HistogramGrid grid(4, 0.0f, 4.0f, 1, 0.0f, 1.0f, 3, 0.0f, 60.0f);
        HistogramGrid flat(4, 0.0f, 4.0f, 1, 0.0f, 1.0f, 1, 0.0f, 0.0f);
        for (int intensity = I::Frequencies; intensity <= I::WeightedSum; ++intensity) {
            for (HistogramGrid *g : {&flat, &grid}) {
                Build build;
                build.intensity = intensity;
                const auto data = bin(&catalog.file, g, xParam, yParam, P::Depth, P::M2, build);
                compareWithReference(*data, referenceBinning(catalog.path, *g, xParam, yParam,
                                                             P::Depth, P::M2, intensity, 1, 1,
                                                             QStringLiteral("m1")));
                if (QTest::currentTestFailed())
                    return;
                if (intensity == I::Frequencies && g == &flat)
                    QCOMPARE(total(*data), counted);
            }
        }
        if (xParam == P::M1)
            QCOMPARE(bin(&catalog.file, &flat, xParam, yParam, P::Depth, P::Depth)->cells[0][0][0],
                     1.0f);
        if (records.isEmpty()) {
            const auto data = bin(&catalog.file, &grid, xParam, yParam, P::Depth, P::Depth);
            for (int i = 0; i < 3; ++i)
                QVERIFY(data->itemEmpty[std::size_t(i)]);
            QCOMPARE((QVector<float>{data->cellMin, data->cellMax, data->marginXMax, data->marginYMax}),
                     (QVector<float>{0, 0, 0, 0}));
        }
        QCOMPARE(prompt.messages(), QStringList());
    }

    // A read that fails before the end of the catalog ends the pass there: the records
    // read before stay counted and the user is told which record could not be read.
    void readFailure()
    {
        const QVector<CatalogRecord> records(40000, at(500, 500, 10, 100));
        const qint64 failAt = 32 + 32768 * 32;
        HistFixture::FailingCatalog catalog(records, failAt);
        ScriptedPrompt prompt;
        HistogramGrid grid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
        const auto data = bin(&catalog, &grid, P::Longitude, P::Latitude, P::Depth, P::Depth);
        QCOMPARE(data->cells[0][0][0], 32768.0f);
        QCOMPARE(data->cellMax, 32768.0f);
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("An reading error has occurred (rec 32769) ")));
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Critical);
    }

    // Weighted sums of large coefficients stay finite: cells and marginals saturate at the
    // largest float.
    void weightedSumSaturates()
    {
        HistFixture::Catalog catalog({at(500, 500, 0, 999), at(500, 500, 0, 999), at(500, 1500, 0, 0)});
        HistogramGrid grid(2, 0.0f, 2.0f, 1, 0.0f, 1.0f, 1, 0.0f, 0.0f);
        Build build;
        build.intensity = I::WeightedSum;
        build.a = QStringLiteral("30");
        build.b = QStringLiteral("3");
        const auto data = bin(&catalog.file, &grid, P::Longitude, P::Latitude, P::Depth, P::Depth, build);
        QCOMPARE(data->cells[0][0][0], FLT_MAX);
        QCOMPARE(data->cells[0][0][1], float(1e30));
        QCOMPARE(data->marginY[0][0], FLT_MAX);
        QCOMPARE(data->marginXMax, FLT_MAX);
        QVERIFY(std::isfinite(data->marginYMax));
        compareWithReference(*data, referenceBinning(catalog.path, grid, P::Longitude, P::Latitude,
                                                     P::Depth, P::Depth, I::WeightedSum, 30, 3,
                                                     QStringLiteral("m1")));
    }

    // Seeded random catalogs: every intensity, with and without "by List", several axis
    // choices and weight magnitudes, all bit for bit equal to the reference.
    void matchesReference_data()
    {
        QTest::addColumn<int>("xParam");
        QTest::addColumn<int>("yParam");
        QTest::addColumn<int>("zParam");
        QTest::addColumn<int>("minMaxParam");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("longitude, latitude by depth")
            << int(P::Longitude) << int(P::Latitude) << int(P::Depth) << int(P::Depth)
            << "m1" << "11.8" << "1.5";
        QTest::newRow("years, depth by m1")
            << int(P::Years) << int(P::Depth) << int(P::M1) << int(P::M2) << "m2" << "-4" << "1";
        QTest::newRow("m3, years by latitude")
            << int(P::M3) << int(P::Years) << int(P::Latitude) << int(P::M4) << "m4" << "-2" << "0.5";
        QTest::newRow("m1, m2 by years, unknown weight magnitude")
            << int(P::M1) << int(P::M2) << int(P::Years) << int(P::M3) << "Mw" << "2.25" << "0.75";
    }
    void matchesReference()
    {
        QFETCH(int, xParam);
        QFETCH(int, yParam);
        QFETCH(int, zParam);
        QFETCH(int, minMaxParam);
        QFETCH(QString, magnitude);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QRandomGenerator random(quint32(xParam * 100 + yParam * 10 + zParam));
        QVector<CatalogRecord> records;
        for (int i = 0; i < 6000; ++i)
            records << randomRecord(random);
        HistFixture::Catalog catalog(records);
        // Limits that cut through the values of each parameter.
        const float lower[P::count] = {1993.25f, -60.5f, -170.0f, 1.5f, 0.5f, 0.3f, 1.0f, 0.0f};
        const float upper[P::count] = {2007.7f, 75.25f, 150.0f, 600.0f, 7.0f, 6.5f, 7.9f, 5.0f};
        for (int intervalsZ : {1, 7}) {
            HistogramGrid grid(37, lower[xParam], upper[xParam], 23, lower[yParam], upper[yParam],
                               intervalsZ, intervalsZ > 1 ? lower[zParam] : 0.0f,
                               intervalsZ > 1 ? upper[zParam] : 0.0f);
            for (int intensity = I::Frequencies; intensity <= I::WeightedSum; ++intensity) {
                Build build{intensity, a, b, magnitude};
                const auto data = bin(&catalog.file, &grid, xParam, yParam, zParam, minMaxParam, build);
                compareWithReference(*data, referenceBinning(catalog.path, grid, xParam, yParam,
                                                             zParam, minMaxParam, intensity,
                                                             a.toFloat(), b.toFloat(), magnitude));
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(total(*data) > 0);
            }
        }
    }

    // A 1-D build holds the histogram along its axis: binned along that axis alone where
    // that gives the grid's very values (counts of fewer than 2^24 records, maximums), on the
    // grid otherwise (minimums, weighted sums, more records). Either way the values, their
    // maxima and the empty flags are the reference's, bit for bit, "by List" too.
    void alongOneAxis_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("along");
        QTest::addColumn<int>("intervalsZ");
        QTest::addColumn<int>("binned");  // the scope the build holds
        const struct {
            const char *name;
            int intensity;
            bool alone;
        } kinds[] = {{"frequencies", I::Frequencies, true},
                     {"maximums", I::Maximum, true},
                     {"minimums", I::Minimum, false},
                     {"weighted sums", I::WeightedSum, false}};
        for (const auto &kind : kinds) {
            for (int along : {int(HistogramData::AlongX), int(HistogramData::AlongY)}) {
                for (int intervalsZ : {1, 6}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1 along %2%3")
                                                 .arg(QLatin1String(kind.name))
                                                 .arg(along == HistogramData::AlongX ? "X" : "Y")
                                                 .arg(intervalsZ > 1 ? ", by List" : "")))
                        << kind.intensity << along << intervalsZ
                        << (kind.alone ? along : int(HistogramData::Grid));
                }
            }
        }
    }
    void alongOneAxis()
    {
        QFETCH(int, intensity);
        QFETCH(int, along);
        QFETCH(int, intervalsZ);
        QFETCH(int, binned);
        const auto scope = HistogramData::Scope(along);
        QRandomGenerator random(quint32(intensity * 10 + along));
        QVector<CatalogRecord> records;
        for (int i = 0; i < 6000; ++i)
            records << randomRecord(random);
        HistFixture::Catalog catalog(records);
        // Years along X, depths along Y (negative ones too), magnitudes m1 in the list.
        HistogramGrid grid(41, 1993.25f, 2007.7f, 29, -1.0f, 600.0f, intervalsZ,
                           intervalsZ > 1 ? 0.5f : 0.0f, intervalsZ > 1 ? 7.0f : 0.0f);
        Build build{intensity, QStringLiteral("-2"), QStringLiteral("0.5"), QStringLiteral("m3")};
        const auto data = bin(&catalog.file, &grid, P::Years, P::Depth, P::M1, P::M2, build, scope);
        QCOMPARE(int(data->scope), binned);
        QVERIFY(data->holds(scope));
        QCOMPARE(data->holds(HistogramData::Grid), binned == HistogramData::Grid);
        const ReferenceHistogram ref = referenceBinning(catalog.path, grid, P::Years, P::Depth,
                                                        P::M1, P::M2, intensity, -2, 0.5,
                                                        QStringLiteral("m3"));
        compareAlongWithReference(*data, scope, ref);
        if (binned == HistogramData::Grid) {
            compareWithReference(*data, ref);
        } else {
            QVERIFY(!data->cells);
            QVERIFY(!(scope == HistogramData::AlongX ? data->marginY : data->marginX));
        }
        QVERIFY(ref.marginXMax > 0);
    }

    // Counts of 2^24 records and more are no longer exact in floats: a 1-D build of counts
    // is then binned on the grid, whose cells the 1-D values add up as ever.
    void manyRecordsAreCountedOnTheGrid()
    {
        const QVector<CatalogRecord> records{at(500, 500), at(500, 1500), at(1500, 500)};
        LargeLookingCatalog large(records);
        HistogramGrid grid(2, 0.0f, 2.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
        const auto counted = bin(&large, &grid, P::Longitude, P::Latitude, P::Depth, P::Depth,
                                 Build(), HistogramData::AlongX);
        QCOMPARE(counted->scope, HistogramData::Grid);
        QCOMPARE(row(counted->marginX[0], 2), (QVector<float>{2, 1}));
        HistFixture::Catalog small(records);
        QCOMPARE(bin(&small.file, &grid, P::Longitude, P::Latitude, P::Depth, P::Depth, Build(),
                     HistogramData::AlongX)->scope,
                 HistogramData::AlongX);
    }

    // The catalog view goes on reading where it stood.
    void streamPositionKept()
    {
        HistFixture::Catalog catalog({at(500, 500), at(600, 600)});
        QVERIFY(catalog.file.seek(64));
        HistogramGrid grid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f);
        const auto data = bin(&catalog.file, &grid, P::Longitude, P::Latitude, P::Depth, P::Depth);
        QCOMPARE(catalog.file.pos(), qint64(64));
        QCOMPARE(total(*data), 2.0f);
    }
};

TREMLIST_TEST(TestHistogramData)
#include "tst_histogramdata.moc"
