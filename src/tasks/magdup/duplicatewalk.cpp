/*
 * Runs through a linked copy of a time index, looking for pairs of records close in time and
 * position whose magnitudes the match object accepts, and unlinks one record of each pair. An
 * index is copied in and the records loaded, in either order; a run then starts from the first
 * entry. Each search resumes at the two current positions and stops on a pair, a failed read or
 * the end. A removal or a choice moves one position on before the next search. Only the links
 * change during a run, so the flat arrays can still restore the full index until release().
 */
#include "duplicatewalk.h"

#include "catalogfilemessages.h"
#include "catalogio.h"
#include "catalogrecordloader.h"
#include "duplicatetexts.h"
#include "duplicatewalkobserver.h"
#include "finddupfunc.h"
#include "recordvalues.h"
#include "removedupfunc.h"

namespace {

// One shared object stands in when no observer is given, so the walk can call through its pointer
// without testing for null.
DuplicateWalkObserver &silentObserver()
{
    static DuplicateWalkObserver observer;
    return observer;
}

QString removedLine(const char *format, int number)
{
    return QString::fromLatin1(format).arg(number);
}

// The interactive identification's own closing line when nothing was found.
QString interactiveNotFound()
{
    return QStringLiteral("Duplicates have not found. Identification complited.");
}

} // namespace

// The parameter hides the member of the same name, hence this->observer in the lambda: the
// parameter can be null, the member cannot.
DuplicateWalk::DuplicateWalk(DuplicateWalkObserver *observer)
    : observer(observer ? observer : &silentObserver()),
      progress([this](int value) { this->observer->progressChanged(value); })
{
}

namespace {

// These overloads let copyIndex take both kinds of entry with one body.
TimeKey keyOf(const DuplicateWalk::Entry &entry) { return entry.key; }
qint32 recordOf(const DuplicateWalk::Entry &entry) { return entry.record; }
TimeKey keyOf(const TimeIndex::Entry &entry) { return entry.key; }
qint32 recordOf(const TimeIndex::Entry &entry) { return qint32(entry.record); }

} // namespace

template <class Entries>
void DuplicateWalk::copyIndex(const Entries &entries)
{
    keys.clear();
    times.clear();
    records.clear();
    keys.reserve(entries.size());
    times.reserve(entries.size());
    records.reserve(entries.size());
    for (const auto &entry : entries) {
        keys.push_back(keyOf(entry));
        // The times are worked out once here as whole hundredths, so the scan compares integers
        // and does not split keys again.
        times.push_back(SplitTime::of(keys.back()).total());
        records.push_back(recordOf(entry));
    }
    links.reset(entries.size());
    // Until a run starts, both positions stand at the end and finished() is true.
    firstEntry = secondEntry = end();
    // Latitudes are stored per entry, not per record, so a new index needs them rebuilt when the
    // records are already in memory.
    if (loaded)
        takeLatitudes();
}

void DuplicateWalk::setIndex(const TimeIndex &index)
{
    copyIndex(index);
}

void DuplicateWalk::setIndex(const std::vector<Entry> &entries)
{
    copyIndex(entries);
}

bool DuplicateWalk::loadRecords(QIODevice &catalogDevice)
{
    // After a failure the catalog keeps the records read before it. The walk still handles those
    // and fails only on reaching an entry beyond them.
    loadFailed = !CatalogRecordLoader::load(catalogDevice, catalog);
    loaded = true;
    takeLatitudes();
    return !loadFailed;
}

void DuplicateWalk::takeLatitudes()
{
    latitudes.resize(records.size());
    for (std::size_t e = 0; e < records.size(); ++e) {
        const qint32 record = records[e];
        // The 0 is a filler that is not compared: the scan checks holds() for both records before
        // it uses their latitudes.
        latitudes[e] = holds(record) ? RecordValues::latitude(catalog[std::size_t(record)]) : 0.0f;
    }
}

// Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
// Afterwards holds() is false for every entry, so the records must be loaded again before another
// run.
void DuplicateWalk::releaseRecords()
{
    std::vector<CatalogRecord>().swap(catalog);
    std::vector<float>().swap(latitudes);
    loaded = false;
}

