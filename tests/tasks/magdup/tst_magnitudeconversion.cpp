/*
 * Runs MagnitudeConversion on real catalog files in temporary folders. describe turns a
 * ProjectParameters into a Plan, whose transforms and combiners go to convert together with a
 * TimeIndex that selects the records to convert. The outcome is then read back from disk by path
 * and set against a copy converted by convertInPlace, or against the bytes from before the pass.
 * After a success the tests also look at pass.count, after a failure at pass.message and
 * pass.name.
 */
#include "atomicfilewriter.h"
#include "conversionfixture.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "formatfixture.h"
#include "magnitudeconversion.h"
#include "openfilelimit.h"
#include "projectparameters.h"
#include "testregistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace ConversionFixture;

namespace {

// Records a minute apart with magnitudes of every kind: not given, under and at the usual
// thresholds, and up to 9.99.
QVector<CatalogRecord> mixedRecords(int count)
{
    // A fixed seed, so that a failing row fails again with the same records on the next run.
    std::mt19937 random(27);
    std::uniform_int_distribution<int> magnitude(0, 999);
    std::uniform_int_distribution<int> kind(0, 4);
    const auto pick = [&] {
        // Of the five kinds one gives 0, one gives 4.50, the threshold that the mixed outputs test
        // against, and three draw freely, so both special values are frequent even in a few
        // hundred records.
        switch (kind(random)) {
        case 0: return 0;
        case 1: return 450;
        default: return magnitude(random);
        }
    };
    QVector<CatalogRecord> records;
    // The index is a minute count: record 999 falls on 1 January at 16:39. Times therefore rise
    // strictly with the record number until a test shuffles them.
    for (int i = 0; i < count; ++i)
        records << Fixture::record(1999, 1 + i / 40000, 1 + i / 1440 % 28, i / 60 % 24, i % 60,
                                   i % 6000, 35000 + i, -117000 - i, 50 + i % 300, pick(), pick(),
                                   pick(), pick(), i % 12);
    return records;
}

// The files of a folder; a pass leaves no temporary file behind.
QStringList filesIn(const QString &folder)
{
    // Hidden is needed to see temporary files whose names begin with a dot. QDir sorts by name, so
    // callers can compare with a fixed list.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

// The pass over the working catalog: the same bytes as converting every listed record in
// place, whatever the file holds besides the records, and on failure the file untouched.
class TestMagnitudeConversion : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsInPlace_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<int>("headerCount");    // -1: the true count
        QTest::addColumn<int>("trailingBytes");
        QTest::addColumn<int>("unlisted");       // every n-th record left out of the index; 0 none
        QTest::addColumn<bool>("shuffled");      // records out of time order
        QTest::addColumn<bool>("changes");       // identities leave every magnitude as it is

        // Slope 1, intercept 0 and threshold 0 return each magnitude unchanged. That holds because
        // mixedRecords gives no negative magnitude, which would fall under the threshold.
        const QStringList identity{"0|1@0@0.0@1.0@0.0@0.0", "0|0@0@0.0@1.0@0.0@0.0|1@1@0.0@1.0@0.0@0.0",
                                   "0|0@0@0.0@1.0@0.0@0.0|0@1@0.0@1.0@0.0@0.0|1@2@0.0@1.0@0.0@0.0",
                                   "0|0@0@0.0@1.0@0.0@0.0|0@1@0.0@1.0@0.0@0.0|0@2@0.0@1.0@0.0@0.0|1@3@0.0@1.0@0.0@0.0"};
        // Every output from every other one, by each combination, with thresholds and
        // values below, and a source listed twice.
        const QStringList mixed{
            "1|1@0@0.0@1.0@0.0@0.0|1@1@0.0@0.85@1.03@0.0",
            "0|1@0@4.5@1.2@-0.5@0.0",
            "3|1@3@3.0@1.0@0.2@-1.5|1@2@0.0@1.0@0.0@0.0|1@3@3.0@1.0@0.2@-1.5",
            "2|1@1@2.0@0.9@0.1@0.0|1@0@0.0@1.1@-0.3@0.0|1@2@5.0@1.0@0.0@9.5|1@3@0.0@1.0@0.0@0.0"};
        QTest::newRow("identity") << identity << -1 << 0 << 0 << false << false;
        QTest::newRow("mixed") << mixed << -1 << 0 << 0 << false << true;
        // 13 bytes are less than a 32-byte record, so they have to come out as they went in.
        QTest::newRow("partial last record") << mixed << -1 << 13 << 0 << false << true;
        // The header claims 7 or 100000 records where the file holds 1000; the index, not this
        // count, decides what is converted.
        QTest::newRow("header count short") << mixed << 7 << 0 << 0 << false << true;
        QTest::newRow("header count long, partial record") << mixed << 100000 << 31 << 0 << false << true;
        // Drops records 0, 3, 6 and so on, 334 of the 1000. The other 666 are converted and the
        // dropped ones must still be copied to their places.
        QTest::newRow("records left out of the index") << mixed << -1 << 0 << 3 << false << true;
        QTest::newRow("out of time order") << mixed << -1 << 5 << 0 << true << true;
        QTest::newRow("M2 alone") << QStringList{"0", mixed.at(1)} << -1 << 0 << 0 << false << true;
    }

