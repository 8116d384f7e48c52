/*
 * Drives an edit window through saving its segment and compares the working catalog byte for byte
 * with the expected one. A typical test opens a record list in an EditWindow, edits cells, queues
 * the answers to message boxes in a ScriptedPrompt and calls maybeSaveSegment(), whose result
 * tells whether the caller may go on. The same edits are made by hand in the record list, from
 * which the expected bytes are built. Further checks read the modified flags, the undo history,
 * the check results and the bottom tabs. An answer has to be queued before the step that asks for
 * it.
 */
#include "bottomwindow.h"
#include "catalogheader.h"
#include "catalogio.h"
#include "catalogrecord.h"
#include "catalogviewmessages.h"
#include "correctiontab.h"
#include "dictionary.h"
#include "editwindow.h"
#include "messagetab.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "scriptedprompt.h"
#include "testregistry.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>

namespace {

QVector<CatalogRecord> records(int count)
{
    return EditWindow::distinctRecords(count);
}

QString text(const CatalogRecord &record)
{
    return CatalogIO().recordToText(record);
}

QString question()
{
    return CatalogViewMessage::saveSegmentQuestion();
}

} // namespace

// Saving the view segment into the working catalog: the bytes written, the failures that
// keep everything, short files, the questions and the corrections log in the tabs.
class TestSegmentSave : public QObject
{
    Q_OBJECT

