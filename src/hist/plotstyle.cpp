#include "plotstyle.h"

#include "histogramdata.h"

#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_text.h>

#include <QPen>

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

} // namespace PlotStyle
