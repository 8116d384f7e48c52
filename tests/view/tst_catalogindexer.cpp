/*
 * Runs CatalogIndexer::indexRecords on temporary files of raw records and checks the time index it
 * fills, the error entries it lists and the result it returns. The helpers form a chain: records
 * are built in memory, recordBytes() turns them into bytes and fileOf() puts these into an open
 * file. The cases cover the order of the entries, a full error list, a file that ends inside a
 * record and a read that fails. Each test makes its own file and index, so none depends on
 * another.
 */
#include "calendar.h"
#include "catalogindexer.h"
#include "csffixture.h"
#include "failingfile.h"
#include "testregistry.h"

#include <QTemporaryFile>
#include <QTest>

#include <map>
#include <memory>

namespace {

// Copies the records as they lie in memory, so the file has the layout of CatalogRecord. The
// trailing bytes imitate a cut-off record and must be fewer than a whole one, or they would count
// as a record.
QByteArray recordBytes(const QVector<CatalogRecord> &records, int trailing = 0)
{
    QByteArray bytes(reinterpret_cast<const char *>(records.constData()),
                     records.size() * int(sizeof(CatalogRecord)));
    bytes.append(QByteArray(trailing, '\x07'));
    return bytes;
}

// A temporary file holding bytes, open and positioned at its start; null when it cannot be
// written.
std::unique_ptr<QTemporaryFile> fileOf(const QByteArray &bytes)
{
    auto file = std::make_unique<QTemporaryFile>();
    // Writing leaves the position at the end; without the seek a reader would start there and find
    // no records.
    if (!file->open() || file->write(bytes) != bytes.size() || !file->seek(0))
        return nullptr;
    return file;
}

// Distinct, ascending times one minute apart from 2001-03-01 00:00. Only the day grows beyond 24
// hours, so count may not exceed the 44640 minutes of March; the last of 40000 records falls on
// March 28 at 18:39.
QVector<CatalogRecord> minutes(int count)
{
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i)
        records.append(Fixture::record(2001, 3, 1 + i / 1440, (i / 60) % 24, i % 60, 0));
    return records;
}

} // namespace

class TestCatalogIndexer : public QObject
{
    Q_OBJECT

private slots:
    void equalKeysKeepFileOrder()
    {
        const CatalogRecord early = Fixture::record(1999, 8, 17, 0, 1, 3700);
        const CatalogRecord middle = Fixture::record(1999, 8, 17, 0, 2, 0);
        const CatalogRecord late = Fixture::record(1999, 11, 12, 16, 57, 1900);
        const QVector<CatalogRecord> records = {late, early, middle, early, middle, early};
        const auto file = fileOf(recordBytes(records));
        QVERIFY(file);
        TimeIndex index;
        QVector<QString> errors;
        const CatalogIndexer::Result result =
            CatalogIndexer::indexRecords(*file, index, {}, 25, errors);
        QCOMPARE(result.records, 6);
        QVERIFY(!result.errorsCut);
        QList<int> order;
        QList<TimeKey> keys;
        for (const auto &entry : index) {
            order.append(entry.record);
            keys.append(entry.key);
        }
        // The entries carry file positions counted from 0: early stands at 1, 3 and 5, middle at 2
        // and 4, and late, first in the file, comes last.
        QCOMPARE(order, (QList<int>{1, 3, 5, 2, 4, 0}));
        QCOMPARE(keys.first(), recordTimeKey(early));
        QCOMPARE(keys.last(), recordTimeKey(late));
    }

    void entriesInKeyOrderThenFileOrder_data()
    {
        QTest::addColumn<QVector<int>>("fileMinutes");
        QTest::addColumn<QVector<int>>("heldMinutes");
        QTest::newRow("ascending, with equal keys") << QVector<int>{0, 0, 1, 1, 2} << QVector<int>{};
        QTest::newRow("descending") << QVector<int>{5, 4, 3, 2, 1, 0} << QVector<int>{};
        QTest::newRow("out of order only at the end") << QVector<int>{0, 1, 2, 3, 1} << QVector<int>{};
        // By key the file positions come out as 4, 6 for minute 0, then 1, 3 for minute 1 and 0,
        // 2, 5 for minute 2.
        QTest::newRow("equal keys around every descent")
            << QVector<int>{2, 1, 2, 1, 0, 2, 0} << QVector<int>{};
        QTest::newRow("entries already in the index")
            << QVector<int>{3, 1, 0, 1} << QVector<int>{1, 3};
        // The file is in order by itself, but its first key equals the last one held, so the new
        // entry has to follow the held one.
        QTest::newRow("entries already in the index, the file ascending")
            << QVector<int>{3, 4} << QVector<int>{1, 3};
        QVector<int> blocks;
        // 7919 and 1000 share no factor, so each 1000 records in a row hold every minute from 0 to
        // 999 once, starting 0, 919, 838. Over 70000 records each key occurs 70 times.
        for (int i = 0; i < 70000; ++i)
            blocks.append(int((qint64(i) * 7919) % 1000));
        QTest::newRow("disorder over several blocks of the reader") << blocks << QVector<int>{};
    }

