#include "samplefilter.h"

#include "calendar.h"
#include "catalogheader.h"
#include "csffixture.h"
#include "samplecut.h"
#include "testregistry.h"
#include "timeindexfixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <random>

namespace {

using Test = SampleConditions::Test;

// A catalog file in memory that counts the seeks made on it.
class CountingBuffer : public QBuffer
{
public:
    bool seek(qint64 position) override
    {
        ++seeks;
        return QBuffer::seek(position);
    }
    int seeks = 0;
};

QByteArray catalogBytes(const QVector<CatalogRecord> &records)
{
    QByteArray bytes(int(sizeof(CatalogHeader)), '\0');
    const qint32 count = records.size();
    memcpy(bytes.data(), &count, sizeof(count));
    bytes.append(reinterpret_cast<const char *>(records.constData()),
                 records.size() * int(sizeof(CatalogRecord)));
    return bytes;
}

QVector<QPair<TimeKey, int>> entries(const TimeIndex &index)
{
    QVector<QPair<TimeKey, int>> list;
    for (const auto &entry : index)
        list << qMakePair(entry.key, entry.record);
    return list;
}

// The pass as the selection was first described: for each entry a seek and a read of its
// 32 bytes, the tests in order up to the first that fails, and the entry erased then.
int referencePass(QIODevice &file, TimeIndex &index, SampleConditions &conditions,
                  const QVector<Test> &tests)
{
    int selected = 0;
    index.keepIf([&](const TimeIndex::Entry &entry) {
        char bytes[sizeof(CatalogRecord)];
        file.seek(32 * (qint64(entry.record) + 1));
        file.read(bytes, sizeof(bytes));
        conditions.testRecord(bytes);
        for (Test test : tests) {
            (conditions.*test)();
            if (!conditions.passed)
                return false;
        }
        ++selected;
        return true;
    });
    return selected;
}

// count records with depth, M1 and intensity spread by a fixed seed; `equalKeys` puts runs
// of records at the same time.
QVector<CatalogRecord> spreadRecords(int count, bool equalKeys, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<CatalogRecord> records;
    for (int i = 0; i < count; ++i) {
        const int minute = equalKeys ? i / 3 : i;
        records << Fixture::record(2001, 1, 1 + minute / 1440, (minute / 60) % 24, minute % 60,
                                   equalKeys ? 0 : int(random.bounded(6000)),
                                   int(random.bounded(180000)) - 90000,
                                   int(random.bounded(360000)) - 180000,
                                   int(random.bounded(7000)), int(random.bounded(800)), 0, 0, 0,
                                   int(random.bounded(13)));
    }
    return records;
}

void depthAndMagnitude(SampleConditions &conditions, QVector<Test> &tests)
{
    conditions.setDepthRange(50.0f, 500.0f);
    conditions.setM1Range(2.0f, 6.0f);
    conditions.setIntensityRange(3, 12);
    tests = {&SampleConditions::testDepth, &SampleConditions::testM1,
             &SampleConditions::testIntensity};
}

} // namespace

// The record pass: what it keeps is what a seek-per-entry pass keeps, on any order of the
// file; it reads a catalog in time order straight through; a record it cannot read stops it.
class TestSampleFilter : public QObject
{
    Q_OBJECT

private slots:
    void sameAsTheSeekPerEntryPass_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("equalKeys");
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<int>("cutFrom");   // record number the index starts from; 1: whole
        QTest::newRow("in time order") << 1000 << false << false << 1;
        QTest::newRow("equal keys") << 1000 << true << false << 1;
        QTest::newRow("file out of order") << 1000 << false << true << 1;
        QTest::newRow("equal keys out of order") << 999 << true << true << 1;
        QTest::newRow("after a cut") << 100000 << false << false << 40001;
        QTest::newRow("large, out of order, cut") << 70000 << false << true << 501;
        QTest::newRow("one record") << 1 << false << false << 1;
    }

    void sameAsTheSeekPerEntryPass()
    {
        QFETCH(int, count);
        QFETCH(bool, equalKeys);
        QFETCH(bool, shuffled);
        QFETCH(int, cutFrom);
        QVector<CatalogRecord> records = spreadRecords(count, equalKeys, 1234u + quint32(count));
        if (shuffled)
            std::shuffle(records.begin(), records.end(), std::mt19937(7));
        CountingBuffer file;
        file.setData(catalogBytes(records));
        QVERIFY(file.open(QIODevice::ReadOnly));

        // The engine takes the whole index and the cut's range; the reference the cut index.
        TimeIndex index = timeIndexOf(records);
        const TimeIndex::Range cut = SampleCut::byNumber(index, cutFrom, count);
        TimeIndex expected = index;
        SampleCut::keep(expected, cut);
        SampleConditions referenceConditions;
        QVector<Test> tests;
        depthAndMagnitude(referenceConditions, tests);
        const int selected = referencePass(file, expected, referenceConditions, tests);
        QVERIFY(selected > 0 || count == 1);

        SampleConditions conditions;
        depthAndMagnitude(conditions, tests);
        file.seeks = 0;
        const SampleFilter::Result result =
            SampleFilter::run(file, index, cut, conditions, tests);
        QVERIFY(result.ok());
        QCOMPARE(result.selected, selected);
        QCOMPARE(entries(index), entries(expected));
        // A catalog in time order is read straight on from its first entry.
        if (!shuffled)
            QCOMPARE(file.seeks, 1);
    }

    void fileCutShort_data()
    {
        QTest::addColumn<int>("cutFrom");   // record number the range starts from
        QTest::newRow("the whole index") << 1;
        QTest::newRow("after a cut") << 51;
    }

    // A record the file no longer holds (cut short after the index was made) stops the pass,
    // and the index stays whole: nothing is dropped before every record is judged.
    void fileCutShort()
    {
        QFETCH(int, cutFrom);
        const QVector<CatalogRecord> records = spreadRecords(300, false, 5);
        QByteArray bytes = catalogBytes(records);
        bytes.chop(int(sizeof(CatalogRecord)) * 100 + 7);
        QBuffer file(&bytes);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const TimeIndex whole = timeIndexOf(records);
        TimeIndex index = whole;
        SampleConditions conditions;
        QVector<Test> tests;
        depthAndMagnitude(conditions, tests);
        const SampleFilter::Result result = SampleFilter::run(
            file, index, SampleCut::byNumber(index, cutFrom, records.size()), conditions, tests);
        QVERIFY(!result.ok());
        QCOMPARE(result.failedRecord, qint64(200));
        QCOMPARE(result.selected, 0);
        QCOMPARE(entries(index), entries(whole));
    }

    // Progress hears the record numbers that are multiples of 100.
    void progressEveryHundredRecords()
    {
        const QVector<CatalogRecord> records = spreadRecords(250, false, 9);
        QBuffer file;
        file.setData(catalogBytes(records));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TimeIndex index = timeIndexOf(records);
        SampleConditions conditions;
        conditions.setDepthRange(-1.0f, 1000.0f);
        QVector<int> heard;
        SampleFilter::run(file, index, index.all(), conditions, {&SampleConditions::testDepth},
                          [&heard](int value) { heard << value; });
        QCOMPARE(heard, QVector<int>({100, 200}));
        QCOMPARE(index.size(), size_t(250));
    }
};

TREMLIST_TEST(TestSampleFilter)
#include "tst_samplefilter.moc"
