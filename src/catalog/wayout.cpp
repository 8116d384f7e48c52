#include "wayout.h"

namespace {

// A command that has an "As" sister: the sister picks the folder.
QString useCommand(const char *command)
{
    return QStringLiteral("Use %1 to save it in another folder.").arg(QLatin1String(command));
}

// A command that asks for a name every time: its own dialog picks the folder.
QString chooseIn(const char *dialog)
{
    return QStringLiteral("Choose another folder in %1.").arg(QLatin1String(dialog));
}

} // namespace

QString wayOutText(WayOut wayOut)
{
    switch (wayOut) {
    case WayOut::None:
        break;
    case WayOut::CatalogSave:
        return useCommand("Save As");
    case WayOut::ProjectSave:
        return useCommand("Save project As");
    case WayOut::ProtocolSave:
        return useCommand("Save protocol As");
    case WayOut::ProtocolPreview:
        return chooseIn("the preview's Save dialog");
    case WayOut::CatalogExport:
        return chooseIn("the export's file dialog");
    case WayOut::HistogramCsv:
        return chooseIn("the CSV export's file dialog");
    case WayOut::HistogramPdf:
        return chooseIn("the PDF export's file dialog");
    }
    return QString();
}
