#pragma once
// The list of add-in catalogs of a two-catalog dialog (merge, substitute). Row i of the
// list widget shows the file name of entry i of the dialog's paths; Insert, Browse,
// Delete, Up and Down change both alike, every path taken in is a standard binary catalog,
// and the info panel shows the catalog that a row names, or its bare captions while the
// list is empty. The dialog keeps the paths and the start folder of its file dialogs; the
// list works on them in place.

#include "catalogchoice.h"

#include <QString>
#include <QStringList>

class QListWidget;
class QWidget;

class AddInList
{
public:
    // countNotes, when given, takes the protocol lines on listed catalogs whose header
    // counts other than their records (CatalogChoice::admitCatalog) in place of warnings.
    AddInList(QWidget *dialog, QListWidget *list, QStringList &files, QString &lastDirectory,
              const CatalogChoice::InfoPanel &panel, QString *countNotes = nullptr);

    // Insert: appends one chosen catalog; the current row and the panel stay.
    void insert();
    // Browse: the chosen catalogs replace the list, unless none of them is one.
    void browse();
    // Delete: removes the current row; the row that takes its place (or the new last row)
    // becomes current and is shown. Deleting the only row leaves the panel's captions.
    void remove();
    // Up and Down: the current row moves one place and stays current; at the end it
    // cannot pass, the order stays and no row is current.
    void moveUp() { move(-1); }
    void moveDown() { move(1); }
    // A row was clicked: the panel shows the current row's catalog.
    void showCurrent();

    // Keeps the catalogs of files that CatalogChoice::admitCatalog takes (each rejected
    // one has shown its message) and returns them. When any is left, they fill the list,
    // the first is shown and current, and its folder becomes the start folder; otherwise
    // nothing changes.
    QStringList setFiles(QStringList files);
    // An empty list, and the panel's captions.
    void clear();

private:
    void move(int step);
    void appendRow(const QString &path);

    QWidget *dialog;
    QListWidget *list;
    QStringList &files;
    QString &lastDirectory;
    CatalogChoice::InfoPanel panel;
    QString *countNotes;
    // The panel's texts as the form gave them: what it shows while no catalog is listed.
    QStringList captions;
};
