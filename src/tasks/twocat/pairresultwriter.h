#pragma once
// Writes the result of a merge or a comparison from what pair identification left: the
// merge of both catalogs, or the intersection, difference, equivalence or
// nonequivalence of the initial and the reference catalog. The records come from
// memory, in index order, in one sequential write of the work file "tempbin" (through
// the atomic writer), which then takes the place of the first catalog. A failure is
// reported, leaves the first catalog as it was and returns false.

#include "pairidentification.h"

class PairResultWriter
{
public:
    explicit PairResultWriter(const PairIdentification &pairs);

    // The merge (mode 0): every first-catalog record and every second-catalog record in
    // no pair. Equivalence (3) and Nonequivalence (4): the records their operations
    // choose, with the intensity replaced by the record's origin (1 first, 2 second).
    bool writeTwoCatalogResult(int mode);
    // The paired first-catalog records, each once.
    bool writeIntersection();
    // The first-catalog records in no pair.
    bool writeDifference();
    // The paired records of both catalogs.
    bool writeEquivalence();
    // The records of both catalogs in no pair.
    bool writeNonequivalence();

    // The records that the writer of a mode (0 merge, 1 to 4 the comparisons) writes.
    qint64 recordCount(int mode) const;

    // Where the result is written before it replaces the first catalog: "tempbin" in the
    // first catalog's folder.
    QString resultPath() const;

private:
    enum class Origin { OneCatalog, TwoCatalogs };
    using Choice = bool (PairResultWriter::*)(std::size_t) const;

    static Choice choiceOf(int mode);
    qint64 count(Choice choice) const;
    bool write(Choice choice, Origin origin, bool markOrigin);
    bool fail(const QString &message, const QString &name = QString()) const;
    QString recordWriteError(Origin origin, qint64 position, qint32 reference) const;

    bool anyKept(std::size_t i) const { return pairs.kept(i); }
    bool keyedFirst(std::size_t i) const { return isFirst(i) && pairs.keyed(i); }
    bool unkeyedFirst(std::size_t i) const { return isFirst(i) && !pairs.keyed(i); }
    bool anyKeyed(std::size_t i) const { return pairs.keyed(i); }
    bool keptUnkeyed(std::size_t i) const { return pairs.kept(i) && !pairs.keyed(i); }
    bool isFirst(std::size_t i) const { return pairs.entries()[i].reference >= 0; }

    const PairIdentification &pairs;
};
