/*
 * Pairs the records of two binary catalogs, then writes the outcome of a set operation on them
 * over the first catalog. identifyPairs must run first: it opens both streams, indexes the records
 * by time in timeMap, gathers the acceptable pairs, settles rivals closest first and fills the key
 * maps that the write methods read. An index value of 0 or more is a place in the first catalog
 * counted from 0; a negative one is a place in the second counted from 1. Writing closes the
 * streams and replaces the first catalog, so one run gives one result.
 */
#include "pairreference.h"

#include "calendar.h"
#include "catalogio.h"
#include "dictionary.h"
#include "finddupfunc.h"
#include "literalproximity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

std::string nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

void PairReference::fail(const QString &message, const QString &name)
{
    messages << message + QLatin1Char(' ') + name;
}

// Returns 0 on success, 2 at the end of the file and 1 for another read failure. On success values
// holds latitude, longitude and depth at 0 to 2 and the four magnitudes at 3 to 6.
int PairReference::readRecord(TimeMap::iterator entry, CatalogRecord &record, float *values)
{
    const int r = entry->second;
    std::ifstream &stream = r >= 0 ? firstStream : secondStream;
    // A 32-byte header precedes the 32-byte records, so entries 0 and -1 both lie at offset 32 of
    // their own file, and entry 4 at 160.
    stream.seekg(r >= 0 ? std::streamoff(32) * (r + 1) : std::streamoff(32) * -r);
    stream.read(reinterpret_cast<char *>(&record), 32);
    // A short read sets the fail bit along with the eof bit, so the end of the file must be tested
    // first to get its own message.
    if (stream.eof()) {
        fail(r >= 0 ? QStringLiteral("An expected eof of first catalog has occurred")
                    : QStringLiteral("An expected eof of second catalog  has occurred"));
        return 2;
    }
    if (stream.fail()) {
        fail(QStringLiteral("An reading error of %1 catalog has occurred (rec %2)")
                 .arg(r >= 0 ? QStringLiteral("first") : QStringLiteral("second"))
                 .arg(r >= 0 ? r + 1 : -r));
        return 1;
    }
    CatalogIO().recordValues(record, values[0], values[1], values[2], values[3], values[4],
                             values[5], values[6]);
    return 0;
}

bool PairReference::identifyPairs()
{
    firstStream.open(nativePath(firstCatalogPath), std::ios::binary);
    if (!firstStream.is_open()) {
        fail(QStringLiteral("cannot open input file"), firstCatalogPath);
        return false;
    }
    firstStream.clear();
    secondStream.open(nativePath(secondCatalogPath), std::ios::binary);
    if (!secondStream.is_open()) {
        fail(QStringLiteral("cannot open input file"), secondCatalogPath);
        return false;
    }
    secondStream.clear();
    timeMap.clear();
    firstStream.seekg(32);
    secondStream.seekg(32);
    CatalogRecord record;
    for (int k = 0; firstStream.read(reinterpret_cast<char *>(&record), 32); ++k)
        timeMap.insert({recordTimeKey(record), k});
    // Counting starts at 1 here because -0 equals 0, and the sign could not tell the two catalogs
    // apart.
    for (int k = 1; secondStream.read(reinterpret_cast<char *>(&record), 32); ++k)
        timeMap.insert({recordTimeKey(record), -k});
    const int n = int(timeMap.size());
    progress = 0;
    stepCount = 0;
    initialKeys.clear();
    referenceKeys.clear();
    // Reading to the end left both streams in a failed state, in which seekg does nothing, so the
    // flags are cleared before findCandidates reads records again.
    firstStream.clear();
    secondStream.clear();
    std::vector<Candidate> candidates;
    if (!findCandidates(candidates))
        return false;
    // Closest first; the candidates were gathered in map order of the earlier, then of
    // the later record, which a stable sort keeps among equal distances.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.hundredths < b.hundredths; });
    // Places in the time map already used by a pair. If places 0 and 1 are 100 hundredths apart
    // and 1 and 2 are 50 apart, 1 and 2 are paired first and 0 is left without a partner.
    std::set<int> taken;
    std::map<int, Candidate> chosen;  // by the earlier record's place
    for (const Candidate &c : candidates) {
        if (taken.count(c.earlier) || taken.count(c.later))
            continue;
        taken.insert(c.earlier);
        taken.insert(c.later);
        chosen.emplace(c.earlier, c);
    }
    // Pairs are numbered by the time of their earlier record, not by closeness. recordPair erases
    // an entry while later pairs still hold iterators; these stay valid because erasing affects
    // only the erased entry, and taken keeps any entry out of a second pair.
    for (const auto &pair : chosen)
        recordPair(pair.second.first, pair.second.second);
    stepCount = n;
    progress = n - 1;
    QString summary = pairsFound == 0
        ? QStringLiteral("Duplicates have not found.Identification complited")
        : QStringLiteral("Found %1 duplicates. Identification complited.").arg(pairsFound);
    summary += pairsFound <= 1 ? QStringLiteral("\n") : QStringLiteral("\n\nList of duplicates :\n\n");
    corrections << summary << duplicatesText;
    return true;
}