    void sameBytesAsInPlace()
    {
        QFETCH(QStringList, outputs);
        QFETCH(int, headerCount);
        QFETCH(int, trailingBytes);
        QFETCH(int, unlisted);
        QFETCH(bool, shuffled);
        QFETCH(bool, changes);

        QTemporaryDir dir;
        QVector<CatalogRecord> records = mixedRecords(1000);
        if (shuffled)
            std::shuffle(records.begin(), records.end(), std::mt19937(3));
        const QString working = dir.filePath(QStringLiteral("openbin"));
        const QString reference = dir.filePath(QStringLiteral("reference"));
        Fixture::CsfOptions options;
        options.count = headerCount;
        options.trailingBytes = trailingBytes;
        QVERIFY(Fixture::writeCsf(working, records, options));
        // The copy is taken before either conversion, so both start from the same bytes.
        QVERIFY(QFile::copy(working, reference));
        const QByteArray before = Fixture::readBytes(working);

        TimeIndex index = indexOf(working);
        QCOMPARE(int(index.size()), records.size());
        // Pruned before both conversions, since the reference is a fair measure only if it skips
        // the same records.
        if (unlisted > 0)
            index.keepIf([unlisted](const TimeIndex::Entry &entry) {
                return entry.record % unlisted != 0;
            });
        ProjectParameters project;
        setOutputs(project, outputs);
        Plan plan;
        describe(project, plan);
        convertInPlace(reference, index, plan);

        QFile catalog(working);
        QVERIFY(catalog.open(QIODevice::ReadWrite));
        MagnitudeConversion pass(catalog, working);
        QVERIFY(pass.convert(index, plan.transforms, plan.combiners));
        QCOMPARE(pass.count, qint64(index.size()));
        // Read by path and not through catalog: the pass replaces the file, and what counts is
        // what now stands under the name.
        const QByteArray after = Fixture::readBytes(working);
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == Fixture::readBytes(reference));
        // Only magnitudes change.
        QCOMPARE(after != before, changes);
        // Header and records are 32 bytes each, and the four 16-bit magnitudes fill bytes 22 to 29
        // of a record. In the first record that is file positions 54 to 61; a difference at 53 or
        // 62 fails with its position.
        for (int i = 0; i < after.size(); ++i) {
            const int inRecord = (i - 32) % 32;
            if (after[i] != before[i])
                QVERIFY2(i >= 32 && inRecord >= 22 && inRecord < 30, qPrintable(QString::number(i)));
        }
        QCOMPARE(filesIn(dir.path()), QStringList({"openbin", "reference"}));
    }

    // The catalog's other bytes: a file of a header alone, and one shorter than a header.
    void noRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The explicit length 8 keeps the leading zero bytes, at which a plain literal would end.
        // With the 24 zeros this makes exactly one 32-byte header.
        QTest::newRow("header alone") << QByteArray("\0\0\0\0\x12\x3f\xc7\x97", 8) + QByteArray(24, '\0');
        QTest::newRow("short of a header") << QByteArray("abc");
        QTest::newRow("empty") << QByteArray();
    }

    void noRecords()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString working = dir.filePath(QStringLiteral("openbin"));
        QFile catalog(working);
        QVERIFY(catalog.open(QIODevice::ReadWrite));
        QCOMPARE(catalog.write(bytes), qint64(bytes.size()));
        // Without the flush the bytes could still sit in the QFile buffer, unseen by a read
        // through the path.
        QVERIFY(catalog.flush());
        ProjectParameters project;
        Plan plan;
        describe(project, plan);
        MagnitudeConversion pass(catalog, working);
        QVERIFY(pass.convert(TimeIndex(), plan.transforms, plan.combiners));
        QCOMPARE(pass.count, qint64(0));
        QCOMPARE(Fixture::readBytes(working), bytes);
    }

    // The progress is told the position of every hundredth record, as far as it is listed.
    void progressPositions()
    {
        QTemporaryDir dir;
        const QString working = dir.filePath(QStringLiteral("openbin"));
        QVERIFY(Fixture::writeCsf(working, mixedRecords(450)));
        TimeIndex index = indexOf(working);
        // Positions count from 1, so record 199 is position 200. Leaving it out must drop 200 from
        // the list and not move the report to 201, which shows that file positions are counted and
        // not converted records.
        index.keepIf([](const TimeIndex::Entry &entry) { return entry.record != 199; });
        ProjectParameters project;
        Plan plan;
        describe(project, plan);
        QFile catalog(working);
        QVERIFY(catalog.open(QIODevice::ReadWrite));
        MagnitudeConversion pass(catalog, working);
        QList<qint64> told;
        QVERIFY(pass.convert(index, plan.transforms, plan.combiners,
                             [&told](qint64 position) { told << position; }));
        QCOMPARE(told, QList<qint64>({100, 300, 400}));
        QCOMPARE(pass.count, qint64(449));
    }

    // Each failure: its message and name, the working catalog byte for byte as it was, no
    // temporary file left.
    void failures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");  // the system's, on the line after the name
        // 20 bytes cannot hold the 32-byte header, which is reported as record 1.
        QTest::newRow("full disk in the header") << "limit 20"
                                                 << "An writing buffer error has occurred (rec 1)"
                                                 << "File too large";
        // The header and 30 records take 992 bytes; record 31 would end at 1024, beyond the limit
        // of 1000.
        QTest::newRow("full disk in record 31") << "limit 1000"
                                                << "An writing buffer error has occurred (rec 31)"
                                                << "File too large";
        // Entries number records from 0 and messages from 1, hence 401 for entry 400. The file has
        // just 300 records.
        QTest::newRow("index past the end") << "index 400"
                                            << "An reading error has occurred (rec 401)" << QString();
        QTest::newRow("unreadable stream") << "writeonly"
                                           << "An reading error has occurred (rec 1)" << QString();
        QTest::newRow("no new file") << "files" << "cannot open temporary output file"
                                     << "Too many open files";
    }

    void failures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString working = dir.filePath(QStringLiteral("openbin"));
        QVERIFY(Fixture::writeCsf(working, mixedRecords(300)));
        const QByteArray before = Fixture::readBytes(working);
        TimeIndex index = indexOf(working);
        // "index " and "limit " are both six characters long, so mid(6) leaves the number.
        if (failure.startsWith(QLatin1String("index")))
            index.insert(1e12, failure.mid(6).toInt());
        ProjectParameters project;
        // Slope 2 turns 4.50 into 9.00, so a converted record that reached the working catalog
        // would show in the byte comparison.
        setOutputs(project, {"0|1@0@0.0@2.0@0.0@0.0"});
        Plan plan;
        describe(project, plan);

        QFile catalog(working);
        const bool writeOnly = failure == QLatin1String("writeonly");
        // WriteOnly by itself would truncate the catalog; Append keeps its bytes for the later
        // comparison while reads still fail.
        QVERIFY(catalog.open(writeOnly ? QIODevice::WriteOnly | QIODevice::Append
                                       : QIODevice::ReadWrite));
        // Has to be announced before convert runs. The test also fails if Qt does not give this
        // warning.
        if (writeOnly)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("WriteOnly")));
        MagnitudeConversion pass(catalog, working);
        bool converted = true;
        {
            // The limits are set only after the catalog, 9632 bytes long, is written and opened,
            // and the block ends before the checks below, which open files again.
            std::unique_ptr<FileSizeLimit> full;
            std::unique_ptr<OpenFileLimit> noFiles;
            if (failure.startsWith(QLatin1String("limit")))
                full = std::make_unique<FileSizeLimit>(rlim_t(failure.mid(6).toInt()));
            if (failure == QLatin1String("files"))
                noFiles = std::make_unique<OpenFileLimit>();
            converted = pass.convert(index, plan.transforms, plan.combiners);
        }
        QVERIFY(!converted);
        QCOMPARE(pass.message, message);
        // Every failure names the working catalog, which the pass reads and replaces.
        QCOMPARE(pass.name, working + (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
        catalog.close();
        QCOMPARE(Fixture::readBytes(working), before);
        QCOMPARE(filesIn(dir.path()), QStringList({"openbin"}));
    }
};

// A Q_OBJECT class defined in a source file needs its moc output included after the definition.
TREMLIST_TEST(TestMagnitudeConversion)
#include "tst_magnitudeconversion.moc"
