// The Draw Histogram Panel on the open catalog: opening the window (the catalog summary and
// the first 2-D drawing), and the draw commands as the user runs them, each with the
// parameter check, the binning when a parameter of the data changed, and the plot rendered
// offscreen at 800 x 600.

#include "bench.h"
#include "benchsupport.h"
#include "benchview.h"

#include "histogramcontrol.h"
#include "histogramdata.h"
#include "histogramsettings.h"
#include "histplot.h"
#include "mainwindowplot.h"
#include "plot.h"

#include <qwt_plot_renderer.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QSpinBox>

#include <memory>

namespace {

using BenchSupport::reportMessages;

// The case's catalog opened as the main window opens it, and the histogram window on it.
struct PanelBench : ViewBench {
    using ViewBench::ViewBench;
    std::unique_ptr<HistogramSettings> dialog;
};

std::unique_ptr<PanelBench> bench;

// The windows go while the application still exists.
void releaseBench()
{
    bench.reset();
}

void openCatalog(BenchContext &context)
{
    static const bool released = (qAddPostRoutine(releaseBench), true);
    Q_UNUSED(released)
    bench.reset();
    bench = std::make_unique<PanelBench>(context, 50);
    bench->attach();
}

void openWindow(BenchContext &context)
{
    openCatalog(context);
    bench->dialog = std::make_unique<HistogramSettings>(&bench->settings, nullptr,
                                                        QStringLiteral("bench.csf"));
    reportMessages();
}

void closeWindow(BenchContext &)
{
    bench.reset();
}

// The plots a drawing replaced go as the event loop would take them.
void dropReplacedPlots()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void render(QwtPlot *plot)
{
    const QSize size(800, 600);
    plot->resize(size);
    QImage image(size, QImage::Format_ARGB32);
    QwtPlotRenderer().renderTo(plot, image);
    Bench::consume(double(image.pixel(400, 300)));
}

HistogramControl &panel()
{
    return *bench->dialog->control;
}

MainWindowPlot &plots()
{
    return *bench->dialog->plotWindow;
}

// A new interval count on X at every run, so that each drawing bins the catalog again.
void changeIntervals()
{
    QSpinBox *box = panel().spinBoxIntervalX;
    box->setValue(box->value() == 100 ? 105 : 100);
}

void drawHistogramX()
{
    dropReplacedPlots();
    QMetaObject::invokeMethod(&panel(), "GetHistogramX");
    render(plots().histogramPlot);
    reportMessages();
}

} // namespace

TREMLIST_BENCH("hist panel: open the window (summary, first 2-D draw)", [](BenchContext &) {
    dropReplacedPlots();
    HistogramSettings dialog(&bench->settings, nullptr, QStringLiteral("bench.csf"));
    Bench::consume(double(dialog.control->histogramData->cellMax));
    reportMessages();
}, openCatalog, closeWindow)

TREMLIST_BENCH("hist panel: 2-D draw command with rebuild (check, bin, render)", [](BenchContext &) {
    dropReplacedPlots();
    changeIntervals();
    panel().GetSpectrogram();
    render(plots().spectrogramPlot);
    reportMessages();
}, openWindow, closeWindow)

TREMLIST_BENCH("hist panel: 1-D draw command with rebuild (check, bin, render)", [](BenchContext &) {
    changeIntervals();
    drawHistogramX();
}, openWindow, closeWindow)

TREMLIST_BENCH("hist panel: 1-D draw command without rebuild (check, render)", [](BenchContext &) {
    drawHistogramX();
}, openWindow, closeWindow)