// Every pair of entries from different catalogs within the limits whose magnitudes match;
// each entry's followers are scanned until the first beyond the window.
bool PairReference::findCandidates(std::vector<Candidate> &candidates)
{
    CatalogRecord firstRecord, secondRecord;
    float firstValues[7], secondValues[7];
    int earlier = 0;
    for (auto a = timeMap.begin(); a != timeMap.end(); ++a, ++earlier) {
        if (readRecord(a, firstRecord, firstValues))
            return false;
        qint64 m1;
        qint32 h1;
        splitTimeKey(a->first, m1, h1);
        int later = earlier + 1;
        for (auto b = std::next(a); b != timeMap.end(); ++b, ++later) {
            if (readRecord(b, secondRecord, secondValues))
                return false;
            qint64 m2;
            qint32 h2;
            splitTimeKey(b->first, m2, h2);
            const float dt = LiteralProximity::timeDistance(m1, h1, m2, h2);
            // Entries come in time order, so once one is outside the window the rest are too. The
            // window is 60 s wider than the limit that close applies: with a deltaTime of 30 the
            // scan ends at 90 s.
            if (!LiteralProximity::inWindow(limits, dt))
                break;
            // Equal signs mean the same catalog. Such an entry is passed over without ending the
            // scan, as one from the other catalog may still follow.
            if ((a->second < 0) == (b->second < 0)
                || !LiteralProximity::close(limits, dt, firstValues, secondValues))
                continue;
            // The first four values belong to the earlier record, whichever catalog it came from.
            criterion->setRecords(firstValues[3], firstValues[4], firstValues[5], firstValues[6],
                                  secondValues[3], secondValues[4], secondValues[5],
                                  secondValues[6]);
            criterion->match();
            // The whole-number distance lets the sort compare exactly: 59.99 s in one minute and
            // 0.00 s in the next give 6000 - 5999 = 1.
            if (criterion->matched)
                candidates.push_back({std::llabs((m2 - m1) * 6000 + (h2 - h1)), earlier, later, a, b});
        }
    }
    return true;
}

// Numbers and lists a pair, keys its members and takes the second catalog's member out
// of the time map.
void PairReference::recordPair(TimeMap::iterator earlier, TimeMap::iterator later)
{
    const TimeMap::iterator firstMember = earlier->second >= 0 ? earlier : later;
    const TimeMap::iterator secondMember = earlier->second >= 0 ? later : earlier;
    ++pairsFound;
    // Only the listing stops at the limit: with a stopLimit of 3, a fourth pair is still counted,
    // keyed and taken out of the map.
    if (pairsFound <= stopLimit)
        listDuplicates(firstMember, secondMember);
    if (pairsFound == stopLimit)
        duplicatesText +=
            QStringLiteral("Stop info: number of doubles more than %1 ... \n").arg(stopLimit);
    // The keys are copied before the entry is erased. After the last pair timeMap holds the whole
    // first catalog and the unpaired records of the second.
    insertKeys(firstMember, secondMember);
    timeMap.erase(secondMember);
}

void PairReference::listDuplicates(TimeMap::iterator firstMember, TimeMap::iterator secondMember)
{
    CatalogRecord first, second;
    float values[7];
    readRecord(firstMember, first, values);
    readRecord(secondMember, second, values);
    duplicatesText += QStringLiteral("%1 :>  1:  %2 -  ").arg(pairsFound).arg(firstMember->second + 1)
        + CatalogIO::recordToTextByArg(first) + QStringLiteral("\n");
    duplicatesText += QStringLiteral("%1 :>  2:  %2 -  ").arg(pairsFound).arg(-secondMember->second)
        + CatalogIO::recordToTextByArg(second) + QStringLiteral("\n\n");
}

void PairReference::insertKeys(TimeMap::iterator firstMember, TimeMap::iterator secondMember)
{
    const bool perRecord = keyMaps == KeyMaps::PerRecord;
    if (compareMode >= 1 && compareMode <= 4)
        initialKeys.insert({{firstMember->first, perRecord ? firstMember->second : 0},
                            firstMember->second});
    // Negating turns entries -3 and -5 into 3 and 5, so records with equal times follow their
    // order in the file.
    if (compareMode == 3 || compareMode == 4)
        referenceKeys.insert({{secondMember->first, perRecord ? -secondMember->second : 0},
                              secondMember->second});
}

void PairReference::writeIntersection()
{
    TimeMap entries;
    for (const auto &entry : initialKeys)
        entries.insert({entry.first.first, entry.second});
    writeOneCatalogResult(entries);
}

