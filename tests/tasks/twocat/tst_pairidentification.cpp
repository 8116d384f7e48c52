#include "dictionary.h"
#include "finddupfunc.h"
#include "pairidentification.h"
#include "pairobserver.h"
#include "pairresultwriter.h"

#include "childprocess.h"
#include "csffixture.h"
#include "filesizelimit.h"
#include "nearduplicates.h"
#include "pairreference.h"
#include "testregistry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <cstring>
#include <set>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(CatalogRecord)

namespace {

using Fixture::record;

class Recorder : public PairObserver
{
public:
    void progressStarted(int maximum) override
    {
        progressMaximum = maximum;
        progress = 0;
    }
    void progressChanged(int value) override { progress = value; }
    void statusChanged(const QString &text) override { statuses << text; }
    void criticalError(const QString &message, const QString &name) override
    {
        messages << message + QLatin1Char(' ') + name;
    }
    void correctionsAdded(const QString &text) override { corrections << text; }

    int progressMaximum = -2;
    int progress = -2;
    QStringList statuses, messages, corrections;
};

const std::vector<QString> identity(4, QStringLiteral("0.0@1.0@0.0@0.0"));

struct Settings {
    ProximityLimits limits{60, 0.01f, 0.01f, 1};
    int combination = 0;
    float deltaMagnitude = 1.0f;
    int stopLimit = 250;
};

template <class Pairs>
void configure(Pairs &pairs, const Settings &s, FindDupFunc *criterion, int mode,
               const QString &first, const QString &second)
{
    PairRun::setUp(pairs, first, second, s.limits, criterion, mode, s.stopLimit);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

bool keysUnique(const QVector<CatalogRecord> &records)
{
    std::set<TimeKey> keys;
    for (const CatalogRecord &r : records) {
        if (!keys.insert(recordTimeKey(r)).second)
            return false;
    }
    return true;
}

// A device that fails every read from `failAt` bytes on.
class FailingDevice : public QBuffer
{
public:
    FailingDevice(const QByteArray &bytes, qint64 failAt) : failAt(failAt)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char *data, qint64 maximum) override
    {
        if (pos() >= failAt)
            return -1;
        return QBuffer::readData(data, qMin(maximum, failAt - pos()));
    }

private:
    qint64 failAt;
};

} // namespace

