#include "cattable.h"

#include "bottomwindow.h"
#include "catalogindexer.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogio.h"
#include "catalogrecordreader.h"
#include "catalogviewmessages.h"
#include "dictionary.h"
#include "mainwindow.h"
#include "overridecursor.h"
#include "prompt.h"
#include "recordblockreader.h"
#include "propertydelegate.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "recordcolumns.h"
#include "segmentpaging.h"
#include "settingsparameters.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"
#include "workingcatalogfile.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QProgressDialog>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

CatTable *CatTable::current = nullptr;

namespace {

constexpr qint64 recordBytes = qint64(sizeof(CatalogRecord));

int settingValue(const PropertyIntSpinValue *value, const QString &fallback)
{
    return (value ? value->value : fallback).toInt(nullptr, 10);
}

// Without rows read there is nothing to page through; an attached catalog sets the
// buttons from its segment.
void disablePaging(ViewCatalogImpl &view)
{
    for (QToolButton *button : {view.toolButtonHome, view.toolButtonEnd, view.toolButtonUp,
                                view.toolButtonDown})
        button->setEnabled(false);
}

} // namespace

CatTable::CatTable(int columns, int rows, ViewCatalogImpl *view)
    : QTableView(nullptr), columnCount(columns), view(view)
{
    setFont(view->font());
    current = this;
    setSelectionMode(QAbstractItemView::NoSelection);

    model = new PropertyModel(rows, columns, this);
    setAlternatingRowColors(true);
    setModel(model);
    delegate = new PropertyDelegate(this);
    setItemDelegate(delegate);
    selection = selectionModel();

    resizeColumns(horizontalHeader());
    fitRowHeights();
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(this, &QAbstractItemView::clicked, this, &CatTable::clickedRowCol);
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            &CatTable::clickedVerticalHeader);
    connect(verticalHeader(), &QWidget::customContextMenuRequested, this,
            &CatTable::verticalContextMenu);
    connect(view->toolButtonHome, &QToolButton::clicked, this, &CatTable::ButtonHome);
    connect(view->toolButtonEnd, &QToolButton::clicked, this, &CatTable::ButtonEnd);
    connect(view->toolButtonDown, &QToolButton::clicked, this, &CatTable::ButtonDown);
    connect(view->toolButtonUp, &QToolButton::clicked, this, &CatTable::ButtonUp);
    setCatalogOpen(false);
}

CatTable::~CatTable()
{
    releaseCatalog();
    if (current == this)
        current = nullptr;
}

int CatTable::segmentSizeSetting() const
{
    return settingValue(settings ? settings->segmentSize : nullptr, settingSegmentSizeDefault());
}

int CatTable::errorPageSizeSetting() const
{
    return settingValue(settings ? settings->errorPageSize : nullptr,
                        settingErrorPageSizeDefault());
}

int CatTable::correctionPageSizeSetting() const
{
    // The page size in force is the main window's, which is the table's outside tests.
    const SettingsParameters *store = MainWindow::instance && MainWindow::instance->appSettings
        ? MainWindow::instance->appSettings
        : settings;
    return settingValue(store ? store->correctionPageSize : nullptr,
                        settingCorrectionPageSizeDefault());
}

bool CatTable::setCatalog(ProjectParameters *project, SettingsParameters *settings, int mode)
{
    this->project = project;
    this->settings = settings;
    segmentSize = segmentSizeSetting();

    setFont(view->font());
    current = this;

    historyPosition = -1;
    // After an import every record is checked; after an open only the order.
    checkState = CatalogCheckState::attached(mode == 0);
    releaseCatalog();
    correctionsHeaderPending = true;
    useRangeLimits = false;
    catalogUnread = false;

    dropOpenEditor();
    model->removeRows(0, model->rowCount());
    segmentStart = 0;

    // A catalog that cannot be read whole is not shown as if it were (the failure has
    // been reported).
    if (!openAndCheckCatalog() || !loadSegment()) {
        loseCatalog();
        return false;
    }
    selectRecordRow(0);
    showAttached();
    return true;
}

