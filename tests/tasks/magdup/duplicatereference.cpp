/*
 * Walks a time-ordered index of catalog records with two positions, compares the records they
 * point at, and removes one entry of each matching pair from its own copy of the index. A run
 * starts in runAutomatic() or runInteractive(); both reach identifyDuplicates(), which returns a
 * code for a pair, the end or a read failure and can be called again to go on from the stored
 * positions. In automatic mode removeDuplicates() loops over it and acts on each decision. In
 * interactive mode findNextPair() takes one step, and findNext() applies the chosen row before the
 * next. The catalog file is only read, so a removal shows in workIndex and in the texts.
 */
#include "duplicatereference.h"

#include "calendar.h"
#include "catalogio.h"
#include "dictionary.h"
#include "finddupfunc.h"
#include "literalproximity.h"
#include "removedupfunc.h"

#include <QFile>

#include <cmath>

DuplicateReference::DuplicateReference(const Index &index, const QString &catalogPath)
    : workIndex(index),
      catalogStream(QFile::encodeName(catalogPath).constData(), std::ios::binary)
{
    // The positions must belong to workIndex, the copy, and not to the index passed in, because
    // entries are erased through them. At the end they make finished() true until a run sets them.
    firstEntry = secondEntry = workIndex.end();
}

// Codes are 0 for a record read, 1 for a failed read and 2 for the end of the file; the callers
// pass them on as scanState. The index holds record positions from 0, while number counts from 1
// for the texts.
int DuplicateReference::readRecord(Index::iterator entry, CatalogRecord &record, int &number)
{
    number = entry->second + 1;
    // One 32-byte block precedes the records, hence the extra 1: index value 0 is read from byte
    // 32, index value 4 from byte 160.
    catalogStream.seekg(std::streamoff(entry->second + 1) * 32);
    catalogStream.read(reinterpret_cast<char *>(&record), 32);
    // A read cut short by the end of the file sets the fail bit together with the eof bit, so eof
    // has to be tested first; otherwise code 2 would be reported as 1.
    if (catalogStream.eof()) {
        messages << QStringLiteral("An expected eof catalog has occurred");
        return 2;
    }
    if (catalogStream.fail() || catalogStream.bad()) {
        messages << QStringLiteral("An reading error has occurred (rec %1)").arg(number);
        return 1;
    }
    return 0;
}

// Needs at least two index entries, which startRun() ensures. It reads the first two records as a
// check before an interactive run; identifyDuplicates() reads them again from the same positions.
int DuplicateReference::startScan()
{
    catalogStream.clear();
    firstEntry = workIndex.begin();
    secondEntry = std::next(firstEntry);
    int code = readRecord(firstEntry, firstRecord, r1);
    if (code == 0)
        code = readRecord(secondEntry, secondRecord, r2);
    return code;
}

// Returns 3 with both positions left on the matching pair, 4 when the first position has reached
// the end, or the read code 1 or 2. After a 3 the caller has to move a position or erase an entry,
// since another call would find the same pair again.
int DuplicateReference::identifyDuplicates()
{
    int progressValue = 0;
    while (firstEntry != workIndex.end()) {
        int code = readRecord(firstEntry, firstRecord, r1);
        if (code)
            return code;
        CatalogIO().recordValues(firstRecord, firstValues[0], firstValues[1], firstValues[2],
                                 firstValues[3], firstValues[4], firstValues[5], firstValues[6]);
        splitTimeKey(firstEntry->first, firstMinutes, firstHundredths);
        while (secondEntry != workIndex.end()) {
            code = readRecord(secondEntry, secondRecord, r2);
            progressValue = r2;
            if (code)
                return code;
            CatalogIO().recordValues(secondRecord, secondValues[0], secondValues[1],
                                     secondValues[2], secondValues[3], secondValues[4],
                                     secondValues[5], secondValues[6]);
            splitTimeKey(secondEntry->first, secondMinutes, secondHundredths);
            const float dt = LiteralProximity::timeDistance(firstMinutes, firstHundredths,
                                                            secondMinutes, secondHundredths);
            // The index is ordered by time key, so the first entry outside the window ends the
            // search for this first record: later entries lie at least as far away.
            if (!LiteralProximity::inWindow(limits, dt)) {
                ++secondEntry;
                break;
            }
            if (LiteralProximity::close(limits, dt, firstValues, secondValues)) {
                findDupFunc->setRecords(firstValues[3], firstValues[4], firstValues[5],
                                        firstValues[6], secondValues[3], secondValues[4],
                                        secondValues[5], secondValues[6]);
                findDupFunc->match();
                if (findDupFunc->matched) {
                    ++foundCount;
                    removeDupFunc->setRecords(firstValues[3], firstValues[4], firstValues[5],
                                              firstValues[6], secondValues[3], secondValues[4],
                                              secondValues[5], secondValues[6]);
                    removeDupFunc->decide();
                    // The proposed row must be 0 or 1, so an undecided result of 2 is turned into
                    // the record that the tie setting removes. The result itself stays as it was
                    // for the log line.
                    if (interactive) {
                        int row = removeDupFunc->result;
                        if (row == 2)
                            row = removeFirstOnTie ? 0 : 1;
                        shown.push_back({r1, r2, row});
                    }
                    setProgress(r2);
                    // With a stopLimit of 250, pairs 1 to 250 are logged, pair 251 adds this line
                    // once, and later pairs are still counted and handed to the caller without any
                    // text.
                    if (foundCount == stopLimit + 1)
                        duplicatesText += QStringLiteral(
                                              "Stop info: number of doubles more than %1 ... \n")
                                              .arg(stopLimit);
                    if (foundCount <= stopLimit)
                        logPair();
                    return 3;
                }
            }
            ++secondEntry;
        }
        ++firstEntry;
        // The second position goes back to the entry right after the new first one. With entries
        // A, B, C, D and C the first outside A's window, it stands at D when A is done and returns
        // to C once B is first. The two are equal here when both have reached the end.
        if (firstEntry != secondEntry)
            secondEntry = firstEntry == workIndex.end() ? workIndex.end() : std::next(firstEntry);
        // Progress follows the number of the last second record read, in steps: 300 is shown, 301
        // leaves the bar as it is. The value starts from 0 on each call, so a call that read no
        // second record leaves the bar alone.
        if (progressValue > 0 && progressValue % 100 == 0)
            setProgress(progressValue);
    }
    if (progressValue != 0)
        setProgress(progressValue);
    return 4;
}

