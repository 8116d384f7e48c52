/*
 * Checks the counts that RangeCheckPass::run returns for catalogs held in memory: records read,
 * faulty records, faulty values, and the number of records the file holds. The tests turn records
 * into file bytes with csfBytes, hand them to runOn and compare the result with numbers known
 * beforehand. The large random catalog has no such numbers, so literalPass works them out with a
 * plain loop over the same bytes. RecordedProgress keeps the reports the pass makes and can end it
 * early. The header and record size of 32 bytes is written into literalPass, so a new layout has
 * to be entered there too.
 */
#include "rangecheckpass.h"

#include "csffixture.h"
#include "passprogress.h"
#include "projectparameters.h"
#include "propertyfloatvalue.h"
#include "recordcheck.h"
#include "testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <random>

// Qt Test keeps table columns as QVariants, so addColumn<CatalogRecord> and QFETCH need this
// declaration; it has to stand outside any namespace.
Q_DECLARE_METATYPE(CatalogRecord)

namespace {

// The pass as the task states it: 32 bytes at a time from offset 32 to the first short
// read, each record's entries listed by the record check and counted.
RangeCheckPass::Counts literalPass(const QByteArray &file, const RecordCheck &check)
{
    // The loop leaves recordCount alone, so a comparison with this result must leave that field
    // out.
    RangeCheckPass::Counts counts;
    // The bound asks for a whole record. In a file of 145 bytes the offsets 32, 64 and 96 qualify,
    // while 128 would need 160 bytes, so the last 17 are left out.
    for (qint64 offset = 32; offset + 32 <= file.size(); offset += 32) {
        CatalogRecord record;
        // Copied rather than cast, because the bytes at this offset have no promised alignment for
        // a CatalogRecord.
        std::memcpy(&record, file.constData() + offset, sizeof record);
        // Records are numbered from 1, while recordsRead still counts only those before this one.
        const int entries = check.entries(record, int(counts.recordsRead) + 1).size();
        if (entries > 0) {
            ++counts.faultyRecords;
            counts.faultyValues += entries;
        }
        ++counts.recordsRead;
    }
    return counts;
}

QByteArray csfBytes(const QVector<CatalogRecord> &records,
                    const Fixture::CsfOptions &options = Fixture::CsfOptions())
{
    // The directory is deleted on return, so the content is read into memory first. The file
    // object is declared later and therefore closes before the directory goes. A failed write or
    // open gives an empty array.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.csf"));
    if (!Fixture::writeCsf(path, records, options))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

RangeCheckPass::Counts runOn(QByteArray bytes, const RecordCheck &check,
                             PassProgress *progress = nullptr)
{
    // QBuffer works on the array behind the pointer without owning it; bytes is a by-value
    // parameter and outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return RangeCheckPass::run(buffer, check, progress);
}

// A record within every field bound and within the default range thresholds.
CatalogRecord goodRecord()
{
    return Fixture::record(2001, 2, 3, 4, 5, 600, 45000, 10000, 100, 450, 0, 0, 0);
}

// Limits that the tests break on purpose: latitude 0 to 50, depth up to 30 km, M1 from 1.
RecordCheck limits()
{
    ProjectParameters project;
    project.rangeLatMin->value = QStringLiteral("0");
    project.rangeLatMax->value = QStringLiteral("50");
    project.rangeDepthMax->value = QStringLiteral("30");
    project.rangeM1Min->value = QStringLiteral("1");
    return RecordCheck(project);
}

class RecordedProgress : public PassProgress
{
public:
    bool advance(qint64 done, qint64 total) override
    {
        // Recorded before the answer, so the call counts itself: with stopAfter 2 the first call
        // finds 1 < 2 and goes on, the second finds 2 < 2 and answers false.
        calls << qMakePair(done, total);
        return calls.size() < stopAfter;
    }
    QList<QPair<qint64, qint64>> calls;
    int stopAfter = 1 << 30;
};

} // namespace

// The range check's pass: what it counts, and where it ends on damaged catalogs.
class TestRangeCheckPass : public QObject
{
    Q_OBJECT

private slots:
    void counts_data()
    {
        QTest::addColumn<CatalogRecord>("record");
        QTest::addColumn<int>("values");
        CatalogRecord r = goodRecord();
        QTest::newRow("within every limit") << r << 0;
        r = goodRecord();
        // 60000 is 60 degrees, above the 50 of limits(), and depth 400 is 40 km, above its 30.
        r.latitude = 60000;
        r.depth = 400;
        QTest::newRow("latitude and depth: two values, one record") << r << 2;
        r = goodRecord();
        r.m1 = 0;
        QTest::newRow("M1 not given, below a positive minimum") << r << 1;
        r = goodRecord();
        r.month = 13;
        QTest::newRow("a date field outside its bounds") << r << 1;
        r = goodRecord();
        r.month = 2;
        r.day = 30;
        QTest::newRow("a day the month does not have") << r << 1;
        r = goodRecord();
        // Eleven fields are set wrong, from the month to M4. The day stays 3 and adds no entry of
        // its own, although the month is 0.
        r.month = 0;
        r.hour = 24;
        r.minute = 60;
        r.second = 6000;
        r.latitude = -1;
        r.longitude = 200000;
        r.depth = 400;
        r.m1 = 0;
        r.m2 = 950;
        r.m3 = -1;
        r.m4 = 901;
        QTest::newRow("more than seven values in one record") << r << 11;
    }