class TestPairIdentification : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    // A work folder of its own per side, holding the first catalog as "secondbin".
    QString firstCatalog(const QString &side, const QVector<CatalogRecord> &records,
                         const Fixture::CsfOptions &options = Fixture::CsfOptions())
    {
        const QString folder = scratch.filePath(side);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/secondbin");
        if (!Fixture::writeCsf(path, records, options))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    QString secondCatalog(const QVector<CatalogRecord> &records,
                          const Fixture::CsfOptions &options = Fixture::CsfOptions())
    {
        const QString path = scratch.filePath(QStringLiteral("add-in.csf"));
        if (!Fixture::writeCsf(path, records, options))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Identifies on the engine and writes the mode's result; gives the result file.
    QByteArray engineResult(const QVector<CatalogRecord> &first,
                            const QVector<CatalogRecord> &second, const Settings &settings,
                            int mode, Recorder &recorder, PairIdentification *out = nullptr)
    {
        const QString firstPath = firstCatalog(QStringLiteral("engine"), first);
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(
            settings.combination, {0, 1, 2, 3}, identity, settings.deltaMagnitude);
        PairIdentification local(&recorder);
        PairIdentification &pairs = out ? *out : local;
        configure(pairs, settings, criterion.get(), mode, firstPath, secondCatalog(second));
        if (!pairs.identifyPairs())
            return QByteArray("identification failed");
        PairResultWriter writer(pairs);
        PairRun::write(writer, mode);
        return fileBytes(firstPath);
    }

    QByteArray referenceResult(const QVector<CatalogRecord> &first,
                               const QVector<CatalogRecord> &second, const Settings &settings,
                               int mode, PairReference &reference)
    {
        const QString firstPath = firstCatalog(QStringLiteral("reference"), first);
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(
            settings.combination, {0, 1, 2, 3}, identity, settings.deltaMagnitude);
        configure(reference, settings, criterion.get(), mode, firstPath, secondCatalog(second));
        if (!reference.identifyPairs())
            return QByteArray("identification failed");
        PairRun::write(reference, mode);
        return fileBytes(firstPath);
    }

private slots:
    void engineMatchesReference_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("deltaTime");
        QTest::addColumn<int>("combination");
        QTest::addColumn<float>("deltaMagnitude");
        QTest::addColumn<int>("stopLimit");
        for (quint64 seed = 1; seed <= 10; ++seed) {
            QTest::addRow("seed %llu", seed)
                << seed << int(20 + seed * 7) << (seed % 3 == 0 ? 600 : seed % 3 == 1 ? 60 : 10)
                << int(seed % 4) << (seed % 2 ? 0.5f : 1.0f) << (seed % 4 == 0 ? 3 : 250);
        }
        QTest::newRow("unique keys") << quint64(77) << 25 << 60 << 0 << 1.0f << 250;
        QTest::newRow("stop limit 0") << quint64(78) << 40 << 60 << 0 << 1.0f << 0;
        QTest::newRow("empty first catalog") << quint64(79) << 0 << 60 << 0 << 1.0f << 250;
        QTest::newRow("out of time order") << quint64(80) << 45 << 60 << 0 << 1.0f << 250;
        QTest::newRow("far outside the calendar") << quint64(81) << 45 << 600 << 2 << 1.0f << 250;
        QTest::newRow("across minutes and 180 degrees") << quint64(82) << 45 << 60 << 1 << 1.0f << 250;
    }

    // Engine and literal reference agree in every mode: pairs, listing, summary, steps,
    // and the result file byte for byte; with unique keys the reference's one-entry-per-
    // key maps give the same files.
    void engineMatchesReference()
    {
        QFETCH(quint64, seed);
        QFETCH(int, events);
        QFETCH(int, deltaTime);
        QFETCH(int, combination);
        QFETCH(float, deltaMagnitude);
        QFETCH(int, stopLimit);
        NearDuplicates::Shape shape;
        shape.events = events;
        if (seed == 77)
            shape.copyPercent = 0;
        if (seed == 80)
            shape.shuffledPercent = 30;
        shape.acrossBoundaries = seed == 82;
        QVector<CatalogRecord> first = NearDuplicates::catalog(seed, shape);
        QVector<CatalogRecord> second =
            NearDuplicates::derived(events ? first : NearDuplicates::catalog(seed + 1), seed + 50);
        if (shape.acrossBoundaries)
            NearDuplicates::wrapLongitudes(second);
        if (seed == 80)
            std::reverse(second.begin(), second.end());
        if (seed == 81) {
            // Years far before and after the calendar's range, and a month past December.
            for (int i = 0; i < first.size(); i += 3)
                first[i].year = qint16(i % 2 ? 32000 : -32000);
            for (int i = 0; i < second.size(); i += 4)
                second[i].year = qint16(i % 2 ? 32000 : -32000);
            if (!second.isEmpty())
                second[1].month = 14;
        }
        Settings settings;
        settings.limits.deltaTime = deltaTime;
        settings.combination = combination;
        settings.deltaMagnitude = deltaMagnitude;
        settings.stopLimit = stopLimit;
        int totalPairs = 0;
        sameAsReference(first, second, settings, totalPairs);
        if (events > 0)
            QVERIFY2(totalPairs > 0, "the fixture should hold pairs");
    }

    // Seconds of 60 and more, and below 0, in records of both catalogs: their time keys
    // fall in other minutes than their times, and the times no longer follow the keys.
    // Engine and reference agree all the same.
    void secondsOutsideTheMinute_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("shuffledPercent");
        QTest::addColumn<int>("deltaTime");
        QTest::newRow("in time order") << quint64(83) << 0 << 60;
        QTest::newRow("out of time order") << quint64(84) << 30 << 60;
        QTest::newRow("600 s") << quint64(85) << 0 << 600;
    }
    void secondsOutsideTheMinute()
    {
        QFETCH(quint64, seed);
        QFETCH(int, shuffledPercent);
        QFETCH(int, deltaTime);
        NearDuplicates::Shape shape;
        shape.events = 45;
        shape.shuffledPercent = shuffledPercent;
        QVector<CatalogRecord> first = NearDuplicates::catalog(seed, shape);
        QVector<CatalogRecord> second = NearDuplicates::derived(first, seed + 50);
        for (int i = 0; i < first.size(); i += 4)
            first[i].second = qint16(6000 + first[i].second % 4000);
        for (int i = 1; i < second.size(); i += 5) {
            const int s = second[i].second;
            second[i].second = qint16(i % 2 ? 6000 + s % 100 : -1 - s % 300);
        }
        Settings settings;
        settings.limits.deltaTime = deltaTime;
        int totalPairs = 0;
        sameAsReference(first, second, settings, totalPairs);
        QVERIFY2(totalPairs > 0, "the fixture should hold pairs");
    }

