#pragma once
// The plot area of the Draw Histogram Panel: shows one plot at a time, the 2-D histogram
// (with a zoomer, a panner and a point picker whose readings appear in the status bar) or a
// 1-D histogram, and prints it or exports it as PDF or CSV. It lends the plots what they
// read of the window and of the panel.

#include "plotcontext.h"
#include "scalemode.h"
#include "wayout.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class HistPlot;
class HistogramControl;
class HistogramData;
class Plot;
class QwtPlot;
class QwtPlotPanner;
class QwtPlotPicker;
class QwtPlotZoomer;

class MainWindowPlot : public QMainWindow, public PlotContext
{
    Q_OBJECT

public:
    // parent: the histogram dialog, whose panel the window reads.
    explicit MainWindowPlot(QWidget *parent);
    ~MainWindowPlot() override;

    // Shows list item 0 of the 2-D histogram of data, in cursor mode.
    void setSpectrogram(HistogramData *data, int scaleMode);
    // Show list item 0 of the 1-D histogram along X or along Y.
    void setHistogramX(HistogramData *data, int scaleMode);
    void setHistogramY(HistogramData *data, int scaleMode);
    // Zoom mode (zoomer and panner on, picker off) or cursor mode, each from the unzoomed
    // view; only while the 2-D histogram is shown.
    void enableZoomMode(bool on);
    // A status-bar message; a null text shows the hint of the current mode.
    void showInfo(const QString &text);
    // Print the plot shown, save it as a PDF file, or save its values as a CSV file.
    void print();
    void exportPDF();
    void exportCSV(HistogramData *data);

    // What the plots read.
    bool sharedScale() const override;
    int drawnIntensity() const override;
    QString drawnWeightType() const override;
    QString drawnMinMaxParameter() const override;
    QPalette mainPalette() const override;

    QPointer<Plot> spectrogramPlot;      // the 2-D plot made last
    QPointer<HistPlot> histogramPlot;    // the 1-D plot made last
    QwtPlotZoomer *zoomer = nullptr;     // on the 2-D plot only
    QwtPlotPicker *picker = nullptr;
    QwtPlotPanner *panner = nullptr;
    QWidget *owner;
    HistogramData *histogramData = nullptr;  // of the plot drawn last; not owned
    int scaleMode = ScaleMode::Linear;
    bool commonScale = false;
    // The time a CSV export is stamped with.
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

protected:
    // A plot fits its scales to its size whenever that or its scales change.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void moved(const QPoint &pos);
    void selected(const QPolygon &polygon);

private:
    // The least size of every plot: that of the first one drawn, the one the window opens
    // with. Each plot fits its labels to the size it is given, so that no drawing changes
    // the window's size.
    QSize leastPlotSize;

    HistogramControl *panel() const;
    // The plot the panel's flags name, if it is there.
    QwtPlot *shownPlot() const;
    int shownItem() const;
    void releaseTools();
    void showPlot(QwtPlot *plot);
    void setHistogram(HistogramData *data, int axis, int scaleMode);
    // Writes bytes under name through a temporary file; warns and gives false when it fails.
    bool writeFile(const QString &name, const QByteArray &bytes, WayOut wayOut);
    // The warning of an output that was not written, with why.
    void warnNotWritten(const QString &name, const QString &reason);
};
