/*
 * Keeps a list widget, the paths behind its rows and an info panel in step while the user edits an
 * ordered list. The row number is the only link between a row and its path, so every insertion,
 * removal and move has to reach both lists. The paths and the start folder are references to the
 * caller's variables, which must outlive this object.
 */
#include "addinlist.h"

#include "filenames.h"

#include <QFileInfo>
#include <QListWidget>

#include <algorithm>

// The captions are read from the panel here, so the object has to be built before the panel shows
// a catalog.
AddInList::AddInList(QWidget *dialog, QListWidget *list, QStringList &files,
                     QString &lastDirectory, const CatalogChoice::InfoPanel &panel,
                     QString *countNotes)
    : dialog(dialog), list(list), files(files), lastDirectory(lastDirectory), panel(panel),
      countNotes(countNotes), captions(panel.texts())
{
}

void AddInList::appendRow(const QString &path)
{
    list->addItem(strippedName(path));
}

void AddInList::insert()
{
    const QString path = CatalogChoice::chooseCatalog(
        dialog, QStringLiteral("Open an existing catalog file"), lastDirectory);
    if (path.isEmpty())
        return;
    appendRow(path);
    files.append(path);
}

void AddInList::browse()
{
    const QStringList kept = setFiles(CatalogChoice::chooseFiles(
        dialog, QStringLiteral("Select one or more add-in files."), lastDirectory));
    // setFiles fills the widget but not the paths, so they are replaced here; an empty result
    // means that the old rows are still in place.
    if (!kept.isEmpty())
        files = kept;
}

QStringList AddInList::setFiles(QStringList candidates)
{
    QStringList kept;
    for (const QString &path : qAsConst(candidates)) {
        if (CatalogChoice::admitCatalog(path, countNotes))
            kept.append(path);
    }
    // Tested before the widget is cleared, so a cancelled choice or one with only refused files
    // leaves the old list standing.
    if (kept.isEmpty())
        return kept;
    list->clear();
    for (const QString &path : qAsConst(kept))
        appendRow(path);
    panel.show(kept.first());
    list->setCurrentRow(0);
    lastDirectory = QFileInfo(kept.first()).absolutePath();
    return kept;
}

void AddInList::clear()
{
    files.clear();
    list->clear();
    panel.showTexts(captions);
}

void AddInList::remove()
{
    const int row = list->currentRow();
    if (row < 0 || row >= list->count())
        return;
    // takeItem gives up the widget's ownership of the item, so it has to be deleted here.
    delete list->takeItem(row);
    if (row < files.size())
        files.removeAt(row);
    if (list->count() == 0) {
        // No catalog left to show: the panel must not go on naming the one removed.
        panel.showTexts(captions);
        return;
    }
    // The row that moved into the removed one's place, or the new last row.
    const int next = std::min(row, list->count() - 1);
    // Of three rows, removing row 1 makes the new row 1 current; removing row 2 gives min(2, 1),
    // the new last row.
    list->setCurrentRow(next);
    panel.show(files.value(next));
}

void AddInList::move(int step)
{
    const int row = list->currentRow();
    if (list->count() < 2 || row < 0)
        return;
    // A row cannot pass either end: the order stays and no row is left current.
    const int target = std::clamp(row + step, 0, list->count() - 1);
    if (target == row) {
        list->setCurrentRow(-1);
        return;
    }
    // The item is taken out before it is inserted, so target counts in the shortened list, as in
    // the move of the paths below. Moving row 0 of A, B, C down gives B, A, C.
    list->insertItem(target, list->takeItem(row));
    list->setCurrentRow(target);
    if (row < files.size() && target < files.size())
        files.move(row, target);
}

void AddInList::showCurrent()
{
    const int row = list->currentRow();
    if (row >= 0 && row < files.size())
        panel.show(files.at(row));
}
