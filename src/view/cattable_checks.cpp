// The catalog checks of the table: the record check, the order check, the refusal of an
// unsorted catalog, and going to the record of an error entry.

#include "cattable.h"

#include "bottomwindow.h"
#include "catalogviewmessages.h"
#include "comtable.h"
#include "dictionary.h"
#include "iproperty.h"
#include "mainwindow.h"
#include "prompt.h"
#include "propertymodel.h"
#include "timeordercheck.h"

#include <QItemSelection>

namespace {

BottomWindow *bottomWindow()
{
    MainWindow *window = MainWindow::instance;
    return window ? window->bottomWindow : nullptr;
}

void showCheckResult(QVector<QString> &entries, CheckResultKind kind)
{
    if (BottomWindow *panel = bottomWindow())
        panel->comTable->showCheckResult(&entries, kind);
}

} // namespace

void CatTable::showErrorsTab() const
{
    if (BottomWindow *panel = bottomWindow())
        panel->showErrors();
}

RecordCheck CatTable::recordCheck() const
{
    return useRangeLimits && project ? RecordCheck(*project) : RecordCheck();
}

QStringList CatTable::checkRecord(CatalogRecord record, int recordNumber)
{
    return recordCheck().entries(record, recordNumber);
}

void CatTable::checkOrder()
{
    const bool truncated = TimeOrderCheck::run(timeIndex, errorPageSizeSetting(), checkErrors);
    showCheckResult(checkErrors, checkResultKind(true, truncated));
    checkState.judgeOrder(checkErrors.isEmpty());
    if (!checkState.inOrder())
        showErrorsTab();
}

void CatTable::judgeOrderQuietly()
{
    // The first fault decides.
    QVector<QString> faults;
    TimeOrderCheck::run(timeIndex, 0, faults);
    checkState.judgeOrder(faults.isEmpty());
}

void CatTable::showRecordCheckResult(bool truncated)
{
    showCheckResult(checkErrors, checkResultKind(false, truncated));
}

void CatTable::saveAndCheckOrder()
{
    if (maybeSaveSegment())
        checkOrder();
}

bool CatTable::refuseIfUnsorted()
{
    // Edits the user kept (Cancel) or that could not be saved: no task runs past them.
    if (!maybeSaveSegment()) {
        emit toolRefused(QString());
        return true;
    }
    const QString reason = checkState.toolsRefusal();
    if (reason.isEmpty())
        return false;
    showErrorsTab();
    showCriticalError(reason, QString());
    emit toolRefused(reason);
    return true;
}

void CatTable::gotoErrorRecord(int number, int firstColumn, int count)
{
    const int shownFirst = segmentStart + 1;
    // A record that is not found is reported once, below.
    if ((number < shownFirst || number >= shownFirst + model->rowCount()) && maybeSaveSegment())
        showRecordRow(number);

    int row = 0;
    while (row < model->rowCount() && model->recordNumber(row) != number)
        ++row;
    if (row == model->rowCount()) {
        Prompt::information(this, appTitle(), CatalogViewMessage::errorRecordNotFound(number));
        return;
    }
    selectRecordRow(row);

    if (firstColumn != -1) {
        // The faulty cells turn red, unless the user has edited them; the selection moves
        // from the row to them.
        const int first = qBound(0, firstColumn, columnCount - 1);
        const int last = qBound(first, firstColumn + count - 1, columnCount - 1);
        for (int column = first; column <= last; ++column) {
            if (IProperty *cell = model->propertyAt(model->index(row, column)); cell && !cell->edited)
                cell->error = true;
        }
        selection->select(QItemSelection(model->index(row, 0), model->index(row, columnCount - 1)),
                          QItemSelectionModel::Deselect);
        selection->select(QItemSelection(model->index(row, first), model->index(row, last)),
                          QItemSelectionModel::Select);
        viewport()->update();
    }
    resizeRowToContents(row);
}
