/*
 * Checks the bar plot of a histogram's marginal values and the item that draws its bars, from the
 * numbers behind the bars down to single pixels. The plot tests bin a handful of records into a
 * small grid, hand the result with a stub context to a HistPlot, and read back its bars, scales,
 * titles and colours; showImage moves a plot from item 0, where it starts, to another item. The
 * geometry test leaves the plot out and draws a bare item through fixed scale maps, so that its
 * rectangles can be worked out by hand. The label test also covers Plot, and the last test renders
 * a plot and samples its colours.
 */
#include "histogramitem.h"
#include "histogramparameter.h"
#include "histplot.h"
#include "plot.h"
#include "plotfixture.h"
#include "scalemode.h"
#include "testregistry.h"

#include <qwt_scale_draw.h>
#include <qwt_scale_engine.h>

#include <QLocale>
#include <QPainter>
#include <QTest>

#include <algorithm>

using HistFixture::at;
using PlotFixture::StubContext;
namespace P = HistogramParameter;
namespace I = HistogramIntensity;

// Makes the type known to Qt's meta-type system, so that the rects column of barGeometry_data can
// carry it.
Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// Longitude [0, 3) x Latitude [0, 2) by Depth [0, 20) in 2 items. Item 0: columns 0, 1, 2
// hold 0, 1 and 2 records, rows 0 and 1 hold 1 and 2; item 1 holds 5 records in column 0.
PlotFixture::Histogram listHistogram(int intensity = I::Frequencies)
{
    // The arguments of at are latitude and longitude in 1/1000 degree, then depth in 1/10 km:
    // at(500, 1500, 50) is latitude 0.5, longitude 1.5, depth 5.0, which falls in column 1, row 0,
    // item 0.
    QVector<CatalogRecord> records{at(500, 1500, 50), at(1500, 2500, 60), at(1500, 2500, 70)};
    records << QVector<CatalogRecord>(5, at(500, 500, 150));
    // Cells are 1 degree wide both ways and an item spans 10 km of depth, so the five records at
    // 15.0 km go to item 1. Changing the grid or the records shifts the expected values of the
    // tests that use this histogram.
    return PlotFixture::binned(records, HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 2, 0.0f, 20.0f),
                               P::Longitude, P::Latitude, P::Depth, P::Depth, intensity);
}

// Reads the values as the item holds them, one per interval from left to right, so any replacement
// made for a logarithmic axis shows in the result.
QVector<double> barValues(const HistPlot &plot)
{
    QVector<double> values;
    for (const QwtIntervalSample &bar : plot.histogramItem->intervalData())
        values << bar.value;
    return values;
}

// A histogram item that also records the rectangles it hands to drawBar.
class RecordingItem : public HistogramItem
{
public:
    using HistogramItem::HistogramItem;
    // Mutable because drawBar is const and still has to append here.
    mutable QList<QRect> rects;

protected:
    // Notes the rectangle exactly as passed, negative heights included, then lets the base class
    // paint it, so one draw call yields both the geometry and the pixels to compare.
    void drawBar(QPainter *painter, Qt::Orientation orientation, const QRect &rect) const override
    {
        rects << rect;
        HistogramItem::drawBar(painter, orientation, rect);
    }
};

} // namespace

