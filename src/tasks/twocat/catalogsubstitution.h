#pragma once
// Puts one add-in catalog into the catalog in progress of the substitute task by its time
// span: in front of it, behind it, among its records or in place of the records that the
// span covers. The result is composed completely under a temporary name beside the catalog
// in progress and only then takes its place, so a failed call leaves it as it was; the
// working catalog is never touched. No widget: messages and the wait cursor go through
// the caller's SubstituteFeedback.

#include "substituteplan.h"

#include <QString>

class AtomicFileWriter;
class QFile;
class QIODevice;
class SubstituteFeedback;

class CatalogSubstitution
{
public:
    explicit CatalogSubstitution(SubstituteFeedback &feedback);

    // Puts the add-in at addInPath into the catalog in progress at progressCatalogPath and,
    // on success, appends the protocol text of the add-in to `text`. False after a failure
    // that has been reported; the catalog in progress and `text` are then unchanged.
    bool substitute(const QString &progressCatalogPath, const QString &addInPath,
                    QString &text);

    // Copies the next n records from the read position of `in` to `out`, 1000 records per
    // read and write; false after a failure that it has reported.
    bool copyRecords(QIODevice &in, AtomicFileWriter &out, qint64 n);

    // The plan of the last call that got as far as making one.
    const SubstitutePlan &plan() const { return lastPlan; }

private:
    // Copies records [first, first + n) of `in`.
    bool copyPart(QFile &in, qint64 first, qint64 n, AtomicFileWriter &out);

    SubstituteFeedback &feedback;
    SubstitutePlan lastPlan;
};
