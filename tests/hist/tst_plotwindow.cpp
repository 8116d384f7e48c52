#include "histogramparameter.h"
#include "histplot.h"
#include "panelfixture.h"
#include "pdfcheck.h"
#include "plot.h"
#include "scalemode.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "windowfixture.h"

#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>

#include <QDir>
#include <QPrinter>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using HistFixture::at;
namespace P = HistogramParameter;
namespace I = HistogramIntensity;

namespace {

const QString cursorHint = QStringLiteral("Cursor Pos: Press left mouse button in plot region");
const QString zoomHint = QStringLiteral("Zoom: Press mouse button and drag");

// Longitude [0, 3) x Latitude [0, 2) with 2 records in row 0, column 0 and 1 in row 1,
// column 2; by Depth [0, 20) in 2 items, item 1 empty.
struct Drawn : WindowFixture::Window {
    explicit Drawn(int scaleMode = ScaleMode::Linear)
        : Window({at(500, 500), at(500, 500), at(1500, 2500)})
    {
        build(HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 2, 0.0f, 20.0f), P::Longitude,
              P::Latitude, P::Depth, P::Depth);
        plots.resize(800, 600);
        showSpectrogram(scaleMode);
        plots.spectrogramPlot->replot();
    }

    QString status() const { return plots.statusBar()->currentMessage(); }

