/*
 * Draws intervals with values as raised bars on a Qwt plot. The constructor fixes the base value
 * from the scale mode, and setData() and setBarColor() store their input and notify the plot. The
 * plot then takes the extent from boundingRect() for its automatic scaling and calls draw(), which
 * converts each bar to whole pixels and passes it to drawBar(). The colour travels between those
 * two in the painter's pen.
 */
#include "histogramitem.h"

#include "scalemode.h"

#include <qwt_painter.h>
#include <qwt_scale_map.h>

#include <QPainter>

HistogramItem::HistogramItem(int scaleMode, const QString &title)
    : HistogramItem(scaleMode, QwtText(title))
{
}

HistogramItem::HistogramItem(int scaleMode, const QwtText &title)
    : QwtPlotItem(title), scaleMode(scaleMode)
{
    // Runs after scaleMode is initialised, since the base value is derived from it.
    init();
}

HistogramItem::~HistogramItem() = default;

void HistogramItem::init()
{
    itemData = std::make_unique<HistogramItemData>();
    // A logarithmic axis has no place for 0, so bars start at 1 there, where the logarithm is 0.
    itemData->baseValue = scaleMode == ScaleMode::Logarithmic ? 1.0 : 0.0;
    setItemAttribute(QwtPlotItem::AutoScale, true);
    setItemAttribute(QwtPlotItem::Legend, true);
    // Items with a higher z are painted later, so the bars cover those with a z below 20.
    setZ(20.0);
}

void HistogramItem::setData(const QVector<QwtIntervalSample> &data)
{
    itemData->barData = data;
    itemChanged();
}

const QVector<QwtIntervalSample> &HistogramItem::intervalData() const
{
    return itemData->barData;
}

void HistogramItem::setBarColor(const QColor &color)
{
    // Setting the same colour again causes no refresh.
    if (itemData->barColor != color) {
        itemData->barColor = color;
        itemChanged();
    }
}

QColor HistogramItem::barColor() const
{
    return itemData->barColor;
}

double HistogramItem::baseValue() const
{
    return itemData->baseValue;
}

bool HistogramItem::hasAttribute(int bits) const
{
    return (itemData->flags & bits) != 0;
}

int HistogramItem::rtti() const
{
    return RttiHistogram;
}

QRectF HistogramItem::boundingRect() const
{
    const QVector<QwtIntervalSample> &bars = itemData->barData;
    // The negative size marks the rectangle as invalid, so an item without bars does not affect
    // the automatic scaling.
    if (bars.isEmpty())
        return QRectF(1.0, 1.0, -2.0, -2.0);
    double left = bars.first().interval.minValue();
    double right = bars.first().interval.maxValue();
    double bottom = bars.first().value;
    double top = bottom;
    // Bars may come in any order. Bars over 0 to 1 with value 3 and over 1 to 2 with value 5 give
    // left 0, width 2, bottom 3 and height 2.
    for (const QwtIntervalSample &bar : bars) {
        left = qMin(left, bar.interval.minValue());
        right = qMax(right, bar.interval.maxValue());
        bottom = qMin(bottom, bar.value);
        top = qMax(top, bar.value);
    }
    return QRectF(left, bottom, right - left, top - bottom);
}

void HistogramItem::draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
                         const QRectF &) const
{
    const QVector<QwtIntervalSample> &bars = itemData->barData;
    painter->setPen(QPen(itemData->barColor));
    // Edges are rounded to whole pixels so that an edge shared by two bars lands on the same
    // column, which the equality test for touching bars relies on.
    const auto pixelX = [&](double x) { return qRound(xMap.transform(x)); };
    const auto pixelY = [&](double y) { return qRound(yMap.transform(y)); };
    const int y0 = pixelY(baseValue());
    const int n = bars.size();
    for (int i = 0; i < n; ++i) {
        const int y2 = pixelY(bars[i].value);
        // A bar whose value rounds to the base's pixel has no height and is skipped.
        if (y2 == y0)
            continue;
        int x1 = pixelX(bars[i].interval.minValue());
        int x2 = pixelX(bars[i].interval.maxValue());
        // On a reversed X axis the interval's minimum lies to the right.
        if (x1 > x2)
            qSwap(x1, x2);
        // A bar that meets the next one on the same side of the base gives up its last
        // pixel column; the last bar but one keeps touching the last.
        if (i < n - 2) {
            const int next = qMin(pixelX(bars[i + 1].interval.minValue()),
                                  pixelX(bars[i + 1].interval.maxValue()));
            const int yy2 = pixelY(bars[i + 1].value);
            // Both comparisons with y0 must agree for the bars to be on the same side. If this bar
            // spans 10 to 20 and the next starts at 20, x2 becomes 19.
            if (x2 == next && yy2 != y0 && (yy2 < y0) == (y2 < y0))
                --x2;
        }
        // The height is negative for a bar above the base, as pixel rows grow downwards; drawBar()
        // normalizes the rectangle.
        drawBar(painter, Qt::Vertical, QRect(x1, y0, x2 - x1, y2 - y0));
    }
}

void HistogramItem::drawBar(QPainter *painter, Qt::Orientation, const QRect &rect) const
{
    // draw() sets the pen once for all bars and the colour is read back from it here, so without
    // save and restore the next bar would take the dark edge colour.
    painter->save();
    const QColor color = painter->pen().color();
    const QRect r = rect.normalized();
    const QColor light = color.lighter(125);
    const QColor dark = color.darker(125);
    const auto edgePen = [](const QColor &c, int width) {
        return QPen(QBrush(c), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    };

    painter->setBrush(color);
    painter->setPen(Qt::NoPen);
    // The fill stays one pixel inside the rectangle, leaving room for the edges. QRect::right() is
    // left + width - 1, so the lines below use right() + 1 for the far side.
    QwtPainter::drawRect(painter, r.left() + 1, r.top() + 1, r.width() - 2, r.height() - 2);
    painter->setBrush(Qt::NoBrush);

    painter->setPen(edgePen(light, 2));
    QwtPainter::drawLine(painter, r.left() + 1, r.top() + 2, r.right() + 1, r.top() + 2);
    painter->setPen(edgePen(dark, 2));
    QwtPainter::drawLine(painter, r.left() + 1, r.bottom(), r.right() + 1, r.bottom());
    painter->setPen(edgePen(light, 1));
    // Each side is two one-pixel lines, the inner one shorter by a pixel at both ends, which
    // bevels the corners. They come after the horizontal edges and so win where they overlap.
    QwtPainter::drawLine(painter, r.left(), r.top() + 1, r.left(), r.bottom());
    QwtPainter::drawLine(painter, r.left() + 1, r.top() + 2, r.left() + 1, r.bottom() - 1);
    painter->setPen(edgePen(dark, 1));
    QwtPainter::drawLine(painter, r.right() + 1, r.top() + 1, r.right() + 1, r.bottom());
    QwtPainter::drawLine(painter, r.right(), r.top() + 2, r.right(), r.bottom() - 1);
    painter->restore();
}
