#pragma once
// Fixtures of the plot tests: what a plot reads of its window and the panel, set by the
// test; a histogram binned from records on a grid; and the reading of a rendered plot's
// pixels in plot coordinates.

#include "histfixture.h"
#include "histogramdata.h"
#include "plotcontext.h"

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>

#include <QGuiApplication>
#include <QImage>

#include <memory>

namespace PlotFixture {

struct StubContext : PlotContext {
    bool common = false;
    int intensity = 0;
    QString weightType = QStringLiteral("Energy");
    QString minMaxParameter = QStringLiteral("Depth");
    QPalette palette = QGuiApplication::palette();

    bool sharedScale() const override { return common; }
    int drawnIntensity() const override { return intensity; }
    QString drawnWeightType() const override { return weightType; }
    QString drawnMinMaxParameter() const override { return minMaxParameter; }
    QPalette mainPalette() const override { return palette; }
};

// A histogram with its catalog and grid; the data goes before its grid.
struct Histogram {
    std::unique_ptr<HistFixture::Catalog> catalog;
    std::unique_ptr<HistogramGrid> grid;
    std::unique_ptr<HistogramData> data;
};

inline Histogram binned(const QVector<CatalogRecord> &records, const HistogramGrid &grid,
                        int xParam, int yParam, int zParam, int minMaxParam, int intensity,
                        const QString &a = QStringLiteral("1"),
                        const QString &b = QStringLiteral("1"))
{
    Histogram h;
    h.catalog = std::make_unique<HistFixture::Catalog>(records);
    h.grid = std::make_unique<HistogramGrid>(grid);
    HistogramData::Inputs inputs;
    inputs.intensity = intensity;
    inputs.coefficientA = a;
    inputs.coefficientB = b;
    inputs.weightMagnitude = QStringLiteral("m1");
    inputs.catalogStream = &h.catalog->file;
    h.data = std::make_unique<HistogramData>(inputs, h.grid.get(), xParam, yParam, zParam,
                                             minMaxParam);
    return h;
}

// The plot rendered offscreen into an image of the plot's own size, and the canvas maps of
// the same layout, so plot coordinates can be read as pixels.
struct Rendered {
    QImage image;
    QwtScaleMap xMap;
    QwtScaleMap yMap;

    Rendered(QwtPlot &plot, const QSize &size, int xAxis = QwtPlot::xBottom,
             int yAxis = QwtPlot::yLeft)
        : image(size, QImage::Format_ARGB32)
    {
        plot.resize(size);
        plot.replot();
        plot.updateLayout();
        image.fill(Qt::white);
        QwtPlotRenderer().renderTo(&plot, image);
        xMap = plot.canvasMap(xAxis);
        yMap = plot.canvasMap(yAxis);
        // The renderer lays the canvas out where the widget has it.
        const QPoint offset = plot.canvas()->geometry().topLeft();
        xMap.setPaintInterval(xMap.p1() + offset.x(), xMap.p2() + offset.x());
        yMap.setPaintInterval(yMap.p1() + offset.y(), yMap.p2() + offset.y());
    }

    QPoint pixel(double x, double y) const
    {
        return QPoint(qRound(xMap.transform(x)), qRound(yMap.transform(y)));
    }
    QColor at(double x, double y) const { return image.pixelColor(pixel(x, y)); }

    // The share of the pixels in the plot rectangle [x1, x2] x [y1, y2] that have `color`.
    double share(double x1, double y1, double x2, double y2, const QColor &color) const
    {
        const QRect area = QRect(pixel(x1, y1), pixel(x2, y2)).normalized();
        int hits = 0;
        int all = 0;
        for (int px = area.left(); px <= area.right(); ++px) {
            for (int py = area.top(); py <= area.bottom(); ++py) {
                ++all;
                hits += image.pixelColor(px, py) == color ? 1 : 0;
            }
        }
        return all ? double(hits) / all : 0.0;
    }
};

} // namespace PlotFixture