void CatTable::showAttached()
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked);
    resizeColumns(horizontalHeader());
    setCatalogOpen(true);
}

std::unique_ptr<QFile> CatTable::openWorkingCatalog(QIODevice::OpenMode mode)
{
    const QString path = WorkFolder::openBinPath();
    std::unique_ptr<QFile> file(WorkingCatalogFile::make(path));
    if (file->open(mode | QIODevice::ExistingOnly))
        return file;
    restoreOverrideCursor();
    showCriticalError(CatalogFileMessage::cannotOpenInput(), path);
    return nullptr;
}

bool CatTable::openAndCheckCatalog()
{
    const CatalogCheckState::Pass pass = checkState.nextPass();
    if (pass != CatalogCheckState::Pass::None)
        showErrorsTab();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);

    // The error table reads the entries on every click: after a failed open none may lead
    // into the catalog that is gone.
    dropCatalogStream();
    catalogStream = openWorkingCatalog(QIODevice::ReadWrite).release();
    if (!catalogStream)
        return false;
    // The records the file holds are the catalog, whatever its header counts; a trailing
    // piece shorter than a record is no record.
    recordsInFile = CatalogHeader::recordsInFile(catalogStream->size());
    recordCount = int(qMin<qint64>(recordsInFile, std::numeric_limits<int>::max()));

    bool errorsCut = false;
    if (!indexCatalog(pass, errorsCut)) {
        dropCatalogStream();
        return false;
    }
    finishChecks(pass, errorsCut);
    restoreOverrideCursor();
    emit checkStateChanged(checkState);
    return true;
}

void CatTable::finishChecks(CatalogCheckState::Pass pass, bool errorsCut)
{
    const bool found = !checkErrors.isEmpty();
    checkState.passDone(pass, found);
    if (!found) {
        checkOrder();
        return;
    }
    showRecordCheckResult(errorsCut);
    // The records outside the range check's limits stay listed; the order is known all the
    // same, for the tools. Records the program refuses keep the order check waiting.
    if (pass == CatalogCheckState::Pass::RangeCheck)
        judgeOrderQuietly();
}

bool CatTable::indexCatalog(CatalogCheckState::Pass pass, bool &errorsCut)
{
    errorsCut = false;
    CatalogIndexer::Result result;
    if (catalogStream->seek(sizeof(CatalogHeader))) {
        CatalogIndexer::RecordCheck check;
        // The record check judges the catalog by the field bounds, the program's own; the
        // range check lists what lies outside the limits in force.
        if (pass != CatalogCheckState::Pass::None) {
            const RecordCheck inForce =
                pass == CatalogCheckState::Pass::RecordCheck ? RecordCheck() : recordCheck();
            check = [inForce](const CatalogRecord &record, int number) {
                return inForce.entries(record, number);
            };
        }
        result = CatalogIndexer::indexRecords(*catalogStream, timeIndex, check,
                                              errorPageSizeSetting(), checkErrors);
    } else {
        result.readFailed = true;
    }
    errorsCut = result.errorsCut;
    if (!result.readFailed)
        return true;
    restoreOverrideCursor();
    showCriticalError(CatalogFileMessage::readingRecordError(qint64(result.records) + 1),
                      catalogStream->fileName());
    return false;
}

