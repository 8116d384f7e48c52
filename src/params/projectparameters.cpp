#include "projectparameters.h"

#include "dictionary.h"
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"

#include <algorithm>
#include <utility>

namespace {

// The magnitude conversion's values have no dictionary rows of their own: ids 1001 to
// 1004 are the combination modes of the outputs M1 to M4, ids 1005 to 1020 their
// magnitude functions, four rows per output.
constexpr int convertModeFirstId = 1001;
constexpr int convertFunctionFirstId = 1005;
constexpr int convertOutputs = 4;
constexpr int convertRows = 4;

// The combination "value": the first priority's magnitude.
QString convertModeDefault() { return QStringLiteral("0"); }

// Row `row` of an output is the identity on magnitude M(row+1), enabled only on the
// output's own magnitude.
QString convertFunctionDefault(int output, int row)
{
    static QString (*const identity[convertRows])() = {
        paramMagnitudeFunction1Default, paramMagnitudeFunction2Default,
        paramMagnitudeFunction3Default, paramMagnitudeFunction4Default};
    const QString enabled = row == output ? QStringLiteral("1") : QStringLiteral("0");
    return enabled + QLatin1Char('@') + identity[row]().section(QLatin1Char('@'), 1);
}

const QString &valueOr(const QString *text, const QString &defaultText)
{
    return text ? *text : defaultText;
}

} // namespace

// One parameter of the table: its id and how a set creates it. `slot` places the
// conversion values in their list; the task and project rows do not use it.
struct ProjectParameters::Row {
    int id;
    int slot;
    void (*make)(ProjectParameters &set, const Row &row, const QString *text);
};

