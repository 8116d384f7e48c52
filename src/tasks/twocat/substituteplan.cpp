#include "substituteplan.h"

namespace {

SubstitutePlan placed(SubstituteMode mode, qint64 from, qint64 to)
{
    SubstitutePlan plan;
    plan.mode = mode;
    plan.from = from;
    plan.to = to;
    return plan;
}

SubstitutePlan failed(SubstitutePlan::Failure failure)
{
    SubstitutePlan plan;
    plan.failure = failure;
    return plan;
}

// The plan that puts the add-in between records from - 1 and to, with the times that the
// protocol quotes of the records kept around it.
SubstitutePlan placedAmong(SubstituteMode mode, qint64 from, qint64 to,
                           const SpanPositions &positions)
{
    SubstitutePlan plan = placed(mode, from, qMax(to, from));
    // In a catalog out of time order the record ahead of `from` may be the only one kept
    // ahead of the add-in, with no earlier time to quote.
    if (from > 0)
        plan.timeBefore = positions.hasTimeBefore() ? positions.timeBefore()
                                                    : positions.timeAheadOfFrom();
    if (positions.hasTo() && plan.to == positions.to())
        plan.timeOfTo = positions.timeOfTo();
    return plan;
}

// The add-in goes in by its span: records before it stay in front, records within it go,
// records after it stay behind; the arrangement is the one that this amounts to.
SubstitutePlan bySpan(qint64 n, const SpanPositions &positions)
{
    const qint64 from = positions.hasFrom() ? positions.from() : n;
    const qint64 to = qMax(positions.hasTo() ? positions.to() : n, from);
    SubstituteMode mode = SubstituteMode::ReplaceInside;
    if (from == 0 && to == 0)
        mode = SubstituteMode::Prepend;
    else if (from == n)
        mode = SubstituteMode::Append;
    else if (from == 0 && to == n)
        mode = SubstituteMode::ReplaceAll;
    else if (from == 0)
        mode = SubstituteMode::ReplaceFirst;
    else if (to == n)
        mode = SubstituteMode::ReplaceLast;
    return placedAmong(mode, from, to, positions);
}

} // namespace

bool SubstitutePlan::needsPositions(SubstituteMode spansMode, qint64 progressRecords,
                                    qint64 addInRecords)
{
    return progressRecords > 0 && addInRecords > 0 && spansMode != SubstituteMode::Prepend
        && spansMode != SubstituteMode::Append;
}

SubstitutePlan SubstitutePlan::make(SubstituteMode spansMode, qint64 progressRecords,
                                    qint64 addInRecords, const SpanPositions &positions)
{
    const qint64 n = progressRecords;
    // An add-in without records changes nothing; a catalog in progress without records
    // becomes the add-in.
    if (addInRecords <= 0)
        return placed(SubstituteMode::Append, n, n);
    if (n <= 0)
        return placed(SubstituteMode::ReplaceAll, 0, 0);
    switch (spansMode) {
    case SubstituteMode::Prepend:
        return placed(spansMode, 0, 0);
    case SubstituteMode::Append:
        return placed(spansMode, n, n);
    case SubstituteMode::ReplaceAll:
        // Only where no record of the catalog in progress lies outside the add-in's span.
        if (!positions.outsideSpan())
            return placed(spansMode, 0, n);
        break;
    case SubstituteMode::ReplaceInside:
        if (!positions.hasFrom())
            return failed(Failure::NoStart);
        if (!positions.hasTo())
            return failed(Failure::NoEnd);
        return placedAmong(spansMode, positions.from(), positions.to(), positions);
    case SubstituteMode::ReplaceFirst:
        if (!positions.hasTo())
            return failed(Failure::NoEnd);
        return placedAmong(spansMode, 0, positions.to(), positions);
    case SubstituteMode::ReplaceLast:
        if (positions.hasFrom())
            return placedAmong(spansMode, positions.from(), n, positions);
        break;
    case SubstituteMode::Undefined:
        break;
    }
    return bySpan(n, positions);
}
