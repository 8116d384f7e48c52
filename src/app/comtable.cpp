/*
 * Shows the outcome of a catalog check as a table and turns a click on a row into a jump to the
 * faulty record. showCheckResult rebuilds the rows from a list of entries split at '@' and keeps
 * the list's pointer and the kind of check. clickedRowCol hands both to CheckEntry::resolveClick,
 * and the target it fills goes to the catalog table of the main window. The member `rows` repeats
 * the model's row count and has to change with it, because resizeToContents loops over it.
 */
#include "comtable.h"

#include "bottomwindow.h"
#include "cattable.h"
#include "checkentry.h"
#include "dictionary.h"
#include "errordelegate.h"
#include "errormodel.h"
#include "mainwindow.h"
#include "viewcatalogimpl.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>

ComTable::ComTable(int rows, int columns, BottomWindow *panel)
    : QTableView(panel), rows(rows), columns(columns), panel(panel)
{
    // The model must be set before the header is measured and the column hidden: without it the
    // header has no sections to work on.
    model = new ErrorModel(rows, columns, this);
    setAlternatingRowColors(true);
    setModel(model);
    setItemDelegate(new ErrorDelegate(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setupHeader(horizontalHeader());
    connect(this, &QAbstractItemView::clicked, this, &ComTable::clickedRowCol);
    setColumnHidden(errorColumnIconIndex(), true);
    resizeToContents();
}

void ComTable::setupHeader(QHeaderView *header)
{
    const QFontMetrics metrics(font());
    header->resizeSection(errorColumnRecordIndex(),
                          metrics.horizontalAdvance(errorColumnRecordWidthText()));
    header->resizeSection(errorColumnNumberIndex(),
                          metrics.horizontalAdvance(errorColumnNumberWidthText()));
    header->setStretchLastSection(true);
}

void ComTable::changeEvent(QEvent *event)
{
    // The base class handles the event first; the two columns are then measured with the new font.
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        setupHeader(horizontalHeader());
}

void ComTable::resizeToContents()
{
    resizeColumnToContents(errorColumnIconIndex());
    for (int row = 0; row < rows; ++row)
        resizeRowToContents(row);
    // The width follows the panel's width at the moment of the call: 800 pixels give 480.
    setColumnWidth(errorColumnDescriptionIndex(), int(0.6 * panel->width()));
}

void ComTable::clearErrors()
{
    // Row 0 is the summary row and is kept; the entry rows start at 1.
    if (model->rowCount() > 1)
        model->removeRows(1, model->rowCount() - 1);
    rows = 1;
    model->setSummary(ErrorModel::noCatalogText());
}

QString ComTable::summaryText(CheckResultKind kind, int count)
{
    switch (kind) {
    case CheckResultKind::RangeCheck:
        return tr("Range check completed. %1 errors found.").arg(count);
    case CheckResultKind::RangeCheckTruncated:
        return tr("Range check completed. First %1 errors found.").arg(count);
    case CheckResultKind::OrderCheck:
        return tr("Order check completed. %1 errors found.").arg(count);
    case CheckResultKind::OrderCheckTruncated:
        return tr("Order check completed. First %1 errors.").arg(count);
    }
    return QString();
}

// The old entry rows go before the new list is stored, so no row of the former result is left to
// be looked up in the new list. A null list counts as an empty one and gives the summary row
// alone.
bool ComTable::showCheckResult(const QVector<QString> *list, CheckResultKind kind)
{
    resultKind = kind;
    panel->setVisible(true);
    if (model->rowCount() > 1)
        model->removeRows(1, model->rowCount() - 1);
    entries = list;

    const int count = list ? list->size() : 0;
    QLabel *status = MainWindow::instance ? MainWindow::instance->operationLabel : nullptr;
    if (count == 0) {
        rows = 1;
        model->setSummary(tr("Default catalog check completed."));
        if (status)
            status->setText(QString());
    } else {
        // A cut list's last entry only tells that the check found more; it gets no row.
        const int shown = isTruncated(kind) ? count - 1 : count;
        // The summary row is counted too: a cut list of 101 entries shows 100 of them, so `rows`
        // becomes 101; an uncut list of 5 gives 6.
        rows = shown + 1;
        model->insertRows(1, shown);
        model->setSummary(summaryText(kind, shown));
        if (status)
            status->setText(isTruncated(kind) ? tr(" Catalog errors found")
                                              : tr("Catalog errors found"));
        const QChar separator = QLatin1Char('@');
        for (int row = 1; row <= shown; ++row) {
            // Row r shows entry r - 1. An entry "a@b@c" puts a under Description, b under Record
            // and, for an order check, c under "#". A part that is missing gives an empty cell,
            // because value() returns an empty string beyond the end.
            const QStringList parts = list->at(row - 1).split(separator);
            model->setCell(row, errorColumnRecordIndex(), parts.value(1));
            model->setCell(row, errorColumnIconIndex(), QString());
            model->setCell(row, errorColumnDescriptionIndex(), parts.value(0));
            model->setCell(row, errorColumnNumberIndex(),
                           isOrderCheck(kind) ? parts.value(2) : QString());
            model->setHeaderData(row, Qt::Vertical, QString::number(row));
        }
    }
    // Comes last, as it needs the final `rows` and the filled cells to fit the heights.
    resizeToContents();
    return true;
}

void ComTable::clickedRowCol(const QModelIndex &index)
{
    CheckEntry::Target target;
    if (!CheckEntry::resolveClick(entries, resultKind, index.row(), index.column(),
                                  index.data().toString(), target))
        return;
    showErrorRecord(target);
}

void ComTable::showErrorRecord(const CheckEntry::Target &target)
{
    // The main window, its view or the view's table may be absent; the click then does nothing.
    MainWindow *window = MainWindow::instance;
    if (window && window->viewCatalog && window->viewCatalog->table)
        window->viewCatalog->table->gotoErrorRecord(target.recordNumber, target.firstColumn,
                                                    target.columnCount);
}
