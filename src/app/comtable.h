#pragma once
// The error table of the protocol panel's Errors tab: a summary row followed by the
// entries of the last record or order check of the open catalog. A click on an entry row
// shows the faulty record in the catalog view and marks its faulty cells. Until a check
// fills it, and after clearErrors, it shows the single row "No input catalog".

#include "checkentry.h"
#include "checkresultkind.h"
#include "errormodel.h"

#include <QTableView>
#include <QVector>

class BottomWindow;
class QHeaderView;

class ComTable : public QTableView
{
    Q_OBJECT

public:
    ComTable(int rows, int columns, BottomWindow *panel);

    // Widths of the Record and "#" columns from their sample texts; the last stretches.
    void setupHeader(QHeaderView *header);
    // Fits the check mark column and the rows to their contents and gives the description
    // 0.6 of the panel's width.
    void resizeToContents();
    // Back to the single summary row "No input catalog"; the last result's list and kind
    // stay, but no row is left that reads them.
    void clearErrors();
    // Shows a check result: a summary row and a row per entry (a cut list has one entry
    // more than it shows). The list is read again on every click, so it must live and stay
    // unchanged while it is shown; a row that it no longer backs leads nowhere. Returns true.
    bool showCheckResult(const QVector<QString> *list, CheckResultKind kind);

    const QVector<QString> *entries = nullptr;
    ErrorModel *model = nullptr;
    int rows;
    int columns;
    BottomWindow *panel;
    CheckResultKind resultKind = CheckResultKind::RangeCheck;

public slots:
    void clickedRowCol(const QModelIndex &index);

protected:
    // A new font measures the Record and "#" columns again, whoever changed it.
    void changeEvent(QEvent *event) override;

private:
    // The summary text of a result with `count` entries.
    static QString summaryText(CheckResultKind kind, int count);
    // Shows the record of a clicked entry in the catalog view and marks its faulty cells.
    void showErrorRecord(const CheckEntry::Target &target);
};
