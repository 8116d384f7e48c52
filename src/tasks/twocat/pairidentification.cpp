#include "pairidentification.h"

#include "catalogfilemessages.h"
#include "catalogio.h"
#include "catalogrecordloader.h"
#include "duplicatetexts.h"
#include "finddupfunc.h"
#include "pairobserver.h"
#include "recordvalues.h"
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace {

PairObserver &silentObserver()
{
    static PairObserver observer;
    return observer;
}

bool keyLess(const PairIdentification::Entry &a, const PairIdentification::Entry &b)
{
    return a.key < b.key;
}

// Orders a catalog's entries by key, ties in file order; a catalog in time order (the
// usual case) is left as it is.
void sortByKey(std::vector<PairIdentification::Entry>::iterator begin,
               std::vector<PairIdentification::Entry>::iterator end)
{
    if (!std::is_sorted(begin, end, keyLess))
        std::stable_sort(begin, end, keyLess);
}

} // namespace

PairIdentification::PairIdentification(PairObserver *observer)
    : observer(observer ? observer : &silentObserver()),
      progress([this](int value) { this->observer->progressChanged(value); })
{
}

QString PairIdentification::progressText(const QString &secondCatalogPath, int value)
{
    return QStringLiteral("Merging catalog \"%1\" : Record: %2")
        .arg(QFileInfo(secondCatalogPath).fileName(), QString::number(value));
}

bool PairIdentification::open(QIODevice &device, const QString &path)
{
    // A catalog named in a project may be anything; only a regular file is read.
    const QString refusal = RegularFile::refusal(path);
    if (refusal.isEmpty() && device.open(QIODevice::ReadOnly))
        return true;
    observer->criticalError(CatalogFileMessage::cannotOpenInput(),
                            CatalogFileMessage::withReason(path, refusal));
    return false;
}

bool PairIdentification::identifyPairs()
{
    if (!loadCatalogs())
        return false;
    walk();
    return true;
}

bool PairIdentification::identifyPairs(QIODevice &first, QIODevice &second)
{
    if (!loadCatalogs(first, second))
        return false;
    walk();
    return true;
}

bool PairIdentification::loadCatalogs()
{
    QFile first(firstCatalogPath);
    QFile second(secondCatalogPath);
    return open(first, firstCatalogPath) && open(second, secondCatalogPath)
        && loadCatalogs(first, second);
}

bool PairIdentification::loadCatalog(QIODevice &device, const QString &path,
                                     std::vector<CatalogRecord> &records)
{
    if (CatalogRecordLoader::load(device, records))
        return true;
    // The records hold those before the one that could not be read.
    observer->criticalError(CatalogFileMessage::readingRecordError(qint64(records.size()) + 1),
                            path);
    observer->statusChanged(DuplicateTexts::readErrorStatus());
    return false;
}

bool PairIdentification::loadCatalogs(QIODevice &first, QIODevice &second)
{
    index.clear();
    char head[8];
    hasIndicator = first.seek(0) && first.read(head, sizeof head) == qint64(sizeof head);
    if (hasIndicator)
        std::copy(head + 4, head + 8, indicatorBytes);
    if (!loadCatalog(first, firstCatalogPath, firstRecords)
        || !loadCatalog(second, secondCatalogPath, secondRecords))
        return false;
    buildIndex();
    return true;
}

void PairIdentification::buildIndex()
{
    const std::size_t n1 = firstRecords.size();
    const std::size_t n2 = secondRecords.size();
    index.clear();
    index.reserve(n1 + n2);
    for (std::size_t k = 0; k < n1; ++k)
        index.push_back({recordTimeKey(firstRecords[k]), qint32(k)});
    std::vector<Entry> second;
    second.reserve(n2);
    for (std::size_t k = 0; k < n2; ++k)
        second.push_back({recordTimeKey(secondRecords[k]), -qint32(k + 1)});
    sortByKey(index.begin(), index.end());
    sortByKey(second.begin(), second.end());
    // One stable order by key: at equal keys the first catalog comes first, each catalog
    // in file order. The merge fills the index from its end, where nothing is unread.
    index.resize(n1 + n2);
    std::size_t first = n1;
    std::size_t rest = n2;
    for (std::size_t to = n1 + n2; rest > 0;) {
        if (first > 0 && keyLess(second[rest - 1], index[first - 1]))
            index[--to] = index[--first];
        else
            index[--to] = second[--rest];
    }
}

