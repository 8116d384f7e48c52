/*
 * Exercises the catalog table on its own, without a main window: attaching, paging, jumping to a
 * record, the time index, reloading, closing and what happens when reads fail. Each test builds a
 * ViewFixture, which owns a temporary work folder, the settings and the view, writes a catalog
 * there and attaches it. The table shows one segment of the catalog at a time, and most checks
 * follow segmentStart, the selected rows and the record numbers in the row headers. The unreadable
 * cases separate a first attach that fails, which closes the table, from a later read that fails,
 * which keeps the catalog attached but unread.
 */
#include "calendar.h"
#include "catalogio.h"
#include "catalogviewmessages.h"
#include "cattable.h"
#include "csffixture.h"
#include "failingreads.h"
#include "formatfixture.h"
#include "iproperty.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "settingsparameters.h"
#include "synthcatalog.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"
#include "workfolder.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <memory>

namespace {

QVector<CatalogRecord> synthetic(int count)
{
    const std::vector<CatalogRecord> records = makeSyntheticCatalog(std::size_t(count));
    return QVector<CatalogRecord>(records.begin(), records.end());
}

// The byte five bytes into record i (from 1) of a catalog file, and the message of a read
// that fails there (the record number and the path follow).
qint64 byteInRecord(qint64 i) { return 32 + 32 * (i - 1) + 5; }
// The data rows append the record number and the path, so the shared beginning is kept in one
// place.
QString readErrorText() { return QStringLiteral("An reading error has occurred"); }

// A work folder with the working catalog, the settings and the catalog view of one test.
class ViewFixture
{
public:
    // The segment size goes to the settings as text and to the view as a number. Both have to
    // agree, because an attach and a reload take it from the settings.
    explicit ViewFixture(int segment = 50)
    {
        WorkFolder::setPath(dir.path());
        settings.segmentSize->value = QString::number(segment);
        view = std::make_unique<ViewCatalogImpl>(nullptr, segment);
        table = view->table;
    }
    // The view goes first, while the work folder is still set and present. The temporary folder is
    // a member, so it is removed after this body has run.
    ~ViewFixture()
    {
        view.reset();
        WorkFolder::setPath(QString());
    }

    bool write(const QVector<CatalogRecord> &records,
               const Fixture::CsfOptions &options = Fixture::CsfOptions())
    {
        return Fixture::writeCsf(WorkFolder::openBinPath(), records, options);
    }

    // Drops the result of setCatalog. Tests that expect the attach to fail, or must know that it
    // worked, call setCatalog themselves.
    void attach(int mode = 1) { table->setCatalog(nullptr, &settings, mode); }

    // The rows selected as whole rows, and the current row.
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &index : table->selection->selectedRows())
            rows.append(index.row());
        // The selection model promises no order for its rows; sorting lets the tests compare with
        // a plain list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    int currentRow() const { return table->selection->currentIndex().row(); }
    int rows() const { return table->model->rowCount(); }

    // One letter for each enabled button in the order Home, End, Up, Down, with a dash for a
    // disabled one. At the start of a long catalog the result is "-E-D", at its end "H-U-".
    QString buttons() const
    {
        QString shown;
        shown += view->toolButtonHome->isEnabled() ? 'H' : '-';
        shown += view->toolButtonEnd->isEnabled() ? 'E' : '-';
        shown += view->toolButtonUp->isEnabled() ? 'U' : '-';
        shown += view->toolButtonDown->isEnabled() ? 'D' : '-';
        return shown;
    }

    // Shows the segment starting at start, as after paging there.
    void showSegmentAt(int start)
    {
        // Sets the start directly, without the limits that the paging methods apply, so start has
        // to leave a full segment before the end of the catalog. A failed QVERIFY returns from
        // this helper and not from the test that called it.
        table->segmentStart = start;
        QVERIFY(table->loadSegment());
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // settings, to which the table holds a pointer, and the folder outlast the view.
    QTemporaryDir dir;
    SettingsParameters settings;
    std::unique_ptr<ViewCatalogImpl> view;
    // Belongs to the view and is a shortcut to it; it must not be used after the view is reset.
    CatTable *table = nullptr;
};

// After a read error the table holds nothing of what it read: no stream, index, error
// entries or cells, nothing to page or select, and no wait cursor is left.
void verifyNothingReadIsHeld(const ViewFixture &view)
{
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!view.table->catalogStream);
    QVERIFY(view.table->timeIndex.empty());
    QVERIFY(view.table->checkErrors.isEmpty());
    QVERIFY(view.table->model->cells.isEmpty());
    QCOMPARE(view.buttons(), QStringLiteral("----"));
    QCOMPARE(view.table->selectionMode(), QAbstractItemView::NoSelection);
}

} // namespace

