#include "histogramparameter.h"
#include "plot.h"
#include "plotfixture.h"
#include "scalemode.h"
#include "spectrogramdata.h"
#include "testregistry.h"

#include <qwt_color_map.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <QTest>

#include <cmath>

using HistFixture::at;
using PlotFixture::StubContext;
namespace P = HistogramParameter;
namespace I = HistogramIntensity;

namespace {

// Longitude [0, 3) x Latitude [0, 2) by Depth [0, 100) in 10 items: item 0 holds 2 records
// in cell (row 0, column 0) and 1 in (1, 2); item 3 holds 1 in (0, 1); the others are empty.
PlotFixture::Histogram listHistogram(int intensity = I::Frequencies)
{
    return PlotFixture::binned({at(500, 500, 50), at(500, 500, 90), at(1500, 2500, 20),
                                at(500, 1500, 350)},
                               HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 10, 0.0f, 100.0f),
                               P::Longitude, P::Latitude, P::Depth, P::Depth, intensity);
}

QVector<double> stopsOf(const QwtColorMap *map)
{
    return static_cast<const QwtLinearColorMap *>(map)->colorStops();
}

const SpectrogramData *rasterOf(const Plot &plot)
{
    return static_cast<const SpectrogramData *>(plot.spectrogram->data());
}

} // namespace

