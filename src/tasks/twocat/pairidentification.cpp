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
#include <system_error>
#include <thread>
#include <tuple>

namespace {

PairObserver &silentObserver()
{
    static PairObserver observer;
    return observer;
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

bool PairIdentification::open(QFile &file)
{
    // A catalog named in a project may be anything; only a regular file is read.
    QString reason;
    if (RegularFile::open(file, QIODevice::ReadOnly, reason))
        return true;
    observer->criticalError(CatalogFileMessage::cannotOpenInput(),
                            CatalogFileMessage::withReason(file.fileName(), reason));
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
    return open(first) && open(second) && loadCatalogs(first, second);
}

bool PairIdentification::loadCatalog(QIODevice &device, int catalog)
{
    std::vector<CatalogRecord> &records = catalog == 0 ? firstRecords : secondRecords;
    // The times and latitudes are taken from each block as it is read.
    Track &track = tracks[catalog];
    SplitTime::WithinMinute minutes;
    bool inMinutes = true;
    const auto takeTimes = [&](const CatalogRecord *block, std::size_t count) {
        if (!inMinutes)
            return;
        if (track.times.empty()) {
            track.times.reserve(records.capacity());
            track.latitudes.reserve(records.capacity());
        }
        const std::size_t at = track.times.size();
        track.times.resize(at + count);
        track.latitudes.resize(at + count);
        qint64 *const times = track.times.data() + at;
        float *const latitudes = track.latitudes.data() + at;
        for (std::size_t k = 0; k < count; ++k) {
            inMinutes = minutes.total(block[k], times[k]) && inMinutes;
            latitudes[k] = RecordValues::latitude(block[k]);
        }
    };
    const bool loaded = CatalogRecordLoader::load(device, records, takeTimes);
    timesRead[catalog] = inMinutes;
    return loaded;
}

bool PairIdentification::readFailed(const QString &path, int catalog)
{
    // The records hold those before the one that could not be read.
    observer->criticalError(
        CatalogFileMessage::readingRecordError(qint64(catalogRecords(catalog).size()) + 1), path);
    observer->statusChanged(DuplicateTexts::readErrorStatus());
    return false;
}

bool PairIdentification::loadCatalogs(QIODevice &first, QIODevice &second)
{
    index.clear();
    for (Track &track : tracks)
        track = Track();
    char head[8];
    hasIndicator = first.seek(0) && first.read(head, sizeof head) == qint64(sizeof head);
    if (hasIndicator)
        std::copy(head + 4, head + 8, indicatorBytes);
    // The two catalogs share nothing until both are read: the second is read on a thread
    // of its own meanwhile, where one can be had. A failure is told of here, the first
    // catalog's before the second's, as reading one after the other would.
    bool secondLoaded = false;
    bool firstLoaded = false;
    try {
        std::thread reader([&] { secondLoaded = loadCatalog(second, 1); });
        firstLoaded = loadCatalog(first, 0);
        reader.join();
    } catch (const std::system_error &) {
        firstLoaded = loadCatalog(first, 0);
        secondLoaded = firstLoaded && loadCatalog(second, 1);
    }
    if (!firstLoaded)
        return readFailed(firstCatalogPath, 0);
    if (!secondLoaded)
        return readFailed(secondCatalogPath, 1);
    buildIndex();
    return true;
}

void PairIdentification::buildIndex()
{
    // Where every record's seconds lie within its minute (the usual case), the times order
    // the records as their keys do, and no key is made.
    if (timesRead[0] && timesRead[1]) {
        orderTrack(0, tracks[0].times);
        orderTrack(1, tracks[1].times);
        mergeIntoIndex(tracks[0].times, tracks[1].times);
        return;
    }
    std::vector<TimeKey> keys[2];
    for (int catalog = 0; catalog < 2; ++catalog) {
        keys[catalog] = fillFromKeys(catalog);
        orderTrack(catalog, keys[catalog]);
    }
    mergeIntoIndex(keys[0], keys[1]);
}

// A catalog's times and latitudes in file order, made from the records' keys, which are
// given back in file order.
std::vector<TimeKey> PairIdentification::fillFromKeys(int catalog)
{
    const std::vector<CatalogRecord> &records = catalogRecords(catalog);
    Track &track = tracks[catalog];
    std::vector<TimeKey> keys(records.size());
    track.times.resize(records.size());
    track.latitudes.resize(records.size());
    for (std::size_t k = 0; k < records.size(); ++k) {
        keys[k] = recordTimeKey(records[k]);
        track.times[k] = SplitTime::of(keys[k]).total();
        track.latitudes[k] = RecordValues::latitude(records[k]);
    }
    return keys;
}

// Puts a catalog's track (filled in file order) and the values that order it (its times or
// its keys) in the order of the values, ties in file order. A catalog in time order, the
// usual case, keeps its order.
template <class Value>
void PairIdentification::orderTrack(int catalog, std::vector<Value> &values)
{
    if (std::is_sorted(values.begin(), values.end()))
        return;
    std::vector<std::pair<Value, qint32>> order(values.size());
    for (std::size_t k = 0; k < values.size(); ++k)
        order[k] = {values[k], qint32(k)};
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    Track &track = tracks[catalog];
    Track sorted;
    sorted.times.resize(values.size());
    sorted.latitudes.resize(values.size());
    sorted.references.resize(values.size());
    for (std::size_t j = 0; j < order.size(); ++j) {
        const std::size_t k = std::size_t(order[j].second);
        sorted.times[j] = track.times[k];
        sorted.latitudes[j] = track.latitudes[k];
        sorted.references[j] = referenceOf(catalog, k);
    }
    track = std::move(sorted);
    // The values may be the track's times, which now stand in order.
    for (std::size_t j = 0; j < order.size(); ++j)
        values[j] = order[j].first;
}

// One stable order over both catalogs' entries by the values that ordered their tracks: at
// equal values the first catalog comes first. Each entry learns its position in the index.
template <class Value>
void PairIdentification::mergeIntoIndex(const std::vector<Value> &first,
                                        const std::vector<Value> &second)
{
    const std::size_t counts[2] = {first.size(), second.size()};
    index.resize(counts[0] + counts[1]);
    tracks[0].positions.resize(counts[0]);
    tracks[1].positions.resize(counts[1]);
    bool inOrder = true;
    qint64 earlier = std::numeric_limits<qint64>::min();  // the time of the entry before
    std::size_t next[2] = {0, 0};
    std::size_t to = 0;
    const bool sorted[2] = {tracks[0].references.empty(), tracks[1].references.empty()};
    qint32 *const positions[2] = {tracks[0].positions.data(), tracks[1].positions.data()};
    const qint64 *const times[2] = {tracks[0].times.data(), tracks[1].times.data()};
    const auto place = [&](int catalog) {
        const std::size_t k = next[catalog]++;
        index[to] = sorted[catalog] ? referenceOf(catalog, k) : tracks[catalog].references[k];
        positions[catalog][k] = qint32(to++);
        inOrder = inOrder && times[catalog][k] >= earlier;
        earlier = times[catalog][k];
    };
    // The catalog of each place is taken as a number, not by a branch, as the two
    // catalogs' records alternate at random.
    while (next[0] < counts[0] && next[1] < counts[1])
        place(int(second[next[1]] < first[next[0]]));
    while (next[0] < counts[0])
        place(0);
    while (next[1] < counts[1])
        place(1);
    timesInOrder = inOrder;
}

void PairIdentification::release()
{
    std::vector<CatalogRecord>().swap(firstRecords);
    std::vector<CatalogRecord>().swap(secondRecords);
    std::vector<qint32>().swap(index);
    for (Track &track : tracks)
        track = Track();
    std::vector<char>().swap(flags);
}

void PairIdentification::walk()
{
    pairsFound = 0;
    stepCount = 0;
    duplicatesText.clear();
    flags.assign(index.size(), 0);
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

// The candidates are gathered entry by entry in index order. A group of them is settled
// as soon as none of its entries can meet a later candidate: every later candidate joins
// entries at or beyond the sweep, so once no candidate of the group reaches the sweep,
// the group's pairs depend on the group alone. Groups follow each other in index order,
// and so do the pairs they list.
template <class AddCandidates>
void PairIdentification::sweepEntries(AddCandidates addCandidates)
{
    std::vector<Candidate> group;
    qint32 reach = -1;  // the last entry a candidate of the group joins
    for (qint32 entry = 0; entry < qint32(index.size()); ++entry) {
        if (reach < entry && !group.empty())
            choosePairs(group);
        reach = std::max(reach, addCandidates(entry, group));
        step();
    }
    choosePairs(group);
}

void PairIdentification::searchPairs()
{
    const auto sweep = PairProximity::Window::of(limits.deltaTime);
    if (timesInOrder) {
        // With the times in index order, an entry's window ends where the time first
        // reaches its end, and records of one catalog never pair: each entry meets only
        // the other catalog's entries after it, up to the nearer of the two limits.
        const qint64 end = std::min(sweep.end, sweep.timeLimitEnd);
        std::size_t next[2] = {0, 0};  // each catalog's first entry not yet swept
        sweepEntries([&](qint32 entry, std::vector<Candidate> &group) {
            const std::vector<qint32> &firstPositions = tracks[0].positions;
            const bool ofFirst = next[0] < firstPositions.size() && firstPositions[next[0]] == entry;
            const int own = ofFirst ? 0 : 1;
            const std::size_t at = next[own]++;
            // An entry with none of the other catalog's entries within the limits is not
            // scanned.
            const std::vector<qint64> &otherTimes = tracks[1 - own].times;
            const std::size_t from = next[1 - own];
            if (from == otherTimes.size() || otherTimes[from] - tracks[own].times[at] >= end)
                return qint32(-1);
            return addCandidates(entry, own, at, from, end, group);
        });
        return;
    }
    // Seconds of 60 and more put a time after the times of later keys: the window is
    // scanned in index order, as far as its first follower beyond it.
    std::vector<qint64> times(index.size());
    for (const Track &track : tracks) {
        for (std::size_t k = 0; k < track.times.size(); ++k)
            times[std::size_t(track.positions[k])] = track.times[k];
    }
    sweepEntries([&](qint32 entry, std::vector<Candidate> &group) {
        return addCandidatesInIndexOrder(entry, times, sweep, group);
    });
}

// Adds the candidates of an entry (at `at` of its own catalog's track) with the other
// catalog's entries from `from` on that lie less than `end` hundredths later; gives the
// last entry joined (-1 when none).
qint32 PairIdentification::addCandidates(qint32 entry, int own, std::size_t at,
                                         std::size_t from, qint64 end,
                                         std::vector<Candidate> &group) const
{
    const Track &other = tracks[1 - own];
    const qint64 time = tracks[own].times[at];
    Scanned scanned(entry, trackRecord(own, at), tracks[own].latitudes[at]);
    // The other track in locals: a candidate added to the group does not make them read
    // again.
    const qint64 *const times = other.times.data();
    const float *const latitudes = other.latitudes.data();
    const std::size_t count = other.times.size();
    qint32 last = -1;
    for (std::size_t k = from; k < count; ++k) {
        const qint64 hundredths = times[k] - time;
        if (hundredths >= end)
            break;
        if (nearInLatitude(scanned, latitudes[k])
            && joins(scanned, other.positions[k], trackRecord(1 - own, k), hundredths, group))
            last = other.positions[k];
    }
    return last;
}

// The same for times out of index order: the followers in index order as far as the
// first beyond the window, each tested on its own.
qint32 PairIdentification::addCandidatesInIndexOrder(qint32 entry,
                                                     const std::vector<qint64> &times,
                                                     const PairProximity::Window &sweep,
                                                     std::vector<Candidate> &group) const
{
    const qint32 entryReference = index[std::size_t(entry)];
    const qint64 time = times[std::size_t(entry)];
    const bool entryFirst = entryReference >= 0;
    const CatalogRecord &entryRecord = record(entryReference);
    Scanned scanned(entry, entryRecord, RecordValues::latitude(entryRecord));
    qint32 last = -1;
    for (qint32 follower = entry + 1; follower < qint32(index.size()); ++follower) {
        const qint32 reference = index[std::size_t(follower)];
        const qint64 hundredths =
            PairProximity::hundredthsApart(time, times[std::size_t(follower)]);
        if (hundredths >= sweep.end)
            break;
        // Records of one catalog never pair, and records beyond the time limit fail the
        // first proximity test.
        if ((reference >= 0) == entryFirst || hundredths >= sweep.timeLimitEnd)
            continue;
        const CatalogRecord &followerRecord = record(reference);
        if (nearInLatitude(scanned, RecordValues::latitude(followerRecord))
            && joins(scanned, follower, followerRecord, hundredths, group))
            last = follower;
    }
    return last;
}

// The tests after the time and the latitude: the latitude again with the rest, then the
// magnitudes. A follower that passes them joins the scanned entry in a candidate.
bool PairIdentification::joins(Scanned &scanned, qint32 follower,
                               const CatalogRecord &followerRecord, qint64 hundredths,
                               std::vector<Candidate> &group) const
{
    if (!scanned.decoded) {
        RecordValues::decode(scanned.record, scanned.values);
        scanned.decoded = true;
    }
    // The magnitudes are decoded once the place is near enough.
    float followerValues[7];
    followerValues[0] = RecordValues::latitude(followerRecord);
    followerValues[1] = RecordValues::longitude(followerRecord);
    followerValues[2] = RecordValues::depth(followerRecord);
    const float dt = PairProximity::seconds(hundredths);
    if (!PairProximity::closeEnough(limits, dt, scanned.values, followerValues))
        return false;
    RecordValues::magnitudes(followerRecord, followerValues + 3);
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
void PairIdentification::choosePairs(std::vector<Candidate> &group)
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
        char &earlier = flags[std::size_t(c.earlier)];
        char &later = flags[std::size_t(c.later)];
        if ((earlier | later) & Taken)
            continue;
        earlier |= Taken;
        later |= Taken;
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
    const bool earlierFirst = index[std::size_t(earlier)] >= 0;
    const qint32 firstMember = earlierFirst ? earlier : later;
    const qint32 secondMember = earlierFirst ? later : earlier;
    ++pairsFound;
    firstRecord = record(index[std::size_t(earlier)]);
    secondRecord = record(index[std::size_t(later)]);
    if (pairsFound <= stopLimit)
        listDuplicates(firstMember, secondMember);
    if (pairsFound == stopLimit)
        duplicatesText += DuplicateTexts::stopInfo(stopLimit);
    markKeys(firstMember, secondMember);
    flags[std::size_t(secondMember)] |= Removed;
}

void PairIdentification::listDuplicates(qint32 firstMember, qint32 secondMember)
{
    const CatalogIO io;
    const qint32 first = index[std::size_t(firstMember)];
    const qint32 second = index[std::size_t(secondMember)];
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
        flags[std::size_t(firstMember)] |= Keyed;
    if (compareMode == Equivalence || compareMode == Nonequivalence)
        flags[std::size_t(secondMember)] |= Keyed;
}

std::vector<PairIdentification::Entry>
PairIdentification::select(bool (PairIdentification::*keep)(std::size_t) const) const
{
    std::vector<Entry> selected;
    for (std::size_t i = 0; i < index.size(); ++i) {
        if ((this->*keep)(i))
            selected.push_back({recordTimeKey(record(index[i])), index[i]});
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