// The rows of the default project in creation order. Each row names, as the dictionary
// does, the accessor of its id, the prefix P of its label and default (P##Label,
// P##Default) and the prefix B of its bounds (B##Lower, B##Upper, B##Decimals) or the
// accessor of its choice items.
const std::vector<ProjectParameters::Row> &ProjectParameters::table()
{
#define ROW(Id, ...) \
    Row { Id(), 0, [](ProjectParameters &s, const Row &, const QString *text) { __VA_ARGS__; } }
#define VALUE_OF(P) valueOr(text, P##Default()), P##Default(), P##Label()
#define FLOAT_ROW(member, Id, P, B)                                                        \
    ROW(Id, s.add(s.member, new PropertyFloatValue(Id(), VALUE_OF(P), B##Lower(), B##Upper(), \
                                                   B##Decimals())))
#define INT_ROW(member, Id, P, B)                                                        \
    ROW(Id, s.add(s.member, new PropertyIntValue(Id(), VALUE_OF(P), B##Lower(), B##Upper(), \
                                                 char(B##Decimals()))))
#define ENUM_ROW(member, Id, P, Items) \
    ROW(Id, s.add(s.member, new PropertyEnumValue(Id(), VALUE_OF(P), Items())))
#define FUNCTION_ROW(member, Id, P) \
    ROW(Id, s.add(s.member, new PropertyTransformFunction(Id(), VALUE_OF(P))))
#define DATETIME_ROW(member, Id, P) \
    ROW(Id, s.add(s.member, new PropertyDateTimeValue(Id(), VALUE_OF(P))))
#define STRING_ROW(member, Id, P) \
    ROW(Id, s.add(s.member, new PropertyStringValue(Id(), VALUE_OF(P))))
#define LIST_ROW(member, Id, P) \
    ROW(Id, s.add(s.member, new PropertyStringListValue(Id(), VALUE_OF(P))))

    static const std::vector<Row> rows = [] {
        std::vector<Row> list = {
            FLOAT_ROW(rangeLatMin, paramRangeLatMinId, paramRangeLatMin, paramRangeLat),
            FLOAT_ROW(rangeLatMax, paramRangeLatMaxId, paramRangeLatMax, paramRangeLat),
            FLOAT_ROW(rangeLonMin, paramRangeLonMinId, paramRangeLonMin, paramRangeLon),
            FLOAT_ROW(rangeLonMax, paramRangeLonMaxId, paramRangeLonMax, paramRangeLon),
            FLOAT_ROW(rangeDepthMin, paramRangeDepthMinId, paramRangeDepthMin, paramRangeDepth),
            FLOAT_ROW(rangeDepthMax, paramRangeDepthMaxId, paramRangeDepthMax, paramRangeDepth),
            FLOAT_ROW(rangeM1Min, paramRangeM1MinId, paramRangeM1Min, paramRangeMagnitude),
            FLOAT_ROW(rangeM1Max, paramRangeM1MaxId, paramRangeM1Max, paramRangeMagnitude),
            FLOAT_ROW(rangeM2Min, paramRangeM2MinId, paramRangeM2Min, paramRangeMagnitude),
            FLOAT_ROW(rangeM2Max, paramRangeM2MaxId, paramRangeM2Max, paramRangeMagnitude),
            FLOAT_ROW(rangeM3Min, paramRangeM3MinId, paramRangeM3Min, paramRangeMagnitude),
            FLOAT_ROW(rangeM3Max, paramRangeM3MaxId, paramRangeM3Max, paramRangeMagnitude),
            FLOAT_ROW(rangeM4Min, paramRangeM4MinId, paramRangeM4Min, paramRangeMagnitude),
            FLOAT_ROW(rangeM4Max, paramRangeM4MaxId, paramRangeM4Max, paramRangeMagnitude),

            INT_ROW(duplicateDeltaTime, paramDuplicateDeltaTimeId, paramDeltaTime, paramDeltaTime),
            INT_ROW(duplicateDeltaDepth, paramDuplicateDeltaDepthId, paramDeltaDepth, paramDeltaDepth),
            FLOAT_ROW(duplicateDeltaLatitude, paramDuplicateDeltaLatitudeId, paramDeltaLatitude,
                      paramDeltaLatitude),
            FLOAT_ROW(duplicateDeltaLongitude, paramDuplicateDeltaLongitudeId, paramDeltaLongitude,
                      paramDeltaLongitude),
            FLOAT_ROW(duplicateDeltaMagnitude, paramDuplicateDeltaMagnitudeId, paramDeltaMagnitude,
                      paramDeltaMagnitude),
            ENUM_ROW(duplicateRemoveAction, paramDuplicateRemoveActionId,
                     paramDuplicateRemoveAction, paramDuplicateRemoveActionItems),
            ENUM_ROW(duplicateRemoveEqual, paramDuplicateRemoveEqualId, paramDuplicateRemoveEqual,
                     paramDuplicateRemoveEqualItems),
            ENUM_ROW(duplicateRemoveFunction, paramDuplicateRemoveFunctionId,
                     paramDuplicateRemoveFunction, paramDuplicateRemoveFunctionItems),
            ENUM_ROW(duplicatePriorityUsed1, paramDuplicatePriorityUsed1Id,
                     paramDuplicatePriorityUsed, paramBooleanItems),
            ENUM_ROW(duplicatePriorityMagnitude1, paramDuplicatePriorityMagnitude1Id,
                     paramDuplicatePriorityMagnitude1, magnitudeNames),
            ENUM_ROW(duplicatePriorityUsed2, paramDuplicatePriorityUsed2Id,
                     paramDuplicatePriorityUsed, paramBooleanItems),
            ENUM_ROW(duplicatePriorityMagnitude2, paramDuplicatePriorityMagnitude2Id,
                     paramDuplicatePriorityMagnitude2, magnitudeNames),
            ENUM_ROW(duplicatePriorityUsed3, paramDuplicatePriorityUsed3Id,
                     paramDuplicatePriorityUsed, paramBooleanItems),
            ENUM_ROW(duplicatePriorityMagnitude3, paramDuplicatePriorityMagnitude3Id,
                     paramDuplicatePriorityMagnitude3, magnitudeNames),
            ENUM_ROW(duplicatePriorityUsed4, paramDuplicatePriorityUsed4Id,
                     paramDuplicatePriorityUsed, paramBooleanItems),
            ENUM_ROW(duplicatePriorityMagnitude4, paramDuplicatePriorityMagnitude4Id,
                     paramDuplicatePriorityMagnitude4, magnitudeNames),
            ENUM_ROW(duplicateDeltaMagnitudeFunction, paramDuplicateDeltaMagnitudeFunctionId,
                     paramDeltaMagnitudeFunction, paramDeltaMagnitudeFunctionItems),
            FUNCTION_ROW(duplicateMagnitudeFunction1, paramDuplicateMagnitudeFunction1Id,
                         paramMagnitudeFunction1),
            FUNCTION_ROW(duplicateMagnitudeFunction2, paramDuplicateMagnitudeFunction2Id,
                         paramMagnitudeFunction2),
            FUNCTION_ROW(duplicateMagnitudeFunction3, paramDuplicateMagnitudeFunction3Id,
                         paramMagnitudeFunction3),
            FUNCTION_ROW(duplicateMagnitudeFunction4, paramDuplicateMagnitudeFunction4Id,
                         paramMagnitudeFunction4),

            INT_ROW(twoCatalogDeltaTime, paramTwoCatalogDeltaTimeId, paramDeltaTime, paramDeltaTime),
            INT_ROW(twoCatalogDeltaDepth, paramTwoCatalogDeltaDepthId, paramDeltaDepth,
                    paramDeltaDepth),
            FLOAT_ROW(twoCatalogDeltaLatitude, paramTwoCatalogDeltaLatitudeId, paramDeltaLatitude,
                      paramDeltaLatitude),
            FLOAT_ROW(twoCatalogDeltaLongitude, paramTwoCatalogDeltaLongitudeId,
                      paramDeltaLongitude, paramDeltaLongitude),
            FLOAT_ROW(twoCatalogDeltaMagnitude, paramTwoCatalogDeltaMagnitudeId,
                      paramDeltaMagnitude, paramDeltaMagnitude),
            ENUM_ROW(twoCatalogDeltaMagnitudeFunction, paramTwoCatalogDeltaMagnitudeFunctionId,
                     paramDeltaMagnitudeFunction, paramDeltaMagnitudeFunctionItems),
            FUNCTION_ROW(twoCatalogMagnitudeFunction1, paramTwoCatalogMagnitudeFunction1Id,
                         paramMagnitudeFunction1),
            FUNCTION_ROW(twoCatalogMagnitudeFunction2, paramTwoCatalogMagnitudeFunction2Id,
                         paramMagnitudeFunction2),
            FUNCTION_ROW(twoCatalogMagnitudeFunction3, paramTwoCatalogMagnitudeFunction3Id,
                         paramMagnitudeFunction3),
            FUNCTION_ROW(twoCatalogMagnitudeFunction4, paramTwoCatalogMagnitudeFunction4Id,
                         paramMagnitudeFunction4),
            ENUM_ROW(twoCatalogAssignMagnitudes, paramTwoCatalogAssignMagnitudesId,
                     paramTwoCatalogAssignMagnitudes, paramBooleanItems),
            ENUM_ROW(twoCatalogSelectedMagnitude, paramTwoCatalogSelectedMagnitudeId,
                     paramTwoCatalogSelectedMagnitude, magnitudeNames),
            ENUM_ROW(twoCatalogRemovedMagnitude, paramTwoCatalogRemovedMagnitudeId,
                     paramTwoCatalogRemovedMagnitude, magnitudeNames),
            LIST_ROW(mergeAddInList, paramTwoCatalogAddInListId, paramTwoCatalogAddInList),
            STRING_ROW(compareReference, paramTwoCatalogSecondCatalogId,
                       paramTwoCatalogSecondCatalog),
            ENUM_ROW(compareMode, paramTwoCatalogCompareModeId, paramTwoCatalogCompareMode,
                     paramTwoCatalogCompareModeItems),

            LIST_ROW(substituteAddInList, paramSubstituteAddInListId, paramSubstituteAddInList),

            ENUM_ROW(subcatalogRecord, paramSubcatalogRecordId, paramSubcatalogRecord,
                     paramBooleanItems),
            ENUM_ROW(subcatalogRecordType, paramSubcatalogRecordTypeId, paramSubcatalogRecordType,
                     paramSubcatalogRecordTypeItems),
            DATETIME_ROW(subcatalogDateMin, paramSubcatalogDateMinId, paramSubcatalogDateMin),
            DATETIME_ROW(subcatalogDateMax, paramSubcatalogDateMaxId, paramSubcatalogDateMax),
            INT_ROW(subcatalogNumberMin, paramSubcatalogNumberMinId, paramSubcatalogNumberMin,
                    recordNumber),
            INT_ROW(subcatalogNumberMax, paramSubcatalogNumberMaxId, paramSubcatalogNumberMax,
                    recordNumber),
            ENUM_ROW(subcatalogHypocenter, paramSubcatalogHypocenterId, paramSubcatalogHypocenter,
                     paramBooleanItems),
            ENUM_ROW(subcatalogHypocenterType, paramSubcatalogHypocenterTypeId,
                     paramSubcatalogHypocenterType, paramSubcatalogHypocenterTypeItems),
            FLOAT_ROW(subcatalogLatitudeMin, paramSubcatalogLatitudeMinId,
                      paramSubcatalogLatitudeMin, fieldLatitude),
            FLOAT_ROW(subcatalogLatitudeMax, paramSubcatalogLatitudeMaxId,
                      paramSubcatalogLatitudeMax, fieldLatitude),
            FLOAT_ROW(subcatalogLongitudeMin, paramSubcatalogLongitudeMinId,
                      paramSubcatalogLongitudeMin, fieldLongitude),
            FLOAT_ROW(subcatalogLongitudeMax, paramSubcatalogLongitudeMaxId,
                      paramSubcatalogLongitudeMax, fieldLongitude),
            ENUM_ROW(subcatalogRectangleAcross180, paramSubcatalogCircleHypocenterId,
                     paramSubcatalogCircleHypocenter, paramBooleanItems),
            FLOAT_ROW(subcatalogCircleLatitude, paramSubcatalogCircleLatitudeId,
                      paramSubcatalogCircleLatitude, fieldLatitude),
            FLOAT_ROW(subcatalogCircleLongitude, paramSubcatalogCircleLongitudeId,
                      paramSubcatalogCircleLongitude, fieldLongitude),
            FLOAT_ROW(subcatalogCircleRadius, paramSubcatalogCircleRadiusId,
                      paramSubcatalogCircleRadius, paramSubcatalogCircleRadius),
            INT_ROW(subcatalogVertices, paramSubcatalogVerticesId, paramSubcatalogVertices,
                    paramSubcatalogVertices),
            ENUM_ROW(subcatalogPolygonAcross180, paramSubcatalogPolygonHypocenterId,
                     paramSubcatalogPolygonHypocenter, paramBooleanItems),
            LIST_ROW(polygonLatitudes, paramSubcatalogVertexLatitudesId,
                     paramSubcatalogVertexLatitudes),
            LIST_ROW(polygonLongitudes, paramSubcatalogVertexLongitudesId,
                     paramSubcatalogVertexLongitudes),
            ENUM_ROW(subcatalogDepth, paramSubcatalogDepthId, paramSubcatalogDepth, paramBooleanItems),
            FLOAT_ROW(subcatalogDepthMin, paramSubcatalogDepthMinId, paramSubcatalogDepthMin,
                      fieldDepth),
            FLOAT_ROW(subcatalogDepthMax, paramSubcatalogDepthMaxId, paramSubcatalogDepthMax,
                      fieldDepth),
            ENUM_ROW(subcatalogM1, paramSubcatalogM1Id, paramSubcatalogM1, paramBooleanItems),
            FLOAT_ROW(subcatalogM1Min, paramSubcatalogM1MinId, paramSubcatalogM1Min, fieldM1),
            FLOAT_ROW(subcatalogM1Max, paramSubcatalogM1MaxId, paramSubcatalogM1Max, fieldM1),
            ENUM_ROW(subcatalogM2, paramSubcatalogM2Id, paramSubcatalogM2, paramBooleanItems),
            FLOAT_ROW(subcatalogM2Min, paramSubcatalogM2MinId, paramSubcatalogM2Min, fieldM2),
            FLOAT_ROW(subcatalogM2Max, paramSubcatalogM2MaxId, paramSubcatalogM2Max, fieldM2),
            ENUM_ROW(subcatalogM3, paramSubcatalogM3Id, paramSubcatalogM3, paramBooleanItems),
            FLOAT_ROW(subcatalogM3Min, paramSubcatalogM3MinId, paramSubcatalogM3Min, fieldM3),
            FLOAT_ROW(subcatalogM3Max, paramSubcatalogM3MaxId, paramSubcatalogM3Max, fieldM3),
            ENUM_ROW(subcatalogM4, paramSubcatalogM4Id, paramSubcatalogM4, paramBooleanItems),
            FLOAT_ROW(subcatalogM4Min, paramSubcatalogM4MinId, paramSubcatalogM4Min, fieldM4),
            FLOAT_ROW(subcatalogM4Max, paramSubcatalogM4MaxId, paramSubcatalogM4Max, fieldM4),
            ENUM_ROW(subcatalogIntensity, paramSubcatalogIntensityId, paramSubcatalogIntensity,
                     paramBooleanItems),
            INT_ROW(subcatalogIntensityMin, paramSubcatalogIntensityMinId,
                    paramSubcatalogIntensityMin, fieldIntensity),
            INT_ROW(subcatalogIntensityMax, paramSubcatalogIntensityMaxId,
                    paramSubcatalogIntensityMax, fieldIntensity),
            ENUM_ROW(subcatalogMagnitudeFunction, paramSubcatalogMagnitudeFunctionId,
                     paramSubcatalogMagnitudeFunction, paramBooleanItems),
            ENUM_ROW(subcatalogMagnitudeFunctionType, paramSubcatalogMagnitudeFunctionTypeId,
                     paramSubcatalogMagnitudeFunctionType, paramBooleanItems),
            FLOAT_ROW(subcatalogMagnitudeMin, paramSubcatalogMagnitudeMinId,
                      paramSubcatalogMagnitudeMin, fieldM1),
            FLOAT_ROW(subcatalogMagnitudeMax, paramSubcatalogMagnitudeMaxId,
                      paramSubcatalogMagnitudeMax, fieldM1),
            ENUM_ROW(subcatalogSampleMagnitudeFunction, paramSubcatalogSampleMagnitudeFunctionId,
                     paramSubcatalogSampleMagnitudeFunction,
                     paramSubcatalogSampleMagnitudeFunctionItems),
            FUNCTION_ROW(subcatalogMagnitudeFunction1, paramSubcatalogMagnitudeFunction1Id,
                         paramMagnitudeFunction1),
            FUNCTION_ROW(subcatalogMagnitudeFunction2, paramSubcatalogMagnitudeFunction2Id,
                         paramMagnitudeFunction2),
            FUNCTION_ROW(subcatalogMagnitudeFunction3, paramSubcatalogMagnitudeFunction3Id,
                         paramMagnitudeFunction3),
            FUNCTION_ROW(subcatalogMagnitudeFunction4, paramSubcatalogMagnitudeFunction4Id,
                         paramMagnitudeFunction4),
        };

        for (int output = 0; output < convertOutputs; ++output)
            list.push_back(Row{convertModeFirstId + output, output,
                               [](ProjectParameters &s, const Row &row, const QString *text) {
                                   s.add(slot(s.convertModes, row.slot),
                                         new PropertyEnumValue(
                                             row.id, valueOr(text, convertModeDefault()),
                                             convertModeDefault(), QString(),
                                             paramDeltaMagnitudeFunctionItems()));
                               }});
        for (int output = 0; output < convertOutputs; ++output) {
            for (int priority = 0; priority < convertRows; ++priority) {
                const int index = output * convertRows + priority;
                list.push_back(Row{convertFunctionFirstId + index, index,
                                   [](ProjectParameters &s, const Row &row, const QString *text) {
                                       const int k = row.slot / convertRows;
                                       const int j = row.slot % convertRows;
                                       const QString defaultText = convertFunctionDefault(k, j);
                                       s.add(slot(s.convertFunctions[size_t(k)], j),
                                             new PropertyTransformFunction(
                                                 row.id, valueOr(text, defaultText), defaultText,
                                                 QString()));
                                   }});
            }
        }

        list.insert(list.end(), {
            LIST_ROW(projectAction, paramProjectActionId, paramProjectAction),
            STRING_ROW(projectCatalog, paramProjectCatalogId, paramProjectCatalog),
            ENUM_ROW(curDocDefDoc, paramProjectParameterSourceId, paramProjectParameterSource,
                     paramProjectParameterSourceItems),
            ENUM_ROW(projectKind, paramProjectKindId, paramProjectKind, paramProjectKindItems),
        });
        return list;
    }();
    return rows;

#undef ROW
#undef VALUE_OF
#undef FLOAT_ROW
#undef INT_ROW
#undef ENUM_ROW
#undef FUNCTION_ROW
#undef DATETIME_ROW
#undef STRING_ROW
#undef LIST_ROW
}

const ProjectParameters::Row *ProjectParameters::rowOf(int id)
{
    // The rows sorted by id, for the reader, which meets the ids in any order.
    static const std::vector<const Row *> byId = [] {
        std::vector<const Row *> sorted;
        for (const Row &row : table())
            sorted.push_back(&row);
        std::sort(sorted.begin(), sorted.end(),
                  [](const Row *a, const Row *b) { return a->id < b->id; });
        return sorted;
    }();
    const auto found = std::lower_bound(byId.begin(), byId.end(), id,
                                        [](const Row *row, int key) { return row->id < key; });
    return found != byId.end() && (*found)->id == id ? *found : nullptr;
}

template <class Value>
void ProjectParameters::add(Value *&member, Value *value)
{
    member = value;
    values.push_back(value);
}

template <class Value>
Value *&ProjectParameters::slot(QList<Value *> &list, int index)
{
    while (list.size() <= index)
        list.append(nullptr);
    return list[index];
}

void ProjectParameters::create(const Row &row, const QString *text) { row.make(*this, row, text); }

ProjectParameters::ProjectParameters()
{
    for (const Row &row : table())
        create(row, nullptr);
}

ProjectParameters::ProjectParameters(const QString &fileName) { valid = load(fileName); }

void ProjectParameters::readValues(const std::vector<std::pair<int, QString>> &pairs)
{
    const std::vector<Row> &rows = table();
    std::vector<bool> present(rows.size(), false);
    for (const auto &[id, text] : pairs) {
        // An id of no parameter is passed over.
        if (const Row *row = rowOf(id)) {
            create(*row, &text);
            present[size_t(row - rows.data())] = true;
        }
    }
    // A file of an earlier version may lack parameters: they take their defaults, so
    // that every member holds a value.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!present[i])
            create(rows[i], nullptr);
    }
}

ProjectParameters::~ProjectParameters()
{
    std::for_each(values.begin(), values.end(), deleteValue);
    values.clear();
    values.shrink_to_fit();
    convertModes.clear();
    for (QList<PropertyTransformFunction *> &list : convertFunctions)
        list.clear();
}

bool ProjectParameters::isModified() const
{
    return std::any_of(values.begin(), values.end(),
                       [](const PropertyValue *value) { return value->isModified(); });
}

bool ProjectParameters::updateModified()
{
    for (PropertyValue *value : values)
        value->setModified(value->value != value->savedValue);
    return isModified();
}

void ProjectParameters::restoreSavedValues()
{
    for (PropertyValue *value : values)
        value->restoreSaved();
}

void ProjectParameters::restoreDefaultValues()
{
    for (PropertyValue *value : values)
        value->restoreDefault();
}

void ProjectParameters::saveValuesAsInitial()
{
    for (PropertyValue *value : values)
        value->saveAsInitial();
}

void ProjectParameters::restoreInitialValues()
{
    for (PropertyValue *value : values)
        value->restoreInitial();
}