    // The index lists what entering each record in turn into a multimap lists: ascending
    // keys, equal keys in the order they came, those already in the index first.
    void entriesInKeyOrderThenFileOrder()
    {
        QFETCH(QVector<int>, fileMinutes);
        QFETCH(QVector<int>, heldMinutes);
        // The day is fixed, so minutes must stay below 1440; beyond that the hour wraps and
        // different minutes would give equal keys.
        const auto record = [](int minute) {
            return Fixture::record(2001, 3, 1, minute / 60 % 24, minute % 60, 0);
        };
        const auto key = [&](int minute) { return recordTimeKey(record(minute)); };
        QVector<CatalogRecord> records;
        for (const int minute : fileMinutes)
            records.append(record(minute));
        const auto file = fileOf(recordBytes(records));
        QVERIFY(file);
        TimeIndex index;
        // A multimap puts a new element behind those with an equal key, which makes it the model
        // for file order within a key.
        std::multimap<TimeKey, int> expected;
        for (int i = 0; i < heldMinutes.size(); ++i) {
            // Numbers from 1000000 on cannot be confused with file positions, which end at 69999
            // in the longest row.
            index.insert(key(heldMinutes[i]), 1000000 + i);
            expected.insert({key(heldMinutes[i]), 1000000 + i});
        }
        for (int i = 0; i < fileMinutes.size(); ++i)
            expected.insert({key(fileMinutes[i]), i});
        QVector<QString> errors;
        QCOMPARE(CatalogIndexer::indexRecords(*file, index, {}, 25, errors).records,
                 fileMinutes.size());
        // With both ends given, a difference in length fails the comparison too.
        QVERIFY(std::equal(index.begin(), index.end(), expected.begin(), expected.end(),
                           [](const TimeIndex::Entry &entry, const std::pair<const TimeKey, int> &e) {
                               return entry.key == e.first && entry.record == e.second;
                           }));
    }

    void aFullErrorsPageStopsTheListNotTheIndex_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("entriesPerRecord");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("cut");
        QTest::newRow("one entry each, page 25") << 100 << 1 << 25 << 26 << true;
        QTest::newRow("two entries each") << 100 << 2 << 25 << 26 << true;
        // The list holds one entry more than the page size. Here 26 entries just fill it and
        // nothing is left out, so it is not cut; the 27th entry of the next row is the first to
        // find no room.
        QTest::newRow("exactly a page and one") << 26 << 1 << 25 << 26 << false;
        QTest::newRow("one entry too many") << 27 << 1 << 25 << 26 << true;
        QTest::newRow("no entries") << 100 << 0 << 25 << 0 << false;
        QTest::newRow("a long read, past one block") << 40000 << 1 << 200 << 201 << true;
    }

    void aFullErrorsPageStopsTheListNotTheIndex()
    {
        QFETCH(int, records);
        QFETCH(int, entriesPerRecord);
        QFETCH(int, pageSize);
        QFETCH(int, listed);
        QFETCH(bool, cut);
        const auto file = fileOf(recordBytes(minutes(records)));
        QVERIFY(file);
        int checked = 0;
        const auto check = [&](const CatalogRecord &, int number) {
            ++checked;
            QStringList entries;
            for (int i = 0; i < entriesPerRecord; ++i)
                entries.append(QStringLiteral("entry %1.%2").arg(number).arg(i));
            return entries;
        };
        TimeIndex index;
        QVector<QString> errors;
        const CatalogIndexer::Result result =
            CatalogIndexer::indexRecords(*file, index, check, pageSize, errors);
        QCOMPARE(result.errorsCut, cut);
        QCOMPARE(errors.size(), listed);
        QCOMPARE(int(index.size()), records);
        QCOMPARE(result.records, records);
        // The number handed to the check counts from 1, while the index counts records from 0.
        if (listed > 0)
            QCOMPARE(errors.first(), QStringLiteral("entry 1.0"));
        // Once the list is full the check is not asked any more: the last record checked is
        // the one whose entry found the list full.
        if (cut)
            QCOMPARE(checked, (pageSize + entriesPerRecord) / entriesPerRecord + 1);
        else
            QCOMPARE(checked, records);
    }

    // Leftover bytes too few for a record are a normal end of the file: they add no entry and do
    // not count as a failed read.
    void aTrailingPartialRecordEndsThePass()
    {
        const auto file = fileOf(recordBytes(minutes(3), 17));
        QVERIFY(file);
        TimeIndex index;
        QVector<QString> errors;
        const CatalogIndexer::Result result =
            CatalogIndexer::indexRecords(*file, index, {}, 25, errors);
        QCOMPARE(result.records, 3);
        QVERIFY(!result.readFailed);
        QCOMPARE(int(index.size()), 3);
    }

    void aFailedReadIsTold_data()
    {
        QTest::addColumn<int>("failAtRecord");
        QTest::newRow("the first read") << 0;
        QTest::newRow("inside a record") << 7;
        QTest::newRow("after the first block of the reader") << 32768;
    }

    // A read that fails before the end of the file ends the pass, and the result says so and
    // how many records were read before it, so that no caller takes the index for whole.
    void aFailedReadIsTold()
    {
        QFETCH(int, failAtRecord);
        const auto file = fileOf(recordBytes(minutes(40000)));
        QVERIFY(file);
        // The offset lies five bytes into the record at position failAtRecord. For 7, seven whole
        // records come before it, so the result must report 7 and leave out the broken one. The
        // file is passed by name, so the temporary file has to outlive the reading: it is removed
        // when its object goes.
        FailingFile failing(file->fileName(),
                            qint64(failAtRecord) * qint64(sizeof(CatalogRecord)) + 5);
        QVERIFY(failing.open(QIODevice::ReadOnly));
        TimeIndex index;
        QVector<QString> errors;
        const CatalogIndexer::Result result =
            CatalogIndexer::indexRecords(failing, index, {}, 25, errors);
        QVERIFY(result.readFailed);
        QCOMPARE(result.records, failAtRecord);
    }
};

TREMLIST_TEST(TestCatalogIndexer)
#include "tst_catalogindexer.moc"
