/*
 * Pins the project parameter and settings tables of the dictionary and checks the rules that tie
 * their entries together. Texts, integers and floats are compared row by row, with the accessor's
 * name as the row's tag. Further tests split the item lists, hold each listed default against its
 * editor's limits, and check that ids do not collide. The id tests do not go through the
 * accessors: they include the .def tables directly and gather every integer entry by name, so a
 * newly added id is seen without being listed first.
 */
#include "dictionary.h"
#include "testregistry.h"

#include <QLocale>
#include <QSet>
#include <QTest>

#include <type_traits>
#include <vector>

// Every integer entry of the project parameter and settings tables, collected by
// expanding the tables once more with the primitives turned into initializers.
namespace {
// One DICT_INT entry; the name is the stringized macro argument, a literal that lives as long as
// the program.
struct IntEntry
{
    const char *name;
    int value;
};

// The tables mix four primitives and only the integers are wanted, so the other three expand to
// nothing. Each must still be defined, or its entries would stay in the initializer lists below
// and fail to compile.
#define DICT_TEXT(name, text)
#define DICT_FLOAT(name, value)
#define DICT_TEXT_ALIAS(name, source)
// The trailing comma lets the entries follow one another inside the braces; an entry such as
// DICT_INT(someId, 7) becomes {"someId", 7}, with no text kept from the other kinds.
#define DICT_INT(name, value) {#name, value},
const IntEntry projectParameterInts[] = {
#include "dictionary_params.def"
};
// The same primitives serve a second table, so they are undefined only after this one.
const IntEntry settingInts[] = {
#include "dictionary_settings.def"
};
#undef DICT_TEXT
#undef DICT_FLOAT
#undef DICT_TEXT_ALIAS
#undef DICT_INT

// Picks the ids out of a collected table by the ending "Id" of their names, so bounds, steps and
// decimals drop out. The array is taken by reference so that its length N is deduced. An id whose
// name ends otherwise would escape the uniqueness tests.
template<size_t N>
std::vector<IntEntry> idsOf(const IntEntry (&entries)[N])
{
    std::vector<IntEntry> ids;
    for (const IntEntry &entry : entries) {
        if (QByteArray(entry.name).endsWith("Id"))
            ids.push_back(entry);
    }
    return ids;
}

// The kinds of the accessors are part of their contract: integer parameters have int
// bounds, float parameters float bounds, and every value is a compile-time constant.
static_assert(std::is_same_v<decltype(paramDeltaTimeLower()), int>);
// decltype does not evaluate the call, so these lines check the return type alone and leave the
// value to the data rows.
static_assert(std::is_same_v<decltype(paramSubcatalogVerticesUpper()), int>);
static_assert(std::is_same_v<decltype(settingSegmentSizeStep()), int>);
static_assert(std::is_same_v<decltype(paramDeltaLatitudeUpper()), float>);
static_assert(std::is_same_v<decltype(paramRangeMagnitudeLower()), float>);
static_assert(std::is_same_v<decltype(paramSubcatalogCircleRadiusUpper()), float>);
static_assert(std::is_same_v<decltype(histCoefficientALower()), float>);
static_assert(std::is_same_v<decltype(histEnergyCoefficientA()), float>);
static_assert(std::is_same_v<decltype(transformSlopeLower()), float>);
// A count of decimals is an int even where the bounds it belongs to are floats.
static_assert(std::is_same_v<decltype(histCoefficientBDecimals()), int>);
// Here the calls are evaluated by the compiler, which works only if the accessors are constexpr.
static_assert(paramDuplicateRemoveEqualId() == 124 && settingIntervalsZId() == 512);
} // namespace

// A data row named after the accessor whose value it holds.
#define ROW(accessor) QTest::newRow(#accessor) << accessor()

