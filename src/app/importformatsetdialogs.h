#pragma once
// The import dialog: a file chooser above the list of import formats with a preview of the
// chosen file, in a movable splitter. Selecting a file detects its format; Open imports the
// file into the working catalog and ends the dialog with Accepted.

#include <QDialog>

class ImportFormat;
class MyOpenFileDialog;
class QSplitter;

class ImportFormatSetDialogs : public QDialog
{
    Q_OBJECT

public:
    explicit ImportFormatSetDialogs(QWidget *parent);
    ~ImportFormatSetDialogs() override;

    // The dialog's title, also the caption of its file chooser and of its warnings.
    static QString title();

    QSplitter *splitter = nullptr;
    MyOpenFileDialog *fileDialog = nullptr;
    ImportFormat *importFormat = nullptr;

public slots:
    void accept() override;
    void reject() override;
};
