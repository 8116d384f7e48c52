/*
 * Feeds hand-made check results to the error table of a fresh main window and reads back what its
 * model then shows. An entry is one string whose parts are separated by '@', and the two helpers
 * build the range check's and the order check's layout with predictable record numbers.
 * showCheckResult turns such a list into a summary in row 0 and one row for each shown entry from
 * row 1 on. The table keeps the address of the list it was given, which the tests compare, so a
 * list has to outlive the table's use of it.
 */
#include "bottomwindow.h"
#include "comtable.h"
#include "errordelegate.h"
#include "mainwindow.h"
#include "resources.h"
#include "testregistry.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// n record check entries: record 10 + i, Latitude out of range.
QVector<QString> rangeEntries(int n)
{
    QVector<QString> entries;
    // The record number is the first part behind the message: n = 2 gives records 10 and 11, which
    // the table has to show in rows 1 and 2.
    for (int i = 0; i < n; ++i)
        entries.append(QStringLiteral("  Latitude (Lat) is out of range: value 91 , range [ -90 "
                                      ", 90 ]@%1@6")
                           .arg(10 + i));
    return entries;
}

// n order check entries: record 10 + i at place i + 2 after record 11 + i.
QVector<QString> orderEntries(int n)
{
    QVector<QString> entries;
    // Here the record number stands between two texts: i = 0 gives place 2, record 10 and the
    // ending " after: 11", which belongs in the last column.
    for (int i = 0; i < n; ++i)
        entries.append(QStringLiteral("  place in sorted catalog: %1@%2@ after: %3")
                           .arg(i + 2)
                           .arg(10 + i)
                           .arg(11 + i));
    return entries;
}

} // namespace

// Each test works on the table of its own main window, so nothing that one test shows or clears
// reaches the next.
class TestErrorTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    // Points into window's widgets, so it is valid from init to cleanup and has to be fetched
    // again for each window.
    ComTable *table = nullptr;

    // A cell without data and a cell holding an empty text both give an empty string, so a
    // comparison with QString() does not tell them apart.
    QString cell(int row, int column) const
    {
        return table->model->index(row, column).data().toString();
    }
    QString rowHeader(int row) const
    {
        return table->model->headerData(row, Qt::Vertical).toString();
    }