void PairIdentification::release()
{
    std::vector<CatalogRecord>().swap(firstRecords);
    std::vector<CatalogRecord>().swap(secondRecords);
    std::vector<Entry>().swap(index);
    std::vector<char>().swap(removed);
    std::vector<char>().swap(keyedFlags);
}

void PairIdentification::walk()
{
    pairsFound = 0;
    stepCount = 0;
    duplicatesText.clear();
    removed.assign(index.size(), 0);
    keyedFlags.assign(index.size(), 0);
    const int n = int(index.size());
    observer->progressStarted(n - 1);
    progress.reset();
    observer->statusChanged(QStringLiteral("Reference catalog Name: ")
                            + QFileInfo(secondCatalogPath).fileName());
    searchPairs();
    progress.set(n - 1);
    progress.flush();
    const QString summary = DuplicateTexts::closing(pairsFound);
    observer->correctionsAdded(summary
                               + (pairsFound <= 1 ? QStringLiteral("\n")
                                                  : QStringLiteral("\n\nList of duplicates :\n\n")));
    observer->correctionsAdded(duplicatesText);
}

void PairIdentification::step()
{
    ++stepCount;
    if (stepCount % 100 == 0)
        progress.set(stepCount);
}

// The candidates are gathered entry by entry in index order. A group of them is settled
// as soon as none of its entries can meet a later candidate: every later candidate joins
// entries at or beyond the sweep, so once no candidate of the group reaches the sweep,
// the group's pairs depend on the group alone. Groups follow each other in index order,
// and so do the pairs they list.
template <class AddCandidates>
void PairIdentification::sweepEntries(AddCandidates addCandidates)
{
    std::vector<char> taken(index.size(), 0);
    std::vector<Candidate> group;
    qint32 reach = -1;  // the last entry a candidate of the group joins
    for (qint32 entry = 0; entry < qint32(index.size()); ++entry) {
        if (reach < entry && !group.empty())
            choosePairs(group, taken);
        reach = std::max(reach, addCandidates(entry, group));
        step();
    }
    choosePairs(group, taken);
}

