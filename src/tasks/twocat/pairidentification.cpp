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
    index.resize(n1 + n2);
    for (std::size_t k = 0; k < n1; ++k)
        index[k] = {recordTimeKey(firstRecords[k]), qint32(k)};
    for (std::size_t k = 0; k < n2; ++k)
        index[n1 + k] = {recordTimeKey(secondRecords[k]), -qint32(k + 1)};
    // One stable order by key over the first catalog's entries followed by the second's:
    // at equal keys the first catalog comes first, each catalog in file order.
    const auto middle = index.begin() + std::ptrdiff_t(n1);
    sortByKey(index.begin(), middle);
    sortByKey(middle, index.end());
    std::inplace_merge(index.begin(), middle, index.end(), keyLess);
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
void PairIdentification::searchPairs()
{
    Sweep sweep;
    sweep.times.resize(index.size());
    for (std::size_t i = 0; i < index.size(); ++i)
        sweep.times[i] = SplitTime::of(index[i].key).total();
    sweep.windowEnd = PairProximity::windowEnd(limits.deltaTime);
    sweep.timeLimitEnd = PairProximity::timeLimitEnd(limits.deltaTime);
    std::vector<char> taken(index.size(), 0);
    std::vector<Candidate> group;
    qint32 reach = -1;  // the last entry a candidate of the group joins
    for (qint32 entry = 0; entry < qint32(index.size()); ++entry) {
        if (reach < entry && !group.empty())
            choosePairs(group, taken);
        reach = std::max(reach, addCandidates(entry, sweep, group));
        step();
    }
    choosePairs(group, taken);
}

// Adds the candidates of an entry with the entries that follow it within the window; gives
// the last entry joined (-1 when none).
qint32 PairIdentification::addCandidates(qint32 entry, const Sweep &sweep,
                                         std::vector<Candidate> &group) const
{
    const Entry &c = index[std::size_t(entry)];
    const qint64 time = sweep.times[std::size_t(entry)];
    const bool entryFirst = c.reference >= 0;
    float values[7];
    RecordValues::decode(record(c.reference), values);
    qint32 last = -1;
    for (qint32 follower = entry + 1; follower < qint32(index.size()); ++follower) {
        const Entry &d = index[std::size_t(follower)];
        const qint64 hundredths =
            PairProximity::hundredthsApart(time, sweep.times[std::size_t(follower)]);
        if (hundredths >= sweep.windowEnd)
            break;
        // Records of one catalog never pair, and records beyond the time limit fail the
        // first proximity test, so neither is decoded.
        if ((d.reference >= 0) == entryFirst || hundredths >= sweep.timeLimitEnd)
            continue;
        // Most of the others lie too far north or south: the latitude turns them away
        // before the rest is decoded.
        const CatalogRecord &r = record(d.reference);
        if (!PairProximity::withinLimit(std::fabs(RecordValues::latitude(r) - values[0]),
                                        limits.deltaLatitude))
            continue;
        float followerValues[7];
        RecordValues::decode(r, followerValues);
        const float dt = PairProximity::seconds(hundredths);
        if (!PairProximity::closeEnough(limits, dt, values, followerValues))
            continue;
        PairProximity::setMagnitudes(*criterion, values, followerValues);
        criterion->match();
        if (criterion->matched) {
            group.push_back({hundredths, entry, follower});
            last = follower;
        }
    }
    return last;
}

// Closest in time first; at equal distances the earlier record first, then the later.
// Each record is taken once. The pairs taken are recorded in order of their earlier
// record, and the group is emptied.
void PairIdentification::choosePairs(std::vector<Candidate> &group, std::vector<char> &taken)
{
    const auto closer = [](const Candidate &a, const Candidate &b) {
        return std::tie(a.hundredths, a.earlier, a.later)
            < std::tie(b.hundredths, b.earlier, b.later);
    };
    std::sort(group.begin(), group.end(), closer);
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
