#pragma once
// The duplicate walk written the plain way, as the reference for DuplicateWalk: an
// ordered multimap as the working index, iterators as the two positions, and one seek
// and one read of the catalog file per visit. The engine must give the same pairs, texts,
// removals and closing lines. The reference follows the engine's decisions where the walk
// is left open: an index of fewer than two entries is not walked, and a read failure
// ends the run.

#include "catalogrecord.h"
#include "pairproximity.h"

#include <QString>
#include <QStringList>

#include <fstream>
#include <map>
#include <vector>

class FindDupFunc;
class RemoveDupFunc;

class DuplicateReference
{
public:
    using Index = std::multimap<TimeKey, int>;

    DuplicateReference(const Index &index, const QString &catalogPath);

    // The settings of a run.
    ProximityLimits limits;
    FindDupFunc *findDupFunc = nullptr;
    RemoveDupFunc *removeDupFunc = nullptr;
    int removeCriterion = -1;
    QString removeCriterionName;
    bool interactive = false;
    bool removeFirstOnTie = true;
    bool removeSecondOnTie = false;
    int stopLimit = 250;

    bool runAutomatic();
    bool runInteractive();
    bool findNext(int row);  // -1 none, 0 first, 1 second, 2 leave intact
    void continueAutomatically();
    void stopHere();
    bool finished() const { return firstEntry == workIndex.end() && secondEntry == workIndex.end(); }
    bool failed() const { return scanState == 1 || scanState == 2; }

    // What the run did.
    Index workIndex;
    int foundCount = 0;
    int scanState = 0;
    int entryCount = 0;
    QString duplicatesText;
    QStringList statuses;     // the status line's texts, in order
    QStringList messages;     // the critical messages
    QStringList closings;     // the closing texts
    int progress = 0;         // the progress bar's last value
    struct Shown {
        int first, second, proposedRow;
    };
    std::vector<Shown> shown;
    int r1 = 0, r2 = 0;

private:
    bool startRun(const QString &notFound);
    int readRecord(Index::iterator entry, CatalogRecord &record, int &number);
    int startScan();
    int identifyDuplicates();
    void removeFirst();
    void removeSecond();
    void restartSecond();
    void removeDuplicates();
    void findNextPair();
    void logPair();
    void close(const QString &text);
    void setProgress(int value) { progress = value; }

    std::ifstream catalogStream;
    Index::iterator firstEntry;
    Index::iterator secondEntry;
    CatalogRecord firstRecord, secondRecord;
    float firstValues[7] = {}, secondValues[7] = {};
    qint64 firstMinutes = 0, secondMinutes = 0;
    qint32 firstHundredths = 0, secondHundredths = 0;
};