// Tests of the table inside its view, with the message boxes answered by a ScriptedPrompt. Numbers
// in the checks follow two counts: segmentStart and the index entries count from 0, record numbers
// in the headers from 1.
class TestCatTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    // When the catalog fits in one segment, Home and End stay enabled because they still move the
    // selection, while Up and Down have nowhere to go. From 51 records on there is a second
    // segment, and Home is off at the start.
    void attachCatalogsOfEverySize_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("buttons");
        QTest::newRow("empty") << 0 << 0 << "HE--";
        QTest::newRow("one record") << 1 << 1 << "HE--";
        QTest::newRow("fewer than a segment") << 30 << 30 << "HE--";
        QTest::newRow("exactly a segment") << 50 << 50 << "HE--";
        QTest::newRow("one more than a segment") << 51 << 50 << "-E-D";
        QTest::newRow("many segments") << 1000 << 50 << "-E-D";
    }

    void attachCatalogsOfEverySize()
    {
        QFETCH(int, records);
        QFETCH(int, rows);
        QFETCH(QString, buttons);
        ScriptedPrompt prompt;
        ViewFixture view;
        const QVector<CatalogRecord> catalog = synthetic(records);
        QVERIFY(view.write(catalog));
        QVERIFY(!view.view->catalogOpen);
        // Before the attach no button is enabled, so the state checked afterwards comes from the
        // attach.
        QCOMPARE(view.buttons(), QStringLiteral("----"));
        view.attach();

        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(view.view->catalogOpen);
        QCOMPARE(CatTable::current, view.table);
        QCOMPARE(view.table->recordCount, records);
        // The table cuts its segment size down to the catalog: with 30 records and a setting of 50
        // it becomes 30, and with none it is 0.
        QCOMPARE(view.table->segmentSize, rows);
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.rows(), rows);
        QCOMPARE(int(view.table->timeIndex.size()), records);
        QVERIFY(view.table->checkState.inOrder());
        QVERIFY(view.table->catalogStream);
        QCOMPARE(view.buttons(), buttons);
        QCOMPARE(view.table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view.table->editTriggers(), QAbstractItemView::DoubleClicked);
        // An empty catalog is open but has no row to select and nothing to describe, so the checks
        // on rows end here.
        if (rows == 0) {
            QVERIFY(view.table->catalogInfo().isEmpty());
            QVERIFY(view.selectedRows().isEmpty());
            return;
        }
        QCOMPARE(view.selectedRows(), QList<int>{0});
        QCOMPARE(view.currentRow(), 0);
        CatalogIO io;
        QCOMPARE(view.table->recordNumberAt(0), 1);
        QCOMPARE(view.table->recordNumberAt(rows - 1), rows);
        QCOMPARE(view.table->model->rowText(rows - 1), io.recordToText(catalog.at(rows - 1)));
        // Each filled row holds 16 cells, one more than the 15 columns of the table.
        QCOMPARE(view.table->model->cells.size(), rows * 16);
    }

    // The two halves of the text are formatted differently. The catalog part pads the month and
    // keeps two decimals, as in "1995/ 1/16 20:46:52.10"; the segment part uses the text of the
    // row, "1995/1/16 20:46:52.1". Both come from the stored value 5210, hundredths of a second.
    void infoTextDescribesCatalogAndSegment()
    {
        ViewFixture view;
        const QVector<CatalogRecord> catalog = {
            Fixture::record(1994, 1, 17, 12, 30, 5539, 34213, -118537, 182, 670),
            Fixture::record(1994, 1, 17, 12, 31, 5812, 34275, -118493, 53, 589),
            Fixture::record(1995, 1, 16, 20, 46, 5210, 34583, 135018, 160, 690),
        };
        QVERIFY(view.write(catalog));
        view.attach();
        QCOMPARE(view.table->rowDateText(2), QStringLiteral("1995/1/16 20:46:52.1"));
        QCOMPARE(view.table->catalogInfo(),
                 QStringLiteral("Current catalog:\n\nFirst record:\ndate: 1994/ 1/17 12:30:55.39\n"
                                "Last record:\ndate: 1995/ 1/16 20:46:52.10\nCatalog size: 3\n"
                                "\n\n"
                                "View segment:\n\nFirst record:\ndate: 1994/1/17 12:30:55.39  number: 1\n"
                                "Last record:\ndate: 1995/1/16 20:46:52.1  number: 3\n"
                                "Segment size: 3"));
    }

    // The smallest catalog that pages at all: the last segment starts at 51 - 50 = 1, so every
    // move is cut short by an end of the catalog.
    void pagingFiftyOneRecords()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(51)));
        view.attach();

        // A full step would go to 49, but the start is held at 1 so that the segment stays full.
        // Going down selects the first row.
        view.table->ButtonDown();
        QCOMPARE(view.table->segmentStart, 1);
        QCOMPARE(view.table->recordNumberAt(0), 2);
        QCOMPARE(view.table->recordNumberAt(49), 51);
        QCOMPARE(view.selectedRows(), QList<int>{0});
        QCOMPARE(view.buttons(), QStringLiteral("H-U-"));

        // With the selection cleared, a second Down shows that it does nothing at the end: the
        // start stays and no row is selected.
        view.table->selection->clearSelection();
        view.table->ButtonDown();
        QCOMPARE(view.table->segmentStart, 1);
        QVERIFY(view.selectedRows().isEmpty());

        // Going up selects the last row, as does End below; Down and Home select the first. The
        // selection thus lands on the side from which the reader goes on.
        view.table->ButtonUp();
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.selectedRows(), QList<int>{49});
        QCOMPARE(view.currentRow(), 49);

        view.table->ButtonEnd();
        QCOMPARE(view.table->segmentStart, 1);
        QCOMPARE(view.selectedRows(), QList<int>{49});
        QCOMPARE(view.table->recordNumberAt(49), 51);

        view.table->ButtonHome();
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.selectedRows(), QList<int>{0});
        QCOMPARE(view.buttons(), QStringLiteral("-E-D"));
    }

    void pagingBackAndForth()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(1000)));
        view.attach();
        // A step up from 10 would lead to -39 and is held at 0.
        view.showSegmentAt(10);
        view.table->ButtonUp();
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.selectedRows(), QList<int>{49});

        // A step is 49 rows, one less than the segment, so that one record stays in view: 500 - 49
        // = 451, whose last row is index 500, record 501. The step down then returns to exactly
        // 500.
        view.showSegmentAt(500);
        view.table->ButtonUp();
        QCOMPARE(view.table->segmentStart, 451);
        QCOMPARE(view.table->recordNumberAt(49), 501);   // the first record shown is now last
        view.table->ButtonDown();
        QCOMPARE(view.table->segmentStart, 500);
        QCOMPARE(view.table->recordNumberAt(0), 501);   // and back to the first

        // 940 + 49 = 989 would leave the segment short, so it stops at 1000 - 50 = 950.
        view.showSegmentAt(940);
        view.table->ButtonDown();
        QCOMPARE(view.table->segmentStart, 950);
        QCOMPARE(view.buttons(), QStringLiteral("H-U-"));
        QCOMPARE(view.table->recordNumberAt(49), 1000);
    }

    // With 30 records and one segment, Home and End just move the selection, and Up and Down
    // change neither the segment nor the selected row.
    void oneSegmentCatalogOnlySelects()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(30)));
        view.attach();
        view.table->ButtonEnd();
        QCOMPARE(view.selectedRows(), QList<int>{29});
        view.table->ButtonHome();
        QCOMPARE(view.selectedRows(), QList<int>{0});
        view.table->ButtonDown();
        view.table->ButtonUp();
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.selectedRows(), QList<int>{0});
        ScriptedPrompt prompt;
        // Record 17 is index 16 and, with the segment starting at 0, also row 16.
        view.table->gotoRecord(17);
        QCOMPARE(view.selectedRows(), QList<int>{16});
        QVERIFY(prompt.shown.isEmpty());
    }

    // Rows that carry no number (an inserted row, rows past the end of a short file) do not
    // stand for the segment's first record: the first numbered row does, and a segment with
    // none is left for the record.
    void gotoRecord_data()
    {
        // Record 110 is index 109, row 9 of the segment from 100, in its upper half, so nothing
        // moves. Otherwise the record goes to row 24: record 130 gives 129 - 24 = 105. The start
        // is held inside the catalog: record 12 would give -13 and gets 0, and record 990 would
        // give 965 and gets 950, which puts it in row 39.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("newStart");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unnumbered"); // rows from the top whose header is emptied
        QTest::newRow("upper half: in place") << 100 << 110 << 100 << 9 << 0;
        QTest::newRow("first row: in place") << 100 << 101 << 100 << 0 << 0;
        QTest::newRow("lower half: to the middle") << 100 << 130 << 105 << 24 << 0;
        QTest::newRow("before the segment") << 100 << 40 << 15 << 24 << 0;
        QTest::newRow("near the start") << 500 << 12 << 0 << 11 << 0;
        QTest::newRow("near the end: last segment") << 0 << 990 << 950 << 39 << 0;
        QTest::newRow("the last record") << 0 << 1000 << 950 << 49 << 0;
        QTest::newRow("no first number: a record before the segment") << 100 << 5 << 0 << 4 << 1;
        QTest::newRow("no first number: the upper half") << 100 << 110 << 100 << 9 << 1;
        QTest::newRow("no first number: after the segment") << 100 << 300 << 275 << 24 << 1;
        QTest::newRow("no number in any row") << 100 << 1 << 0 << 0 << 50;
    }

    void gotoRecord()
    {
        QFETCH(int, start);
        QFETCH(int, number);
        QFETCH(int, newStart);
        QFETCH(int, row);
        QFETCH(int, unnumbered);
        ScriptedPrompt prompt;
        ViewFixture view;
        QVERIFY(view.write(synthetic(1000)));
        view.attach();
        view.showSegmentAt(start);
        // Empties the headers from the top. One empty header takes away the first row's number,
        // and 50 take away every number in the segment.
        for (int r = 0; r < unnumbered; ++r)
            view.table->model->setHeaderData(r, Qt::Vertical, QString());
        view.table->gotoRecord(number);
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(view.table->segmentStart, newStart);
        QCOMPARE(view.selectedRows(), QList<int>{row});
        QCOMPARE(view.currentRow(), row);
        // The row is found by its header, so this also shows that a reload filled in the number
        // where it had been emptied.
        QCOMPARE(view.table->recordNumberAt(row), number);
    }

    void gotoRecordInPlaceThatNoRowCarries()
    {
        ScriptedPrompt prompt;
        ViewFixture view;
        QVERIFY(view.write(synthetic(1000)));
        view.attach();
        view.showSegmentAt(100);
        // A row whose header holds no number, as a newly inserted row has.
        view.table->model->setHeaderData(5, Qt::Vertical, QString());
        // Record 106 belongs in row 5 of the segment from 100, in the upper half, so the table
        // looks for it in place without loading. The header of that row is empty, and the search
        // ends in a message with the segment unmoved.
        view.table->gotoRecord(106);
        QCOMPARE(prompt.messages(), QStringList{QStringLiteral("Has not found record  (# 106)  ")});
        QCOMPARE(prompt.titles(), QStringList{QStringLiteral("Zemlar Panel")});
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Information);
        QCOMPARE(view.table->segmentStart, 100);
    }

    void timeIndexOrdersEqualKeysByFilePosition()
    {
        ViewFixture view;
        const CatalogRecord a = Fixture::record(2011, 3, 11, 5, 46, 2400, 38297, 142373, 290, 910);
        const CatalogRecord b = Fixture::record(2011, 3, 11, 6, 15, 4000, 36281, 141111, 420, 790);
        const CatalogRecord c = Fixture::record(2011, 3, 11, 6, 25, 5000, 38106, 144553, 190, 770);
        // The file positions count from 0: c is 0, a is 1, 3 and 5, and b is 2 and 4. Sorted by
        // key, each group keeps its positions in rising order, which is what makes a sort through
        // this index stable.
        QVERIFY(view.write({c, a, b, a, b, a}));
        view.attach();
        QList<QPair<TimeKey, int>> entries;
        for (const auto &entry : view.table->timeIndex)
            entries.append({entry.key, entry.record});
        const TimeKey ka = recordTimeKey(a), kb = recordTimeKey(b), kc = recordTimeKey(c);
        QCOMPARE(entries, (QList<QPair<TimeKey, int>>{{ka, 1}, {ka, 3}, {ka, 5}, {kb, 2}, {kb, 4},
                                                       {kc, 0}}));
        // The index is in time order whether or not the file is; checkState speaks of the file.
        QVERIFY(!view.table->checkState.inOrder());

        // Equal neighbouring times count as in order, so this file passes although it holds
        // repeated times.
        QVERIFY(view.write({a, a, b, b, b, c}));
        view.table->reload();
        QVERIFY(view.table->checkState.inOrder());
        QCOMPARE(view.table->timeIndex.front().record, 0);
        QCOMPARE(view.table->timeIndex.back().record, 5);
    }

    // The number of whole records in the file decides, not the count in the header. The counts
    // tried are too large, too small, zero and -5, which is what the bits 0xFFFFFFFB mean as a
    // signed int. The 13 trailing bytes are less than a 32-byte record and add no row, even when
    // the header counts them.
    void headerCountAndFileDisagree_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("filledRows");
        // The records in the file are the catalog, whatever the header counts.
        QTest::newRow("count beyond the file") << 80 << 0 << 30 << 30;
        QTest::newRow("count short of the file") << 10 << 0 << 30 << 30;
        QTest::newRow("count of 0") << 0 << 0 << 30 << 30;
        QTest::newRow("trailing partial record") << 30 << 13 << 30 << 30;
        QTest::newRow("trailing partial record counted") << 31 << 13 << 30 << 30;
        QTest::newRow("negative count") << int(0xFFFFFFFBu) << 0 << 30 << 30;
    }

    void headerCountAndFileDisagree()
    {
        QFETCH(int, count);
        QFETCH(int, trailing);
        QFETCH(int, rows);
        QFETCH(int, filledRows);
        ScriptedPrompt prompt;
        ViewFixture view;
        Fixture::CsfOptions options;
        options.count = quint32(count);   // the header's bytes, negative counts included
        options.trailingBytes = trailing;
        QVERIFY(view.write(synthetic(30), options));
        view.attach();
        QVERIFY(prompt.shown.isEmpty());
        // The index, the segment and the record count cover the records in the file.
        QCOMPARE(int(view.table->timeIndex.size()), 30);
        QCOMPARE(view.table->recordCount, 30);
        QCOMPARE(view.rows(), rows);
        // A row past the filled ones would have an empty first value. The data rows give equal
        // numbers for rows and filled rows, so here no row may be blank.
        for (int row = 0; row < rows; ++row)
            QCOMPARE(view.table->model->rowValues(row).first().isEmpty(), row >= filledRows);
        QCOMPARE(view.table->model->cells.size(), filledRows * 16);
    }

    // A working catalog that cannot be opened, or not read to its end, when the table
    // attaches it: the failure is shown, and the table lets go of it and closes, so that
    // nothing of a catalog read in part is shown as if whole or written back; reloads do
    // nothing until a catalog is attached again.
    void unreadableCatalogClosesTheTable_data()
    {
        // The failing byte chooses the record that the message names: byte 0 lies in the header
        // and is reported as rec 1. The last row fails at record 32769, byte 32 + 32 * 32768 + 5 =
        // 1048613, after many records have been read well; those must not be kept either.
        QTest::addColumn<qint64>("failAt");     // byte of the file; -1: no file
        QTest::addColumn<QString>("shown");     // followed by the path
        const QString readError = readErrorText();
        QTest::newRow("no file") << qint64(-1) << "cannot open input file ";
        QTest::newRow("from the first byte") << qint64(0) << readError + " (rec 1) ";
        QTest::newRow("record 1") << byteInRecord(1) << readError + " (rec 1) ";
        QTest::newRow("past the first block of reads")
            << byteInRecord(32769) << readError + " (rec 32769) ";
    }

    void unreadableCatalogClosesTheTable()
    {
        QFETCH(qint64, failAt);
        QFETCH(QString, shown);
        ViewFixture view;
        // More records than the 32769 at which the last data row fails, so that the byte lies
        // inside the file.
        QVERIFY(view.write(synthetic(40000)));
        const QString working = WorkFolder::openBinPath();
        const QString kept = view.dir.filePath(QStringLiteral("kept"));
        const QByteArray bytes = Fixture::readBytes(working);
        // The signal has to come once when an attach fails. The test of a catalog that stays
        // attached expects none.
        QSignalSpy lost(view.table, &CatTable::workingCatalogLost);
        ScriptedPrompt prompt;
        {
            // Without a byte to fail at, the limit is set beyond the end of the file, so that just
            // the missing file makes the attach fail.
            FailingReads reads(failAt >= 0 ? failAt : std::numeric_limits<qint64>::max());
            // The file is renamed, not deleted, since the checks below need it back with the same
            // bytes.
            if (failAt < 0)
                QVERIFY(QFile::rename(working, kept));
            QVERIFY(!view.table->setCatalog(nullptr, &view.settings, 1));
        }
        QCOMPARE(prompt.messages(), QStringList{shown + working});
        QCOMPARE(prompt.shown.first().icon, QMessageBox::Critical);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!view.table->catalogUnread);
        QVERIFY(!view.view->catalogOpen);
        verifyNothingReadIsHeld(view);

        // Nothing reads or writes the catalog that was not attached: no sort, no reload.
        if (failAt < 0)
            QVERIFY(QFile::rename(kept, working));
        prompt.clear();
        // Both refuse with false and without a message, even though the file can be read again by
        // now: a table that has let go of its catalog waits for an attach.
        QVERIFY(!view.table->sortCatalog());
        QVERIFY(!view.table->reload());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(Fixture::readBytes(working), bytes);
        QVERIFY(!view.view->catalogOpen);

        // Attached again, the catalog is shown whole.
        QVERIFY(view.table->setCatalog(nullptr, &view.settings, 1));
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(view.view->catalogOpen);
        QCOMPARE(int(view.table->timeIndex.size()), 40000);
        QCOMPARE(view.rows(), 50);
    }

    // The attached catalog cannot be read again when the table reloads it or pages through
    // it: the failure is shown, and the table lets go of what it read (nothing read in part
    // can be shown as whole or written back) but keeps the catalog attached, unread, and
    // offers to read it again; a No keeps it so, a Yes reads it again (and asks anew while
    // the error lasts). Reading it again later shows it whole where it was.
    void unreadCatalogStaysAttached_data()
    {
        // Paging fails through the stream that is already open, a reload while it opens and reads
        // the file anew. In the paging case byte 71's record lies inside the segment from 49, but
        // the message names record 50, the first of that segment.
        QTest::addColumn<QString>("when");      // "reload" or "page"
        QTest::addColumn<qint64>("failAt");     // byte of the file; -1: no file
        QTest::addColumn<QString>("shown");     // followed by the path
        QTest::addColumn<int>("retries");       // Yes answers while the error lasts
        const QString readError = readErrorText();
        QTest::newRow("reload: the last record")
            << "reload" << byteInRecord(40000) << readError + " (rec 40000) " << 0;
        QTest::newRow("reload: no file") << "reload" << qint64(-1) << "cannot open input file "
                                         << 0;
        QTest::newRow("reload: the last record, read again twice")
            << "reload" << byteInRecord(40000) << readError + " (rec 40000) " << 2;
        QTest::newRow("page: the next segment")
            << "page" << byteInRecord(71) << readError + " (rec 50) " << 0;
    }

    void unreadCatalogStaysAttached()
    {
        QFETCH(QString, when);
        QFETCH(qint64, failAt);
        QFETCH(QString, shown);
        QFETCH(int, retries);
        ViewFixture view;
        QVERIFY(view.write(synthetic(40000)));
        const QString working = WorkFolder::openBinPath();
        const QString kept = view.dir.filePath(QStringLiteral("kept"));
        const QByteArray bytes = Fixture::readBytes(working);
        const bool paging = when == QLatin1String("page");
        const qint64 never = std::numeric_limits<qint64>::max();
        // Paging reads through the stream the attach opened: a file whose reads fail later.
        std::unique_ptr<FailingReads> reads;
        // Has to exist before the attach, so that the stream the table opens is a FailingFile.
        // Reads work until the test sets the failing byte.
        if (paging)
            reads = std::make_unique<FailingReads>(never);
        QVERIFY(view.table->setCatalog(nullptr, &view.settings, 1));
        QSignalSpy lost(view.table, &CatTable::workingCatalogLost);
        ScriptedPrompt prompt;
        // Each round shows two boxes, the error and the offer to read again. With two retries the
        // answers are Ok, Yes, Ok, Yes, Ok for six boxes; the last offer has no scripted answer
        // and is expected to leave the catalog unread.
        for (int retry = 0; retry <= retries; ++retry) {
            prompt.answer(QMessageBox::Ok);
            if (retry < retries)
                prompt.answer(QMessageBox::Yes);
        }
        if (paging) {
            // The cast holds because the attach ran while a FailingReads object existed; with an
            // ordinary stream it would be undefined behaviour.
            static_cast<FailingFile *>(view.table->catalogStream)->failFrom(failAt);
            view.table->ButtonDown();
        } else {
            reads = std::make_unique<FailingReads>(failAt >= 0 ? failAt : never);
            if (failAt < 0)
                QVERIFY(QFile::rename(working, kept));
            QVERIFY(!view.table->reload());
        }
        // Ends the failures before the catalog is read again further down.
        reads.reset();
        QStringList expected;
        for (int retry = 0; retry <= retries; ++retry)
            expected << shown + working << CatalogViewMessage::readAgainQuestion();
        QCOMPARE(prompt.messages(), expected);
        // No answer may be left over: a pending one would mean that the table asked fewer times
        // than the retries call for.
        QCOMPARE(prompt.pending(), 0);
        // Yes is the default, but closing the box counts as No, so that dismissing it cannot start
        // another round of reading.
        const ScriptedPrompt::Shown &question = prompt.shown.last();
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(question.escapeButton, QMessageBox::No);
        QCOMPARE(lost.count(), 0);
        // This flag and the open view are what set an unread catalog apart from a lost one. The
        // table holds as little in both cases.
        QVERIFY(view.table->catalogUnread);
        QVERIFY(view.view->catalogOpen);
        verifyNothingReadIsHeld(view);

        // Nothing is written from what was read: no sort; the working catalog is as it was.
        if (failAt < 0)
            QVERIFY(QFile::rename(kept, working));
        prompt.clear();
        // The file is readable again, but the index is empty, and a sort written from it would
        // lose the records. The sort therefore has to refuse until the catalog has been read.
        QVERIFY(!view.table->sortCatalog());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(Fixture::readBytes(working), bytes);

        // Read again, the catalog is shown whole, where it was.
        QVERIFY(view.table->readAgainIfUnread());
        QVERIFY(prompt.shown.isEmpty());
        QVERIFY(!view.table->catalogUnread);
        QCOMPARE(int(view.table->timeIndex.size()), 40000);
        QCOMPARE(view.rows(), 50);
        // The failed Down had already moved the start to 49, and reading again keeps that place.
        // Row 49 then carries number 99, or 50 after a reload from the start.
        QCOMPARE(view.table->segmentStart, paging ? 49 : 0);
        QCOMPARE(view.table->recordNumberAt(49), view.table->segmentStart + 50);
        QCOMPARE(view.table->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(view.buttons(), paging ? QStringLiteral("HEUD") : QStringLiteral("-E-D"));
    }

    // A reload that fails shows its message, and the offer to read again, with the normal
    // cursor, not the wait cursor of the reload, and leaves no wait cursor behind.
    void reloadFailureShowsTheNormalCursor_data()
    {
        // The second byte lies five bytes into record 11, well after the reload has begun to read.
        // The missing file fails before any record is read.
        QTest::addColumn<qint64>("failAt");   // byte of the file; -1: no file
        QTest::newRow("no file") << qint64(-1);
        QTest::newRow("a record") << qint64(32 + 32 * 10 + 5);
    }

    void reloadFailureShowsTheNormalCursor()
    {
        QFETCH(qint64, failAt);
        // Records whether a wait cursor was set when each message box came.
        struct CursorAtMessage : ScriptedPrompt {
            QList<bool> waiting;
            QMessageBox::StandardButton message(const Message &m) override
            {
                // The cursor is noted before the base class answers, so the value belongs to the
                // moment the box appears.
                waiting << (QGuiApplication::overrideCursor() != nullptr);
                return ScriptedPrompt::message(m);
            }
        };
        ViewFixture view;
        QVERIFY(view.write(synthetic(100)));
        QVERIFY(view.table->setCatalog(nullptr, &view.settings, 1));
        CursorAtMessage prompt;
        {
            FailingReads reads(failAt < 0 ? std::numeric_limits<qint64>::max() : failAt);
            if (failAt < 0)
                QVERIFY(QFile::remove(WorkFolder::openBinPath()));
            QVERIFY(!view.table->reload());
        }
        // Two entries for two boxes: the read error and the offer to read again. The length of the
        // list checks their number as well.
        QCOMPARE(prompt.waiting, (QList<bool>{false, false}));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void closeLeavesAnEmptyTable()
    {
        ViewFixture view(25);
        QVERIFY(view.write(synthetic(100)));
        QSignalSpy openChanges(view.table, &CatTable::catalogOpenChanged);
        view.attach();
        // Start 40 lies between 0 and the last start, 75, so all four buttons are enabled and the
        // close has each of them to switch off.
        view.showSegmentAt(40);
        QCOMPARE(view.buttons(), QStringLiteral("HEUD"));
        // A cell marked as an error is present when the table closes, so that the removal of the
        // cells covers such a cell too.
        view.table->model->cells.at(3)->error = true;
        view.table->closeCatalog();
        QVERIFY(!view.view->catalogOpen);
        // One signal for the attach and one for the close, with no repeats in between.
        QCOMPARE(openChanges, (QList<QVariantList>{{true}, {false}}));
        // Paging has nothing to go through until the next catalog.
        QCOMPARE(view.buttons(), QStringLiteral("----"));
        // The closed table keeps its 25 rows as a blank grid; just the cells in them are gone.
        QCOMPARE(view.rows(), 25);
        QVERIFY(view.table->model->cells.isEmpty());
        QCOMPARE(view.table->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(view.table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Paging and jumps leave the closed catalog closed.
        view.table->ButtonDown();
        view.table->ButtonHome();
        view.table->gotoRecord(90);
        QVERIFY(view.table->model->rowValues(0).first().isEmpty());
        QVERIFY(view.table->model->cells.isEmpty());
        // The next catalog starts afresh.
        QVERIFY(view.write(synthetic(60)));
        // Neither the old start of 40 nor the old count of 100 may survive into the new catalog.
        view.attach();
        QCOMPARE(view.table->recordCount, 60);
        QCOMPARE(view.table->segmentStart, 0);
        QCOMPARE(view.rows(), 25);
        QCOMPARE(view.buttons(), QStringLiteral("-E-D"));
    }

    void reloadKeepsTheSegmentInsideTheCatalog()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(1000)));
        view.attach();
        // The segment starts at 1000 - 50 = 950, which does not exist once the file has shrunk to
        // 900 records.
        view.table->ButtonEnd();
        QCOMPARE(view.table->segmentStart, 950);
        QVERIFY(view.write(synthetic(900)));
        // The start is pulled back to 900 - 50 = 850, so that the segment stays full. The reload
        // also selects the first row, although End had selected the last one.
        view.table->reload();
        QCOMPARE(view.table->recordCount, 900);
        QCOMPARE(view.table->segmentStart, 850);
        QCOMPARE(view.table->recordNumberAt(0), 851);
        QCOMPARE(view.selectedRows(), QList<int>{0});
        QCOMPARE(int(view.table->timeIndex.size()), 900);
    }

    void segmentSizeChanges()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(30)));
        // The setting is 50, but the catalog has 30 records, so the segment is cut to 30.
        view.attach();
        QCOMPARE(view.table->segmentSize, 30);
        QVERIFY(view.write(synthetic(100)));
        // A reload keeps a segment cut down to a smaller catalog; reload() reads the setting.
        view.table->reloadCatalog();
        QCOMPARE(view.table->segmentSize, 30);
        QCOMPARE(view.table->recordCount, 100);
        // Takes the 50 from the settings again, now that the catalog is large enough for it.
        view.table->reload();
        QCOMPARE(view.table->segmentSize, 50);

        // The file grows without the table being told, so recordCount shows whether a call has
        // read it: 100 means no reload, 200 a reload.
        QVERIFY(view.write(synthetic(200)));
        view.table->setSegmentSize(50);   // unchanged: no reload
        QCOMPARE(view.table->recordCount, 100);
        view.table->setSegmentSize(75);
        QCOMPARE(view.table->recordCount, 200);
        QCOMPARE(view.rows(), 75);
    }

    void columnsAndHeaders()
    {
        ViewFixture view;
        QVERIFY(view.write(synthetic(5)));
        view.attach();
        QHeaderView *header = view.table->horizontalHeader();
        const QFontMetrics metrics(view.table->font());
        // The column widths are measured from sample texts in the table's own font, so the
        // expected values hold for whatever font the platform supplies.
        QCOMPARE(header->sectionSize(0), metrics.horizontalAdvance(QStringLiteral("W9999")));
        QCOMPARE(header->sectionSize(7), metrics.horizontalAdvance(QStringLiteral("W-199.999")));
        QCOMPARE(header->sectionSize(12), metrics.horizontalAdvance(QStringLiteral("-19.99")));
        QVERIFY(header->stretchLastSection());
        QCOMPARE(view.table->verticalHeader()->contextMenuPolicy(), Qt::CustomContextMenu);
        // Every row fits its contents.
        const QAbstractItemView *asView = view.table;
        // A row is as high as the larger of its cells' hint and its header's hint. The hint is
        // asked through QAbstractItemView, where sizeHintForRow is public; QTableView declares it
        // protected.
        for (int row : {0, 2, 4})
            QCOMPARE(view.table->rowHeight(row),
                     qMax(asView->sizeHintForRow(row),
                          view.table->verticalHeader()->sectionSizeHint(row)));
        // Columns count from 0, so 14 is the last of the 15.
        QCOMPARE(view.table->model->headerData(14, Qt::Horizontal).toString(), QStringLiteral("#"));
    }

    void panelLayout()
    {
        ViewFixture view;
        ViewCatalogImpl &panel = *view.view;
        QCOMPARE(panel.windowTitle(), QStringLiteral("Catalog Base"));
        // The form has a table of its own, which stays hidden while the CatTable takes the place
        // at 0, 0 in the grid. The qualified name is needed because the panel's member of the same
        // name hides the one from the form.
        QVERIFY(panel.Ui::ViewCatalogBase::table->isHidden());
        QCOMPARE(panel.gridLayout->itemAtPosition(0, 0)->widget(), view.table);
        QCOMPARE(panel.toolButtonUp->toolTip(), QStringLiteral("Up"));
        QCOMPARE(panel.toolButtonDown->toolTip(), QStringLiteral("Down"));
        QCOMPARE(panel.toolButtonHome->toolTip(), QStringLiteral("Go to the first record"));
        QCOMPARE(panel.toolButtonEnd->toolTip(), QStringLiteral("Go to the last record"));
        QVERIFY(!panel.toolButtonUp->icon().isNull());
        QCOMPARE(panel.escapeAction->shortcut(), QKeySequence(Qt::Key_Escape));
        QVERIFY(panel.actions().contains(panel.escapeAction));
        QCOMPARE(view.table->columnCount, 15);
        // No catalog is attached yet: the panel shows a blank grid of one segment in which nothing
        // can be selected.
        QCOMPARE(view.rows(), 50);
        QCOMPARE(view.table->selectionMode(), QAbstractItemView::NoSelection);
    }

    // A catalog of the largest size the program handles, attached and paged end to end.
    void largestCatalog()
    {
        constexpr int count = 2500000;
        ScriptedPrompt prompt;
        ViewFixture view;
        {
            // The inner block frees the records and closes the file before the attach, so the
            // catalog is not held in memory twice and its last bytes have reached the file.
            const std::vector<CatalogRecord> records = makeSyntheticCatalog(count);
            QFile file(WorkFolder::openBinPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Eight 32-bit values make the 32-byte header, with the count first and the format
            // indicator second.
            const qint32 header[8] = {count, qint32(0x97C73F12u), 0, 0, 0, 0, 0, 0};
            QVERIFY(file.write(reinterpret_cast<const char *>(header), sizeof header) == 32);
            // The records go out as they lie in memory, which needs CatalogRecord to have the
            // 32-byte layout of the file. In all 80000000 bytes follow the header.
            const qint64 bytes = qint64(records.size() * sizeof(CatalogRecord));
            QCOMPARE(file.write(reinterpret_cast<const char *>(records.data()), bytes), bytes);
        }
        view.attach();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(view.table->recordCount, count);
        QCOMPARE(int(view.table->timeIndex.size()), count);
        QVERIFY(view.table->checkState.inOrder());
        // The synthetic records are in time order, so the last index entry is the last record of
        // the file.
        QCOMPARE(view.table->timeIndex.back().record, count - 1);
        view.table->ButtonEnd();
        QCOMPARE(view.table->segmentStart, count - 50);
        QCOMPARE(view.table->recordNumberAt(49), count);
        // The same rule as in the small jumps: record 1234567 is index 1234566, and less 24 this
        // gives the start 1234542 with the record in row 24.
        view.table->gotoRecord(1234567);
        QCOMPARE(view.table->segmentStart, 1234542);
        QCOMPARE(view.selectedRows(), QList<int>{24});
        QCOMPARE(view.table->recordNumberAt(24), 1234567);
        QVERIFY(view.table->catalogInfo().contains(QStringLiteral("Catalog size: 2500000\n")));
    }
};

TREMLIST_TEST(TestCatTable)
#include "tst_cattable.moc"
