#pragma once
// The texts that the duplicate removal and the merge and comparison of catalogs share:
// the closing line of an identification, the status line after a failed read and the
// line that ends a pair list at its stop limit.

#include <QString>

namespace DuplicateTexts {

inline QString notFound() { return QStringLiteral("Duplicates have not found.Identification complited"); }
inline QString found(int count)
{
    return QStringLiteral("Found %1 duplicates. Identification complited.").arg(count);
}
// The closing line for a count: not found, or found.
inline QString closing(int count) { return count == 0 ? notFound() : found(count); }
inline QString readErrorStatus() { return QStringLiteral("An reading error catalog has occurred"); }
inline QString unexpectedEndStatus() { return QStringLiteral("An expected eof catalog has occurred"); }
inline QString stopInfo(int stopLimit)
{
    return QStringLiteral("Stop info: number of doubles more than %1 ... \n").arg(stopLimit);
}

} // namespace DuplicateTexts
