#include "plotstyle.h"

#include "histogramdata.h"

#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QLocale>
#include <QPen>
#include <QSize>

#include <initializer_list>

namespace {

// The labelled ticks of a scale: the toolkit's own count at the most, and at the least
// the two without which a scale says nothing.
constexpr int mostMajorTicks = 8;
constexpr int leastMajorTicks = 2;

// What the plot needs, laid out at its size: where its canvas ends decides how far the end
// labels of a scale reach beyond it.
QSize needs(QwtPlot *plot)
{
    plot->updateLayout();
    return plot->minimumSizeHint();
}

// One labelled tick less on each of the axes that have more than the least; false when
// none had.
bool dropMajorTick(QwtPlot *plot, std::initializer_list<int> axes)
{
    bool dropped = false;
    for (int axis : axes) {
        const int ticks = plot->axisMaxMajor(axis);
        if (plot->axisEnabled(axis) && ticks > leastMajorTicks) {
            plot->setAxisMaxMajor(axis, ticks - 1);
            dropped = true;
        }
    }
    if (dropped)
        plot->updateAxes();
    return dropped;
}

// The toolkit's labels in the C locale: the same digits as its own, which follow the
// user's locale.
class PlainScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override { return QLocale::c().toString(value); }
};

} // namespace

namespace PlotStyle {

void attachGrid(QwtPlot *plot, const QColor &majorColor, const QColor &minorColor)
{
    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->enableYMin(true);
    grid->setMajorPen(QPen(majorColor, 0, Qt::DotLine));
    grid->setMinorPen(QPen(minorColor, 0, Qt::DotLine));
    grid->attach(plot);
}

QwtText title(const QwtPlot *plot, const QString &text, const QColor &color)
{
    QFont font = plot->font();
    if (font.pointSize() > 0)
        font.setPointSize(font.pointSize() + 2);
    font.setWeight(QFont::Bold);
    QwtText title(text, QwtText::AutoText);
    title.setFont(font);
    title.setColor(color);
    return title;
}

QString listAxisTitle(const QString &axisTitle, const HistogramData &data, int item)
{
    const HistogramGrid &grid = *data.grid;
    if (grid.intervalsZ <= 1)
        return axisTitle;
    float lower = 0;
    float upper = 0;
    grid.listItemEdges(item, lower, upper);
    return axisTitle
        + QStringLiteral("\nInterval of %1 [ %2 , %3 ]")
              .arg(data.zTitle, QString::number(double(lower), 'g', 6),
                   QString::number(double(upper), 'g', 6));
}

void setAxisFonts(QwtPlot *plot)
{
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
        plot->setAxisFont(axis, plot->font());
}

void setPlainLabels(QwtPlot *plot)
{
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
        plot->setAxisScaleDraw(axis, new PlainScaleDraw);
}

void fitScales(QwtPlot *plot)
{
    // The labels along a scale need room in proportion to their count.
    const QSize room = plot->size();
    while (needs(plot).width() > room.width() && dropMajorTick(plot, {QwtPlot::xBottom})) {
    }
    while (needs(plot).height() > room.height()
           && dropMajorTick(plot, {QwtPlot::yLeft, QwtPlot::yRight})) {
    }
}

void refitScales(QwtPlot *plot)
{
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight})
        plot->setAxisMaxMajor(axis, mostMajorTicks);
    plot->updateAxes();
    fitScales(plot);
}

} // namespace PlotStyle
