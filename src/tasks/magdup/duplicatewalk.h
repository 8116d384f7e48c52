#pragma once
// The walk of the duplicate removal: goes through a copy of the catalog's time index in
// key order with two positions, finds pairs of records that lie within the proximity
// limits and whose magnitudes the match criterion accepts, and takes one record of each
// pair out of the copy, automatically (by the removal criterion, then the order rule) or
// as the user chooses. The pairs and removals are listed up to a stop limit.
//
// The index copy lives in flat arrays with links, so an entry goes in constant time; the
// catalog's records are read once, in large blocks, and the walk reads them from memory.
// No widget is touched: the walk reports through a DuplicateWalkObserver. The catalog
// file is never changed; keptEntries() gives the result, and eraseRemovedFrom() hands it
// to the index the copy was made from.

#include "catalogrecord.h"
#include "entrylinks.h"
#include "pairproximity.h"
#include "progressthrottle.h"
#include "timeindex.h"

#include <QIODevice>
#include <QString>

#include <vector>

class DuplicateWalkObserver;
class FindDupFunc;
class RemoveDupFunc;

class DuplicateWalk
{
public:
    // An entry of a time index: the key and the record's index in the catalog (from 0).
    struct Entry {
        TimeKey key;
        qint32 record;
    };

    // Results of startScan and identifyDuplicates.
    enum Code { BothRead = 0, ReadError = 1, UnexpectedEnd = 2, PairFound = 3, Exhausted = 4 };

    // The user's choice for the shown pair: the row of the pair table that is selected.
    enum class Choice { None = -1, RemoveFirst = 0, RemoveSecond = 1, LeaveIntact = 2 };

    explicit DuplicateWalk(DuplicateWalkObserver *observer = nullptr);

    // The working copy of an index (the catalog table's, or flat entries), in its order.
    void setIndex(const TimeIndex &index);
    void setIndex(const std::vector<Entry> &entries);
    // Reads the catalog's records once; false after a read error (failedRecord tells
    // which record could not be read). A record the device does not hold (a file cut
    // short) is reported when the walk reaches its entry.
    bool loadRecords(QIODevice &catalog);
    bool recordsLoaded() const { return loaded; }
    // The record (from 1) whose read failed in the last load; 0 when none failed.
    qint64 failedRecord() const { return loadFailed ? qint64(catalog.size()) + 1 : 0; }

    // The run: the progress starts at 0 of entryCount, nothing found, the list empty.
    // Then the automatic removal runs to its end, or the interactive one shows its first
    // pair. An index of fewer than two entries is not walked: the identification closes
    // at once. Both return false after a read failure, which ends the run.
    bool runAutomatic();
    bool runInteractive();

    // The steps of the walk, as the dialog's operations call them.
    int startScan();
    int identifyDuplicates();
    void removeFirst();
    void removeSecond();
    void removeDuplicates();
    void findNextPair();
    // Applies the choice to the shown pair and shows the next one. False, doing nothing,
    // when a pair was found and no row is chosen; true otherwise (also when the
    // identification is over and nothing happens).
    bool findNext(Choice choice);
    void logPair();

    // OK in the middle of an interactive identification. Yes: the rest is removed
    // automatically, starting with the shown pair again. No: the identification stops
    // here, the shown pair not counted.
    void continueAutomatically();
    void stopHere();

    // Both positions at the end: the identification is over.
    bool finished() const { return firstEntry == end() && secondEntry == end(); }
    // The last step ended on a read failure; the run is over.
    bool failed() const { return scanState == ReadError || scanState == UnexpectedEnd; }
    // The number of entries still in the copy.
    int size() const { return links.size(); }
    // The entries still in the copy, in index order.
    std::vector<Entry> keptEntries() const;
    // Makes `index`, the index the copy was made from, hold exactly the entries still in
    // the copy: the others are erased in place, so no second index is built. An index
    // that is not the copy's source is filled anew with the kept entries.
    void eraseRemovedFrom(TimeIndex &index) const;
    // Makes `index` again hold every entry the copy was made from, in their order.
    void restoreInto(TimeIndex &index) const;
    // Gives back the memory of the catalog's records (a later run reads them again), or
    // of the whole copy once its result is written; counts, texts and flags stay.
    void releaseRecords();
    void release();
    // The record numbers (from 1) of the current pair's records, as last read.
    int firstNumber() const { return firstRecordNumber; }
    int secondNumber() const { return secondRecordNumber; }

