#pragma once
// Pair identification and the result writers written the plain way, as the reference for
// PairIdentification and PairResultWriter: an ordered multimap as the time index, every
// candidate pair of the whole index gathered first and then taken closest in time first
// (ties by the map order of the earlier, then of the later record), one seek and one read
// per record compared, and writers that seek and read each record again. Both catalogs are opened for reading
// only. The key maps hold one entry per paired record, or, as an option, one entry per
// time key (the first record paired under it), which gives the same results wherever
// the keys are unique within each catalog.

#include "catalogrecord.h"
#include "pairproximity.h"

#include <QString>
#include <QStringList>

#include <fstream>
#include <map>
#include <vector>

class FindDupFunc;

class PairReference
{
public:
    enum class KeyMaps { PerRecord, PerKey };

    explicit PairReference(KeyMaps keyMaps = KeyMaps::PerRecord) : keyMaps(keyMaps) {}

    QString firstCatalogPath;
    QString secondCatalogPath;
    ProximityLimits limits;
    FindDupFunc *criterion = nullptr;
    int compareMode = 0;
    int stopLimit = 250;

    bool identifyPairs();
    void writeTwoCatalogResult(int mode);
    void writeIntersection();
    void writeDifference();
    void writeEquivalence();
    void writeNonequivalence();

    // What identification and the writers did.
    using TimeMap = std::multimap<TimeKey, int>;
    // Keyed by time key and then, per record, by the record's place in its catalog.
    using KeyMap = std::map<std::pair<TimeKey, qint64>, int>;
    TimeMap timeMap;
    KeyMap initialKeys;
    KeyMap referenceKeys;
    int pairsFound = 0;
    int stepCount = 0;
    QString duplicatesText;
    QStringList corrections;
    QStringList messages;  // critical messages, each with its name after a blank
    int progress = 0;

private:
    // A candidate: its time distance in hundredths and its two entries, in map order.
    struct Candidate {
        qint64 hundredths;
        int earlier;  // places in map order
        int later;
        TimeMap::iterator first;
        TimeMap::iterator second;
    };

    bool findCandidates(std::vector<Candidate> &candidates);
    int readRecord(TimeMap::iterator entry, CatalogRecord &record, float *values);
    void recordPair(TimeMap::iterator earlier, TimeMap::iterator later);
    void insertKeys(TimeMap::iterator firstMember, TimeMap::iterator secondMember);
    void listDuplicates(TimeMap::iterator firstMember, TimeMap::iterator secondMember);
    void takeOutInitialKeys();
    void writeOneCatalogResult(TimeMap &entries);
    void writeResult(TimeMap &entries, bool twoCatalogs, int mode);
    void fail(const QString &message, const QString &name = QString());

    KeyMaps keyMaps;
    std::ifstream firstStream;
    std::ifstream secondStream;
};

namespace PairRun {

// Gives the engine or the reference its catalogs and settings.
template <class Pairs>
void setUp(Pairs &pairs, const QString &first, const QString &second,
           const ProximityLimits &limits, FindDupFunc *criterion, int mode, int stopLimit)
{
    pairs.firstCatalogPath = first;
    pairs.secondCatalogPath = second;
    pairs.limits = limits;
    pairs.criterion = criterion;
    pairs.compareMode = mode;
    pairs.stopLimit = stopLimit;
}

// Calls the writer of a mode (0 merge, 1 to 4 the comparisons) on the engine's writer or
// on the reference.
template <class Writer>
void write(Writer &writer, int mode)
{
    switch (mode) {
    case 1: writer.writeIntersection(); break;
    case 2: writer.writeDifference(); break;
    case 3: writer.writeEquivalence(); break;
    case 4: writer.writeNonequivalence(); break;
    default: writer.writeTwoCatalogResult(0); break;
    }
}

} // namespace PairRun