// Writes the decision line and the two records as text. For records 12 and 15 the values read "
// <12>:4.50; <15>:4.60". Results other than 0 and 1 count as ties: the line then names the record
// chosen by removeFirstOnTie, and without a criterion (-1) it leaves the values out.
void DuplicateReference::logPair()
{
    char values[128];
    std::snprintf(values, sizeof values, " <%d>:%4.2f; <%d>:%4.2f", r1,
                  double(removeDupFunc->firstValue), r2, double(removeDupFunc->secondValue));
    QString line1 = QStringLiteral("Found so far: %1 ").arg(foundCount);
    if (removeDupFunc->result == 0 || removeDupFunc->result == 1) {
        line1 += QStringLiteral("Remove record <") + QString::number(removeDupFunc->result == 0 ? r1 : r2)
            + QStringLiteral("> by magnitude: ") + removeCriterionName + QStringLiteral(" > ")
            + QString::fromLatin1(values);
    } else {
        const int k = removeFirstOnTie ? r1 : r2;
        if (removeCriterion == -1)
            line1 += QStringLiteral("Remove record <%1> by order:").arg(k);
        else
            line1 += QStringLiteral("Remove record <%1> by order: > ").arg(k)
                + QString::fromLatin1(values);
    }
    duplicatesText += line1 + "\n";
    duplicatesText += QStringLiteral("%1 :>     %2 - ").arg(foundCount).arg(r1)
        + CatalogIO::recordToTextByArg(firstRecord) + "\n";
    duplicatesText += QStringLiteral("%1 :>     %2 - ").arg(foundCount).arg(r2)
        + CatalogIO::recordToTextByArg(secondRecord) + "\n";
    if (interactive)
        statuses << line1;
}

// The following position is taken before the erase, which invalidates the erased iterator and no
// other in a multimap.
void DuplicateReference::removeFirst()
{
    Index::iterator next = std::next(firstEntry);
    if (foundCount <= stopLimit)
        duplicatesText += QStringLiteral("      Removed record %1 \n").arg(r1);
    workIndex.erase(firstEntry);
    firstEntry = next;
    restartSecond();
}

// The walk as first stated moved the second position on only when the two met, so the new
// first record never met the entries between itself and the old second record, and pairs
// that interleave (A~D and B~C in one window) needed a second run. The new first record
// is compared with every entry after it.
void DuplicateReference::restartSecond()
{
    secondEntry = firstEntry == workIndex.end() ? workIndex.end() : std::next(firstEntry);
}

// The first position stays, so the same first record goes on to be compared with the entries after
// the removed one.
void DuplicateReference::removeSecond()
{
    Index::iterator next = std::next(secondEntry);
    if (foundCount <= stopLimit)
        duplicatesText += QStringLiteral("      Removed record %1 \n").arg(r2);
    workIndex.erase(secondEntry);
    secondEntry = next;
}

void DuplicateReference::close(const QString &text)
{
    statuses << text;
    closings << text;
}