    // Parameters, set before a run.
    ProximityLimits limits;
    FindDupFunc *findDupFunc = nullptr;       // not owned
    RemoveDupFunc *removeDupFunc = nullptr;   // not owned
    int removeCriterion = -1;                 // -1: no priority magnitude, order only
    QString removeCriterionName;              // in double quotes
    bool interactive = false;
    bool removeFirstOnTie = true;
    bool removeSecondOnTie = false;
    int stopLimit = 250;

    // State of the run. The records and values are those of the current pair (the second
    // is read only when it comes near the first in time and latitude).
    int foundCount = 0;
    int scanState = 0;
    int entryCount = 0;
    QString duplicatesText;
    CatalogRecord firstRecord;
    CatalogRecord secondRecord;
    float firstValues[7] = {};
    float secondValues[7] = {};

private:
    int end() const { return links.end(); }
    int after(int entry) const { return links.after(entry); }
    // The positions move on. Each keeps the entry still linked before it, through which
    // its entry is taken out.
    void startAtFirst()
    {
        beforeFirst = EntryLinks::none;
        firstEntry = links.first();
        secondAfterFirst();
    }
    void secondAfterFirst()
    {
        beforeSecond = firstEntry;
        secondEntry = after(firstEntry);
    }
    void nextFirst()
    {
        beforeFirst = firstEntry;
        firstEntry = after(firstEntry);
        if (firstEntry != secondEntry)
            secondAfterFirst();
    }
    // The first position moves on (its entry erased or kept) and the second starts again
    // at the entry after it.
    void passFirst(bool eraseIt);
    void eraseSecond();
    // Reads the record of an entry into the first or the second slot; a Code.
    int readFirst();
    int readSecond();
    int readAt(int entry, CatalogRecord &record, int &number, float *values);
    // What scanFollowers gives when the first record has no partner.
    static constexpr int NoPartner = -1;
    int scanFollowers(const PairProximity::Window &window, int &reached);
    int pairFound();
    bool startRun();
    void closeAutomatic();
    void closeWithoutWalk(const QString &text);
    void showFailure(int code);
    // Removal by the decision on the current pair: the criterion, then the order rule.
    void removeByDecision();
    bool orderRemovesFirst() const { return removeFirstOnTie || !removeSecondOnTie; }

    template <class Entries>
    void copyIndex(const Entries &entries);
    void refill(TimeIndex &index) const;

    DuplicateWalkObserver *observer;
    ProgressThrottle progress;

    // Whether the catalog holds the record of an index entry.
    bool holds(qint32 record) const { return record >= 0 && std::size_t(record) < catalog.size(); }

    // Per entry, in index order: the key, the time in hundredths of a second, the record's
    // index and the link of the entries still kept; with the records and the latitudes
    // below, about 1.9 times the catalog file.
    std::vector<TimeKey> keys;
    std::vector<qint64> times;
    std::vector<qint32> records;
    // And, while the records are loaded, the latitude of each entry's record (0 for a
    // record the catalog does not hold): the scan tests the latitude of every follower in
    // its window, and so reads it in index order from an eighth of the bytes the records
    // take, decoded once.
    std::vector<float> latitudes;
    void takeLatitudes();
    EntryLinks links;
    int firstEntry = 0;
    int secondEntry = 0;
    int beforeFirst = EntryLinks::none;
    int beforeSecond = EntryLinks::none;
    int firstRecordNumber = 0;
    int secondRecordNumber = 0;

    std::vector<CatalogRecord> catalog;
    bool loaded = false;
    bool loadFailed = false;  // reading stopped on a failure, not at the end
};
