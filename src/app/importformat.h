#pragma once
// The format panel of the import dialog: the list of import formats and a preview of the
// selected file in the chosen format (blue), or the error line (red) when the file does not
// fit it. Index 0 is the 20-byte binary catalog, index i from 1 text format section i + 1.

#include "catalogio.h"
#include "ui_importformatbase.h"

#include <QDialog>

class ImportFormatSetDialogs;

class ImportFormat : public QDialog, public Ui::ImportFormatBase
{
    Q_OBJECT

public:
    explicit ImportFormat(ImportFormatSetDialogs *owner);

    // Previews file in format formatIndex; false (and the error line) when it does not fit.
    bool showPreview(const QString &file, int formatIndex);
    // Tries every format in list order and selects the first that previews; false (the
    // error line, the selection unchanged) when none does.
    bool detectFormat(const QString &file);
    void clearPreview();

public slots:
    virtual void textChangeComboBox(const QString &text);

private:
    // fileFailed: set when the file did not open or could not be read (after the message).
    bool preview(const QString &file, int formatIndex, QString &text,
                 bool *fileFailed = nullptr) const;
    // Shows a preview's text, or the error line when it failed.
    bool showResult(bool ok, const QString &text);

    ImportFormatSetDialogs *owner;
    CatalogIO catalogIO;
};
