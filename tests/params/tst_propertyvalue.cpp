/*
 * Checks how a parameter value keeps its four texts (current, saved, initial and default) apart,
 * with one sequence of edits and restores run over each value class. A factory builds the object
 * for a row's kind, the row says which operations that class acts on, and a shared helper compares
 * all four texts after a step. Further tests cover the shorter constructors, the exact bytes
 * written to a stream, what reading back changes, and the deleter that nulls the pointer it is
 * given.
 */
#include "propertydatetimevalue.h"
#include "propertyenumvalue.h"
#include "propertyfloatvalue.h"
#include "propertyintspinvalue.h"
#include "propertyintvalue.h"
#include "propertystringlistvalue.h"
#include "propertystringvalue.h"
#include "propertytransformfunction.h"
#include "testregistry.h"

#include <QBuffer>
#include <QDataStream>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Selects the class in makeValue and travels through the test data as int, which needs no metatype
// registration. The expected type number is a separate column, so the two are not tied to each
// other.
enum Kind { Plain, Int, IntSpin, Float, Enum, Function, DateTime, String, StringList };

// One value of each class, made with the constructor form that takes a separate default.
std::unique_ptr<PropertyValue> makeValue(int kind, const QString &value, const QString &defaultValue)
{
    const QString name = QStringLiteral("Parameter");
    switch (kind) {
    case Int:
        return std::make_unique<PropertyIntValue>(19, value, defaultValue, name, 10, 600, 0);
    case IntSpin:
        // The last three arguments are minimum, maximum and step, whereas the plain int value
        // above takes a flag in the last place.
        return std::make_unique<PropertyIntSpinValue>(501, value, defaultValue, name, 25, 10000, 25);
    case Float:
        return std::make_unique<PropertyFloatValue>(1, value, defaultValue, name, -90.0f, 90.0f, 3);
    case Enum:
        return std::make_unique<PropertyEnumValue>(34, value, defaultValue, name,
                                                   QStringLiteral("value@maximum"));
    case Function:
        return std::make_unique<PropertyTransformFunction>(1005, value, defaultValue, name);
    case DateTime:
        return std::make_unique<PropertyDateTimeValue>(40, value, defaultValue, name);
    case String:
        return std::make_unique<PropertyStringValue>(101, value, defaultValue, name);
    case StringList:
        return std::make_unique<PropertyStringListValue>(102, value, defaultValue, name);
    // Serves Plain, and any unknown kind as well, with the base class; a new kind without its own
    // case would be tested as a plain value.
    default:
        return std::make_unique<PropertyValue>(0, value, defaultValue, name);
    }
}

// Filled by position in the order current, saved, initial, default. All four are strings, so the
// compiler does not notice two swapped entries.
struct Copies {
    QString value, saved, initial, defaultText;
};


// Writes through a plain value. The name given here does not reach the bytes: streamWrite expects
// just the id and the text.
QByteArray writePair(int id, const QString &text)
{
    PropertyValue value(id, text, QStringLiteral("Parameter"));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

} // namespace

// The text copies of every value class: construction, the copy operations, the modified
// flag, the project file's stream operators and the deleter.
class TestPropertyValue : public QObject
{
    Q_OBJECT

