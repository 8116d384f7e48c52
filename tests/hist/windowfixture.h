#pragma once
// The histogram dialog of the window tests on a fixture catalog: the panel's drawn state
// and data are set as a drawing command sets them, and the plot window is asked to show
// the 2-D or a 1-D histogram of them.

#include "freshsettings.h"
#include "histfixture.h"
#include "histogramcontrol.h"
#include "histogramdata.h"
#include "histogramsettings.h"
#include "mainwindowplot.h"
#include "settingsparameters.h"

#include <memory>

namespace WindowFixture {

// What a drawing was built with.
struct Drawing {
    int intensity = 0;
    QString weightType = QStringLiteral("Energy");
    QString coefficientA = QStringLiteral("11.8");
    QString coefficientB = QStringLiteral("1.5");
    QString weightMagnitude = QStringLiteral("m1");
    QString minMaxParameter = QStringLiteral("Depth");
};

struct Window {
    FreshSettings fresh;
    SettingsParameters settings;
    HistFixture::Catalog catalog;
    std::unique_ptr<HistogramSettings> dialog;
    HistogramControl &panel;
    MainWindowPlot &plots;

    explicit Window(const QVector<CatalogRecord> &records,
                    const QString &catalogFile = QStringLiteral("/data/socal.csf"),
                    QWidget *mainWindow = nullptr)
        : catalog(records),
          dialog(std::make_unique<HistogramSettings>(&settings, mainWindow, catalogFile)),
          panel(*dialog->control), plots(*dialog->plotWindow)
    {
        panel.minTexts[0] = QStringLiteral("1994/ 1/14  9: 2 (1994.036)");
        panel.maxTexts[0] = QStringLiteral("1994/ 1/17 12:32 (1994.045)");
    }

    // Builds the panel's data as a rebuild does: the drawn state first, then the data read
    // from the panel.
    void build(const HistogramGrid &grid, int xParam, int yParam, int zParam, int minMaxParam,
               const Drawing &drawing = Drawing())
    {
        panel.drawnIntensity = drawing.intensity;
        panel.drawnWeightType = drawing.weightType;
        panel.drawnCoefficientA = drawing.coefficientA;
        panel.drawnCoefficientB = drawing.coefficientB;
        panel.lineEditWeightA->setText(drawing.coefficientA);
        panel.lineEditWeightB->setText(drawing.coefficientB);
        panel.drawnWeightMagnitude = drawing.weightMagnitude;
        panel.drawnMinMaxParameter = drawing.minMaxParameter;
        panel.catalogStream = &catalog.file;
        delete panel.histogramData;
        delete panel.histogramGrid;
        panel.histogramGrid = new HistogramGrid(grid);
        panel.histogramData = new HistogramData(&panel, panel.histogramGrid, xParam, yParam,
                                                zParam, minMaxParam);
    }

    void show(bool spectrogram, bool alongX, bool alongY, int scaleMode)
    {
        if (spectrogram)
            plots.setSpectrogram(panel.histogramData, scaleMode);
        else if (alongX)
            plots.setHistogramX(panel.histogramData, scaleMode);
        else
            plots.setHistogramY(panel.histogramData, scaleMode);
        panel.showsSpectrogram = spectrogram;
        panel.showsHistogramX = alongX;
        panel.showsHistogramY = alongY;
    }
    void showSpectrogram(int scaleMode) { show(true, false, false, scaleMode); }
    void showHistogramX(int scaleMode) { show(false, true, false, scaleMode); }
    void showHistogramY(int scaleMode) { show(false, false, true, scaleMode); }
};

} // namespace WindowFixture