// QTest runs a test once for each row of its _data partner, and each run builds its own histogram,
// context and plot, so no state passes from one row to the next.
class TestHistPlot : public QObject
{
    Q_OBJECT

private slots:
    // The bar values: on a logarithmic axis from 1, counts of 0 and 1 stand as 1.01 and 2
    // as itself; the intervals follow the axis limits.
    void values_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<double>>("values");
        // QTest wants a value of exactly the column's type, hence the int casts around the
        // constants here and the doubles written as 0.0 in the tables below.
        QTest::newRow("logarithmic") << int(ScaleMode::Logarithmic) << QVector<double>{1.01, 1.01, 2};
        QTest::newRow("linear") << int(ScaleMode::Linear) << QVector<double>{0, 1, 2};
    }
    void values()
    {
        QFETCH(int, mode);
        QFETCH(QVector<double>, values);
        const auto h = listHistogram();
        // The plot receives plain pointers to the histogram data and the context. Both are
        // declared before it, so they are destroyed after it; keep that order.
        StubContext context;
        HistPlot plot(nullptr, &context, h.data.get(), 0, mode);
        QCOMPARE(barValues(plot), values);
        const QVector<QwtIntervalSample> &bars = plot.histogramItem->intervalData();
        QCOMPARE(bars[1].interval, QwtInterval(1.0, 2.0));
        // The base is the lower end of the count axis. On the logarithmic axis that is 1, so a bar
        // of 1.01 still rises a little above it, while one of exactly 1 would have no height.
        QCOMPARE(plot.histogramItem->baseValue(), mode == ScaleMode::Logarithmic ? 1.0 : 0.0);
        QCOMPARE(plot.histogramItem->barColor(), QColor(Qt::darkCyan));
        QCOMPARE(plot.histogramItem->rtti(), int(QwtPlotItem::Rtti_PlotUserItem) + 1);
        QCOMPARE(plot.histogramItem->z(), 20.0);
        QVERIFY(!plot.histogramItem->hasAttribute(~0));
    }

    // The count axes, left and right alike: [1, m] on log10 engines or [0, m], m the item's
    // largest marginal or, with the common scale, that of all items; along Y the bottom axis
    // takes the Y limits and title.
    void axes_data()
    {
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("common");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("bottomHigh");
        QTest::addColumn<QString>("bottomTitle");
        // Item 0 has column counts 0, 1 and 2, so the count axis ends at 2; the bottom axis ends
        // at the longitude limit, 3.
        QTest::newRow("along X, linear") << 0 << int(ScaleMode::Linear) << false << 0.0 << 2.0
                                         << 3.0 << "Longitude\nInterval of Depth [ 0 , 10 ]";
        QTest::newRow("along X, logarithmic") << 0 << int(ScaleMode::Logarithmic) << false << 1.0
                                              << 2.0 << 3.0
                                              << "Longitude\nInterval of Depth [ 0 , 10 ]";
        // Item 0 is still the one shown, but the five records in column 0 of item 1 raise the
        // common top to 5.
        QTest::newRow("along X, common") << 0 << int(ScaleMode::Linear) << true << 0.0 << 5.0
                                         << 3.0 << "Longitude\nInterval of Depth [ 0 , 10 ]";
        // The rows of item 0 hold 1 and 2 records, so the top is 2 again; the bottom axis now ends
        // at the latitude limit, 2.
        QTest::newRow("along Y, linear") << 1 << int(ScaleMode::Linear) << false << 0.0 << 2.0
                                         << 2.0 << "Latitude\nInterval of Depth [ 0 , 10 ]";
        QTest::newRow("along Y, common, logarithmic") << 1 << int(ScaleMode::Logarithmic) << true
                                                      << 1.0 << 5.0 << 2.0
                                                      << "Latitude\nInterval of Depth [ 0 , 10 ]";
    }
    void axes()
    {
        QFETCH(int, axis);
        QFETCH(int, mode);
        QFETCH(bool, common);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, bottomHigh);
        QFETCH(QString, bottomTitle);
        const auto h = listHistogram();
        StubContext context;
        context.common = common;
        HistPlot plot(nullptr, &context, h.data.get(), axis, mode);
        for (int countAxis : {QwtPlot::yLeft, QwtPlot::yRight}) {
            QCOMPARE(plot.axisScaleDiv(countAxis).lowerBound(), low);
            QCOMPARE(plot.axisScaleDiv(countAxis).upperBound(), high);
            // The cast gives null for any other engine, so this also fails when a linear axis has
            // been left with a logarithmic engine.
            QCOMPARE(dynamic_cast<QwtLogScaleEngine *>(plot.axisScaleEngine(countAxis)) != nullptr,
                     mode == ScaleMode::Logarithmic);
            QVERIFY(plot.axisEnabled(countAxis));
            QCOMPARE(plot.axisTitle(countAxis).text(), QStringLiteral("Frequencies of earthquakes"));
        }
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), bottomHigh);
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(), bottomTitle);
        QCOMPARE(plot.commonScale, common);
    }

    // The plot title depends on the intensity alone, while the count axes also name the chosen
    // parameter for minimums and maximums. The bottom title gives the depth range of the item
    // shown.
    void titles_data()
    {
        QTest::addColumn<int>("intensity");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("countTitle");
        QTest::newRow("frequencies") << int(I::Frequencies) << 0 << "Tabulated frequencies"
                                     << "Frequencies of earthquakes";
        QTest::newRow("minimum") << int(I::Minimum) << 0 << "Tabulated minimums" << "Minimum of m3";
        QTest::newRow("maximum") << int(I::Maximum) << 1 << "Tabulated maximums" << "Maximum of m3";
        QTest::newRow("weighted sum") << int(I::WeightedSum) << 0 << "Tabulated weights"
                                      << "Weighted sum of Energy counts.";
    }
    void titles()
    {
        QFETCH(int, intensity);
        QFETCH(int, item);
        QFETCH(QString, title);
        QFETCH(QString, countTitle);
        // The intensity goes both into the histogram and into the context, and the two have to
        // agree.
        const auto h = listHistogram(intensity);
        StubContext context;
        context.intensity = intensity;
        context.minMaxParameter = QStringLiteral("m3");
        HistPlot plot(nullptr, &context, h.data.get(), 0, ScaleMode::Linear);
        plot.showImage(item);
        QCOMPARE(plot.title().text(), title);
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), countTitle);
        QCOMPARE(plot.axisTitle(QwtPlot::yRight).text(), countTitle);
        // Two items over depths 0 to 20 are 10 wide each, so item 1 reads [ 10 , 20 ].
        QCOMPARE(plot.axisTitle(QwtPlot::xBottom).text(),
                 item ? QStringLiteral("Longitude\nInterval of Depth [ 10 , 20 ]")
                      : QStringLiteral("Longitude\nInterval of Depth [ 0 , 10 ]"));
    }

    // An empty item: no bars, count axes [0, m] of the item (0), and a second title line.
    void emptyItem()
    {
        // The only record lies at depth 5.0, in item 0, which leaves item 1 without any.
        const auto h = PlotFixture::binned({at(500, 500, 50)},
                                           HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 2, 0.0f, 20.0f),
                                           P::Longitude, P::Latitude, P::Depth, P::Depth,
                                           I::Frequencies);
        StubContext context;
        HistPlot plot(nullptr, &context, h.data.get(), 0, ScaleMode::Linear);
        plot.showImage(1);
        QCOMPARE(plot.title().text(), QStringLiteral("Tabulated frequencies\n Histogram is empty"));
        // The three intervals remain in the data with value 0, which is the base of the linear
        // scale.
        QCOMPARE(barValues(plot), (QVector<double>{0, 0, 0}));
        QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 0.0);
    }

    // The canvas takes the window colour of the main window's palette.
    void canvasColour()
    {
        const auto h = listHistogram();
        StubContext context;
        // A colour that a default palette is unlikely to have, so a match shows that it came from
        // the context.
        context.palette.setColor(QPalette::Window, QColor(20, 40, 60));
        HistPlot plot(nullptr, &context, h.data.get(), 0, ScaleMode::Linear);
        QCOMPARE(plot.canvasBackground().color(), QColor(20, 40, 60));
    }

    // The bar geometry on fixed scale maps (x 0..4 on 0..400 pixels, y -10..10 on 400..0):
    // neighbours on the same side of the base keep one pixel apart, the last bar but one
    // touches the last, a bar at the base is not drawn and bars on opposite sides keep
    // their full width.
    void barGeometry_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QList<QRect>>("rects");
        // One unit is 100 pixels across and 20 up, with the base at row 200. The value 5 thus
        // gives a height of -100, negative because the bar grows upward, and a width of 99 because
        // its right neighbour is on the same side.
        QTest::newRow("all above") << QVector<double>{5, 7, 3, 6}
                                   << QList<QRect>{QRect(0, 200, 99, -100), QRect(100, 200, 99, -140),
                                                   QRect(200, 200, 100, -60), QRect(300, 200, 100, -120)};
        // The bar of 0 is skipped, so five values give four rectangles, and the bar of 5 before it
        // keeps all 100 pixels. The value -2 lies below the base and gives a height of +40.
        QTest::newRow("one at the base, one below")
            << QVector<double>{5, 0, 3, -2, 6}
            << QList<QRect>{QRect(0, 200, 100, -100), QRect(200, 200, 100, -60),
                            QRect(300, 200, 100, 40), QRect(400, 200, 100, -120)};
    }
    void barGeometry()
    {
        QFETCH(QVector<double>, values);
        QFETCH(QList<QRect>, rects);
        RecordingItem item(ScaleMode::Linear);
        QVector<QwtIntervalSample> bars;
        // Bar i covers the scale from i to i + 1, so it starts at pixel 100 * i.
        for (int i = 0; i < values.size(); ++i)
            bars << QwtIntervalSample(values[i], i, i + 1);
        item.setData(bars);
        item.setBarColor(Qt::darkCyan);
        QwtScaleMap xMap;
        xMap.setScaleInterval(0, 4);
        xMap.setPaintInterval(0, 400);
        QwtScaleMap yMap;
        yMap.setScaleInterval(-10, 10);
        // The interval runs from 400 to 0 because pixel rows count downward while values grow
        // upward.
        yMap.setPaintInterval(400, 0);
        // Wider than the 400 pixels of the x map, since the fifth bar of the second row reaches
        // from pixel 400 to 500.
        QImage image(520, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        item.draw(&painter, xMap, yMap, QRectF(image.rect()));
        painter.end();
        QCOMPARE(item.rects, rects);
        // Each bar stands over its interval, filled in its colour.
        const QColor fill(Qt::darkCyan);
        for (const QRect &rect : rects) {
            // Gives the upward bars a positive height with the same area.
            const QRect r = rect.normalized();
            QCOMPARE(image.pixelColor(r.center()), fill);
            // The samples stay a few pixels inside, clear of the lighter left and darker right
            // edges, which do not have the fill colour.
            QCOMPARE(image.pixelColor(r.left() + 3, r.center().y()), fill);
            QCOMPARE(image.pixelColor(r.right() - 2, r.center().y()), fill);
        }
        // A shortened bar keeps its dark right edge beside the next bar's light left edge.
        if (rects.first().width() == 99) {
            // Row 190 is 10 pixels above the base and so crosses both of the first two bars. The
            // first rectangle covers columns 0 to 98; its dark edge is drawn in column 99, and the
            // next bar begins at 100.
            QCOMPARE(image.pixelColor(99, 190).rgb(), fill.darker(125).rgb());
            QCOMPARE(image.pixelColor(100, 190).rgb(), fill.lighter(125).rgb());
        }
        const auto range = std::minmax_element(values.begin(), values.end());
        // The rectangle spans the values only and does not stretch to the base: 5, 7, 3, 6 give a
        // bottom of 3 and a height of 4, and the row with -2 and 6 gives -2 and 8.
        QCOMPARE(item.boundingRect(),
                 QRectF(0, *range.first, values.size(), *range.second - *range.first));
    }

    // The tick labels of both plots read as the catalog writes numbers, whatever the
    // user's locale: years without a group separator, decimals with a point.
    void labelsIgnoreTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("label");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("a year, US") << us << 1994.0 << "1994";
        QTest::newRow("a decimal year, German") << german << 1994.05 << "1994.05";
        QTest::newRow("a count, German") << german << 25000.0 << "25000";
        QTest::newRow("a longitude, US") << us << -117.5 << "-117.5";
    }
    void labelsIgnoreTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QFETCH(QString, label);
        // Keeps the current default locale and must therefore come before setDefault.
        const QLocale before;
        QLocale::setDefault(locale);
        const auto h = listHistogram();
        StubContext context;
        HistPlot histPlot(nullptr, &context, h.data.get(), 0, ScaleMode::Linear);
        Plot plot(nullptr, &context, h.data.get(), ScaleMode::Linear);
        // Restored ahead of the checks, because a failing QCOMPARE returns at once and would
        // otherwise leave the changed locale to the tests that follow.
        QLocale::setDefault(before);
        // Both pointers are cast to the common base class so that the braced list has a single
        // element type.
        for (const QwtPlot *shown : {static_cast<const QwtPlot *>(&histPlot),
                                     static_cast<const QwtPlot *>(&plot)}) {
            for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
                QCOMPARE(shown->axisScaleDraw(axis)->label(value).text(), label);
        }
    }

    // Rendered offscreen: each bar stands over its interval up to its value.
    void rendering()
    {
        const auto h = listHistogram();
        StubContext context;
        HistPlot plot(nullptr, &context, h.data.get(), 0, ScaleMode::Linear);
        PlotFixture::Rendered shown(plot, QSize(800, 600));
        const QColor bar(Qt::darkCyan);
        // Column 1 holds one record, so its colour fills heights 0.2 to 0.8 and is absent from 1.2
        // to 1.8. Column 2 holds two and is filled up to 1.8, and column 0 stays empty. The bounds
        // 0.8 and 0.05 leave room for pixels of other colours, such as bar edges.
        QVERIFY(shown.share(1.2, 0.2, 1.8, 0.8, bar) > 0.8);
        QVERIFY(shown.share(2.2, 0.2, 2.8, 1.8, bar) > 0.8);
        QVERIFY(shown.share(1.2, 1.2, 1.8, 1.8, bar) < 0.05);
        QVERIFY(shown.share(0.2, 0.1, 0.8, 1.8, bar) < 0.05);
    }
};

// The .moc include below brings in the meta-object code of the test class, which is needed because
// a class with Q_OBJECT is declared in a .cpp file here.
TREMLIST_TEST(TestHistPlot)
#include "tst_histplot.moc"
