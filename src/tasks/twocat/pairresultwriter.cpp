/*
 * Writes the outcome of a walked pair identification as one binary catalog: a header, then the
 * chosen records in index order. A mode becomes a test on index entries in withChoice, and write
 * applies that test twice, first to count and then to copy. The result grows in a temporary file
 * and takes the target's place at the end. The catalogs and the index must still be loaded, so
 * release may come only after the writing.
 */
#include "pairresultwriter.h"

#include "atomicfilewriter.h"
#include "catalogfilemessages.h"
#include "catalogheader.h"
#include "dictionary.h"
#include "pairobserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace CatalogFileMessage;

namespace {

// Records go to the file in blocks of this many.
constexpr std::size_t blockRecords = 32768;

} // namespace

// An empty target means the result replaces the first catalog, whose path is read here and so must
// be set before construction.
PairResultWriter::PairResultWriter(const PairIdentification &pairs, const QString &target)
    : pairs(pairs), target(target.isEmpty() ? pairs.firstCatalogPath : target)
{
}

// The file lies in the target's own directory, so the final rename does not have to cross file
// systems.
QString PairResultWriter::resultPath() const
{
    return QFileInfo(target).dir().filePath(tempBinFileName());
}

// Each test is a lambda of its own type, so action must be generic and return the same type for
// all of them. What counts as keyed depends on the compareMode of the walk.
template <class Action>
auto PairResultWriter::withChoice(int mode, Action action) const
{
    const PairIdentification &p = pairs;
    switch (mode) {
    case PairIdentification::Intersection:
        return action([this, &p](std::size_t i) { return isFirst(i) && p.keyed(i); });
    case PairIdentification::Difference:
        return action([this, &p](std::size_t i) { return isFirst(i) && !p.keyed(i); });
    case PairIdentification::Equivalence:
        return action([&p](std::size_t i) { return p.keyed(i); });
    case PairIdentification::Nonequivalence:
        // A pair's first-catalog member is still kept, so the keyed test is what drops it; only
        // records without a partner remain.
        return action([&p](std::size_t i) { return p.kept(i) && !p.keyed(i); });
    default:
        return action([&p](std::size_t i) { return p.kept(i); });
    }
}

// Merge, Intersection and Difference all write the merged catalog here; the other two modes select
// their own records and mark their origin.
bool PairResultWriter::writeTwoCatalogResult(int mode)
{
    const bool markOrigin
        = mode == PairIdentification::Equivalence || mode == PairIdentification::Nonequivalence;
    return withChoice(markOrigin ? mode : PairIdentification::Merge, [&](auto chosen) {
        return write(chosen, Origin::TwoCatalogs, markOrigin);
    });
}

bool PairResultWriter::writeIntersection()
{
    return writeFirstCatalogRecords(PairIdentification::Intersection);
}

bool PairResultWriter::writeDifference()
{
    return writeFirstCatalogRecords(PairIdentification::Difference);
}

bool PairResultWriter::writeFirstCatalogRecords(int mode)
{
    return withChoice(mode, [&](auto chosen) { return write(chosen, Origin::OneCatalog, false); });
}

qint64 PairResultWriter::recordCount(int mode) const
{
    return withChoice(mode, [this](auto chosen) { return count(chosen); });
}

template <class Choice>
qint64 PairResultWriter::count(Choice chosen) const
{
    qint64 records = 0;
    for (std::size_t i = 0; i < pairs.entries().size(); ++i)
        records += chosen(i) ? 1 : 0;
    return records;
}

bool PairResultWriter::writeEquivalence()
{
    return writeTwoCatalogResult(PairIdentification::Equivalence);
}

bool PairResultWriter::writeNonequivalence()
{
    return writeTwoCatalogResult(PairIdentification::Nonequivalence);
}

bool PairResultWriter::fail(const QString &message, const QString &name) const
{
    pairs.reporter().criticalError(message, name);
    return false;
}

QString PairResultWriter::recordWriteError(Origin origin, qint64 position, qint32 reference) const
{
    if (origin == Origin::OneCatalog)
        return writingRecordError(position);
    return (reference >= 0
                ? QStringLiteral("An writing  buffer error has occurred (rec %1)")
                : QStringLiteral("An writing error has occurred (rec %1)"))
        .arg(position);
}

template <class Choice>
bool PairResultWriter::write(Choice chosen, Origin origin, bool markOrigin)
{
    const std::vector<qint32> &entries = pairs.entries();
    // The count stands in front of the records, so it takes a pass of its own before the first
    // block can leave.
    const qint32 records = qint32(count(chosen));

    const QString result = resultPath();
    AtomicFileWriter out(result);
    const auto writeFailed = [&](const QString &message) {
        return fail(message, withReason(result, out.errorString()));
    };
    if (!out.open())
        return writeFailed(cannotOpenTemporaryOutput());
    if (!pairs.indicatorRead())
        return fail(readingRecordError(1), pairs.firstCatalogPath);

    // The header (count, the first catalog's format indicator, zeros) and the records
    // leave in blocks; a failed block is traced to the byte where the write stopped.
    std::vector<char> block(sizeof(CatalogHeader) + blockRecords * sizeof(CatalogRecord));
    std::memcpy(block.data(), &records, sizeof records);
    std::memcpy(block.data() + 4, pairs.indicator(), 4);
    // The header counts as filled from the start, so it leaves with the first block, even when no
    // record is chosen; later blocks hold records alone.
    std::size_t filled = sizeof(CatalogHeader);
    std::vector<qint32> blockReferences;  // the records of the block, by reference
    blockReferences.reserve(blockRecords);
    qint64 blockStart = 0;                // the position (from 0) of its first record
    const auto flush = [&]() {
        if (out.write(block.data(), qint64(filled))) {
            blockStart += qint64(blockReferences.size());
            filled = 0;
            blockReferences.clear();
            return true;
        }
        const qint64 at = out.written();
        if (at < 4)
            return writeFailed(writingCountError());
        if (at < qint64(sizeof(CatalogHeader)))
            return writeFailed(writingIndicatorError());
        // Whole records before the stop give the position from 0: with blockStart 32768 and two
        // records of the block written, position is 32770, inBlock is 2 and the message names
        // record 32771.
        const qint64 position = (at - qint64(sizeof(CatalogHeader))) / qint64(sizeof(CatalogRecord));
        const std::size_t inBlock = std::size_t(position - blockStart);
        return writeFailed(recordWriteError(
            origin, position + 1, inBlock < blockReferences.size() ? blockReferences[inBlock] : 0));
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!chosen(i))
            continue;
        const qint32 reference = entries[i];
        CatalogRecord record = pairs.record(reference);
        // The mark goes into the copy; the loaded record keeps its intensity for a later write.
        if (markOrigin)
            record.intensity = reference >= 0 ? 1 : 2;
        std::memcpy(block.data() + filled, &record, sizeof record);
        filled += sizeof record;
        blockReferences.push_back(reference);
        if (blockReferences.size() == blockRecords && !flush())
            return false;
    }
    if (filled > 0 && !flush())
        return false;
    // Until the rename below succeeds, a failure leaves the target as it was.
    if (!out.commit())
        return writeFailed(writingError());
    // The complete result takes the first catalog's place in one rename.
    if (std::rename(QFile::encodeName(result).constData(), QFile::encodeName(target).constData())
        != 0)
        return fail(writingError(), withReason(target, qt_error_string(errno)));
    return true;
}
