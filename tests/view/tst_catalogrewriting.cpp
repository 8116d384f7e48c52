/*
 * Runs the sort by time, the copy to another file and the segment save on a six-record working
 * catalog, then compares files byte by byte with the expected records. Most tests open an
 * EditWindow on one of the two constant catalogs, script the answers to message boxes, act, and
 * then check the working file, the index, the modified flags and the status bar together. Failures
 * are brought about by size limits, a shortage of files, failing reads or a locked folder, and are
 * expected to leave the old catalog whole. The last test works on the writers directly, in a child
 * process, without a window.
 */
#include "bottomwindow.h"
#include "calendar.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "catalogrecord.h"
#include "catalogviewmessages.h"
#include "editwindow.h"
#include "failingreads.h"
#include "lockedfolder.h"
#include "scriptedprompt.h"
#include "segmentwriter.h"
#include "testregistry.h"
#include "timeindexfixture.h"
#include "timeorderwriter.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Minute m of 2001-02-03 12:00, with a latitude that tells the record apart.
CatalogRecord at(int minute, int tag, int second100 = 0)
{
    // The tag goes into the latitude in thousandths, so tag 5 gives 10005, which the table shows
    // as 10.005. The seconds are hundredths: 50 stands for 0.50 s.
    return Fixture::record(2001, 2, 3, 12, minute, second100, 10000 + tag);
}

// Tells whether a file was replaced: a new file renamed over the old one has another inode even
// when its bytes are equal, which a comparison of contents would miss. Gives 0 when the file
// cannot be examined.
quint64 inode(const QString &path)
{
    // The word struct is needed here, since stat names both the type and the function called on
    // the next line.
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

// Out of time order, with two pairs of equal times: records 1 and 3 at minute 10, records
// 2 and 4 at minute 20 (12:20:00.50 for both).
const QVector<CatalogRecord> unsortedCatalog = {at(30, 0), at(10, 1), at(20, 2, 50),
                                                at(10, 3), at(20, 4, 50), at(5, 5)};
// Written out by hand, not computed, so the expected order does not depend on a sort. It has to be
// changed together with unsortedCatalog.
const QVector<CatalogRecord> sortedCatalog = {at(5, 5),      at(10, 1), at(10, 3),
                                              at(20, 2, 50), at(20, 4, 50), at(30, 0)};

} // namespace

