/*
 * Ties the members of a ProjectParameters to fixed ids, so that a member left unset or pointing at
 * another parameter's value is caught. named() lists the single members with their ids, and
 * verifyComplete() checks that list first and then the conversion lists, whose ids it computes
 * from their positions. Each pointer is tested for null before it is read, then for its id, then
 * for being one of the set's own `values`.
 */
#pragma once
// Every named member of a project parameter set with the id that its value must carry,
// and checks that a set is complete.

#include "projectparameters.h"
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"

#include <QTest>

#include <set>
#include <utility>
#include <vector>

namespace ProjectMembers {

// The pointers are copied out of the set and own nothing, so the list is good only while the set
// keeps these values. A null member is passed on as null for the caller to test. A new single
// parameter needs an entry here, or verifyComplete() will not look at it.
inline std::vector<std::pair<const PropertyValue *, int>> named(const ProjectParameters &p)
{
    // The entries follow the creation order of the default project's table, which makes the two
    // easy to compare; 1001 to 1020 are left out because verifyComplete() reaches them through the
    // conversion lists. The checks themselves do not depend on the order.
    return {
        {p.rangeLatMin, 1}, {p.rangeLatMax, 2}, {p.rangeLonMin, 3}, {p.rangeLonMax, 4},
        {p.rangeDepthMin, 5}, {p.rangeDepthMax, 6}, {p.rangeM1Min, 7}, {p.rangeM1Max, 8},
        {p.rangeM2Min, 9}, {p.rangeM2Max, 10}, {p.rangeM3Min, 11}, {p.rangeM3Max, 12},
        {p.rangeM4Min, 13}, {p.rangeM4Max, 14},
        {p.duplicateDeltaTime, 19}, {p.duplicateDeltaDepth, 20}, {p.duplicateDeltaLatitude, 21},
        {p.duplicateDeltaLongitude, 22}, {p.duplicateDeltaMagnitude, 23},
        {p.duplicateRemoveAction, 24}, {p.duplicateRemoveEqual, 124},
        {p.duplicateRemoveFunction, 25}, {p.duplicatePriorityUsed1, 26},
        {p.duplicatePriorityMagnitude1, 30}, {p.duplicatePriorityUsed2, 27},
        {p.duplicatePriorityMagnitude2, 31}, {p.duplicatePriorityUsed3, 28},
        {p.duplicatePriorityMagnitude3, 32}, {p.duplicatePriorityUsed4, 29},
        {p.duplicatePriorityMagnitude4, 33}, {p.duplicateDeltaMagnitudeFunction, 34},
        {p.duplicateMagnitudeFunction1, 15}, {p.duplicateMagnitudeFunction2, 16},
        {p.duplicateMagnitudeFunction3, 17}, {p.duplicateMagnitudeFunction4, 18},
        {p.twoCatalogDeltaTime, 35}, {p.twoCatalogDeltaDepth, 36},
        {p.twoCatalogDeltaLatitude, 37}, {p.twoCatalogDeltaLongitude, 38},
        {p.twoCatalogDeltaMagnitude, 39}, {p.twoCatalogDeltaMagnitudeFunction, 40},
        {p.twoCatalogMagnitudeFunction1, 41}, {p.twoCatalogMagnitudeFunction2, 42},
        {p.twoCatalogMagnitudeFunction3, 43}, {p.twoCatalogMagnitudeFunction4, 44},
        {p.twoCatalogAssignMagnitudes, 45}, {p.twoCatalogSelectedMagnitude, 46},
        {p.twoCatalogRemovedMagnitude, 47}, {p.mergeAddInList, 49}, {p.compareReference, 48},
        {p.compareMode, 148}, {p.substituteAddInList, 50},
        {p.subcatalogRecord, 51}, {p.subcatalogRecordType, 52}, {p.subcatalogDateMin, 53},
        {p.subcatalogDateMax, 54}, {p.subcatalogNumberMin, 55}, {p.subcatalogNumberMax, 56},
        {p.subcatalogHypocenter, 57}, {p.subcatalogHypocenterType, 58},
        {p.subcatalogLatitudeMin, 59}, {p.subcatalogLatitudeMax, 60},
        {p.subcatalogLongitudeMin, 61}, {p.subcatalogLongitudeMax, 62},
        {p.subcatalogRectangleAcross180, 63}, {p.subcatalogCircleLatitude, 64},
        {p.subcatalogCircleLongitude, 65}, {p.subcatalogCircleRadius, 66},
        {p.subcatalogVertices, 67}, {p.subcatalogPolygonAcross180, 68},
        {p.polygonLatitudes, 69}, {p.polygonLongitudes, 70}, {p.subcatalogDepth, 71},
        {p.subcatalogDepthMin, 72}, {p.subcatalogDepthMax, 73}, {p.subcatalogM1, 74},
        {p.subcatalogM1Min, 75}, {p.subcatalogM1Max, 76}, {p.subcatalogM2, 77},
        {p.subcatalogM2Min, 78}, {p.subcatalogM2Max, 79}, {p.subcatalogM3, 80},
        {p.subcatalogM3Min, 81}, {p.subcatalogM3Max, 82}, {p.subcatalogM4, 83},
        {p.subcatalogM4Min, 84}, {p.subcatalogM4Max, 85}, {p.subcatalogIntensity, 86},
        {p.subcatalogIntensityMin, 87}, {p.subcatalogIntensityMax, 88},
        {p.subcatalogMagnitudeFunction, 89}, {p.subcatalogMagnitudeFunctionType, 90},
        {p.subcatalogMagnitudeMin, 91}, {p.subcatalogMagnitudeMax, 92},
        {p.subcatalogSampleMagnitudeFunction, 93}, {p.subcatalogMagnitudeFunction1, 94},
        {p.subcatalogMagnitudeFunction2, 95}, {p.subcatalogMagnitudeFunction3, 96},
        {p.subcatalogMagnitudeFunction4, 97},
        {p.projectAction, 101}, {p.projectCatalog, 102}, {p.curDocDefDoc, 103},
        {p.projectKind, 104},
    };
}

// Every member and every conversion entry holds a value of its own id that stands in
// `values`; the conversion lists hold four entries each, in id order.
inline void verifyComplete(const ProjectParameters &p)
{
    // Membership goes by address: another object with the same id and text does not count as owned
    // by the set.
    const std::set<const PropertyValue *> owned(p.values.begin(), p.values.end());
    for (const auto &[value, id] : named(p)) {
        // The null test must precede the reading of the id. A failing check returns from this
        // function only, so a caller that goes on afterwards still runs with the failure recorded.
        QVERIFY2(value, qPrintable(QStringLiteral("no value for id %1").arg(id)));
        QCOMPARE(value->id, id);
        QVERIFY(owned.count(value));
    }
    // The sizes are checked before at() is used, here and for each inner list, since at() requires
    // an index within the list.
    QCOMPARE(p.convertModes.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QVERIFY(p.convertModes.at(k));
        QCOMPARE(p.convertModes.at(k)->id, 1001 + k);
        QVERIFY(owned.count(p.convertModes.at(k)));
        QCOMPARE(p.convertFunctions[size_t(k)].size(), 4);
        for (int j = 0; j < 4; ++j) {
            const PropertyTransformFunction *function = p.convertFunctions[size_t(k)].at(j);
            QVERIFY(function);
            // Ids run on through the groups, j fastest: k = 2 and j = 1 give 1005 + 8 + 1 = 1014,
            // and the last, k = j = 3, is 1020.
            QCOMPARE(function->id, 1005 + 4 * k + j);
            QVERIFY(owned.count(function));
        }
    }
}

} // namespace ProjectMembers
