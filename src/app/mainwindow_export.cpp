// Main window: the catalog export commands.

#include "mainwindow.h"

#include "catalogio.h"
#include "dictionary.h"
#include "exportuser.h"
#include "prompt.h"
#include "storedgeometry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QDir>

// Exports the open catalog to a file, either in a standard format or in a field layout the user
// defines. The format title travels as the data of the triggering action, so the slot works only
// when an action sent the signal. The title selects one of two dialog paths, and both hand the
// writing to CatalogIO and return false when the user cancels.
bool MainWindow::exportSlot()
{
    if (!catalogOpen())
        return false;
    const auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return false;
    const QByteArray title = action->data().toByteArray();
    if (title == userExportTitle().toUtf8())
        return exportUserDefined();
    return exportStandardFormat(title);
}

bool MainWindow::exportStandardFormat(const QByteArray &formatTitle)
{
    // A title is "<short name> - <description>"; one without '-' serves whole as both.
    const QString title = QString::fromUtf8(formatTitle);
    // For "AB 68 - Some list" the short name becomes "AB68" and the description " Some list", so
    // the extension is "68bytes". Without '-', indexOf gives -1 and left(-1) returns the whole
    // title.
    QString shortName = title.left(title.indexOf(QLatin1Char('-')));
    shortName.remove(QLatin1Char(' '));
    const QString description = title.mid(title.lastIndexOf(QLatin1Char('-')) + 1);
    const QString extension = shortName.contains(QLatin1String("68")) ? QStringLiteral("68bytes")
                                                                      : QStringLiteral("dat");

    exportUserDirectory = QDir::toNativeSeparators(exportUserDirectory);
    const QString proposed
        = QDir::toNativeSeparators(exportUserDirectory + QStringLiteral("/untitled.") + extension);
    QString name = Prompt::saveFileName(
        this, tr("Export a catalog file"), proposed,
        tr("%1 Files (*.%2);;All Files (*)").arg(description, extension));
    if (name.isEmpty())
        return false;

    // The extension counts anywhere behind the last '.'; a name without any '.' stays.
    const int lastDot = name.lastIndexOf(QLatin1Char('.'));
    // With extension "dat", "list.txt" becomes "list.txt.dat", while "list.dat" and "list.DAT"
    // stay. The lengthened name differs from the one chosen in the dialog, so overwriting it needs
    // its own confirmation.
    if (lastDot >= 0 && name.indexOf(extension, lastDot) < 0
        && name.indexOf(extension.toUpper(), lastDot) < 0) {
        name += QLatin1Char('.') + extension;
        if (!Prompt::confirmOverwrite(this, name))
            return false;
    }
    exportUserDirectory = directoryOf(name);
    return CatalogIO().exportCatalog(name, title);
}

bool MainWindow::exportUserDefined()
{
    ExportUser dialog(this);
    StoredGeometry{exportUserPos, exportUserSize}.applyTo(dialog);
    const bool accepted = Prompt::runDialog(&dialog) == QDialog::Accepted;
    // Position and size are read before the result is tested, so a cancelled dialog keeps its
    // geometry too.
    exportUserPos = dialog.pos();
    exportUserSize = dialog.size();
    if (!accepted)
        return false;
    return CatalogIO().exportCatalogText(dialog.fileName, dialog.fieldOrder, curFile);
}