private:
    // Engine and literal reference agree in every mode: pairs, listing, summary, steps,
    // and the result file byte for byte; with unique keys the reference's one-entry-per-
    // key maps give the same files. Adds the pairs found in the modes to totalPairs.
    void sameAsReference(const QVector<CatalogRecord> &first, const QVector<CatalogRecord> &second,
                         const Settings &settings, int &totalPairs)
    {
        const bool unique = keysUnique(first) && keysUnique(second);
        for (int mode = 0; mode <= 4; ++mode) {
            Recorder recorder;
            PairIdentification pairs(&recorder);
            const QByteArray engine = engineResult(first, second, settings, mode, recorder, &pairs);
            PairReference reference;
            const QByteArray expected = referenceResult(first, second, settings, mode, reference);
            QCOMPARE(pairs.pairsFound, reference.pairsFound);
            QCOMPARE(pairs.duplicatesText, reference.duplicatesText);
            QCOMPARE(recorder.corrections, reference.corrections);
            QCOMPARE(pairs.stepCount, reference.stepCount);
            QCOMPARE(recorder.progress, qMax(0, reference.progress));
            QCOMPARE(recorder.messages, reference.messages);
            QCOMPARE(engine, expected);
            totalPairs += pairs.pairsFound;
            if (unique) {
                PairReference perKey(PairReference::KeyMaps::PerKey);
                QCOMPARE(referenceResult(first, second, settings, mode, perKey), engine);
            }
        }
    }

