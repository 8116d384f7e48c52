/*
 * Tests a duplicate search over an earthquake catalog by running it beside a slower, literal
 * reference and comparing what both report and keep. One Settings value feeds both sides: Criteria
 * builds the match and removal functions from it, configure copies it into the walk, and runBoth
 * drives the two in step and fills an Outcome for each. The remaining tests run the engine alone
 * on small hand-made catalogs and pin exact texts, counts and surviving records. A walk needs its
 * settings, an index and loaded records before it runs, and it holds plain pointers to criteria
 * and recorder, which must outlive it.
 */
#include "duplicatereference.h"
#include "duplicatewalk.h"
#include "duplicatewalkobserver.h"
#include "finddupfunc.h"
#include "removedupfunc.h"

#include "calendar.h"
#include "csffixture.h"
#include "nearduplicates.h"
#include "testregistry.h"
#include "timeindexfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Lets a CatalogRecord travel through QVariant, which the two record columns of proximity_data
// need.
Q_DECLARE_METATYPE(CatalogRecord)

namespace {

using Fixture::record;

// Everything the walk reports, in order.
class Recorder : public DuplicateWalkObserver
{
public:
    // Overwrites the earlier value, so comparisons see the final progress and not the steps that
    // led to it.
    void progressChanged(int value) override { progress = value; }
    void statusChanged(const QString &text) override { statuses << text; }
    void readFailed(const QString &message) override { messages << message; }
    // The record contents are dropped; the two record numbers and the proposed row are enough to
    // tell whether two walks showed the same pairs in the same order.
    void pairShown(const CatalogRecord &, int first, const CatalogRecord &, int second,
                   int proposedRow) override
    {
        shown.push_back({first, second, proposedRow});
    }
    void identificationClosed(const QString &text) override { closings << text; }