// A result of 4 has no branch of its own: both positions are then at the end, and the next turn of
// the loop writes the closing text. A read failure leaves the loop without a closing text.
void DuplicateReference::removeDuplicates()
{
    if (interactive || finished())
        return;
    for (;;) {
        if (finished()) {
            const QString text = foundCount == 0
                ? QStringLiteral("Duplicates have not found.Identification complited")
                : QStringLiteral("Found %1 duplicates. Identification complited.").arg(foundCount);
            setProgress(entryCount);
            close(text);
            return;
        }
        const int r = identifyDuplicates();
        scanState = r;
        if (r == 3) {
            if (removeDupFunc->result == 0)
                removeFirst();
            else if (removeDupFunc->result == 1)
                removeSecond();
            else if (removeFirstOnTie)
                removeFirst();
            else if (removeSecondOnTie)
                removeSecond();
        }
        if (r == 1) {
            statuses << QStringLiteral("An reading error catalog has occurred");
            break;
        }
        if (r == 2) {
            statuses << QStringLiteral("An expected eof catalog has occurred");
            break;
        }
    }
}

// One step of the interactive run. On a 3 nothing more happens here, so the pair stays open until
// findNext() gets a row.
void DuplicateReference::findNextPair()
{
    const int r = identifyDuplicates();
    scanState = r;
    if (r == 1)
        statuses << QStringLiteral("An reading error catalog has occurred");
    else if (r == 2)
        statuses << QStringLiteral("An expected eof catalog has occurred");
    else if (r == 4) {
        QString text;
        if (foundCount > 0) {
            text = QStringLiteral("Found %1 duplicates. Identification complited.").arg(foundCount);
        } else {
            setProgress(entryCount);
            text = QStringLiteral("Duplicates have not found. Identification complited.");
        }
        close(text);
    }
}

// The run's start: nothing found yet; an index of fewer than two entries closes at once.
bool DuplicateReference::startRun(const QString &notFound)
{
    entryCount = int(workIndex.size());
    foundCount = 0;
    duplicatesText.clear();
    progress = 0;
    if (entryCount >= 2)
        return true;
    firstEntry = secondEntry = workIndex.end();
    setProgress(entryCount);
    close(notFound);
    return false;
}

bool DuplicateReference::runAutomatic()
{
    if (!startRun(QStringLiteral("Duplicates have not found.Identification complited")))
        return true;
    // Error bits left by an earlier failed read would make every later seek and read fail, so they
    // are cleared first.
    catalogStream.clear();
    firstEntry = workIndex.begin();
    secondEntry = std::next(firstEntry);
    removeDuplicates();
    return !failed();
}

bool DuplicateReference::runInteractive()
{
    if (!startRun(QStringLiteral("Duplicates have not found. Identification complited.")))
        return true;
    scanState = startScan();
    if (scanState == 1 || scanState == 2) {
        statuses << (scanState == 1 ? QStringLiteral("An reading error catalog has occurred")
                                    : QStringLiteral("An expected eof catalog has occurred"));
        return false;
    }
    statuses << QStringLiteral("NORMAL");
    findNextPair();
    return !failed();
}

// Returns false just when a pair is open and no row was chosen; a run that is finished or has
// failed gives true and changes nothing.
bool DuplicateReference::findNext(int row)
{
    if (finished() || failed())
        return true;
    if (foundCount > 0 && row < 0)
        return false;
    if (row == 0) {
        duplicatesText += QStringLiteral("      Your choise: remove record %1 \n").arg(r1);
        Index::iterator next = std::next(firstEntry);
        workIndex.erase(firstEntry);
        firstEntry = next;
        restartSecond();
    } else if (row == 1) {
        duplicatesText += QStringLiteral("      Your choice: remove record %1 \n").arg(r2);
        Index::iterator next = std::next(secondEntry);
        workIndex.erase(secondEntry);
        secondEntry = next;
    } else if (row == 2) {
        // Leaving a pair intact also ends the search for its first record: if A matches both B and
        // C and A with B is left, A with C is not shown, and the walk goes on with B and C.
        duplicatesText += QStringLiteral("      Your choice: Leave intact \n");
        ++firstEntry;
        restartSecond();
    }
    findNextPair();
    return true;
}

void DuplicateReference::continueAutomatically()
{
    duplicatesText += QStringLiteral("\nContinue autoremoval of dublicates\n");
    // The open pair has been counted but not decided. The positions still stand on it, so the
    // automatic loop finds and counts it again: with pair 3 open the count drops to 2 and returns
    // to 3. The interactive flag has to be off meanwhile, because removeDuplicates() returns at
    // once when it is set.
    foundCount -= 1;
    interactive = false;
    removeDuplicates();
    interactive = true;
}

void DuplicateReference::stopHere()
{
    // The pair still open is not counted as handled: stopping at the third pair reports the first
    // 2. The positions are not moved, so finished() does not turn true through this call.
    foundCount -= 1;
    const QString text =
        QStringLiteral("Found first %1 duplicates. Identification complited.").arg(foundCount);
    duplicatesText += "\n" + text + "\n\n";
    interactive = false;
    close(text);
}
