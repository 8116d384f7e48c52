#pragma once
// Finds the records of two catalogs that describe the same earthquake, for the merge and
// the comparison of catalogs. Both catalogs are read once into memory; their time keys
// form one index (first catalog, then second, ordered by key with ties in that order),
// which is walked with a sliding time window. A candidate pair lies within the proximity
// limits, its magnitudes satisfy the match criterion, and it joins records of different
// catalogs. The second catalog's member of a pair leaves the index, so it pairs once;
// the first catalog's member stays and may pair again.
//
// What the walk leaves (the index, the paired records) is what the result writers
// (PairResultWriter) write. Nothing here touches a widget: progress, status, messages and
// protocol texts go to a PairObserver.

#include "catalogrecord.h"
#include "entrylinks.h"
#include "pairproximity.h"
#include "progressthrottle.h"

#include <QIODevice>
#include <QString>

#include <vector>

class FindDupFunc;
class PairObserver;

class PairIdentification
{
public:
    // 0 merge; the comparisons keep their intersection, difference, equivalence or
    // nonequivalence.
    enum Mode { Merge = 0, Intersection = 1, Difference = 2, Equivalence = 3, Nonequivalence = 4 };
    // Results of searchPairs.
    enum Search { ReadError = 1, UnexpectedEnd = 2, PairFound = 3, Finished = 4 };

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
    int stepCount = 0;
    int searchResult = 0;
    QString duplicatesText;
    CatalogRecord firstRecord;   // the records of the last pair
    CatalogRecord secondRecord;

    // Every entry of both catalogs, in index order.
    const std::vector<Entry> &entries() const { return index; }
    // Whether entry i is still in the index (every first-catalog entry, and the
    // second-catalog entries in no pair).
    bool kept(std::size_t i) const { return removed[i] == 0; }
    // Whether entry i is a paired record that the comparison keeps: the first catalog's
    // members in every comparison, the second catalog's in Equivalence and
    // Nonequivalence. Nothing is kept in a merge.
    bool keyed(std::size_t i) const { return keyedFlags[i] != 0; }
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
    bool open(QIODevice &device, const QString &path);
    bool loadCatalog(QIODevice &device, const QString &path, std::vector<CatalogRecord> &records);
    void buildIndex();
    int searchPairs();
    void recordPair();
    void recordPairSwapped();
    void markKeys(int firstMember, int secondMember);
    void listDuplicates(int firstMember, int secondMember);
    void step();
    void erase(int entry);
    int end() const { return links.end(); }
    int after(int entry) const { return links.after(entry); }
    std::vector<Entry> select(bool (PairIdentification::*keep)(std::size_t) const) const;
    bool initialKeyed(std::size_t i) const { return index[i].reference >= 0 && keyed(i); }
    bool referenceKeyed(std::size_t i) const { return index[i].reference < 0 && keyed(i); }

    PairObserver *observer;
    ProgressThrottle progress;

    std::vector<CatalogRecord> firstRecords;
    std::vector<CatalogRecord> secondRecords;
    char indicatorBytes[4] = {};
    bool hasIndicator = false;

    std::vector<Entry> index;
    EntryLinks links;              // the entries still in the index
    std::vector<char> removed;
    std::vector<char> keyedFlags;
    int current = 0;
    int candidate = 0;
};
