#pragma once
// The catalog table: the working catalog shown one view segment (a window of consecutive
// records) at a time. While a catalog is attached the table keeps the working catalog open
// for reading and writing, indexes every record by its time key, runs the record and order
// checks, and owns the edit history of the segment, the clipboard, the corrections log and
// the dialogs of the tasks opened from the Tools menu. CatTable::current names the table of
// the open catalog for the cell editors and the tasks.
//
// The implementation is split by concern: attaching, indexing, segments and paging
// (cattable.cpp), the checks (cattable_checks.cpp), segment saving (cattable_saving.cpp),
// the cell editors (cattable_editors.cpp), the edit commands (cattable_edits.cpp), sorting
// and copying the catalog (cattable_rewriting.cpp) and the find dialog (cattable_find.cpp).
// The task launchers and releaseDialogs live with the tasks (src/tasks), which the view
// does not include.

#include "catalogcheckstate.h"
#include "catalogrecord.h"
#include "editcommand.h"
#include "recordcheck.h"
#include "segmentpaging.h"
#include "timeindex.h"

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class AppendImpl;
class CatalBaseImpl;
class DoubleBaseImpl;
class FindRecord;
class IProperty;
class ProjectParameters;
class PropertyDelegate;
class PropertyModel;
class QContextMenuEvent;
class QFile;
class QHeaderView;
class QItemSelection;
class QItemSelectionModel;
class QProgressDialog;
class QTextEdit;
class RangeLimitImpl;
class SettingsParameters;
class SubCatalogImpl;
class ViewCatalogImpl;

class CatTable : public QTableView
{
    Q_OBJECT

public:
    // columns: fieldCount() for the catalog view; rows: the model's rows before a catalog
    // is attached; view: the panel whose buttons page the table.
    CatTable(int columns, int rows, ViewCatalogImpl *view);
    ~CatTable() override;

    // The table of the open catalog.
    static CatTable *current;

    // Attaching and closing (the main window's catalog commands).

    // Attaches the working catalog just written: mode 0 checks every record (after an
    // import), mode 1 only the order (after opening a catalog file). False (reported) when
    // it cannot be opened or read whole: the table is then closed (the file it came from
    // is still whole; nothing of the user's work is in the working catalog yet).
    bool setCatalog(ProjectParameters *project, SettingsParameters *settings, int mode);
    // An empty table after File > Close.
    void closeCatalog();
    // The segment-size setting changed.
    void setSegmentSize(int size);
    // The Info text: the catalog's end records and size and the segment's; empty without
    // rows, and after a read error of the end records, which has been shown.
    QString catalogInfo();

    // Reading the working catalog again (the tasks, segment saving, sorting).

    // Re-reads the segment-size setting, then reloadCatalog.
    bool reload();
    // Reopens, re-indexes and re-checks the working catalog and loads the segment again.
    // False (reported) when it cannot be opened or read whole: the catalog then stays
    // attached but unread (catalogUnread) and the user is offered to read it again (not
    // during a project run). A closed table reads nothing.
    bool reloadCatalog();
    // Before a command that needs the catalog read: true at once while it is, otherwise
    // after it has been read again (false, reported, when it still cannot be).
    bool readAgainIfUnread();
    // Asks whether to read the unread working catalog again, and does, until it has been
    // read or the user says no; true when it has been read.
    bool offerToReadAgain();
    // False (reported) when the working catalog cannot be opened or read to its end; no
    // stream, index or error entries are left then.
    bool openAndCheckCatalog();
    // False after a read error (the message has been shown).
    bool loadSegment();
    // Shows and selects the record with this number (counted from 1).
    void gotoRecord(int number);
    void clearSegment();
    void releaseCatalog();

    // Rows, columns and fonts.
    int recordNumberAt(int row);
    QString rowDateText(int row);
    void updateNavigationButtons();
    // Tells the find dialog the span of the catalog's records; false after a read error,
    // which has been shown (the dialog keeps what it showed).
    bool updateFindDialog(bool force);
    void resizeColumns(QHeaderView *header);
    void fitRowHeights();
    // As wide as every column and the row numbers of the largest catalog, so that a window
    // fitted to its contents shows every column.
    QSize sizeHint() const override;
    void applyFont();
    // The edit menu at a global position, when something is selected.
    void showEditMenu(const QPoint &globalPos);

    // Catalog checks.