// Most tests come as a pair, where the _data() function fills the table and its partner checks one
// row. The ROW macro leaves its statement open, so the expected values are streamed on behind it.
class TestDictionaryTables : public QObject
{
    Q_OBJECT

private slots:
    // Texts are compared letter for letter, blanks and separators included, so a changed wording
    // in the tables has to be changed here too.
    void texts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        // Settings.
        ROW(settingDoubleLinesLabel) << "Correction Page: maximum found double lines";
        ROW(settingSegmentSizeLabel) << "Change view catalog segment size";
        ROW(settingCorrectionPageSizeDefault) << "1000";
        ROW(settingIntervalsZLabel) << "number interval axis Z";
        // Histograms.
        ROW(histAxisItems) << "Years@Latitude@Longitude@Depth@m1@m2@m3@m4";
        ROW(histMinMaxItems) << "Depth@m1@m2@m3@m4";
        ROW(histWeightTypeItems) << "Energy@Area@Length@Custom";
        ROW(histCoefficientALabel) << "Coefficent A";
        ROW(histCoefficientBDefault) << "1";
        // Range check.
        ROW(paramRangeLatMinDefault) << "-90.000";
        ROW(paramRangeLonMaxLabel) << "Lon max";
        ROW(paramRangeDepthMaxDefault) << "9999.9";
        ROW(paramRangeM3MinLabel) << "M3 min";
        ROW(paramRangeM4MaxDefault) << "9.0";
        // Duplicates.
        ROW(paramDuplicateRemoveActionItems) << "auto indialog";
        ROW(paramDuplicateRemoveFunctionItems)
            << "value greater@value less@maximum greater@maximum less@minimum greater@minimum less@"
               "average greater@average less";
        ROW(paramDuplicateRemoveEqualItems) << "first second";
        ROW(paramDuplicatePriorityUsedLabel) << "Priority is using";
        ROW(paramDuplicatePriorityMagnitude2Label) << "Magnitude of Second priority";
        ROW(paramDuplicatePriorityMagnitude4Default) << "3";
        // Shared entries.
        ROW(paramMagnitudeFunction1Default) << "1@0@0.0@1.0@0.0@0.0";
        ROW(paramMagnitudeFunction4Default) << "1@3@0.0@1.0@0.0@0.0";
        ROW(paramMagnitudeFunction3Label) << "Magnitude function of third priority";
        ROW(paramDeltaTimeLabel) << "Delta time (sec)";
        ROW(paramDeltaLatitudeDefault) << "0.01";
        ROW(paramDeltaMagnitudeLabel) << "Delta Magnitudes";
        ROW(paramDeltaMagnitudeFunctionItems) << "value@maximum@minimum@average";
        ROW(paramBooleanItems) << "False True";
        ROW(magnitudeNames) << "m1@m2@m3@m4";
        // Two catalogs and substitution.
        ROW(paramTwoCatalogAssignMagnitudesLabel) << "Assing duplicate magnitudes";
        ROW(paramTwoCatalogSelectedMagnitudeDefault) << "3";
        ROW(paramTwoCatalogSecondCatalogLabel) << "Cat Name";
        ROW(paramTwoCatalogAddInListLabel) << "Cat List";
        ROW(paramSubstituteAddInListLabel) << "Cat List";
        // This list is split at commas, unlike the others here, which use '@' or a blank.
        ROW(paramTwoCatalogCompareModeItems) << "Intersection,Difference,Equivalence,Nonequivalence";
        // Subcatalog.
        ROW(paramSubcatalogRecordTypeItems) << "DateTime Number";
        // The default is the word "auto"; the value that stands for it has an accessor of its own,
        // paramSubcatalogNumberMaxAuto(), checked further down.
        ROW(paramSubcatalogNumberMaxDefault) << "auto";
        ROW(paramSubcatalogDateMinDefault) << "auto";
        ROW(paramSubcatalogHypocenterLabel) << "Hipocenter";
        ROW(paramSubcatalogCircleHypocenterLabel) << "Hipocenter";
        ROW(paramSubcatalogPolygonHypocenterLabel) << "Hipocenter";
        ROW(paramSubcatalogHypocenterTypeItems) << "Rectangle Circle Polygon";
        ROW(paramSubcatalogCircleRadiusDefault) << "1500.0";
        ROW(paramSubcatalogVertexLatitudesDefault) << "0.0*90.0*0.0";
        ROW(paramSubcatalogVertexLongitudesDefault) << "-180.0*0.0*180.0";
        ROW(paramSubcatalogIntensityLabel) << "Intencity";
        ROW(paramSubcatalogIntensityMaxLabel) << "Intencity Max";
        ROW(paramSubcatalogMagnitudeFunctionTypeDefault) << "1";
        ROW(paramSubcatalogMagnitudeMinLabel) << "Mag Min";
        ROW(paramSubcatalogSampleMagnitudeFunctionItems) << "value@maximum@minimum@average";
        // These replacements for "auto" are texts as well, the dates in ISO form with a time of
        // midnight.
        ROW(paramSubcatalogDateMinAuto) << "1752-09-14T00:00:00";
        ROW(paramSubcatalogDateMaxAuto) << "2020-01-01T00:00:00";
        ROW(paramSubcatalogNumberMinAuto) << "1";
        ROW(paramSubcatalogNumberMaxAuto) << "1500000";
        // Project definition and task names.
        ROW(paramProjectActionLabel) << "Project Action";
        ROW(paramProjectParameterSourceLabel) << "CurDoc DefDoc";
        ROW(paramProjectParameterSourceDefault) << "1";
        ROW(paramProjectKindLabel) << "Proj choise";
        ROW(paramProjectKindItems) << "list compare check";
        ROW(taskNames)
            << "Convert magnitudes@Remove duplicates@Select subcatalog@Merge catalogs@Substitute catalogs";
        ROW(taskNameCompare) << "Compare catalogs";
        ROW(taskNameRange) << "Check specified ranges";
    }

    void texts()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(value, expected);
    }

    void integers_data()
    {
        // Qt Test stops with an error if a streamed value's type differs from its column's, so the
        // int columns also confirm that these accessors return int.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        ROW(settingDoubleLinesId) << 500;
        ROW(settingSegmentSizeUpper) << 10000;
        ROW(settingErrorPageSizeId) << 502;
        ROW(settingCorrectionPageSizeStep) << 100;
        ROW(settingIntervalsYLower) << 10;
        ROW(settingIntervalsZStep) << 1;
        ROW(histCoefficientADecimals) << 2;
        // Ids are pinned by number because they are the keys of the project file: a renumbered
        // parameter would no longer match files already saved.
        ROW(paramRangeLatMinId) << 1;
        ROW(paramRangeM4MaxId) << 14;
        ROW(paramRangeLatDecimals) << 3;
        ROW(paramRangeDepthDecimals) << 1;
        ROW(paramRangeMagnitudeDecimals) << 2;
        ROW(paramDuplicateMagnitudeFunction1Id) << 15;
        ROW(paramDuplicateDeltaMagnitudeId) << 23;
        ROW(paramDuplicatePriorityUsed4Id) << 29;
        ROW(paramDuplicatePriorityMagnitude1Id) << 30;
        ROW(paramDuplicateDeltaMagnitudeFunctionId) << 34;
        ROW(paramDuplicateRemoveEqualId) << 124;
        ROW(paramDeltaTimeLower) << 10;
        ROW(paramDeltaTimeUpper) << 600;
        ROW(paramDeltaDepthUpper) << 999;
        // Delta depth is edited in whole numbers, while the deltas of the coordinates are floats
        // with decimals.
        ROW(paramDeltaDepthDecimals) << 0;
        ROW(paramDeltaLongitudeDecimals) << 2;
        ROW(paramTwoCatalogDeltaTimeId) << 35;
        ROW(paramTwoCatalogMagnitudeFunction4Id) << 44;
        ROW(paramTwoCatalogSecondCatalogId) << 48;
        ROW(paramTwoCatalogAddInListId) << 49;
        ROW(paramTwoCatalogCompareModeId) << 148;
        ROW(paramSubstituteAddInListId) << 50;
        ROW(paramSubcatalogRecordId) << 51;
        ROW(paramSubcatalogNumberMaxId) << 56;
        ROW(paramSubcatalogCircleHypocenterId) << 63;
        ROW(paramSubcatalogCircleRadiusDecimals) << 1;
        ROW(paramSubcatalogVerticesLower) << 3;
        ROW(paramSubcatalogVerticesUpper) << 50;
        ROW(paramSubcatalogVerticesDecimals) << 0;
        ROW(paramSubcatalogVertexLongitudesId) << 70;
        ROW(paramSubcatalogIntensityMaxId) << 88;
        ROW(paramSubcatalogSampleMagnitudeFunctionId) << 93;
        ROW(paramSubcatalogMagnitudeFunction4Id) << 97;
        ROW(paramProjectActionId) << 101;
        ROW(paramProjectKindId) << 104;
        ROW(transformThresholdDecimals) << 2;
        ROW(transformBelowDecimals) << 2;
    }

    void integers()
    {
        QFETCH(int, value);
        QFETCH(int, expected);
        QCOMPARE(value, expected);
    }

    // Float entries are single-precision; the expected values are their widened readings.
    void floats_data()
    {
        // The value column is float and the expected one double, so whole numbers need their ".0":
        // an int streamed into the double column would be refused.
        QTest::addColumn<float>("value");
        QTest::addColumn<double>("expected");
        // The float nearest to 11.8 reads 11.800000190734863 as a double. The gap is far wider
        // than QCOMPARE's tolerance for doubles, so a table value kept as a double 11.8 would
        // fail.
        ROW(histEnergyCoefficientA) << 11.800000190734863;
        ROW(histEnergyCoefficientB) << 1.5;
        ROW(histAreaCoefficientA) << -4.0;
        ROW(histLengthCoefficientB) << 0.5;
        ROW(histCustomCoefficientA) << 1.0;
        ROW(histCoefficientALower) << -40.0;
        ROW(histCoefficientBUpper) << 3.0;
        ROW(paramRangeLonLower) << -180.0;
        // 9999.9 rounds up to 9999.900390625, so the default "9999.9" still lies within this bound
        // in defaultsLieWithinLimits().
        ROW(paramRangeDepthUpper) << 9999.900390625;
        ROW(paramRangeMagnitudeLower) << -1000000.0;
        ROW(paramRangeMagnitudeUpper) << 1000000.0;
        ROW(paramDeltaLatitudeUpper) << 10.0;
        ROW(paramDeltaLongitudeUpper) << 1000000.0;
        ROW(paramDeltaMagnitudeUpper) << 1000000.0;
        ROW(paramSubcatalogCircleRadiusUpper) << 8500.0;
        ROW(transformThresholdUpper) << 10.0;
        ROW(transformSlopeLower) << -10.0;
        ROW(transformInterceptLower) << -10.0;
        ROW(transformBelowUpper) << 10.0;
    }

    void floats()
    {
        QFETCH(float, value);
        QFETCH(double, expected);
        QCOMPARE(double(value), expected);
    }

    void magnitudeFunctionLimitsStartAtZero()
    {
        // Exact zeros, which a fuzzy comparison cannot tell from a small number.
        QVERIFY(transformThresholdLower() == 0.0f);
        // The row that bounds the threshold editor reaches down to the lowest magnitude a
        // record may hold, the conversion's default threshold.
        QVERIFY(transformBelowLower() == fieldM1Lower());
        QVERIFY(paramDeltaLatitudeLower() == 0.0f);
        QVERIFY(paramSubcatalogCircleRadiusLower() == 0.0f);
        // The depth delta is an int, for which QCOMPARE is exact.
        QCOMPARE(paramDeltaDepthLower(), 0);
    }

    // The project file tells a missing path or task list (a null string) from an empty one.
    void pathAndListDefaultsAreNull()
    {
        // isNull() is true only for a string that was never given a text; an empty literal in the
        // table would pass isEmpty() but fail here.
        QVERIFY(paramTwoCatalogSecondCatalogDefault().isNull());
        QVERIFY(paramTwoCatalogAddInListDefault().isNull());
        QVERIFY(paramSubstituteAddInListDefault().isNull());
        QVERIFY(paramProjectActionDefault().isNull());
        QVERIFY(paramProjectCatalogDefault().isNull());
        // The two contrasting cases hold real text, "auto" and a single blank, so they must not be
        // null.
        QVERIFY(!paramSubcatalogDateMinDefault().isNull());
        QVERIFY(!errorColumnIconTitle().isNull());
    }

    // Each list splits at its own separator into the items that the dialogs offer.
    void items_data()
    {
        // A row gives the list, its separator, the number of items, and one index with the item
        // expected there. Indexes count from 0: "Years@Latitude@Longitude@Depth@m1@m2@m3@m4" has 8
        // items and "Depth" at 3.
        QTest::addColumn<QString>("items");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("item");
        const QChar at(QLatin1Char('@'));
        const QChar blank(QLatin1Char(' '));
        ROW(histAxisItems) << at << 8 << 3 << "Depth";
        ROW(histMinMaxItems) << at << 5 << 4 << "m4";
        ROW(histWeightTypeItems) << at << 4 << 3 << "Custom";
        ROW(taskNames) << at << 5 << 2 << "Select subcatalog";
        QTest::newRow("taskNames merge") << taskNames() << at << 5 << 3 << "Merge catalogs";
        ROW(magnitudeNames) << at << 4 << 0 << "m1";
        QTest::newRow("remove functions") << paramDuplicateRemoveFunctionItems() << at << 8 << 7
                                          << "average less";
        QTest::newRow("combinations") << paramDeltaMagnitudeFunctionItems() << at << 4 << 3 << "average";
        QTest::newRow("compare modes") << paramTwoCatalogCompareModeItems() << QChar(QLatin1Char(','))
                                       << 4 << 1 << "Difference";
        QTest::newRow("hypocenter types") << paramSubcatalogHypocenterTypeItems() << blank << 3 << 2
                                          << "Polygon";
        QTest::newRow("project kinds") << paramProjectKindItems() << blank << 3 << 2 << "check";
        QTest::newRow("boolean") << paramBooleanItems() << blank << 2 << 1 << "True";
        // A blank-separated text is one item where the value classes split at '@'.
        QTest::newRow("boolean at '@'") << paramBooleanItems() << at << 1 << 0 << "False True";
        // A magnitude function default is a list too: six fields split at '@', with "1" as the
        // second for function 2.
        QTest::newRow("magnitude function") << paramMagnitudeFunction2Default() << at << 6 << 1 << "1";
    }

    void items()
    {
        QFETCH(QString, items);
        QFETCH(QChar, separator);
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(QString, item);
        const QStringList list = items.split(separator);
        // The size is compared first because a failed QCOMPARE leaves the function, so a list that
        // is too short does not reach at() with an index past its end.
        QCOMPARE(list.size(), count);
        QCOMPARE(list.at(index), item);
    }

    // Each default is a value that the editor of its parameter accepts: inside its bounds
    // and with no more decimals than the editor allows.
    void defaultsLieWithinLimits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::addColumn<int>("decimals");
