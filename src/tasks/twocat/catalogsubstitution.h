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
    // on success, appends the protocol text of the add-in to substituteText. False after a
    // failure that has been reported; the catalog in progress and substituteText are then
    // unchanged.
    bool substitute(const QString &progressCatalogPath, const QString &addInPath,
                    QString &substituteText);

    // Copies the next n records from the read position of `in` to `out`, 1000 records per
    // read and write; false after a failure that it has reported.
    bool copyRecords(QIODevice &in, AtomicFileWriter &out, qint64 n);

    // The plan of the last call that got as far as making one.
    const SubstitutePlan &plan() const { return lastPlan; }

private:
    // The plan for the arrangement of the spans, with the positions of the add-in's span in
    // the catalog in progress where it needs them.
    bool makePlan(SubstituteMode spansMode, QFile &progress, QFile &addIn, qint64 n, qint64 m);
    // The header and the records of the plan.
    bool writeResult(QFile &progress, QFile &addIn, qint64 n, qint64 m, AtomicFileWriter &out);
    // Copies records [first, first + n) of `in`.
    bool copyPart(QFile &in, qint64 first, qint64 n, AtomicFileWriter &out);
    // A failure whose message comes after the caller's wait cursor has gone.
    void reportAfterCursor(const QString &message, const QString &name);

    SubstituteFeedback &feedback;
    SubstitutePlan lastPlan;
};
