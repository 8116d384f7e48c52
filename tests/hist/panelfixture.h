#pragma once
// The Draw Histogram Panel on an open catalog, as the main window opens it: the records are
// the working catalog of a catalog view in a scratch work folder, so the panel's scan and
// drawings read them through the catalog table, and the dialog is built with the settings
// the test holds.

#include "cattable.h"
#include "csffixture.h"
#include "freshsettings.h"
#include "histogramcontrol.h"
#include "histogramdata.h"
#include "histogramsettings.h"
#include "mainwindowplot.h"
#include "settingsparameters.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QTemporaryDir>

#include <memory>

namespace PanelFixture {

// The records as the open catalog: CatTable::current holds them while this lives.
struct OpenCatalog {
    QTemporaryDir dir;
    std::unique_ptr<ViewCatalogImpl> view;

    OpenCatalog(const QVector<CatalogRecord> &records, SettingsParameters &settings,
                const Fixture::CsfOptions &options = Fixture::CsfOptions())
    {
        WorkFolder::setPath(dir.path());
        if (!Fixture::writeCsf(WorkFolder::openBinPath(), records, options))
            qFatal("cannot write the working catalog");
        view = std::make_unique<ViewCatalogImpl>(nullptr, 50);
        view->table->setCatalog(nullptr, &settings, 1);
    }
    ~OpenCatalog()
    {
        view.reset();
        WorkFolder::setPath(QString());
    }
};

struct Panel {
    FreshSettings fresh;
    SettingsParameters settings;
    OpenCatalog catalog;
    std::unique_ptr<HistogramSettings> dialog;
    HistogramControl &panel;
    MainWindowPlot &plots;

    explicit Panel(const QVector<CatalogRecord> &records,
                   const Fixture::CsfOptions &options = Fixture::CsfOptions())
        : catalog(records, settings, options),
          dialog(std::make_unique<HistogramSettings>(&settings, nullptr,
                                                     QStringLiteral("/data/socal.csf"))),
          panel(*dialog->control), plots(*dialog->plotWindow)
    {
    }

    // Calls a slot of the panel by name, as its button or box would.
    void call(const char *slot) { QMetaObject::invokeMethod(&panel, slot); }
    void drawSpectrogram() { panel.GetSpectrogram(); }
    void drawHistogramX() { call("GetHistogramX"); }
    void drawHistogramY() { call("GetHistogramY"); }
};

} // namespace PanelFixture
