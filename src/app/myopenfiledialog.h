#pragma once
// The file chooser of the import dialog: Qt's own file dialog, embedded in the import
// dialog. A newly selected file has its format detected by the format panel; Open imports
// the file in the chosen format into the working catalog.

#include "catalogio.h"

#include <QFileDialog>

class ImportFormatSetDialogs;
class QItemSelection;

class MyOpenFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit MyOpenFileDialog(ImportFormatSetDialogs *owner);

    // The first selected path; empty when nothing is selected.
    QString selectedFile() const;

protected slots:
    void changedSelection(const QItemSelection &selected, const QItemSelection &deselected);
    void accept() override;
    void reject() override;

private:
    ImportFormatSetDialogs *owner;
    CatalogIO catalogIO;
};