private slots:

    // The result files: header count, the first catalog's bytes 4-7, zeros to byte 31,
    // records in key order with the first catalog's first at equal keys, and the origin
    // in place of the intensity in Equivalence and Nonequivalence.
    void writers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("references");  // the records written, in order
        QTest::addColumn<bool>("origin");
        QTest::newRow("merge") << 0 << QVector<int>{0, 1, -2, 2} << false;
        QTest::newRow("intersection") << 1 << QVector<int>{0, 2} << false;
        QTest::newRow("difference") << 2 << QVector<int>{1} << false;
        QTest::newRow("equivalence") << 3 << QVector<int>{0, -1, 2, -3} << true;
        QTest::newRow("nonequivalence") << 4 << QVector<int>{1, -2} << true;
    }
    void writers()
    {
        QFETCH(int, mode);
        QFETCH(QVector<int>, references);
        QFETCH(bool, origin);
        // First: A pairs with the second's X (equal keys), B is alone at 11:00, C pairs
        // with Z. Second: X, Y (alone, at B's key but far away), Z.
        const QVector<CatalogRecord> first{
            record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400, 0, 0, 0, 7),
            record(2004, 1, 1, 11, 0, 0, 38000, 23000, 100, 400, 0, 0, 0, 8),
            record(2004, 1, 1, 12, 0, 0, 38000, 23000, 100, 400, 0, 0, 0, 9)};
        const QVector<CatalogRecord> second{
            record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 420, 0, 0, 0, 5),
            record(2004, 1, 1, 11, 0, 0, 10000, 23000, 100, 400, 0, 0, 0, 6),
            record(2004, 1, 1, 12, 0, 3000, 38005, 23000, 100, 380, 0, 0, 0, 4)};
        Fixture::CsfOptions odd;
        odd.indicator = 0x12345678u;  // copied whatever it is
        odd.count = 99;               // not consulted
        const QString firstPath = firstCatalog(QStringLiteral("writers"), first, odd);
        QFile raw(firstPath);
        QVERIFY(raw.open(QIODevice::ReadWrite));
        QVERIFY(raw.seek(12) && raw.write("junk", 4) == 4);  // bytes 8-31 are not copied
        raw.close();
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0}, identity, 0.5f);
        Recorder recorder;
        PairIdentification pairs(&recorder);
        configure(pairs, Settings(), criterion.get(), mode, firstPath, secondCatalog(second));
        QVERIFY(pairs.identifyPairs());
        QCOMPARE(pairs.pairsFound, 2);
        PairResultWriter writer(pairs);
        QCOMPARE(writer.recordCount(mode), qint64(references.size()));
        PairRun::write(writer, mode);
        QVERIFY(recorder.messages.isEmpty());
        // Releasing the loaded catalogs keeps the results.
        pairs.release();
        QVERIFY(pairs.entries().empty());
        QCOMPARE(pairs.pairsFound, 2);

        QByteArray expected(32, '\0');
        const qint32 count = qint32(references.size());
        std::memcpy(expected.data(), &count, 4);
        const quint32 indicator = 0x12345678u;
        std::memcpy(expected.data() + 4, &indicator, 4);
        for (int reference : references) {
            CatalogRecord r = reference >= 0 ? first[reference] : second[-reference - 1];
            if (origin)
                r.intensity = reference >= 0 ? 1 : 2;
            expected.append(reinterpret_cast<const char *>(&r), 32);
        }
        QCOMPARE(fileBytes(firstPath), expected);
        QVERIFY(!QFile::exists(writer.resultPath()));
    }

    // A catalog against an identical copy of itself: every record pairs with its own copy,
    // also in a burst of events seconds apart and across a minute boundary. Merge and
    // Intersection give the catalog, Equivalence both copies, Difference and
    // Nonequivalence nothing.
    void identicalCopy_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("records");
        QTest::addColumn<int>("mode");
        const CatalogRecord a = record(2004, 1, 1, 10, 0, 5000, 38000, 23000, 100, 400);
        const QVector<CatalogRecord> burst{
            a, NearDuplicates::moved(a, 300, 2, 0, 0, 0), NearDuplicates::moved(a, 700, 0, 3, 0, 5),
            NearDuplicates::moved(a, 950, 1, 1, 1, 0), NearDuplicates::moved(a, 1100, 0, 0, 0, 0),
            NearDuplicates::moved(a, 360000, 0, 0, 0, 0)};
        const QVector<CatalogRecord> sample = Fixture::readCsfRecords(
            Fixture::testDataPath(QStringLiteral("../samples/scedc_socal_1994-01.csf")));
        QVERIFY(sample.size() > 5000);
        const char *modes[] = {"merge", "intersection", "difference", "equivalence", "nonequivalence"};
        for (int mode = 0; mode <= 4; ++mode) {
            QTest::addRow("burst, %s", modes[mode]) << burst << mode;
            QTest::addRow("sample catalog, %s", modes[mode]) << sample << mode;
        }
    }
    void identicalCopy()
    {
        QFETCH(QVector<CatalogRecord>, records);
        QFETCH(int, mode);
        Recorder recorder;
        PairIdentification pairs(&recorder);
        const QString firstPath = firstCatalog(QStringLiteral("copy"), records);
        const QByteArray original = fileBytes(firstPath);
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0, 1, 2, 3}, identity, 1.0f);
        configure(pairs, Settings(), criterion.get(), mode, firstPath, secondCatalog(records));
        QVERIFY(pairs.identifyPairs());
        QCOMPARE(pairs.pairsFound, records.size());
        PairResultWriter writer(pairs);
        const bool empty = mode == PairIdentification::Difference
            || mode == PairIdentification::Nonequivalence;
        QCOMPARE(writer.recordCount(mode), empty ? 0 : qint64(records.size()) * (mode == 3 ? 2 : 1));
        if (empty)
            return;
        PairRun::write(writer, mode);
        QVERIFY(recorder.messages.isEmpty());
        if (mode != PairIdentification::Equivalence) {
            QCOMPARE(fileBytes(firstPath), original);
            return;
        }
        // Each record, then its copy: at equal keys the open catalog's records come first.
        QVector<CatalogRecord> expected;
        for (int i = 0; i < records.size();) {
            int j = i;
            while (j < records.size() && recordTimeKey(records[j]) == recordTimeKey(records[i]))
                ++j;
            for (qint16 origin : {1, 2}) {
                for (int k = i; k < j; ++k) {
                    expected << records[k];
                    expected.last().intensity = origin;
                }
            }
            i = j;
        }
        QCOMPARE(Fixture::readCsfRecords(firstPath), expected);
    }

    // Each record takes one partner: of two add-in events near one record of the catalog
    // in progress the closer in time pairs and the other is merged; at equal distances
    // the pair whose earlier record comes first, then the one whose later record does.
    // Records that lie between a pair's members are compared too.
    void onePartner_data()
    {
        QTest::addColumn<QVector<CatalogRecord>>("first");
        QTest::addColumn<QVector<CatalogRecord>>("second");
        QTest::addColumn<int>("pairs");
        QTest::addColumn<QVector<int>>("merged");  // the merge result, by reference
        const CatalogRecord a = record(2004, 1, 1, 10, 0, 3000, 38000, 23000, 100, 400);
        const auto at = [](const CatalogRecord &r, qint64 hundredths, int latitude = 0) {
            return NearDuplicates::moved(r, hundredths, latitude, 0, 0, 0);
        };
        // One record of the catalog in progress, two add-in events near it.
        const auto twoNearOne = [](const char *name, const CatalogRecord &r, const CatalogRecord &x,
                                   const CatalogRecord &y, const QVector<int> &merged) {
            QTest::newRow(name) << QVector<CatalogRecord>{r} << QVector<CatalogRecord>{x, y} << 1 << merged;
        };
        twoNearOne("the closer one after", a, at(a, -500), at(a, 300), {-1, 0});
        twoNearOne("the closer one before", a, at(a, -300), at(a, 500), {0, -2});
        twoNearOne("both after", a, at(a, 200), at(a, 700), {0, -2});
        const CatalogRecord b = record(2004, 1, 1, 10, 0, 5900, 38000, 23000, 100, 400);
        twoNearOne("across a minute boundary", b, at(b, -400), at(b, 200), {-1, 0});
        twoNearOne("equal distances: the pair whose earlier record comes first", a, at(a, -300), at(a, 300), {0, -2});
        twoNearOne("equal distances and earlier record: the pair whose later record comes first", a, at(a, 300, 1), at(a, 300), {0, -2});
        // The add-in's X and Z, the catalog's B and A, in this order: X pairs with A, and B
        // between them with Z.
        QTest::newRow("records between the members of a pair")
            << QVector<CatalogRecord>{at(a, 100, 500), at(a, 300)}
            << QVector<CatalogRecord>{a, at(a, 200, 500)} << 2 << QVector<int>{0, 1};
    }
    void onePartner()
    {
        QFETCH(QVector<CatalogRecord>, first);
        QFETCH(QVector<CatalogRecord>, second);
        QFETCH(int, pairs);
        QFETCH(QVector<int>, merged);
        Recorder recorder;
        PairIdentification identified(&recorder);
        engineResult(first, second, Settings(), PairIdentification::Merge, recorder, &identified);
        QCOMPARE(identified.pairsFound, pairs);
        QVector<CatalogRecord> expected;
        for (int reference : merged)
            expected << (reference >= 0 ? first[reference] : second[-reference - 1]);
        QCOMPARE(Fixture::readCsfRecords(identified.firstCatalogPath), expected);
    }

    // The pairs are numbered and listed in time order of their earlier record, whatever
    // order they were taken in, the open catalog's member first; the stop line follows
    // the last pair listed.
    void listing_data()
    {
        QTest::addColumn<int>("stopLimit");
        QTest::addColumn<QString>("text");
        const QString pair1 = QStringLiteral("1 :>  1:  1 -  2004 1 1 10 0 0 38 23 10 4 0 0 0 0\n"
                                             "1 :>  2:  2 -  2004 1 1 10 0 5 38 23 10 4 0 0 0 0\n\n");
        const QString pair2 = QStringLiteral("2 :>  1:  2 -  2004 1 1 10 0 3 39 23 10 4 0 0 0 0\n"
                                             "2 :>  2:  1 -  2004 1 1 10 0 3 39 23 10 4 0 0 0 0\n\n");
        const QString pair3 = QStringLiteral("3 :>  1:  3 -  2004 1 1 10 0 20 40 23 10 4 0 0 0 0\n"
                                             "3 :>  2:  3 -  2004 1 1 10 0 18 40 23 10 4 0 0 0 0\n\n");
        QTest::newRow("all listed") << 250 << pair1 + pair2 + pair3;
        QTest::newRow("stop limit 1")
            << 1 << pair1 + QStringLiteral("Stop info: number of doubles more than 1 ... \n");
        QTest::newRow("stop limit 2")
            << 2 << pair1 + pair2 + QStringLiteral("Stop info: number of doubles more than 2 ... \n");
    }
    void listing()
    {
        QFETCH(int, stopLimit);
        QFETCH(QString, text);
        // The second pair is the closest in time and is taken first; the third has the
        // add-in's record first.
        const QVector<CatalogRecord> first{record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400),
                                           record(2004, 1, 1, 10, 0, 300, 39000, 23000, 100, 400),
                                           record(2004, 1, 1, 10, 0, 2000, 40000, 23000, 100, 400)};
        const QVector<CatalogRecord> second{record(2004, 1, 1, 10, 0, 300, 39000, 23000, 100, 400),
                                            record(2004, 1, 1, 10, 0, 500, 38000, 23000, 100, 400),
                                            record(2004, 1, 1, 10, 0, 1800, 40000, 23000, 100, 400)};
        Settings settings;
        settings.stopLimit = stopLimit;
        Recorder recorder;
        PairIdentification pairs(&recorder);
        engineResult(first, second, settings, PairIdentification::Equivalence, recorder, &pairs);
        QCOMPARE(pairs.pairsFound, 3);
        QCOMPARE(pairs.duplicatesText, text);
        QCOMPARE(recorder.corrections,
                 QStringList({QStringLiteral("Found 3 duplicates. Identification complited.\n\nList of duplicates :\n\n"),
                              text}));
    }

    // Pairs are measured by the true time distance, across minute boundaries too, and
    // with longitudes the short way round 180 degrees.
    void proximity_data()
    {
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("second100");
        QTest::addColumn<int>("longitude1000");
        QTest::addColumn<int>("deltaTime");
        QTest::addColumn<int>("pairs");
        QTest::newRow("2 s across a minute boundary") << 1 << 100 << 179995 << 60 << 1;
        QTest::newRow("0.01 s across a minute boundary, limit 10 s") << 1 << 0 << 179995 << 10 << 1;
        QTest::newRow("60.01 s across a minute boundary") << 2 << 0 << 179995 << 60 << 0;
        QTest::newRow("across 180 degrees") << 0 << 5999 << -179995 << 60 << 1;
        QTest::newRow("0.02 degrees across 180 degrees") << 0 << 5999 << -179985 << 60 << 0;
    }
    void proximity()
    {
        QFETCH(int, minute);
        QFETCH(int, second100);
        QFETCH(int, longitude1000);
        QFETCH(int, deltaTime);
        QFETCH(int, pairs);
        const QVector<CatalogRecord> first{record(2004, 1, 1, 10, 0, 5999, 38000, 179995, 100, 400)};
        const QVector<CatalogRecord> second{
            record(2004, 1, 1, 10, minute, second100, 38000, longitude1000, 100, 400)};
        Settings settings;
        settings.limits.deltaTime = deltaTime;
        Recorder recorder;
        PairIdentification identified(&recorder);
        engineResult(first, second, settings, PairIdentification::Merge, recorder, &identified);
        QCOMPARE(identified.pairsFound, pairs);
    }

    // Two records of the initial catalog under one key, only the second paired: the
    // intersection holds the paired one, the difference the other.
    void equalKeysDifferentRecords()
    {
        const QVector<CatalogRecord> first{
            record(2004, 1, 1, 10, 0, 0, 10000, 23000, 100, 400),
            record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400)};
        const QVector<CatalogRecord> second{record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400)};
        for (int mode : {1, 2}) {
            Recorder recorder;
            const QByteArray bytes = engineResult(first, second, Settings(), mode, recorder);
            QCOMPARE(bytes.size(), 64);
            QCOMPARE(bytes.mid(32), QByteArray(reinterpret_cast<const char *>(&first[mode == 1 ? 1 : 0]), 32));
        }
    }

    // The summary by count, and the stop line at the limit.
    void summaries_data()
    {
        QTest::addColumn<int>("pairs");
        QTest::addColumn<int>("stopLimit");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("listed");
        QTest::addColumn<bool>("stopLine");
        QTest::newRow("none") << 0 << 250 << "Duplicates have not found.Identification complited\n" << 0 << false;
        QTest::newRow("one") << 1 << 250 << "Found 1 duplicates. Identification complited.\n" << 1 << false;
        QTest::newRow("two, limit 2") << 2 << 2 << "Found 2 duplicates. Identification complited.\n\nList of duplicates :\n\n" << 2 << true;
        QTest::newRow("three, limit 2") << 3 << 2 << "Found 3 duplicates. Identification complited.\n\nList of duplicates :\n\n" << 2 << true;
        QTest::newRow("two, limit 0") << 2 << 0 << "Found 2 duplicates. Identification complited.\n\nList of duplicates :\n\n" << 0 << false;
    }
    void summaries()
    {
        QFETCH(int, pairs);
        QFETCH(int, stopLimit);
        QFETCH(QString, summary);
        QFETCH(int, listed);
        QFETCH(bool, stopLine);
        QVector<CatalogRecord> first, second;
        for (int i = 0; i < 3; ++i) {
            first << record(2004, 1, 1, 10 + i, 0, 0, 38000, 23000, 100, 400);
            if (i < pairs)
                second << first.last();
        }
        Settings settings;
        settings.stopLimit = stopLimit;
        Recorder recorder;
        PairIdentification engine(&recorder);
        engineResult(first, second, settings, 0, recorder, &engine);
        QCOMPARE(recorder.corrections.size(), 2);
        QCOMPARE(recorder.corrections.first(), summary);
        QCOMPARE(recorder.corrections.last(), engine.duplicatesText);
        QCOMPARE(engine.duplicatesText.count(QStringLiteral(" :>  1:  ")), listed);
        QCOMPARE(engine.duplicatesText.endsWith(
                     QStringLiteral("Stop info: number of doubles more than %1 ... \n").arg(stopLimit)),
                 stopLine);
        QCOMPARE(recorder.statuses.first(), QStringLiteral("Reference catalog Name: add-in.csf"));
        QCOMPARE(recorder.progressMaximum, 3 + pairs - 1);
    }

    // Catalogs that do not open, and a read-only add-in, which is read all the same.
    void opening()
    {
        const QVector<CatalogRecord> records{record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400)};
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0}, identity, 1.0f);
        const QString firstPath = firstCatalog(QStringLiteral("open"), records);
        const QString missing = scratch.filePath(QStringLiteral("missing.csf"));
        Recorder recorder;
        PairIdentification pairs(&recorder);
        configure(pairs, Settings(), criterion.get(), 0, firstPath, missing);
        QVERIFY(!pairs.identifyPairs());
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("cannot open input file ") + missing
                                               + QStringLiteral("\nNo such file or directory")});

        const QString readOnly = secondCatalog(records);
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
        recorder.messages.clear();
        pairs.secondCatalogPath = readOnly;
        QVERIFY(pairs.identifyPairs());
        QCOMPARE(pairs.pairsFound, 1);
        QVERIFY(recorder.messages.isEmpty());
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner);
    }