bool CatTable::loadSegment()
{
    clearSegment();
    if (recordCount < segmentSize)
        segmentSize = recordCount;
    model->insertRows(0, segmentSize);

    std::vector<CatalogRecord> records(static_cast<size_t>(qMax(0, segmentSize)));
    qint64 got = -1;
    if (catalogStream && catalogStream->seek(CatalogHeader::recordOffset(segmentStart)))
        got = readUpTo(*catalogStream, reinterpret_cast<char *>(records.data()),
                       qint64(records.size()) * recordBytes);
    if (got < 0 && segmentSize > 0) {
        restoreOverrideCursor();
        showCriticalError(CatalogFileMessage::readingRecordError(qint64(segmentStart) + 1),
                          WorkFolder::openBinPath());
        return false;
    }
    // The end of the file leaves the remaining rows empty.
    const int filled = int(qMax<qint64>(0, got) / recordBytes);
    CatalogIO io;
    for (int row = 0; row < filled; ++row)
        model->setRecordRow(row, segmentStart + row + 1, io.recordToText(records[size_t(row)]));
    // Rows past the end of a file that shrank show no record and carry no number.
    for (int row = filled; row < segmentSize; ++row)
        model->setHeaderData(row, Qt::Vertical, QString());

    fitRowHeights();
    if (findDialog)
        updateFindDialog(false);
    updateNavigationButtons();
    if (MainWindow *window = MainWindow::instance; window && window->catalogInfoAct) {
        window->catalogInfoAct->setFont(font());
        window->catalogInfoAct->setText(catalogInfo());
    }
    return true;
}

bool CatTable::reload()
{
    segmentSize = segmentSizeSetting();
    return reloadCatalog();
}

bool CatTable::reloadCatalog()
{
    if (!view->catalogOpen)
        return false;
    if (readWorkingCatalog())
        return true;
    keepUnreadCatalog();
    return offerToReadAgain();
}

bool CatTable::readWorkingCatalog()
{
    // openAndCheckCatalog sets the wait cursor of its own: one level, which a read error
    // takes back before it is shown.
    if (!openAndCheckCatalog())
        return false;
    WaitCursor waitCursor;
    if (!showReloadedSegment())
        return false;
    if (catalogUnread) {
        catalogUnread = false;
        showAttached();
    }
    return true;
}

bool CatTable::readAgainIfUnread()
{
    return !catalogUnread || reloadCatalog();
}

bool CatTable::offerToReadAgain()
{
    // A project run asks nothing: a step whose catalog stays unread fails the run.
    while (catalogUnread && !projectRunning) {
        const QMessageBox::StandardButton answer =
            Prompt::warning(this, appTitle(), CatalogViewMessage::readAgainQuestion(),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                            QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
        if (readWorkingCatalog())
            return true;
        keepUnreadCatalog();
    }
    return !catalogUnread;
}

bool CatTable::showReloadedSegment()
{
    segmentStart = SegmentPaging::reloadStart(segmentStart, segmentSize, recordCount);
    if (!loadSegment())
        return false;
    selectRecordRow(0);
    return true;
}

void CatTable::setSegmentSize(int size)
{
    if (size == segmentSize)
        return;
    segmentSize = size;
    reloadCatalog();
}

void CatTable::clearSegment()
{
    dropOpenEditor();
    if (model->rowCount() > 0)
        model->removeRows(0, model->rowCount());
    model->clearCells();
    if (!editHistory.isEmpty())
        clearEditHistory(editHistory, historyPosition);
    if (MainWindow *window = MainWindow::instance) {
        if (window->undoAct)
            window->undoAct->setEnabled(false);
        if (window->redoAct)
            window->redoAct->setEnabled(false);
        window->segmentModified = false;
    }
}

void CatTable::releaseCatalog()
{
    dropCatalogStream();
    clearEditHistory(editHistory, historyPosition);
    delete clipboard;
    clipboard = nullptr;
    releaseDialogs();
    delete progressDialog;
    progressDialog = nullptr;
}

void CatTable::closeCatalog()
{
    showEmptyRows();
    catalogUnread = false;
    setCatalogOpen(false);
}

void CatTable::showEmptyRows()
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    dropOpenEditor();
    model->removeRows(0, model->rowCount());
    // The empty rows must not show the marks of the closed catalog's cells.
    model->clearCells();
    segmentSize = segmentSizeSetting();
    model->insertRows(0, segmentSize);
    fitRowHeights();
    resizeColumns(horizontalHeader());
    disablePaging(*view);
}