private slots:
    void initTestCase() { initTremlistResources(); }

    // Qt Test calls this before each test function and before each data row, so the rows of
    // results() do not share a table.
    void init()
    {
        window = std::make_unique<MainWindow>();
        table = window->bottomWindow->comTable;
    }

    // Without this the assignment in init would build the new window while the old one still
    // exists, since the old one is destroyed after the new one is made.
    void cleanup() { window.reset(); }

    // The state before any result: four columns, the second one hidden, and a single row saying
    // that there is no catalog.
    void columns()
    {
        const QStringList titles{QStringLiteral("Record"), QStringLiteral(" "),
                                 QStringLiteral("Description"), QStringLiteral("#")};
        QCOMPARE(table->columns, 4);
        for (int column = 0; column < 4; ++column)
            QCOMPARE(table->model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
        QVERIFY(table->isColumnHidden(1));
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(qobject_cast<ErrorDelegate *>(table->itemDelegate()));
        // The expected width is measured with the table's own font, so the check holds whatever
        // font the platform supplies.
        const QFontMetrics metrics(table->font());
        QCOMPARE(table->columnWidth(0), metrics.horizontalAdvance(QStringLiteral("1Record1")));
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QVERIFY(table->alternatingRowColors());
        QCOMPARE(table->rows, 1);
        QCOMPARE(cell(0, 2), QStringLiteral("No input catalog"));
        QCOMPARE(rowHeader(0), QString());
        QVERIFY(!table->entries);
    }

    void setCell()
    {
        // A bare 2 by 4 model without a table: column 1 answers with a check state and takes no
        // text, the other columns take text.
        ErrorModel model(2, 4, nullptr);
        model.setCell(1, 1, QStringLiteral("ignored"));
        QCOMPARE(model.index(1, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QVERIFY(model.index(1, 1).data().toString().isEmpty());
        model.setCell(1, 3, QStringLiteral("text"));
        QCOMPARE(model.index(1, 3).data().toString(), QStringLiteral("text"));
        // Each of these calls crosses one bound: row 2 is one past the last row, row -1 lies
        // before the first, and column 4 is one past the last column. They must neither fail nor
        // make the model grow.
        model.setCell(2, 0, QStringLiteral("outside"));
        model.setCell(-1, 0, QStringLiteral("outside"));
        model.setCell(0, 4, QStringLiteral("outside"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.columnCount(), 4);
    }

    // The summary row, the row count and the status text of each kind of result; the
    // summary counts entries, and a cut list shows one entry fewer than it holds.
    void results_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("status");
        const int range = int(CheckResultKind::RangeCheck);
        const int rangeCut = int(CheckResultKind::RangeCheckTruncated);
        const int order = int(CheckResultKind::OrderCheck);
        const int orderCut = int(CheckResultKind::OrderCheckTruncated);
        QTest::newRow("record check, no entry")
            << range << 0 << 1 << "Default catalog check completed." << "";
        QTest::newRow("order check, no entry")
            << order << 0 << 1 << "Default catalog check completed." << "";
        // The summary takes a row of its own, so 26 entries need 27 rows.
        QTest::newRow("record check, 26 entries")
            << range << 26 << 27 << "Range check completed. 26 errors found."
            << "Catalog errors found";
        // A cut list of 26 entries shows 25 of them, so with the summary it has 26 rows. The
        // status text of a cut result starts with a blank.
        QTest::newRow("record check, cut at 25")
            << rangeCut << 26 << 26 << "Range check completed. First 25 errors found."
            << " Catalog errors found";
        QTest::newRow("order check, 3 entries")
            << order << 3 << 4 << "Order check completed. 3 errors found." << "Catalog errors found";
        QTest::newRow("order check, cut at 25")
            << orderCut << 26 << 26 << "Order check completed. First 25 errors."
            << " Catalog errors found";
    }

    void results()
    {
        QFETCH(int, kind);
        QFETCH(int, entries);
        QFETCH(int, rows);
        QFETCH(QString, summary);
        QFETCH(QString, status);
        const CheckResultKind resultKind = CheckResultKind(kind);
        const QVector<QString> list =
            isOrderCheck(resultKind) ? orderEntries(entries) : rangeEntries(entries);
        window->bottomWindow->showMessages();
        // A known text beforehand shows that a result without entries really empties the label
        // instead of leaving it alone.
        window->operationLabel->setText(QStringLiteral("before"));
        // A larger result before: the new one replaces it completely.
        const QVector<QString> earlier = rangeEntries(40);
        // This gives 41 rows, more than any case here expects, so a row left over from it would
        // show up in the row count.
        table->showCheckResult(&earlier, CheckResultKind::RangeCheck);

        QVERIFY(table->showCheckResult(&list, resultKind));
        // Compares addresses, not contents: the table refers to the caller's list.
        QCOMPARE(table->entries, &list);
        QCOMPARE(table->resultKind, resultKind);
        QCOMPARE(table->rows, rows);
        QCOMPARE(table->model->rowCount(), rows);
        QCOMPARE(cell(0, 2), summary);
        QCOMPARE(cell(0, 0), QString());
        QCOMPARE(rowHeader(0), QString());
        QCOMPARE(window->operationLabel->text(), status);
        QCOMPARE(table->columnWidth(2), int(0.6 * window->bottomWindow->width()));
        // Row 1 shows record 10, hence 9 + row. In the cut cases the loop ends at row 25 with
        // record 34, and the 26th entry has no row.
        for (int row = 1; row < rows; ++row) {
            QCOMPARE(rowHeader(row), QString::number(row));
            QCOMPARE(cell(row, 0), QString::number(9 + row));
            QCOMPARE(table->model->index(row, 1).data(Qt::CheckStateRole).toInt(),
                     int(Qt::Unchecked));
        }
    }

    // The exact texts of entry rows: record number, message and, for the order check, the
    // record before it in time order.
    void entryRows()
    {
        // The message ends at the first '@' and the number behind it is the record. The first
        // entry gives record 17, and its further numbers 0, 1 and 2 appear in none of the text
        // columns.
        const QVector<QString> range = {
            QStringLiteral("  Date is invalid: value 1990/2/30@17@0@1@2"),
            QStringLiteral("  Second (sec) is out of range: value 60 , range [ 0 , 59.99 ]@18@5"),
        };
        table->showCheckResult(&range, CheckResultKind::RangeCheck);
        QCOMPARE(cell(1, 0), QStringLiteral("17"));
        QCOMPARE(cell(1, 2), QStringLiteral("  Date is invalid: value 1990/2/30"));
        QCOMPARE(cell(1, 3), QString());
        QCOMPARE(cell(2, 0), QStringLiteral("18"));
        QCOMPARE(cell(2, 2),
                 QStringLiteral("  Second (sec) is out of range: value 60 , range [ 0 , 59.99 ]"));

        // The three parts go to three columns: the message to Description, 2 to Record and "
        // after: 4" to the last one.
        const QVector<QString> order = {QStringLiteral("  place in sorted catalog: 3@2@ after: 4")};
        table->showCheckResult(&order, CheckResultKind::OrderCheck);
        QCOMPARE(table->model->rowCount(), 2);
        QCOMPARE(cell(1, 0), QStringLiteral("2"));
        QCOMPARE(cell(1, 2), QStringLiteral("  place in sorted catalog: 3"));
        QCOMPARE(cell(1, 3), QStringLiteral(" after: 4"));
        QCOMPARE(rowHeader(1), QStringLiteral("1"));
    }

    // Clearing leaves the one summary row; the last result's list and kind stay.
    void clearErrors()
    {
        const QVector<QString> list = orderEntries(5);
        table->showCheckResult(&list, CheckResultKind::OrderCheck);
        // Goes through the bottom window, which has to reach the table and also bring its first
        // tab to the front.
        window->bottomWindow->clearAll();
        QCOMPARE(table->rows, 1);
        QCOMPARE(table->model->rowCount(), 1);
        QCOMPARE(cell(0, 2), QStringLiteral("No input catalog"));
        QCOMPARE(table->entries, &list);
        QCOMPARE(table->resultKind, CheckResultKind::OrderCheck);
        QCOMPARE(window->bottomWindow->tabWidget->currentIndex(), 0);
    }
};

TREMLIST_TEST(TestErrorTable)
#include "tst_errortable.moc"
