#pragma once
// The titles of the standard export formats: the first three format titles of the format
// description file, in its order (the 20-byte binary catalog, the compact text format,
// the wide text format). Start-up fills the list; the export actions and the export
// dispatcher read it. It may hold fewer than three titles when the file lists fewer.

#include <QStringList>

extern QStringList exportFormats;

// Where each standard format stands in exportFormats.
enum ExportFormatIndex : int {
    ExportShortBinary = 0,
    ExportCompactText = 1,
    ExportWideText = 2
};
