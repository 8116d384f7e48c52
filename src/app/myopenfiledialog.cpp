#include "myopenfiledialog.h"

#include "formattitles.h"
#include "importformat.h"
#include "importformatsetdialogs.h"
#include "mainwindow.h"
#include "overridecursor.h"
#include "widgetfit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTreeView>

namespace {

// The files the list has room for at the dialog's smallest size.
constexpr int shownFileRows = 6;

QString startFolder()
{
    return MainWindow::instance ? MainWindow::instance->importUserDirectory : QString();
}
} // namespace

MyOpenFileDialog::MyOpenFileDialog(ImportFormatSetDialogs *owner)
    : QFileDialog(owner, ImportFormatSetDialogs::title(), startFolder(), QString()), owner(owner)
{
    // Embedded in the import dialog, so always Qt's own dialog, never the platform's.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFont(owner->font());
    setSizeGripEnabled(false);
    setNameFilters(formatFilters());
    setFileMode(QFileDialog::ExistingFile);
    setViewMode(QFileDialog::Detail);
    if (auto *view = findChild<QTreeView *>()) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &MyOpenFileDialog::changedSelection);
        // However small the import dialog, the list shows several files to choose from.
        view->setMinimumHeight(WidgetFit::heightForRows(view, shownFileRows));
    }
}

QString MyOpenFileDialog::selectedFile() const
{
    return selectedFiles().value(0);
}

void MyOpenFileDialog::changedSelection(const QItemSelection &, const QItemSelection &)
{
    const QString file = selectedFile();
    if (!file.isEmpty() && QFileInfo(file).isFile())
        owner->importFormat->detectFormat(file);
    else
        owner->importFormat->clearPreview();
}

void MyOpenFileDialog::accept()
{
    const QString file = selectedFile();
    if (file.isEmpty())
        return;
    // A folder is entered, as the file dialog does; any other file that is not a regular
    // file (a device, a FIFO) is refused by the preview with a message that names it.
    if (QFileInfo(file).isDir()) {
        QFileDialog::accept();
        return;
    }
    ImportFormat *format = owner->importFormat;
    const int formatIndex = format->comboBox->currentIndex();
    if (!format->showPreview(file, formatIndex))
        return;
    WaitCursor waitCursor;
    const bool imported = catalogIO.importCatalog(file, formatIndex);
    waitCursor.restore();
    if (!imported)
        return;
    if (MainWindow::instance)
        MainWindow::instance->importUserDirectory = MainWindow::instance->directoryOf(file);
    QFileDialog::accept();
    owner->accept();
}

void MyOpenFileDialog::reject()
{
    owner->reject();
}