    // The picker reports a move to the canvas pixel of plot point (x, y).
    void moveTo(double x, double y)
    {
        Plot &plot = *plots.spectrogramPlot;
        emit static_cast<QwtPicker *>(plots.picker)->moved(QPoint(qRound(plot.transform(QwtPlot::xBottom, x)),
                                        qRound(plot.transform(QwtPlot::yLeft, y))));
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPlotWindow : public QObject
{
    Q_OBJECT

private slots:
    // Zoomer, panner and picker exist exactly while the 2-D plot is shown; a new 2-D plot
    // starts in cursor mode with its hint.
    void toolsFollowThePlot()
    {
        Drawn window;
        QVERIFY(window.plots.zoomer && window.plots.panner && window.plots.picker);
        QCOMPARE(window.plots.centralWidget(), static_cast<QWidget *>(window.plots.spectrogramPlot));
        QVERIFY(window.plots.picker->isEnabled());
        QVERIFY(!window.plots.zoomer->isEnabled());
        QCOMPARE(window.status(), cursorHint);
        QCOMPARE(window.plots.contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(window.plots.spectrogramPlot->contentsMargins(), QMargins(5, 5, 5, 5));

        window.showHistogramX(ScaleMode::Linear);
        QVERIFY(!window.plots.zoomer && !window.plots.panner && !window.plots.picker);
        // The window deletes the plot it replaced when control returns to the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.plots.spectrogramPlot.isNull());
        QCOMPARE(window.plots.centralWidget(), static_cast<QWidget *>(window.plots.histogramPlot));
        window.plots.enableZoomMode(true);  // the panel disables zoom here: nothing happens

        window.showSpectrogram(ScaleMode::Logarithmic);
        QVERIFY(window.plots.zoomer && window.plots.panner && window.plots.picker);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.plots.histogramPlot.isNull());
        QVERIFY(window.plots.picker->isEnabled());
        QCOMPARE(window.status(), cursorHint);
        QCOMPARE(window.plots.scaleMode, int(ScaleMode::Logarithmic));
    }

    // Zoom mode: zoomer and panner on, picker off, from the unzoomed view, with its hint;
    // back in cursor mode the zoom is reset again.
    void zoomMode()
    {
        Drawn window;
        window.plots.enableZoomMode(true);
        QCOMPARE(window.status(), zoomHint);
        QVERIFY(window.plots.zoomer->isEnabled());
        QVERIFY(window.plots.panner->isEnabled());
        QVERIFY(!window.plots.picker->isEnabled());
        window.plots.zoomer->zoom(QRectF(0.5, 0.5, 1.0, 1.0));
        QCOMPARE(window.plots.zoomer->zoomRectIndex(), 1u);
        window.plots.enableZoomMode(false);
        QCOMPARE(window.plots.zoomer->zoomRectIndex(), 0u);
        QCOMPARE(window.status(), cursorHint);
        QVERIFY(window.plots.picker->isEnabled());
        QVERIFY(!window.plots.panner->isEnabled());
    }

    // The position and the value under the cursor: inside the limits the cell's count (the
    // shown value less 1 in the logarithmic mode), on the border 0 shown, outside "nun";
    // the hint returns when the button is released.
    void pickerReadings_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("item");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("pattern");  // %1, %2: the point as the picker read it
        const int lin = ScaleMode::Linear;
        const int log = ScaleMode::Logarithmic;
        QTest::newRow("inside, linear") << lin << 0 << 0.5 << 0.5 << "X = %1, Y = %2 N = 2";
        QTest::newRow("inside, logarithmic") << log << 0 << 0.5 << 0.5 << "X = %1, Y = %2 N = 2";
        QTest::newRow("zero cell, logarithmic") << log << 0 << 1.5 << 0.5 << "X = %1, Y = %2 N = 0";
        // The canvas begins at the lower limits: its first pixel reads them exactly.
        QTest::newRow("border, logarithmic") << log << 0 << 0.0 << 0.5 << "X = %1, Y = %2 N = -1";
        QTest::newRow("border, linear") << lin << 0 << 0.5 << 0.0 << "X = %1, Y = %2 N = 0";
        QTest::newRow("empty item, logarithmic") << log << 1 << 0.5 << 0.5 << "X = %1, Y = %2 N = -1";
        QTest::newRow("outside") << lin << 0 << -0.25 << 1.0 << "X = %1, Y = %2 N = nun";
    }
    void pickerReadings()
    {
        QFETCH(int, mode);
        QFETCH(int, item);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, pattern);
        Drawn window(mode);
        Plot &plot = *window.plots.spectrogramPlot;
        plot.showImage(item);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
        QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0.0);
        window.moveTo(x, y);
        const int px = qRound(plot.transform(QwtPlot::xBottom, x));
        const int py = qRound(plot.transform(QwtPlot::yLeft, y));
        const double readX = plot.invTransform(QwtPlot::xBottom, px);
        const double readY = plot.invTransform(QwtPlot::yLeft, py);
        if (x == 0.0 || y == 0.0)
            QVERIFY2(readX == x || readY == y, "the border pixel reads the limit itself");
        QCOMPARE(window.status(), pattern.arg(QString::asprintf("%g", readX), QString::asprintf("%g", readY)));
        emit static_cast<QwtPicker *>(window.plots.picker)->selected(QPolygon());
        QCOMPARE(window.status(), cursorHint);
    }

    // What the plots read of the window: the panel's drawn names, the common scale, and the
    // main window's palette (the application's when there is none).
    void plotContext()
    {
        QWidget mainWindow;
        QPalette palette = mainWindow.palette();
        palette.setColor(QPalette::Window, QColor(1, 2, 3));
        mainWindow.setPalette(palette);
        WindowFixture::Window window({at(500, 500, 0, 0, 350)}, QString(), &mainWindow);
        WindowFixture::Drawing drawing;
        drawing.intensity = I::Maximum;
        drawing.minMaxParameter = QStringLiteral("m2");
        window.build(HistogramGrid(3, 0.0f, 3.0f, 2, 0.0f, 2.0f, 1, 0.0f, 0.0f), P::Longitude,
                     P::Latitude, P::Depth, P::M2, drawing);
        window.plots.commonScale = true;
        window.showHistogramY(ScaleMode::Linear);
        QCOMPARE(window.plots.drawnIntensity(), int(I::Maximum));
        QCOMPARE(window.plots.drawnMinMaxParameter(), QStringLiteral("m2"));
        QCOMPARE(window.plots.drawnWeightType(), QStringLiteral("Energy"));
        QVERIFY(window.plots.sharedScale());
        QCOMPARE(window.plots.mainPalette().color(QPalette::Window), QColor(1, 2, 3));
        QCOMPARE(window.plots.histogramPlot->title().text(), QStringLiteral("Tabulated maximums"));
        QCOMPARE(window.plots.histogramPlot->canvasBackground().color(), QColor(1, 2, 3));
        QVERIFY(window.plots.histogramPlot->commonScale);
        QCOMPARE(window.plots.histogramPlot->axis, 1);
        QCOMPARE(window.dialog->windowTitle(), QStringLiteral("unnamed - Draw Histogram Panel"));
    }

    // The PDF: a complete file of one landscape page under the name as typed, made by
    // "Histogram PDF printer panel"; cancelled, nothing; a name that cannot be written, a
    // warning and no file.
    void exportPdf()
    {
        QTemporaryDir folder;
        Drawn window;
        ScriptedPrompt prompt;
        const QString typed = folder.filePath(QStringLiteral("histogram"));
        prompt.answerFile(typed).answerFile(QString()).answerFile(folder.filePath(QStringLiteral("none/x.pdf")));
        window.plots.exportPDF();
        const PdfCheck::Facts facts = PdfCheck::read(fileBytes(typed));
        QVERIFY(facts.complete);
        QCOMPARE(facts.pages, 1);
        QVERIFY(facts.landscape);
        QCOMPARE(facts.creator, QStringLiteral("Histogram PDF printer panel"));
        QCOMPARE(facts.title, QString());
        QCOMPARE(prompt.shown.first().title, QStringLiteral("Export File Name"));
        QCOMPARE(prompt.shown.first().filter, QStringLiteral("PDF Documents (*.pdf)"));

        window.plots.exportPDF();
        window.plots.exportPDF();
        QCOMPARE(prompt.messages(),
                 QStringList(QStringLiteral("Can't open for writing file\n '%1' \n"
                                            "No such file or directory")
                                 .arg(folder.filePath(QStringLiteral("none/x.pdf")))));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList(QStringLiteral("histogram")));
    }

    // Printing: the print dialog gets a landscape printer named after the plot's title
    // (" -- " for its line feeds) by "Printer panel"; a rejected dialog prints nothing.
    void print()
    {
        QTemporaryDir folder;
        Drawn window;
        window.plots.spectrogramPlot->showImage(1);
        ScriptedPrompt prompt;
        const QString output = folder.filePath(QStringLiteral("printed.pdf"));
        QString documentName;
        QString creator;
        bool landscape = false;
        prompt.answerPrint([&](QPrinter &printer) {
            documentName = printer.docName();
            creator = printer.creator();
            landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(output);
            return true;
        });
        prompt.answerPrint(false);
        window.plots.print();
        QCOMPARE(documentName,
                 QStringLiteral("Intensity as frequencies of earthquakes --  2-D histogram is empty"));
        QCOMPARE(creator, QStringLiteral("Printer panel"));
        QVERIFY(landscape);
        const PdfCheck::Facts facts = PdfCheck::read(fileBytes(output));
        QVERIFY(facts.complete);
        QCOMPARE(facts.pages, 1);
        QVERIFY(facts.landscape);
        QCOMPARE(facts.title, documentName);

        QFile::remove(output);
        window.plots.print();
        QCOMPARE(prompt.pending(), 0);
        QVERIFY(!QFile::exists(output));
    }

    // After a refused first drawing (one record: its longitude is both limits) there is
    // nothing to print, export or zoom: no dialog opens.
    void nothingShown()
    {
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Ok);
        PanelFixture::Panel window({at(500, 500)});
        QCOMPARE(prompt.messages().size(), 1);
        prompt.clear();
        window.plots.print();
        window.plots.exportPDF();
        window.plots.enableZoomMode(true);
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(window.plots.centralWidget() == nullptr);
    }
};

TREMLIST_TEST(TestPlotWindow)
#include "tst_plotwindow.moc"
