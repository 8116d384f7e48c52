#pragma once
// The Manage Bookmarks dialog of the help browser: the bookmarks listed under their titles,
// to be reordered and deleted. Each row keeps its own URL, so pages with equal titles stay
// apart; after OK, urls and titles hold the rows in their new order.

#include "ui_managebookmark.h"

#include <QDialog>
#include <QStringList>

class ManageBookmarkImpl : public QDialog, public Ui::ManageBookmark
{
    Q_OBJECT

public:
    ManageBookmarkImpl(QWidget *parent, const QStringList &bookmarks);

    QStringList urls;
    QStringList titles;

public slots:
    void accept() override;
    void reject() override;
    void up();
    void down();
    void del();
    void delAll();

private:
    // Moves the current row by step rows, keeping it current; nothing at either end.
    void moveCurrentRow(int step);
};
