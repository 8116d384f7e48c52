/*
 * Compares a newly built ProjectParameters with expected tables, then tries the operations that
 * act on the whole set. The table tests are driven by _data functions that group parameter ids,
 * and the matching test finds the values by id or by type. The later tests edit a few values
 * through their named members and watch how the current, initial, saved and default texts and the
 * modified flags follow. Each test builds its own set, so edits in one cannot reach another.
 */
#include "defaultproject.h"
#include "projectmembers.h"
#include "testregistry.h"

#include <QTest>

#include <map>
#include <set>

namespace {

// Linear search that returns the first match, which is enough because defaultSetFollowsTheTable
// checks that ids are unique. An unknown id gives nullptr, so callers test the result before using
// it. The pointer refers to the set's own value, not to a copy.
const PropertyValue *valueOf(const ProjectParameters &set, int id)
{
    for (const PropertyValue *value : set.values) {
        if (value->id == id)
            return value;
    }
    return nullptr;
}

// Gives a braced list a type, so that it can be joined to an idRange with +; a bare braced list
// cannot be an operand.
QList<int> ids(std::initializer_list<int> list) { return QList<int>(list); }

// Both ends are included: idRange(1, 14) gives 14 ids. A first above last gives an empty list.
QList<int> idRange(int first, int last)
{
    QList<int> list;
    for (int id = first; id <= last; ++id)
        list << id;
    return list;
}

} // namespace

