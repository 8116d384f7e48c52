/*
 * Creates and owns a project's parameter values from one static table of rows, each pairing an id
 * with a function that makes the value. The default constructor runs every row without a text;
 * readValues runs the rows whose ids it is given, then the remaining ones with their defaults.
 * Either way add stores the pointer in a named member or conversion list and also in values, which
 * the modify, save and restore methods walk. The table is built on first use and stays unchanged
 * afterwards, as rowOf keeps pointers into it.
 */
#include "projectparameters.h"

#include "dictionary.h"
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// The magnitude conversion's values have no dictionary rows of their own: ids 1001 to
// 1004 are the combination modes of the outputs M1 to M4, ids 1005 to 1020 their
// magnitude functions, four rows per output.
constexpr int convertModeFirstId = 1001;
// Must not be below convertModeFirstId + convertOutputs (1001 + 4): with a fifth output, mode id
// 1005 would clash with the first function id.
constexpr int convertFunctionFirstId = 1005;
constexpr int convertOutputs = 4;
// Also sizes the two accessor arrays in convertFunctionDefault; a larger number without new
// entries there would leave null function pointers at their ends.
constexpr int convertRows = 4;

// The combination "value": the first priority's magnitude.
QString convertModeDefault() { return QStringLiteral("0"); }

// Row `row` of an output is the identity on magnitude M(row+1), enabled only on the
// output's own magnitude. Its threshold is the lowest magnitude a record may hold, so the
// identity keeps every magnitude the record check accepts, negative ones included (with
// the threshold 0 of the other tasks' functions they would fall to the value below, 0).
QString convertFunctionDefault(int output, int row)
{
    static QString (*const identity[convertRows])() = {
        paramMagnitudeFunction1Default, paramMagnitudeFunction2Default,
        paramMagnitudeFunction3Default, paramMagnitudeFunction4Default};
    static float (*const lowest[convertRows])() = {fieldM1Lower, fieldM2Lower, fieldM3Lower,
                                                    fieldM4Lower};
    // The text is a row of fields joined by @. Fields 0 and 2 are replaced and the others kept
    // from the shared default, which therefore needs at least three fields. For output 2, row 1
    // gets "0" in field 0 and row 2 gets "1".
    QStringList parts = identity[row]().split(QLatin1Char('@'));
    parts[0] = row == output ? QStringLiteral("1") : QStringLiteral("0");
    // Written with a decimal point whatever the user's locale: a lowest magnitude of -1 becomes
    // "-1.0".
    parts[2] = QString::number(double(lowest[row]()), 'f', 1);
    return parts.join(QLatin1Char('@'));
}

// A null text means the default, while an empty text counts as given and is returned as it is. The
// result is a reference, possibly to a temporary such as convertModeDefault() returns, so use it
// only within the expression that makes the call.
const QString &valueOr(const QString *text, const QString &defaultText)
{
    return text ? *text : defaultText;
}

} // namespace

// One parameter of the table: its id and how a set creates it. A conversion value finds
// its place in the conversion lists from its id.
struct ProjectParameters::Row {
    // Must be unique in the table: rowOf finds one row per id, so a second row with the same id
    // would not get its text and would take its default.
    int id;
    // A plain function pointer, so the lambdas stored here cannot capture; what they need comes
    // through the arguments. A null text asks for the default.
    void (*make)(ProjectParameters &set, const Row &row, const QString *text);
};

// Value is deduced from both arguments, so the member and the new object must have the same class:
// a row that pairs an enum member with a float value does not compile.
template <class Value>
void ProjectParameters::add(Value *&member, Value *value)
{
    member = value;
    values.push_back(value);
}

// Grows the list with null pointers up to index, because the ids may come in any order. Index 3 on
// an empty list makes four nulls and returns the last; the others are filled when their own rows
// run. The reference is good only until the list grows again, so add uses it at once.
template <class Value>
Value *&ProjectParameters::slot(QList<Value *> &list, int index)
{
    while (list.size() <= index)
        list.append(nullptr);
    return list[index];
}