void CatTable::setCatalogOpen(bool open)
{
    view->catalogOpen = open;
    if (!open)
        disablePaging(*view);
    emit catalogOpenChanged(open);
}

void CatTable::moveSegment(const SegmentPaging::Move &move)
{
    segmentStart = move.start;
    if (move.load && !loadSegment()) {
        keepUnreadCatalog();
        offerToReadAgain();
        return;
    }
    selectRecordRow(move.selectLastRow ? segmentSize - 1 : move.selectRow);
}

// The paging buttons work on an attached catalog only: after Close the stream stays open
// until the next catalog, and paging must not bring the closed catalog back.
void CatTable::page(PagingRule rule)
{
    if (!view->catalogOpen || !maybeSaveSegment())
        return;
    moveSegment(rule(segmentStart, segmentSize, recordCount));
}

void CatTable::ButtonHome()
{
    page(SegmentPaging::home);
}

void CatTable::ButtonEnd()
{
    page(SegmentPaging::end);
}

void CatTable::ButtonDown()
{
    page(SegmentPaging::down);
}

void CatTable::ButtonUp()
{
    page(SegmentPaging::up);
}

void CatTable::gotoRecord(int number)
{
    if (!showRecordRow(number))
        Prompt::information(this, appTitle(), CatalogViewMessage::recordNotFound(number));
}

bool CatTable::showRecordRow(int number)
{
    if (!view->catalogOpen)
        return true;
    const int rows = model->rowCount();
    // Selects the row, up to row last, that carries the number; rows deleted or inserted
    // since the segment was loaded have moved the records.
    const auto selectAmongRows = [&](int last) {
        for (int row = 0; row <= last; ++row) {
            if (model->recordNumber(row) == number) {
                selectRecordRow(row);
                return true;
            }
        }
        return false;
    };
    if (segmentSize == recordCount) {
        segmentStart = 0;
        return selectAmongRows(rows - 1);
    }
    // An inserted row, or a row past the end of a file that shrank, carries no number: the
    // segment's first number is that of the first row that carries one.
    int firstNumber = -1;
    for (int row = 0; row < rows && firstNumber < 1; ++row)
        firstNumber = model->recordNumber(row);
    if (firstNumber > 0 && SegmentPaging::isInUpperHalf(number, firstNumber, rows))
        return selectAmongRows(
            qMin(rows - 1, SegmentPaging::upperHalfSearchEnd(firstNumber, rows)));
    if (maybeSaveSegment())
        moveSegment(SegmentPaging::jump(number, segmentSize, recordCount));
    return true;
}

