#pragma once
// The error table of the protocol panel's Errors page: a summary row followed by the
// entries of the last record or order check. Until a check fills it, it shows the single
// row "No input catalog".

#include <QTableView>

class QStandardItemModel;

class ComTable : public QTableView
{
    Q_OBJECT

public:
    ComTable(int rows, int columns, QWidget *panel);

    // Back to the single summary row "No input catalog".
    void clearErrors();

    QStandardItemModel *model = nullptr;
    int rows = 1;
    int columns = 4;
    QWidget *panel = nullptr;

private:
    void setSummary(const QString &text);
};