// The rows of the default project in creation order. Each row names, as the dictionary
// does, the accessor of its id, the prefix P of its label and default (P##Label,
// P##Default) and the prefix B of its bounds (B##Lower, B##Upper, B##Decimals) or the
// accessor of its choice items.
const std::vector<ProjectParameters::Row> &ProjectParameters::table()
{
// Id is an accessor's bare name, called for the row's id while the table is built. What stands in
// the lambda (default, label, bounds, items) is called anew at each creation. The macros below
// rely on the parameter names s and text.
#define ROW(Id, ...) \
    Row { Id(), [](ProjectParameters &s, const Row &, const QString *text) { __VA_ARGS__; } }
// Expands to three constructor arguments: the text to hold, the default and the label.
#define VALUE_OF(P) valueOr(text, P##Default()), P##Default(), P##Label()
// The separate prefix B lets a minimum and a maximum share limits: subcatalogDepthMin takes its
// default from paramSubcatalogDepthMinDefault but its limits from fieldDepthLower and
// fieldDepthUpper, as subcatalogDepthMax does.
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

// The groups that recur: a minimum and maximum of the range check; the five proximity
// limits of the duplicate and two-catalog tasks (member prefix T, id prefix Q); the use
// flag and magnitude of duplicate priority n; the four priority magnitude functions of
// a task; the switch, minimum and maximum of subcatalog magnitude Mn.
#define RANGE_ROWS(S, B)                                                   \
    FLOAT_ROW(range##S##Min, paramRange##S##MinId, paramRange##S##Min, B), \
        FLOAT_ROW(range##S##Max, paramRange##S##MaxId, paramRange##S##Max, B)
// DELTA_ROWS(twoCatalog, TwoCatalog) pastes together the member twoCatalogDeltaTime and the id
// accessor paramTwoCatalogDeltaTimeId. Default, label and limits come from paramDeltaTime for both
// tasks, so a change there reaches both, while their texts stay apart by id.
#define DELTA_ROWS(T, Q)                                                                    \
    INT_ROW(T##DeltaTime, param##Q##DeltaTimeId, paramDeltaTime, paramDeltaTime),           \
        INT_ROW(T##DeltaDepth, param##Q##DeltaDepthId, paramDeltaDepth, paramDeltaDepth),   \
        FLOAT_ROW(T##DeltaLatitude, param##Q##DeltaLatitudeId, paramDeltaLatitude,          \
                  paramDeltaLatitude),                                                      \
        FLOAT_ROW(T##DeltaLongitude, param##Q##DeltaLongitudeId, paramDeltaLongitude,       \
                  paramDeltaLongitude),                                                     \
        FLOAT_ROW(T##DeltaMagnitude, param##Q##DeltaMagnitudeId, paramDeltaMagnitude,       \
                  paramDeltaMagnitude)
// The use flags share one default and label, whereas each priority's magnitude has a numbered
// default of its own.
#define PRIORITY_ROWS(n)                                                                  \
    ENUM_ROW(duplicatePriorityUsed##n, paramDuplicatePriorityUsed##n##Id,                 \
             paramDuplicatePriorityUsed, paramBooleanItems),                              \
        ENUM_ROW(duplicatePriorityMagnitude##n, paramDuplicatePriorityMagnitude##n##Id,   \
                 paramDuplicatePriorityMagnitude##n, magnitudeNames)
// The tasks that use this macro share these four defaults, and convertFunctionDefault starts from
// them too, so an edit to one also changes the magnitude conversion.
#define FUNCTION_ROWS(T, Q)                                                                       \
    FUNCTION_ROW(T##MagnitudeFunction1, param##Q##MagnitudeFunction1Id, paramMagnitudeFunction1), \
        FUNCTION_ROW(T##MagnitudeFunction2, param##Q##MagnitudeFunction2Id,                       \
                     paramMagnitudeFunction2),                                                    \
        FUNCTION_ROW(T##MagnitudeFunction3, param##Q##MagnitudeFunction3Id,                       \
                     paramMagnitudeFunction3),                                                    \
        FUNCTION_ROW(T##MagnitudeFunction4, param##Q##MagnitudeFunction4Id,                       \
                     paramMagnitudeFunction4)
// MAGNITUDE_ROWS(2) makes subcatalogM2, subcatalogM2Min and subcatalogM2Max, the last two limited
// by fieldM2.
#define MAGNITUDE_ROWS(n)                                                                     \
    ENUM_ROW(subcatalogM##n, paramSubcatalogM##n##Id, paramSubcatalogM##n, paramBooleanItems), \
        FLOAT_ROW(subcatalogM##n##Min, paramSubcatalogM##n##MinId, paramSubcatalogM##n##Min,  \
                  fieldM##n),                                                                 \
        FLOAT_ROW(subcatalogM##n##Max, paramSubcatalogM##n##MaxId, paramSubcatalogM##n##Max,  \
                  fieldM##n)

    // Const once built: rowOf keeps addresses of the elements and readValues subtracts them, and a
    // later push_back could move them.
    static const std::vector<Row> rows = [] {
        // The id, not the member's name, ties a stored text to its member, and the two can differ:
        // subcatalogRectangleAcross180 belongs to paramSubcatalogCircleHypocenterId. Giving a row
        // another id accessor makes existing texts fill a different member.
        std::vector<Row> list = {
            RANGE_ROWS(Lat, paramRangeLat),
            RANGE_ROWS(Lon, paramRangeLon),
            RANGE_ROWS(Depth, paramRangeDepth),
            RANGE_ROWS(M1, paramRangeMagnitude),
            RANGE_ROWS(M2, paramRangeMagnitude),
            RANGE_ROWS(M3, paramRangeMagnitude),
            RANGE_ROWS(M4, paramRangeMagnitude),

            DELTA_ROWS(duplicate, Duplicate),
            ENUM_ROW(duplicateRemoveAction, paramDuplicateRemoveActionId,
                     paramDuplicateRemoveAction, paramDuplicateRemoveActionItems),
            ENUM_ROW(duplicateRemoveEqual, paramDuplicateRemoveEqualId, paramDuplicateRemoveEqual,
                     paramDuplicateRemoveEqualItems),
            ENUM_ROW(duplicateRemoveFunction, paramDuplicateRemoveFunctionId,
                     paramDuplicateRemoveFunction, paramDuplicateRemoveFunctionItems),
            PRIORITY_ROWS(1),
            PRIORITY_ROWS(2),
            PRIORITY_ROWS(3),
            PRIORITY_ROWS(4),
            ENUM_ROW(duplicateDeltaMagnitudeFunction, paramDuplicateDeltaMagnitudeFunctionId,
                     paramDeltaMagnitudeFunction, paramDeltaMagnitudeFunctionItems),
            FUNCTION_ROWS(duplicate, Duplicate),

            DELTA_ROWS(twoCatalog, TwoCatalog),
            ENUM_ROW(twoCatalogDeltaMagnitudeFunction, paramTwoCatalogDeltaMagnitudeFunctionId,
                     paramDeltaMagnitudeFunction, paramDeltaMagnitudeFunctionItems),
            FUNCTION_ROWS(twoCatalog, TwoCatalog),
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
            MAGNITUDE_ROWS(1),
            MAGNITUDE_ROWS(2),
            MAGNITUDE_ROWS(3),
            MAGNITUDE_ROWS(4),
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
            FUNCTION_ROWS(subcatalog, Subcatalog),
        };

        for (int output = 0; output < convertOutputs; ++output)
            list.push_back(Row{convertModeFirstId + output,
                               [](ProjectParameters &s, const Row &row, const QString *text) {
                                   // The loop's output cannot be captured, so the index is worked
                                   // out again from the id: 1003 - 1001 = 2, the third element.
                                   s.add(slot(s.convertModes, row.id - convertModeFirstId),
                                         new PropertyEnumValue(
                                             row.id, valueOr(text, convertModeDefault()),
                                             convertModeDefault(), QString(),
                                             paramDeltaMagnitudeFunctionItems()));
                               }});
        for (int index = 0; index < convertOutputs * convertRows; ++index)
            list.push_back(Row{convertFunctionFirstId + index,
                               [](ProjectParameters &s, const Row &row, const QString *text) {
                                   // The ids run output by output. Id 1014 has the offset 9, so k
                                   // = 9 / 4 = 2 and j = 9 % 4 = 1: the second function of the
                                   // third output, disabled by default because j differs from k.
                                   const int k = (row.id - convertFunctionFirstId) / convertRows;
                                   const int j = (row.id - convertFunctionFirstId) % convertRows;
                                   const QString defaultText = convertFunctionDefault(k, j);
                                   s.add(slot(s.convertFunctions[size_t(k)], j),
                                         new PropertyTransformFunction(
                                             row.id, valueOr(text, defaultText), defaultText,
                                             QString()));
                               }});

        list.insert(list.end(), {
            LIST_ROW(projectAction, paramProjectActionId, paramProjectAction),
            STRING_ROW(projectCatalog, paramProjectCatalogId, paramProjectCatalog),
            ENUM_ROW(curDocDefDoc, paramProjectParameterSourceId, paramProjectParameterSource,
                     paramProjectParameterSourceItems),
            ENUM_ROW(projectKind, paramProjectKindId, paramProjectKind, paramProjectKindItems),
        });
        return list;
    }();
    // The #undef lines after the return still take effect, as the preprocessor handles them before
    // the function is compiled.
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
#undef RANGE_ROWS
#undef DELTA_ROWS
#undef PRIORITY_ROWS
#undef FUNCTION_ROWS
#undef MAGNITUDE_ROWS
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
    // The search stops at the first id not below the key, which may be a larger one, hence the
    // equality test before the row is returned.
    const auto found = std::lower_bound(byId.begin(), byId.end(), id,
                                        [](const Row *row, int key) { return row->id < key; });
    return found != byId.end() && (*found)->id == id ? *found : nullptr;
}

void ProjectParameters::create(const Row &row, const QString *text) { row.make(*this, row, text); }

ProjectParameters::ProjectParameters()
{
    for (const Row &row : table())
        create(row, nullptr);
}

// Runs no rows itself; valid takes what load returns.
ProjectParameters::ProjectParameters(const QString &fileName) { valid = load(fileName); }

// Fills the set in two passes: the given ids in the order of pairs, then the missing rows in table
// order. The order of values can thus differ from that of a default project, so do not find a
// value by its position. The set should hold no values yet, because create adds and does not
// replace.
void ProjectParameters::readValues(const std::vector<std::pair<int, QString>> &pairs)
{
    const std::vector<Row> &rows = table();
    std::vector<bool> present(rows.size(), false);
    for (const auto &[id, text] : pairs) {
        // An id of no parameter is passed over.
        if (const Row *row = rowOf(id)) {
            create(*row, &text);
            // rowOf returns an address inside the table's vector, so its distance from the start
            // is the row's index.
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

// The named members and the conversion lists only point into `values`.
ProjectParameters::~ProjectParameters()
{
    // Going through the members or lists as well would release the same objects twice.
    std::for_each(values.begin(), values.end(), deleteValue);
}

// Stops at the first value that reports a change. No texts are compared here; updateModified does
// that.
bool ProjectParameters::isModified() const
{
    return std::any_of(values.begin(), values.end(),
                       [](const PropertyValue *value) { return value->isModified(); });
}

// Sets each flag in both directions: with "5" saved, an edit to "7" is flagged, and going back to
// "5" clears the flag. The answer is taken after the loop, when the flags are all fresh.
bool ProjectParameters::updateModified()
{
    for (PropertyValue *value : values)
        value->setModified(value->value != value->savedValue);
    return isModified();
}

// Works on the existing objects and creates none, so pointers such as LineDocProperty::value stay
// usable. A bound widget keeps showing its old text until its refresh is called.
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

// The set holds no snapshot of its own but leaves that to each value. Call this before the edits
// that restoreInitialValues is meant to undo.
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
