#pragma once
// Where an add-in goes in the catalog in progress: the records [0, from) of the catalog in
// progress, then the whole add-in, then the records [to, N) of the catalog in progress,
// with the arrangement that names it in the protocol and the times the protocol text
// quotes. Made from the arrangement of the two time spans and, where it needs them, the
// positions of the add-in's span in the catalog in progress.

#include "spanpositions.h"
#include "substitutemode.h"

struct SubstitutePlan {
    enum class Failure {
        None,
        NoStart,  // no record at or after the add-in's start where the arrangement needs one
        NoEnd     // no record after the add-in's end where the arrangement needs one
    };

    SubstituteMode mode = SubstituteMode::Undefined;
    qint64 from = 0;
    qint64 to = 0;
    TimeKey timeBefore = 0;  // the last record kept ahead of the add-in
    TimeKey timeOfTo = 0;    // the first record kept after the add-in
    Failure failure = Failure::None;

    // The records of the result; `to` is never below `from`, so no record comes twice.
    qint64 count(qint64 progressRecords, qint64 addInRecords) const
    {
        return from + addInRecords + progressRecords - to;
    }

    // True when the plan for `spansMode` needs the positions of the add-in's span.
    static bool needsPositions(SubstituteMode spansMode, qint64 progressRecords,
                               qint64 addInRecords);

    // `spansMode` classifies the two spans; the record counts are the whole records of the
    // two files. `positions` are read only where needsPositions says so.
    static SubstitutePlan make(SubstituteMode spansMode, qint64 progressRecords,
                               qint64 addInRecords, const SpanPositions &positions);
};
