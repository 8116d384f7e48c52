/*
 * Copies the bookmarks into a list widget, lets the buttons edit the rows there, and reads the
 * rows back on OK. Until accept() runs, urls keeps the list given to the constructor and titles
 * stays empty, so a cancelled dialog changes neither. The move and delete slots work on the widget
 * alone.
 */
#include "managebookmarkimpl.h"

#include "helpwindow.h"

#include <QListWidgetItem>

namespace {
// The row's URL, which the title alone cannot tell when two pages share one.
constexpr int urlRole = Qt::UserRole;
} // namespace

ManageBookmarkImpl::ManageBookmarkImpl(QWidget *parent, const QStringList &bookmarks)
    : QDialog(parent), urls(bookmarks)
{
    setupUi(this);
    listWidget->clear();
    setWindowTitle(tr("Manage Bookmarks"));
    for (const QString &url : bookmarks) {
        auto *row = new QListWidgetItem(HelpWindow::bookmarkTitle(url), listWidget);
        row->setData(urlRole, url);
    }
    connect(buttonUp, &QAbstractButton::clicked, this, &ManageBookmarkImpl::up);
    connect(buttonDown, &QAbstractButton::clicked, this, &ManageBookmarkImpl::down);
    connect(buttonDel, &QAbstractButton::clicked, this, &ManageBookmarkImpl::del);
    connect(buttonDelAll, &QAbstractButton::clicked, this, &ManageBookmarkImpl::delAll);
}

void ManageBookmarkImpl::accept()
{
    titles.clear();
    urls.clear();
    for (int row = 0; row < listWidget->count(); ++row) {
        const QListWidgetItem *item = listWidget->item(row);
        titles << item->text();
        urls << item->data(urlRole).toString();
    }
    QDialog::accept();
}

void ManageBookmarkImpl::reject()
{
    QDialog::reject();
}

void ManageBookmarkImpl::moveCurrentRow(int step)
{
    const int row = listWidget->currentRow();
    const int target = row + step;
    // Without a current row, row is -1 and a step of 1 gives target 0, which can be in range, so
    // row needs its own test.
    if (row < 0 || target < 0 || target >= listWidget->count())
        return;
    // takeItem() detaches the row without deleting it, so its title and URL travel together to the
    // new place.
    QListWidgetItem *item = listWidget->takeItem(row);
    listWidget->insertItem(target, item);
    listWidget->setCurrentRow(target);
}

void ManageBookmarkImpl::up()
{
    moveCurrentRow(-1);
}

void ManageBookmarkImpl::down()
{
    moveCurrentRow(1);
}

void ManageBookmarkImpl::del()
{
    const int row = listWidget->currentRow();
    if (row >= 0)
        delete listWidget->takeItem(row);
}

void ManageBookmarkImpl::delAll()
{
    listWidget->clear();
}
