/*
 * Drives the find dialog of a catalog window whose records are made by Fixture. The search tests
 * open the dialog with viewfind(), set the number or the time, start the search and read the
 * selected row back as a record number. The others look at the span the dialog takes from the
 * catalog: the limits of the date edit, the replacement of dates it cannot hold, and the number
 * kept when the span changes. The table holds the dialog, so the tests reach it through findDialog
 * and ask for it again after it has been closed.
 */
#include "catalogrecord.h"
#include "editwindow.h"
#include "findrecord.h"
#include "scriptedprompt.h"
#include "testregistry.h"

#include <QDateTimeEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

// One record a minute from 04:00, so record n lies n - 1 minutes after that, and record 1000 is at
// 20:39. The last value differs in each record.
QVector<CatalogRecord> minutes(int count)
{
    QVector<CatalogRecord> list;
    for (int i = 0; i < count; ++i)
        list << Fixture::record(2001, 2, 3, 4 + i / 60, i % 60, 0, 10000 + i);
    return list;
}

// The record selected in the table, by its number.
int selectedNumber(const EditWindow &view)
{
    // Gives -1 unless exactly one whole row is selected. The row counts within the segment, so the
    // table has to turn it into the catalog's number.
    const QModelIndexList rows = view.table->selection->selectedRows();
    return rows.size() == 1 ? view.table->recordNumberAt(rows.first().row()) : -1;
}

FindRecord *openFind(const EditWindow &view)
{
    view.table->viewfind();
    return view.table->findDialog;
}

} // namespace