    // The error entries of one record; empty when it passes. A pass over many records
    // takes recordCheck() once instead.
    QStringList checkRecord(CatalogRecord record, int recordNumber);
    // The record check in force: the field bounds, or the range-check limits of the
    // project while useRangeLimits is set (read when the check is made).
    RecordCheck recordCheck() const;
    // Judges the time order on the time index and shows the result.
    void checkOrder();
    // Judges the time order without showing it (the Errors tab keeps what it lists).
    void judgeOrderQuietly();
    // The "Check order" command: the segment's edits first, then the order check.
    void saveAndCheckOrder();
    // True when a Tools command must not open its dialog: the user kept the segment's
    // edits, or the catalog may not be in time order (the Errors tab and a message tell
    // why, from checkState). Every refusal is sent as toolRefused.
    bool refuseIfUnsorted();
    // Shows the record with this number (from 1) and marks `count` of its cells from
    // firstColumn on; a firstColumn of -1 marks none. The error table's click.
    void gotoErrorRecord(int number, int firstColumn, int count);

    // Segment saving.

    // Before anything leaves the segment: commits an open editor and, when the segment
    // holds edits, asks whether to save them (Yes), drop them (No) or stay (Cancel). True
    // when the caller may go on: nothing to save, saved, or dropped; not when the catalog
    // could not be read again afterwards (it then stays unread).
    bool maybeSaveSegment();
    // Writes the rows of the segment into the working catalog in place of the records
    // they were loaded from, logs the corrections and reloads the table. False (reported)
    // when the working catalog could not be replaced (it is then as it was, and so are
    // the edits) or not read again afterwards (it then stays unread, marked modified).
    bool saveSegment();
    // The record that a row's displayed texts stand for.
    CatalogRecord rowToRecord(int row);
    // Before the reload after a segment save: when a saved record fails the record check,
    // the reload checks every record and lists the faulty ones, and the order counts as
    // unknown (the tools wait), as after an import. One that is only outside the range
    // check's limits has the reload list the records outside them, as the range check's
    // own reload does.
    void checkSavedRecords(const std::vector<CatalogRecord> &saved);
    // Writes the corrections log of a save into the Corrections tab and its summary into
    // the Messages tab, after the header once per attached catalog.
    void logCorrections(QStringList &oldTexts, QStringList &rowTexts, QStringList &newTexts);
    // One line of a corrected record; names gets the names of the fields that differ.
    static QString describeChangedFields(int number, const QStringList &shown,
                                         const QStringList &other, QString &names);

    // Rewriting and copying the working catalog.

    // Writes exactly the records of the time index, in its order, as the new working
    // catalog and reloads the table. False (reported) when the
    // working catalog could not be replaced (it is then as it was, and so are the index and
    // the error entries); true once it was, also where it cannot be read back (the table
    // then keeps it unread and has said so). The subcatalog selection and the duplicate
    // removal write their results through it.
    bool sortCatalog();
    // The Sort by time command: the segment's edits first, then a catalog that is not in
    // time order is sorted and marked modified.
    void saveAndSort();
    // Copies the working catalog, byte for byte, onto fileName, which is replaced only by
    // a complete copy; also while it is unread. False (reported) when nothing was written.
    bool saveCatalogAs(const QString &fileName);
    // Puts a complete catalog file of the work folder (a two-catalog task's result) in
    // place of the working catalog in one rename and reloads the table on it. When the rename fails ("An writing error has occurred" has been
    // shown) the working catalog stays as it was, the table reloads it and the result is
    // false. A new catalog that cannot be read back stays unread (as in sortCatalog).
    bool installCatalog(const QString &resultPath);

    // Deletes the task dialogs and the find dialog the table holds (also before the
    // project they edit is replaced).
    void releaseDialogs();
    // Hides them: they have no catalog to work on any more.
    void hideDialogs();

    // Executes the project's task list on the working catalog from the project start
    // catalog (the Execute project command); defined with the projects. True when every
    // task finished; false at once while a run is in progress.
    bool buildProject();

    // Task launchers of the Tools menu; each is defined with its task.

    // Opens the range check on the catalog at the stored geometry, replacing the range
    // check opened before; an unsorted catalog or kept segment edits refuse it.
    void openRangeCheckTool();
    // Opens the subcatalog selection in the same way.
    void openSampleTool();
    // Opens the duplicate removal on the catalog at the stored geometry, replacing the one
    // opened before (or left by a project run); an unsorted catalog refuses it.
    void openDuplicateTool();
    // Runs the magnitude conversion dialog on the current project until it is closed, at
    // the position and size the main window keeps for it, and keeps them afterwards.
    void openMagnitudeTool();
    // Open the merge or the comparison of catalogs in the same way; both share one dialog.
    void openMergeTool();
    void openCompareTool();
    // Opens the substitution of catalogs in the same way as the selection.
    void openSubstituteTool();

    // Cell editors.