    void verifyCopies(const PropertyValue &v, const Copies &expected)
    {
        // A failed QCOMPARE returns from this helper only. The failure is recorded, but the
        // calling test goes on with its next step.
        QCOMPARE(v.value, expected.value);
        QCOMPARE(v.savedValue, expected.saved);
        QCOMPARE(v.initialValue, expected.initial);
        QCOMPARE(v.defaultValue, expected.defaultText);
    }

private slots:
    // Within a row the texts differ wherever a step has to show which copy was taken. The plain
    // class ignores the virtual operations; plain, function and string list values ignore
    // setSavedValue.
    void copies_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("copiesText");   // the four virtual operations act
        QTest::addColumn<bool>("takesSaved");   // setSavedValue changes savedValue
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("later");
        QTest::newRow("plain") << int(Plain) << 0 << false << false << "60" << "50" << "90" << "120";
        QTest::newRow("int") << int(Int) << 1 << true << true << "60" << "50" << "90" << "120";
        // The limits are 10 to 600, yet "abc" must come back unchanged: setValue stores the text
        // without checking or clamping it. The spin and float rows do the same with 7 below 25 and
        // 91 above 90.
        QTest::newRow("int out of limits, not a number") << int(Int) << 1 << true << true << "60"
                                                         << "50" << "abc" << "100000";
        QTest::newRow("spin") << int(IntSpin) << 2 << true << true << "75" << "50" << "7" << "1e9";
        QTest::newRow("float") << int(Float) << 3 << true << true << "1.50" << "0.0" << "91" << "x";
        QTest::newRow("enum") << int(Enum) << 4 << true << true << "0" << "1" << "7" << "";
        QTest::newRow("function") << int(Function) << 5 << true << false << "1@0@0.0@1.0@0.0@0.0"
                                  << "0@2@0.0@1.0@0.0@0.0" << "1@3@2.5@0.9@0.3@0.0" << "0@1@a@b@c@d";
        QTest::newRow("date-time") << int(DateTime) << 6 << true << true << "auto"
                                   << "auto" << "2001-01-01T00:00:00" << "1900-05-05T12:00:00";
        QTest::newRow("string") << int(String) << 7 << true << true << "/data/a.csf" << ""
                                << "/data/b.csf" << "";
        QTest::newRow("string list") << int(StringList) << 8 << true << false << "0.0*90.0*0.0"
                                     << "" << "a*b" << "c";
    }

    // For the "int" row the texts, as current/saved/initial/default, run 60/60/60/50, after the
    // edit 90/60/60/50, after saveAsInitial 90/60/90/50, after restoreSaved 60/60/90/50 and after
    // setSavedValue 60/120/90/50.
    void copies()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(bool, copiesText);
        QFETCH(bool, takesSaved);
        QFETCH(QString, created);
        QFETCH(QString, defaultText);
        QFETCH(QString, edited);
        QFETCH(QString, later);
        std::unique_ptr<PropertyValue> v = makeValue(kind, created, defaultText);
        QCOMPARE(v->type, type);
        QCOMPARE(v->isModified(), false);
        verifyCopies(*v, {created, created, created, defaultText});

        // An edit, then the dialog accepts it, then a later edit.
        v->setValue(edited);
        // A class that ignores setValue still holds the created text, and the later expectations
        // build on that.
        const QString afterEdit = copiesText ? edited : created;
        verifyCopies(*v, {afterEdit, created, created, defaultText});
        v->saveAsInitial();
        verifyCopies(*v, {afterEdit, created, afterEdit, defaultText});
        // Without this further edit the current text would already equal the initial one, and
        // restoreInitial could do nothing unnoticed.
        v->setValue(later);
        v->restoreInitial();
        QCOMPARE(v->value, afterEdit);
        v->restoreDefault();
        QCOMPARE(v->value, copiesText ? defaultText : afterEdit);
        v->restoreSaved(); // not virtual: every class copies the saved text
        QCOMPARE(v->value, created);
        verifyCopies(*v, {created, created, afterEdit, defaultText});

        // setSavedValue changes the saved copy alone, and only where the class takes it.
        v->setSavedValue(later);
        verifyCopies(*v, {created, takesSaved ? later : created, afterEdit, defaultText});
        // In most rows the saved text now differs from the current one, yet the flag stays false,
        // because it is stored and not worked out from the texts.
        QCOMPARE(v->isModified(), false);
    }

    void modifiedFlagChangesOnlyThroughSetModified_data()
    {
        // Uses the same rows; this test fetches only the four columns it needs.
        copies_data();
    }

    void modifiedFlagChangesOnlyThroughSetModified()
    {
        QFETCH(int, kind);
        QFETCH(QString, created);
        QFETCH(QString, defaultText);
        QFETCH(QString, edited);
        std::unique_ptr<PropertyValue> v = makeValue(kind, created, defaultText);
        // Both states are needed: starting from true reveals an operation that clears the flag,
        // starting from false one that sets it.
        for (bool flag : {true, false}) {
            v->setModified(flag);
            QCOMPARE(v->isModified(), flag);
            v->setValue(edited);
            v->saveAsInitial();
            v->restoreDefault();
            v->restoreSaved();
            v->restoreInitial();
            v->setSavedValue(edited);
            QCOMPARE(v->isModified(), flag);
            // Reads the public field too, so that it and the accessor cannot drift apart.
            QCOMPARE(v->modified, flag);
        }
    }

    // The constructors without a default argument copy their one text into all four places, so
    // restoring the default brings back the starting text.
    void formWithoutDefault()
    {
        const QString name = QStringLiteral("Delta time (sec)");
        PropertyIntValue delta(19, QStringLiteral("60"), name, 10, 600, 0);
        QCOMPARE(delta.id, 19);
        QCOMPARE(delta.name, name);
        QCOMPARE(delta.type, 1);
        QCOMPARE(delta.minimum, 10);
        QCOMPARE(delta.maximum, 600);
        QCOMPARE(int(delta.decimals), 0);
        verifyCopies(delta, {"60", "60", "60", "60"});
        QVERIFY(!delta.isModified());

        PropertyFloatValue lat(1, QStringLiteral("-90.0"), QStringLiteral("Lat min"), -90.0f, 90.0f, 3);
        verifyCopies(lat, {"-90.0", "-90.0", "-90.0", "-90.0"});
        QCOMPARE(lat.minimum, -90.0f);
        QCOMPARE(lat.decimals, 3);
        PropertyEnumValue mode(34, QStringLiteral("2"), QStringLiteral("Mode"), QStringLiteral("a@b@c"));
        verifyCopies(mode, {"2", "2", "2", "2"});
        PropertyDateTimeValue date(40, QStringLiteral("auto"), QStringLiteral("Date min"));
        verifyCopies(date, {"auto", "auto", "auto", "auto"});
        QCOMPARE(date.type, 6);
        PropertyTransformFunction function(1005, QStringLiteral("1@0@0.0@1.0@0.0@0.0"), QStringLiteral("M1"));
        QCOMPARE(function.defaultValue, QStringLiteral("1@0@0.0@1.0@0.0@0.0"));
    }

    void spinValueWithDefault()
    {
        // The value comes before the default and both are strings; the differing 75 and 50 would
        // expose a swap.
        PropertyIntSpinValue size(501, QStringLiteral("75"), QStringLiteral("50"),
                                  QStringLiteral("Change view catalog segment size"), 25, 10000, 25);
        verifyCopies(size, {"75", "75", "75", "50"});
        QCOMPARE(size.step, 25);
        // Only the current text takes the default: 75/75/75/50 becomes 50/75/75/50.
        size.restoreDefault();
        verifyCopies(size, {"50", "75", "75", "50"});
    }

    // The id is a 32-bit big-endian number, followed by the text's length in bytes and its UTF-16
    // units. So 19 gives 00000013, and "60" gives length 00000004, then 0036 and 0030.
    void streamWrite_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("id 19, 60") << 19 << "60" << QByteArray::fromHex("000000130000000400360030");
        QTest::newRow("empty text") << 19 << "" << QByteArray::fromHex("0000001300000000");
        // A null text is written with length ffffffff and an empty one with length 0, so the
        // stream keeps a difference that comparing the strings would hide.
        QTest::newRow("null text") << 19 << QString() << QByteArray::fromHex("00000013ffffffff");
        QTest::newRow("negative id, non-ASCII")
            << -2 << QString::fromUtf8("\xc3\xa9") << QByteArray::fromHex("fffffffe0000000200e9");
    }

    void streamWrite()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(writePair(id, text), bytes);
    }

    void streamReadChangesOnlyIdAndInitialCopy()
    {
        // Two pairs back to back show that one read consumes exactly one pair; otherwise the
        // second id would not come out as 1005.
        QByteArray bytes = writePair(19, QStringLiteral("60")) + writePair(1005, QString());
        QDataStream in(bytes);
        // Current, default and streamed texts all differ, so a read that stored its text in the
        // wrong copy would show up. The flag set below must survive the read as well.
        PropertyFloatValue v(7, QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("Name"),
                             0.0f, 10.0f, 2);
        v.setModified(true);
        in >> v;
        QCOMPARE(v.id, 19);
        verifyCopies(v, {"1.5", "1.5", "60", "2.5"});
        QCOMPARE(v.name, QStringLiteral("Name"));
        QCOMPARE(v.type, 3);
        QVERIFY(v.isModified());
        in >> v;
        QCOMPARE(v.id, 1005);
        QVERIFY(v.initialValue.isNull());
        QCOMPARE(in.status(), QDataStream::Ok);
        // Past the end of the data: id 0 and an empty text.
        in >> v;
        QCOMPARE(v.id, 0);
        QVERIFY(v.initialValue.isEmpty());
        // A read past the end still overwrites the id and the initial text, so the stream status
        // is what tells missing data from a real pair.
        QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    }

    void deleteValueDestroysAndNulls()
    {
        // Reports its destruction through a flag owned by the test, which has to outlive the
        // object. It is deleted through a base pointer, so the flag is set only because the base
        // destructor is virtual.
        struct Probe : PropertyValue {
            explicit Probe(bool *destroyed)
                : PropertyValue(1, QString(), QString()), destroyed(destroyed)
            {
            }
            ~Probe() override { *destroyed = true; }
            bool *destroyed;
        };
        PropertyValue *slot = nullptr;
        // A null pointer is accepted and stays null.
        deleteValue(slot);
        QVERIFY(!slot);
        bool destroyed = false;
        slot = new Probe(&destroyed);
        deleteValue(slot);
        QVERIFY(destroyed);
        QVERIFY(!slot);

        // Owners apply it to every slot of their list.
        std::vector<PropertyIntSpinValue *> values;
        for (int i = 0; i < 3; ++i)
            values.push_back(new PropertyIntSpinValue(510 + i, "10", "10", "Axis", 2, 20, 1));
        // The null entry stands for a slot that was never filled and must not disturb the pass
        // over the list.
        values.push_back(nullptr);
        // Passed by name without template arguments, so deleteValue has to remain a function
        // object; a function template could not be deduced here. It receives each element by
        // reference, which is how the vector's own pointers become null while its size stays 4.
        std::for_each(values.begin(), values.end(), deleteValue);
        QVERIFY(std::all_of(values.begin(), values.end(), [](auto *v) { return v == nullptr; }));
    }
};

TREMLIST_TEST(TestPropertyValue)
#include "tst_propertyvalue.moc"
