#pragma once
// What the two-catalog dialogs (merge and compare, substitute) share about the catalogs
// they name: the file dialog that chooses a standard binary catalog, and the info panel
// that shows a catalog's name, record count and first and last records.

#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace CatalogChoice {

// Takes path in as a catalog that a task reads beside the open one: true when it is a
// standard binary catalog (a rejected file has shown its message). A header that counts
// other than the whole records the file holds is told of, since every record is read and
// the file stays as it is: in a warning, once for the file as it is, or, where notes is
// given (a project run, which asks nothing), as a protocol line appended to it.
bool admitCatalog(const QString &path, QString *notes = nullptr);

// The open-file dialog on the main window's catalog filter, starting in lastDirectory.
// Returns the chosen file when admitCatalog takes it, else an empty path; a chosen
// catalog's folder becomes lastDirectory.
QString chooseCatalog(QWidget *parent, const QString &caption, QString &lastDirectory);
// The same with several files: every chosen path, tested by the caller.
QStringList chooseFiles(QWidget *parent, const QString &caption, const QString &lastDirectory);

// The texts of a catalog's record count (the whole records the file holds) and end
// records, as the info panels and a run's result show them. A catalog without one whole
// record has no end records to show: its count reads 0 and its end records are empty.
struct CatalogEnds {
    QString records;
    QString first;
    QString last;
};
// False when the catalog cannot be opened or an end record cannot be read (its message
// has been shown).
bool readCatalogEnds(const QString &path, CatalogEnds &ends);

// The four labels of one catalog info panel.
struct InfoPanel {
    QLabel *name = nullptr;
    QLabel *records = nullptr;
    QLabel *first = nullptr;
    QLabel *last = nullptr;

    // Shows the catalog at path (an empty path: the working catalog, named "unnamed").
    // When the catalog cannot be opened or read (its message has been shown) the labels
    // keep their texts; a catalog without records shows only the captions of its end
    // records.
    void show(const QString &path) const;
    // The same with the name of shownFile and the count and end records of catalogFile.
    void show(const QString &shownFile, const QString &catalogFile) const;
    // The open catalog: the name of the user's file ("unnamed" without one) with the count
    // and end records of the working catalog, which tasks run since the file was read may
    // have changed.
    void showOpenCatalog() const;
    // The four labels' texts (name, records, first, last), and the same put back.
    QStringList texts() const;
    void showTexts(const QStringList &texts) const;
};

} // namespace CatalogChoice
