#include "myopenfiledialog.h"

#include "formattitles.h"
#include "importformat.h"
#include "importformatsetdialogs.h"
#include "mainwindow.h"
#include "overridecursor.h"
#include "widgetfit.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QLocale>
#include <QTreeView>

namespace {

// The files the list has room for at the dialog's smallest size.
constexpr int shownFileRows = 6;

QString startFolder()
{
    return MainWindow::instance ? MainWindow::instance->importUserDirectory : QString();
}

// The widest size texts the file list writes, one for each unit.
QStringList widestSizeTexts()
{
    const QLocale locale = QLocale::system();
    QStringList texts;
    for (const qint64 below : {Q_INT64_C(1) << 10, Q_INT64_C(1) << 20, Q_INT64_C(1) << 30,
                               Q_INT64_C(1) << 40, Q_INT64_C(1) << 50})
        texts << locale.formattedDataSize(below - 1);
    return texts;
}

// The file list's sizes, types and dates show whole, however the folder's entries read,
// and the list has room for the names beside the sizes.
void showColumnsWhole(QTreeView *view)
{
    QHeaderView *header = view->header();
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    view->setMinimumWidth(header->sectionSize(0)
                          + WidgetFit::widthForItems(view, widestSizeTexts()));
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
        showColumnsWhole(view);
    }
    if (auto *places = findChild<QListView *>(QStringLiteral("sidebar"))) {
        // The places beside the list (the computer, the home folder) are named whole.
        QStringList names;
        for (int row = 0; row < places->model()->rowCount(places->rootIndex()); ++row)
            names << places->model()->index(row, 0, places->rootIndex()).data().toString();
        places->setMinimumWidth(WidgetFit::widthForItems(places, names));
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