    // Ends the open numeric editor with its finished text as one recorded change and
    // moves to the same column of the next row (the first after the last).
    void commitOpenEditor();
    // Puts the open numeric editor's revert text back, then commits it.
    void cancelOpenEditor();

    // Edit commands on the current selection (the main window's Edit menu).

    // Records each range of the selection as a block of list; unless copyOnly, clears the
    // cells of partial ranges and removes the rows of whole-row ranges.
    void captureSelection(EditBlockList *list, const QItemSelection &ranges, bool copyOnly);
    void copyCells();
    void cutCells();
    void deleteCells();
    void pasteCells();
    void insertRecordRow();
    void undoEdit();
    void redoEdit();
    // Adds a command to the edit history (the undone ones after the position go) and
    // marks the segment modified. The delegate records single-cell edits through it.
    void recordEdit(EditCommand *command);

    int historyPosition = -1;                     // last applied command of editHistory
    QFile *catalogStream = nullptr;               // the working catalog, read-write; owned
    QList<EditCommand *> editHistory;             // owned
    DoubleBaseImpl *duplicateDialog = nullptr;    // owned task dialogs
    CatalBaseImpl *twoCatalogDialog = nullptr;
    AppendImpl *substituteDialog = nullptr;
    SubCatalogImpl *subcatalogDialog = nullptr;
    RangeLimitImpl *rangeDialog = nullptr;
    FindRecord *findDialog = nullptr;             // owned
    ProjectParameters *project = nullptr;         // not owned
    SettingsParameters *settings = nullptr;       // not owned
    // What the record, range and order checks know of the working catalog: the checks that
    // the next reading runs, the catalog commands on offer and the Tools commands' refusal.
    CatalogCheckState checkState;
    int segmentSize = 0;      // rows of the view segment, at most recordCount once loaded
    int columnCount;
    int segmentStart = 0;     // record index of the first row
    // The whole records the working catalog holds, whatever its header counts.
    int recordCount = 0;
    PropertyModel *model = nullptr;
    PropertyDelegate *delegate = nullptr;
    QItemSelectionModel *selection = nullptr;
    ViewCatalogImpl *view;
    TimeIndex timeIndex;
    QVector<QString> checkErrors;                 // entries of the last check
    EditCommand *clipboard = nullptr;             // the last Copy; owned
    QTextEdit *messageEdit = nullptr;
    QString correctionSummary;
    QTextEdit *correctionEdit = nullptr;
    QString correctionsLog;
    QString correctionsTitle;
    bool correctionsHeaderPending = true;
    // The record check compares with the project's range-check limits.
    bool useRangeLimits = false;
    int correctionLineCount = 0;
    int correctionLineLimit = 0;
    QProgressDialog *progressDialog = nullptr;    // of the last project run; owned
    bool projectRunning = false;
    // The attached catalog could not be read again: the table holds no stream, index or
    // rows, and nothing may be written from what it read; the working catalog stays as it
    // is, named and marked as before, so Save, Save As and the close questions keep it.
    bool catalogUnread = false;
    // The whole records the working catalog held when it was opened (recordCount in full
    // width).
    qint64 recordsInFile = 0;

public slots:
    void verticalContextMenu(const QPoint &pos);
    void clickedRowCol(const QModelIndex &index);
    void clickedVerticalHeader(int section);
    void ButtonHome();
    void ButtonEnd();
    void ButtonDown();
    void ButtonUp();
    void buttonSaveArea();
    void buttonCancelArea();
    void TimeOutShot();
    void viewfind();

signals:
    // The view holds an open catalog from now on, or no longer: sent when a catalog is
    // attached and when the table is closed.
    void catalogOpenChanged(bool open);
    // The working catalog could not be read whole when it was attached and the table
    // closed (the read error has been shown).
    void workingCatalogLost();
    // A Tools command did not open its dialog: reason is what the refusal said, empty when
    // the user kept the segment's edits.
    void toolRefused(const QString &reason);
    // A reading of the working catalog has run its checks: what they found decides which
    // catalog commands are on offer.
    void checkStateChanged(const CatalogCheckState &state);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // gotoRecord without its message: false when the record was looked for among the rows
    // shown and none carries its number.
    bool showRecordRow(int number);
    // Sets the view's flag of an open catalog and tells whoever follows it.
    void setCatalogOpen(bool open);
    // The segment-size, errors-page-size and corrections-page-size settings as integers.
    int segmentSizeSetting() const;
    int errorPageSizeSetting() const;
    int correctionPageSizeSetting() const;
    // Selection, editing and the open flag of an attached catalog.
    void showAttached();
    // Puts the segment where a reload keeps it, loads it and selects its first row; false
    // after a read error.
    bool showReloadedSegment();
    // A row built from a record or inserted; a row past the end of a file that shrank
    // since it was opened holds none.
    bool rowHoldsRecord(int row) const;
    // After the working catalog was replaced: opens the new one, runs its checks and shows
    // the segment again; when it cannot be opened or read whole, it stays unread and the
    // result is false.
    bool reopenReplacedCatalog();
    // Lets go of what the table read from the working catalog: its stream, the time index
    // and the error entries.
    void dropCatalogStream();
    // The working catalog, opened in mode; null (reported, the wait cursor taken back) when
    // it is not there or cannot be opened.
    static std::unique_ptr<QFile> openWorkingCatalog(QIODevice::OpenMode mode);
    // Opens, indexes and checks the working catalog and shows the segment again, as
    // attached; false after a read error (reported).
    bool readWorkingCatalog();
    // After a read error: lets go of the stream, the index, the error entries, the order
    // judged and the segment.
    void forgetWhatWasRead();
    // The working catalog could not be attached: the table lets go of it and closes, and
    // says so.
    void loseCatalog();
    // A read error on the attached catalog: the table lets go of what it read and shows
    // no rows, and the catalog stays attached, unread.
    void keepUnreadCatalog();
    // The rows of a table without a catalog: as many empty rows as the segment-size
    // setting asks, no selection, no editing.
    void showEmptyRows();
    // Brings the Errors tab to the front.
    void showErrorsTab() const;
    // The merge and the compare launcher (mode 0 or 1): one dialog for both.
    void openTwoCatalogTool(int mode);
    // Reads the records of the open working catalog in one sequential pass into the time
    // index and, for a pass other than None, that check's entries into checkErrors;
    // errorsCut tells that the entries outgrew the errors page. False (reported) when a
    // read failed before the end.
    bool indexCatalog(CatalogCheckState::Pass pass, bool &errorsCut);
    // After a reading has listed what its pass found (or nothing): the order check, shown
    // unless the listing holds findings, and the catalog commands told.
    void finishChecks(CatalogCheckState::Pass pass, bool errorsCut);
    // Shows the entries of a record check in the Errors tab.
    void showRecordCheckResult(bool truncated);
    // Puts the segment where a paging step says, loads it and selects the row.
    void moveSegment(const SegmentPaging::Move &move);
    using PagingRule = SegmentPaging::Move (*)(int start, int size, int count);
    // A paging button: on an attached catalog whose segment may be left, the rule's move.
    void page(PagingRule rule);
    // Selects the whole row and makes it current.
    void selectRecordRow(int row);
    // Record index (from 0) of the working catalog; false, with zeros and the read error
    // shown, when it cannot be read.
    bool readRecordAt(qint64 index, CatalogRecord &record);
    // The first and the last whole record of the working catalog, whatever its header
    // counts or trails (zeros where it has none); returns how many whole records it holds,
    // or -1 after a read error, which has been shown.
    qint64 endRecords(CatalogRecord &first, CatalogRecord &last);

