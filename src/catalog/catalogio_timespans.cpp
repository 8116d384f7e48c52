// The time spans of two catalogs: their first and last record times, ordered to the
// hundredth of a second, and the arrangement of the second span against the first.

#include "catalogio.h"

#include "calendar.h"

#include <cstring>

namespace {

// The arrangements of three and four distinct points, by the signs of their tags in
// ascending time ('+' the first catalog, '-' the second).
struct Arrangement {
    const char *signs;
    SubstituteMode mode;
};

const Arrangement arrangements[] = {
    {"--++", SubstituteMode::Prepend},
    {"-+-+", SubstituteMode::ReplaceFirst},
    {"-++-", SubstituteMode::ReplaceAll},
    {"+--+", SubstituteMode::ReplaceInside},
    {"+-+-", SubstituteMode::ReplaceLast},
    {"++--", SubstituteMode::Append},
    {"--+", SubstituteMode::ReplaceFirst},
    {"-+-", SubstituteMode::ReplaceAll},
    {"+--", SubstituteMode::ReplaceLast},
};

char signOf(qint32 tag)
{
    return tag > 0 ? '+' : tag < 0 ? '-' : '0';
}

} // namespace

bool CatalogIO::collectTimeSpans(const QString &firstFileName, const QString &secondFileName)
{
    CatalogEnds first;
    CatalogEnds second;
    if (!readCatalogEnds(firstFileName, first) || !readCatalogEnds(secondFileName, second))
        return false;
    // The records each file holds, whatever its header counts.
    firstCount = first.recordCount();
    secondCount = second.recordCount();

    // A catalog without records has no span and gives no points. The second catalog's
    // points go in first, so they stand for a time that both catalogs share.
    const bool firstHasRecords = firstCount > 0;
    const bool secondHasRecords = secondCount > 0;
    if (secondHasRecords) {
        timePoints.insert({recordTimeKey(second.first), -1});
        timePoints.insert({recordTimeKey(second.last), -secondCount});
    }
    if (firstHasRecords) {
        timePoints.insert({recordTimeKey(first.first), +1});
        timePoints.insert({recordTimeKey(first.last), +firstCount});
    }
    for (const TimePoint &point : timePoints) {
        pointTimes.append(point.time);
        pointTags.append(point.tag);
    }
    classifyTimeSpans(firstHasRecords, secondHasRecords);
    return true;
}

void CatalogIO::classifyTimeSpans(bool firstHasRecords, bool secondHasRecords)
{
    substituteMode = SubstituteMode::Undefined;
    // Nothing to put in: undefined. Nothing to put it into: the second replaces it all.
    if (!secondHasRecords)
        return;
    if (!firstHasRecords) {
        substituteMode = SubstituteMode::ReplaceAll;
        return;
    }
    const int n = pointTags.size();
    if (n == 2) {
        substituteMode = SubstituteMode::ReplaceAll;
        return;
    }
    char signs[5] = {};
    for (int i = 0; i < n && i < 4; ++i)
        signs[i] = signOf(pointTags.at(i));
    for (const Arrangement &arrangement : arrangements) {
        if (std::strcmp(signs, arrangement.signs) == 0) {
            substituteMode = arrangement.mode;
            return;
        }
    }
}
