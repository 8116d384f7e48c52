#include "bottomwindow.h"
#include "catalogviewmessages.h"
#include "cattable.h"
#include "comtable.h"
#include "csffixture.h"
#include "dictionary.h"
#include "formatfixture.h"
#include "iproperty.h"
#include "mainwindow.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertymodel.h"
#include "resources.h"
#include "scriptedprompt.h"
#include "settingsparameters.h"
#include "testregistry.h"
#include "viewcatalogimpl.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// count records one minute apart from 2004-12-26 01:00, every value within its bounds.
QVector<CatalogRecord> catalogOf(int count)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i)
        records.append(Fixture::record(2004, 12, 26, 1 + i / 60, i % 60, 5300, 3316, 95854, 300,
                                       910));
    return records;
}

} // namespace

// The checks of the catalog table on an attached catalog, their results in the Errors tab
// and the click that goes from an entry to its record.
class TestCatalogChecks : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<MainWindow> window;
    CatTable *table = nullptr;
    ComTable *errors = nullptr;

    // Writes the working catalog and attaches it: mode 0 as after an import, 1 as after
    // opening a catalog file.
    void attach(const QVector<CatalogRecord> &records, int mode)
    {
        QVERIFY(Fixture::writeCsf(window->openBinPath, records));
        window->resetCatalogView(mode);
    }

    QString errorCell(int row, int column) const
    {
        return errors->model->index(row, column).data().toString();
    }

    // Clicks a cell of the error table as the user does.
    void clickError(int row, int column)
    {
        const QModelIndex index = errors->model->index(row, column);
        errors->scrollTo(index);
        QTest::mouseClick(errors->viewport(), Qt::LeftButton, Qt::NoModifier,
                          errors->visualRect(index).center());
    }

    int selectedRow() const
    {
        const QModelIndexList rows = table->selection->selectedRows();
        return rows.size() == 1 ? rows.first().row() : -1;
    }

    QList<int> selectedColumns() const
    {
        QList<int> columns;
        for (const QModelIndex &index : table->selection->selectedIndexes())
            columns.append(index.column());
        std::sort(columns.begin(), columns.end());
        return columns;
    }

    bool cellMarked(int row, int column) const
    {
        const IProperty *cell = table->model->propertyAt(table->model->index(row, column));
        return cell && cell->error;
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    void init()
    {
        prompt = std::make_unique<ScriptedPrompt>();
        window = std::make_unique<MainWindow>();
        window->appSettings->segmentSize->value = QStringLiteral("50");
        window->appSettings->errorPageSize->value = QStringLiteral("25");
        table = window->viewCatalog->table;
        errors = window->bottomWindow->comTable;
    }

    void cleanup()
    {
        window.reset();
        prompt.reset();
    }

    // After an import every record is checked; record errors keep the order check from
    // running, the catalog counts as unsorted and the Tools commands refuse it.
    void importWithRecordErrors()
    {
        QVector<CatalogRecord> records = catalogOf(5);
        records[1].latitude = 91000;
        records[3].day = 30;
        records[3].month = 2;
        records[3].year = 1990;
        window->bottomWindow->showMessages();
        attach(records, 0);

        QCOMPARE(table->checkState.recordFindings(), CatalogCheckState::Findings::Found);
        QVERIFY(!table->checkState.orderJudged());
        QVERIFY(!window->saveAct->isEnabled());
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
        QCOMPARE(table->checkErrors,
                 (QVector<QString>{
                     QStringLiteral("  Latitude (Lat) is out of range: value 91 , range [ -90 , 90 ]@2@6"),
                     QStringLiteral("  Date is invalid: value 1990/2/30@4@0@1@2"),
                 }));
        QCOMPARE(errors->entries, &table->checkErrors);
        QCOMPARE(errors->resultKind, CheckResultKind::RangeCheck);
        QCOMPARE(errorCell(0, 2), QStringLiteral("Range check completed. 2 errors found."));
        QCOMPARE(window->operationLabel->text(), QStringLiteral("Catalog errors found"));

        window->bottomWindow->showMessages();
        QVERIFY(table->refuseIfUnsorted());
        QCOMPARE(prompt->messages(), QStringList{checkOrderNotCheckedText() + QLatin1Char(' ')});
        QCOMPARE(prompt->titles(), QStringList{appTitle()});
        QCOMPARE(prompt->shown.first().icon, QMessageBox::Critical);
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
    }

    // The list stops at the errors page size + 1 entries and shows one fewer; the time
    // index still holds every record.
    void manyRecordErrors()
    {
        QVector<CatalogRecord> records = catalogOf(60);
        for (int i = 10; i < 50; ++i)
            records[i].depth = 10000;
        attach(records, 0);
        QCOMPARE(table->checkErrors.size(), 26);
        QVERIFY(table->checkErrors.last().endsWith(QStringLiteral("@36@8")));
        QCOMPARE(errors->resultKind, CheckResultKind::RangeCheckTruncated);
        QCOMPARE(errors->model->rowCount(), 26);
        QCOMPARE(errorCell(0, 2), QStringLiteral("Range check completed. First 25 errors found."));
        QCOMPARE(window->operationLabel->text(), QStringLiteral(" Catalog errors found"));
        QCOMPARE(int(table->timeIndex.size()), 60);
    }

    // Opening a catalog file checks the order only.
    void openedCatalogsGetTheOrderCheck_data()
    {
        QTest::addColumn<QVector<int>>("order");   // file position of each record in time
        QTest::addColumn<bool>("unsorted");
        QTest::addColumn<QString>("summary");
        QTest::newRow("in order") << QVector<int>{0, 1, 2, 3} << false
                                  << "Default catalog check completed.";
        QTest::newRow("two neighbours swapped") << QVector<int>{0, 2, 1, 3} << true
                                                << "Order check completed. 3 errors found.";
        QTest::newRow("descending") << QVector<int>{3, 2, 1, 0} << true
                                    << "Order check completed. 3 errors found.";
        QTest::newRow("no record") << QVector<int>{} << false << "Default catalog check completed.";
        QTest::newRow("one record") << QVector<int>{0} << false
                                    << "Default catalog check completed.";
    }

    void openedCatalogsGetTheOrderCheck()
    {
        QFETCH(QVector<int>, order);
        QFETCH(bool, unsorted);
        QFETCH(QString, summary);
        const QVector<CatalogRecord> sorted = catalogOf(order.size());
        QVector<CatalogRecord> records;
        for (int rank : order)
            records.append(sorted.at(rank));
        // A record error does not stop an opened catalog: its records are not checked.
        if (!records.isEmpty())
            records[0].m1 = 5000;
        window->bottomWindow->showMessages();
        attach(records, 1);
        QCOMPARE(table->checkState.recordFindings(), CatalogCheckState::Findings::None);
        QCOMPARE(!table->checkState.inOrder(), unsorted);
        QCOMPARE(errors->resultKind, CheckResultKind::OrderCheck);
        QCOMPARE(errorCell(0, 2), summary);
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), unsorted ? 0 : 1);
        QCOMPARE(table->refuseIfUnsorted(), unsorted);
        QCOMPARE(prompt->shown.size(), unsorted ? 1 : 0);
    }

    // A Tools command refused says why: record errors that kept the order check from
    // running, or an order that is wrong. Sort by time and Check order lift the refusal once
    // the order is right; a catalog already in order is not rewritten.
    void refusalReasonAndWhatLiftsIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("inOrder");
        QTest::addColumn<bool>("sort");        // Sort by time, else Check order
        QTest::addColumn<bool>("recordErrors");
        QTest::addColumn<bool>("refusedAfter");
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("import in order, Sort by time") << 0 << true << true << true << false << false;
        QTest::newRow("import in order, Check order") << 0 << true << false << true << false << false;
        QTest::newRow("import out of order, Sort by time") << 0 << false << true << true << false << true;
        QTest::newRow("import out of order, Check order") << 0 << false << false << true << true << false;
        QTest::newRow("opened out of order, Sort by time") << 1 << false << true << false << false << true;
        QTest::newRow("opened out of order, Check order") << 1 << false << false << false << true << false;
    }

    void refusalReasonAndWhatLiftsIt()
    {
        QFETCH(int, mode);
        QFETCH(bool, inOrder);
        QFETCH(bool, sort);
        QFETCH(bool, recordErrors);
        QFETCH(bool, refusedAfter);
        QFETCH(bool, rewritten);
        QVector<CatalogRecord> records = catalogOf(5);
        // 60.00 s, as some catalogs write a whole minute.
        records[2].second = 6000;
        if (!inOrder)
            std::swap(records[1], records[3]);
        attach(records, mode);
        const QString notSorted = QStringLiteral("Catalog is not sorted ");
        const QString notChecked = checkOrderNotCheckedText() + QLatin1Char(' ');
        QVERIFY(table->refuseIfUnsorted());
        QCOMPARE(prompt->messages(), QStringList{recordErrors ? notChecked : notSorted});

        const QByteArray before = Fixture::readBytes(window->openBinPath);
        window->catalogModified = false;
        prompt->clear();
        if (sort)
            window->sort();
        else
            window->checksort();
        QCOMPARE(prompt->shown.size(), 0);
        QCOMPARE(Fixture::readBytes(window->openBinPath) != before, rewritten);
        QCOMPARE(window->catalogModified, rewritten);
        QCOMPARE(table->refuseIfUnsorted(), refusedAfter);
        QCOMPARE(prompt->messages(), refusedAfter ? QStringList{notSorted} : QStringList());
        if (sort) {
            // The record check's entry stays listed.
            QCOMPARE(table->checkErrors.size(), recordErrors ? 1 : 0);
            QCOMPARE(Fixture::readCsfRecords(window->openBinPath).at(2).second,
                     qint16(6000));
        }
    }

    // "Check order" runs the order check again and shows it.
    void checkOrderCommand()
    {
        attach(catalogOf(3), 1);
        errors->clearErrors();
        window->checksort();
        QCOMPARE(errorCell(0, 2), QStringLiteral("Default catalog check completed."));
        QVERIFY(table->checkState.inOrder());
    }

    // Once the range check dialog has switched the table to the project's limits, every
    // re-read of the catalog with the record check uses them, until another catalog comes.
    void rangeLimitMode()
    {
        QVector<CatalogRecord> records = catalogOf(3);
        records[0].m1 = records[2].m1 = 450;   // within the project's default 0 to 9
        records[1].m1 = 0;                     // no M1
        attach(records, 1);
        window->projectParameters->rangeM1Min->value = QStringLiteral("2.0");
        QCOMPARE(table->checkRecord(records[1], 2), QStringList());

        table->useRangeLimits = true;
        QCOMPARE(table->checkRecord(records[1], 2),
                 QStringList{QStringLiteral("  M1 (M1) is out of range: value 0 , range [ 2 , 9 ]@2@9")});
        table->checkState.rangeCheckDue();
        table->reload();
        QCOMPARE(table->checkErrors,
                 QVector<QString>{QStringLiteral("  M1 (M1) is out of range: value 0 , range [ 2 , 9 ]@2@9")});
        QCOMPARE(table->checkState.rangeFindings(), CatalogCheckState::Findings::Found);
        QVERIFY(window->saveAct->isEnabled());

        attach(records, 0);
        QVERIFY(!table->useRangeLimits);
        QVERIFY(table->checkErrors.isEmpty());
        QCOMPARE(table->checkState.rangeFindings(), CatalogCheckState::Findings::None);
        QCOMPARE(table->checkState.recordFindings(), CatalogCheckState::Findings::None);
    }

    // A click on a record check entry shows the record, marks its faulty cells and selects
    // only them; the summary row and the hidden column lead nowhere.
    void clickGoesToTheFaultyRecord_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("record column") << 0;
        QTest::newRow("description") << 2;
        QTest::newRow("# column") << 3;
    }

    void clickGoesToTheFaultyRecord()
    {
        QFETCH(int, column);
        QVector<CatalogRecord> records = catalogOf(120);
        records[109].depth = 10000;   // record 110
        attach(records, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(table->segmentStart, 0);

        clickError(0, column);
        QCOMPARE(table->segmentStart, 0);

        clickError(1, column);
        // The segment moves so that the record stands in the middle.
        QCOMPARE(table->segmentStart, 70);
        const int row = 39;
        QCOMPARE(table->model->recordNumber(row), 110);
        QVERIFY(cellMarked(row, FieldDepth));
        QVERIFY(!cellMarked(row, FieldLatitude));
        QCOMPARE(selectedColumns(), QList<int>{FieldDepth});
        QVERIFY(prompt->shown.isEmpty());
    }

    // The invalid date marks Year, Month and Day; a cell the user edited is selected but
    // stays unmarked. A record on the segment is shown without a reload.
    void clickOnAnInvalidDate()
    {
        QVector<CatalogRecord> records = catalogOf(20);
        records[6].month = 4;
        records[6].day = 31;
        attach(records, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        table->model->propertyAt(table->model->index(6, FieldMonth))->edited = true;
        table->model->setCellText(table->model->index(3, FieldHour), QStringLiteral("kept"));

        clickError(1, 2);
        QVERIFY(cellMarked(6, FieldYear));
        QVERIFY(!cellMarked(6, FieldMonth));
        QVERIFY(cellMarked(6, FieldDay));
        QVERIFY(!cellMarked(6, FieldHour));
        QCOMPARE(selectedColumns(), (QList<int>{FieldYear, FieldMonth, FieldDay}));
        QCOMPARE(table->model->index(3, FieldHour).data().toString(), QStringLiteral("kept"));
    }

    // Order entries lead to the record (record column), to the record before it in time
    // order ("#" column) or to the record whose number is its place (description); the row
    // is selected, nothing is marked.
    void clickOnAnOrderEntry_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("record");
        // Records ranking 1, 3, 4, 2 in time: the first entry is record 2, at place 3
        // after record 4.
        QTest::newRow("record column") << 0 << 2;
        QTest::newRow("description: the place") << 2 << 3;
        QTest::newRow("#: the record before") << 3 << 4;
    }

    void clickOnAnOrderEntry()
    {
        QFETCH(int, column);
        QFETCH(int, record);
        const QVector<CatalogRecord> sorted = catalogOf(4);
        attach({sorted[0], sorted[2], sorted[3], sorted[1]}, 1);
        QCOMPARE(table->checkErrors.first(),
                 QStringLiteral("  place in sorted catalog: 3@2@ after: 4"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        clickError(1, column);
        QCOMPARE(selectedRow(), record - 1);
        for (int c = 0; c < table->columnCount; ++c)
            QVERIFY(!cellMarked(record - 1, c));
    }

    // The table never reads past its entries: after a failed open, or when the list was
    // emptied, a click on a row still shown does nothing.
    void staleRowsLeadNowhere()
    {
        QVector<CatalogRecord> records = catalogOf(10);
        for (int i = 0; i < 10; ++i)
            records[i].hour = 30;
        attach(records, 0);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(errors->model->rowCount(), 11);

        QVERIFY(QFile::remove(window->openBinPath));
        table->reloadCatalog();
        QVERIFY(table->checkErrors.isEmpty());
        QCOMPARE(errors->model->rowCount(), 11);
        prompt->clear();
        table->selection->clearSelection();
        clickError(10, 0);
        clickError(1, 2);
        QVERIFY(prompt->shown.isEmpty());
        QVERIFY(table->selection->selectedIndexes().isEmpty());
    }

    // An entry whose record is not there gives one box, also where the jump to it found
    // no row either: after the last rows were deleted and the segment saved.
    void recordNotFound_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("deletedAtEnd");
        QTest::addColumn<int>("number");
        QTest::newRow("beyond a catalog of several segments") << 120 << 0 << 500;
        QTest::newRow("a deleted last row of a one-segment catalog") << 10 << 2 << 10;
    }

    void recordNotFound()
    {
        QFETCH(int, records);
        QFETCH(int, deletedAtEnd);
        QFETCH(int, number);
        attach(catalogOf(records), 1);
        QStringList expected;
        if (deletedAtEnd > 0) {
            const int rows = table->model->rowCount();
            const int lastColumn = table->columnCount - 1;
            table->selection->select(QItemSelection(table->model->index(rows - deletedAtEnd, 0),
                                                    table->model->index(rows - 1, lastColumn)),
                                     QItemSelectionModel::ClearAndSelect);
            table->deleteCells();
            QCOMPARE(table->model->rowCount(), rows - deletedAtEnd);
            prompt->answer(QMessageBox::Yes);
            expected << CatalogViewMessage::saveSegmentQuestion();
        }
        prompt->answer(QMessageBox::Ok);
        table->gotoErrorRecord(number, 8, 1);
        expected << QStringLiteral("Has not found the error record  (# %1)  ").arg(number);
        QCOMPARE(prompt->messages(), expected);
        QCOMPARE(prompt->titles().last(), appTitle());
        QCOMPARE(prompt->shown.last().icon, QMessageBox::Information);
    }
};

TREMLIST_TEST(TestCatalogChecks)
#include "tst_catalogchecks.moc"