// Take the result first: with the copy empty, keptEntries() has nothing to give, and
// eraseRemovedFrom() would clear a filled index.
void DuplicateWalk::release()
{
    releaseRecords();
    std::vector<TimeKey>().swap(keys);
    std::vector<qint64>().swap(times);
    std::vector<qint32>().swap(records);
    links = EntryLinks();
    firstEntry = secondEntry = end();
}

std::vector<DuplicateWalk::Entry> DuplicateWalk::keptEntries() const
{
    std::vector<Entry> kept;
    kept.reserve(std::size_t(links.size()));
    for (int e = links.first(); e != end(); e = after(e))
        kept.push_back({keys[std::size_t(e)], records[std::size_t(e)]});
    return kept;
}

void DuplicateWalk::eraseRemovedFrom(TimeIndex &index) const
{
    // Erasing goes by position, so the index must match the copy entry for entry. A single
    // different key or record leads to a refill instead.
    bool source = index.size() == keys.size();
    for (std::size_t i = 0; source && i < keys.size(); ++i)
        source = index[i].key == keys[i] && index[i].record == records[i];
    if (!source) {
        refill(index);
        return;
    }
    // Two counters run side by side: i over all entries, kept over the linked ones. With entries 0
    // to 3 and entry 1 removed, kept goes 0, 2, 3: at i = 1 it is already 2, so entry 1 is dropped
    // and kept waits for i = 2. This relies on keepIf visiting the entries once, in index order.
    std::size_t i = 0;
    int kept = links.first();
    index.keepIf([&](const TimeIndex::Entry &) {
        if (int(i++) != kept)
            return false;
        kept = after(kept);
        return true;
    });
}

void DuplicateWalk::refill(TimeIndex &index) const
{
    index.clear();
    index.reserve(std::size_t(links.size()));
    // In key order already: each entry goes in at the end, equal keys after their equals.
    for (int e = links.first(); e != end(); e = after(e))
        index.append(keys[std::size_t(e)], records[std::size_t(e)]);
    index.orderAppended(0);
}

// Works after any number of removals, because these change the links and leave keys and records
// whole.
void DuplicateWalk::restoreInto(TimeIndex &index) const
{
    index.clear();
    index.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        index.append(keys[i], records[i]);
    index.orderAppended(0);
}

int DuplicateWalk::readAt(int entry, CatalogRecord &record, int &number, float *values)
{
    const qint32 index = records[std::size_t(entry)];
    // Set before the check, so that a failure message can name the record: index 7 is reported as
    // record 8.
    number = index + 1;
    if (holds(index)) {
        record = catalog[std::size_t(index)];
        RecordValues::decode(record, values);
        return BothRead;
    }
    // Past the records that were read: the end of the file, unless reading stopped on a
    // failure before it.
    const int code = index < 0 || loadFailed ? ReadError : UnexpectedEnd;
    progress.flush();
    observer->readFailed(code == ReadError ? CatalogFileMessage::readingRecordError(number)
                                           : CatalogFileMessage::unexpectedEndError());
    return code;
}

int DuplicateWalk::readFirst()
{
    return readAt(firstEntry, firstRecord, firstRecordNumber, firstValues);
}

int DuplicateWalk::readSecond()
{
    return readAt(secondEntry, secondRecord, secondRecordNumber, secondValues);
}

// Entries removed by an earlier run stay out: the count and the start come from the links, not
// from the full arrays. False means there are too few entries to form a pair.
bool DuplicateWalk::startRun()
{
    entryCount = links.size();
    foundCount = 0;
    scanState = BothRead;
    duplicatesText.clear();
    progress.reset();
    observer->progressChanged(0);
    startAtFirst();
    return entryCount >= 2;
}

void DuplicateWalk::closeWithoutWalk(const QString &text)
{
    // With both positions at the end, a later findNext() or removeDuplicates() does nothing.
    firstEntry = secondEntry = end();
    scanState = Exhausted;
    progress.set(entryCount);
    progress.flush();
    observer->statusChanged(text);
    observer->identificationClosed(text);
}

// Needs interactive to be false, since removeDuplicates() returns at once otherwise.
bool DuplicateWalk::runAutomatic()
{
    if (!startRun()) {
        closeWithoutWalk(DuplicateTexts::notFound());
        return true;
    }
    removeDuplicates();
    return !failed();
}

