#pragma once
// Finds the records of two catalogs that describe the same earthquake, for the merge and
// the comparison of catalogs. Both catalogs are read once into memory; their time keys
// form one index in time order: by key, and at equal keys the first catalog's records
// before the second's, each catalog in file order. A candidate pair joins records of
// different catalogs that lie within the time window and the proximity limits and whose
// magnitudes satisfy the match criterion.
//
// Each record belongs to one pair at most. Of all candidate pairs the one closest in time
// is taken first; at equal time distances the pair whose earlier record comes first in
// the index, then the one whose later record does; a record taken is not taken again.
// The pairs are numbered and listed in index order of their earlier record. The second
// catalog's member of a pair leaves the index.
//
// What the walk leaves (the index, the paired records) is what the result writers
// (PairResultWriter) write. Nothing here touches a widget: progress, status, messages and
// protocol texts go to a PairObserver.

#include "catalogrecord.h"
#include "pairproximity.h"
#include "progressthrottle.h"

#include <QIODevice>
#include <QString>

#include <vector>

class QFile;

class FindDupFunc;
class PairObserver;

class PairIdentification
{
public:
    // 0 merge; the comparisons keep their intersection, difference, equivalence or
    // nonequivalence.
    enum Mode { Merge = 0, Intersection = 1, Difference = 2, Equivalence = 3, Nonequivalence = 4 };

    // An index entry. A reference r >= 0 is record r (from 0) of the first catalog; r < 0
    // is record number -r (from 1) of the second.
    struct Entry {
        TimeKey key;
        qint32 reference;
    };

    explicit PairIdentification(PairObserver *observer = nullptr);

    // Opens both catalogs for reading, loads them and walks the index. False after an
    // open or read failure, which has been reported.
    bool identifyPairs();
    // The same on devices open for reading; the paths name the catalogs in messages.
    bool identifyPairs(QIODevice &first, QIODevice &second);
    // The two halves of identifyPairs. Loading reads both catalogs into memory and orders
    // their keys; false after a failure, which has been reported. The walk finds the
    // pairs and may be repeated on the loaded catalogs.
    bool loadCatalogs();
    bool loadCatalogs(QIODevice &first, QIODevice &second);
    void walk();

    // The status line text of the progress bar's value during the walk (shown for
    // values of 2 and more), in a merge and in a comparison alike.
    static QString progressText(const QString &secondCatalogPath, int value);

    // Parameters, set before identifyPairs.
    QString firstCatalogPath;
    QString secondCatalogPath;
    ProximityLimits limits;
    FindDupFunc *criterion = nullptr;  // not owned
    int compareMode = Merge;
    int stopLimit = 250;

    // Results of the last identification.
    int pairsFound = 0;
    int stepCount = 0;  // index entries swept, for the progress bar
    QString duplicatesText;
    CatalogRecord firstRecord;   // the records of the last pair, the earlier one first
    CatalogRecord secondRecord;

    // The references of every entry of both catalogs, in index order.
    const std::vector<qint32> &entries() const { return index; }
    // Whether entry i is still in the index (every first-catalog entry, and the
    // second-catalog entries in no pair).
    bool kept(std::size_t i) const { return (flags[i] & Removed) == 0; }
    // Whether entry i is a paired record that the comparison keeps: the first catalog's
    // members in every comparison, the second catalog's in Equivalence and
    // Nonequivalence. Nothing is kept in a merge.
    bool keyed(std::size_t i) const { return (flags[i] & Keyed) != 0; }
    // The entries still in the index, and the keyed records of each catalog, in order.
    std::vector<Entry> timeMap() const;
    std::vector<Entry> initialKeys() const;
    std::vector<Entry> referenceKeys() const;

    // Gives back the memory of the loaded catalogs and the index; the results above stay.
    void release();

    const CatalogRecord &record(qint32 reference) const
    {
        return reference >= 0 ? firstRecords[std::size_t(reference)]
                              : secondRecords[std::size_t(-qint64(reference) - 1)];
    }
    // Bytes 4-7 of the first catalog, when it holds them.
    bool indicatorRead() const { return hasIndicator; }
    const char *indicator() const { return indicatorBytes; }