    // A record among good ones counts as many values as the record check lists entries.
    void counts()
    {
        QFETCH(CatalogRecord, record);
        QFETCH(int, values);
        // Good records on both sides show that a faulty one neither ends the pass nor adds to the
        // counts of its neighbours.
        const QVector<CatalogRecord> records{goodRecord(), record, goodRecord()};
        const RangeCheckPass::Counts counts = runOn(csfBytes(records), limits());
        QCOMPARE(counts.recordsRead, qint64(3));
        QCOMPARE(counts.faultyRecords, qint64(values ? 1 : 0));
        QCOMPARE(counts.faultyValues, qint64(values));
        QCOMPARE(counts.recordCount, qint64(3));
    }

    void damagedCatalogs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("recordCount");  // what the progress counts to
        QTest::addColumn<int>("recordsRead");
        QVector<CatalogRecord> three(3, goodRecord());
        // -5 degrees is below the minimum 0 of limits(), which gives these files exactly one
        // faulty record.
        three[1].latitude = -5000;
        Fixture::CsfOptions options;
        QTest::newRow("no file content") << QByteArray() << 0 << 0;
        // The length is passed because the second byte is zero and would otherwise end the string.
        QTest::newRow("a piece of a header") << QByteArray("\x05\x00", 2) << 0 << 0;
        QTest::newRow("header only") << csfBytes({}) << 0 << 0;
        options.count = 10;
        QTest::newRow("count larger than the file") << csfBytes(three, options) << 3 << 3;
        options.count = 1;
        QTest::newRow("count smaller than the file") << csfBytes(three, options) << 3 << 3;
        QByteArray negative = csfBytes(three);
        const qint32 minusFour = -4;
        // Four bytes replace four, so the file keeps its 128 bytes and three records still follow
        // the header.
        negative.replace(0, 4, reinterpret_cast<const char *>(&minusFour), 4);
        QTest::newRow("negative count") << negative << 3 << 3;
        // Fresh options, so that the count of 1 set above does not carry over.
        options = Fixture::CsfOptions();
        options.trailingBytes = 17;
        QTest::newRow("trailing partial record") << csfBytes(three, options) << 3 << 3;
    }

    // Every whole record behind the header is checked, whatever the header says.
    void damagedCatalogs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, recordCount);
        QFETCH(int, recordsRead);
        RecordedProgress progress;
        const RangeCheckPass::Counts counts = runOn(bytes, limits(), &progress);
        QCOMPARE(counts.recordCount, qint64(recordCount));
        QCOMPARE(counts.recordsRead, qint64(recordsRead));
        QCOMPARE(counts.faultyRecords, qint64(recordsRead ? 1 : 0));
        // A first report with nothing done is expected even for an empty file; first() and last()
        // need at least one call.
        QCOMPARE(progress.calls.first(), qMakePair(qint64(0), qint64(recordCount)));
        QCOMPARE(progress.calls.last().first, qint64(recordsRead));
    }

    // Over a large catalog of random records the block pass counts exactly what the
    // record-by-record listing of the record check counts, in range mode and with the
    // field bounds.
    void agreesWithTheListing()
    {
        // The fixed seed makes a failure repeatable, though another standard library may draw
        // other numbers from the same distributions.
        std::mt19937 random(22);
        std::uniform_int_distribution<int> day(0, 32), hour(0, 25), latitude(-95000, 95000),
            depth(-200, 7000), magnitude(-100, 1000), chance(0, 9);
        QVector<CatalogRecord> records;
        for (int i = 0; i < 70000; ++i) {
            CatalogRecord r = goodRecord();
            if (chance(random) == 0) {
                r.day = qint16(day(random));
                r.hour = qint16(hour(random));
            }
            r.latitude = latitude(random);
            r.depth = qint16(depth(random));
            r.m1 = qint16(chance(random) < 3 ? 0 : magnitude(random));
            r.m4 = qint16(magnitude(random));
            records << r;
        }
        const QByteArray bytes = csfBytes(records);
        for (const RecordCheck &check : {limits(), RecordCheck()}) {
            const RangeCheckPass::Counts counts = runOn(bytes, check);
            const RangeCheckPass::Counts reference = literalPass(bytes, check);
            // Two results without faults would agree and prove nothing, so the random values must
            // produce plenty under both checks.
            QVERIFY(reference.faultyRecords > 1000);
            QCOMPARE(counts.recordsRead, reference.recordsRead);
            QCOMPARE(counts.faultyRecords, reference.faultyRecords);
            QCOMPARE(counts.faultyValues, reference.faultyValues);
        }
    }

    // A progress that answers false ends the pass after that block.
    void progressCanStopThePass()
    {
        const QByteArray bytes = csfBytes(QVector<CatalogRecord>(70000, goodRecord()));
        RecordedProgress progress;
        // The first report comes before any record is read, so stopping at the second ends the
        // pass after one block, which must be smaller than 70000 records.
        progress.stopAfter = 2;
        const RangeCheckPass::Counts counts = runOn(bytes, limits(), &progress);
        QCOMPARE(progress.calls.size(), 2);
        QVERIFY(counts.recordsRead > 0);
        QVERIFY(counts.recordsRead < 70000);
        QCOMPARE(progress.calls.last().first, counts.recordsRead);
    }
};

TREMLIST_TEST(TestRangeCheckPass)
#include "tst_rangecheckpass.moc"