#ifdef Q_OS_UNIX
    // A reference or add-in catalog that a project names may be a FIFO: it is refused
    // before it is opened, which would block.
    void aFifoIsRefused()
    {
        const QVector<CatalogRecord> records{record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400)};
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0}, identity, 1.0f);
        const QString firstPath = firstCatalog(QStringLiteral("open"), records);
        const QString fifo = scratch.filePath(QStringLiteral("pipe.csf"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QStringList expected{QStringLiteral("cannot open input file ") + fifo
                                   + QStringLiteral("\nNot a regular file: a FIFO (named pipe)")};
        const ChildOutcome child = runInChildWithin(5, [&] {
            Recorder recorder;
            PairIdentification pairs(&recorder);
            configure(pairs, Settings(), criterion.get(), 0, firstPath, fifo);
            return !pairs.identifyPairs() && recorder.messages == expected ? 0 : 1;
        });
        QCOMPARE(child.signal, 0);
        QCOMPARE(child.exitCode, 0);
    }
#endif

    // Bad input: a trailing partial record and a header count that disagrees are not
    // records; a failed read while loading stops with the catalog's message and the
    // number of the record; a first catalog without a format indicator fails its writer.
    void badInput()
    {
        const QVector<CatalogRecord> records{
            record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400),
            record(2004, 1, 1, 11, 0, 0, 38000, 23000, 100, 400),
            record(2004, 1, 1, 12, 0, 0, 38000, 23000, 100, 400)};
        Fixture::CsfOptions damaged;
        damaged.trailingBytes = 17;
        damaged.count = 1000;
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0}, identity, 1.0f);
        Recorder recorder;
        PairIdentification pairs(&recorder);
        configure(pairs, Settings(), criterion.get(), 0,
                  firstCatalog(QStringLiteral("bad"), records, damaged),
                  secondCatalog(records, damaged));
        QVERIFY(pairs.identifyPairs());
        QCOMPARE(int(pairs.entries().size()), 6);
        QCOMPARE(pairs.pairsFound, 3);

        QFile file(pairs.firstCatalogPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The messages of a load whose reads fail at the given bytes (none when it succeeds).
        const auto failedLoad = [&](qint64 firstEnd, qint64 secondEnd) {
            FailingDevice first(bytes, firstEnd);
            FailingDevice second(bytes, secondEnd);
            recorder.messages.clear();
            return pairs.identifyPairs(first, second) ? QStringList() : recorder.messages;
        };
        const QString readError = QStringLiteral("An reading error has occurred (rec %1) ");
        QCOMPARE(failedLoad(bytes.size() + 1, 32 + 2 * 32 + 5),
                 QStringList{readError.arg(3) + pairs.secondCatalogPath});
        QCOMPARE(recorder.statuses.last(), QStringLiteral("An reading error catalog has occurred"));
        // Both fail: the first catalog's failure alone is told of.
        QCOMPARE(failedLoad(32 + 32 + 3, 32 + 2 * 32 + 5),
                 QStringList{readError.arg(2) + pairs.firstCatalogPath});

        QBuffer tiny;
        tiny.setData(bytes.left(6));
        QVERIFY(tiny.open(QIODevice::ReadOnly));
        QBuffer whole;
        whole.setData(bytes);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        recorder.messages.clear();
        QVERIFY(pairs.identifyPairs(tiny, whole));
        PairResultWriter writer(pairs);
        QVERIFY(!writer.writeTwoCatalogResult(0));
        QCOMPARE(recorder.messages, QStringList{QStringLiteral("An reading error has occurred (rec 1) ")
                                                + pairs.firstCatalogPath});
        QCOMPARE(fileBytes(pairs.firstCatalogPath), bytes);
    }

    // A write that fails at the fifth record names it and leaves the first catalog.
    void writeFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("one catalog") << 2 << "An writing buffer error has occurred (rec 5) ";
        QTest::newRow("two catalogs, first record") << 4 << "An writing  buffer error has occurred (rec 5) ";
        QTest::newRow("two catalogs, second record") << 0 << "An writing error has occurred (rec 5) ";
    }
    void writeFailure()
    {
#ifdef Q_OS_UNIX
        QFETCH(int, mode);
        QFETCH(QString, message);
        // First: six lone records; second: one far record between the fourth and the fifth.
        QVector<CatalogRecord> first;
        for (int i = 0; i < 6; ++i)
            first << record(2004, 1, 1, 10 + i, 0, 0, 38000, 23000, 100, 400);
        QVector<CatalogRecord> second{record(2004, 1, 1, 13, 30, 0, 1000, 23000, 100, 400)};
        if (mode == 4)
            second = {record(2004, 1, 1, 16, 30, 0, 1000, 23000, 100, 400)};
        const QString firstPath = firstCatalog(QStringLiteral("full"), first);
        const QByteArray before = fileBytes(firstPath);
        const std::unique_ptr<FindDupFunc> criterion = FindDupFunc::create(0, {0}, identity, 1.0f);
        Recorder recorder;
        PairIdentification pairs(&recorder);
        configure(pairs, Settings(), criterion.get(), mode, firstPath, secondCatalog(second));
        QVERIFY(pairs.identifyPairs());
        PairResultWriter writer(pairs);
        bool written = true;
        {
            FileSizeLimit limit(32 + 4 * 32 + 10);
            written = mode == 2 ? writer.writeDifference()
                                : writer.writeTwoCatalogResult(mode);
        }
        QVERIFY(!written);
        QCOMPARE(recorder.messages,
                 QStringList{message + QFileInfo(firstPath).dir().filePath(tempBinFileName())
                             + QStringLiteral("\nFile too large")});
        QCOMPARE(fileBytes(firstPath), before);
#endif
    }

    void progressText()
    {
        QCOMPARE(PairIdentification::progressText(QStringLiteral("/work/ref/north.csf"), 300),
                 QStringLiteral("Merging catalog \"north.csf\" : Record: 300"));
    }
};

TREMLIST_TEST(TestPairIdentification)
#include "tst_pairidentification.moc"