    // The open numeric editor, if any: finished, its text committed as one recorded change
    // and closed; returns the index it edited (invalid when none was open).
    QModelIndex finishOpenEditor();
    // Closes the open numeric editor without committing it, before its cells go.
    void dropOpenEditor();

    // A range over every column stands for whole rows.
    bool spansAllColumns(int left, int right) const;
    // The cell object of a row and column by its place in the cell list; null for a row
    // that holds none.
    IProperty *cellAt(int row, int column) const;
    // The record of the cell at row and column as it is now, with newText as its new text.
    CellEdit *recordCell(int row, int column, const QString &newText) const;
    // Records a whole row into block: its record-number record with newNumber as the new
    // number, then each of its cells as it is shown now.
    void recordWholeRow(EditBlock *block, int row, const QString &newNumber) const;
    // Visits the cell records of a block with the row and column each was taken from;
    // the record-number records of whole-row blocks are skipped.
    void forEachCellRecord(const EditBlock *block,
                           const std::function<void(int, int, CellEdit &)> &visit) const;
    // Shows the recorded texts of a block's cells, the old or the new ones, with the
    // recorded flags.
    void showRecordedTexts(const EditBlock *block, bool after);
    // Shows a cell command's cell as before the command or, with after, as after it.
    void showCellCommand(const EditCommand *command, bool after);
    // Why the clipboard cannot be pasted onto these blocks of the selection; empty when
    // it can.
    QString pasteRefusal(const QList<EditBlock *> &targets) const;
    // A new record row at row; the rows from there move down.
    void insertEmptyRow(int row);
    // Removes the rows of a whole-row block with their cell objects.
    void removeWholeRows(const EditBlock *block);
};
