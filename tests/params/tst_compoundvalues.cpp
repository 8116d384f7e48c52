/*
 * Checks three kinds of value whose text has parts: choices split at '@', lists split at '*', and
 * magnitude functions of six parts split at '@'. The tests send texts through construction,
 * setValue and the restore operations, then compare the parsed fields with the text they should
 * match. A value keeps a current, a saved, an initial and a default text, and much of the checking
 * is about which operation changes which of them and whether the parsed fields follow. Every test
 * builds its own values, so the tests do not depend on their order.
 */
#include "propertyenumvalue.h"
#include "propertystringlistvalue.h"
#include "propertytransformfunction.h"
#include "testregistry.h"

#include <QTest>

#include <memory>

namespace {
using Parts = PropertyTransformFunction::Parts;

// The parts are, in order, enabled, magnitude index, threshold, slope, intercept and below; here
// enabled with index 0.
const QString identityM1 = QStringLiteral("1@0@0.0@1.0@0.0@0.0");
// Has the coefficients of identityM1 but another flag and another index, so a switch between the
// two texts shows in the parts.
const QString disabledM3 = QStringLiteral("0@2@0.0@1.0@0.0@0.0");
} // namespace

// Lets Parts serve as a column type for addColumn and QFETCH. The macro has to stand outside any
// namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(PropertyTransformFunction::Parts)

// Values with an inner structure: the items of a choice, the items of a text list and the
// six parts of a magnitude function, parsed from and rebuilt into their value texts.
class TestCompoundValues : public QObject
{
    Q_OBJECT

    void verifyParts(const PropertyTransformFunction &f, const Parts &expected)
    {
        // Field by field, so that a failure names the field that differs. A failure here leaves
        // only this helper; the calling test goes on to its next statement. Being no slot, the
        // helper is not run as a test itself.
        const Parts got = f.parts();
        QCOMPARE(got.enabled, expected.enabled);
        QCOMPARE(got.magnitudeIndex, expected.magnitudeIndex);
        QCOMPARE(got.threshold, expected.threshold);
        QCOMPARE(got.slope, expected.slope);
        QCOMPARE(got.intercept, expected.intercept);
        QCOMPARE(got.below, expected.below);
    }

private slots:
    // Every '@' separates, and empty parts count, so n separators give n + 1 items: "a@@b" gives
    // three and the empty text one.
    void enumItems_data()
    {
        QTest::addColumn<QString>("itemsText");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("four items") << "value@maximum@minimum@average"
                                    << QStringList{"value", "maximum", "minimum", "average"};
        QTest::newRow("no '@' is one item") << "False True" << QStringList{"False True"};
        QTest::newRow("empty parts are kept") << "a@@b" << QStringList{"a", "", "b"};
        QTest::newRow("empty text is one empty item") << "" << QStringList{""};
    }

    void enumItems()
    {
        QFETCH(QString, itemsText);
        QFETCH(QStringList, items);
        // The short constructor takes value, name and items; the longer one below puts a default
        // between value and name. Both have to split the items text alike.
        PropertyEnumValue choice(34, QStringLiteral("0"), QStringLiteral("Mode"), itemsText);
        QCOMPARE(choice.items, items);
        PropertyEnumValue withDefault(34, QStringLiteral("9"), QStringLiteral("1"),
                                      QStringLiteral("Mode"), itemsText);
        QCOMPARE(withDefault.items, items);
        // The index is never checked against the items, and no copy operation touches them.
        withDefault.setValue(QStringLiteral("12"));
        // The value goes from "9" to "12", then to the default "1", then back to "9", which shows
        // that neither setValue nor restoreDefault touched the saved text.
        withDefault.restoreDefault();
        withDefault.restoreSaved();
        QCOMPARE(withDefault.value, QStringLiteral("9"));
        QCOMPARE(withDefault.items, items);
    }