bool DuplicateWalk::runInteractive()
{
    if (!startRun()) {
        closeWithoutWalk(interactiveNotFound());
        return true;
    }
    // Reads the first two records before any search, so a failure on either ends the run before
    // the status shows NORMAL.
    scanState = startScan();
    if (scanState != BothRead) {
        showFailure(scanState);
        return false;
    }
    observer->statusChanged(QStringLiteral("NORMAL"));
    findNextPair();
    return !failed();
}

int DuplicateWalk::startScan()
{
    startAtFirst();
    // BothRead is 0, so any other code is a failure and is passed on.
    if (const int code = readFirst())
        return code;
    return secondEntry == end() ? int(BothRead) : readSecond();
}

// Starts from the current positions, not from the beginning, so a caller must first move or erase
// one of them to get past a pair already found. When the last entry has become the first record
// and has no partner, both positions reach the end and the result is Exhausted.
int DuplicateWalk::identifyDuplicates()
{
    const auto window = PairProximity::Window::of(limits.deltaTime);
    // Holds the number of the last record looked at, which is its place in the catalog and not in
    // the index, so it can fall as well as rise.
    int reached = 0;
    while (firstEntry != end()) {
        // A record the catalog does not hold fails as its read would.
        if (!holds(records[std::size_t(firstEntry)]))
            return readFirst();
        const int code = scanFollowers(window, reached);
        if (code != NoPartner)
            return code;
        // The first record has no partner: the next one takes its place.
        nextFirst();
        if (reached > 0 && reached % 100 == 0)
            progress.set(reached);
    }
    if (reached != 0)
        progress.set(reached);
    return Exhausted;
}

// The second position goes over the first record's followers up to its partner, or past
// its window. The records are read only once they come near each other in time and
// latitude; a record the catalog does not hold fails as its read would. The positions
// are kept in locals on the way, where nothing else can change them.
int DuplicateWalk::scanFollowers(const PairProximity::Window &window, int &reached)
{
    const qint64 firstHundredths = times[std::size_t(firstEntry)];
    const float firstLatitude = latitudes[std::size_t(firstEntry)];
    bool firstRead = false;
    int second = secondEntry;
    int before = beforeSecond;
    // The members must be up to date before readSecond(), which reads at secondEntry, and before a
    // pair is returned, as eraseSecond() unlinks through beforeSecond.
    const auto keepPositions = [&] {
        secondEntry = second;
        beforeSecond = before;
    };
    while (second != end()) {
        const qint32 record = records[std::size_t(second)];
        if (!holds(record)) {
            keepPositions();
            return readSecond();
        }
        reached = record + 1;
        const qint64 apart =
            PairProximity::hundredthsApart(firstHundredths, times[std::size_t(second)]);
        // The entries lie in key order, so those after this one are further away still and the
        // scan can stop.
        if (apart >= window.end) {
            before = second;
            second = after(second);
            break;
        }
        // A follower past timeLimitEnd but inside window.end is only skipped; the scan goes on
        // behind it.
        if (apart < window.timeLimitEnd
            && PairProximity::withinLimit(
                std::fabs(latitudes[std::size_t(second)] - firstLatitude),
                limits.deltaLatitude)) {
            keepPositions();
            if (!firstRead) {
                // The codes of both reads can be ignored: identifyDuplicates() has checked that
                // the first record is held, and this loop has checked the second.
                readFirst();
                firstRead = true;
            }
            readSecond();
            if (PairProximity::closeEnough(limits, PairProximity::seconds(apart), firstValues,
                                           secondValues)) {
                PairProximity::setMagnitudes(*findDupFunc, firstValues, secondValues);
                findDupFunc->match();
                if (findDupFunc->matched) {
                    // Raised before pairFound(), which numbers the pair and tests the stop limit
                    // by this count. The positions stay on the pair for the removal that follows.
                    ++foundCount;
                    return pairFound();
                }
            }
        }
        before = second;
        second = after(second);
    }
    keepPositions();
    return NoPartner;
}

