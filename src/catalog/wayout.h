#pragma once
// Where the user turns when a save is refused because its folder takes no temporary file:
// the command, or the file dialog of the same command, in which another folder is chosen.
// Each command that writes a file the user named has its own sentence, built here.

#include <QString>

enum class WayOut {
    None,            // work files: there is no other folder to offer
    CatalogSave,     // Save, Save As, Save All and the save questions of the catalog
    ProjectSave,     // the project's save commands
    ProtocolSave,    // the protocol's save commands
    ProtocolPreview, // Save in the protocol preview
    CatalogExport,   // the standard and the user-defined exports
    HistogramCsv,    // the histogram's CSV export
    HistogramPdf,    // the histogram's PDF export
};

// The sentence that names the way out; empty for None.
QString wayOutText(WayOut wayOut);