    // Starts at -1, which no entry count can equal, so a walk over an empty catalog has to report
    // 0 itself to pass tooFewEntries.
    int progress = -1;
    QStringList statuses, messages, closings;
    std::vector<DuplicateReference::Shown> shown;
};

// One string for each of the four entries of the default matchList; the same four go into both
// engine and reference, so no test here varies them.
const std::vector<QString> identity(4, QStringLiteral("0.0@1.0@0.0@0.0"));

// The criteria and limits of one run.
struct Settings {
    // In the units of the proximity rows: 60 s, 0.01 degrees for latitude and longitude, 1 km of
    // depth. Depths are given to record() in tenths of a kilometre, so 100 against 110 is exactly
    // at this limit.
    ProximityLimits limits{60, 0.01f, 0.01f, 1};
    int combination = 0;          // match: value, maximum, minimum, average
    std::vector<int> matchList{0, 1, 2, 3};
    float deltaMagnitude = 1.0f;
    // With -1 the choice of the record to remove falls to removeFirst, and removeList stays empty.
    int removeCriterion = -1;     // -1: by order only
    std::vector<int> removeList;
    // Also settles ties under a criterion: in automaticPairList two equal magnitudes of 4.50 are
    // decided by order.
    bool removeFirst = true;
    int stopLimit = 250;
};

// The same settings on the engine and on the reference.
struct Criteria {
    // Owns the two function objects while a walk borrows them through raw pointers. Declare a
    // Criteria before the walk that uses it, so that it is destroyed after it.
    explicit Criteria(const Settings &s)
        : find(FindDupFunc::create(s.combination, s.matchList, identity, s.deltaMagnitude)),
          remove(RemoveDupFunc::create(s.removeCriterion, s.removeList))
    {
    }
    std::unique_ptr<FindDupFunc> find;
    std::unique_ptr<RemoveDupFunc> remove;
};

// A template because engine and reference need no common base class, just members of the same
// names. Renaming a setting in one of them without the other breaks the build here, which keeps
// the two sides in line.
template <class Walk>
void configure(Walk &walk, const Settings &s, Criteria &criteria, bool interactive)
{
    walk.limits = s.limits;
    walk.findDupFunc = criteria.find.get();
    walk.removeDupFunc = criteria.remove.get();
    walk.removeCriterion = s.removeCriterion;
    // A label that ends up in the pair list. It is the same for whichever criterion number is set,
    // so it says nothing about the rule actually applied.
    walk.removeCriterionName = QStringLiteral("\"value greater\"");
    // The two tie flags are derived from one bool, so exactly one of them is set.
    walk.removeFirstOnTie = s.removeFirst;
    walk.removeSecondOnTie = !s.removeFirst;
    walk.stopLimit = s.stopLimit;
    walk.interactive = interactive;
}

// The reference's own index: the same entries in a multimap.
DuplicateReference::Index referenceIndexOf(const TimeIndex &index)
{
    // Hinting at the end keeps entries with equal keys in the order the index gives them. That
    // order decides which record of a simultaneous pair counts as the first, so it has to agree
    // with the engine's.
    DuplicateReference::Index map;
    for (const TimeIndex::Entry &entry : index)
        map.emplace_hint(map.end(), entry.key, entry.record);
    return map;
}

// How an interactive run is driven: a choice per pair from a seed, and OK answered Yes
// (-2) or No (-3) at one pair.
int scriptedChoice(quint64 seed, int pair, int proposedRow)
{
    // For the small seeds used here this equals (5 * seed + pair) % 7, so z moves on by one from
    // pair to pair and a run of seven pairs meets all its values. Seed 1 gives z = 6 at pair 1, 0
    // at pair 2, 3 at pair 5 and 4 at pair 6.
    const quint64 z = (seed * 2654435761u + quint64(pair) * 40503u) % 7;
    // Values 0 to 2 accept the proposal, 3 and 4 give rows 0 and 1, and both 5 and 6 give row 2,
    // which leaves the pair intact. Seed 1 thus leaves pair 1 intact, takes the proposal at pair 2
    // and row 0 at pair 5.
    return z < 3 ? proposedRow : int(z) - 3 == 3 ? 2 : int(z) - 3;
}

// An event each hour, each followed by a copy `offset` hundredths of a second later.
QVector<CatalogRecord> hourlyPairs(int events, qint64 offset)
{
    // Event e and its copy get record numbers 2e and 2e + 1. An hour between events is far beyond
    // the default 60 s limit, so a short offset yields exactly one pair per event. Hours start at
    // 10, so keep events at 14 or below to stay within the day.
    QVector<CatalogRecord> records;
    for (int e = 0; e < events; ++e) {
        const CatalogRecord r = record(2004, 1, 1, 10 + e, 0, 0, 38000, 23000, 100, 400);
        records << r << NearDuplicates::moved(r, offset, 0, 0, 0, 0);
    }
    return records;
}

// Everything comparable about one run, in a form that does not depend on which walk produced it.
struct Outcome {
    int found = 0;
    QString text;
    QStringList statuses, messages, closings;
    int progress = 0;
    // Key and record number of each surviving entry, in index order.
    std::vector<std::pair<TimeKey, int>> kept;
    std::vector<DuplicateReference::Shown> shown;
    bool ok = false;
};

// A failing QCOMPARE returns from this function alone and not from the test that called it. Cheap
// summary values come first, so a mismatch in the count or text is named before the pair by pair
// details.
void compare(const Outcome &engine, const Outcome &reference)
{
    QCOMPARE(engine.ok, reference.ok);
    QCOMPARE(engine.found, reference.found);
    QCOMPARE(engine.text, reference.text);
    QCOMPARE(engine.statuses, reference.statuses);
    QCOMPARE(engine.messages, reference.messages);
    QCOMPARE(engine.closings, reference.closings);
    QCOMPARE(engine.progress, reference.progress);
    // Equal sizes must be settled before the loop, which indexes both vectors with one counter.
    QCOMPARE(engine.shown.size(), reference.shown.size());
    for (std::size_t i = 0; i < engine.shown.size(); ++i) {
        QCOMPARE(engine.shown[i].first, reference.shown[i].first);
        QCOMPARE(engine.shown[i].second, reference.shown[i].second);
        QCOMPARE(engine.shown[i].proposedRow, reference.shown[i].proposedRow);
    }
    QVERIFY(engine.kept == reference.kept);
}

// What a run left: the walk's count and pair list, and what it reported (the engine
// through its recorder, the reference on itself, under the same names).
template <class Walk, class Reports>
void takeOutcome(Outcome &out, const Walk &walk, const Reports &reports)
{
    // Reads members by name for both types, so they must keep the same spelling in the walk, the
    // Recorder and the reference.
    out.found = walk.foundCount;
    out.text = walk.duplicatesText;
    out.statuses = reports.statuses;
    out.messages = reports.messages;
    out.closings = reports.closings;
    out.progress = reports.progress;
    out.shown = reports.shown;
}

// Runs engine and reference on one catalog: automatic, or interactive with the scripted
// choices and, at pair stopAt, OK answered Yes (-2) or No (-3).
void runBoth(const QString &path, const TimeIndex &index, const Settings &settings,
             bool interactive, quint64 script, int stopAt, int stopAnswer, Outcome &engineOut,
             Outcome &referenceOut)
{
    // Each side gets its own function objects, so neither can be affected by what the other did
    // with them.
    Criteria engineCriteria(settings), referenceCriteria(settings);
    Recorder recorder;
    DuplicateWalk walk(&recorder);
    configure(walk, settings, engineCriteria, interactive);
    walk.setIndex(index);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The result is not asserted, because fileCutShort brings a truncated catalog here; what the
    // run itself returns is compared instead.
    walk.loadRecords(file);
    // The reference takes the path and not the open file, so the two sides do not share a read
    // position.
    DuplicateReference reference(referenceIndexOf(index), path);
    configure(reference, settings, referenceCriteria, interactive);

    if (!interactive) {
        engineOut.ok = walk.runAutomatic();
        referenceOut.ok = reference.runAutomatic();
    } else {
        engineOut.ok = walk.runInteractive();
        referenceOut.ok = reference.runInteractive();
        // Pairs count from 1, so a stopAt of 0 matches none and OK is not pressed. The upper bound
        // keeps a walk that does not advance from hanging the test.
        for (int pair = 1; pair < 10000; ++pair) {
            // Three things end an interactive run: the walk is finished, a read failed, or the
            // walk left interactive mode, as it does after stopHere.
            const bool engineGoesOn = !walk.finished() && !walk.failed() && walk.interactive;
            const bool referenceGoesOn =
                !reference.finished() && !reference.failed() && reference.interactive;
            // Checked before each step, so a side that stops one pair early is caught at that pair
            // and not by a later difference in the totals.
            QCOMPARE(engineGoesOn, referenceGoesOn);
            if (!engineGoesOn)
                break;
            if (pair == stopAt) {
                if (stopAnswer == -2) {
                    walk.continueAutomatically();
                    reference.continueAutomatically();
                } else {
                    walk.stopHere();
                    reference.stopHere();
                }
                // Goes round once more instead of leaving the loop, so the check at the top also
                // confirms that both sides agree on their state after OK.
                continue;
            }
            // Guards the back() below, which is undefined on an empty vector.
            QVERIFY(!recorder.shown.empty());
            // The engine's proposal drives both sides. Should the reference have proposed another
            // row, the choices still match and the difference shows up when compare goes through
            // the shown pairs.
            const int row = scriptedChoice(script, pair, recorder.shown.back().proposedRow);
            QVERIFY(walk.findNext(DuplicateWalk::Choice(row)));
            QVERIFY(reference.findNext(row));
        }
        // A read can fail at a later findNext, after runInteractive has already returned true, so
        // the final state is folded in.
        engineOut.ok = engineOut.ok && !walk.failed();
        referenceOut.ok = referenceOut.ok && !reference.failed();
    }

    takeOutcome(engineOut, walk, recorder);
    // The engine hands out its survivors through keptEntries, while the reference removes from its
    // own multimap, so what is left in workIndex is the counterpart.
    for (const DuplicateWalk::Entry &e : walk.keptEntries())
        engineOut.kept.emplace_back(e.key, e.record);

    takeOutcome(referenceOut, reference, reference);
    for (const auto &e : reference.workIndex)
        referenceOut.kept.emplace_back(e.first, e.second);
}

} // namespace

