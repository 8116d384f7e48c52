#pragma once
// The editor of a missing catalog in the repair tree: the path in a read-only line and a
// button that chooses an existing catalog file with the open-file dialog.

#include <QModelIndex>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

class FindFileEditor : public QWidget
{
    Q_OBJECT

public:
    FindFileEditor(const QModelIndex &index, QWidget *parent);

    QPushButton *button = nullptr;
    QLineEdit *lineEdit = nullptr;
    QModelIndex index;
    // Where the file dialog starts: the catalog folder of the program at first, then the
    // folder of the file chosen last in this editor.
    QString directory;

private slots:
    void clickButton();
    void editFinish();
};
