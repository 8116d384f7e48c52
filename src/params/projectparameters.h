#pragma once
// A project: the complete set of the parameters of the catalog tasks and of the project
// definition, one typed value per parameter, and the project file (".pro") that stores
// the set as (id, value text) pairs. Every set that a caller keeps is complete: each
// named member and each entry of the conversion lists holds a value. A value read from
// a file keeps the file's text, which may lie outside its limits or choice items, so
// every user bounds the number or index that it takes from a value.

#include <QList>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class PropertyDateTimeValue;
class PropertyEnumValue;
class PropertyFloatValue;
class PropertyIntValue;
class PropertyStringListValue;
class PropertyStringValue;
class PropertyTransformFunction;
class PropertyValue;
class QDataStream;
class QFileDevice;

class ProjectParameters
{
public:
    // The first four bytes of every project file.
    static constexpr quint32 fileMagic = 0x98C58F10u;

    // The default project: every parameter with its default text.
    ProjectParameters();
    // Loads a project file. `valid` tells whether it was read; a set that is not valid
    // holds no values and is only to be destroyed. Parameters that a valid file lacks
    // take their defaults.
    explicit ProjectParameters(const QString &fileName);
    ~ProjectParameters();

    bool isModified() const;
    // Sets each value's modified flag to whether its text differs from its saved copy;
    // returns isModified().
    bool updateModified();
    void restoreSavedValues();
    void restoreDefaultValues();
    void saveValuesAsInitial();
    void restoreInitialValues();

    // Writes the project file through a temporary file, so a failed save keeps what
    // the file held before. Failures are shown in a warning box; returns false then.
    bool save(const QString &fileName) const;

    // The data stream version that reads a file of the given project file version.
    static int streamVersionFor(int fileVersion);

    bool valid = true;

    // Check specified ranges.
    PropertyFloatValue *rangeLatMin = nullptr;
    PropertyFloatValue *rangeLatMax = nullptr;
    PropertyFloatValue *rangeLonMin = nullptr;
    PropertyFloatValue *rangeLonMax = nullptr;
    PropertyFloatValue *rangeDepthMin = nullptr;
    PropertyFloatValue *rangeDepthMax = nullptr;
    PropertyFloatValue *rangeM1Min = nullptr;
    PropertyFloatValue *rangeM1Max = nullptr;
    PropertyFloatValue *rangeM2Min = nullptr;
    PropertyFloatValue *rangeM2Max = nullptr;
    PropertyFloatValue *rangeM3Min = nullptr;
    PropertyFloatValue *rangeM3Max = nullptr;
    PropertyFloatValue *rangeM4Min = nullptr;
    PropertyFloatValue *rangeM4Max = nullptr;

    // Remove duplicates.
    PropertyIntValue *duplicateDeltaTime = nullptr;
    PropertyIntValue *duplicateDeltaDepth = nullptr;
    PropertyFloatValue *duplicateDeltaLatitude = nullptr;
    PropertyFloatValue *duplicateDeltaLongitude = nullptr;
    PropertyFloatValue *duplicateDeltaMagnitude = nullptr;
    PropertyEnumValue *duplicateRemoveAction = nullptr;
    PropertyEnumValue *duplicateRemoveEqual = nullptr;
    PropertyEnumValue *duplicateRemoveFunction = nullptr;
    PropertyEnumValue *duplicatePriorityUsed1 = nullptr;
    PropertyEnumValue *duplicatePriorityMagnitude1 = nullptr;
    PropertyEnumValue *duplicatePriorityUsed2 = nullptr;
    PropertyEnumValue *duplicatePriorityMagnitude2 = nullptr;
    PropertyEnumValue *duplicatePriorityUsed3 = nullptr;
    PropertyEnumValue *duplicatePriorityMagnitude3 = nullptr;
    PropertyEnumValue *duplicatePriorityUsed4 = nullptr;
    PropertyEnumValue *duplicatePriorityMagnitude4 = nullptr;
    PropertyEnumValue *duplicateDeltaMagnitudeFunction = nullptr;
    PropertyTransformFunction *duplicateMagnitudeFunction1 = nullptr;
    PropertyTransformFunction *duplicateMagnitudeFunction2 = nullptr;
    PropertyTransformFunction *duplicateMagnitudeFunction3 = nullptr;
    PropertyTransformFunction *duplicateMagnitudeFunction4 = nullptr;

    // Merge catalogs and Compare catalogs.
    PropertyIntValue *twoCatalogDeltaTime = nullptr;
    PropertyIntValue *twoCatalogDeltaDepth = nullptr;
    PropertyFloatValue *twoCatalogDeltaLatitude = nullptr;
    PropertyFloatValue *twoCatalogDeltaLongitude = nullptr;
    PropertyFloatValue *twoCatalogDeltaMagnitude = nullptr;
    PropertyEnumValue *twoCatalogDeltaMagnitudeFunction = nullptr;
    PropertyTransformFunction *twoCatalogMagnitudeFunction1 = nullptr;
    PropertyTransformFunction *twoCatalogMagnitudeFunction2 = nullptr;
    PropertyTransformFunction *twoCatalogMagnitudeFunction3 = nullptr;
    PropertyTransformFunction *twoCatalogMagnitudeFunction4 = nullptr;
    PropertyEnumValue *twoCatalogAssignMagnitudes = nullptr;
    PropertyEnumValue *twoCatalogSelectedMagnitude = nullptr;
    PropertyEnumValue *twoCatalogRemovedMagnitude = nullptr;
    PropertyStringValue *compareReference = nullptr;      // the compare's reference catalog
    PropertyStringListValue *mergeAddInList = nullptr;    // the merge's add-in catalogs
    PropertyEnumValue *compareMode = nullptr;