    // Unlike a choice, a list has no items for an empty text, and its value then becomes null even
    // when the text given was empty but not null. A lone star still separates, so it gives two
    // empty items.
    void listFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("nullValue");
        QTest::newRow("three items") << "0.0*90.0*0.0" << QStringList{"0.0", "90.0", "0.0"} << false;
        QTest::newRow("empty text, no items") << "" << QStringList{} << true;
        QTest::newRow("null text, no items") << QString() << QStringList{} << true;
        QTest::newRow("empty parts are kept") << "a**b" << QStringList{"a", "", "b"} << false;
        QTest::newRow("one star, two empty items") << "*" << QStringList{"", ""} << false;
        QTest::newRow("one item") << "a.csf" << QStringList{"a.csf"} << false;
    }

    // Construction and every operation that takes a text: setValue and the three restores.
    void listFromText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QFETCH(bool, nullValue);
        PropertyStringListValue built(102, text, text, QStringLiteral("List"));
        QCOMPARE(built.items, items);
        QCOMPARE(built.type, 8);

        const QString other = QStringLiteral("x*y");
        // Starts from x*y, and returns to it before each restore, so that items left over from the
        // previous step cannot pass for the expected ones.
        PropertyStringListValue list(102, other, text, QStringLiteral("List"));
        list.setValue(text);
        QCOMPARE(list.items, items);
        // QCOMPARE holds a null and an empty QString equal, so the null state needs a comparison
        // of its own.
        QCOMPARE(list.value.isNull(), nullValue);
        QCOMPARE(list.value, text);

        list.setValue(other);
        list.restoreDefault();
        QCOMPARE(list.items, items);
        QCOMPARE(list.value.isNull(), nullValue);

        // The initial text was taken from the constructor's value, x*y; it is replaced here so
        // that restoreInitial has the row's text to bring back.
        list.initialValue = text;
        list.setValue(other);
        list.restoreInitial();
        QCOMPARE(list.items, items);
        QCOMPARE(list.value.isNull(), nullValue);

        // Readers take the items: they follow the saved text too.
        list.savedValue = text;
        // The saved text had to be written to the field directly, because setSavedValue leaves a
        // list unchanged, as listSetSavedValueChangesNothing shows.
        list.setValue(other);
        list.restoreSaved();
        QCOMPARE(list.items, items);
        QCOMPARE(list.value, text);
    }

    // The items are joined with '*', and only a list without items gives a null value. The joined
    // text does not always lead back to the list: parsing "a*b" would give two items where the
    // last row set one.
    void setList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("nullValue");
        QTest::newRow("two files") << QStringList{"a.csf", "b.csf"} << "a.csf*b.csf" << false;
        QTest::newRow("no items") << QStringList{} << "" << true;
        QTest::newRow("one empty item is kept") << QStringList{""} << "" << false;
        QTest::newRow("an item with a star is not split") << QStringList{"a*b"} << "a*b" << false;
    }

    void setList()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, value);
        QFETCH(bool, nullValue);
        // Three items to begin with, a number no row has, so that any left behind would show.
        PropertyStringListValue v(102, QStringLiteral("p*q*r"), QString(), QStringLiteral("List"));
        v.setList(list);
        QCOMPARE(v.items, list);
        QCOMPARE(v.value, value);
        if (nullValue)
            QVERIFY(v.value.isNull());
        // setList changes the current text only; the saved one still holds what the constructor
        // was given.
        QCOMPARE(v.savedValue, QStringLiteral("p*q*r"));
    }

    void listSetSavedValueChangesNothing()
    {
        PropertyStringListValue v(102, QStringLiteral("a*b"), QString(), QStringLiteral("List"));
        v.setSavedValue(QStringLiteral("c"));
        QCOMPARE(v.savedValue, QStringLiteral("a*b"));
        // The parentheses are needed: without them the macro would take the comma inside the
        // braces for one between its arguments.
        QCOMPARE(v.items, (QStringList{"a", "b"}));
    }

    // The first part enables the function only if it reads as the number 1, so "01" does but "2"
    // and "yes" do not. The index reads as 0 when it is no number and is then clamped to 0..3. The
    // other four parts are kept as text and never checked for being numbers. An empty part is
    // present and stays empty; only a missing one is replaced by its default.
    void parseValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Parts>("parts");
        QTest::newRow("identity of M1") << identityM1 << Parts{true, 0, "0.0", "1.0", "0.0", "0.0"};
        QTest::newRow("disabled M3") << "0@2@1.5@0.9@0.3@0.0" << Parts{false, 2, "1.5", "0.9", "0.3", "0.0"};
        QTest::newRow("first part 2 is disabled") << "2@1@a@b@c@d" << Parts{false, 1, "a", "b", "c", "d"};
        QTest::newRow("first part letters is disabled") << "yes@1@1@2@3@4" << Parts{false, 1, "1", "2", "3", "4"};
        QTest::newRow("first part 01 is enabled") << "01@1@1@2@3@4" << Parts{true, 1, "1", "2", "3", "4"};
        QTest::newRow("index letters is 0") << "1@m3@1@2@3@4" << Parts{true, 0, "1", "2", "3", "4"};
        QTest::newRow("index 7 is clamped to 3") << "1@7@1@2@3@4" << Parts{true, 3, "1", "2", "3", "4"};
        QTest::newRow("index -1 is clamped to 0") << "1@-1@1@2@3@4" << Parts{true, 0, "1", "2", "3", "4"};
        QTest::newRow("a seventh part is ignored") << "1@1@1@2@3@4@5" << Parts{true, 1, "1", "2", "3", "4"};
        QTest::newRow("coefficients stay as written") << "1@1@2.50@1.1@-0.3@0" << Parts{true, 1, "2.50", "1.1", "-0.3", "0"};
        QTest::newRow("empty parts stay empty") << "1@1@@@@" << Parts{true, 1, "", "", "", ""};
        // A damaged text short of parts takes the default parts (of 0@2@0.5@0.8@0.1@0.2).
        QTest::newRow("four parts") << "1@1@2.5@0.9" << Parts{true, 1, "2.5", "0.9", "0.1", "0.2"};
        QTest::newRow("two parts") << "1@1" << Parts{true, 1, "0.5", "0.8", "0.1", "0.2"};
        // With a single part even the index is missing, so it comes from the default text: 2, not
        // 0.
        QTest::newRow("one part") << "1" << Parts{true, 2, "0.5", "0.8", "0.1", "0.2"};
        QTest::newRow("empty text") << "" << Parts{false, 2, "0.5", "0.8", "0.1", "0.2"};
    }

    void parseValue()
    {
        QFETCH(QString, text);
        QFETCH(Parts, parts);
        // The default has another index and other coefficients than the value, so a part taken
        // from the default can be told from one left over from the value.
        PropertyTransformFunction f(1005, identityM1, QStringLiteral("0@2@0.5@0.8@0.1@0.2"),
                                    QStringLiteral("M1"));
        f.parseValue(text);
        verifyParts(f, parts);
        QCOMPARE(f.value, identityM1); // parseValue leaves the text
        // Construction and setValue parse the same way.
        PropertyTransformFunction built(1005, text, QStringLiteral("0@2@0.5@0.8@0.1@0.2"),
                                        QStringLiteral("M1"));
        verifyParts(built, parts);
        // Puts other parts in place first, so that setValue has to parse the row's text and cannot
        // pass on the result of the earlier parseValue.
        f.setValue(identityM1);
        f.setValue(text);
        verifyParts(f, parts);
        QCOMPARE(f.value, text);
    }

    // The default text is parsed by the same rules, with index 9 clamped to 3. What it lacks in
    // turn comes from the identity: "1@1" supplies index 1 and leaves 0.0, 1.0, 0.0 and 0.0 for
    // the coefficients, and an empty text gives index 0 as well.
    void defaultPartsComeFromTheDefaultText_data()
    {
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<Parts>("defaults");
        QTest::newRow("full default") << "0@3@0.5@0.8@0.1@0.2" << Parts{false, 3, "0.5", "0.8", "0.1", "0.2"};
        QTest::newRow("index out of range") << "0@9@0.5@0.8@0.1@0.2" << Parts{false, 3, "0.5", "0.8", "0.1", "0.2"};
        QTest::newRow("short default falls back on the identity") << "1@1" << Parts{false, 1, "0.0", "1.0", "0.0", "0.0"};
        QTest::newRow("empty default") << "" << Parts{false, 0, "0.0", "1.0", "0.0", "0.0"};
    }

    void defaultPartsComeFromTheDefaultText()
    {
        QFETCH(QString, defaultText);
        QFETCH(Parts, defaults);
        // The coefficients 1 to 4 of the value occur in no row's default, so a default wrongly
        // taken from the value text would be noticed.
        PropertyTransformFunction f(1005, QStringLiteral("1@1@1@2@3@4"), defaultText, QStringLiteral("M1"));
        QCOMPARE(f.defaultMagnitudeIndex, defaults.magnitudeIndex);
        QCOMPARE(f.defaultThreshold, defaults.threshold);
        QCOMPARE(f.defaultSlope, defaults.slope);
        QCOMPARE(f.defaultIntercept, defaults.intercept);
        QCOMPARE(f.defaultBelow, defaults.below);
        // The value operations never change them.
        f.setValue(QStringLiteral("1@0@9@9@9@9"));
        f.restoreDefault();
        f.restoreInitial();
        f.restoreSaved();
        QCOMPARE(f.defaultMagnitudeIndex, defaults.magnitudeIndex);
        QCOMPARE(f.defaultThreshold, defaults.threshold);
        QCOMPARE(f.defaultSlope, defaults.slope);
        QCOMPARE(f.defaultIntercept, defaults.intercept);
        QCOMPARE(f.defaultBelow, defaults.below);
        // The form without a default takes them from the value text.
        PropertyTransformFunction own(1005, QStringLiteral("0@2@1.5@0.9@0.3@0.1"), QStringLiteral("M1"));
        QCOMPARE(own.defaultMagnitudeIndex, 2);
        QCOMPARE(own.defaultThreshold, QStringLiteral("1.5"));
        QCOMPARE(own.defaultBelow, QStringLiteral("0.1"));
    }

    void functionCopiesReparse()
    {
        // Value and default differ in flag and index, so each restore below has to change both the
        // text and the parts. setValue, restoreDefault and restoreInitial all keep the two in
        // step.
        PropertyTransformFunction f(1005, identityM1, disabledM3, QStringLiteral("M1"));
        QCOMPARE(f.type, 5);
        f.setValue(QStringLiteral("1@1@1.5@0.9@0.3@0.0"));
        verifyParts(f, {true, 1, "1.5", "0.9", "0.3", "0.0"});
        f.restoreDefault();
        QCOMPARE(f.value, disabledM3);
        verifyParts(f, {false, 2, "0.0", "1.0", "0.0", "0.0"});
        f.restoreInitial();
        QCOMPARE(f.value, identityM1);
        verifyParts(f, {true, 0, "0.0", "1.0", "0.0", "0.0"});
        // setSavedValue changes nothing of a function.
        f.setSavedValue(disabledM3);
        // Still the constructor's text, although setSavedValue was given another one.
        QCOMPARE(f.savedValue, identityM1);
    }

    void restoreSavedLeavesThePartsUntilParsed()
    {
        PropertyTransformFunction f(1005, disabledM3, QStringLiteral("M1"));
        f.setValue(QStringLiteral("1@1@1.5@0.9@0.3@0.0"));
        f.restoreSaved();
        QCOMPARE(f.value, disabledM3);
        verifyParts(f, {true, 1, "1.5", "0.9", "0.3", "0.0"});
        f.parseValue(f.value);
        verifyParts(f, {false, 2, "0.0", "1.0", "0.0", "0.0"});
    }

    // assign rebuilds the text from the fields: the flag as 1 or 0, the index clamped to 0..3, and
    // the four coefficients exactly as they were written.
    void assign_data()
    {
        QTest::addColumn<Parts>("fields");
        QTest::addColumn<QString>("value");
        QTest::newRow("coefficients are not reformatted")
            << Parts{false, 3, "2.50", "1.1", "-0.3", "0"} << "0@3@2.50@1.1@-0.3@0";
        QTest::newRow("enabled") << Parts{true, 0, "0.0", "1.0", "0.0", "0.0"} << identityM1;
        QTest::newRow("index above 3 is clamped") << Parts{true, 5, "1", "2", "3", "4"} << "1@3@1@2@3@4";
        QTest::newRow("negative index is clamped") << Parts{true, -2, "1", "2", "3", "4"} << "1@0@1@2@3@4";
        // Building the text with chained QString::arg calls would replace a %1 or %2 that stands
        // in a coefficient; this row fails if that happens.
        QTest::newRow("percent signs are kept") << Parts{true, 1, "%1", "%2", "a", "b"} << "1@1@%1@%2@a@b";
    }

    void assign()
    {
        QFETCH(Parts, fields);
        QFETCH(QString, value);
        // A dialog writes the fields directly, then assigns the function to itself.
        PropertyTransformFunction f(1005, QStringLiteral("1@0@0.0@1.0@0.0@0.0@extra"), disabledM3,
                                    QStringLiteral("M1"));
        // Construction keeps the text as given, the seventh part included. assign drops that part
        // when it rebuilds the text, so even the row that ends in identityM1 shows a change.
        QCOMPARE(f.value, QStringLiteral("1@0@0.0@1.0@0.0@0.0@extra"));
        f.enabled = fields.enabled;
        f.magnitudeIndex = fields.magnitudeIndex;
        f.threshold = fields.threshold;
        f.slope = fields.slope;
        f.intercept = fields.intercept;
        f.below = fields.below;
        // Set beforehand to show that assign does not clear the flag.
        f.setModified(true);
        // Source and target are the same object here, so assign must not overwrite a field before
        // it has read it.
        f.assign(f);
        QCOMPARE(f.value, value);
        QCOMPARE(f.savedValue, QStringLiteral("1@0@0.0@1.0@0.0@0.0@extra"));
        QCOMPARE(f.initialValue, QStringLiteral("1@0@0.0@1.0@0.0@0.0@extra"));
        QCOMPARE(f.defaultValue, disabledM3);
        QVERIFY(f.isModified());
        // The field itself is clamped along with the text: 5 becomes 3 and -2 becomes 0.
        QCOMPARE(f.magnitudeIndex,
                 PropertyTransformFunction::boundedMagnitudeIndex(fields.magnitudeIndex));
    }

    // assign takes over the current text, its parts and the four default coefficients, but not the
    // id, the default text or the default index. The target's default fields can therefore differ
    // from its default text afterwards: here the threshold is "0.5" in the field and 0.0 in the
    // text. A later restoreDefault would go by the text.
    void assignFromAnotherFunction()
    {
        PropertyTransformFunction source(1009, QStringLiteral("1@2@1.5@0.9@0.3@0.1"),
                                         QStringLiteral("0@1@0.5@0.8@0.2@0.4"), QStringLiteral("Ms"));
        PropertyTransformFunction target(1005, identityM1, disabledM3, QStringLiteral("M1"));
        target.assign(source);
        QCOMPARE(target.value, QStringLiteral("1@2@1.5@0.9@0.3@0.1"));
        verifyParts(target, source.parts());
        QCOMPARE(target.defaultThreshold, QStringLiteral("0.5"));
        QCOMPARE(target.defaultSlope, QStringLiteral("0.8"));
        QCOMPARE(target.defaultIntercept, QStringLiteral("0.2"));
        QCOMPARE(target.defaultBelow, QStringLiteral("0.4"));
        // The 2 stems from disabledM3; the source's default text would have given 1.
        QCOMPARE(target.defaultMagnitudeIndex, 2); // its own, not the source's
        QCOMPARE(target.id, 1005);
        QCOMPARE(target.defaultValue, disabledM3);
    }
};

TREMLIST_TEST(TestCompoundValues)
#include "tst_compoundvalues.moc"
