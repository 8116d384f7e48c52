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
    links = EntryLinks();
}

void PairIdentification::walk()
{
    pairsFound = 0;
    stepCount = 0;
    searchResult = 0;
    duplicatesText.clear();
    links.reset(index.size());
    removed.assign(index.size(), 0);
    keyedFlags.assign(index.size(), 0);
    const int n = int(index.size());
    observer->progressStarted(n - 1);
    progress.reset();
    observer->statusChanged(QStringLiteral("Reference catalog Name: ")
                            + QFileInfo(secondCatalogPath).fileName());
    current = links.first();
    candidate = after(current);
    while (current != end() || candidate != end()) {
        searchResult = searchPairs();
        if (searchResult != PairFound)
            break;
        if (index[std::size_t(current)].reference < 0)
            recordPairSwapped();
        else
            recordPair();
    }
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

int PairIdentification::searchPairs()
{
    for (;;) {
        if (current == end())
            return Finished;
        const Entry &c = index[std::size_t(current)];
        const SplitTime firstTime = SplitTime::of(c.key);
        const bool currentFirst = c.reference >= 0;
        float firstValues[7];
        bool decoded = false;
        while (candidate != end()) {
            const Entry &d = index[std::size_t(candidate)];
            const float dt = PairProximity::timeDistance(firstTime, SplitTime::of(d.key));
            if (!PairProximity::withinWindow(dt, limits.deltaTime))
                break;
            // Records of one catalog never pair, so they are not measured.
            if ((d.reference >= 0) != currentFirst) {
                if (!decoded)
                    RecordValues::decode(record(c.reference), firstValues);
                decoded = true;
                float secondValues[7];
                RecordValues::decode(record(d.reference), secondValues);
                if (PairProximity::closeEnough(limits, dt, firstValues, secondValues)) {
                    PairProximity::setMagnitudes(*criterion, firstValues, secondValues);
                    criterion->match();
                    if (criterion->matched) {
                        ++pairsFound;
                        firstRecord = record(c.reference);
                        secondRecord = record(d.reference);
                        if (pairsFound <= stopLimit) {
                            if (currentFirst)
                                listDuplicates(current, candidate);
                            else
                                listDuplicates(candidate, current);
                        }
                        if (pairsFound == stopLimit)
                            duplicatesText += DuplicateTexts::stopInfo(stopLimit);
                        return PairFound;
                    }
                }
            }
            candidate = after(candidate);
            step();
        }
        // No partner for this entry: the next one is compared with its followers.
        current = after(current);
        candidate = after(current);
        step();
    }
}

void PairIdentification::listDuplicates(int firstMember, int secondMember)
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

void PairIdentification::markKeys(int firstMember, int secondMember)
{
    if (compareMode >= Intersection && compareMode <= Nonequivalence)
        keyedFlags[std::size_t(firstMember)] = 1;
    if (compareMode == Equivalence || compareMode == Nonequivalence)
        keyedFlags[std::size_t(secondMember)] = 1;
}

void PairIdentification::erase(int entry)
{
    links.erase(entry);
    removed[std::size_t(entry)] = 1;
}

void PairIdentification::recordPair()
{
    markKeys(current, candidate);
    const int following = after(candidate);
    erase(candidate);
    candidate = following;
}

void PairIdentification::recordPairSwapped()
{
    markKeys(candidate, current);
    const int following = after(current);
    erase(current);
    current = following;
    // The candidate stays on the partner unless the two meet.
    if (current == candidate)
        candidate = after(candidate);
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
