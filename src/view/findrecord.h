#pragma once
// The find dialog of the catalog view: a small non-modal window that moves the catalog
// table to a record chosen by its number or by a date and time. The table owns it, gives
// it the span of the open catalog and updates that span while the dialog is shown.

#include "ui_findrecordbase.h"

#include <QDateTime>
#include <QDialog>

class CatTable;
class QCloseEvent;

class FindRecord : public QDialog, public Ui::FindRecordBase
{
    Q_OBJECT

public:
    explicit FindRecord(CatTable *table);
    ~FindRecord() override;

    // first and last: the times of the catalog's first and last records as recordTimeIso
    // writes them; empty when the catalog holds no record. count: the record count.
    void setCatalogRange(const QString &first, const QString &last, int count);

    // The date and time an ISO text of recordTimeIso stands for, brought into the range
    // the date edit holds (a year below 100 or a day the month lacks in a damaged file).
    static QDateTime editableDateTime(const QString &iso);
    // The span a date-time edit can show: 0100-01-01 00:00:00 to 9999-12-31 23:59:59.
    static QDateTime earliestEditable();
    static QDateTime latestEditable();

    CatTable *table;
    int lastNumber = 1;
    QDateTime lastDateTime;

public slots:
    void reject() override;
    void timeSearch();
    void numberSearch();
    void dateChanged(const QDateTime &dateTime);
    void valChanged(int value);

protected:
    void closeEvent(QCloseEvent *event) override;
};
