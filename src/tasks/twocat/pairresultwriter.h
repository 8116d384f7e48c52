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
    // The result takes the place of the first catalog, or of `target` where one is given.
    explicit PairResultWriter(const PairIdentification &pairs, const QString &target = QString());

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

    // Calls action with the test of a mode (0 merge, 1 to 4 the comparisons) that says
    // whether the entry at an index position goes into the result.
    template <class Action>
    auto withChoice(int mode, Action action) const;
    template <class Choice>
    qint64 count(Choice chosen) const;
    template <class Choice>
    bool write(Choice chosen, Origin origin, bool markOrigin);
    // Intersection and Difference: records of the first catalog only, unmarked.
    bool writeFirstCatalogRecords(int mode);
    bool fail(const QString &message, const QString &name = QString()) const;
    QString recordWriteError(Origin origin, qint64 position, qint32 reference) const;

    bool isFirst(std::size_t i) const { return pairs.entries()[i] >= 0; }

    const PairIdentification &pairs;
    QString target;
};