void CatTable::selectRecordRow(int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    const QModelIndex index = model->index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    selection->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CatTable::updateNavigationButtons()
{
    const SegmentPaging::Buttons buttons =
        SegmentPaging::navigation(segmentStart, segmentSize, recordCount);
    view->toolButtonHome->setEnabled(buttons.home);
    view->toolButtonEnd->setEnabled(buttons.end);
    view->toolButtonUp->setEnabled(buttons.up);
    view->toolButtonDown->setEnabled(buttons.down);
}

bool CatTable::readRecordAt(qint64 index, CatalogRecord &record)
{
    if (catalogStream->seek(CatalogHeader::recordOffset(index))
        && readUpTo(*catalogStream, reinterpret_cast<char *>(&record), recordBytes) == recordBytes)
        return true;
    record = CatalogRecord();
    CatalogRecordReader::reportFailure(index + 1, catalogStream->fileName());
    return false;
}

qint64 CatTable::endRecords(CatalogRecord &first, CatalogRecord &last)
{
    first = CatalogRecord();
    last = CatalogRecord();
    const qint64 records =
        CatalogHeader::recordsInFile(catalogStream ? catalogStream->size() : 0);
    if (records > 0) {
        catalogStream->unsetError();
        // The file holds both records: a read that does not deliver one is a read error.
        if (!readRecordAt(0, first) || !readRecordAt(records - 1, last))
            return -1;
    }
    return records;
}

QString CatTable::catalogInfo()
{
    const int rows = model->rowCount();
    if (rows == 0)
        return QString();
    CatalogIO io;
    CatalogRecord first;
    CatalogRecord last;
    if (endRecords(first, last) < 0)
        return QString();
    // The segment's last row that holds a record: rows past the end of a file that shrank
    // hold none.
    int lastRow = rows - 1;
    while (lastRow > 0 && !rowHoldsRecord(lastRow))
        --lastRow;
    return CatalogViewMessage::catalogInfoText(io.recordTimeText(first), io.recordTimeText(last),
                                               recordCount)
        + QStringLiteral("\n\n")
        + CatalogViewMessage::segmentInfoText(rowDateText(0), recordNumberAt(0),
                                              rowDateText(lastRow), recordNumberAt(lastRow),
                                              segmentSize);
}

int CatTable::recordNumberAt(int row)
{
    return model->recordNumber(row);
}

QString CatTable::rowDateText(int row)
{
    QStringList texts;
    for (int column = FieldYear; column <= FieldSecond; ++column)
        texts.append(model->data(model->index(row, column)).toString());
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(texts.at(0), texts.at(1), texts.at(2), texts.at(3), texts.at(4), texts.at(5));
}

void CatTable::resizeColumns(QHeaderView *header)
{
    QFont normal = font();
    normal.setWeight(QFont::Normal);
    const QFontMetrics metrics(normal);
    for (int column = FieldYear; column < FieldNumber; ++column)
        header->resizeSection(column, metrics.horizontalAdvance(recordColumn(column).mask));
    header->setStretchLastSection(true);
}

QSize CatTable::sizeHint() const
{
    const QHeaderView *columns = horizontalHeader();
    const QHeaderView *rows = verticalHeader();
    const int last = columns->count() - 1;
    int width = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (int column = 0; column < last; ++column)
        width += columns->sectionSize(column);
    // The last column stretches over what the others leave, and never below the size it
    // had when the stretch began: the header's default, as resizeColumns leaves it.
    if (last >= 0)
        width += std::max(columns->sectionSizeHint(last), columns->defaultSectionSize());
    const int rowNumbers = rows->fontMetrics().horizontalAdvance(QString::number(recordNumberUpper()))
        + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
    width += std::max(rows->sizeHint().width(), rowNumbers);
    return {width, QTableView::sizeHint().height()};
}

void CatTable::fitRowHeights()
{
    // Every row holds one line of text in the table's font, so every row fits the height that
    // fits the first: measure that row, then give its height to all rows at once instead of
    // laying out the text of every cell of a segment that may hold thousands of rows.
    if (model->rowCount() == 0)
        return;
    resizeRowToContents(0);
    verticalHeader()->setDefaultSectionSize(rowHeight(0));
}

void CatTable::applyFont()
{
    if (MainWindow::instance)
        setFont(MainWindow::instance->font());
    resizeColumns(horizontalHeader());
    fitRowHeights();
}

void CatTable::showEditMenu(const QPoint &globalPos)
{
    MainWindow *window = MainWindow::instance;
    if (!window || !selection->hasSelection())
        return;
    QMenu menu(this);
    menu.addAction(window->cutAct);
    menu.addAction(window->copyAct);
    menu.addAction(window->pasteAct);
    menu.addSeparator();
    menu.addAction(window->deleteAct);
    menu.addAction(window->insertRowAct);
    menu.exec(globalPos);
}

void CatTable::contextMenuEvent(QContextMenuEvent *event)
{
    showEditMenu(event->globalPos());
}

void CatTable::verticalContextMenu(const QPoint &)
{
    showEditMenu(QCursor::pos());
}

void CatTable::clickedRowCol(const QModelIndex &)
{
}

void CatTable::clickedVerticalHeader(int)
{
}

void CatTable::TimeOutShot()
{
    if (progressDialog)
        progressDialog->repaint();
}