// Qt Test calls the private slots; a slot named like another with _data added supplies the rows
// for it. The helpers above the slots section are therefore not run as tests.
class TestDuplicateWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;

    QString writeCatalog(const QString &name, const QVector<CatalogRecord> &records)
    {
        const QString path = scratch.filePath(name);
        // QVERIFY cannot be used in a function that returns a value, since it returns without one;
        // qFatal aborts the program instead of letting tests run on a missing catalog.
        if (!Fixture::writeCsf(path, records))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Runs the engine alone, automatically, and gives its recorder.
    std::unique_ptr<DuplicateWalk> runEngine(const QVector<CatalogRecord> &records,
                                             const Settings &settings, Criteria &criteria,
                                             Recorder &recorder, bool interactive = false)
    {
        const QString path = writeCatalog(QStringLiteral("engine.csf"), records);
        // The returned walk goes on using recorder and criteria, for example in a later findNext,
        // so the caller has to keep both alive. The file, in contrast, is closed when this
        // function returns.
        auto walk = std::make_unique<DuplicateWalk>(&recorder);
        configure(*walk, settings, criteria, interactive);
        walk->setIndex(timeIndexOf(records));
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            walk->loadRecords(file);
        // An interactive run comes back with the first pair shown and waits; the caller goes on
        // with findNext, stopHere or continueAutomatically.
        if (interactive)
            walk->runInteractive();
        else
            walk->runAutomatic();
        return walk;
    }

private slots:
    // The columns must be filled in the order they are added. Most values are derived from the
    // seed with different moduli, so a few seeds cover many combinations and a failing row can be
    // reproduced from its seed.
    void engineMatchesReference_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("shuffled");     // percent of records out of file order
        QTest::addColumn<int>("deltaTime");
        QTest::addColumn<int>("combination");
        QTest::addColumn<float>("deltaMagnitude");
        QTest::addColumn<int>("removeCriterion");
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<int>("stopLimit");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<int>("stopAt");       // interactive: the pair at which OK is pressed
        QTest::addColumn<int>("stopAnswer");   // -2 Yes, -3 No
        QTest::addColumn<bool>("across");      // events at minute boundaries and 180 degrees

        for (quint64 seed = 1; seed <= 12; ++seed) {
            // Seeds 1 to 8 give criteria 0 to 7, seed 9 gives -1, and 10 to 12 start again at 0.
            const int criterion = int(seed % 9) - 1;  // -1 (order only) to 7
            // Seeds 4, 8 and 12 use the wide 600 s window, and seeds 5 and 10 a stop limit of 3,
            // so that the cut in the pair list is compared as well.
            QTest::addRow("automatic, seed %llu", seed)
                << seed << 60 << int(seed % 3) * 10 << (seed % 4 == 0 ? 600 : 60)
                << int(seed % 4) << (seed % 2 ? 0.5f : 1.0f) << criterion << bool(seed % 2)
                << (seed % 5 == 0 ? 3 : 250) << false << 0 << 0 << false;
            // Multiples of 3 run to the end on scripted choices alone. The others press OK at pair
            // 2 to 6: seed 4 at pair 6 with No, seed 5 at pair 2 with Yes, as odd seeds answer
            // Yes.
            QTest::addRow("interactive, seed %llu", seed)
                << seed << 50 << int(seed % 2) * 20 << 60 << int(seed % 4) << 1.0f << criterion
                << bool(seed % 3) << (seed % 4 == 0 ? 2 : 250) << true
                << (seed % 3 == 0 ? 0 : int(seed % 5) + 2) << (seed % 2 ? -2 : -3) << false;
        }
        for (quint64 seed = 21; seed <= 24; ++seed) {
            // Seeds 22 and 24 are interactive, and 24 alone presses OK, at pair 4 with Yes. Seeds
            // 21 and 22 use 60 s, 23 and 24 the tighter 10 s.
            const bool interactive = seed % 2 == 0;
            QTest::addRow("across minutes and 180 degrees, %s, seed %llu",
                          interactive ? "interactive" : "automatic", seed)
                << seed << 60 << int(seed % 3) * 10 << (seed < 23 ? 60 : 10) << int(seed % 4)
                << 1.0f << int(seed % 3) - 1 << bool(seed % 3) << 250 << interactive
                << (seed == 24 ? 4 : 0) << -2 << true;
        }
        QTest::newRow("empty") << quint64(99) << 0 << 0 << 60 << 0 << 1.0f << -1 << true << 250
                               << false << 0 << 0 << false;
        QTest::newRow("one record, interactive")
            << quint64(98) << 1 << 0 << 60 << 0 << 1.0f << -1 << true << 250 << true << 0 << 0
            << false;
        // With 300 events and a 600 s window many entries fall within reach of each other, while a
        // stop limit of 1 makes almost all removals go unlisted; the kept entries still have to
        // agree.
        QTest::newRow("dense, stop limit 1") << quint64(97) << 300 << 5 << 600 << 1 << 2.0f << 2
                                             << false << 1 << false << 0 << 0 << false;
    }

    // The engine and the literal walk agree: pairs in order, decisions, removals, the
    // pair list, status and closing texts, the progress and the kept entries.
    void engineMatchesReference()
    {
        QFETCH(quint64, seed);
        QFETCH(int, events);
        QFETCH(int, shuffled);
        QFETCH(int, deltaTime);
        QFETCH(int, combination);
        QFETCH(float, deltaMagnitude);
        QFETCH(int, removeCriterion);
        QFETCH(bool, removeFirst);
        QFETCH(int, stopLimit);
        QFETCH(bool, interactive);
        QFETCH(int, stopAt);
        QFETCH(int, stopAnswer);
        QFETCH(bool, across);

        NearDuplicates::Shape shape;
        shape.events = events;
        shape.shuffledPercent = shuffled;
        shape.acrossBoundaries = across;
        const QVector<CatalogRecord> records = NearDuplicates::catalog(seed, shape);
        const QString path = writeCatalog(QStringLiteral("walk.csf"), records);
        Settings settings;
        settings.limits.deltaTime = deltaTime;
        settings.combination = combination;
        settings.deltaMagnitude = deltaMagnitude;
        settings.removeCriterion = removeCriterion;
        // Two different neighbouring numbers from 0 to 3, wrapping at the end: seed 3 gives {3,
        // 0}. With -1 the list stays empty, as in the defaults.
        if (removeCriterion >= 0)
            settings.removeList = {int(seed % 4), int((seed + 1) % 4)};
        settings.removeFirst = removeFirst;
        settings.stopLimit = stopLimit;
        Outcome engine, reference;
        runBoth(path, timeIndexOf(records), settings, interactive, seed, stopAt,
                stopAnswer, engine, reference);
        // A failed check inside runBoth returns from there and leaves the outcomes half filled;
        // comparing them would bury the first message.
        if (QTest::currentTestFailed())
            return;
        compare(engine, reference);
        // Two walks that find nothing agree trivially, so the larger catalogs must contain at
        // least one pair. The empty and one-record rows are exempt.
        if (events >= 50)
            QVERIFY2(reference.found > 0, "the fixture should hold pairs");
    }

    // A later run of the dialog walks the records read for an earlier one, from an index
    // set after they were read: it finds what a walk that read them afresh finds.
    void indexSetAfterLoading_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("shuffled");
        QTest::newRow("file in time order") << quint64(31) << 0;
        QTest::newRow("records out of file order") << quint64(32) << 30;
    }
    void indexSetAfterLoading()
    {
        QFETCH(quint64, seed);
        QFETCH(int, shuffled);
        NearDuplicates::Shape shape;
        shape.events = 80;
        shape.shuffledPercent = shuffled;
        const QVector<CatalogRecord> records = NearDuplicates::catalog(seed, shape);
        const QString path = writeCatalog(QStringLiteral("again.csf"), records);
        const TimeIndex index = timeIndexOf(records);
        // The earlier run's index lacks its first third: every later entry sits elsewhere.
        const std::vector<DuplicateWalk::Entry> earlier = [&] {
            std::vector<DuplicateWalk::Entry> entries;
            // Starting at a third shifts all remaining positions. Anything the walk remembered by
            // position from loading would then point at the wrong record once the full index is
            // set.
            for (std::size_t i = index.size() / 3; i < index.size(); ++i)
                entries.push_back({index[i].key, index[i].record});
            return entries;
        }();
        const Settings settings;
        Criteria againCriteria(settings), freshCriteria(settings);
        // Built without an observer, which shows that the walk also runs when nobody listens.
        DuplicateWalk again, fresh;
        configure(again, settings, againCriteria, false);
        configure(fresh, settings, freshCriteria, false);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        again.setIndex(earlier);
        // The records are read while the shortened index is in place, including those it does not
        // list.
        QVERIFY(again.loadRecords(file));
        QVERIFY(again.runAutomatic());
        // No second loadRecords follows: the new index has to find its records among those already
        // in memory, whatever the earlier run removed.
        again.setIndex(index);
        QVERIFY(again.runAutomatic());
        fresh.setIndex(index);
        // The same open file is read a second time, so the load cannot depend on the position the
        // first one left.
        QVERIFY(fresh.loadRecords(file));
        QVERIFY(fresh.runAutomatic());
        // Without this the comparisons below could pass on two empty results.
        QVERIFY(fresh.foundCount > 0);
        QCOMPARE(again.foundCount, fresh.foundCount);
        QCOMPARE(again.duplicatesText, fresh.duplicatesText);
        QCOMPARE(again.keptEntries().size(), fresh.keptEntries().size());
    }

    // A catalog cut short after the index was built: the walk stops at the first entry
    // whose record is gone, as the literal walk does, and the run fails.
    void fileCutShort_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::newRow("automatic") << false;
        QTest::newRow("interactive") << true;
    }
    void fileCutShort()
    {
        QFETCH(bool, interactive);
        const QVector<CatalogRecord> records = NearDuplicates::catalog(5);
        const QString path = writeCatalog(QStringLiteral("cut.csf"), records);
        // Taken from the full record list, so the index still names the records that the cut below
        // removes.
        const TimeIndex index = timeIndexOf(records);
        QFile cut(path);
        // Counting 32 bytes a record after the first 32, half of the records stay, plus 7 bytes of
        // the next. For 100 records that is 32 + 1600 + 7 = 1639 bytes. The odd 7 makes the file
        // end inside a record and not on a boundary.
        QVERIFY(cut.resize(32 + 32 * (records.size() / 2) + 7));
        Outcome engine, reference;
        runBoth(path, index, Settings(), interactive, 5, 0, 0, engine, reference);
        if (QTest::currentTestFailed())
            return;
        compare(engine, reference);
        QVERIFY(!engine.ok);
        // Exactly one message is expected: the walk reports the first failed read and stops there.
        QCOMPARE(engine.messages, QStringList{QStringLiteral("An expected eof catalog has occurred")});
        QCOMPARE(engine.statuses.last(), QStringLiteral("An expected eof catalog has occurred"));
        // A failed run must not announce a finished identification, since its count covers just
        // part of the catalog.
        QVERIFY(engine.closings.isEmpty());
    }

    // The pair list, word for word: one pair removed by magnitude, one by order, and the
    // closing line.
    void automaticPairList()
    {
        // The first two records are 20 s and 0.005 degrees of latitude apart with magnitudes 4.50
        // and 4.30, so the criterion decides. The last two differ by 50 s alone, so their equal
        // magnitudes leave it to the order. An hour separates the two pairs.
        const QVector<CatalogRecord> records{
            record(2004, 1, 1, 10, 0, 1000, 38100, 23400, 100, 450, 0, 0, 0, 3),
            record(2004, 1, 1, 10, 0, 3000, 38105, 23400, 100, 430, 0, 0, 0, 0),
            record(2004, 1, 1, 11, 0, 0, 38100, 23400, 100, 450, 0, 0, 0, 0),
            record(2004, 1, 1, 11, 0, 5000, 38100, 23400, 100, 450, 0, 0, 0, 0),
        };
        Settings settings;
        settings.removeCriterion = 0;  // value greater: the record with the lesser value goes
        settings.removeList = {0};
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(records, settings, criteria, recorder);
        QCOMPARE(walk->foundCount, 2);
        // Record numbers in the text count from 1, while Entry::record counts from 0: "Removed
        // record 2" is index 1 and "Removed record 3" is index 2, which leaves 0 and 3 below.
        QCOMPARE(walk->duplicatesText,
                 QStringLiteral(
                     "Found so far: 1 Remove record <2> by magnitude: \"value greater\" >  <1>:4.50; <2>:4.30\n"
                     "1 :>     1 - 2004 1 1 10 0 10 38.1 23.4 10 4.5 0 0 0 3\n"
                     "1 :>     2 - 2004 1 1 10 0 30 38.105 23.4 10 4.3 0 0 0 0\n"
                     "      Removed record 2 \n"
                     "Found so far: 2 Remove record <3> by order: >  <3>:4.50; <4>:4.50\n"
                     "2 :>     3 - 2004 1 1 11 0 0 38.1 23.4 10 4.5 0 0 0 0\n"
                     "2 :>     4 - 2004 1 1 11 0 50 38.1 23.4 10 4.5 0 0 0 0\n"
                     "      Removed record 3 \n"));
        QCOMPARE(recorder.closings,
                 QStringList{QStringLiteral("Found 2 duplicates. Identification complited.")});
        // The progress ends at the number of entries walked, the removed ones included.
        QCOMPARE(recorder.progress, 4);
        const std::vector<DuplicateWalk::Entry> kept = walk->keptEntries();
        QCOMPARE(int(kept.size()), 2);
        QCOMPARE(kept[0].record, 0);
        QCOMPARE(kept[1].record, 3);
        // The walk does not touch the caller's index while it runs; eraseRemovedFrom carries the
        // removals over to it afterwards. The surviving entries keep their keys and record numbers
        // and are not renumbered.
        TimeIndex index = timeIndexOf(records);
        walk->eraseRemovedFrom(index);
        TimeIndex expected;
        expected.insert(recordTimeKey(records[0]), 0);
        expected.insert(recordTimeKey(records[3]), 3);
        QVERIFY(index == expected);
    }

    // The time distance is the true one, across minute boundaries too; longitudes are
    // compared the short way round; every limit passes when met exactly.
    void proximity_data()
    {
        QTest::addColumn<CatalogRecord>("first");
        QTest::addColumn<CatalogRecord>("second");
        QTest::addColumn<int>("deltaTime");
        QTest::addColumn<bool>("pair");

        // The defaults sit 0.005 degrees short of the 180 degree meridian. Seconds are in
        // hundredths, so at(0, 5900) is 10:00:59 and at(1, 100) is 10:01:01.
        const auto at = [](int minute, int second100, int longitude1000 = 179995,
                           int latitude1000 = 38000, int depth10 = 100, int year = 2004) {
            return record(year, 1, 1, 10, minute, second100, latitude1000, longitude1000,
                          depth10, 400);
        };
        QTest::newRow("2 s across a minute boundary")
            << at(0, 5900) << at(1, 100) << 60 << true;
        QTest::newRow("0.01 s across a minute boundary, limit 10 s")
            << at(0, 5999) << at(1, 0) << 10 << true;
        QTest::newRow("61 s across a minute boundary, limit 60 s")
            << at(0, 3000) << at(1, 3100) << 60 << false;
        // The record given second is the earlier one here, so the index puts it first and the pair
        // has to be found in that order too.
        QTest::newRow("2 s within the minute") << at(0, 5900) << at(0, 5700) << 60 << true;
        QTest::newRow("dt equal to the limit") << at(0, 5900) << at(1, 5900) << 60 << true;
        // Floats near 38 are about 0.000004 apart, so 38.010 less 38.000 need not come out as
        // exactly 0.01f. This row and the next pin the edge from both sides.
        QTest::newRow("latitude 0.01 apart, limit 0.01")
            << at(0, 5900) << at(0, 5900, 179995, 38010) << 60 << true;
        QTest::newRow("latitude 0.011 apart")
            << at(0, 5900) << at(0, 5900, 179995, 38011) << 60 << false;
        // Each longitude is 0.005 from the meridian. A plain difference would give 359.99 and lose
        // the pair.
        QTest::newRow("longitudes 179.995 and -179.995 are 0.01 apart")
            << at(0, 5900) << at(0, 5900, -179995) << 60 << true;
        // 0.005 on one side and 0.015 on the other make 0.02, so going the short way round must
        // not let too much through.
        QTest::newRow("longitudes -179.995 and 179.985 are 0.02 apart")
            << at(0, 5900, -179995) << at(0, 5900, 179985) << 60 << false;
        QTest::newRow("longitudes 0.005 and -0.005 are 0.01 apart")
            << at(0, 5900, 5) << at(0, 5900, -5) << 60 << true;
        QTest::newRow("depth 1 km apart, limit 1")
            << at(0, 5900) << at(0, 5900, 179995, 38000, 110) << 60 << true;
        // A thousand years is about 3.2e12 hundredths of a second, or 3.2e10 seconds. Either
        // overflows 32 bits, and a wrapped difference could look small enough to match.
        QTest::newRow("a thousand years apart")
            << at(0, 5900) << at(0, 5900, 179995, 38000, 100, 3004) << 600 << false;
    }
    void proximity()
    {
        QFETCH(CatalogRecord, first);
        QFETCH(CatalogRecord, second);
        QFETCH(int, deltaTime);
        QFETCH(bool, pair);
        Settings settings;
        settings.limits.deltaTime = deltaTime;
        Criteria criteria(settings);
        Recorder recorder;
        // Both records have the same magnitude, so the proximity limits alone decide the result.
        const auto walk = runEngine({first, second}, settings, criteria, recorder);
        QCOMPARE(walk->foundCount, pair ? 1 : 0);
    }

    // Pairs that interleave in one window (A~D and B~C, A first, then B, C and D): once a
    // pair's first record goes or is left, the next record meets every entry after it,
    // so one run finds both pairs in either mode, and a run on what it kept finds none.
    void interleavedPairs_data()
    {
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<int>("choice");       // interactive: the row chosen for each pair
        QTest::addColumn<bool>("removeFirst"); // the order rule
        QTest::addColumn<QVector<int>>("kept");
        // Records 0 to 3 are A, B, C and D. Removing the first of each pair takes A and B,
        // removing the second takes D and C.
        QTest::newRow("automatic, first removed") << false << 0 << true << QVector<int>{2, 3};
        QTest::newRow("automatic, second removed") << false << 0 << false << QVector<int>{0, 1};
        QTest::newRow("interactive, first removed") << true << 0 << true << QVector<int>{2, 3};
        QTest::newRow("interactive, left intact") << true << 2 << true << QVector<int>{0, 1, 2, 3};
    }
    void interleavedPairs()
    {
        QFETCH(bool, interactive);
        QFETCH(int, choice);
        QFETCH(bool, removeFirst);
        QFETCH(QVector<int>, kept);
        // A, B, C and D follow at 0, 10, 20 and 30 s, all inside the 60 s limit. A and B are 2
        // degrees of latitude apart, so nothing but A with D and B with C can match.
        const CatalogRecord a = record(2004, 1, 1, 10, 0, 0, 38000, 23000, 100, 400);
        const CatalogRecord b = record(2004, 1, 1, 10, 0, 1000, 40000, 23000, 100, 400);
        const QVector<CatalogRecord> records{a, b, NearDuplicates::moved(b, 1000, 5, 0, 0, 0),
                                             NearDuplicates::moved(a, 3000, 5, 0, 0, 0)};
        Settings settings;
        settings.removeFirst = removeFirst;
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(records, settings, criteria, recorder, interactive);
        // An automatic run is already finished here, and the condition skips the loop for it.
        while (interactive && !walk->finished())
            QVERIFY(walk->findNext(DuplicateWalk::Choice(choice)));
        // A pair counts as found even when it is left intact, so the number is 2 in all rows.
        QCOMPARE(walk->foundCount, 2);
        QVector<int> left;
        for (const DuplicateWalk::Entry &e : walk->keptEntries())
            left << e.record;
        QCOMPARE(left, kept);

        QVector<CatalogRecord> rest;
        for (int k : kept)
            rest << records[k];
        Recorder again;
        Criteria criteriaAgain(settings);
        // A pair left intact would be found again, so the second run is made just where something
        // was removed. It is automatic in either mode and gets its own recorder and criteria.
        if (choice != 2)
            QCOMPARE(runEngine(rest, settings, criteriaAgain, again)->foundCount, 0);
    }

    // Fewer than two entries are not walked: the identification closes at once, in the
    // mode's words, with the progress at the entry count.
    void tooFewEntries_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("closing");
        // The two modes word this differently: the automatic text has no space after the first
        // full stop and none at its end. Both are compared exactly, so do not tidy one of them
        // alone.
        QTest::newRow("empty, automatic") << 0 << false << "Duplicates have not found.Identification complited";
        QTest::newRow("one, automatic") << 1 << false << "Duplicates have not found.Identification complited";
        QTest::newRow("one, interactive") << 1 << true << "Duplicates have not found. Identification complited.";
    }
    void tooFewEntries()
    {
        QFETCH(int, records);
        QFETCH(bool, interactive);
        QFETCH(QString, closing);
        QVector<CatalogRecord> catalog;
        if (records > 0)
            catalog.append(record(2004, 1, 1, 0, 0, 0));
        Settings settings;
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(catalog, settings, criteria, recorder, interactive);
        QCOMPARE(recorder.closings, QStringList{closing});
        // Holds for 0 as well, which the recorder's start value of -1 turns into a real check.
        QCOMPARE(recorder.progress, records);
        QVERIFY(walk->finished());
        QCOMPARE(int(walk->keptEntries().size()), records);
    }

    // Interactive: each choice is logged and applied; OK answered Yes lists the shown pair
    // again and removes the rest automatically; a click without a row changes nothing.
    void interactiveChoices()
    {
        // Eight records in four pairs, the copies 1 s after their events.
        const QVector<CatalogRecord> records = hourlyPairs(4, 100);
        Settings settings;
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(records, settings, criteria, recorder, true);
        QCOMPARE(recorder.shown.size(), std::size_t(1));
        QCOMPARE(recorder.shown[0].proposedRow, 0);
        // Returns false and shows no new pair, so the first pair is still waiting for its answer.
        QVERIFY(!walk->findNext(DuplicateWalk::Choice::None));
        QCOMPARE(recorder.shown.size(), std::size_t(1));
        QVERIFY(walk->findNext(DuplicateWalk::Choice::RemoveSecond));
        QVERIFY(walk->findNext(DuplicateWalk::Choice::LeaveIntact));
        // A pair is counted as soon as it is shown: two are answered and the third is on display.
        QCOMPARE(walk->foundCount, 3);
        // The third pair, still unanswered, is handled by the automatic run together with the
        // fourth, and is not counted twice.
        walk->continueAutomatically();
        QVERIFY(walk->finished());
        QCOMPARE(walk->foundCount, 4);
        const QString text = walk->duplicatesText;
        QVERIFY(text.contains(QStringLiteral("      Your choice: remove record 2 \n")));
        QVERIFY(text.contains(QStringLiteral("      Your choice: Leave intact \n")));
        // The position of the switch line divides the text; the searches below look backwards and
        // forwards from it.
        const int again = text.indexOf(QStringLiteral("\nContinue autoremoval of dublicates\n"));
        QVERIFY(again > 0);
        // The pair shown when OK was pressed is listed before and after the switch.
        QVERIFY(text.lastIndexOf(QStringLiteral("Found so far: 3 "), again) >= 0);
        QVERIFY(text.indexOf(QStringLiteral("Found so far: 3 "), again) > again);
        QCOMPARE(recorder.closings.last(),
                 QStringLiteral("Found 4 duplicates. Identification complited."));
        // Of eight records, one went by choice, none from the pair left intact and two
        // automatically: 8 - 1 - 2 = 5.
        QCOMPARE(int(walk->keptEntries().size()), 5);
    }

    // OK answered No: the shown pair is not counted and the closing says so.
    void interactiveStop()
    {
        // With offset 0 the copies equal their events, time included, so the key alone cannot tell
        // the two records of a pair apart.
        const QVector<CatalogRecord> records = hourlyPairs(3, 0);
        Settings settings;
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(records, settings, criteria, recorder, true);
        QVERIFY(walk->findNext(DuplicateWalk::Choice::RemoveFirst));
        walk->stopHere();
        // The second pair was on display and so already counted; stopHere takes it back, 2 - 1 =
        // 1.
        QCOMPARE(walk->foundCount, 1);
        QVERIFY(walk->duplicatesText.endsWith(
            QStringLiteral("\nFound first 1 duplicates. Identification complited.\n\n")));
        QCOMPARE(recorder.closings.last(),
                 QStringLiteral("Found first 1 duplicates. Identification complited."));
        // The loop in runBoth relies on this flag to notice that a stopped walk takes no more
        // choices.
        QVERIFY(!walk->interactive);
        // Six records less the single one removed; both records of the uncounted pair stay.
        QCOMPARE(int(walk->keptEntries().size()), 5);
    }

    // Pairs beyond the stop limit are removed but not listed; one line marks the limit.
    void stopLimit()
    {
        const QVector<CatalogRecord> records = hourlyPairs(4, 0);
        Settings settings;
        settings.stopLimit = 2;
        Criteria criteria(settings);
        Recorder recorder;
        const auto walk = runEngine(records, settings, criteria, recorder);
        // The limit shortens the list and not the work: all four pairs are counted and four of the
        // eight records go.
        QCOMPARE(walk->foundCount, 4);
        QCOMPARE(walk->duplicatesText.count(QStringLiteral("Found so far")), 2);
        QCOMPARE(walk->duplicatesText.count(QStringLiteral("Removed record")), 2);
        // The marker must be the last thing in the text, so pairs 3 and 4 add neither a listing
        // nor a second marker.
        QVERIFY(walk->duplicatesText.endsWith(
            QStringLiteral("Stop info: number of doubles more than 2 ... \n")));
        QCOMPARE(int(walk->keptEntries().size()), 4);
    }
};

// The include that follows brings in the moc output; it is needed because the Q_OBJECT class is
// defined in a source file and not in a header.
TREMLIST_TEST(TestDuplicateWalk)
#include "tst_duplicatewalk.moc"
