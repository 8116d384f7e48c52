#pragma once
// The 2-D histogram plot: one list item of a histogram as a colour-coded image, every
// point taking the colour of the cell that holds it, with a colour bar on the right in a
// linear or a logarithmic scale. The plot window makes one for every 2-D drawing; stepping
// through the list items asks the same plot to show another item.

#include <qwt_plot.h>

class HistogramData;
class PlotContext;
class QwtLinearColorMap;
class QwtPlotSpectrogram;

class Plot : public QwtPlot
{
public:
    // window: the plot window, also the Qt parent; context: what the plot reads of the
    // window and the panel; data must outlive the plot. Shows list item 0.
    Plot(QWidget *window, const PlotContext *context, HistogramData *histogramData,
         int scaleMode);
    ~Plot() override;

    // Replaces the image by that of list item `item` (0 to intervalsZ - 1) and redraws;
    // currentItem is the caller's to set.
    void showImage(int item);

    QwtPlotSpectrogram *spectrogram = nullptr;  // owned; replaced by every showImage
    HistogramData *histogramData;               // not owned
    int scaleMode;
    QWidget *plotWindow;
    int currentItem = 0;
    bool commonScale = false;  // the image shown is coloured over all list items

private:
    // The colour map of an item whose largest value is m; the image and the colour bar
    // each own one.
    QwtLinearColorMap *colorMap(int item, float m) const;
    QString intensityTitle() const;

    const PlotContext *context;
};