// Builds accessor names by pasting: LIMITS(paramRangeLatMin, paramRangeLat) reads
// paramRangeLatMinDefault() and holds it against paramRangeLatLower(), paramRangeLatUpper() and
// paramRangeLatDecimals(). The two arguments differ where a minimum and a maximum share one set of
// limits. Casting the bounds to double lets int and float limits use the same columns.
#define LIMITS(value, limits)                                                         \
    QTest::newRow(#value) << value##Default() << double(limits##Lower()) \
                          << double(limits##Upper()) << limits##Decimals()
        LIMITS(paramRangeLatMin, paramRangeLat);
        LIMITS(paramRangeLatMax, paramRangeLat);
        LIMITS(paramRangeLonMin, paramRangeLon);
        LIMITS(paramRangeLonMax, paramRangeLon);
        LIMITS(paramRangeDepthMin, paramRangeDepth);
        LIMITS(paramRangeDepthMax, paramRangeDepth);
        LIMITS(paramRangeM1Min, paramRangeMagnitude);
        LIMITS(paramRangeM4Max, paramRangeMagnitude);
        // A parameter with limits of its own is passed twice.
        LIMITS(paramDeltaTime, paramDeltaTime);
        LIMITS(paramDeltaDepth, paramDeltaDepth);
        LIMITS(paramDeltaLatitude, paramDeltaLatitude);
        LIMITS(paramDeltaLongitude, paramDeltaLongitude);
        LIMITS(paramDeltaMagnitude, paramDeltaMagnitude);
        // Subcatalog bounds on a record's field take the limits of that field, so a narrower field
        // range would show up here as a default out of range.
        LIMITS(paramSubcatalogLatitudeMin, fieldLatitude);
        LIMITS(paramSubcatalogLongitudeMax, fieldLongitude);
        LIMITS(paramSubcatalogCircleLatitude, fieldLatitude);
        LIMITS(paramSubcatalogCircleRadius, paramSubcatalogCircleRadius);
        LIMITS(paramSubcatalogVertices, paramSubcatalogVertices);
        LIMITS(paramSubcatalogDepthMin, fieldDepth);
        LIMITS(paramSubcatalogDepthMax, fieldDepth);
        LIMITS(paramSubcatalogM2Max, fieldM2);
        LIMITS(paramSubcatalogIntensityMax, fieldIntensity);
        LIMITS(paramSubcatalogMagnitudeMax, fieldM1);
        LIMITS(histCoefficientA, histCoefficientA);
        LIMITS(histCoefficientB, histCoefficientB);
#undef LIMITS
        // "auto" in "Number Max" stands for a record number inside the parameter's bounds.
        QTest::newRow("paramSubcatalogNumberMaxAuto")
            << paramSubcatalogNumberMaxAuto() << double(recordNumberLower()) << double(recordNumberUpper())
            << recordNumberDecimals();
    }

    void defaultsLieWithinLimits()
    {
        QFETCH(QString, value);
        QFETCH(double, lower);
        QFETCH(double, upper);
        QFETCH(int, decimals);
        bool ok = false;
        // The C locale reads '.' as the decimal point whatever the user's own locale is.
        const double number = QLocale::c().toDouble(value, &ok);
        // A text that is no number gives 0, which lies inside many of these ranges, so the
        // conversion has to be checked on its own.
        QVERIFY2(ok, qPrintable(value));
        // Both bounds are allowed values: "-90.000" equals the lower latitude limit and passes.
        QVERIFY2(lower <= number && number <= upper, qPrintable(value));
        const int point = value.indexOf(QLatin1Char('.'));
        // Counts the characters after the point, trailing zeros included. "-90.000" has 7
        // characters and its point at 3, so 7 - 3 - 1 = 3 decimals, just what the latitude editor
        // allows; "3" has no point and counts as 0.
        const int written = point < 0 ? 0 : value.size() - point - 1;
        QVERIFY2(written <= decimals, qPrintable(value));
    }

    // Every settings default lies on the spin box's step grid, which starts at the lower bound.
    void settingDefaultsLieOnTheStepGrid_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("step");
// Pastes the setting's name into its four accessors, so SegmentSize reads
// settingSegmentSizeDefault() and the matching Lower, Upper and Step. The semicolon is part of the
// macro, which is why the uses below have none.
#define SETTING_ROW(S)                                                                      \
    QTest::newRow(#S) << setting##S##Default() << setting##S##Lower() << setting##S##Upper() \
                      << setting##S##Step();
        // Seven settings are listed, as many as the ids that the last test expects; a new setting
        // needs a line here and its id there.
        SETTING_ROW(DoubleLines)
        SETTING_ROW(SegmentSize)
        SETTING_ROW(ErrorPageSize)
        SETTING_ROW(CorrectionPageSize)
        SETTING_ROW(IntervalsX)
        SETTING_ROW(IntervalsY)
        SETTING_ROW(IntervalsZ)
#undef SETTING_ROW
    }

    void settingDefaultsLieOnTheStepGrid()
    {
        QFETCH(QString, value);
        QFETCH(int, lower);
        QFETCH(int, upper);
        QFETCH(int, step);
        bool ok = false;
        // toInt() takes whole numbers only, so a default written as "10.0" would fail the next
        // check.
        const int number = value.toInt(&ok);
        QVERIFY(ok);
        QVERIFY(lower <= number && number <= upper);
        // The distance from the lower bound must be a whole number of steps. For the correction
        // page size, default 1000 and step 100, that holds only if the lower bound is itself a
        // multiple of 100; with a step of 1, as for the Z intervals, every whole default fits.
        QCOMPARE((number - lower) % step, 0);
    }

    // Project parameter ids are the keys of the project file: each names one parameter.
    void projectParameterIdsAreUnique()
    {
        const std::vector<IntEntry> ids = idsOf(projectParameterInts);
        QSet<int> seen;
        for (const IntEntry &entry : ids) {
            // The third argument of QVERIFY2 is the entry's name, so a failure tells which id is
            // at fault.
            QVERIFY2(QByteArray(entry.name).startsWith("param"), entry.name);
            // The check comes before the insert: a set drops a repeated value silently, and the
            // clash would then be lost.
            QVERIFY2(!seen.contains(entry.value), entry.name);
            seen.insert(entry.value);
        }
        // Ids 1 to 97, 101 to 104, 124 and 148.
        QCOMPARE(int(ids.size()), 103);
        // Together with the count of 97 + 4 + 1 + 1 = 103 and the uniqueness shown above, finding
        // each of these ids proves that there are no others. An id added to the table therefore
        // means changing the count and one of these loops.
        for (int id = 1; id <= 97; ++id)
            QVERIFY(seen.contains(id));
        for (int id : {101, 102, 103, 104, 124, 148})
            QVERIFY(seen.contains(id));
    }

    void settingIdsAreUniqueAndApartFromProjectIds()
    {
        // Project ids are gathered first, without a check for repeats, which the test before this
        // one makes.
        QSet<int> projectIds;
        for (const IntEntry &entry : idsOf(projectParameterInts))
            projectIds.insert(entry.value);
        const std::vector<IntEntry> ids = idsOf(settingInts);
        QSet<int> seen;
        for (const IntEntry &entry : ids) {
            // Repeats must be caught here, because the set comparison at the end cannot see them.
            QVERIFY2(!seen.contains(entry.value), entry.name);
            QVERIFY2(!projectIds.contains(entry.value), entry.name);
            seen.insert(entry.value);
        }
        // Comparing whole sets fails for a missing id as well as for an extra one. The settings
        // use 500 to 503 and 510 to 512, well above 148, the highest project id.
        QCOMPARE(seen, QSet<int>({500, 501, 502, 503, 510, 511, 512}));
    }
};

#undef ROW

TREMLIST_TEST(TestDictionaryTables)
#include "tst_dictionarytables.moc"