void PairIdentification::searchPairs()
{
    Sweep sweep;
    sweep.windowEnd = PairProximity::windowEnd(limits.deltaTime);
    sweep.timeLimitEnd = PairProximity::timeLimitEnd(limits.deltaTime);
    Track tracks[2];
    if (splitIntoTracks(tracks)) {
        // With the times in index order, an entry's window ends where the time first
        // reaches its end, and records of one catalog never pair: each entry meets only
        // the other catalog's entries after it, up to the nearer of the two limits.
        const qint64 end = std::min(sweep.windowEnd, sweep.timeLimitEnd);
        std::size_t next[2] = {0, 0};  // each catalog's first entry not yet swept
        sweepEntries([&](qint32 entry, std::vector<Candidate> &group) {
            const int own = index[std::size_t(entry)].reference >= 0 ? 0 : 1;
            const std::size_t at = next[own]++;
            return addCandidates(entry, tracks[own], at, tracks[1 - own], next[1 - own], end,
                                 group);
        });
        return;
    }
    // Seconds of 60 and more put a time after the times of later keys: the window is
    // scanned in index order, as far as its first follower beyond it.
    std::vector<qint64> times(index.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        times[i] = SplitTime::of(index[i].key).total();
    sweepEntries([&](qint32 entry, std::vector<Candidate> &group) {
        return addCandidatesInIndexOrder(entry, times, sweep, group);
    });
}

// Gives each catalog's entries their times, latitudes and index positions; false, leaving
// the tracks empty, when a time falls before the time of an entry ahead of it.
bool PairIdentification::splitIntoTracks(Track (&tracks)[2]) const
{
    const std::size_t counts[2] = {firstRecords.size(), secondRecords.size()};
    for (int c = 0; c < 2; ++c) {
        tracks[c].times.reserve(counts[c]);
        tracks[c].latitudes.reserve(counts[c]);
        tracks[c].positions.reserve(counts[c]);
    }
    qint64 previous = std::numeric_limits<qint64>::min();
    for (std::size_t i = 0; i < index.size(); ++i) {
        const qint64 time = SplitTime::of(index[i].key).total();
        if (time < previous) {
            tracks[0] = Track();
            tracks[1] = Track();
            return false;
        }
        previous = time;
        const qint32 reference = index[i].reference;
        Track &track = tracks[reference >= 0 ? 0 : 1];
        track.times.push_back(time);
        track.latitudes.push_back(RecordValues::latitude(record(reference)));
        track.positions.push_back(qint32(i));
    }
    return true;
}

// Adds the candidates of an entry (at `at` of its own track) with the other catalog's
// entries from `from` on that lie less than `end` hundredths later; gives the last entry
// joined (-1 when none).
qint32 PairIdentification::addCandidates(qint32 entry, const Track &own, std::size_t at,
                                         const Track &other, std::size_t from, qint64 end,
                                         std::vector<Candidate> &group) const
{
    const qint64 time = own.times[at];
    Scanned scanned{entry, own.latitudes[at]};
    qint32 last = -1;
    for (std::size_t k = from; k < other.times.size(); ++k) {
        const qint64 hundredths = other.times[k] - time;
        if (hundredths >= end)
            break;
        if (nearInLatitude(scanned, other.latitudes[k])
            && joins(scanned, other.positions[k], hundredths, group))
            last = other.positions[k];
    }
    return last;
}

// The same for times out of index order: the followers in index order as far as the
// first beyond the window, each tested on its own.
qint32 PairIdentification::addCandidatesInIndexOrder(qint32 entry,
                                                     const std::vector<qint64> &times,
                                                     const Sweep &sweep,
                                                     std::vector<Candidate> &group) const
{
    const Entry &c = index[std::size_t(entry)];
    const qint64 time = times[std::size_t(entry)];
    const bool entryFirst = c.reference >= 0;
    Scanned scanned{entry, RecordValues::latitude(record(c.reference))};
    qint32 last = -1;
    for (qint32 follower = entry + 1; follower < qint32(index.size()); ++follower) {
        const qint32 reference = index[std::size_t(follower)].reference;
        const qint64 hundredths =
            PairProximity::hundredthsApart(time, times[std::size_t(follower)]);
        if (hundredths >= sweep.windowEnd)
            break;
        // Records of one catalog never pair, and records beyond the time limit fail the
        // first proximity test.
        if ((reference >= 0) == entryFirst || hundredths >= sweep.timeLimitEnd)
            continue;
        if (nearInLatitude(scanned, RecordValues::latitude(record(reference)))
            && joins(scanned, follower, hundredths, group))
            last = follower;
    }
    return last;
}

// The tests after the time and the latitude: the latitude again with the rest, then the
// magnitudes. A follower that passes them joins the scanned entry in a candidate.
bool PairIdentification::joins(Scanned &scanned, qint32 follower, qint64 hundredths,
                               std::vector<Candidate> &group) const
{
    if (!scanned.decoded) {
        RecordValues::decode(record(index[std::size_t(scanned.entry)].reference), scanned.values);
        scanned.decoded = true;
    }
    float followerValues[7];
    RecordValues::decode(record(index[std::size_t(follower)].reference), followerValues);
    const float dt = PairProximity::seconds(hundredths);
    if (!PairProximity::closeEnough(limits, dt, scanned.values, followerValues))
        return false;
    PairProximity::setMagnitudes(*criterion, scanned.values, followerValues);
    criterion->match();
    if (!criterion->matched)
        return false;
    group.push_back({hundredths, scanned.entry, follower});
    return true;
}

// Closest in time first; at equal distances the earlier record first, then the later.
// Each record is taken once. The pairs taken are recorded in order of their earlier
// record, and the group is emptied.
void PairIdentification::choosePairs(std::vector<Candidate> &group, std::vector<char> &taken)
{
    // Most groups are one pair: its records belong to no other group.
    if (group.size() > 1) {
        const auto closer = [](const Candidate &a, const Candidate &b) {
            return std::tie(a.hundredths, a.earlier, a.later)
                < std::tie(b.hundredths, b.earlier, b.later);
        };
        std::sort(group.begin(), group.end(), closer);
    }
    // The pairs taken move to the front of the group.
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Candidate c = group[i];
        if (taken[std::size_t(c.earlier)] || taken[std::size_t(c.later)])
            continue;
        taken[std::size_t(c.earlier)] = taken[std::size_t(c.later)] = 1;
        group[pairs++] = c;
    }
    group.resize(pairs);
    if (pairs > 1)
        std::sort(group.begin(), group.end(),
                  [](const Candidate &a, const Candidate &b) { return a.earlier < b.earlier; });
    for (const Candidate &c : group)
        recordPair(c.earlier, c.later);
    group.clear();
}