// The find dialog: the span and count it shows, the two searches, how it keeps what the
// user entered across updates, and how it closes.
class TestFindRecord : public QObject
{
    Q_OBJECT

private slots:
    void spanOfAThousandRecords()
    {
        EditWindow view(minutes(1000));
        FindRecord *find = openFind(view);
        QVERIFY(find);
        QVERIFY(find->isVisible());
        QCOMPARE(find->windowTitle(), QStringLiteral("Find catalog record"));
        QCOMPARE(find->spinBoxNumber->minimum(), 1);
        QCOMPARE(find->spinBoxNumber->maximum(), 1000);
        QCOMPARE(find->textLabelStart->text(), QStringLiteral("First: 1"));
        QCOMPARE(find->textLabelFinish->text(), QStringLiteral("Last: 1000"));
        QCOMPARE(find->textLabelBegin->text(), QStringLiteral("First: 2001/02/03 04:00:00"));
        QCOMPARE(find->textLabelEnd->text(), QStringLiteral("Last: 2001/02/03 20:39:00"));
        QCOMPARE(find->dateTimeEdit->displayFormat(), QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        QVERIFY(find->cancelButton->isDefault());

        // A second Find raises the same dialog; a hidden one is made anew.
        view.table->viewfind();
        QCOMPARE(view.table->findDialog, find);
        find->close();
        QVERIFY(find->isHidden());
        // The old pointer is not used after this call, as the hidden dialog is replaced.
        view.table->viewfind();
        QVERIFY(view.table->findDialog);
        QVERIFY(view.table->findDialog->isVisible());
    }

    void firstRecordLimitsTheDateEdit()
    {
        // The sixth argument is in hundredths of a second: 678 is 6.78 s. The dialog works in
        // whole seconds and cuts the fraction, so the lower limit of 04:05:06 does not shut the
        // first record out.
        EditWindow view({Fixture::record(2001, 2, 3, 4, 5, 678), Fixture::record(2001, 2, 4, 0, 0, 0)});
        FindRecord *find = openFind(view);
        QCOMPARE(find->textLabelBegin->text(), QStringLiteral("First: 2001/02/03 04:05:06"));
        QCOMPARE(find->dateTimeEdit->minimumDateTime(),
                 QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
        QCOMPARE(find->dateTimeEdit->maximumDateTime(), QDateTime(QDate(2001, 2, 4), QTime(0, 0)));
        QCOMPARE(find->dateTimeEdit->dateTime(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    }

    // A catalog kept newest first: the edit spans from the last record to the first, starts
    // at the first, and a time between them finds its record.
    void newestFirstCatalog()
    {
        EditWindow view({Fixture::record(2003, 5, 1, 0, 0, 0), Fixture::record(2002, 5, 1, 0, 0, 0),
                         Fixture::record(2001, 5, 1, 0, 0, 0)});
        FindRecord *find = openFind(view);
        QCOMPARE(find->textLabelBegin->text(), QStringLiteral("First: 2003/05/01 00:00:00"));
        QCOMPARE(find->textLabelEnd->text(), QStringLiteral("Last: 2001/05/01 00:00:00"));
        QCOMPARE(find->dateTimeEdit->minimumDateTime(), QDateTime(QDate(2001, 5, 1), QTime(0, 0)));
        QCOMPARE(find->dateTimeEdit->maximumDateTime(), QDateTime(QDate(2003, 5, 1), QTime(0, 0)));
        QCOMPARE(find->dateTimeEdit->dateTime(), QDateTime(QDate(2003, 5, 1), QTime(0, 0)));
        // No record has this time, and the file runs backwards in time: the nearest later one is
        // 2002/05/01, which is record 2.
        find->dateTimeEdit->setDateTime(QDateTime(QDate(2002, 1, 1), QTime(0, 0)));
        find->timeSearch();
        QCOMPARE(selectedNumber(view), 2);
    }

    void shrinkingCatalog_data()
    {
        QTest::addColumn<bool>("typedAfterUpdate");
        QTest::addColumn<int>("shown");
        QTest::newRow("1500 kept from the update before") << false << 1;
        QTest::newRow("1500 typed since") << true << 1000;
    }

    void shrinkingCatalog()
    {
        QFETCH(bool, typedAfterUpdate);
        QFETCH(int, shown);
        EditWindow view(minutes(20));
        FindRecord *find = openFind(view);
        const QString first = QStringLiteral("2001-02-03T04:00:00");
        const QString last = QStringLiteral("2001-02-04T04:00:00");
        find->setCatalogRange(first, last, 2000);
        find->spinBoxNumber->setValue(1500);
        // In the typed case 1500 is new when the span shrinks to 1000, and is cut to the new end,
        // 1000. In the other case an update to 2000 comes in between, so 1500 counts as old, no
        // longer fits and falls back to 1. lastNumber must follow the shown value either way.
        if (!typedAfterUpdate)
            find->setCatalogRange(first, last, 2000);
        find->setCatalogRange(first, last, 1000);
        QCOMPARE(find->spinBoxNumber->value(), shown);
        QCOMPARE(find->lastNumber, shown);
    }

    void timeSearch_data()
    {
        QTest::addColumn<QDateTime>("searched");
        QTest::addColumn<int>("found");
        const QDate day(2001, 2, 3);
        QTest::newRow("a record's own time") << QDateTime(day, QTime(12, 0, 0)) << 2;
        // The search takes the earliest record that is not before the given time: 12:30 leads to
        // 13:00, and of the two records at 13:00 to number 4, which comes first in the file.
        QTest::newRow("between two records the later") << QDateTime(day, QTime(12, 30, 0)) << 4;
        QTest::newRow("equal times: the first in the file") << QDateTime(day, QTime(13, 0, 0)) << 4;
        // Record 1 is at 11:00:00.50, so a search for the whole second 11:00:00 lies just before
        // it and finds it.
        QTest::newRow("12:00:00.50 found by 12:00:00") << QDateTime(day, QTime(11, 0, 0)) << 1;
        // Nothing is that late. The result is record 3 at 14:00, the latest in time, and not
        // record 5, the last in the file.
        QTest::newRow("past the last key: the latest record") << QDateTime(day, QTime(23, 0, 0)) << 3;
    }

    void timeSearch()
    {
        QFETCH(QDateTime, searched);
        QFETCH(int, found);
        // In file order: 11:00:00.50, 12:00:00, 14:00, 13:00, 13:00 (the last two equal).
        EditWindow view({Fixture::record(2001, 2, 3, 11, 0, 50), Fixture::record(2001, 2, 3, 12, 0, 0),
                         Fixture::record(2001, 2, 3, 14, 0, 0), Fixture::record(2001, 2, 3, 13, 0, 0, 1),
                         Fixture::record(2001, 2, 3, 13, 0, 0, 2)});
        FindRecord *find = openFind(view);
        // The span ends at the file's last record; the searches reach beyond it here.
        find->dateTimeEdit->setDateTimeRange(QDateTime(QDate(2001, 1, 1), QTime()),
                                             QDateTime(QDate(2002, 1, 1), QTime()));
        find->dateTimeEdit->setDateTime(searched);
        find->timeSearch();
        QCOMPARE(selectedNumber(view), found);
    }

    // A catalog that fits one segment, whose rows the user has deleted or inserted: the
    // search selects the row that carries the number, and tells when no row does.
    void numberSearchInAnEditedWholeCatalog_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("row"); // -1: no row carries the number
        // Numbers count from 1 and rows from 0. With row 0 gone, record 2 moves to row 0 and
        // record 5 to row 3, and record 1 is on no row.
        QTest::newRow("first row deleted: record 2") << "selectrows 0 0;delete" << 2 << 0;
        QTest::newRow("first row deleted: the last record") << "selectrows 0 0;delete" << 5 << 3;
        QTest::newRow("first row deleted: record 1") << "selectrows 0 0;delete" << 1 << -1;
        QTest::newRow("row inserted: record 3") << "selectrows 1 1;insert" << 3 << 3;
        QTest::newRow("unedited: record 4") << "" << 4 << 3;
    }

    void numberSearchInAnEditedWholeCatalog()
    {
        QFETCH(QString, steps);
        QFETCH(int, number);
        QFETCH(int, row);
        EditWindow view(minutes(5));
        view.runAll(steps);
        FindRecord *find = openFind(view);
        ScriptedPrompt prompt;
        // A selection left by the edit steps could pass for a search result.
        view.table->selection->clearSelection();
        find->spinBoxNumber->setValue(number);
        find->numberSearch();
        QCOMPARE(view.table->segmentStart, 0);
        if (row < 0) {
            QCOMPARE(prompt.messages(),
                     QStringList(QStringLiteral("Has not found record  (# %1)  ").arg(number)));
            QCOMPARE(selectedNumber(view), -1);
            return;
        }
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(view.table->selection->selectedRows().value(0).row(), row);
        QCOMPARE(selectedNumber(view), number);
    }

    void timesAfterTheInt32Calendar()
    {
        // Keys past 4083-12-25 need the 64-bit calendar.
        EditWindow view({Fixture::record(5000, 1, 1, 0, 0, 0), Fixture::record(5000, 6, 1, 0, 0, 0),
                         Fixture::record(5000, 12, 1, 0, 0, 0)});
        FindRecord *find = openFind(view);
        // May lies between records 1 and 2, so the later one must be found.
        find->dateTimeEdit->setDateTime(QDateTime(QDate(5000, 5, 1), QTime(0, 0)));
        find->timeSearch();
        QCOMPARE(selectedNumber(view), 2);
    }

    void numberSearchMovesTheSegment()
    {
        EditWindow view(minutes(1000));
        FindRecord *find = openFind(view);
        find->spinBoxNumber->setValue(990);
        find->numberSearch();
        // The segment starts at index 950, so record 990 is its row 39.
        QCOMPARE(view.table->segmentStart, 950);
        QCOMPARE(selectedNumber(view), 990);
        // The span follows the segment loads while the dialog is shown.
        find->textLabelFinish->clear();
        view.table->ButtonHome();
        QCOMPARE(find->textLabelFinish->text(), QStringLiteral("Last: 1000"));
    }

    void enterSearchesTheFieldEditedLast()
    {
        EditWindow view(minutes(1000));
        QVERIFY(view.activate());
        FindRecord *find = openFind(view);
        QApplication::setActiveWindow(find);
        QVERIFY(QTest::qWaitForWindowActive(find));
        find->spinBoxNumber->setValue(700);
        // Editing a field makes its search the default button, and Return presses the default. The
        // field edited last therefore decides: here the number, further down the time.
        QVERIFY(find->toolButtonNimberSearch->isDefault());
        QTest::keyClick(find->spinBoxNumber, Qt::Key_Return);
        QCOMPARE(selectedNumber(view), 700);

        find->dateTimeEdit->setDateTime(QDateTime(QDate(2001, 2, 3), QTime(4, 30)));
        QVERIFY(find->toolButtonTimeSearch->isDefault());
        QVERIFY(!find->toolButtonNimberSearch->isDefault());
        QTest::keyClick(find->dateTimeEdit, Qt::Key_Return);
        QCOMPARE(selectedNumber(view), 31);

        // Escape keeps the dialog; Cancel hides it and keeps its place.
        QTest::keyClick(find, Qt::Key_Escape);
        QVERIFY(find->isVisible());
        // The window keeps both values when the dialog closes, and the dialog made next takes its
        // size from there.
        find->move(40, 60);
        find->resize(260, 330);
        QTest::mouseClick(find->cancelButton, Qt::LeftButton);
        QVERIFY(find->isHidden());
        QCOMPARE(view.window->viewSegmentCatalogPos, find->pos());
        QCOMPARE(view.window->viewSegmentCatalogSize, QSize(260, 330));
        view.table->viewfind();
        QCOMPARE(view.table->findDialog->size(), QSize(260, 330));
    }

    void emptyCatalog()
    {
        EditWindow view({});
        FindRecord *find = openFind(view);
        QVERIFY(find);
        QCOMPARE(find->textLabelBegin->text(), QStringLiteral("First: "));
        QCOMPARE(find->textLabelEnd->text(), QStringLiteral("Last: "));
        QCOMPARE(find->textLabelFinish->text(), QStringLiteral("Last: 0"));
        QVERIFY(!find->toolButtonTimeSearch->isEnabled());
        QVERIFY(!find->toolButtonNimberSearch->isEnabled());
        // The button is disabled, so the search is called directly: it has to cope with a catalog
        // without records.
        find->timeSearch();   // nothing to find, nothing happens
    }

    void datesTheEditCannotHold_data()
    {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QDateTime>("shown");
        const QDateTime earliest(QDate(100, 1, 1), QTime(0, 0));
        QTest::newRow("an ordinary time") << "2001-02-03T04:05:06"
                                          << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
        // A year below 100 replaces the whole value by the earliest one, not only the year: 1 June
        // 12:00 becomes 1 January 00:00.
        QTest::newRow("a year below 100") << "0050-06-01T12:00:00" << earliest;
        QTest::newRow("a negative year") << "00-5-06-01T12:00:00" << earliest;
        // 1900 is not a leap year. Only the day is brought down to the end of the month; the time
        // stays at 10:00.
        QTest::newRow("29 February 1900") << "1900-02-29T10:00:00"
                                          << QDateTime(QDate(1900, 2, 28), QTime(10, 0));
        QTest::newRow("31 April") << "2001-04-31T00:00:00" << QDateTime(QDate(2001, 4, 30), QTime(0, 0));
        // The fields are limited one by one: month 13 to 12, hour 25 to 23, and 61 and 99 to 59.
        QTest::newRow("month 13, hour 25") << "2001-13-01T25:61:99"
                                           << QDateTime(QDate(2001, 12, 1), QTime(23, 59, 59));
        // Past the upper end the whole value becomes the last second of 9999, and month and day
        // are not kept.
        QTest::newRow("a year past 9999") << "32000-01-01T00:00:00"
                                          << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
    }

    void datesTheEditCannotHold()
    {
        QFETCH(QString, iso);
        QFETCH(QDateTime, shown);
        QCOMPARE(FindRecord::editableDateTime(iso), shown);
    }

    void damagedDatesKeepAValidRange()
    {
        // 29 February 1900 does not exist and the year 50 lies below what the edit holds, so both
        // dates are replaced. The second record still comes out earlier than the first, so the
        // limits must be put in order as for a catalog kept newest first.
        EditWindow view({Fixture::record(1900, 2, 29, 0, 0, 0), Fixture::record(50, 1, 1, 0, 0, 0)});
        FindRecord *find = openFind(view);
        QVERIFY(find->dateTimeEdit->minimumDateTime().isValid());
        QVERIFY(find->dateTimeEdit->maximumDateTime() >= find->dateTimeEdit->minimumDateTime());
        QCOMPARE(find->dateTimeEdit->dateTime(), QDateTime(QDate(1900, 2, 28), QTime(0, 0)));
    }

    void anotherCatalogTakesTheDialog()
    {
        EditWindow view(minutes(10));
        QVERIFY(openFind(view));
        // The same file is opened again, and even so the dialog goes and findDialog reads as null.
        view.window->openFromCommandLine(view.catalogPath);
        QVERIFY(!view.table->findDialog);
    }
};

TREMLIST_TEST(TestFindRecord)
#include "tst_findrecord.moc"