// Takes each record of the initial key map out of the time map: the record itself, or,
// with one entry per key, the first entry under its key.
void PairReference::takeOutInitialKeys()
{
    for (const auto &entry : initialKeys) {
        auto range = timeMap.equal_range(entry.first.first);
        for (auto it = range.first; it != range.second; ++it) {
            if (keyMaps == KeyMaps::PerKey || it->second == entry.second) {
                // Erasing invalidates the iterator, so the loop has to end here; each key
                // therefore takes out at most one entry.
                timeMap.erase(it);
                break;
            }
        }
    }
}

void PairReference::writeDifference()
{
    takeOutInitialKeys();
    // The second catalog's unpaired entries go as well, which leaves the first catalog's records
    // without a partner.
    for (auto it = timeMap.begin(); it != timeMap.end();)
        it = it->second < 0 ? timeMap.erase(it) : std::next(it);
    writeOneCatalogResult(timeMap);
}

void PairReference::writeEquivalence()
{
    // The index is rebuilt from the key maps alone, which merges both members of the pairs in time
    // order. The second members are there only if insertKeys ran with compareMode 3 or 4.
    timeMap.clear();
    for (const auto &entry : initialKeys)
        timeMap.insert({entry.first.first, entry.second});
    for (const auto &entry : referenceKeys)
        timeMap.insert({entry.first.first, entry.second});
    writeTwoCatalogResult(3);
}

void PairReference::writeNonequivalence()
{
    // recordPair has already erased the paired records of the second catalog, so this step leaves
    // the unpaired ones of both.
    takeOutInitialKeys();
    writeTwoCatalogResult(4);
}

void PairReference::writeOneCatalogResult(TimeMap &entries)
{
    writeResult(entries, false, 0);
}

void PairReference::writeTwoCatalogResult(int mode)
{
    writeResult(timeMap, true, mode);
}

void PairReference::writeResult(TimeMap &entries, bool twoCatalogs, int mode)
{
    firstStream.clear();
    secondStream.clear();
    const QString resultPath =
        QFileInfo(firstCatalogPath).dir().filePath(QStringLiteral("tempbin"));
    std::ofstream out(nativePath(resultPath), std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return fail(QStringLiteral("cannot open temporary output file"), resultPath);
    out.seekp(0);
    const qint32 count = qint32(entries.size());
    out.write(reinterpret_cast<const char *>(&count), 4);
    if (!out)
        return fail(QStringLiteral("An writing error has occurred (catalog size)"));
    char indicator[4];
    firstStream.seekg(4);
    firstStream.read(indicator, 4);
    if (!firstStream)
        return fail(QStringLiteral("An reading error has occurred (rec %1)").arg(1));
    out.write(indicator, 4);
    if (!out)
        return fail(QStringLiteral("An writing error has occurred (format indicator)"));
    // Bytes 8 to 31 of the header are skipped; writing the first record at 32 makes the gap read
    // as zeros.
    out.seekp(32);
    firstStream.seekg(32);
    firstStream.clear();
    secondStream.clear();
    int position = 0;
    for (const auto &entry : entries) {
        ++position;
        const int r = entry.second;
        CatalogRecord record;
        std::ifstream &in = r >= 0 ? firstStream : secondStream;
        in.seekg(r >= 0 ? std::streamoff(32) * (r + 1) : std::streamoff(32) * -r);
        in.read(reinterpret_cast<char *>(&record), 32);
        if (in.eof())
            return fail(r >= 0 ? QStringLiteral("An expected eof catalog has occurred")
                               : QStringLiteral("An expected eof of second catalog has occurred"));
        if (in.fail())
            return fail(QStringLiteral("An reading error has occurred (rec %1)").arg(r >= 0 ? r + 1 : -r));
        // Results from two catalogs carry the source in the intensity: entry 0 gets 1 and entry -1
        // gets 2. Mode 0 keeps the record's own value.
        if (mode == 3 || mode == 4)
            record.intensity = r >= 0 ? 1 : 2;
        out.write(reinterpret_cast<const char *>(&record), 32);
        if (!out) {
            if (!twoCatalogs)
                return fail(QStringLiteral("An writing buffer error has occurred (rec %1)").arg(position));
            return fail((r >= 0 ? QStringLiteral("An writing  buffer error has occurred (rec %1)")
                                : QStringLiteral("An writing error has occurred (rec %1)"))
                            .arg(position));
        }
    }
    // A result without records still gets its whole header: an 8-byte file would not be
    // a catalog.
    if (entries.empty()) {
        const char zeros[24] = {};
        out.seekp(8);
        out.write(zeros, sizeof zeros);
    }
    firstStream.close();
    secondStream.close();
    out.close();
    // Qt's rename does not replace an existing file, so the old catalog is removed first. The
    // failures above return before this point and leave it as it was.
    QDir().remove(firstCatalogPath);
    QDir().rename(resultPath, firstCatalogPath);
}
