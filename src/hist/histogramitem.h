#pragma once
// A plot item that draws histogram bars: one vertical bar per interval, rising from the
// base value (1 on a logarithmic count axis, 0 on a linear one) to the interval's value,
// filled and edged light and dark so that it looks raised. Neighbouring bars on the same
// side of the base keep one pixel apart.

#include <qwt_plot_item.h>
#include <qwt_samples.h>

#include <QColor>
#include <QVector>

#include <memory>

class HistogramItem : public QwtPlotItem
{
public:
    // The run-time type of histogram items among the plot items.
    static constexpr int RttiHistogram = QwtPlotItem::Rtti_PlotUserItem + 1;

    explicit HistogramItem(int scaleMode, const QString &title = QString());
    HistogramItem(int scaleMode, const QwtText &title);
    ~HistogramItem() override;

    // The bars: an interval of X and a value each.
    void setData(const QVector<QwtIntervalSample> &data);
    const QVector<QwtIntervalSample> &intervalData() const;

    void setBarColor(const QColor &color);
    QColor barColor() const;
    double baseValue() const;
    bool hasAttribute(int bits) const;

    int rtti() const override;
    void draw(QPainter *painter, const QwtScaleMap &xMap, const QwtScaleMap &yMap,
              const QRectF &canvasRect) const override;
    // The rectangle of the bars' intervals and values, not extended to the base value.
    QRectF boundingRect() const override;

protected:
    // Draws one bar in the painter's pen colour.
    virtual void drawBar(QPainter *painter, Qt::Orientation orientation, const QRect &rect) const;

private:
    void init();

    struct HistogramItemData {
        int flags = 0;  // attribute bits: none, so every bar stands vertically
        QVector<QwtIntervalSample> barData;
        QColor barColor;
        double baseValue = 0.0;
    };
    std::unique_ptr<HistogramItemData> itemData;
    int scaleMode;
};
