#pragma once
// The catalog view that benchmark cases work on: the case's catalog copied onto the working
// catalog of a scratch work folder and shown in a catalog view, as the main window opens it.

#include "benchsupport.h"

#include "catalogio.h"
#include "cattable.h"
#include "projectparameters.h"
#include "settingsparameters.h"
#include "propertyintspinvalue.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QFile>

#include <memory>

struct ViewBench {
    SettingsParameters settings;
    ProjectParameters project;  // what the tasks on the view read
    std::unique_ptr<ViewCatalogImpl> view;

    // A view of `segment` rows on a fresh copy of the case's catalog, not yet attached.
    ViewBench(BenchContext &context, int segment)
    {
        BenchSupport::prepareWorkingCatalog(context);
        settings.segmentSize->value = QString::number(segment);
        view = std::make_unique<ViewCatalogImpl>(nullptr, segment);
    }

    // Opens the working catalog in the view: the time index, the order check, a segment.
    void attach()
    {
        view->table->setCatalog(nullptr, &settings, 1);
        BenchSupport::reportMessages();
    }
};