    // Substitute catalogs.
    PropertyStringListValue *substituteAddInList = nullptr;

    // Select subcatalog.
    PropertyEnumValue *subcatalogRecord = nullptr;
    PropertyEnumValue *subcatalogRecordType = nullptr;
    PropertyDateTimeValue *subcatalogDateMin = nullptr;
    PropertyDateTimeValue *subcatalogDateMax = nullptr;
    PropertyIntValue *subcatalogNumberMin = nullptr;
    PropertyIntValue *subcatalogNumberMax = nullptr;
    PropertyEnumValue *subcatalogHypocenter = nullptr;
    PropertyEnumValue *subcatalogHypocenterType = nullptr;
    PropertyFloatValue *subcatalogLatitudeMin = nullptr;
    PropertyFloatValue *subcatalogLatitudeMax = nullptr;
    PropertyFloatValue *subcatalogLongitudeMin = nullptr;
    PropertyFloatValue *subcatalogLongitudeMax = nullptr;
    PropertyEnumValue *subcatalogRectangleAcross180 = nullptr;
    PropertyFloatValue *subcatalogCircleLatitude = nullptr;
    PropertyFloatValue *subcatalogCircleLongitude = nullptr;
    PropertyFloatValue *subcatalogCircleRadius = nullptr;
    PropertyIntValue *subcatalogVertices = nullptr;
    PropertyEnumValue *subcatalogPolygonAcross180 = nullptr;
    PropertyStringListValue *polygonLatitudes = nullptr;
    PropertyStringListValue *polygonLongitudes = nullptr;
    PropertyEnumValue *subcatalogDepth = nullptr;
    PropertyFloatValue *subcatalogDepthMin = nullptr;
    PropertyFloatValue *subcatalogDepthMax = nullptr;
    PropertyEnumValue *subcatalogM1 = nullptr;
    PropertyFloatValue *subcatalogM1Min = nullptr;
    PropertyFloatValue *subcatalogM1Max = nullptr;
    PropertyEnumValue *subcatalogM2 = nullptr;
    PropertyFloatValue *subcatalogM2Min = nullptr;
    PropertyFloatValue *subcatalogM2Max = nullptr;
    PropertyEnumValue *subcatalogM3 = nullptr;
    PropertyFloatValue *subcatalogM3Min = nullptr;
    PropertyFloatValue *subcatalogM3Max = nullptr;
    PropertyEnumValue *subcatalogM4 = nullptr;
    PropertyFloatValue *subcatalogM4Min = nullptr;
    PropertyFloatValue *subcatalogM4Max = nullptr;
    PropertyEnumValue *subcatalogIntensity = nullptr;
    PropertyIntValue *subcatalogIntensityMin = nullptr;
    PropertyIntValue *subcatalogIntensityMax = nullptr;
    PropertyEnumValue *subcatalogMagnitudeFunction = nullptr;
    PropertyEnumValue *subcatalogMagnitudeFunctionType = nullptr;
    PropertyFloatValue *subcatalogMagnitudeMin = nullptr;
    PropertyFloatValue *subcatalogMagnitudeMax = nullptr;
    PropertyEnumValue *subcatalogSampleMagnitudeFunction = nullptr;
    PropertyTransformFunction *subcatalogMagnitudeFunction1 = nullptr;
    PropertyTransformFunction *subcatalogMagnitudeFunction2 = nullptr;
    PropertyTransformFunction *subcatalogMagnitudeFunction3 = nullptr;
    PropertyTransformFunction *subcatalogMagnitudeFunction4 = nullptr;

    // Convert magnitudes: entry k of convertModes and list k of convertFunctions belong
    // to output magnitude M(k+1); each list holds the four priority rows in order.
    QList<PropertyEnumValue *> convertModes;
    std::array<QList<PropertyTransformFunction *>, 4> convertFunctions;

    // The project definition.
    PropertyStringListValue *projectAction = nullptr;  // task names in run order
    PropertyStringValue *projectCatalog = nullptr;     // the catalog the project starts from
    PropertyEnumValue *curDocDefDoc = nullptr;
    PropertyEnumValue *projectKind = nullptr;

    // Every value of the set, in creation order (the order of the project file); the set
    // owns them through this list, the members above only point into it.
    std::vector<PropertyValue *> values;

private:
    struct Row;
    static const std::vector<Row> &table();
    static const Row *rowOf(int id);

    // Creates the parameter of a row: with `text` as its value, or its default when
    // text is null.
    void create(const Row &row, const QString *text);
    template <class Value>
    void add(Value *&member, Value *value);
    // Entry `index` of a conversion list, which grows to hold it.
    template <class Value>
    static Value *&slot(QList<Value *> &list, int index);

    bool load(const QString &fileName);
    // Creates the values of the pairs read from a file, then the parameters it lacks.
    void readValues(const std::vector<std::pair<int, QString>> &pairs);
    void writeValues(QDataStream &out) const;
    static void reportError(const QFileDevice &file, const QString &message);
    static void reportIoError(const QFileDevice &file, const QString &message);
    // message for fileName, followed by ": " and why it failed.
    static void reportFailure(const QString &fileName, const QString &message,
                              const QString &reason);

    ProjectParameters(const ProjectParameters &) = delete;
    ProjectParameters &operator=(const ProjectParameters &) = delete;
};