// The removal is decided here in both modes: the automatic run carries it out afterwards, the
// interactive one only proposes it as a row, 0 for the first record and 1 for the second.
int DuplicateWalk::pairFound()
{
    PairProximity::setMagnitudes(*removeDupFunc, firstValues, secondValues);
    removeDupFunc->decide();
    if (interactive) {
        int proposed = removeDupFunc->result;
        if (proposed == RemoveDupFunc::Undecided)
            proposed = orderRemovesFirst() ? 0 : 1;
        observer->pairShown(firstRecord, firstRecordNumber, secondRecord, secondRecordNumber,
                            proposed);
    }
    progress.set(secondRecordNumber);
    // The pair's first line follows in the status line; the progress shown with it must
    // not overwrite it.
    if (interactive)
        progress.flush();
    // With a limit of 250, pairs 1 to 250 are listed, pair 251 adds the stop line once, and later
    // pairs add nothing.
    if (foundCount == stopLimit + 1)
        duplicatesText += DuplicateTexts::stopInfo(stopLimit);
    if (foundCount <= stopLimit)
        logPair();
    return PairFound;
}

void DuplicateWalk::logPair()
{
    const QString values = QString::asprintf(" <%d>:%4.2f; <%d>:%4.2f", firstRecordNumber,
                                             double(removeDupFunc->firstValue),
                                             secondRecordNumber,
                                             double(removeDupFunc->secondValue));
    QString line1 = QStringLiteral("Found so far: %1 ").arg(foundCount);
    switch (removeDupFunc->result) {
    case RemoveDupFunc::RemoveFirst:
    case RemoveDupFunc::RemoveSecond:
        // The arguments go in with one call, so a percent sign and digit inside an inserted text
        // are not taken for a place marker.
        line1 += QStringLiteral("Remove record <%1> by magnitude: %2 > %3")
                     .arg(QString::number(removeDupFunc->result == RemoveDupFunc::RemoveFirst
                                              ? firstRecordNumber
                                              : secondRecordNumber),
                          removeCriterionName, values);
        break;
    default: {
        // Uses the same order rule as removeByDecision(), so that the line names the record an
        // automatic run takes out.
        const QString order = QString::number(orderRemovesFirst() ? firstRecordNumber
                                                                  : secondRecordNumber);
        line1 += removeCriterion == -1
            ? QStringLiteral("Remove record <%1> by order:").arg(order)
            : QStringLiteral("Remove record <%1> by order: > %2").arg(order, values);
        break;
    }
    }
    const CatalogIO io;
    const QString recordLine = QStringLiteral("%1 :>     %2 - %3");
    duplicatesText += line1 + QLatin1Char('\n');
    duplicatesText += recordLine.arg(QString::number(foundCount),
                                     QString::number(firstRecordNumber),
                                     io.recordToText(firstRecord))
        + QLatin1Char('\n');
    duplicatesText += recordLine.arg(QString::number(foundCount),
                                     QString::number(secondRecordNumber),
                                     io.recordToText(secondRecord))
        + QLatin1Char('\n');
    if (interactive)
        observer->statusChanged(line1);
}

void DuplicateWalk::removeFirst()
{
    if (foundCount <= stopLimit)
        duplicatesText += removedLine("      Removed record %1 \n", firstRecordNumber);
    passFirst(true);
}

void DuplicateWalk::removeSecond()
{
    if (foundCount <= stopLimit)
        duplicatesText += removedLine("      Removed record %1 \n", secondRecordNumber);
    eraseSecond();
}

// The next entry is looked up before the link is cut. With entries 0 to 3 and the first position
// at 1, erasing joins 0 to 2 and beforeFirst stays 0; keeping makes beforeFirst 1. Either way the
// first position becomes 2 and the second 3.
void DuplicateWalk::passFirst(bool eraseIt)
{
    const int passed = firstEntry;
    firstEntry = after(firstEntry);
    if (eraseIt)
        links.erase(passed, beforeFirst);
    else
        beforeFirst = passed;
    // The new first record meets every entry after it, also those that lay between the
    // pair's two records, so one run finds pairs that interleave.
    secondAfterFirst();
}

// The first record stays in place and meets the remaining followers, so in a group of three close
// records it can lose both others, one search after the other. beforeSecond needs no change, being
// still the entry before the new second.
void DuplicateWalk::eraseSecond()
{
    const int removed = secondEntry;
    secondEntry = after(secondEntry);
    links.erase(removed, beforeSecond);
}