void PairIdentification::recordPair(qint32 earlier, qint32 later)
{
    const bool earlierFirst = index[std::size_t(earlier)].reference >= 0;
    const qint32 firstMember = earlierFirst ? earlier : later;
    const qint32 secondMember = earlierFirst ? later : earlier;
    ++pairsFound;
    firstRecord = record(index[std::size_t(earlier)].reference);
    secondRecord = record(index[std::size_t(later)].reference);
    if (pairsFound <= stopLimit)
        listDuplicates(firstMember, secondMember);
    if (pairsFound == stopLimit)
        duplicatesText += DuplicateTexts::stopInfo(stopLimit);
    markKeys(firstMember, secondMember);
    removed[std::size_t(secondMember)] = 1;
}

void PairIdentification::listDuplicates(qint32 firstMember, qint32 secondMember)
{
    const CatalogIO io;
    const qint32 first = index[std::size_t(firstMember)].reference;
    const qint32 second = index[std::size_t(secondMember)].reference;
    const QString count = QString::number(pairsFound);
    duplicatesText += QStringLiteral("%1 :>  1:  %2 -  %3\n")
                          .arg(count, QString::number(first + 1), io.recordToText(record(first)));
    duplicatesText += QStringLiteral("%1 :>  2:  %2 -  %3\n\n")
                          .arg(count, QString::number(-qint64(second)),
                               io.recordToText(record(second)));
}

void PairIdentification::markKeys(qint32 firstMember, qint32 secondMember)
{
    if (compareMode >= Intersection && compareMode <= Nonequivalence)
        keyedFlags[std::size_t(firstMember)] = 1;
    if (compareMode == Equivalence || compareMode == Nonequivalence)
        keyedFlags[std::size_t(secondMember)] = 1;
}

std::vector<PairIdentification::Entry>
PairIdentification::select(bool (PairIdentification::*keep)(std::size_t) const) const
{
    std::vector<Entry> selected;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if ((this->*keep)(i))
            selected.push_back(index[i]);
    }
    return selected;
}

std::vector<PairIdentification::Entry> PairIdentification::timeMap() const
{
    return select(&PairIdentification::kept);
}

std::vector<PairIdentification::Entry> PairIdentification::initialKeys() const
{
    return select(&PairIdentification::initialKeyed);
}

std::vector<PairIdentification::Entry> PairIdentification::referenceKeys() const
{
    return select(&PairIdentification::referenceKeyed);
}