// Sort by time and the copy of the working catalog into a file: what they write, what they
// leave alone, and their failures.
class TestCatalogRewriting : public QObject
{
    Q_OBJECT

private slots:
    // Equal times must come out in their old file order: tag 1 before tag 3 at minute 10, tag 2
    // before tag 4 at minute 20. Comparing the whole file catches a swap that the times alone
    // would not show.
    void sortKeepsFileOrderAmongEqualTimes()
    {
        EditWindow view(unsortedCatalog);
        QVERIFY(!view.table->checkState.inOrder());
        // Leaves tab 0 first, so that finding tab 0 current after the sort shows that the sort
        // switched to it.
        view.window->bottomWindow->tabWidget->setCurrentIndex(1);
        ScriptedPrompt prompt;
        view.window->sort();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(sortedCatalog));
        QVERIFY(view.table->checkState.inOrder());
        QVERIFY(view.table->checkErrors.isEmpty());
        QVERIFY(view.window->catalogModified);
        QVERIFY(view.window->statusBar()->currentMessage().isEmpty());
        QCOMPARE(view.window->bottomWindow->tabWidget->currentIndex(), 0);
        // The records are numbered afresh by their place in the new file: the record at minute 5
        // was number 6 and is now number 1.
        QCOMPARE(view.table->recordNumberAt(0), 1);
        QCOMPARE(view.text(0, FieldLatitude), QStringLiteral("10.005"));
        // The working catalog is the one file left in the folder, so no temporary output stays
        // behind after a successful sort.
        QCOMPARE(EditWindow::workFiles(), QStringList{QStringLiteral("openbin")});
    }

    // The sort writes what the time index lists, not what the file holds, so records without an
    // entry disappear from the catalog and the count shrinks with them.
    void anIndexThatLostEntriesWritesTheRest()
    {
        EditWindow view(unsortedCatalog);
        // A selection drops records by dropping their entries, then has the table write: here
        // the entries at positions 0 (minute 5) and 3 (the first at minute 20).
        int position = 0;
        // The positions count through the index, which is in time order: minutes 5, 10, 10, 20,
        // 20, 30. Position 3 is therefore tag 2, not the fourth record of the file. The counter
        // lives outside the lambda and relies on one call for each entry, in order.
        view.table->timeIndex.keepIf([&position](const TimeIndex::Entry &) {
            const int at = position++;
            return at != 0 && at != 3;
        });
        QVERIFY(view.table->sortCatalog());
        QCOMPARE(EditWindow::workingBytes(),
                 EditWindow::catalogBytes({at(10, 1), at(10, 3), at(20, 4, 50), at(30, 0)}));
        // Six entries less two leave four, in the reloaded table as well as in the file.
        QCOMPARE(view.table->recordCount, 4);
        QCOMPARE(int(view.table->timeIndex.size()), 4);
    }

    // A catalog already in time order is left as it is, byte for byte and with its modified
    // flag, and the status bar says why nothing changed.
    void aSortedCatalogIsNotRewritten_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::newRow("unmodified") << false;
        QTest::newRow("modified") << true;
    }

    void aSortedCatalogIsNotRewritten()
    {
        QFETCH(bool, modified);
        EditWindow view(sortedCatalog);
        QVERIFY(view.table->checkState.inOrder());
        // Set after the catalog is loaded, so that each data row starts the sort with a known flag
        // and a change in either direction shows.
        view.window->catalogModified = modified;
        // Bytes alone would not tell an untouched file from one rewritten with the same contents,
        // hence the inode is kept too.
        const quint64 before = inode(WorkFolder::openBinPath());
        const QByteArray bytes = EditWindow::workingBytes();
        ScriptedPrompt prompt;
        view.window->sort();
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(inode(WorkFolder::openBinPath()), before);
        QCOMPARE(EditWindow::workingBytes(), bytes);
        QCOMPARE(view.window->catalogModified, modified);
        QCOMPARE(view.window->statusBar()->currentMessage(),
                 QStringLiteral("Catalog is already sorted by time"));
    }

    // The sort asks about unsaved cell edits before it touches the catalog. Cancel has to keep the
    // edit in the cell, the segment marked modified and the file unsorted.
    void cancelAtTheSegmentQuestionKeepsEditsAndOrder()
    {
        EditWindow view(unsortedCatalog);
        QVERIFY(view.activate());
        // Row 1 is the first record at minute 10. The text 12 is stored as 120, since depths are
        // kept in tenths.
        view.typeInto(1, FieldDepth, QStringLiteral("12"));
        ScriptedPrompt prompt;
        prompt.answer(QMessageBox::Cancel);
        view.window->sort();
        QCOMPARE(prompt.messages(), QStringList{CatalogViewMessage::saveSegmentQuestion()});
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(unsortedCatalog));
        QCOMPARE(view.text(1, FieldDepth), QStringLiteral("12"));
        QVERIFY(view.window->segmentModified);
        QVERIFY(!view.table->checkState.inOrder());
        QVERIFY(!view.window->catalogModified);

        // Yes saves the edit, then sorts the saved records.
        prompt.answer(QMessageBox::Yes);
        // The cancelled attempt left the segment modified, so this sort asks the same question
        // again and takes the Yes.
        view.window->sort();
        QVector<CatalogRecord> sorted = sortedCatalog;
        // The edited record stood at index 1 of the unsorted catalog and happens to have index 1
        // in the sorted one too, so the same index serves in both.
        sorted[1].depth = 120;
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(sorted));
    }

    // A copy takes the working file as it is, including bytes after the last whole record. A sort
    // builds a new file from the header and the indexed records, so those bytes have no place in
    // it.
    void trailingBytesKeptBySaveAsAndDroppedBySort()
    {
        Fixture::CsfOptions options;
        options.trailingBytes = 20;
        EditWindow view(unsortedCatalog, 50, options);
        const QByteArray working = EditWindow::workingBytes();
        // 32 bytes of header, six records of 32 bytes and 20 trailing bytes make 244. The check
        // makes sure the extra bytes are really there before the copy is judged.
        QCOMPARE(working.size(), 32 + 6 * 32 + 20);
        // The copy lies beside the work folder, not in it, and is removed by hand at the end of
        // the test.
        const QString copy = QDir(WorkFolder::path()).filePath(QStringLiteral("../copy.csf"));
        ScriptedPrompt prompt;
        QVERIFY(view.table->saveCatalogAs(copy));
        QCOMPARE(Fixture::readBytes(copy), working);
        QVERIFY(view.table->sortCatalog());
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(sortedCatalog));
        QVERIFY(prompt.shown.isEmpty());
        QFile::remove(copy);
    }

    void saveAsIntoAMissingFolder()
    {
        EditWindow view(sortedCatalog);
        const QString target = QDir(WorkFolder::path()).filePath(QStringLiteral("missing/c.csf"));
        ScriptedPrompt prompt;
        QVERIFY(!view.table->saveCatalogAs(target));
        QCOMPARE(prompt.messages(),
                 QStringList{"cannot open output file " + target + "\nNo such file or directory"});
        QVERIFY(!QFile::exists(target));
    }

    // A save that fails halfway must leave the older file at the target, the catalog modified and
    // no wait cursor, so that the user can try again.
    void saveOnAFullDiskKeepsTheTarget()
    {
        EditWindow view(sortedCatalog);
        const QString target = view.catalogPath;
        QVERIFY(Fixture::writeBytes(target, QByteArray("an older catalog")));
        view.window->catalogModified = true;
        ScriptedPrompt prompt;
        bool saved = true;
        {
            // The catalog needs 32 + 6 * 32 = 224 bytes, so a limit of 100 stops the write after
            // it has begun. The inner block ends the limit before the files are compared and
            // before the second save.
            FileSizeLimit full(100);
            saved = view.window->saveCatalogFile(target);
        }
        QVERIFY(!saved);
        QCOMPARE(prompt.messages(),
                 QStringList{"An writing error has occurred " + target + "\nFile too large"});
        QCOMPARE(Fixture::readBytes(target), QByteArray("an older catalog"));
        QCOMPARE(view.window->statusBar()->currentMessage(), QStringLiteral("Saving canceled"));
        QVERIFY(view.window->catalogModified);
        QVERIFY(!QGuiApplication::overrideCursor());

        // With the limit gone, the same call on the same target succeeds, which shows that the
        // failed save left nothing in the way.
        QVERIFY(view.window->saveCatalogFile(target));
        QCOMPARE(Fixture::readBytes(target), EditWindow::catalogBytes(sortedCatalog));
        QCOMPARE(view.window->statusBar()->currentMessage(), QStringLiteral("File saved"));
    }

    // The size limits choose the field at which the write breaks. The count fills bytes 0 to 3 and
    // the indicator bytes 4 to 7, so limits of 2 and 6 cut into one and then the other. The limit
    // of 72 leaves room for the header, one record and 8 bytes of the next.
    void sortFailuresKeepEverything_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no new file in the work folder") << "files" << qint64(0)
            << "cannot open temporary output file ";
        QTest::newRow("full disk at the count") << "size" << qint64(2)
                                                << "An writing error has occurred (catalog size) ";
        QTest::newRow("full disk at the indicator") << "size" << qint64(6)
            << "An writing error has occurred (format indicator) ";
        QTest::newRow("full disk at the records") << "size" << qint64(32 + 40)
            << "An writing buffer error has occurred (rec 1) ";
        QTest::newRow("an entry past the end of the file") << "entry" << qint64(0)
            << "An expected eof catalog has occurred ";
    }

    void sortFailuresKeepEverything()
    {
        QFETCH(QString, failure);
        QFETCH(qint64, limit);
        QFETCH(QString, shown);
        EditWindow view(unsortedCatalog);
        // Every failure names the working catalog; the system's reason follows on a line
        // of its own.
        shown += WorkFolder::openBinPath();
        // The text is built in the order it is shown: the message from the data row, the path,
        // then the system's reason. The "entry" case gets no reason, since no system call fails
        // there.
        if (failure == QLatin1String("files"))
            shown += QStringLiteral("\nToo many open files");
        if (failure == QLatin1String("size"))
            shown += QStringLiteral("\nFile too large");
        // Entries count records from 0, so the six records are 0 to 5 and entry 6 points just past
        // the last.
        if (failure == QLatin1String("entry"))
            view.table->timeIndex.insert(1e12, 6);   // record 7 of a 6-record file
        // These copies are taken after the stray entry went in, so the index is expected to keep
        // that entry through the failure.
        const QByteArray before = EditWindow::workingBytes();
        const TimeIndex index = view.table->timeIndex;
        const QVector<QString> errors = view.table->checkErrors;
        // Guards the comparison further down: with an empty list, keeping the errors and dropping
        // them would look the same.
        QVERIFY(!errors.isEmpty());
        const QStringList files = EditWindow::workFiles();
        ScriptedPrompt prompt;
        // The failure covers the sort and nothing else; the copies before it and the checks after
        // it need files that work.
        EditWindow::whileFailing(failure, limit, [&] { view.window->sort(); });
        QCOMPARE(prompt.messages(), QStringList{shown});
        QCOMPARE(EditWindow::workingBytes(), before);
        QVERIFY(view.table->timeIndex == index);
        QCOMPARE(view.table->checkErrors, errors);
        QVERIFY(!view.table->checkState.inOrder());
        QVERIFY(!view.window->catalogModified);
        QCOMPARE(EditWindow::workFiles(), files);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void replacedCatalogThatCannotBeReadBack_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::newRow("sort") << true;
        QTest::newRow("segment save") << false;
    }

    // The new working catalog is complete, but the table cannot read it back: the read
    // error is shown and the offer to read it again; declined, the table holds nothing read
    // in part that a task could take for whole, and the window keeps the catalog under its
    // name, modified, so that Save writes it whole once the error has passed.
    void replacedCatalogThatCannotBeReadBack()
    {
        QFETCH(bool, sort);
        EditWindow view(unsortedCatalog);
        ScriptedPrompt prompt;
        if (!sort) {
            // Stored as 125 tenths, the depth expected in the rewritten catalog below.
            view.typeInto(0, FieldDepth, QStringLiteral("12.5"));
            prompt.answer(QMessageBox::Yes);
        }
        {
            // Byte 133 lies five bytes into record 4, so the records before it can be read and the
            // message names rec 4. The table was attached before this object existed: the rewrite
            // itself gets done, and the reading of its result fails.
            FailingReads reads(32 + 3 * 32 + 5);
            if (sort)
                view.window->sort();
            else
                QVERIFY(!view.table->maybeSaveSegment());
        }
        QStringList shown{QStringLiteral("An reading error has occurred (rec 4) ")
                              + WorkFolder::openBinPath(),
                          CatalogViewMessage::readAgainQuestion()};
        // The segment save asks its question before anything is written, so that text comes first.
        // It is taken from the prompt itself, because this test is concerned with the messages
        // that follow.
        if (!sort)
            shown.prepend(prompt.shown.first().text);
        QCOMPARE(prompt.messages(), shown);
        // A segment save keeps the file order and changes the one depth; a sort changes the order
        // and no values.
        QVector<CatalogRecord> written = sort ? sortedCatalog : unsortedCatalog;
        if (!sort)
            written[0].depth = 125;
        QCOMPARE(EditWindow::workingBytes(), EditWindow::catalogBytes(written));
        QVERIFY(view.window->viewCatalog->catalogOpen);
        QVERIFY(view.table->catalogUnread);
        QVERIFY(view.table->timeIndex.empty());
        QVERIFY(view.window->catalogModified);
        QVERIFY(!view.window->segmentModified);
        QCOMPARE(view.window->curFile, view.catalogPath);
        QVERIFY(view.window->saveAct->isEnabled());
        QVERIFY(view.window->sortAct->isEnabled());
        QVERIFY(!QGuiApplication::overrideCursor());

        // The error has passed: Save writes the catalog whole.
        prompt.clear();
        QVERIFY(view.window->save());
        QVERIFY(prompt.shown.isEmpty());
        QCOMPARE(Fixture::readBytes(view.catalogPath), EditWindow::catalogBytes(written));
        QVERIFY(!view.window->catalogModified);
    }

    void rewritesNeverWriteTheCatalogInPlace_data()
    {
        QTest::addColumn<bool>("sort");
        QTest::newRow("sort") << true;
        QTest::newRow("segment save") << false;
    }

    // Both read the working catalog while they write its successor. Where its folder takes
    // no new file they fail as where the new file does not open, and the catalog keeps
    // every byte.
    void rewritesNeverWriteTheCatalogInPlace()
    {
        QFETCH(bool, sort);
        // The work folder is made inside the scratch folder so that it can be locked by itself,
        // with the scratch folder as the place to run from.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString folder = scratch.filePath(QStringLiteral("work"));
        const QString path = folder + QStringLiteral("/openbin");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(Fixture::writeCsf(path, unsortedCatalog));
        const QByteArray before = Fixture::readBytes(path);
        ChildOutcome child;
        {
            const LockedFolder locked(scratch.path(), folder);
            QVERIFY(locked.isLocked());
            // The child reports through its exit code: 0 for the expected failure, 1 if the write
            // succeeded, 2 for another message or file name, 3 if the catalog did not open. The
            // parent turns that into a test result.
            child = locked.run([&] {
                QFile catalog(path);
                // Opening for writing succeeds although the folder is locked, because the right to
                // write a file is separate from the right to create one beside it. A writer that
                // fell back to changing the file in place would thus get through and be noticed.
                if (!catalog.open(QIODevice::ReadWrite))
                    return 3;
                const TimeIndex index = timeIndexOf(unsortedCatalog);
                TimeOrderWriter sorter(catalog, path);
                SegmentWriter saver(catalog, path);
                QStringList oldTexts;
                const bool written = sort ? sorter.write(index)
                                          : saver.write(0, 2, unsortedCatalog.size(),
                                                        {at(1, 8), at(2, 9)}, {1, 2}, oldTexts);
                // The two branches have different types; the cast gives both the common base that
                // the conditional expression needs.
                const CatalogRewriter &writer = sort ? static_cast<CatalogRewriter &>(sorter)
                                                     : saver;
                if (written)
                    return 1;
                const QString why = QStringLiteral("\ncannot create a temporary file in %1: "
                                                   "Permission denied; openbin was not changed")
                                        .arg(folder);
                return writer.message == CatalogFileMessage::cannotOpenTemporaryOutput()
                        && writer.name.startsWith(path + why)
                    ? 0
                    : 2;
            });
        }
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(Fixture::readBytes(path), before);
        // Hidden files are listed too, so a temporary file whose name starts with a dot would be
        // noticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("openbin")});
    }
};

// The moc output is included after this line because the class with Q_OBJECT is defined in a
// source file, not in a header.
TREMLIST_TEST(TestCatalogRewriting)
#include "tst_catalogrewriting.moc"
