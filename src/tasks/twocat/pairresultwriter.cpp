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

PairResultWriter::PairResultWriter(const PairIdentification &pairs) : pairs(pairs) {}

QString PairResultWriter::resultPath() const
{
    return QFileInfo(pairs.firstCatalogPath).dir().filePath(tempBinFileName());
}

PairResultWriter::Choice PairResultWriter::choiceOf(int mode)
{
    switch (mode) {
    case PairIdentification::Intersection: return &PairResultWriter::keyedFirst;
    case PairIdentification::Difference: return &PairResultWriter::unkeyedFirst;
    case PairIdentification::Equivalence: return &PairResultWriter::anyKeyed;
    case PairIdentification::Nonequivalence: return &PairResultWriter::keptUnkeyed;
    default: return &PairResultWriter::anyKept;
    }
}

bool PairResultWriter::writeTwoCatalogResult(int mode)
{
    const bool markOrigin
        = mode == PairIdentification::Equivalence || mode == PairIdentification::Nonequivalence;
    return write(choiceOf(markOrigin ? mode : PairIdentification::Merge), Origin::TwoCatalogs,
                 markOrigin);
}

bool PairResultWriter::writeIntersection()
{
    return write(choiceOf(PairIdentification::Intersection), Origin::OneCatalog, false);
}

bool PairResultWriter::writeDifference()
{
    return write(choiceOf(PairIdentification::Difference), Origin::OneCatalog, false);
}

qint64 PairResultWriter::recordCount(int mode) const
{
    return count(choiceOf(mode));
}

qint64 PairResultWriter::count(Choice choice) const
{
    qint64 records = 0;
    for (std::size_t i = 0; i < pairs.entries().size(); ++i)
        records += (this->*choice)(i) ? 1 : 0;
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

bool PairResultWriter::write(Choice choice, Origin origin, bool markOrigin)
{
    const std::vector<PairIdentification::Entry> &entries = pairs.entries();
    const qint32 records = qint32(count(choice));

    const QString target = resultPath();
    AtomicFileWriter out(target);
    const auto writeFailed = [&](const QString &message) {
        return fail(message, withReason(target, out.errorString()));
    };
    if (!out.open())
        return writeFailed(cannotOpenTemporaryOutput());
    if (!pairs.indicatorRead())
        return fail(readingRecordError(1), pairs.firstCatalogPath);

    // The header (count, the first catalog's format indicator, zeros) and the records
    // leave in blocks; a failed block is traced to the byte where the write stopped.
    std::vector<char> block;
    block.reserve(sizeof(CatalogHeader) + blockRecords * sizeof(CatalogRecord));
    block.resize(sizeof(CatalogHeader), 0);
    std::memcpy(block.data(), &records, sizeof records);
    std::memcpy(block.data() + 4, pairs.indicator(), 4);
    std::vector<qint32> blockReferences;  // the records of the block, by reference
    qint64 blockStart = 0;                // the position (from 0) of its first record
    const auto flush = [&]() {
        if (out.write(block.data(), qint64(block.size()))) {
            blockStart += qint64(blockReferences.size());
            block.clear();
            blockReferences.clear();
            return true;
        }
        const qint64 at = out.written();
        if (at < 4)
            return writeFailed(writingCountError());
        if (at < qint64(sizeof(CatalogHeader)))
            return writeFailed(writingIndicatorError());
        const qint64 position = (at - qint64(sizeof(CatalogHeader))) / qint64(sizeof(CatalogRecord));
        const std::size_t inBlock = std::size_t(position - blockStart);
        return writeFailed(recordWriteError(
            origin, position + 1, inBlock < blockReferences.size() ? blockReferences[inBlock] : 0));
    };

    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!(this->*choice)(i))
            continue;
        const qint32 reference = entries[i].reference;
        CatalogRecord record = pairs.record(reference);
        if (markOrigin)
            record.intensity = reference >= 0 ? 1 : 2;
        const char *bytes = reinterpret_cast<const char *>(&record);
        block.insert(block.end(), bytes, bytes + sizeof record);
        blockReferences.push_back(reference);
        if (blockReferences.size() == blockRecords && !flush())
            return false;
    }
    if (!block.empty() && !flush())
        return false;
    if (!out.commit())
        return writeFailed(writingError());
    // The complete result takes the first catalog's place in one rename.
    if (std::rename(QFile::encodeName(target).constData(),
                    QFile::encodeName(pairs.firstCatalogPath).constData())
        != 0)
        return fail(writingError(), withReason(pairs.firstCatalogPath, qt_error_string(errno)));
    return true;
}
