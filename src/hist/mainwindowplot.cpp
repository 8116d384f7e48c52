/*
 * Shows one Qwt plot at a time as the central widget, either the two-dimensional spectrogram or a
 * bar histogram, and handles its mouse tools, status line, printing and export. Setting a plot
 * releases the old tools, builds the new plot, prepares it in showPlot() and installs it. HistPlot
 * reads the drawn intensity, texts and palette back through this window, which fetches them from
 * the dialog and its panel. The panel's flags decide which plot print() and the exports take. Both
 * exports end in writeFile(), which reports a failed write to the user.
 */
#include "mainwindowplot.h"

#include "atomicfilewriter.h"
#include "dictionary.h"
#include "histogramcontrol.h"
#include "histogramcsv.h"
#include "histogramdata.h"
#include "histogramsettings.h"
#include "histplot.h"
#include "plot.h"
#include "plotstyle.h"
#include "prompt.h"
#include "spectrogramdata.h"

#include <qwt_picker_machine.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_plot_zoomer.h>

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QStatusBar>

namespace {

// Marked for translation here but stored untranslated; showInfo() passes the chosen hint to tr()
// when it is shown.
const char *const zoomHint = QT_TRANSLATE_NOOP("MainWindowPlot", "Zoom: Press mouse button and drag");
const char *const cursorHint
    = QT_TRANSLATE_NOOP("MainWindowPlot", "Cursor Pos: Press left mouse button in plot region");

// A PDF written to its end.
bool completePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// owner is kept apart from the Qt parent: the dialog puts this window into its splitter, which
// then becomes the parent, while panel() must still find the dialog.
MainWindowPlot::MainWindowPlot(QWidget *parent) : QMainWindow(parent), owner(parent)
{
    if (parent)
        setFont(parent->font());
    statusBar()->setSizeGripEnabled(false);
}

MainWindowPlot::~MainWindowPlot()
{
    releaseTools();
}

// Null when the owner is not a HistogramSettings or its panel is not set yet; callers must test
// for it and fall back to 0, an empty text or no plot.
HistogramControl *MainWindowPlot::panel() const
{
    const auto *dialog = qobject_cast<HistogramSettings *>(owner);
    return dialog ? dialog->control : nullptr;
}

bool MainWindowPlot::sharedScale() const
{
    return commonScale;
}

int MainWindowPlot::drawnIntensity() const
{
    const HistogramControl *control = panel();
    return control ? control->drawnIntensity : 0;
}

QString MainWindowPlot::drawnWeightType() const
{
    const HistogramControl *control = panel();
    return control ? control->drawnWeightType : QString();
}

QString MainWindowPlot::drawnMinMaxParameter() const
{
    const HistogramControl *control = panel();
    return control ? control->drawnMinMaxParameter : QString();
}

QPalette MainWindowPlot::mainPalette() const
{
    const auto *dialog = qobject_cast<HistogramSettings *>(owner);
    return dialog && dialog->mainWindow ? dialog->mainWindow->palette() : QApplication::palette();
}

// Must run before setCentralWidget() swaps the plot: the tools are children of the old canvas and
// would be destroyed with it, leaving these pointers dangling. The nulls also tell
// enableZoomMode() and showInfo() that there are no tools.
void MainWindowPlot::releaseTools()
{
    delete zoomer;
    delete panner;
    delete picker;
    zoomer = nullptr;
    panner = nullptr;
    picker = nullptr;
}

void MainWindowPlot::showPlot(QwtPlot *plot)
{
    plot->setContentsMargins(5, 5, 5, 5);
    // Taken from the first plot alone and reused for later ones, so the least size stays the same
    // from drawing to drawing, whatever their titles and labels need.
    if (!leastPlotSize.isValid())
        leastPlotSize = plot->minimumSizeHint();
    plot->setMinimumSize(leastPlotSize);
    plot->installEventFilter(this);
    setContextMenuPolicy(Qt::NoContextMenu);
}

bool MainWindowPlot::eventFilter(QObject *watched, QEvent *event)
{
    // A plot lays itself out anew when its scales change (a list item, a zoom): only
    // where they need more room than it has do they change once more, so that this ends.
    auto *plot = qobject_cast<QwtPlot *>(watched);
    if (plot && event->type() == QEvent::Resize)
        PlotStyle::refitScales(plot);
    else if (plot && event->type() == QEvent::LayoutRequest)
        PlotStyle::fitScales(plot);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowPlot::setSpectrogram(HistogramData *data, int mode)
{
    histogramData = data;
    releaseTools();
    auto *plot = new Plot(this, this, data, mode);
    spectrogramPlot = plot;
    scaleMode = mode;
    showPlot(plot);

    // The zoomer replots first, so its base is the scales as drawn.
    zoomer = new QwtPlotZoomer(plot->canvas(), true);
    // In QwtPlotZoomer, MouseSelect2 returns to the base scales and MouseSelect3 goes back one
    // zoom step; here these are Ctrl with the right button and the right button alone.
    zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
    zoomer->setRubberBand(QwtPicker::RectRubberBand);
    zoomer->setRubberBandPen(QColor(Qt::green));
    zoomer->setTrackerMode(QwtPicker::ActiveOnly);
    zoomer->setTrackerPen(QColor(Qt::white));
    panner = new QwtPlotPanner(plot->canvas());
    panner->setMouseButton(Qt::MiddleButton);
    picker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPlotPicker::CrossRubberBand,
                               QwtPicker::AlwaysOn, plot->canvas());
    // The picker takes ownership of the machine, which follows one point from button press to
    // release, so moved() runs during the drag and selected() at its end.
    picker->setStateMachine(new QwtPickerDragPointMachine);
    picker->setRubberBandPen(QColor(Qt::green));
    picker->setTrackerPen(QColor(Qt::white));

    // QMainWindow deletes the central widget it replaces, so the former plot goes here.
    setCentralWidget(plot);
    // Needs all three tools to exist, because it tests the zoomer alone before using the others.
    enableZoomMode(false);
    showInfo(QString());
    connect(picker, QOverload<const QPoint &>::of(&QwtPicker::moved), this, &MainWindowPlot::moved);
    connect(picker, QOverload<const QPolygon &>::of(&QwtPicker::selected), this,
            &MainWindowPlot::selected);
}

void MainWindowPlot::setHistogram(HistogramData *data, int axis, int mode)
{
    histogramData = data;
    releaseTools();
    // The window goes in twice: as the Qt parent and as the PlotContext that HistPlot already
    // queries during construction. No tools are made for bars, so enableZoomMode() returns at
    // once.
    auto *plot = new HistPlot(this, this, data, axis, mode);
    histogramPlot = plot;
    scaleMode = mode;
    showPlot(plot);
    setCentralWidget(plot);
}

void MainWindowPlot::setHistogramX(HistogramData *data, int mode)
{
    setHistogram(data, 0, mode);
}

void MainWindowPlot::setHistogramY(HistogramData *data, int mode)
{
    setHistogram(data, 1, mode);
}

void MainWindowPlot::enableZoomMode(bool on)
{
    if (!zoomer)
        return;
    // The zoomer and the picker both answer to the left button, so one is disabled whenever the
    // other is enabled.
    panner->setEnabled(on);
    zoomer->setEnabled(on);
    zoomer->zoom(0);
    picker->setEnabled(!on);
    showInfo(QString());
}

void MainWindowPlot::showInfo(const QString &text)
{
    QString info = text;
    // Null, not merely empty, asks for a hint: QString() gives the zoom hint while the picker is
    // disabled and the cursor hint otherwise.
    if (info.isNull())
        info = tr(picker && !picker->isEnabled() ? zoomHint : cursorHint);
    statusBar()->showMessage(info);
}

void MainWindowPlot::moved(const QPoint &pos)
{
    if (!spectrogramPlot || !histogramData)
        return;
    const double x = spectrogramPlot->invTransform(QwtPlot::xBottom, pos.x());
    const double y = spectrogramPlot->invTransform(QwtPlot::yLeft, pos.y());
    const HistogramGrid &grid = *histogramData->grid;
    QString info;
    if (x >= grid.minX && x <= grid.maxX && y >= grid.minY && y <= grid.maxY) {
        const auto *raster = static_cast<const SpectrogramData *>(spectrogramPlot->spectrogram->data());
        double n = raster->value(x, y);
        // On a logarithmic scale the readout is one less than the raster value: 6 in the raster
        // shows as N = 5.
        if (scaleMode == ScaleMode::Logarithmic)
            n -= 1.0;
        info = QString::asprintf("X = %g, Y = %g N = %g", x, y, n);
    } else {
        info = QString::asprintf("X = %g, Y = %g N = nun", x, y);
    }
    showInfo(info);
}

void MainWindowPlot::selected(const QPolygon &)
{
    showInfo(QString());
}

QwtPlot *MainWindowPlot::shownPlot() const
{
    const HistogramControl *control = panel();
    if (!control)
        return nullptr;
    // The bar histogram flags win over the spectrogram flag; exportCSV() chooses its view in the
    // same order, and the two must agree.
    if (control->showsHistogramX || control->showsHistogramY)
        return histogramPlot;
    if (control->showsSpectrogram)
        return spectrogramPlot;
    return nullptr;
}

int MainWindowPlot::shownItem() const
{
    const HistogramControl *control = panel();
    if (control && (control->showsHistogramX || control->showsHistogramY) && histogramPlot)
        return histogramPlot->currentItem;
    return spectrogramPlot ? spectrogramPlot->currentItem : 0;
}

void MainWindowPlot::print()
{
    QwtPlot *plot = shownPlot();
    if (!plot)
        return;
    QPrinter printer;
    QString documentName = plot->title().text();
    if (!documentName.isEmpty()) {
        // A title can have two lines, as when HistPlot adds "Histogram is empty"; the print job's
        // name is made a single line.
        documentName.replace(QLatin1Char('\n'), tr(" -- "));
        printer.setDocName(documentName);
    }
    printer.setCreator(QStringLiteral("Printer panel"));
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!Prompt::printDialog(&printer, nullptr))
        return;
    QwtPlotRenderer renderer;
    if (printer.colorMode() == QPrinter::GrayScale)
        renderer.setDiscardFlags(QwtPlotRenderer::DiscardBackground
                                 | QwtPlotRenderer::DiscardCanvasBackground);
    renderer.renderTo(plot, printer);
}

