#pragma once
// The 1-D histogram plot: one list item of a histogram along axis X or axis Y as shaded
// vertical bars, one per interval, as high as the item's marginal value there, with the
// count scale on both the left and the right axis. The plot window makes one for every
// 1-D drawing; stepping through the list items asks the same plot to show another item.

#include <qwt_plot.h>

class HistogramData;
class HistogramItem;
class PlotContext;

class HistPlot : public QwtPlot
{
public:
    // window: the plot window, also the Qt parent; context: what the plot reads of the
    // window and the panel; data must outlive the plot; axis 0 along X, 1 along Y. Shows
    // list item 0.
    HistPlot(QWidget *window, const PlotContext *context, HistogramData *histogramData,
             int axis, int scaleMode);
    ~HistPlot() override;

    // Replaces the bars by those of list item `item` (0 to intervalsZ - 1) and redraws;
    // currentItem is the caller's to set.
    void showImage(int item);

    int axis;
    int scaleMode;
    HistogramData *histogramData;  // not owned
    QWidget *plotWindow;
    int currentItem = 0;
    HistogramItem *histogramItem = nullptr;  // owned; replaced by every showImage
    bool commonScale = false;  // the count axes span the maximum over all list items

private:
    QString countTitle() const;
    QString plotTitle() const;

    const PlotContext *context;
};