    static QString corrections(const EditWindow &view)
    {
        return view.window->bottomWindow->correctionTab->toPlainText();
    }
    static QString messages(const EditWindow &view)
    {
        return view.window->bottomWindow->messageTab->toPlainText();
    }

private slots:
    void anEditReachesItsRecord_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("row");
        QTest::newRow("first row of the first segment") << 1000 << 0 << 0;
        QTest::newRow("inside a middle segment") << 1000 << 500 << 25;
        QTest::newRow("last row of the last segment") << 1000 << 950 << 49;
        QTest::newRow("one record after the segment") << 51 << 0 << 3;
        QTest::newRow("behind buffers of 1000, 1000 and 500") << 3000 << 2500 << 7;
    }

    void anEditReachesItsRecord()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(int, row);
        QVector<CatalogRecord> list = records(count);
        EditWindow view(list);
        QVERIFY(view.activate());
        // start is an index from 0, so the record edited in a row is start + row in the list.
        view.showSegmentAt(start);
        view.typeInto(row, FieldDepth, QStringLiteral("12.5"));
        view.typeInto(row, FieldM2, QStringLiteral("-1.15"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());

        // The list holds stored units, depth in tenths and magnitudes in hundredths, so 12.5
        // becomes 125 and -1.15 becomes -115.
        list[start + row].depth = 125;
        list[start + row].m2 = -115;
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        // Exactly one message is expected; an error report would make the list longer.
        QCOMPARE(prompt.messages(), QStringList{question()});
        // The flags change over: the rows agree with the working catalog again, while the catalog
        // itself now counts as modified.
        QVERIFY(!view.window->segmentModified);
        QVERIFY(view.window->catalogModified);
        QVERIFY(view.window->protocolModified);
        QCOMPARE(view.table->segmentStart, start);
        QCOMPARE(view.table->recordCount, count);
        // The saved segment starts afresh: no undo step reaches back past the save, and the cell
        // loses its edited mark.
        QVERIFY(view.table->editHistory.isEmpty());
        QCOMPARE(view.text(row, FieldDepth), QStringLiteral("12.5"));
        QVERIFY(!view.cell(row, FieldDepth)->edited);
        QVERIFY(corrections(view).contains(QStringLiteral("fields:  depth, M2")));
        // Only the working catalog is left in the work folder, so no temporary output file
        // survives a save.
        QCOMPARE(EditWindow::workFiles(), QStringList{QStringLiteral("openbin")});
    }

    void deletedAndInsertedRows()
    {
        // 100 records showing records 50 to 99: two rows deleted give 98 records.
        QVector<CatalogRecord> list = records(100);
        EditWindow view(list);
        view.showSegmentAt(50);
        // Row 10 is deleted twice because the following row moves up into its place after the
        // first deletion.
        view.runAll(QStringLiteral("selectrows 10 10; delete; selectrows 10 10; delete"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        // Segment start 50 plus row 10 gives index 60, and the second takeAt() finds the next
        // record there.
        const CatalogRecord first = list.takeAt(60);
        const CatalogRecord second = list.takeAt(60);
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        QCOMPARE(view.table->recordCount, 98);
        // endsWith() also shows that no corrections follow the two removals.
        QVERIFY(corrections(view).endsWith("Removed Recods:\n1: " + text(first) + "\n2: "
                                           + text(second) + "\n"));

        // An inserted row left as it was is a copy of the row below it.
        view.showSegmentAt(0);
        view.runAll(QStringLiteral("selectrows 5 5; insert"));
        // Each save asks anew and needs an answer of its own.
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        list.insert(5, list.at(5));
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        // The tab still holds the log of the first save, so only its end belongs to this one.
        QVERIFY(corrections(view).endsWith("Added Recods:\n1: " + text(list.at(5)) + "\n"));
    }

    void clearedCellsSaveZeros()
    {
        QVector<CatalogRecord> list = records(10);
        EditWindow view(list);
        // The numbers are first row, first column, last row and last column: row 2, columns 8 and
        // 9, which are depth and M1. Delete empties the cells, and an empty text is stored as 0.
        view.runAll(QStringLiteral("select 2 8 2 9; delete"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        list[2].depth = 0;
        list[2].m1 = 0;
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        // The line break after M1 shows that no further field counts as changed.
        QVERIFY(corrections(view).contains(QStringLiteral("fields:  depth, M1\n")));
    }

    void anUndoneSegmentIsStillSaved()
    {
        const QVector<CatalogRecord> list = records(10);
        EditWindow view(list);
        QVERIFY(view.activate());
        // Undo puts the value back but leaves the segment modified, so the question still comes
        // and the whole save runs.
        view.runAll(QStringLiteral("edit 1 8 3; undo"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QCOMPARE(prompt.messages(), QStringList{question()});
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        // section() returns what follows the heading, so the log consists of the block's first and
        // last record and nothing else.
        QCOMPARE(corrections(view).section(QStringLiteral("Corrected block:\n"), 1),
                 text(list.first()) + "\n" + text(list.last()) + "\n");
    }

    // The records a save writes are checked as imported ones are: a faulty one has every
    // record checked and the faulty ones listed in the Errors tab, and the catalog actions
    // wait until they are mended; a sound save lists only the order check's result.
    void savedRecordsAreChecked_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("entries");   // the first ones listed
        QTest::addColumn<int>("count");             // entries listed
        // An entry ends in the record number, counted from 1, and the field index: row 3, column 1
        // gives @4@1.
        QTest::newRow("a cleared month")
            << "select 3 1 3 1; delete"
            << QStringList{"  Month (M) is out of range: value 0 , range [ 1 , 12 ]@4@1"} << 1;
        // Findings are listed record by record and, within a record, by field.
        QTest::newRow("cleared months and days of two records")
            << "select 3 1 4 2; delete"
            << QStringList{"  Month (M) is out of range: value 0 , range [ 1 , 12 ]@4@1",
                           "  Day (D) is out of range: value 0 , range [ 1 , 31 ]@4@2",
                           "  Month (M) is out of range: value 0 , range [ 1 , 12 ]@5@1",
                           "  Day (D) is out of range: value 0 , range [ 1 , 31 ]@5@2"}
            << 4;
        QTest::newRow("a sound edit") << "edit 3 8 12.5" << QStringList() << 0;
    }

    void savedRecordsAreChecked()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, entries);
        QFETCH(int, count);
        EditWindow view(records(10));
        QVERIFY(view.activate());
        view.runAll(steps);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QCOMPARE(prompt.messages(), QStringList{question()});
        QCOMPARE(view.table->checkErrors.size(), count);
        QCOMPARE(view.table->checkErrors.mid(0, entries.size()), entries.toVector());
        QCOMPARE(view.table->checkState.recordFindings() == CatalogCheckState::Findings::Found, count > 0);
        // With a faulty record the order counts as not established, even if the times themselves
        // would rise.
        QCOMPARE(!view.table->checkState.inOrder(), count > 0);
        // The segment save has succeeded either way; what a finding holds back is saving the
        // catalog.
        QCOMPARE(view.window->saveAct->isEnabled(), count == 0);
        // A sound edit has nothing to mend, so the second half is for the faulty cases only.
        if (count == 0)
            return;
        QCOMPARE(view.window->bottomWindow->tabWidget->currentIndex(), 0);

        // Mended, the next save lists nothing and gives the actions back.
        for (int row = 3; row <= (count > 1 ? 4 : 3); ++row) {
            view.typeInto(row, FieldMonth, QStringLiteral("2"));
            // Days 4 and 5 for rows 3 and 4 rise with the row, since the mended catalog has to
            // pass the order check too.
            view.typeInto(row, FieldDay, QString::number(row + 1));
        }
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QVERIFY(view.table->checkErrors.isEmpty());
        QCOMPARE(view.table->checkState.recordFindings(), CatalogCheckState::Findings::None);
        QVERIFY(view.table->checkState.inOrder());
        QVERIFY(view.window->saveAct->isEnabled());
    }

    // A faulty save leaves the order unjudged, as an import with record errors does: the
    // Tools commands say that the record check kept the order check from running, and Sort
    // by time leaves a catalog that is in order as it is.
    void aFaultySaveLeavesTheOrderUnjudged()
    {
        EditWindow view(records(10));
        QVERIFY(view.activate());
        // The catalog just opened is known to be in order, so the refusal further down comes from
        // the save.
        QVERIFY(!view.table->refuseIfUnsorted());
        // The first record on day 0: still the earliest.
        view.runAll(QStringLiteral("select 0 2 0 2; delete"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QCOMPARE(view.table->checkState.recordFindings(), CatalogCheckState::Findings::Found);
        prompt.clear();
        QVERIFY(view.table->refuseIfUnsorted());
        // A result of true means that the command has to stop. The box's text ends in a space that
        // checkOrderNotCheckedText() does not include.
        QCOMPARE(prompt.messages(), QStringList{checkOrderNotCheckedText() + QLatin1Char(' ')});

        const QByteArray before = EditWindow::workingBytes();
        // The save has set this flag; clearing it by hand lets the check below show whether sort()
        // modifies the catalog.
        view.window->catalogModified = false;
        prompt.clear();
        view.window->sort();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(EditWindow::workingBytes(), before);
        QVERIFY(!view.window->catalogModified);
        // Sorting has established the order, which is enough to lift the refusal although day 0 is
        // still in the catalog.
        QVERIFY(!view.table->refuseIfUnsorted());
    }

    void savedRecordsAfterARangeCheck_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("refused");   // records the program refuses
        QTest::newRow("above sea level, outside the limits only")
            << "edit 3 8 -1.5"
            << QStringList{"  Depth (Dep) is out of range: value -1.5 , range [ 0 , 9999.9 ]@4@8"}
            << false;
        // Record 4 has the depth -1.5 here too. Once a record is refused, only findings against
        // the field bounds are listed, and those bounds accept -1.5, so record 6 stands alone.
        QTest::newRow("and a cleared month")
            << "edit 3 8 -1.5; select 5 1 5 1; delete"
            << QStringList{"  Month (M) is out of range: value 0 , range [ 1 , 12 ]@6@1"} << true;
    }

    // Once the range check's limits are in force, a saved record outside them only has the
    // records outside them listed: the catalog may still be saved, exported and handed to
    // the tools. A saved record that the program refuses is judged by the field bounds, as
    // without the range check, and holds them back until it is mended.
    void savedRecordsAfterARangeCheck()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, entries);
        QFETCH(bool, refused);
        EditWindow view(records(10));
        QVERIFY(view.activate());
        // The limit has to be in place before the save that applies it. With 0 as the lower depth,
        // -1.5 is outside the range but still within the field bounds.
        view.window->projectParameters->rangeDepthMin->value = QStringLiteral("0");
        view.table->useRangeLimits = true;
        view.runAll(steps);
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QCOMPARE(view.table->checkErrors.toList(), entries);
        QCOMPARE(view.window->bottomWindow->tabWidget->currentIndex(), 0);
        const CatalogCheckState &state = view.table->checkState;
        // In both cases just one kind of finding is set, and only the record findings disable the
        // actions.
        QCOMPARE(state.recordFindings() == CatalogCheckState::Findings::Found, refused);
        QCOMPARE(state.rangeFindings() == CatalogCheckState::Findings::Found, !refused);
        QCOMPARE(view.window->saveAct->isEnabled(), !refused);
        QCOMPARE(view.window->saveAsAct->isEnabled(), !refused);
        QCOMPARE(view.window->exportUserAct->isEnabled(), !refused);
        prompt.clear();
        // A range finding does not keep the order from being judged, so no command is refused for
        // it.
        QCOMPARE(view.table->refuseIfUnsorted(), refused);
        QCOMPARE(prompt.messages(), refused ? QStringList{checkOrderNotCheckedText() + " "}
                                            : QStringList());
    }

    void failuresKeepEverything_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<qint64>("limit");   // the file-size limit; 0: none
        QTest::addColumn<QString>("shown");
        // Header and records take 32 bytes each, so the 2500 records before the segment end at
        // byte 80032. The limits below count from there to stop the save at a chosen stage.
        const qint64 head = 32 + 2500 * 32;
        QTest::newRow("no new file in the work folder") << "files" << qint64(0)
            << "cannot open temporary output file ";
        // 16 bytes end in the middle of the 32-byte header.
        QTest::newRow("full disk at the header") << "size" << qint64(16)
                                                 << "An writing error has occurred (rec 1) ";
        // 32 + 32000 bytes hold the header and the first buffer of 1000 records, so the second
        // buffer fails.
        QTest::newRow("full disk in the head") << "size" << qint64(32 + 32000 + 1000)
            << "An writing error has occurred (buf #2 * 1000) ";
        // Three rows fit and the fourth breaks off after 5 bytes; the message counts rows from 1.
        QTest::newRow("full disk in the rows") << "size" << head + 3 * 32 + 5
            << "An writing  buffer error has occurred (row 4) ";
        // The 50 rows fit, and 100 more bytes would take three whole records of the tail. The
        // message still names 2551, the first record behind the segment, because the tail is
        // written by the buffer.
        QTest::newRow("full disk in the tail") << "size" << head + 50 * 32 + 100
            << "An writing buffer error has occurred (rec 2551) ";
        // With 2200 records left, two buffers of 1000 are read in full and the third finds only
        // 200 of its 500.
        QTest::newRow("a read failure in the head") << "shrunk" << qint64(0)
            << "An reading buffer error has occurred (buf #3 * 500) ";
        // 2800 records cover the head of 2500, and the tail runs out. Here the message names the
        // first record that is missing, 2801.
        QTest::newRow("a read failure in the tail") << "shrunk tail" << qint64(0)
            << "An reading error has occurred (rec 2801) ";
    }

    void failuresKeepEverything()
    {
        QFETCH(QString, failure);
        QFETCH(qint64, limit);
        QFETCH(QString, shown);
        EditWindow view(records(3000));
        // Every failure names the working catalog; the system's reason follows on a line
        // of its own.
        shown += WorkFolder::openBinPath();
        // The reasons are the C library's English texts for EMFILE and EFBIG. A file that ends too
        // early is no system error, so the shrunk files add no reason.
        if (failure == QLatin1String("files"))
            shown += QStringLiteral("\nToo many open files");
        if (failure == QLatin1String("size"))
            shown += QStringLiteral("\nFile too large");
        QVERIFY(view.activate());
        view.showSegmentAt(2500);
        view.typeInto(3, FieldDepth, QStringLiteral("12.5"));
        // A file that shrank behind the table's back: the records it held are missing.
        if (failure == QLatin1String("shrunk"))
            QVERIFY(QFile::resize(WorkFolder::openBinPath(), 32 + 2200 * 32));
        if (failure == QLatin1String("shrunk tail"))
            QVERIFY(QFile::resize(WorkFolder::openBinPath(), 32 + 2800 * 32));
        // Taken after the file was cut, so the later comparison is with the state just before the
        // save.
        const QByteArray before = EditWindow::workingBytes();
        const QString edited = view.snapshot();
        const QStringList files = EditWindow::workFiles();
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        // Starting with true makes the check below fail if the save is never run.
        bool saved = true;
        EditWindow::whileFailing(failure, limit, [&] { saved = view.table->maybeSaveSegment(); });
        QVERIFY(!saved);
        QCOMPARE(prompt.messages(), (QStringList{question(), shown}));
        QCOMPARE(prompt.shown.last().icon, QMessageBox::Critical);
        QCOMPARE(EditWindow::workingBytes(), before);
        QCOMPARE(view.snapshot(), edited);
        // The one undo step is the depth edit, which can still be undone after the failure.
        QCOMPARE(view.table->editHistory.size(), 1);
        QVERIFY(view.window->segmentModified);
        QVERIFY(!view.window->catalogModified);
        // A failed save must leave no log, or the tabs would record a correction that never
        // reached the file.
        QVERIFY(corrections(view).isEmpty());
        QVERIFY(messages(view).isEmpty());
        // No partial output file may stay behind, whatever stage the save had reached.
        QCOMPARE(EditWindow::workFiles(), files);
        // Each error path has to take back the wait cursor, which would otherwise stay over the
        // whole application.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void shortFile_data()
    {
        QTest::addColumn<int>("present");   // whole records in the file
        QTest::addColumn<int>("trailing");  // bytes of a partial record behind them
        QTest::addColumn<int>("written");   // records after the save
        QTest::addColumn<bool>("keptTrailing");
        // The file ends inside the 50-row segment, so the 10 stray bytes lie where its rows would
        // go on and are not carried over.
        QTest::newRow("the segment reaches past the end") << 45 << 10 << 45 << false;
        // The segment ends at record 50, and what follows is copied as it stands, partial record
        // included.
        QTest::newRow("records after the segment") << 120 << 10 << 120 << true;
    }

    void shortFile()
    {
        QFETCH(int, present);
        QFETCH(int, trailing);
        QFETCH(int, written);
        QFETCH(bool, keptTrailing);
        QVector<CatalogRecord> list = records(present);
        Fixture::CsfOptions options;
        // The header claims 15 records more than the file holds: 60 in the first case and 135 in
        // the second.
        options.count = present + 15;
        options.trailingBytes = trailing;
        // Created before the window, because the report comes while the catalog is being opened.
        ScriptedPrompt opening;   // the header's count is reported
        EditWindow view(list, 50, options);
        QCOMPARE(opening.messages().size(), 1);
        QVERIFY(view.activate());
        // The records the file holds are the catalog: no row past them.
        const int rows = qMin(50, present);
        QCOMPARE(view.model->rowCount(), rows);
        for (int row = 0; row < rows; ++row)
            QCOMPARE(view.table->recordNumberAt(row), row + 1);
        const int lastRow = rows - 1;
        CatalogIO io;
        // The last time given is that of the last record present, not of one that only the header
        // promises.
        QCOMPARE(view.table->catalogInfo(),
                 CatalogViewMessage::catalogInfoText(io.recordTimeText(list.first()),
                                                     io.recordTimeText(list.last()), present)
                     + "\n\n"
                     + CatalogViewMessage::segmentInfoText(view.table->rowDateText(0), 1,
                                                           view.table->rowDateText(lastRow),
                                                           lastRow + 1, rows));

        // Read before the save, while the partial record is still at the end of the file in both
        // cases.
        const QByteArray trailingBytes = EditWindow::workingBytes().right(trailing);
        view.typeInto(2, FieldDepth, QStringLiteral("12.5"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        list[2].depth = 125;
        QCOMPARE(EditWindow::workingBytes(),
                 EditWindow::catalogBytes(list, written, keptTrailing ? trailingBytes : QByteArray()));
        QCOMPARE(view.table->recordCount, written);
        // The promised records were never rows, so they must not turn up as additions or removals.
        QVERIFY(!corrections(view).contains(QStringLiteral("Added")));
        QVERIFY(!corrections(view).contains(QStringLiteral("Removed")));
    }

    void wholeCatalogWithEveryRowDeleted()
    {
        const QVector<CatalogRecord> list = records(20);
        EditWindow view(list);
        view.runAll(QStringLiteral("selectrows 0 19; delete"));
        QCOMPARE(view.model->rowCount(), 0);
        // No answer is queued, as this case brings a notice and no question.
        ScriptedPrompt prompt;
        // The result is true although nothing is saved: the deletion is dropped, the 20 rows come
        // back and the caller may go on.
        QVERIFY(view.table->maybeSaveSegment());
        QCOMPARE(prompt.messages(),
                 QStringList{QStringLiteral("After saving catalog will not contain records.Save canceled. ")});
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        QCOMPARE(view.model->rowCount(), 20);
        QVERIFY(!view.window->segmentModified);
        QVERIFY(!view.window->catalogModified);
    }

    void segmentQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("kept");   // the edit still in the table
        QTest::newRow("Yes saves") << int(QMessageBox::Yes) << true << true << false;
        QTest::newRow("No drops") << int(QMessageBox::No) << true << false << false;
        // Cancel is the one answer that returns false and so stops whatever asked for the save.
        QTest::newRow("Cancel stays") << int(QMessageBox::Cancel) << false << false << true;
    }

    void segmentQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, goOn);
        QFETCH(bool, written);
        QFETCH(bool, kept);
        const QVector<CatalogRecord> list = records(10);
        EditWindow view(list);
        QVERIFY(view.activate());
        view.typeInto(4, FieldM1, QStringLiteral("5"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::StandardButton(answer));
        QCOMPARE(view.table->maybeSaveSegment(), goOn);
        QCOMPARE(prompt.shown.size(), 1);
        const ScriptedPrompt::Shown &shown = prompt.shown.first();
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, appTitle());
        QCOMPARE(shown.text, question());
        QCOMPARE(shown.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Enter saves and Escape cancels, so neither key drops the edits.
        QCOMPARE(shown.defaultButton, QMessageBox::Yes);
        QCOMPARE(shown.escapeButton, QMessageBox::Cancel);
        QCOMPARE(EditWindow::workingBytes() != EditWindow::catalogBytes(list), written);
        // After Yes the 5 is a saved value and after Cancel it is a pending edit; only No brings
        // back 4.5.
        QCOMPARE(view.text(4, FieldM1), kept || written ? QStringLiteral("5") : QStringLiteral("4.5"));
        QCOMPARE(view.window->segmentModified, kept);
        QCOMPARE(view.window->catalogModified, written);
        QCOMPARE(view.window->protocolModified, written);

        // A Tools command stops where the user kept the edits.
        prompt.clear();
        prompt.answer(QMessageBox::Cancel);
        // With edits pending, refuseIfUnsorted() puts the save question first, and Cancel makes it
        // refuse. After Yes or No nothing is pending, so no box appears and the queued answer is
        // not needed.
        QCOMPARE(view.table->refuseIfUnsorted(), kept);
        QCOMPARE(prompt.messages(), kept ? QStringList{question()} : QStringList());
    }

    void saveAndCancelCommands_data()
    {
        QTest::addColumn<bool>("cancelCommand");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("kept");
        const QString notModified = CatalogViewMessage::segmentNotModified();
        const QString drop = CatalogViewMessage::dropSegmentQuestion();
        // An answer of 0 stands for no question at all, only the notice that nothing is modified.
        QTest::newRow("save, nothing edited") << false << false << 0 << notModified << false;
        QTest::newRow("save, No drops") << false << true << int(QMessageBox::No) << question() << false;
        QTest::newRow("save, Cancel keeps") << false << true << int(QMessageBox::Cancel) << question() << true;
        QTest::newRow("cancel, nothing edited") << true << false << 0 << notModified << false;
        // The buttons mean the reverse of the save question: here Yes drops the edits and No keeps
        // them.
        QTest::newRow("cancel, Yes drops") << true << true << int(QMessageBox::Yes) << drop << false;
        QTest::newRow("cancel, No keeps") << true << true << int(QMessageBox::No) << drop << true;
        // Escape is only a mark in this table; the test turns it into No, the escape button of
        // this box.
        QTest::newRow("cancel, Escape keeps") << true << true << int(QMessageBox::Escape) << drop << true;
    }

    void saveAndCancelCommands()
    {
        QFETCH(bool, cancelCommand);
        QFETCH(bool, edited);
        QFETCH(int, answer);
        QFETCH(QString, shown);
        QFETCH(bool, kept);
        const QVector<CatalogRecord> list = records(10);
        EditWindow view(list);
        QVERIFY(view.activate());
        if (edited)
            view.typeInto(4, FieldM1, QStringLiteral("5"));
        ScriptedPrompt prompt;
        if (answer == int(QMessageBox::Escape))
            prompt.answer(QMessageBox::No);   // Escape gives the escape button
        else if (answer)
            prompt.answer(QMessageBox::StandardButton(answer));
        QAction *action = cancelCommand ? view.window->cancelSegmentAct : view.window->saveSegmentAct;
        action->trigger();
        QCOMPARE(prompt.messages(), QStringList{shown});
        if (!edited)
            QCOMPARE(prompt.shown.first().icon, QMessageBox::Information);
        // This question has no Cancel button, so Escape has to give No, the answer that keeps the
        // edits.
        if (cancelCommand && edited) {
            QCOMPARE(prompt.shown.first().buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(prompt.shown.first().escapeButton, QMessageBox::No);
        }
        // No case answers Yes to the save question, so the file stays as it was in all of them.
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(list));
        QCOMPARE(view.window->segmentModified, kept);
        QCOMPARE(view.text(4, FieldM1), kept ? QStringLiteral("5") : QStringLiteral("4.5"));
        QVERIFY(corrections(view).isEmpty());

        // With no catalog open both commands do nothing.
        prompt.clear();
        prompt.answer(QMessageBox::No);   // edits still kept are dropped at Close
        view.window->closeFile();
        QVERIFY(!view.window->viewCatalog->catalogOpen);
        prompt.clear();
        // trigger() does nothing on a disabled QAction, so the check holds whether the commands
        // are disabled or return early.
        view.window->saveSegmentAct->trigger();
        view.window->cancelSegmentAct->trigger();
        QVERIFY(prompt.shown.isEmpty());
    }

    void correctionsInTheTabs()
    {
        const QVector<CatalogRecord> list = records(10);
        EditWindow view(list);
        QVERIFY(view.activate());
        const QString header = QStringLiteral("*** Task: \n\n*** Catalog Correction Records ***:\n");
        // The block names the first and last record of the segment. The edits below touch only
        // rows 1 to 4 of 10, so these two lines stay the same in every save.
        const QString block = "\nCorrected block:\n" + text(list.first()) + "\n"
            + text(list.last()) + "\n";
        ScriptedPrompt prompt;
        view.typeInto(1, FieldDepth, QStringLiteral("12"));
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        // Kept aside because the next save replaces correctionsLog with its own log.
        const QString firstLog = view.table->correctionsLog;
        QVERIFY(firstLog.startsWith(block + "\nCorrected Records:\n"));
        QCOMPARE(corrections(view), header + firstLog);
        // The Messages tab gets the summary alone, without the corrected records.
        QCOMPARE(messages(view), header + block);
        // A sound save brings tab 1 to the front, where one with findings shows tab 0.
        QCOMPARE(view.window->bottomWindow->tabWidget->currentIndex(), 1);

        // The second save writes no header.
        view.typeInto(2, FieldDepth, QStringLiteral("13"));
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QList<CatalogRecord> now = list.toList();
        now[1].depth = 120;
        const QString secondBlock = "\nCorrected block:\n" + text(now.first()) + "\n"
            + text(now.last()) + "\n";
        QCOMPARE(corrections(view), header + firstLog + view.table->correctionsLog);
        QCOMPARE(messages(view), header + block + secondBlock);

        // A small corrections page: the stop line stands for the log; the summary still
        // reaches the Messages tab, and so on with every later save.
        view.window->appSettings->correctionPageSize->value = QStringLiteral("12");
        // The header takes 3 lines and each of the two logs 10, so the tab holds 23 lines and is
        // past the limit of 12 before these saves begin.
        for (int row : {3, 4}) {
            view.typeInto(row, FieldDepth, QStringLiteral("14"));
            prompt.answer(QMessageBox::Yes);
            QVERIFY(view.table->maybeSaveSegment());
        }
        const QString stop = QStringLiteral("Stop info: number of correction lines more than 12 ... \n");
        // There is one stop line for each of the two saves.
        QVERIFY(corrections(view).endsWith(stop + stop));
        // Four saves make four summaries: the page limit does not apply to this tab.
        QCOMPARE(messages(view).count(QStringLiteral("Corrected block:")), 4);

        // Another catalog attached: the next save starts the log anew.
        view.window->openFromCommandLine(view.catalogPath);
        QVERIFY(corrections(view).isEmpty());
        view.typeInto(1, FieldDepth, QStringLiteral("15"));
        prompt.answer(QMessageBox::Yes);
        QVERIFY(view.table->maybeSaveSegment());
        QVERIFY(corrections(view).startsWith(header + "\nCorrected block:\n"));
        // A single header shows that the new log begins with one and that nothing of the earlier
        // log is left.
        QCOMPARE(corrections(view).count(header), 1);
    }
};

TREMLIST_TEST(TestSegmentSave)
#include "tst_segmentsave.moc"
