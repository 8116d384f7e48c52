#pragma once
// The pass of the magnitude conversion: every record of the working catalog that the time
// index lists gets its output magnitudes from its own old magnitudes through the
// conversion records. The records are read in large blocks and the converted catalog is
// written completely beside the working catalog, then put in its place in one rename;
// everything else in the file (header, other fields, records the index does not list, a
// partial record at the end) comes through byte for byte. On any failure the working
// catalog stays as it was and the failure's message is kept.

#include "catalogrewriter.h"
#include "magnitudetransform.h"
#include "timeindex.h"

#include <QList>

#include <functional>
#include <vector>

class MagnitudeConversion : public CatalogRewriter
{
public:
    using Combination = MagnitudeTransform::Combination;
    // Told now and then the position in the file (from 1) of the record just converted.
    using Progress = std::function<void(qint64 position)>;

    // catalog: the working catalog, open for reading; target: its path.
    MagnitudeConversion(QFile &catalog, const QString &target) : CatalogRewriter(catalog, target)
    {
    }

    // Entry i of combiners is the combination of entry i of transforms. On success `count`
    // is the number of records converted.
    bool convert(const TimeIndex &index, const QList<MagnitudeTransform *> &transforms,
                 const std::vector<Combination> &combiners, const Progress &progress = {});

    // The new magnitudes of one record, each record computed from the old ones.
    static void convertRecord(CatalogRecord &record, const QList<MagnitudeTransform *> &transforms,
                              const std::vector<Combination> &combiners);
};