void MainWindowPlot::exportPDF()
{
    QwtPlot *plot = shownPlot();
    if (!plot)
        return;
    const QString name = Prompt::saveFileName(this, tr("Export File Name"), QString(),
                                               tr("PDF Documents (*.pdf)"));
    if (name.isEmpty())
        return;
    // The document is drawn in memory on the page of a default landscape PDF printer, then
    // written as every other file the program writes, complete or not at all: a printer
    // writing a file of its own would give no reason when that write fails.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageOrientation(QPageLayout::Landscape);
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The writer lives in a block of its own, so the document is finished and the writer gone
        // before the bytes are checked and saved.
        QPdfWriter pdf(&document);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setCreator(QStringLiteral("Histogram PDF printer panel"));
        QwtPlotRenderer().renderTo(plot, pdf);
    }
    if (!completePdf(document.data())) {
        warnNotWritten(name, tr("The plot could not be drawn as a PDF document."));
        return;
    }
    writeFile(name, document.data(), WayOut::HistogramPdf);
}

void MainWindowPlot::exportCSV(HistogramData *data)
{
    const HistogramControl *control = panel();
    if (!data || !control || !shownPlot())
        return;
    QString name = Prompt::saveFileName(this, tr("Export File Name"), QString(),
                                        tr("Microsoft Exel CSV Documents (*%1)").arg(QStringLiteral(".csv")));
    if (name.isEmpty())
        return;
    // The search for the suffix starts five characters from the end: in "table.csv", 9 long, it
    // starts at 4 and finds the suffix at 5. qMax keeps the start at 0 for shorter names.
    const int from = qMax(0, name.size() - 5);
    if (name.indexOf(QLatin1String(".csv"), from) < 0
        && name.indexOf(QLatin1String(".CSV"), from) < 0) {
        name += QLatin1String(".csv");
        // The name has changed since the save dialog returned it, so a file that already bears the
        // new name needs its own question.
        if (!Prompt::confirmOverwrite(this, name))
            return;
    }

    HistogramCsv csv;
    csv.data = data;
    csv.view = control->showsHistogramX ? HistogramCsv::AlongX
        : control->showsHistogramY      ? HistogramCsv::AlongY
                                        : HistogramCsv::TwoD;
    csv.item = shownItem();
    csv.intensity = control->drawnIntensity;
    csv.weightType = control->drawnWeightType;
    csv.weightMagnitude = control->drawnWeightMagnitude;
    csv.coefficientA = control->drawnCoefficientA;
    csv.coefficientB = control->drawnCoefficientB;
    csv.catalogFile = control->owner ? control->owner->catalogFile : QString();
    csv.firstDate = control->minTexts[HistogramParameter::Years];
    csv.lastDate = control->maxTexts[HistogramParameter::Years];
    csv.commonScale = commonScale;
    csv.scaleMode = scaleMode;
    csv.created = clock();
    // The table is UTF-8, so any catalog name is written as it is.
    writeFile(name, csv.text().toUtf8(), WayOut::HistogramCsv);
}

bool MainWindowPlot::writeFile(const QString &name, const QByteArray &bytes, WayOut wayOut)
{
    AtomicFileWriter writer(name, wayOut);
    // Stops at the first step that fails, so nothing is committed after a failed open or write;
    // the reason is then read from the writer while it still exists.
    if (writer.open() && writer.write(bytes.constData(), bytes.size()) && writer.commit())
        return true;
    warnNotWritten(name, writer.errorString());
    return false;
}

void MainWindowPlot::warnNotWritten(const QString &name, const QString &reason)
{
    Prompt::warning(this, QString(),
                    tr("Can't open for writing file\n '%1' ").arg(name) + QLatin1Char('\n')
                        + reason);
}