class TestSpectrogramPlot : public QObject
{
    Q_OBJECT

private slots:
    // The value at a point: the cell there, +1 in the logarithmic mode; 0 on the border,
    // outside, and everywhere in an empty item.
    void value_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("value");
        const int lin = ScaleMode::Linear;
        const int log = ScaleMode::Logarithmic;
        QTest::newRow("inside, linear") << 0 << lin << 0.5 << 0.5 << 2.0;
        QTest::newRow("inside, logarithmic") << 0 << log << 0.5 << 0.5 << 3.0;
        QTest::newRow("row 1, column 2") << 0 << lin << 2.9 << 1.99 << 1.0;
        QTest::newRow("a zero cell, logarithmic") << 0 << log << 1.5 << 0.5 << 1.0;
        QTest::newRow("left border") << 0 << lin << 0.0 << 0.5 << 0.0;
        QTest::newRow("top border") << 0 << log << 0.5 << 2.0 << 0.0;
        QTest::newRow("right border") << 0 << lin << 3.0 << 0.5 << 0.0;
        QTest::newRow("outside") << 0 << log << -1.0 << 0.5 << 0.0;
        QTest::newRow("another item") << 3 << lin << 1.5 << 0.5 << 1.0;
        QTest::newRow("empty item, logarithmic") << 1 << log << 0.5 << 0.5 << 0.0;
    }
    void value()
    {
        QFETCH(int, item);
        QFETCH(int, mode);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, value);
        const auto h = listHistogram();
        const SpectrogramData raster(item, h.data.get(), mode, false);
        QCOMPARE(raster.value(x, y), value);
        QCOMPARE(raster.interval(Qt::XAxis).minValue(), 0.0);
        QCOMPARE(raster.interval(Qt::YAxis).maxValue(), 2.0);
    }

    // A point just inside an upper limit can round to the interval count: it reads the last
    // cell.
    void valueClampedAtUpperLimits()
    {
        const auto h = PlotFixture::binned({at(89000, 179000)},
                                           HistogramGrid(3, -180.0f, 180.0f, 2, -90.0f, 90.0f, 1, 0.0f, 0.0f),
                                           P::Longitude, P::Latitude, P::Depth, P::Depth, I::Frequencies);
        const double x = std::nextafter(180.0, 0.0);
        const double y = std::nextafter(90.0, 0.0);
        QCOMPARE(int(3 * ((x + 180.0) / 360.0)), 3);
        QCOMPARE(int(2 * ((y + 90.0) / 180.0)), 2);
        QCOMPARE(SpectrogramData(0, h.data.get(), ScaleMode::Linear, false).value(x, y), 1.0);
    }

    void range_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("common");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("own, linear") << 0 << int(ScaleMode::Linear) << false << 0.0 << 2.0;
        QTest::newRow("own, logarithmic") << 0 << int(ScaleMode::Logarithmic) << false << 1.0 << 3.0;
        QTest::newRow("small item, own") << 3 << int(ScaleMode::Linear) << false << 0.0 << 1.0;
        QTest::newRow("small item, common") << 3 << int(ScaleMode::Linear) << true << 0.0 << 2.0;
        QTest::newRow("empty, linear") << 1 << int(ScaleMode::Linear) << false << 0.0 << 1.0;
        QTest::newRow("empty, logarithmic") << 1 << int(ScaleMode::Logarithmic) << false << 0.0 << 0.01;
        QTest::newRow("empty, logarithmic, common") << 1 << int(ScaleMode::Logarithmic) << true << 0.0 << 0.01;
    }
    void range()
    {
        QFETCH(int, item);
        QFETCH(int, mode);
        QFETCH(bool, common);
        QFETCH(double, low);
        QFETCH(double, high);
        const auto h = listHistogram();
        const SpectrogramData raster(item, h.data.get(), mode, common);
        QCOMPARE(raster.range(), QwtInterval(low, high));
        QCOMPARE(raster.interval(Qt::ZAxis), QwtInterval(low, high));
    }

    // The colour stops of the image and of the colour bar: two maps with the same stops.
    void colorStops_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("records");     // in one cell
        QTest::addColumn<int>("depth10");     // of each record
        QTest::addColumn<QString>("a");       // weight 10^a (b = 0)
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("common");
        QTest::addColumn<int>("item");
        QTest::addColumn<QVector<double>>("stops");
        const int lin = ScaleMode::Linear;
        const int log = ScaleMode::Logarithmic;
        const auto divided = [](float spread, int count) {
            const double undivided[3] = {0.05, 0.2, 0.35};
            QVector<double> stops{0.0};
            for (int i = 0; i < count; ++i)
                stops << undivided[i] / double(std::log(spread));
            return stops << 1.0;
        };
        QTest::newRow("linear") << int(I::Frequencies) << 5 << 0 << "1" << lin << false << 0
                                << QVector<double>{0, 0.05, 0.2, 0.35, 1};
        QTest::newRow("linear, empty item") << int(I::Frequencies) << 5 << 0 << "1" << lin << false
                                            << 1 << QVector<double>{0, 0.95, 0.97, 0.98, 1};
        QTest::newRow("logarithmic, m = 1000") << int(I::Frequencies) << 1000 << 0 << "1" << log
                                               << false << 0 << divided(1001.0f, 3);
        QTest::newRow("logarithmic, empty item") << int(I::Frequencies) << 5 << 0 << "1" << log
                                                 << false << 1 << QVector<double>{0, 1};
        QTest::newRow("logarithmic, empty item, common scale")
            << int(I::Frequencies) << 5 << 0 << "1" << log << true << 1 << divided(6.0f, 3);
        QTest::newRow("minimum 0.1: cyan only") << int(I::Minimum) << 1 << 1 << "1" << log << false
                                                << 0 << divided(1.1f, 1);
        QTest::newRow("minimum 0.3: cyan and green") << int(I::Minimum) << 1 << 3 << "1" << log
                                                     << false << 0 << divided(1.3f, 2);
        QTest::newRow("weighted sum 1.3") << int(I::WeightedSum) << 1 << 0 << "0.11394335" << log
                                          << false << 0 << divided(float(std::pow(10.0, 0.11394335f)), 2);
        QTest::newRow("weighted sum of at most 1") << int(I::WeightedSum) << 1 << 0 << "0" << log
                                                   << false << 0 << QVector<double>{0, 1};
        QTest::newRow("weighted sum, empty item") << int(I::WeightedSum) << 1 << 0 << "0" << log
                                                  << false << 1 << QVector<double>{0, 1};
    }
    void colorStops()
    {
        QFETCH(int, intensity);
        QFETCH(int, records);
        QFETCH(int, depth10);
        QFETCH(QString, a);
        QFETCH(int, mode);
        QFETCH(bool, common);
        QFETCH(int, item);
        QFETCH(QVector<double>, stops);
        const auto h = PlotFixture::binned(QVector<CatalogRecord>(records, at(500, 500, depth10)),
                                           HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 2, 0.0f, 20.0f),
                                           P::Longitude, P::Latitude, P::Depth, P::Depth, intensity,
                                           a, QStringLiteral("0"));
        StubContext context;
        context.intensity = intensity;
        context.common = common;
        Plot plot(nullptr, &context, h.data.get(), mode);
        plot.showImage(item);
        const QwtColorMap *image = plot.spectrogram->colorMap();
        const QwtColorMap *bar = plot.axisWidget(QwtPlot::yRight)->colorMap();
        QVERIFY(image != bar);
        QCOMPARE(stopsOf(image), stops);
        QCOMPARE(stopsOf(bar), stops);
        QCOMPARE(image->rgb(QwtInterval(0, 1), 0.0), QColor(Qt::darkCyan).rgb());
        QCOMPARE(image->rgb(QwtInterval(0, 1), 1.0), QColor(Qt::red).rgb());
    }

    // The colour bar's scale and engine on the right axis.
    void rightAxis_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("common");
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("logEngine");
        QTest::newRow("linear") << int(I::Frequencies) << int(ScaleMode::Linear) << false << 3
                                << 0.0 << 1.0 << false;
        QTest::newRow("linear, common") << int(I::Frequencies) << int(ScaleMode::Linear) << true
                                        << 3 << 0.0 << 2.0 << false;
        QTest::newRow("logarithmic") << int(I::Frequencies) << int(ScaleMode::Logarithmic)
                                     << false << 0 << 1.0 << 3.0 << true;
        // The engine that showing item 0 set stays.
        QTest::newRow("logarithmic, empty item") << int(I::Frequencies)
                                                 << int(ScaleMode::Logarithmic) << false << 1
                                                 << 0.0 << 0.01 << true;
        // Weights 10 each: the colour bar starts five decades below the maximum 20.
        QTest::newRow("logarithmic weighted sums") << int(I::WeightedSum)
                                                   << int(ScaleMode::Logarithmic) << false << 0
                                                   << 20.0 / 100000 << 21.0 << true;
    }
    void rightAxis()
    {
        QFETCH(int, intensity);
        QFETCH(int, mode);
        QFETCH(bool, common);
        QFETCH(int, item);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, logEngine);
        const auto h = listHistogram(intensity);
        StubContext context;
        context.intensity = intensity;
        context.common = common;
        Plot plot(nullptr, &context, h.data.get(), mode);
        plot.showImage(item);
        const QwtScaleDiv &div = plot.axisScaleDiv(QwtPlot::yRight);
        QCOMPARE(div.lowerBound(), low);
        QCOMPARE(div.upperBound(), high);
        QCOMPARE(dynamic_cast<QwtLogScaleEngine *>(plot.axisScaleEngine(QwtPlot::yRight)) != nullptr,
                 logEngine);
        QVERIFY(plot.axisEnabled(QwtPlot::yRight));
        QVERIFY(plot.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
        QCOMPARE(plot.commonScale, common);
        QCOMPARE(rasterOf(plot)->listItem, item);
        QCOMPARE(rasterOf(plot)->commonScale, common);
    }

    // The common scale keeps one colour range while paging through the items that hold
    // something.
    void commonScaleWhilePaging()
    {
        const auto h = listHistogram();
        StubContext context;
        context.common = true;
        Plot plot(nullptr, &context, h.data.get(), ScaleMode::Linear);
        for (int item : {3, 0}) {
            plot.showImage(item);
            QCOMPARE(plot.axisScaleDiv(QwtPlot::yRight).upperBound(), 2.0);
        }
    }

    void titles_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("byList");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("xTitle");
        QTest::newRow("frequencies of an empty item")
            << int(I::Frequencies) << 1 << true
            << "Intensity as frequencies of earthquakes\n 2-D histogram is empty"
            << "Longitude\nInterval of Depth [ 10 , 20 ]";
        QTest::newRow("minimum, item 3") << int(I::Minimum) << 3 << true
                                         << "Intensity as minimum of m2"
                                         << "Longitude\nInterval of Depth [ 30 , 40 ]";
        QTest::newRow("maximum") << int(I::Maximum) << 0 << false << "Intensity as maximum of m2"
                                 << "Longitude";
        QTest::newRow("weighted sum") << int(I::WeightedSum) << 0 << false
                                      << "Intensity as weighted sum of Energy counts."
                                      << "Longitude";
    }
    void titles()
    {
        QFETCH(int, intensity);
        QFETCH(int, item);
        QFETCH(bool, byList);
        QFETCH(QString, title);
        QFETCH(QString, xTitle);
        const auto h = byList ? listHistogram(intensity)
                              : PlotFixture::binned({at(500, 500, 50)},
                                                    HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f),
                                                    P::Longitude, P::Latitude, P::Depth, P::Depth,
                                                    intensity);
        StubContext context;
        context.intensity = intensity;
        context.minMaxParameter = QStringLiteral("m2");
        QWidget window;
        window.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        Plot plot(&window, &context, h.data.get(), ScaleMode::Linear);
        plot.showImage(item);
        QCOMPARE(plot.title().text(), title);
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), xTitle);
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Latitude"));
        QCOMPARE(plot.axisTitle(QwtPlot::yRight).text(), QStringLiteral("Intensity"));
        QCOMPARE(plot.title().font().pointSize(), 11);
        QVERIFY(plot.title().font().bold());
        QCOMPARE(plot.title().color(), QColor(Qt::black));
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).color(), QColor(Qt::darkBlue));
        QCOMPARE(plot.axisFont(QwtPlot::yLeft).pointSize(), 9);
    }

    // Rendered offscreen: a cell's area takes its colour, the largest red and 0 dark cyan;
    // an empty item is dark cyan all over (but for the grid's dotted lines).
    void rendering()
    {
        const auto h = PlotFixture::binned({at(500, 500), at(500, 500), at(500, 500), at(1500, 2500)},
                                           HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 2, 0.0f, 20.0f),
                                           P::Longitude, P::Latitude, P::Depth, P::Depth,
                                           I::Frequencies);
        StubContext context;
        Plot plot(nullptr, &context, h.data.get(), ScaleMode::Linear);
        PlotFixture::Rendered shown(plot, QSize(800, 600));
        const QColor red(Qt::red);
        const QColor darkCyan(Qt::darkCyan);
        QVERIFY(shown.share(0.1, 0.1, 0.9, 0.9, red) > 0.8);
        QVERIFY(shown.share(1.1, 0.1, 1.9, 0.9, darkCyan) > 0.8);
        QVERIFY(shown.share(1.1, 1.1, 1.9, 1.9, darkCyan) > 0.8);
        QVERIFY(shown.share(2.1, 1.1, 2.9, 1.9, darkCyan) < 0.2);
        QVERIFY(shown.share(2.1, 1.1, 2.9, 1.9, red) < 0.2);

        plot.showImage(1);
        PlotFixture::Rendered empty(plot, QSize(800, 600));
        const QRect canvas = QRect(empty.pixel(0.02, 1.98), empty.pixel(2.98, 0.02)).normalized();
        for (int x = canvas.left(); x <= canvas.right(); ++x) {
            for (int y = canvas.top(); y <= canvas.bottom(); ++y) {
                const QColor c = empty.image.pixelColor(x, y);
                QVERIFY2(c == darkCyan || c == QColor(Qt::white) || c == QColor(Qt::gray),
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(c.name()).arg(x).arg(y)));
            }
        }
        QVERIFY(empty.share(0.02, 0.02, 2.98, 1.98, darkCyan) > 0.9);
    }
};

TREMLIST_TEST(TestSpectrogramPlot)
#include "tst_spectrogramplot.moc"
