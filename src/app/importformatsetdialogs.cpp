/*
 * Puts the file chooser and the format panel into one vertical splitter, and fixes the order in
 * which the two are built and destroyed. The panel reads the chooser's selection through its
 * pointer to this dialog.
 */
#include "importformatsetdialogs.h"

#include "importformat.h"
#include "mainwindow.h"
#include "myopenfiledialog.h"

#include <QGridLayout>
#include <QSplitter>

ImportFormatSetDialogs::ImportFormatSetDialogs(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(title());
    // Set before the format panel is built, because its constructor copies this dialog's font.
    if (MainWindow::instance)
        setFont(MainWindow::instance->font());
    setSizeGripEnabled(true);
    auto *layout = new QGridLayout(this);
    splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 0, 0);
    fileDialog = new MyOpenFileDialog(this);
    importFormat = new ImportFormat(this);
    splitter->addWidget(fileDialog);
    splitter->addWidget(importFormat);
}

ImportFormatSetDialogs::~ImportFormatSetDialogs()
{
    // The file chooser goes first: its selection signals reach the format panel.
    delete fileDialog;
    fileDialog = nullptr;
    // Deleting a child widget takes it out of its parent, so the splitter does not delete it
    // again.
    delete importFormat;
    importFormat = nullptr;
}

QString ImportFormatSetDialogs::title()
{
    return tr("Choose a catalog and it's format");
}

void ImportFormatSetDialogs::accept()
{
    QDialog::accept();
}

void ImportFormatSetDialogs::reject()
{
    done(QDialog::Rejected);
}
