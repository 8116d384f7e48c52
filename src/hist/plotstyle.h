#pragma once
// What the 2-D and the 1-D histogram plots draw alike: their dotted grid, their bold
// titles, the list item's line under the X axis title, the fonts of their axes, and scales
// whose labels fit the plot's size.

#include <QColor>
#include <QString>

class HistogramData;
class QFont;
class QwtPlot;
class QwtText;

namespace PlotStyle {

// A grid with minor lines on both axes, dotted pens of width 0, attached to the plot.
void attachGrid(QwtPlot *plot, const QColor &majorColor, const QColor &minorColor);
// A title in the plot's font, 2 points larger and bold, in the given colour.
QwtText title(const QwtPlot *plot, const QString &text, const QColor &color);
// An axis title, followed with "by List" by the line that names the item's interval of the
// list parameter.
QString listAxisTitle(const QString &axisTitle, const HistogramData &data, int item);
// The bottom, left and right axes take the plot's own font.
void setAxisFonts(QwtPlot *plot);
// The tick labels of the bottom, left and right axes read as the catalog's numbers do: a
// decimal point and no group separator, whatever the user's locale (a year reads 1994, not
// "1,994"). Once, when the plot is made: it replaces the axes' scale draws.
void setPlainLabels(QwtPlot *plot);
// Fewer labelled ticks on the scales whose labels need more room than the plot has (two
// at the least), so that they show whole: a plot that is given less room than its labels
// need shows fewer of them instead of cutting them or growing its window.
void fitScales(QwtPlot *plot);
// As many labelled ticks on each scale as its labels have room for at the plot's size, up
// to the toolkit's own count: fitScales from the full count.
void refitScales(QwtPlot *plot);

} // namespace PlotStyle