// The default project: its 123 values in creation order with their names, texts, classes,
// limits and items; the conversion lists; the modified test and the whole-set copies.
class TestProjectParameters : public QObject
{
    Q_OBJECT

private slots:
    void defaultSetFollowsTheTable()
    {
        const ProjectParameters set;
        const auto &rows = DefaultProject::rows();
        // The counts come first because a failed QCOMPARE leaves the test function, so the loop
        // below cannot index past the end of either list.
        QCOMPARE(int(set.values.size()), 123);
        QCOMPARE(int(rows.size()), 123);
        std::set<int> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            const PropertyValue *value = set.values.at(i);
            const QString text = DefaultProject::textOf(rows.at(i));
            QCOMPARE(value->id, rows.at(i).id);
            QCOMPARE(value->name, QString::fromLatin1(rows.at(i).name));
            QCOMPARE(value->value, text);
            // QString compares a null and an empty text as equal, so the comparison above cannot
            // tell them apart and nullness needs its own check.
            QCOMPARE(value->value.isNull(), text.isNull());
            QCOMPARE(value->savedValue, text);
            QCOMPARE(value->initialValue, text);
            QCOMPARE(value->defaultValue, text);
            QVERIFY(!value->isModified());
            // insert reports false in second for an id already seen, so a duplicate fails here.
            // The lookups by id in the other tests rely on this.
            QVERIFY(seen.insert(value->id).second);
        }
        ProjectMembers::verifyComplete(set);
        QVERIFY(set.valid);
    }

    // Each row must name all ids of its class. The rows hold 39, 9, 38, 28, 2, 2 and 5 ids,
    // together the 123 values of the set, so a new parameter has to be added to one of them.
    void classes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("idList");
        QTest::newRow("float") << int(PropertyValue::FloatType)
                               << idRange(1, 14) + ids({21, 22, 23, 37, 38, 39})
                                      + idRange(59, 62) + idRange(64, 66) + ids({72, 73})
                                      + ids({75, 76, 78, 79, 81, 82, 84, 85, 91, 92});
        QTest::newRow("int") << int(PropertyValue::IntType)
                             << ids({19, 20, 35, 36, 55, 56, 67, 87, 88});
        QTest::newRow("enum") << int(PropertyValue::EnumType)
                              << idRange(24, 34) + ids({124, 40, 45, 46, 47, 148, 51, 52, 57, 58,
                                                        63, 68, 71, 74, 77, 80, 83, 86, 89, 90, 93})
                                     + idRange(1001, 1004) + ids({103, 104});
        QTest::newRow("function") << int(PropertyValue::TransformFunctionType)
                                  << idRange(15, 18) + idRange(41, 44) + idRange(94, 97)
                                         + idRange(1005, 1020);
        QTest::newRow("date-time") << int(PropertyValue::DateTimeType) << ids({53, 54});
        QTest::newRow("string") << int(PropertyValue::StringType) << ids({48, 102});
        QTest::newRow("string list") << int(PropertyValue::StringListType)
                                     << ids({49, 50, 69, 70, 101});
    }

    void classes()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, idList);
        const ProjectParameters set;
        int count = 0;
        for (const PropertyValue *value : set.values) {
            if (value->type == type) {
                ++count;
                // This catches a value that has the type but is not listed, and prints its id.
                QVERIFY2(idList.contains(value->id), qPrintable(QString::number(value->id)));
            }
        }
        // A listed id that is absent or has another type leaves the count short. With unique ids,
        // both checks together make the list exactly the ids of the class.
        QCOMPARE(count, idList.size());
    }

    // The rows cover the 39 float and 9 int ids of classes_data. Limits are given as double so
    // that one column serves both classes.
    void numberLimits_data()
    {
        QTest::addColumn<QList<int>>("idList");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::newRow("range latitude") << ids({1, 2}) << -90.0 << 90.0 << 3;
        QTest::newRow("range longitude") << ids({3, 4}) << -180.0 << 180.0 << 3;
        // The limit is stored as float, and 9999.9f widens to 9999.900390625. A plain 9999.9 would
        // differ by more than QCOMPARE tolerates for doubles; the whole-number limits in the other
        // rows are exact in float.
        QTest::newRow("range depth") << ids({5, 6}) << -10.0 << double(9999.9f) << 1;
        QTest::newRow("range magnitudes") << idRange(7, 14) << -1e6 << 1e6 << 2;
        QTest::newRow("delta time") << ids({19, 35}) << 10.0 << 600.0 << 0;
        QTest::newRow("delta depth") << ids({20, 36}) << 0.0 << 999.0 << 0;
        QTest::newRow("delta latitude") << ids({21, 37}) << 0.0 << 10.0 << 2;
        QTest::newRow("delta longitude, magnitude") << ids({22, 23, 38, 39}) << 0.0 << 1e6 << 2;
        QTest::newRow("record numbers") << ids({55, 56}) << 1.0 << 2500000.0 << 0;
        QTest::newRow("subcatalog latitudes") << ids({59, 60, 64}) << -90.0 << 90.0 << 3;
        QTest::newRow("subcatalog longitudes") << ids({61, 62, 65}) << -180.0 << 180.0 << 3;
        QTest::newRow("circle radius") << ids({66}) << 0.0 << 8500.0 << 1;
        QTest::newRow("vertices") << ids({67}) << 3.0 << 50.0 << 0;
        QTest::newRow("subcatalog depth") << ids({72, 73}) << -10.0 << 999.0 << 1;
        QTest::newRow("subcatalog magnitudes")
            << ids({75, 76, 78, 79, 81, 82, 84, 85, 91, 92}) << -10.0 << 10.0 << 2;
        QTest::newRow("intensity") << ids({87, 88}) << 0.0 << 12.0 << 0;
    }

    void numberLimits()
    {
        QFETCH(QList<int>, idList);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        const ProjectParameters set;
        for (int id : idList) {
            const PropertyValue *value = valueOf(set, id);
            QVERIFY(value);
            // The cast picks the checks by the value's real class: anything that is not a float
            // value must be an int value, or the QVERIFY in the other branch fails.
            if (auto floatValue = dynamic_cast<const PropertyFloatValue *>(value)) {
                QCOMPARE(double(floatValue->minimum), minimum);
                QCOMPARE(double(floatValue->maximum), maximum);
                QCOMPARE(floatValue->decimals, decimals);
            } else {
                auto intValue = dynamic_cast<const PropertyIntValue *>(value);
                QVERIFY(intValue);
                // The int rows hold whole numbers within int range, so the conversion from double
                // loses nothing. The row's decimals column is not used in this branch.
                QCOMPARE(intValue->minimum, int(minimum));
                QCOMPARE(intValue->maximum, int(maximum));
                QCOMPARE(int(intValue->decimals), 0);  // the flag of every int parameter
            }
        }
    }

    // The rows cover the 38 enum ids of classes_data. Some lists hold just one string: the
    // switches expect the single item "False True", not two items, so a change in how the items
    // are split fails here.
    void choiceItems_data()
    {
        QTest::addColumn<QList<int>>("idList");
        QTest::addColumn<QStringList>("items");
        const QStringList boolean{"False True"};
        const QStringList magnitudes{"m1", "m2", "m3", "m4"};
        const QStringList combinations{"value", "maximum", "minimum", "average"};
        QTest::newRow("switches") << idRange(26, 29) + ids({45, 51, 57, 63, 68, 71, 74, 77, 80,
                                                            83, 86, 89, 90})
                                  << boolean;
        QTest::newRow("magnitudes") << idRange(30, 33) + ids({46, 47}) << magnitudes;
        QTest::newRow("combinations") << ids({34, 40, 93}) + idRange(1001, 1004) << combinations;
        QTest::newRow("remove action") << ids({24}) << QStringList{"auto indialog"};
        QTest::newRow("remove equal") << ids({124}) << QStringList{"first second"};
        QTest::newRow("remove function")
            << ids({25})
            << QStringList{"value greater", "value less", "maximum greater", "maximum less",
                           "minimum greater", "minimum less", "average greater", "average less"};
        QTest::newRow("compare mode")
            << ids({148}) << QStringList{"Intersection,Difference,Equivalence,Nonequivalence"};
        QTest::newRow("record type") << ids({52}) << QStringList{"DateTime Number"};
        QTest::newRow("hypocenter type") << ids({58}) << QStringList{"Rectangle Circle Polygon"};
        QTest::newRow("parameter source") << ids({103}) << QStringList{"current default"};
        QTest::newRow("project kind") << ids({104}) << QStringList{"list compare check"};
    }

    void choiceItems()
    {
        QFETCH(QList<int>, idList);
        QFETCH(QStringList, items);
        const ProjectParameters set;
        for (int id : idList) {
            auto value = dynamic_cast<const PropertyEnumValue *>(valueOf(set, id));
            // The cast yields null both for an unknown id and for a value of another class; the
            // message names the id, and the test stops before the dereference below.
            QVERIFY2(value, qPrintable(QString::number(id)));
            QCOMPARE(value->items, items);
        }
    }

    void conversionLists()
    {
        const ProjectParameters set;
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(set.convertModes.at(k)->value, QStringLiteral("0"));
            QCOMPARE(set.convertModes.at(k)->defaultValue, QStringLiteral("0"));
            QVERIFY(set.convertModes.at(k)->name.isEmpty());
            for (int j = 0; j < 4; ++j) {
                const PropertyTransformFunction *function = set.convertFunctions[size_t(k)].at(j);
                // In list k only function k starts enabled: for k = 2 the flags are false, false,
                // true, false. The magnitude index follows the position in every list.
                QCOMPARE(function->enabled, j == k);
                QCOMPARE(function->magnitudeIndex, j);
                QCOMPARE(function->slope, QStringLiteral("1.0"));
                QVERIFY(function->name.isEmpty());
            }
        }
    }

    // The saved text is "9.0" and the comparison is by text, not by number: "9.00" is the same
    // number but still counts as modified.
    void modifiedAgainstTheSavedCopy_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("modified");
        QTest::newRow("another number") << "8.5" << true;
        QTest::newRow("one decimal more") << "9.00" << true;
        QTest::newRow("the saved text") << "9.0" << false;
    }

    void modifiedAgainstTheSavedCopy()
    {
        QFETCH(QString, text);
        QFETCH(bool, modified);
        ProjectParameters set;
        QVERIFY(!set.isModified());
        QVERIFY(!set.updateModified());
        set.rangeM1Max->setValue(text);
        QVERIFY(!set.isModified());  // only updateModified sets the flags
        QCOMPARE(set.updateModified(), modified);
        // Also checks the other values of the set: the edited one alone may carry the flag, and in
        // the row with the unchanged text none does.
        for (const PropertyValue *value : set.values)
            QCOMPARE(value->isModified(), modified && value == set.rangeM1Max);
        // Putting the saved text back does not clear the flag by itself; the updateModified call
        // on the next line does, so it must come before the last check.
        set.rangeM1Max->setValue(QStringLiteral("9.0"));
        QVERIFY(!set.updateModified());
        QVERIFY(!set.rangeM1Max->isModified());
    }

    void nullAndEmptyTextsAreEqual()
    {
        ProjectParameters set;
        // The catalog starts with a null text, as setsShareNoValue checks, so this assignment must
        // not count as an edit.
        set.projectCatalog->setValue(QLatin1String(""));
        QVERIFY(!set.updateModified());
    }

    void wholeSetCopies()
    {
        ProjectParameters set;
        // The edits cover a plain text, a text that is also kept as a list of items, and a
        // function whose fields are read from its text. Function [1][2] starts disabled, so its
        // enabled field shows which text is in force.
        set.duplicateDeltaTime->setValue(QStringLiteral("120"));
        set.polygonLatitudes->setValue(QStringLiteral("1.0*2.0*3.0*4.0"));
        set.convertFunctions[1][2]->setValue(QStringLiteral("1@2@1.0@0.9@0.1@0.0"));

        // The edits must be stored as initial copies before the defaults overwrite the current
        // values; in the other order restoreInitialValues could not bring "120" back.
        set.saveValuesAsInitial();
        set.restoreDefaultValues();
        QCOMPARE(set.duplicateDeltaTime->value, QStringLiteral("60"));
        // The items have to follow the restored text: three for the default, four for the edited
        // text, so the count tells the two apart below.
        QCOMPARE(set.polygonLatitudes->items, (QStringList{"0.0", "90.0", "0.0"}));
        QVERIFY(!set.convertFunctions[1][2]->enabled);

        set.restoreInitialValues();
        QCOMPARE(set.duplicateDeltaTime->value, QStringLiteral("120"));
        QCOMPARE(set.polygonLatitudes->items.size(), 4);
        QVERIFY(set.convertFunctions[1][2]->enabled);
        // The slope comes from the fourth field of the text, 0.9, and differs from the default
        // 1.0.
        QCOMPARE(set.convertFunctions[1][2]->slope, QStringLiteral("0.9"));

        // Neither saving as initial nor the restores touched the saved copies, so this returns to
        // the state before the edits and nothing counts as modified.
        set.restoreSavedValues();
        QCOMPARE(set.duplicateDeltaTime->value, QStringLiteral("60"));
        QCOMPARE(set.polygonLatitudes->items.size(), 3);
        QVERIFY(!set.updateModified());
    }

    void setsShareNoValue()
    {
        ProjectParameters current;
        ProjectParameters wizard;
        // Compares pointers, not texts: two new sets hold equal texts, so only the addresses can
        // show that no value object is shared.
        const std::set<PropertyValue *> first(current.values.begin(), current.values.end());
        for (PropertyValue *value : wizard.values)
            QVERIFY(!first.count(value));
        wizard.projectCatalog->setValue(QStringLiteral("/data/catalog.csf"));
        QVERIFY(current.projectCatalog->value.isNull());
        QVERIFY(wizard.updateModified());
        QVERIFY(!current.updateModified());
    }
};

// The moc output is included below because a class with Q_OBJECT is defined in this .cpp file and
// its generated code needs the full definition.
TREMLIST_TEST(TestProjectParameters)
#include "tst_projectparameters.moc"