// Acts on the decision left by pairFound(), so it may run only straight after a search that found
// a pair. When undecided, the second record goes only if removeFirstOnTie is false and
// removeSecondOnTie is true.
void DuplicateWalk::removeByDecision()
{
    switch (removeDupFunc->result) {
    case RemoveDupFunc::RemoveFirst: removeFirst(); break;
    case RemoveDupFunc::RemoveSecond: removeSecond(); break;
    default:
        if (orderRemovesFirst())
            removeFirst();
        else
            removeSecond();
        break;
    }
}

void DuplicateWalk::showFailure(int code)
{
    progress.flush();
    observer->statusChanged(code == ReadError ? DuplicateTexts::readErrorStatus()
                                              : DuplicateTexts::unexpectedEndStatus());
}

void DuplicateWalk::removeDuplicates()
{
    // A run that is already over is not closed a second time.
    if (interactive || finished() || failed())
        return;
    for (;;) {
        // An exhausted search leaves both positions at the end, so the loop closes the run here on
        // its next round.
        if (finished()) {
            closeAutomatic();
            return;
        }
        scanState = identifyDuplicates();
        if (scanState == PairFound)
            removeByDecision();
        if (failed()) {
            showFailure(scanState);
            return;
        }
    }
}

void DuplicateWalk::closeAutomatic()
{
    const QString text = DuplicateTexts::closing(foundCount);
    // The progress first: the status line keeps the closing text.
    progress.set(entryCount);
    progress.flush();
    observer->statusChanged(text);
    observer->identificationClosed(text);
}

// A found pair has already been shown from within the search; only a failure or the end still
// needs reporting here.
void DuplicateWalk::findNextPair()
{
    scanState = identifyDuplicates();
    if (failed()) {
        showFailure(scanState);
        return;
    }
    if (scanState == Exhausted) {
        QString text;
        if (foundCount > 0) {
            text = DuplicateTexts::found(foundCount);
        } else {
            progress.set(entryCount);
            text = interactiveNotFound();
        }
        progress.flush();
        observer->statusChanged(text);
        observer->identificationClosed(text);
        return;
    }
    progress.flush();
}

bool DuplicateWalk::findNext(Choice choice)
{
    // Tested before the choice, so a missing row is not complained about once the identification
    // is over.
    if (finished() || failed())
        return true;
    if (foundCount > 0 && choice == Choice::None)
        return false;
    switch (choice) {
    case Choice::RemoveFirst:
        duplicatesText += removedLine("      Your choise: remove record %1 \n", firstRecordNumber);
        passFirst(true);
        break;
    case Choice::RemoveSecond:
        duplicatesText += removedLine("      Your choice: remove record %1 \n", secondRecordNumber);
        eraseSecond();
        break;
    case Choice::LeaveIntact:
        // Both records stay; the first is not compared with later records any more.
        duplicatesText += QStringLiteral("      Your choice: Leave intact \n");
        passFirst(false);
        break;
    // Reached only while the count is 0, as the test above turns None away otherwise; the search
    // just goes on.
    case Choice::None:
        break;
    }
    findNextPair();
    return true;
}

void DuplicateWalk::continueAutomatically()
{
    duplicatesText += QStringLiteral("\nContinue autoremoval of dublicates\n");
    // The positions still stand on the shown pair, so the search finds and counts it again. With
    // pair 5 on show the count drops to 4 and comes back to 5.
    --foundCount;
    // removeDuplicates() does nothing while this flag is set, so it is lowered for the call and
    // raised again after it.
    interactive = false;
    removeDuplicates();
    interactive = true;
}

void DuplicateWalk::stopHere()
{
    // The shown pair was counted when found but not decided: stopping at pair 5 reports the first
    // 4. Records removed before this stay removed.
    --foundCount;
    const QString text =
        QStringLiteral("Found first %1 duplicates. Identification complited.").arg(foundCount);
    duplicatesText += QLatin1Char('\n') + text + QStringLiteral("\n\n");
    interactive = false;
    observer->statusChanged(text);
    observer->identificationClosed(text);
}