    PairObserver &reporter() const { return *observer; }

private:
    // A candidate pair: two index positions, the earlier first, and their time distance.
    struct Candidate {
        qint64 hundredths;
        qint32 earlier;
        qint32 later;
    };

    // One catalog's entries in index order: their times in hundredths of a second, their
    // latitudes and their positions in the index, and their references where the catalog
    // is not in key order (otherwise entry k is record k). Made as the catalogs are read,
    // for the walk, which then meets each catalog's records in file order.
    struct Track {
        std::vector<qint64> times;
        std::vector<float> latitudes;
        std::vector<qint32> positions;
        std::vector<qint32> references;
    };

    // The entry whose followers are scanned; its values are decoded when a follower first
    // comes near enough to need them.
    struct Scanned {
        Scanned(qint32 entry, const CatalogRecord &record, float latitude)
            : entry(entry), record(record), latitude(latitude)
        {
        }
        qint32 entry;
        const CatalogRecord &record;
        float latitude;
        bool decoded = false;
        float values[7];
    };

    bool open(QFile &file);
    bool loadCatalog(QIODevice &device, int catalog);
    bool readFailed(const QString &path, int catalog);
    void buildIndex();
    std::vector<TimeKey> fillFromKeys(int catalog);
    template <class Value>
    void orderTrack(int catalog, std::vector<Value> &values);
    template <class Value>
    void mergeIntoIndex(const std::vector<Value> &first, const std::vector<Value> &second);
    const std::vector<CatalogRecord> &catalogRecords(int catalog) const
    {
        return catalog == 0 ? firstRecords : secondRecords;
    }
    static qint32 referenceOf(int catalog, std::size_t k)
    {
        return catalog == 0 ? qint32(k) : -qint32(k + 1);
    }
    void searchPairs();
    template <class AddCandidates>
    void sweepEntries(AddCandidates addCandidates);
    const CatalogRecord &trackRecord(int catalog, std::size_t k) const
    {
        const Track &track = tracks[catalog];
        return track.references.empty() ? catalogRecords(catalog)[k]
                                        : record(track.references[k]);
    }
    qint32 addCandidates(qint32 entry, int own, std::size_t at, std::size_t from, qint64 end,
                         std::vector<Candidate> &group) const;
    qint32 addCandidatesInIndexOrder(qint32 entry, const std::vector<qint64> &times,
                                     const PairProximity::Window &sweep,
                                     std::vector<Candidate> &group) const;
    // Most followers lie too far north or south: the latitude turns them away before
    // anything is decoded.
    bool nearInLatitude(const Scanned &scanned, float followerLatitude) const
    {
        return PairProximity::withinLimit(std::fabs(followerLatitude - scanned.latitude),
                                          limits.deltaLatitude);
    }
    bool joins(Scanned &scanned, qint32 follower, const CatalogRecord &followerRecord,
               qint64 hundredths, std::vector<Candidate> &group) const;
    void choosePairs(std::vector<Candidate> &group);
    void recordPair(qint32 earlier, qint32 later);
    void markKeys(qint32 firstMember, qint32 secondMember);
    void listDuplicates(qint32 firstMember, qint32 secondMember);
    void step()
    {
        if (++stepCount % 100 == 0)
            progress.set(stepCount);
    }
    std::vector<Entry> select(bool (PairIdentification::*keep)(std::size_t) const) const;
    bool initialKeyed(std::size_t i) const { return index[i] >= 0 && keyed(i); }
    bool referenceKeyed(std::size_t i) const { return index[i] < 0 && keyed(i); }

    PairObserver *observer;
    ProgressThrottle progress;

    std::vector<CatalogRecord> firstRecords;
    std::vector<CatalogRecord> secondRecords;
    char indicatorBytes[4] = {};
    bool hasIndicator = false;

    std::vector<qint32> index;  // the entries' references
    Track tracks[2];            // the first and the second catalog's
    // Whether a track's times were taken from the records as they were read, without
    // keys: none of its records has seconds outside its minute.
    bool timesRead[2] = {};
    bool timesInOrder = true;   // the times never fall along the index
    // Per entry: in a pair; the second catalog's member of a pair (out of the index); a
    // member the comparison keeps.
    enum Flag : char { Taken = 1, Removed = 2, Keyed = 4 };
    std::vector<char> flags;
};
